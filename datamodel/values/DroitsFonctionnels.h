// The functional rights of a user group: numbered rights (1 to 255) in two
// sets, elementary and transversal, with the weeks around the current week
// the group may consult and change; their defaults and filters per kind of
// authorisation, their 80-byte memory form, the adjustments made for some
// situations, what a right check can be about, and the two interfaces
// through which windows and services ask the connected user's rights.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/users/BaseUtilisateurs.h"
#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <initializer_list>
#include <utility>

class TBaseXi;

// One functional right, 1 to 255.
using TypeDroitGroupeUtilisateurs = Byte;

// A set of rights: byte k, bit b holds right 8k + b (bit 0 of byte 0 is
// never set).
class TypeDroitsGroupeUtilisateurs
{
public:
  static constexpr Integer TailleOctets = 32;

  TypeDroitsGroupeUtilisateurs() = default;
  // Single rights and inclusive ranges.
  TypeDroitsGroupeUtilisateurs(std::initializer_list<std::pair<Integer, Integer>> APlages);

  Boolean Contient(Integer ADroit) const { return ADroit >= 1 && ADroit <= 255 && FBits.Contient(ADroit); }
  // Rights outside 1 to 255 are ignored.
  void Inclure(Integer ADroit);
  void Exclure(Integer ADroit);
  void InclurePlage(Integer ADebut, Integer AFin);
  void ExclurePlage(Integer ADebut, Integer AFin);
  Boolean EstVide() const { return FBits.EstVide(); }

  friend TypeDroitsGroupeUtilisateurs operator+(const TypeDroitsGroupeUtilisateurs& A,
                                                const TypeDroitsGroupeUtilisateurs& B)
  {
    return TypeDroitsGroupeUtilisateurs(A.FBits + B.FBits);
  }
  friend TypeDroitsGroupeUtilisateurs operator*(const TypeDroitsGroupeUtilisateurs& A,
                                                const TypeDroitsGroupeUtilisateurs& B)
  {
    return TypeDroitsGroupeUtilisateurs(A.FBits * B.FBits);
  }
  friend TypeDroitsGroupeUtilisateurs operator-(const TypeDroitsGroupeUtilisateurs& A,
                                                const TypeDroitsGroupeUtilisateurs& B)
  {
    return TypeDroitsGroupeUtilisateurs(A.FBits - B.FBits);
  }
  friend bool operator==(const TypeDroitsGroupeUtilisateurs&, const TypeDroitsGroupeUtilisateurs&) = default;

  // The 32 bytes.
  TByteDynArray VersOctets() const;
  // Reads 32 bytes from AOctets; bit 0 of byte 0 is dropped.
  static TypeDroitsGroupeUtilisateurs DepuisOctets(const Byte* AOctets);

private:
  using TBits = TEnsembleBits<Byte, 256>;
  explicit TypeDroitsGroupeUtilisateurs(const TBits& ABits) : FBits(ABits) {}

  TBits FBits;
};

enum TypeOrigineCreationAutorisationProfesseur : Byte
{
  OCAPr_Utilisateur,
  OCAPr_Pre_Profil1,
  OCAPr_Pre_Profil2
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationAutorisationProfesseur, u"OCAPr_Utilisateur", u"OCAPr_Pre_Profil1",
                       u"OCAPr_Pre_Profil2")

// The features a consultation group is allowed.
struct TypeFonctionnalitesConsultORVO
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
  Cardinal FNbSemainesApres = 0;
  Boolean FImpression = false;
  Boolean FDonneesPersonnellesProf = false;
  Boolean FDonneesPersonnellesEleve = false;
  Boolean FAccesCourrierSMS = false;
  Boolean FAvecBilanORVO = false;

  friend bool operator==(const TypeFonctionnalitesConsultORVO&, const TypeFonctionnalitesConsultORVO&) = default;
};

struct TypeDroitsFonctionnelsORVO
{
  // The memory form's sizes: older without the two modification counts.
  static constexpr Integer TailleFormatMemoire = 80;
  static constexpr Integer TailleFormatMemoireAncien = 72;

  TypeDroitsGroupeUtilisateurs FDFElementaires;
  TypeDroitsGroupeUtilisateurs FDFTransversaux;
  // 52: the whole year.
  Cardinal FNbSemainesAvant = 0;
  Cardinal FNbSemainesApres = 0;
  Cardinal FNbSemainesAvantModif = 0;
  Cardinal FNbSemainesApresModif = 0;

  void Clear() { *this = TypeDroitsFonctionnelsORVO(); }
  Boolean EstEgalA(const TypeDroitsFonctionnelsORVO& ADroits) const;

