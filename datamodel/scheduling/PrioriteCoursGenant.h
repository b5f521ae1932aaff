// How a timetable course in the way of a council session gives way to the
// councils.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_PrioriteCoursGenantObligatoire, u"Prioritaire");
XI_DECLARER_RS(RS_PrioriteCoursGenantNonObligatoire, u"Non Prioritaire");
XI_DECLARER_RS(RS_PrioriteCoursGenantAnnule, u"Annulé");

enum TypePrioriteCoursGenant : Byte
{
  pcgObligatoire,
  pcgNonObligatoire,
  pcgAnnule
};
XI_DECRIRE_ENUMERATION(TypePrioriteCoursGenant, u"pcgObligatoire", u"pcgNonObligatoire", u"pcgAnnule")

// Empty for a value out of range.
String LibellePrioriteCoursGenant(TypePrioriteCoursGenant APriorite);
