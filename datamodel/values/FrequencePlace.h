// The week frequencies of a place (every week, first or second fortnight)
// and the week kinds of a course, shared by the year block and the
// timetable tables.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/runtime/Types.h"

enum TypeFrequencePlace : Byte
{
  H,
  QZ1,
  QZ2
};
XI_DECRIRE_ENUMERATION(TypeFrequencePlace, u"H", u"QZ1", u"QZ2")
inline constexpr Integer NombreFrequencesPlace = 3;

enum TypeGenrePeriode : Byte
{
  SemaineA,
  SemaineB,
  SemaineAB,
  SemaineQ
};
XI_DECRIRE_ENUMERATION(TypeGenrePeriode, u"SemaineA", u"SemaineB", u"SemaineAB", u"SemaineQ")

// SemaineA gives QZ1, SemaineB QZ2, the others H.
TypeFrequencePlace GenrePeriodeEnFrequencePlace(TypeGenrePeriode AGenre);
// QZ1 gives SemaineA, QZ2 SemaineB, H SemaineAB.
TypeGenrePeriode FrequencePlaceEnGenrePeriode(TypeFrequencePlace AFrequence);