  void RemplirParDefaut(TypeGenreAutorisation AGenreAutorisation);
  // A teacher profile's defaults: the same whatever the argument.
  void RemplirParDefautProf(TypeGenreAutorisation AGenreAutorisation);
  void RemplirParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigineCreation);
  // Keeps only the rights the kind allows, plus the always-present ones.
  void Filtrer(TypeGenreAutorisation AGenreAutorisation);

  // Filtered, then the 80 bytes (counts least significant byte first).
  TByteDynArray VersFormatMemoire(TypeGenreAutorisation AGenreAutorisation);
  // 72 bytes: the older form; anything else is read as the 80-byte form.
  // A form too short for either leaves the record cleared. Filtered after.
  void DepuisFormatMemoire(TypeGenreAutorisation AGenreAutorisation, const TByteDynArray& ADroits);

  void AdapteZID();
  void AdapteAPrefsConfondus();
  void AdapteAEnModeExclusif();
  void AdapteAFonctionnalitesConsult(const TypeFonctionnalitesConsultORVO& AFonctionnalitesConsult);
  void AdapteAFonctionnalites(Boolean AMasqueGestionUtilisateur);

  // Present after every filter and in every default.
  static TypeDroitsGroupeUtilisateurs ElementairesPermanents();
  static TypeDroitsGroupeUtilisateurs TransversauxPermanents();
};

// What a right check is about.
enum TypeDroitQuoi : Byte
{
  DQ_SansDroit,
  DQ_NonGere,
  DQ_Matiere,
  DQ_MatiereGEP,
  DQ_ContrainteMatiere,
  DQ_PreRentree,
  DQ_UtilisateursServeur,
  DQ_UtilisateursBase,
  DQ_Cours,
  DQ_Cours_Indispo,
  DQ_Cours_Place,
  DQ_Cours_Periode,
  DQ_Cours_Frequence,
  DQ_Cours_Duree,
  DQ_Cours_Precision,
  DQ_Cours_Caracteristique,
  DQ_Cours_Matiere,
  DQ_Cours_Classe,
  DQ_Cours_Prof,
  DQ_Cours_Salle,
  DQ_Conseil,
  DQ_Conseil_Session,
  DQ_Conseil_Place,
  DQ_Conseil_PrioriteCours,
  DQ_Conseil_CaractereObligatoire,
  DQ_Conseil_IndispoProfesseur,
  DQ_Conseil_IndispoParticipant,
  DQ_Rencontre,
  DQ_Rencontre_Session,
  DQ_Rencontre_IndispoProfesseur,
  DQ_Rencontre_IndispoParent,
  DQ_Rencontre_Place,
  DQ_Rencontre_Duree,
  DQ_Rencontre_Salle,
  DQ_Rencontre_Caracteristique,
  DQ_Rencontre_Desiderata,
  DQ_Rencontre_DesiderataParent,
  DQ_Rencontre_DesiderataProfesseur,
  DQ_Professeur,
  DQ_ProfesseurGEP,
  DQ_Professeurs_InfoProfessionnel,
  DQ_Professeurs_Identite,
  DQ_Professeurs_Contrainte,
  DQ_Professeurs_Indispo,
  DQ_Professeurs_Caracteristique,
  DQ_Professeurs_Statistique,
  DQ_Professeurs_Cours,
  DQ_Parametre,
  DQ_Parametre_Site,
  DQ_Parametre_Identite,
  DQ_Parametre_Horaire,
  DQ_Parametre_MiJournee,
  DQ_Parametre_AnneeScolaire,
  DQ_Parametre_Periode,
  DQ_Parametre_DemiPension,
  DQ_Parametre_Recreation,
  DQ_Parametre_SauvegardeArchivage,
  DQ_Parametre_CourrierArchivage,
  DQ_Parametre_TraitementsAuto,
  DQ_Pole,
  DQ_Salle,
  DQ_Salle_Indispo,
  DQ_Salle_Contrainte,
  DQ_Salle_Caracteristique,
  DQ_GroupeSalle,
  DQ_Eleve,
  DQ_Eleve_Scolarite,
  DQ_Eleve_ScolariteAnneeEnCours,
  DQ_Eleve_Identite,
  DQ_Eleve_Affectation,
  DQ_Responsable,
  DQ_Responsable_Identite,
  DQ_Personnel,
  DQ_Personnel_Identite,
  DQ_Classe,
  DQ_Classe_Indispo,
  DQ_Classe_Contrainte,
  DQ_Classe_Caracteristique,
  DQ_Login,
  DQ_MDP,
  DQ_AffectionProfilProfesseur,
  DQ_ReservationSallePar,
  DQ_Absence,
  DQ_Absence_Motif,
  DQ_Absence_Classe,
  DQ_Absence_Professeur,
  DQ_Remplacement_Professeur,
  DQ_Semaine_Salle_Cours,
  DQ_Semaine_Classe_Cours,
  DQ_Semaine_Professeur_Cours,
  DQ_CourrierEnvoye,
  DQ_CourrierType,
  DQ_SMSEnvoye,
  DQ_SMSType,
  DQ_Semaine_Memo_Cours
};
inline constexpr Integer NombreDroitsQuoi = 95;
static_assert(DQ_Semaine_Memo_Cours + 1 == NombreDroitsQuoi);

