// The containers of the courses and of their diagnostics. A course binds a
// subject, a duration and a set of weeks to its resources; its child
// courses (the sessions of a father course) are containers of the same
// type nested under it. The diagnostics of a course say, place by place,
// why it cannot be placed, for itself and for each of its resources; they
// are a sub-container written into the course's element.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/time/Domaine.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"

#include <vector>

XI_DECLARER_RS(RS_CoursTypeAbsent_S_D, u"référence %0:s %1:d : la description ne contient pas ce type");
XI_DECLARER_RS(RS_CoursValeurInconnue_S_S, u"attribut \"%0:s\" : valeur \"%1:s\" inconnue");
XI_DECLARER_RS(RS_CoursDureeHorsJournee_D_D, u"durée %0:d au-delà de la journée (%1:d places)");
XI_DECLARER_RS(RS_CoursDureeNulle, u"durée nulle");
XI_DECLARER_RS(RS_CoursPlaceHorsJournee_D, u"place %0:d hors de la journée");
XI_DECLARER_RS(RS_CoursCalendrierInconnu_D, u"calendrier de rang %0:d inconnu de la base décrite");
XI_DECLARER_RS(RS_CoursSiteInconnu_D, u"site %0:d inconnu de la base décrite");
XI_DECLARER_RS(RS_CoursSansRessource, u"un cours qui n'est pas un cours fils a au moins une ressource");
XI_DECLARER_RS(RS_CoursGenreSansTable_S, u"ressource \"%0:s\" : la base n'a pas de ressources de ce genre");
XI_DECLARER_RS(RS_CoursServiceAbsent, u"le service des cours est absent");
XI_DECLARER_RS(RS_CoursNonCree, u"le cours n'a pas été créé");
XI_DECLARER_RS(RS_CoursRessourceRefusee_S_D_S, u"ressource %0:s %1:d refusée (codes %2:s)");
XI_DECLARER_RS(RS_CoursRessourceManquante, u"Ressource manquante");
XI_DECLARER_RS(RS_DiagCoursErreur, u"Diagnostic cours erreur");
XI_DECLARER_RS(RS_DiagNombresDifferents, u"Diagnostic : nombres différents");
XI_DECLARER_RS(RS_DiagDivergent, u"Diagnostic divergent");
XI_DECLARER_RS(RS_DiagManquant, u"Diagnostic manquant");
XI_DECLARER_RS(RS_DiagNombreDifferent, u"Diagnostic: nombre différents de diagnostic ressource");
XI_DECLARER_RS(RS_DiagDivergentDetail_S_S_S, u"Diagnostic divergent: %0:s %1:s<>%2:s");
XI_DECLARER_RS(RS_DiagManquantDetail_S, u"Diagnostic manquant: %0:s");

// --- Enumerations of the abstract course ---

enum TypePlacementAbs : Byte
{
  Abs_NonPlace,
  Abs_Place,
  Abs_Verouille,
  Abs_Implacable
};

enum TypeVariabiliteAbs : Byte
{
  Abs_Fixe,
  Abs_Variable,
  Abs_Mobile,
  Abs_Cumulable,
  Abs_FixMobile
};

// The value names are the element names of the diagnostics.
enum class TypeGenreDiagnostic : Byte
{
  Aucun,
  VoeuCours,
  VoeuRessource,
  RepartitionQuinzaine,
  MaximumHoraireRessource,
  PlageHoraireGarantie,
  DemiJourneeTravaillee,
  SuccessionMatiere,
  OrdreHebdo,
  MatieresIncompatibles,
  Recreation,
  MaximumHoraireMatiere,
  IndisponibiliteSouple,
  PoidsPedagogiques,
  SitesIncompatibles,
  DemiPensionPasDeService,
  DemiPensionMaximaDepasses,
  IndisponibiliteCours,
  IndisponibiliteRessource,
  ChoixSemaineCours,
  IndisponibiliteDureRessource,
  PicOccupation,
  OccupeCoursPrioritaire,
  Occupe,
  OccupeVerrouilleDure,
  OccupeVerrouilleSouple,
  OccupeProtege,
  GroupeSature,
  EspacementCours,
  Reutilisable,
  VerrouilleDure,
  ProblemeSurSalle,
  PeriodeCloturee,
  IndisponibiliteEtablissement,
  HorsGrille,
  JoursEcourtesGarantis,
  AbsenceRessource,
  Remplacement,
  JourFerie,
  MaxJoursAnnuelsRessource,
  MaxJoursTravailles,
  MaxDemiJoursTravailles
};
XI_DECRIRE_ENUMERATION(TypeGenreDiagnostic, u"Aucun", u"VoeuCours", u"VoeuRessource", u"RepartitionQuinzaine",
                       u"MaximumHoraireRessource", u"PlageHoraireGarantie", u"DemiJourneeTravaillee",
                       u"SuccessionMatiere", u"OrdreHebdo", u"MatieresIncompatibles", u"Recreation",
                       u"MaximumHoraireMatiere", u"IndisponibiliteSouple", u"PoidsPedagogiques", u"SitesIncompatibles",
                       u"DemiPensionPasDeService", u"DemiPensionMaximaDepasses", u"IndisponibiliteCours",
                       u"IndisponibiliteRessource", u"ChoixSemaineCours", u"IndisponibiliteDureRessource",
                       u"PicOccupation", u"OccupeCoursPrioritaire", u"Occupe", u"OccupeVerrouilleDure",
                       u"OccupeVerrouilleSouple", u"OccupeProtege", u"GroupeSature", u"EspacementCours",
                       u"Reutilisable", u"VerrouilleDure", u"ProblemeSurSalle", u"PeriodeCloturee",
                       u"IndisponibiliteEtablissement", u"HorsGrille", u"JoursEcourtesGarantis", u"AbsenceRessource",
                       u"Remplacement", u"JourFerie", u"MaxJoursAnnuelsRessource", u"MaxJoursTravailles",
                       u"MaxDemiJoursTravailles")

