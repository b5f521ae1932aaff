// Lists of date intervals, for periods made of several date ranges (the
// dated memberships of a student, public holidays, the year's calendar), and
// the operations that treat each interval as a closed range of whole days:
// normalisation, intersection and difference.
//
// A member of the list family (Listes.h): by default intervals sort by their
// start alone, and a search finds an interval only when both its dates are
// equal.
#pragma once

#include "foundation/containers/Listes.h"
#include "foundation/time/IntervalDateTime.h"

using TypeListeIntervalDatetime = TypeListe<TypeIntervalDateTime, TOrdreElements<TypeIntervalDateTime>, false>;

extern template class TSequencePartagee<TypeIntervalDateTime, TOrdreElements<TypeIntervalDateTime>>;
extern template class TypeListe<TypeIntervalDateTime, TOrdreElements<TypeIntervalDateTime>, false>;

// The intervals sorted by start, those that overlap or follow on the next
// day merged: [10..12], [1..3], [4..5] give [1..5], [10..12]. Zero or one
// interval is returned as it is.
TIntervalDatetimeDynArray NormaliserIntervalles(TTableauOuvert<TypeIntervalDateTime> AIntervalles);

// The days in both A and B, normalised; empty when either is empty.
TIntervalDatetimeDynArray IntersectionIntervalles(TTableauOuvert<TypeIntervalDateTime> A,
                                                  TTableauOuvert<TypeIntervalDateTime> B);

// The days of A that are in no interval of B, normalised. When A or B is
// empty, A as it is.
TIntervalDatetimeDynArray DifferenceIntervalles(TTableauOuvert<TypeIntervalDateTime> A,
                                                TTableauOuvert<TypeIntervalDateTime> B);
