// The small values that describe a course: its placement state and why a
// placement failed, how it is spread over the weeks, its place in a father
// course, its week kind, and a place with a duration on some weeks.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/FrequencePlace.h"
#include "foundation/containers/EnsembleBits.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <vector>

XI_DECLARER_RS(RS_EtatEnEchec, u"En échec");
XI_DECLARER_RS(RS_EtatVerrouillee, u"Verrouillée");
XI_DECLARER_RS(RS_EtatPlacee, u"Placée");
XI_DECLARER_RS(RS_EtatNonPlacee, u"Non placée");
XI_DECLARER_RS(RS_EtatVerrouille, u"Verrouillé");
XI_DECLARER_RS(RS_EtatPlace, u"Placé");
XI_DECLARER_RS(RS_EtatNonPlace, u"Non placé");

enum class TypeEtatCours : Byte
{
  EnEchec,
  Impose,
  Pose,
  APoser
};
XI_DECRIRE_ENUMERATION(TypeEtatCours, u"EnEchec", u"Impose", u"Pose", u"APoser")

enum class TypeVerrou : Byte
{
  NonVerrouille,
  VerrouilleMemePlace
};

enum TypeEtatUICours : Byte
{
  uiEchec,
  uiNonPose,
  uiPose,
  uiVJaune,
  uiVRouge
};

enum class TypeRaisonEchec : Byte
{
  Indetermine,
  DomaineCloture,
  PasDePlace,
  PlageTropPetite,
  TropCoursMM,
  TropDureeCoursMM,
  PlageAvecInterclasse,
  PasDePlaceAvecPlagesLibres,
  PlageAvecDP,
  AucuneSolution,
  QuinzaineCoursFilsIncompatibleDomaine,
  PasEnEchec
};
XI_DECRIRE_ENUMERATION(TypeRaisonEchec, u"Indetermine", u"DomaineCloture", u"PasDePlace", u"PlageTropPetite",
                       u"TropCoursMM", u"TropDureeCoursMM", u"PlageAvecInterclasse", u"PasDePlaceAvecPlagesLibres",
                       u"PlageAvecDP", u"AucuneSolution", u"QuinzaineCoursFilsIncompatibleDomaine", u"PasEnEchec")

enum class TypeModeRepartition : Byte
{
  Aucun,
  Simple,
  Alterne,
  SimpleQ,
  AlterneQ,
  Personnalise,
  QUnProf,
  AUnProf,
  SimplePermutable,
  QuinzainesClasses
};
XI_DECRIRE_ENUMERATION(TypeModeRepartition, u"Aucun", u"Simple", u"Alterne", u"SimpleQ", u"AlterneQ", u"Personnalise",
                       u"QUnProf", u"AUnProf", u"SimplePermutable", u"QuinzainesClasses")

// The placement engine's view of the spreading.
enum TypeModeRepartitionCours : Byte
{
  rModeRepartitionQuelconque,
  rModeRepartitionStd,
  rModeRepartitionQuinzaines,
  rModeRepartitionAlternance,
  rModeRepartitionAlternanceQuinzaines,
  rModeRepartitionStdPermutable,
  rModeRepartitionQuinzainesClasses
};
using TypeModesRepartitionCours = TEnsembleEnum<TypeModeRepartitionCours, 7>;

enum class TypeParenteCours : Byte
{
  CoursSimple,
  CoursPere,
  CoursFils
};
XI_DECRIRE_ENUMERATION(TypeParenteCours, u"CoursSimple", u"CoursPere", u"CoursFils")

enum class TypeSemaineFrequence : Byte
{
  S1,
  S2
};
XI_DECRIRE_ENUMERATION(TypeSemaineFrequence, u"S1", u"S2")
using TypeChoixSemaine = TEnsembleEnum<TypeSemaineFrequence, 2>;

enum class TypeModaliteDElection : Byte
{
  SansModalite,
  Sans,
  Obligatoire,
  Facultative,
  Normale,
  Extra
};
XI_DECRIRE_ENUMERATION(TypeModaliteDElection, u"SansModalite", u"Sans", u"Obligatoire", u"Facultative", u"Normale",
                       u"Extra")

enum TypeImpMonoBloc : Byte
{
  TISC_Regroupement,
  TISC_Groupes,
  TISC_Parties
};
XI_DECRIRE_ENUMERATION(TypeImpMonoBloc, u"TISC_Regroupement", u"TISC_Groupes", u"TISC_Parties")
using TypeImpsMonoBloc = TEnsembleEnum<TypeImpMonoBloc, 3>;

enum TypeImpSeancesProfs : Byte
{
  TISP_Aucun,
  TISP_Classes,
  TISP_Parties,
  TISP_Groupes
};
XI_DECRIRE_ENUMERATION(TypeImpSeancesProfs, u"TISP_Aucun", u"TISP_Classes", u"TISP_Parties", u"TISP_Groupes")

enum TypeStatusExportationDalmire : Byte
{
  SDL_ExporterNotation,
  SDL_ExporterORVO,
  SDL_NonExporte,
  SDL_ExporterSeulementNotation
};
XI_DECRIRE_ENUMERATION(TypeStatusExportationDalmire, u"SDL_ExporterNotation", u"SDL_ExporterORVO", u"SDL_NonExporte",
                       u"SDL_ExporterSeulementNotation")

enum TypeStatutExportationSTSWEB : Byte
{
  SESTS_ManuelAutoriserExportAPriori,
  SESTS_ManuelNonExporter
};
XI_DECRIRE_ENUMERATION(TypeStatutExportationSTSWEB, u"SESTS_ManuelAutoriserExportAPriori", u"SESTS_ManuelNonExporter")

enum TypeHomogeneite : Byte
{
  hHomogeneOccupation,
  hHomogeneMatiere,
  hHomogeneSite,
  hHomogene
};
XI_DECRIRE_ENUMERATION(TypeHomogeneite, u"hHomogeneOccupation", u"hHomogeneMatiere", u"hHomogeneSite", u"hHomogene")
using TypeHomogeneiteCours = TEnsembleEnum<TypeHomogeneite, 4>;

// Sixteen course flags.
using TypeInfosCours = TEnsembleBits<Word, 16>;

TypeVerrou VerrouDeEtat(TypeEtatCours AEtat);
// Empty for a value out of range.
String LibelleEtatFeminin(TypeEtatCours AEtat);
String LibelleEtatMasculin(TypeEtatCours AEtat);
TypeModeRepartition ModeRepartitionDeModeCours(TypeModeRepartitionCours AMode);
// False for Aucun (which still gives the standard mode).
Boolean ModeCoursDeModeRepartition(TypeModeRepartition AMode, TypeModeRepartitionCours& AModeCours);

// A place and a duration on some weeks.
struct TypePlaceEtDuree
{
  Cardinal Place = 0;
  Cardinal Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  TypeDomaine Domaine;

  // Place 0, duration 0, every week kind, no week.
  void Vider() { *this = TypePlaceEtDuree(); }

  // The weeks compare on weeks 1 to 52 only.
  friend bool operator==(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B)
  {
    return A.Place == B.Place && A.Duree == B.Duree && A.Periode == B.Periode && A.Domaine == B.Domaine;
  }
  // By place, week kind, duration, then the weeks 1 to 52 as one number.
  friend bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B);
};
using TPlaceEtDureeDynArray = std::vector<TypePlaceEtDuree>;

TypePlaceEtDuree PlaceEtDuree(Cardinal APlace, Cardinal ADuree, TypeGenrePeriode APeriode, const TypeDomaine& ADomaine);
