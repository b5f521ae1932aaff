// What a violation of the placed timetable is: which resource's constraint,
// on which days and part of the day, which diagnostic, and for a subject
// rule of a class which subject constraint. Two identities are the same
// violation when every field is equal.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

// The placement diagnostics: one per kind of constraint.
enum TypeDiagnostic : Byte
{
  DiagAucun,
  DiagVoeuCours,
  DiagVoeuRessource,
  DiagRepartitionQuinzaine,
  DiagMaximumHoraireRessourceJourneeAB,
  DiagMaximumHoraireRessourceMatinAB,
  DiagMaximumHoraireRessourceSoirAB,
  DiagMaximumHoraireRessourceMatinOuSoirAB,
  DiagMaximumHoraireRessourceJourneeQ,
  DiagMaximumHoraireRessourceMatinQ,
  DiagMaximumHoraireRessourceSoirQ,
  DiagMaximumHoraireRessourceMatinOuSoirQ,
  DiagPlageHoraireGarantie,
  DiagDemiJourneeTravaillee,
  DiagSuccessionMatiere,
  DiagMatieresIncompatiblesJournee,
  DiagMatieresIncompatiblesMatin,
  DiagMatieresIncompatiblesSoir,
  DiagMatieresIncompatiblesMatinOuSoir,
  DiagMatieresIncompatiblesDeuxJours,
  DiagRecreation,
  DiagMaximumHoraireMatiereJourneeAB,
  DiagMaximumHoraireMatiereMatinAB,
  DiagMaximumHoraireMatiereSoirAB,
  DiagMaximumHoraireMatiereMatinOuSoirAB,
  DiagMaximumHoraireMatiereJourneeQ,
  DiagMaximumHoraireMatiereMatinQ,
  DiagMaximumHoraireMatiereSoirQ,
  DiagMaximumHoraireMatiereMatinOuSoirQ,
  DiagIndisponibiliteSoupleClasse,
  DiagIndisponibiliteSoupleProf,
  DiagIndisponibiliteSoupleSalle,
  DiagIndisponibiliteSoupleCours,
  DiagPoidsPedagogiquesJournee,
  DiagPoidsPedagogiquesMatin,
  DiagPoidsPedagogiquesSoir,
  DiagPoidsPedagogiquesMatinOuSoir,
  DiagSitesIncompatiblesHeureTransition,
  DiagSitesIncompatiblesDureeTrajet,
  DiagSitesIncompatiblesNbTransitions,
  DiagDemiPensionPasDeService,
  DiagDemiPensionMaximaDepasses,
  DiagIndisponibiliteCours,
  DiagChoixSemaineCours,
  DiagIndisponibiliteDureRessource,
  DiagPicOccupation,
  DiagOccupeCoursPrioritaire,
  DiagOccupe,
  DiagOrdreHebdo,
  DiagOccupeVerrouilleDure,
  DiagProblemeSurSalle,
  DiagPeriodeCloturee,
  DiagIndisponibiliteEtablissement,
  DiagHorsGrille,
  DiagJoursEcourtesGarantis,
  DiagAbsenceRessource,
  DiagRemplacementHorsTrou,
  DiagRemplacementHorsJourneePresence,
  DiagRemplacementHorsDemiJourneePresence,
  DiagRemplacementHorsPriorite1,
  DiagRemplacementHorsPriorite2,
  DiagJourFerie,
  DiagPresenceConseil,
  DiagEnchainementImposeJournee,
  DiagEnchainementImposeDemiJournee,
  DiagChangementSemaineGAEV
};
XI_DECRIRE_ENUMERATION(
  TypeDiagnostic, u"DiagAucun", u"DiagVoeuCours", u"DiagVoeuRessource", u"DiagRepartitionQuinzaine",
  u"DiagMaximumHoraireRessourceJourneeAB", u"DiagMaximumHoraireRessourceMatinAB", u"DiagMaximumHoraireRessourceSoirAB",
  u"DiagMaximumHoraireRessourceMatinOuSoirAB", u"DiagMaximumHoraireRessourceJourneeQ",
  u"DiagMaximumHoraireRessourceMatinQ", u"DiagMaximumHoraireRessourceSoirQ", u"DiagMaximumHoraireRessourceMatinOuSoirQ",
  u"DiagPlageHoraireGarantie", u"DiagDemiJourneeTravaillee", u"DiagSuccessionMatiere",
  u"DiagMatieresIncompatiblesJournee", u"DiagMatieresIncompatiblesMatin", u"DiagMatieresIncompatiblesSoir",
  u"DiagMatieresIncompatiblesMatinOuSoir", u"DiagMatieresIncompatiblesDeuxJours", u"DiagRecreation",
  u"DiagMaximumHoraireMatiereJourneeAB", u"DiagMaximumHoraireMatiereMatinAB", u"DiagMaximumHoraireMatiereSoirAB",
  u"DiagMaximumHoraireMatiereMatinOuSoirAB", u"DiagMaximumHoraireMatiereJourneeQ", u"DiagMaximumHoraireMatiereMatinQ",
  u"DiagMaximumHoraireMatiereSoirQ", u"DiagMaximumHoraireMatiereMatinOuSoirQ", u"DiagIndisponibiliteSoupleClasse",
  u"DiagIndisponibiliteSoupleProf", u"DiagIndisponibiliteSoupleSalle", u"DiagIndisponibiliteSoupleCours",
  u"DiagPoidsPedagogiquesJournee", u"DiagPoidsPedagogiquesMatin", u"DiagPoidsPedagogiquesSoir",
  u"DiagPoidsPedagogiquesMatinOuSoir", u"DiagSitesIncompatiblesHeureTransition", u"DiagSitesIncompatiblesDureeTrajet",
  u"DiagSitesIncompatiblesNbTransitions", u"DiagDemiPensionPasDeService", u"DiagDemiPensionMaximaDepasses",
  u"DiagIndisponibiliteCours", u"DiagChoixSemaineCours", u"DiagIndisponibiliteDureRessource", u"DiagPicOccupation",
  u"DiagOccupeCoursPrioritaire", u"DiagOccupe", u"DiagOrdreHebdo", u"DiagOccupeVerrouilleDure", u"DiagProblemeSurSalle",
  u"DiagPeriodeCloturee", u"DiagIndisponibiliteEtablissement", u"DiagHorsGrille", u"DiagJoursEcourtesGarantis",
  u"DiagAbsenceRessource", u"DiagRemplacementHorsTrou", u"DiagRemplacementHorsJourneePresence",
  u"DiagRemplacementHorsDemiJourneePresence", u"DiagRemplacementHorsPriorite1", u"DiagRemplacementHorsPriorite2",
  u"DiagJourFerie", u"DiagPresenceConseil", u"DiagEnchainementImposeJournee", u"DiagEnchainementImposeDemiJournee",
  u"DiagChangementSemaineGAEV")

// A day of the violated range, 0 to 6.
using TypeJourViole = Byte;
inline constexpr Integer NombreJoursViolation = 7;

enum TypePlageViolation : Byte
{
  pvInvalide,
  pvMatin,
  pvSoir,
  pvMatinOuSoir,
  pvJournee,
  pvSemaine,
  pvTransitoire
};
XI_DECRIRE_ENUMERATION(TypePlageViolation, u"pvInvalide", u"pvMatin", u"pvSoir", u"pvMatinOuSoir", u"pvJournee",
                       u"pvSemaine", u"pvTransitoire")

struct TypeIdentiteViolation
{
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  Cardinal FNumeroRessource = 0;
  TypeJourViole FPremierJour = 0;
  TypeJourViole FDernierJour = 0;
  TypePlageViolation FPlage = pvInvalide;
  TypeDiagnostic FDiagnostic = DiagAucun;
  // 0 when no subject constraint of a class is concerned.
  Cardinal FNumeroContrainteMatiere = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeIdentiteViolation*);

// -1, 0 or 1 at the first differing byte, field by field in declaration
// order, the two numbers from their least significant byte: a stable total
// order, not a numeric one (resource 256 sorts before resource 1).
Integer ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B);
