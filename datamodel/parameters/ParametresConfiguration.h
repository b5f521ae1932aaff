// The base's general configuration: what the school manages, display
// choices, the comment of the base file, the locked weeks, the periods
// when automatic imports wait, the default shape of teaching services,
// automatic disconnection, attachment size and password length.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/parameters/ParametresCalculateur.h"
#include "foundation/runtime/TableauxDynamiques.h"

#include <array>

XI_DECLARER_RS(RS_CommentaireBaseDefaut, u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.");
XI_DECLARER_RS(RS_GenreRepasIncorrect_D, u"Genre de repas incorrect (%d)");

struct TypePlageSuspensionImport
{
  Boolean Active = false;
  TDateTime HeureDebut = 0;
  TDateTime HeureFin = 0;

  friend bool operator==(const TypePlageSuspensionImport&, const TypePlageSuspensionImport&) = default;
};

struct TypeSuspensionImport
{
  TDateTime DateFinSuspensionImport = 0;
  // Slots 1 and 2 at positions 0 and 1.
  std::array<TypePlageSuspensionImport, 2> Plages{};

  friend bool operator==(const TypeSuspensionImport&, const TypeSuspensionImport&) = default;
};

enum TypeGenreRepasEleve : Byte
{
  RepasMidi,
  RepasSoir
};
using TypeActivationGestionRepas = std::array<Boolean, 2>;

struct TypeParametresServiceParDefaut
{
  Boolean AvecSousServices = true;
  Boolean AvecMoyennesSousServices = true;
  Boolean AvecMoyenneMatiere = true;
  Boolean AppreciationParSousService = false;
  Boolean ProfResponsable = true;
  Boolean AfficherProfServiceSansSousServices = true;
  Boolean AfficherProfServiceMonoEnseignant = true;
  Boolean ToutProfSurLigneResponsable = false;
  Boolean ProfSousMatiere = true;
  Boolean MatiereSousService = true;
  Boolean MatiereProfSurMemeLigne = false;

  friend bool operator==(const TypeParametresServiceParDefaut&, const TypeParametresServiceParDefaut&) = default;
};

struct TypeDeconnexionAutomatique
{
  Boolean Activation = false;
  // Seconds.
  Cardinal Delai = 3600;

  friend bool operator==(const TypeDeconnexionAutomatique&, const TypeDeconnexionAutomatique&) = default;
};

class TParametresConfiguration : public TParametresDecrits<TParametresConfiguration>
{
  XI_DECLARER_CLASSE(TParametresConfiguration, TParametresDecrits<TParametresConfiguration>)

  enum : Cardinal
  {
    iGestionParEleves = 0,
    iAfficherSequences = 4,
    iDisciplineProfesseurAffichee = 5,
    iCommentaireBase = 6,
    iFichierRacineHTML = 7,
    iVerrouSemaines = 8,
    iNomFichierDOS = 9,
    iCompresserFichierDeNotes = 10,
    iGestionFilieres = 11,
    iSuspensionImport = 12,
    iNumeroCourrier = 13,
    iGestionEntrepriseActive = 14,
    iGestionENTActive = 15,
    iGestionAppelsNonFaits = 16,
    iActivationGestionRepas = 17,
    iParametresServiceParDefaut = 18,
    iDeconnexionAutomatique = 19,
    iTailleMaxDocJointEtablissement = 20,
    iVerrouillerCDTVises = 21,
    iSemainesCalendaires = 22,
    iGestionB2I = 23,
    iGestionECTS = 24,
    iMiseAJourBrevet = 25,
    iTailleMinMotDePasse = 26
  };

  // The year block is not owned.
  explicit TParametresConfiguration(TParametresAnnee* AAnnee);

  static const TDescriptionParametres<TParametresConfiguration>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresConfiguration& AAutre) const;

  void ModifierGestionParEleves(Boolean AValeur);
  void ModifierAfficherSequences(Boolean AValeur);
  void ModifierDisciplineProfesseurAffichee(Boolean AValeur);
  void ModifierCommentaireBase(const String& AValeur);
  void ModifierFichierRacineHTML(const String& AValeur);
  void ModifierNomFichierDOS(Boolean AValeur);
  void ModifierCompresserFichierDeNotes(Boolean AValeur);
  // Announced as "FILIERE".
  void ModifierGestionFilieres(Boolean AValeur);
  void ModifierNumeroCourrier(Cardinal AValeur);
  void ModifierGestionEntrepriseActive(Boolean AValeur);
  void ModifierGestionENTActive(Boolean AValeur);
  void ModifierGestionAppelsNonFaits(Boolean AValeur);
  // Announced as "TAILLEMAXDOCJOINTETABLISSEMENT".
  void ModifierTailleMaxDocJointEtablissement(Integer AValeur);
  void ModifierVerrouillerCDTVises(Boolean AValeur);
  // Announced as "SEMAINESCALENDAIRES".
  void ModifierSemainesCalendaires(Boolean AValeur);
  void ModifierGestionB2I(Boolean AValeur);
  void ModifierGestionECTS(Boolean AValeur);
  void ModifierMiseAJourBrevet(Boolean AValeur);
  // Announced as "MDP".
  void ModifierTailleMinMotDePasse(Integer AValeur);

  void ModifierVerrouSemaines(const TypeParametresVerrouSemaines& AValeur);
  // With automatic locking, the weeks already passed are added to the locked ones.
  void MAJSemainesClotureesSiClotureAutomatique();
  void MAJSemainesClotureesSiClotureAutomatique(TDateTime AAujourdhui);
  void ModifierSuspensionImport(const TypeSuspensionImport& AValeur);
  Boolean GetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas) const;
  void SetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas, Boolean AActive);
  void ModifierActivationGestionRepas(const TypeActivationGestionRepas& AValeur);
  void ModifierParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur);
  // Announced as "DECONNEXION".
  void ModifierDeconnexionAutomatique(Boolean AActivation, Cardinal ADelai);

  static TIntegerDynArray ValeursTailleMinMotDePasse() { return {6, 8, 10, 12}; }

  Boolean GestionParEleves() const { return FGestionParEleves; }
  const String& CommentaireBase() const { return FCommentaireBase; }
  Boolean GestionFilieres() const { return FGestionFilieres; }
  Integer TailleMinMotDePasse() const { return FTailleMinMotDePasse; }
  const TypeParametresVerrouSemaines& VerrouSemaines() const { return FVerrouSemaines; }
  const TypeSuspensionImport& SuspensionImport() const { return FSuspensionImport; }
  const TypeActivationGestionRepas& ActivationGestionRepas() const { return FActivationGestionRepas; }
  const TypeParametresServiceParDefaut& ParametresServiceParDefaut() const { return FParametresServiceParDefaut; }
  const TypeDeconnexionAutomatique& DeconnexionAutomatique() const { return FDeconnexionAutomatique; }

