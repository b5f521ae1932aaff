#include "datamodel/scheduling/ContributionViolation.h"

const TDescriptionRecord& DecrireRecord(const TypeContributionViolation*)
{
  using C = TypeContributionViolation;
  static const TDescriptionRecord d{"TypeContributionViolation",
                                    {Champ(u"FNumeroCompliceEsclave", &C::FNumeroCompliceEsclave),
                                     Champ(u"FNumeroPereDeCompliceEsclave", &C::FNumeroPereDeCompliceEsclave),
                                     Champ(u"FDomaineContribue", &C::FDomaineContribue),
                                     Champ(u"FQuantiteContribuee", &C::FQuantiteContribuee)}};
  return d;
}