// The kinds of action of the dispatching checks.
enum TypeActionDroit : Byte
{
  AD_Consulter,
  AD_Modifier,
  AD_Creer,
  AD_Supprimer,
  AD_CreerModifierSupprimer
};

// The week limits of weekly changes.
struct TypeLimitesSemainesModif
{
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  Boolean Applicables = false;
};

// The rights of the connected user in the timetable product, registered
// once as an extension of the program.
struct IDroitDeORVO : virtual IInterface
{
  static constexpr TGUID IID = "{6F2B1E0C-3D8A-4B7E-9A51-2C4D8E0F7B13}"_guid;

  virtual void Initialiser(TypeGenreAutorisation AGenreAutorisation, const TypeDroitsFonctionnelsORVO& ADroits,
                           const String& ALogin, const TCardinalDynArray& ARessources, TBaseXi* ABase) = 0;
  virtual Boolean PeutConsulter(TypeDroitQuoi AQuoi) = 0;
  virtual Boolean PeutConsulterPour(TypeDroitQuoi AQuoi, Cardinal ARessource) = 0;
  virtual Boolean PeutCreer(TypeDroitQuoi AQuoi) = 0;
  virtual Boolean PeutCreerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) = 0;
  virtual Boolean PeutModifier(TypeDroitQuoi AQuoi) = 0;
  virtual Boolean PeutModifierPour(TypeDroitQuoi AQuoi, Cardinal ARessource) = 0;
  virtual Boolean PeutSupprimer(TypeDroitQuoi AQuoi) = 0;
  virtual Boolean PeutSupprimerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) = 0;
  virtual Boolean PeutCreerModifierSupprimer(TypeDroitQuoi AQuoi) = 0;
  virtual Boolean PeutCreerModifierSupprimerPour(TypeDroitQuoi AQuoi, Cardinal ARessource) = 0;
  virtual Boolean DroitTransversal(Integer AControle) = 0;
  // Dispatches to the checks for a resource; another kind answers True.
  virtual Boolean DroitPour(TypeActionDroit AAction, TypeDroitQuoi AQuoi, Cardinal ARessource) = 0;
  // Also True when it holds for the user's own resource or the first one he
  // or she stands for.
  virtual Boolean DroitPourSoiOuRepresente(TypeActionDroit AAction, TypeDroitQuoi AQuoi) = 0;
  virtual TypeLimitesSemainesModif LimitesSemainesModif() = 0;
  virtual Boolean LectureSeule(TypeDroitQuoi AQuoi) = 0;
  virtual Boolean LectureSeulePour(TypeDroitQuoi AQuoi, Cardinal ARessource) = 0;
  virtual Boolean EstUtilisateurRestreint() = 0;
  virtual Boolean EstLoginSupport() = 0;
  virtual Cardinal NumeroProfesseurRepresente() = 0;
  virtual TCardinalDynArray FiltrerRessourcesConsultables(const TCardinalDynArray& ANumeros,
                                                          std::initializer_list<TypeDroitQuoi> AQuoi) = 0;
  virtual Boolean DroitMemoCours(Cardinal ACours, Boolean AModification) = 0;
  virtual Boolean RessourcePropre(TypeGenreRessourceEtNumero& ARessource) = 0;
  virtual Integer PrecisionDroitsCoursSalles(Cardinal AObjet) = 0;
};

// The rights asked by the modules shared with the sibling products; each
// code is translated into a question to IDroitDeORVO.
struct IDroitDeFEN : virtual IInterface
{
  static constexpr TGUID IID = "{0C9E4A7D-58B1-4F26-8E3A-71D5B2C9A604}"_guid;

  virtual Boolean PeutConsulter(Integer ACode) = 0;
  virtual Boolean PeutConsulterPour(Integer ACode, Cardinal ARessource) = 0;
  virtual Boolean PeutCreer(Integer ACode) = 0;
  virtual Boolean PeutModifier(Integer ACode) = 0;
  virtual Boolean PeutModifierPour(Integer ACode, Cardinal ARessource) = 0;
  virtual Boolean PeutSupprimer(Integer ACode) = 0;
  virtual Boolean DroitTransversal(Integer ACode) = 0;
  virtual Boolean RequeteSpeciale(Integer ACode) = 0;
};

// The registered implementations; nil when none is registered.
Intf<IDroitDeORVO> DroitDeORVO();
Intf<IDroitDeFEN> DroitDeFEN();
