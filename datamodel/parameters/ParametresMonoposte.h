// The consultation mode of a base opened on one computer: two profiles,
// each with its password (kept enciphered, never in clear here) and the
// features it opens.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/values/DroitsFonctionnels.h"
#include "engine/users/LoginChiffre.h"

XI_DECLARER_RS(RS_NumeroModeInexistant, u"Le Numero du mode n'existe pas");

// The older 24-byte layout of the features; its last flag has no use left
// but travels with the record.
struct TypeFonctionnalitesConsultAnciennes
{
  Boolean FStructuresTRMD = false;
  Boolean FConseils = false;
  Boolean FAutoriserModifImp = false;
  Boolean FServices = false;
  Boolean FAvecVSProf = false;
  Boolean FAbsences = false;
  Boolean FAvecMotifAbsProf = false;
  Boolean FAvecOngletProf = false;
  Boolean FAvecRencontre = false;
  Cardinal FNbSemainesAvant = 0;
  Cardinal FNbSemainesApres = 1;
  Boolean FImpression = false;
  Boolean FReserve = false;

  friend bool operator==(const TypeFonctionnalitesConsultAnciennes&,
                         const TypeFonctionnalitesConsultAnciennes&) = default;
};

// Every flag, 0 week before, 1 after; no mail or text messages.
void FonctionnalitesConsultParDefaut(TypeFonctionnalitesConsultORVO& AFonctionnalites);
// Every flag, 52 weeks both ways.
void FonctionnalitesConsultCompletes(TypeFonctionnalitesConsultORVO& AFonctionnalites);

class TParametresMonoposte : public TParametresDecrits<TParametresMonoposte>
{
  XI_DECLARER_CLASSE(TParametresMonoposte, TParametresDecrits<TParametresMonoposte>)

  enum : Cardinal
  {
    iMotDePasseConsultation1 = 0,
    iMotDePasseConsultation2 = 1
  };

  TParametresMonoposte() = default;

  static const TDescriptionParametres<TParametresMonoposte>& Description();

  void InitialiserParDefaut() override;
  // A replayed password arrives in its text form; nothing else is recorded.
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresMonoposte& AAutre) const;

  // ANumero 1 or 2 (another is ignored). Recorded under ANumero - 1 as
  // the password's text form.
  void ModifierMotDePasseConsultation(const TypeMotDePasseChiffre& AMotDePasse, Cardinal ANumero);
  // ANumero 0 or 1 (the profile minus one; another is ignored); stored
  // without a command.
  void ModifierFonctionnalitesConsult(Cardinal ANumero, const TypeFonctionnalitesConsultORVO& AFonctionnalites);
  void ModifierFonctionnalitesConsultAnciennes(Cardinal ANumero, const TypeFonctionnalitesConsultAnciennes& ARecord);
  void AffecterMonoposte(Boolean AValeur) { FMonoposte = AValeur; }

  Boolean Monoposte() const { return FMonoposte; }
  // ANumero 1 or 2; the readers raise ERangeError "Le Numero du mode
  // n'existe pas" for another.
  const TypeMotDePasseChiffre& MotDePasseConsultation(Cardinal ANumero) const;
  // ANumero 0 or 1.
  const TypeFonctionnalitesConsultORVO& FonctionnalitesConsult(Cardinal ANumero) const;
  const TypeFonctionnalitesConsultAnciennes& FonctionnalitesConsultAnciennes(Cardinal ANumero) const;

  // The features of the two profiles in a new base.
  static void FonctionnalitesConsultDefautProfils(TypeFonctionnalitesConsultORVO& AProfil1,
                                                  TypeFonctionnalitesConsultORVO& AProfil2);

private:
  Boolean FMonoposte = false;
  std::array<TypeMotDePasseChiffre, 2> FMotsDePasse;
  std::array<TypeFonctionnalitesConsultAnciennes, 2> FFonctionnalitesAnciennes;
  std::array<TypeFonctionnalitesConsultORVO, 2> FFonctionnalites;
};
