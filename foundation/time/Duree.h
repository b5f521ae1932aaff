// Durations: course lengths, breaks and teaching loads all share one type, a
// real number of days, so that a duration adds to a TDateTime directly (one
// hour is 1/24, one minute 1/1440). NaN and the infinities are representable;
// callers use them for the absence of a duration.
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <type_traits>

// The run-time library's tolerant equality of reals: a and b are equivalent
// when |a - b| <= max(min(|a|, |b|) * resolution, resolution). Equal values
// (infinities included) are equivalent; NaN is equivalent to nothing.
Boolean ReelsEquivalents(Double a, Double b, Double resolution = 1e-12);

struct TypeDuree
{
  Double FValeur = 0;

  constexpr TypeDuree() = default;
  constexpr explicit TypeDuree(Double valeur) : FValeur(valeur) {}
  constexpr explicit operator Double() const { return FValeur; }

  Boolean EstNAN() const;
  Boolean EstInfinie() const;

  // 0 for equivalent durations (ReelsEquivalents), else -1 when this one is
  // the smaller and 1 when not (so a NaN on either side gives 1).
  Integer ComparerAvec(const TypeDuree& duree) const { return ComparerAvec(duree.FValeur); }
  Integer ComparerAvec(Double duree) const;
};

static_assert(sizeof(TypeDuree) == 8 && std::is_trivially_copyable_v<TypeDuree>,
              "a duration is read and written whole");

// The debugging text of a duration: its value in days, then the same split
// into days, hours, minutes, seconds and milliseconds, as
// "1.5 soit 1 jour 12 heures".
class TFormateurDureePourDebogage : public TObject
{
  XI_DECLARER_CLASSE(TFormateurDureePourDebogage, TObject)

  TFormateurDureePourDebogage() = default;

  String DureeEnChaine(const TypeDuree& duree) const;
};
