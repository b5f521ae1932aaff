// What a violation of the placed timetable is: which resource's constraint,
// on which days and part of the day, which diagnostic, and for a subject
// rule of a class which subject constraint. Two identities are the same
// violation when every field is equal.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/Diagnostic.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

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
