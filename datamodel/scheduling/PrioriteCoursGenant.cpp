#include "datamodel/scheduling/PrioriteCoursGenant.h"

String LibellePrioriteCoursGenant(TypePrioriteCoursGenant APriorite)
{
  switch (APriorite)
  {
  case pcgObligatoire:
    return String(RS_PrioriteCoursGenantObligatoire);
  case pcgNonObligatoire:
    return String(RS_PrioriteCoursGenantNonObligatoire);
  case pcgAnnule:
    return String(RS_PrioriteCoursGenantAnnule);
  }
  return String();
}