enum TypeMomentIncompatibilite : Byte
{
  ICJournee,
  ICMatin,
  ICSoir,
  ICMatinOuSoir,
  ICDeuxJours,
  ICSemaine
};

enum TypeImcompatibiliteSites : Byte
{
  IS_HeureTransition,
  IS_DureeTrajet,
  IS_NbTransitions,
  IS_Interdiction,
  IS_Incoherence
};

enum TypeSemaineAbs : Byte
{
  Abs_Q,
  Abs_AB
};

// Texts of the enumerations in a document. Reading: the position of the
// equal text, the first value when none is equal (the values without a
// text are never read).
String PlacementAbsVersTexte(TypePlacementAbs AValeur);
TypePlacementAbs TexteVersPlacementAbs(StringView ATexte);
String VariabiliteAbsVersTexte(TypeVariabiliteAbs AValeur);
TypeVariabiliteAbs TexteVersVariabiliteAbs(StringView ATexte);
String MomentVersTexte(TypeMomentIncompatibilite AValeur);
TypeMomentIncompatibilite TexteVersMoment(StringView ATexte);
// IS_Interdiction and IS_Incoherence have no text (empty).
String SitesVersTexte(TypeImcompatibiliteSites AValeur);
TypeImcompatibiliteSites TexteVersSites(StringView ATexte);

// --- Records ---

struct TypeRessourceCours
{
  // Abstract number of the resource.
  Cardinal Numero = 0;
  // Its type name, also its element name.
  String Genre;
  // The weeks of the resource in the course.
  TypeDomaine Domaine;
  Cardinal Alternance = 0;
  Cardinal Ponderation = 0;
  // A teacher's own subject (abstract), 0 for none.
  Cardinal Matiere = 0;
  // The article it was read from, 0 when read from a document.
  Cardinal NumeroBase = 0;
  Cardinal NumeroRelation = 0;
};
using TDynRessourceCoursArray = std::vector<TypeRessourceCours>;

struct TypeDiagnosticAbs
{
  TypeGenreDiagnostic Diag = TypeGenreDiagnostic::Aucun;
  String Genre;
  TypeMomentIncompatibilite Moment = ICJournee;
  TypeSemaineAbs Semaines = Abs_AB;
  TypeImcompatibiliteSites Sites = IS_HeureTransition;

  // The same Diag and, for SitesIncompatibles, the same Sites; otherwise
  // the same Genre, Moment and Semaines.
  friend bool operator==(const TypeDiagnosticAbs& A, const TypeDiagnosticAbs& B);
};

struct TypeEchecCours
{
  // Position d: the places of day d where the failure occurs.
  TEnsemblesCardinal Places;
  // A position in the catalogue.
  Cardinal Diagnostic = 0;
};
using TEchecCoursDynArray = std::vector<TypeEchecCours>;

struct TypeEchecsCoursRessource
{
  Cardinal Num = 0;
  String Genre;
  TEchecCoursDynArray Diagnostics;
};

// --- The catalogue of diagnostics ---

// The placement engine's detailed diagnostics.
inline constexpr Cardinal NombreDiagnosticsDetailles = 66;
// The abstract form of the detailed diagnostic of that ordinal (62 to 65
// have none and read as Aucun).
TypeDiagnosticAbs DiagnosticAbsDe(Cardinal AOrdinal);
// Entry i is the abstract form of the detailed diagnostic i; made on first
// use, one per program.
const std::vector<TypeDiagnosticAbs>& DiagnosticsAbs();
// The first position whose entry equals ADiag, 0 when none does.
Cardinal IndiceDiagnosticAbs(const TypeDiagnosticAbs& ADiag);
// The grid that cuts a place number into (day, place of the day): the
// last base read.
Cardinal PlacesParJourDiag();
Cardinal JoursParSemaineDiag();
void FixerGrilleDiag(Cardinal APlacesParJour, Cardinal AJoursParSemaine);
// The entry of ADiagnostic (appended with one empty set per day when
// missing) gets the place APlace in its day.
void AjouterEchec(Cardinal APlace, Cardinal ADiagnostic, TEchecCoursDynArray& AListe);