private:
  TParametresAnnee* FAnnee;
  Boolean FGestionParEleves = false;
  Boolean FAfficherSequences = false;
  Boolean FDisciplineProfesseurAffichee = false;
  String FCommentaireBase;
  String FFichierRacineHTML;
  TypeParametresVerrouSemaines FVerrouSemaines;
  Boolean FNomFichierDOS = false;
  Boolean FCompresserFichierDeNotes = true;
  Boolean FGestionFilieres = true;
  TypeSuspensionImport FSuspensionImport;
  Cardinal FNumeroCourrier = 0;
  Boolean FGestionEntrepriseActive = true;
  Boolean FGestionENTActive = false;
  Boolean FGestionAppelsNonFaits = true;
  TypeActivationGestionRepas FActivationGestionRepas{true, false};
  TypeParametresServiceParDefaut FParametresServiceParDefaut;
  TypeDeconnexionAutomatique FDeconnexionAutomatique;
  Integer FTailleMaxDocJointEtablissement = 10240;
  Boolean FVerrouillerCDTVises = false;
  Boolean FSemainesCalendaires = false;
  Boolean FGestionB2I = false;
  Boolean FGestionECTS = false;
  Boolean FMiseAJourBrevet = false;
  Integer FTailleMinMotDePasse = 8;
};
