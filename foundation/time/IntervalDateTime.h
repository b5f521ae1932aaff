// A date interval: the first and the last date of a period (memberships of
// a student, holidays, the school year's bounds). Both dates belong to the
// interval.
#pragma once

#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <type_traits>
#include <vector>

struct TypeIntervalDateTime
{
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  void Vider()
  {
    DateDebut = 0;
    DateFin = 0;
  }

  // Equal when both dates are exactly equal.
  friend bool operator==(const TypeIntervalDateTime& a, const TypeIntervalDateTime& b) = default;
  // By start date alone: intervals sort by where they begin.
  friend bool operator<(const TypeIntervalDateTime& a, const TypeIntervalDateTime& b)
  {
    return a.DateDebut < b.DateDebut;
  }
};

// Stored and exchanged as its two dates, start first.
static_assert(sizeof(TypeIntervalDateTime) == 16 && offsetof(TypeIntervalDateTime, DateDebut) == 0 &&
                std::is_trivially_copyable_v<TypeIntervalDateTime>,
              "an interval is its two dates");

using TIntervalDatetimeDynArray = std::vector<TypeIntervalDateTime>;

TypeIntervalDateTime IntervalDateTime(TDateTime ADebut, TDateTime AFin);

// True when ADate lies between ADebut and AFin, both included.
Boolean DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);

// True when an interval of the list shares at least one instant with
// AIntervalle, ends included.
Boolean IntervallesSeChevauchent(TTableauOuvert<TypeIntervalDateTime> AListe, const TypeIntervalDateTime& AIntervalle);

// Same length and equal intervals position by position.
Boolean ListesIntervallesEgales(TTableauOuvert<TypeIntervalDateTime> A, TTableauOuvert<TypeIntervalDateTime> B);