// --- Courses ---

class TConteneurCours : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurCours, TConteneur)

  TConteneurCours(Cardinal ANumabs, TCorrespondance* ACorrespondant);

  static StringView NomNoeudXML() { return u"Cours"; }
  // Refuses (EConvertError) a reference to a container the document does
  // not hold, or to a type the description does not carry; an unknown
  // period or week choice; a calendar or site the base description lacks;
  // a null duration, or a duration or place beyond the day of its grid.
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;
  // The week domain on which the course is evaluated: its fortnight's, or
  // every week's.
  virtual TypeDomaine DomaineEvalCours(TAccesBaseCorrespondance* AIBase) = 0;

  static Boolean IsGenreRessource(StringView AType);
  void AjouterRessourceCours(StringView AGenre, Cardinal ANumero, const TypeDomaine& ADomaine, Cardinal AAlternance,
                             Cardinal APonderation, Cardinal AMatiere, Cardinal ANumeroBase, Cardinal ANumeroRelation);
  // N from 1: the position in FTabRess of the N-th resource written, the
  // first whole-year resource first.
  Cardinal IndiceRessourceEcrite(Cardinal N) const;

  TDynRessourceCoursArray FTabRess;
  Cardinal FMatiere = 0;
  Cardinal FPremierElement = 0;
  Boolean FHasPremierElement = false;
  // In places.
  Cardinal FDuree = 0;
  String FSemaine;
  // "A", "B", "AB" or "Q".
  String FPeriode;
  TypeDomaine FDomaineCours;
  TypeDomaine FDomaine;
  // The calendar's rank.
  Cardinal FNumeroCalendrier = 0;
  // The place of a child course, relative to its father.
  Integer FPlace = 0;
  Cardinal FAlternance = 0;
  Cardinal FPonderation = 0;
  Cardinal FPonderationT2 = 0;
  Cardinal FRes = 0;
  Cardinal FNombreSemaines = 0;
  Cardinal FNumeroTypologie = 0;
  Cardinal FEffectif = 0;
  // The site's id in the base description, 0 for none.
  Cardinal FSite = 0;
  String FMemo;
  // "S1", "S2" or empty.
  String FChoixSemaine;
  TypeEnsembleCardinal FFils;
  Cardinal FJour = 0;
  Boolean FAvecInterClasse = false;
  // Duration, place and weighting are left out of the comparison.
  Boolean FNonEvaluable = false;
  Boolean FCoursVolatile = false;
  TypePlacementAbs FTypePlacement = Abs_NonPlace;
  TypeVariabiliteAbs FTypeVariabilite = Abs_Fixe;

protected:
  // A reference to a type that the description may not hold.
  Cardinal NumeroReferenceXML(StringView AType, Cardinal ANumero);
};

class TConteneurCoursORVO : public TConteneurCours
{
  XI_DECLARER_CLASSE(TConteneurCoursORVO, TConteneurCours)
  using TConteneurCours::TConteneurCours;

  // Ordinary courses; a child course only through its father.
  static Boolean EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere);
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  // Through the course service; any refusal of the service fails the
  // container (EConteneurBase), so that the description writes nothing.
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void EcritureRelationsBase(TAccesBaseCorrespondance* AIBase, StringView APrefix) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;
  TypeDomaine DomaineEvalCours(TAccesBaseCorrespondance* AIBase) override;
};

// --- Diagnostics ---

class TConteneurDiagnostic : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurDiagnostic, TConteneur)
  using TConteneur::TConteneur;

  // Its father must be a course.
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  // Into the course's element, as its child "Diagnostic".
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  virtual TypeDomaine DomaineApplicationCours(TAccesBaseCorrespondance* AIBase, Cardinal ANumeroCours,
                                              const TypeDomaine& ADomaineEval) = 0;
  virtual void EvaluerCours(TAccesBaseCorrespondance* AIBase, Cardinal ANumeroCours, const TypeDomaine& ADomaine) = 0;
  // Catalogue positions.
  virtual TCardinalDynArray DiagnosticsCoursPlace(TAccesBaseCorrespondance* AIBase, Cardinal APlace,
                                                  const TypeDomaine& ADomaineEval) = 0;
  virtual TCardinalDynArray DiagnosticsRessourcePlace(TAccesBaseCorrespondance* AIBase,
                                                      const TypeRessourceCours& ARessource, Cardinal APlace,
                                                      const TypeDomaine& ADomaineEval) = 0;

  // Reports the differences; false when there is one.
  Boolean ComparerEchecs(const TEchecCoursDynArray& AOwn, const TEchecCoursDynArray& AOther);

  TEchecCoursDynArray FEchecCours;
  std::vector<TypeEchecsCoursRessource> FEchecRessource;
};
