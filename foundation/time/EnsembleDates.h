// Sorted sets of distinct date-times: the dates picked in the calendar, the
// dates kept per half-day, the dates of councils and assessments. A member
// of the sorted-set family (Ensembles.h) whose elements compare as plain
// reals, without tolerance: two date-times are one element only when their
// reals are equal, so the time of day makes distinct elements.
#pragma once

#include "foundation/containers/Ensembles.h"

using TypeEnsembleDateTime = TypeEnsemble<TDateTime>;

extern template class TSequencePartagee<TDateTime, TOrdreElements<TDateTime>>;
extern template class TypeEnsemble<TDateTime>;
