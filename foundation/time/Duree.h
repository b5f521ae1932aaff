// Durations: course lengths, breaks and teaching loads all share one type, a
// real number of days, so that a duration adds to a TDateTime directly (one
// hour is 1/24, one minute 1/1440). NaN and the infinities are representable;
// callers use them for the absence of a duration.
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/SerialiseursTypes.h"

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

// Arithmetic: plain arithmetic on the days.
inline TypeDuree& operator+=(TypeDuree& a, const TypeDuree& b)
{
  a.FValeur += b.FValeur;
  return a;
}
inline TypeDuree& operator-=(TypeDuree& a, const TypeDuree& b)
{
  a.FValeur -= b.FValeur;
  return a;
}
inline void Inc(TypeDuree& a, const TypeDuree& b)
{
  a += b;
}
inline void Dec(TypeDuree& a, const TypeDuree& b)
{
  a -= b;
}
inline TypeDuree operator+(const TypeDuree& a, const TypeDuree& b)
{
  return TypeDuree(a.FValeur + b.FValeur);
}
inline TypeDuree operator-(const TypeDuree& a, const TypeDuree& b)
{
  return TypeDuree(a.FValeur - b.FValeur);
}
inline TypeDuree operator-(const TypeDuree& a)
{
  return TypeDuree(-a.FValeur);
}
inline TypeDuree operator*(const TypeDuree& a, Double facteur)
{
  return TypeDuree(a.FValeur * facteur);
}
inline TypeDuree operator*(Double facteur, const TypeDuree& a)
{
  return TypeDuree(a.FValeur * facteur);
}
// The plain quotient.
inline Double operator/(const TypeDuree& a, const TypeDuree& b)
{
  return a.FValeur / b.FValeur;
}
inline TypeDuree operator/(const TypeDuree& a, Double diviseur)
{
  return TypeDuree(a.FValeur / diviseur);
}
inline TypeDuree operator/(Double a, const TypeDuree& b)
{
  return TypeDuree(a / b.FValeur);
}
// How many whole b fit in a (tolerant integer part of the quotient);
// 2147483647 when b is exactly 0.
Integer Div(const TypeDuree& a, const TypeDuree& b);
inline TDateTime operator+(TDateTime date, const TypeDuree& duree)
{
  return date + duree.FValeur;
}

// Comparisons, all tolerant (ComparerAvec): durations within the tolerance
// are equal and neither is smaller.
inline bool operator==(const TypeDuree& a, const TypeDuree& b)
{
  return a.ComparerAvec(b) == 0;
}
inline bool operator==(const TypeDuree& a, Double b)
{
  return a.ComparerAvec(b) == 0;
}
inline bool operator<(const TypeDuree& a, const TypeDuree& b)
{
  return a.ComparerAvec(b) < 0;
}
inline bool operator<(const TypeDuree& a, Double b)
{
  return a.ComparerAvec(b) < 0;
}
inline bool operator<(Double a, const TypeDuree& b)
{
  return TypeDuree(a).ComparerAvec(b) < 0;
}
inline bool operator>(const TypeDuree& a, const TypeDuree& b)
{
  return a.ComparerAvec(b) > 0;
}
inline bool operator>(const TypeDuree& a, Double b)
{
  return a.ComparerAvec(b) > 0;
}
inline bool operator>(Double a, const TypeDuree& b)
{
  return TypeDuree(a).ComparerAvec(b) > 0;
}
inline bool operator<=(const TypeDuree& a, const TypeDuree& b)
{
  return a.ComparerAvec(b) <= 0;
}
inline bool operator<=(const TypeDuree& a, Double b)
{
  return a.ComparerAvec(b) <= 0;
}
inline bool operator<=(Double a, const TypeDuree& b)
{
  return TypeDuree(a).ComparerAvec(b) <= 0;
}
inline bool operator>=(const TypeDuree& a, const TypeDuree& b)
{
  return a.ComparerAvec(b) >= 0;
}
inline bool operator>=(const TypeDuree& a, Double b)
{
  return a.ComparerAvec(b) >= 0;
}
inline bool operator>=(Double a, const TypeDuree& b)
{
  return TypeDuree(a).ComparerAvec(b) >= 0;
}

// The comparer of durations for sorting and indexes: 0 for identical bits,
// otherwise the tolerant comparison.
Integer ComparerDurees(const TypeDuree& a, const TypeDuree& b);
// True when ComparerDurees, stored in comparaison, is not 0.
Boolean DureesDifferentes(const TypeDuree& a, const TypeDuree& b, Integer& comparaison);

// Sorting and indexes find the comparison of durations through the type's
// information.
class TComparerDuree : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerDuree, TComparerDecl)

  static Integer ComparerDurees(const void* a, const void* b);
  static constexpr TComparateur_ GetComparateur() { return &ComparerDurees; }
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur};
};

template <>
struct TDeclarationType<TypeDuree>
{
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, "TypeDuree"};
  static constexpr DefaultComparer AttributComparateur{&TComparerDuree::InfoDecl};
  static constexpr TAttributsType Attributs{nullptr, &AttributComparateur, nullptr};
};

// Conversions to and from counts of a unit (1440 units per day: minutes).
Double DureeEnUnites(const TypeDuree& duree, Double unitesParJour);
TypeDuree UnitesEnDuree(Double unitesParJour, Double valeur);
TypeDuree EntierEnDuree(Double unitesParJour, Integer valeur);
// Rounded to the nearest unit, halves upwards.
Integer DureeEnEntier(const TypeDuree& duree, Double unitesParJour);

// Users who count loads in decimal hours read 20 minutes as 0.33 hour and
// 40 minutes as 0.67 hour: the minutes of a duration become hundredths of
// an hour in steps of three minutes (exactly five hundredths), and back.
// NaN and durations too large to map are returned unchanged.
TypeDuree MinutesEnCentiemesDHeure(const TypeDuree& duree);
TypeDuree CentiemesDHeureEnMinutes(const TypeDuree& duree);
// The duration in hundredths of an hour after the mapping, and back.
Integer DureeEnCentiemes(const TypeDuree& duree);
TypeDuree CentiemesEnDuree(Double centiemes);

// The debugging text of a duration: its value in days, then the same split
// into days, hours, minutes, seconds and milliseconds, as
// "1.5 soit 1 jour 12 heures".
class TFormateurDureePourDebogage : public TObject
{
  XI_DECLARER_CLASSE(TFormateurDureePourDebogage, TObject)

  TFormateurDureePourDebogage() = default;

  String DureeEnChaine(const TypeDuree& duree) const;
};
