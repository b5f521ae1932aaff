// Facts about the base itself rather than the school: its random
// identifier (which tells two bases apart), the application version that
// wrote it, the volume holding its file, a few dates, and what the stored
// form carries through unchanged (reserved dates and values, the base's
// identity card, the establishments it comes from).
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "foundation/runtime/Version.h"

#include <array>
#include <vector>

// One establishment the base comes from.
struct TypeEtablissementOrigine
{
  String NumeroNational;
  Integer AnneeScolaire = 0;
  Cardinal IdentEtablissement = 0;

  friend bool operator==(const TypeEtablissementOrigine&, const TypeEtablissementOrigine&) = default;
};

// Values the stored form keeps and writes back without using them.
struct TypeGroupeReserve
{
  std::array<Boolean, 10> Indicateurs{};
  Cardinal Cardinal1 = 0;
  Integer Entier1 = 0;
  Integer Entier2 = 0;
  Cardinal Cardinal2 = 0;
  Cardinal Cardinal3 = 0;

  friend bool operator==(const TypeGroupeReserve&, const TypeGroupeReserve&) = default;
};

struct TypeOrigineBase
{
  Boolean Indicateur1 = false;
  String Texte;
  Boolean Indicateur2 = false;
  std::vector<TypeEtablissementOrigine> Etablissements;

  friend bool operator==(const TypeOrigineBase&, const TypeOrigineBase&) = default;
};

inline constexpr const Char* cAnnonceIdentificateur = u"PARIDENTIFICATEUR";

class TParametresPropriete : public TParametresDecrits<TParametresPropriete>
{
  XI_DECLARER_CLASSE(TParametresPropriete, TParametresDecrits<TParametresPropriete>)

  enum : Cardinal
  {
    iIdentifiantBase = 0,
    iIdentifiantComplementaire = 1,
    iDateDerniereModification = 3,
    iDateDerniereMAJSMS = 4,
    iDateCNIL = 6,
    iDateReceptCNIL = 7
  };

  TParametresPropriete() = default;

  static const TDescriptionParametres<TParametresPropriete>& Description();

  // A new random identifier below 65535; dates 0; the version is kept (the
  // application sets it, AffecterVersionApplication).
  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresPropriete& AAutre) const;

  // Announced as "PARIDENTIFICATEUR" whenever it changes, recorded or not.
  void ModifierIdentifiantBase(Cardinal AValeur);
  void ModifierIdentifiantComplementaire(Cardinal AValeur);
  void ModifierDateDerniereMAJSMS(TDateTime AValeur);
  // Prepared and stored, never recorded: the stored form sets it on saving.
  void ModifierDateDerniereModification(TDateTime ADate);
  // Both store into DateCNIL without comparison or command.
  void ModifierDateCNIL(TDateTime ADate) { FDateCNIL = ADate; }
  void ModifierDateReceptCNIL(TDateTime ADate) { FDateCNIL = ADate; }
  void ModifierTexteComplementaire(const String& AValeur);

  // --- Plain assignments, made by the stored form ---
  void AffecterTypeLecteur(Integer AValeur) { FTypeLecteur = AValeur; }
  void AffecterNomSystemeFichiers(const String& AValeur) { FNomSystemeFichiers = AValeur; }
  void AffecterIndicateursSystemeFichiers(Cardinal AValeur) { FIndicateursSystemeFichiers = AValeur; }
  void AffecterVersionApplication(const TypeVersion& AVersion) { FVersionApplication = AVersion; }
  void AffecterDatesReservees(TDateTime APremiere, TDateTime ASeconde) { FDatesReservees = {APremiere, ASeconde}; }
  void AffecterGroupeReserve(const TypeGroupeReserve& AValeur) { FGroupeReserve = AValeur; }
  void AffecterDateEcriture(TDateTime AValeur) { FDateEcriture = AValeur; }
  void AffecterCarteIdentite(const String& AValeur) { FCarteIdentite = AValeur; }
  void AffecterOrigine(const TypeOrigineBase& AValeur) { FOrigine = AValeur; }
  // The version of the file last read or written.
  void AffecterVersionStockee(const TypeVersion& AVersion) { FVersionStockee = AVersion; }

  Cardinal IdentifiantBase() const { return FIdentifiantBase; }
  Cardinal IdentifiantComplementaire() const { return FIdentifiantComplementaire; }
  TDateTime DateDerniereModification() const { return FDateDerniereModification; }
  TDateTime DateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
  const String& TexteComplementaire() const { return FTexteComplementaire; }
  Integer TypeLecteur() const { return FTypeLecteur; }
  const String& NomSystemeFichiers() const { return FNomSystemeFichiers; }
  Cardinal IndicateursSystemeFichiers() const { return FIndicateursSystemeFichiers; }
  const TypeVersion& VersionApplication() const { return FVersionApplication; }
  TDateTime DateCNIL() const { return FDateCNIL; }
  const std::array<TDateTime, 2>& DatesReservees() const { return FDatesReservees; }
  const TypeGroupeReserve& GroupeReserve() const { return FGroupeReserve; }
  TDateTime DateEcriture() const { return FDateEcriture; }
  const String& CarteIdentite() const { return FCarteIdentite; }
  const TypeOrigineBase& Origine() const { return FOrigine; }
  const TypeVersion& VersionStockee() const { return FVersionStockee; }

private:
  Cardinal FIdentifiantBase = 0;
  Cardinal FIdentifiantComplementaire = 0;
  TDateTime FDateDerniereModification = 0;
  TDateTime FDateDerniereMAJSMS = 0;
  String FTexteComplementaire;
  Integer FTypeLecteur = 0;
  String FNomSystemeFichiers;
  Cardinal FIndicateursSystemeFichiers = 0;
  TypeVersion FVersionApplication;
  TDateTime FDateCNIL = 0;

  std::array<TDateTime, 2> FDatesReservees{};
  TypeGroupeReserve FGroupeReserve;
  TDateTime FDateEcriture = 0;
  String FCarteIdentite;
  TypeOrigineBase FOrigine;
  TypeVersion FVersionStockee;
};
