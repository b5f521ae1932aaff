#pragma once

// A civil date as a date-time, computed with the standard library so that
// tests do not check the date routines against themselves.

#include "foundation/runtime/Types.h"

#include <chrono>

inline TDateTime Jour(int annee, unsigned mois, unsigned jour)
{
  using namespace std::chrono;
  return static_cast<TDateTime>(
    (sys_days(year(annee) / month(mois) / day(jour)) - sys_days(year(1899) / December / day(30))).count());
}

// Week 1 begins on Monday 3 September 2012; week 18 on Monday 31 December.
inline const TDateTime Rentree2012 = Jour(2012, 9, 3);
// Week 1 begins on Monday 31 August 2015; 2015 has 53 calendar weeks and the
// year holds 29 February 2016.
inline const TDateTime Rentree2015 = Jour(2015, 8, 31);
