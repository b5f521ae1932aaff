#include "foundation/runtime/ComparerValeurs.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/TexteLocal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {
template <class T>
Boolean Comparer(T a, T b, Integer& r)
{
  r = a < b ? -1 : (b < a ? 1 : 0);
  return r != 0;
}

Cardinal CleMois(TDateTime date)
{
  Word annee, mois, jour, heure, minute, seconde, milliseconde;
  DecodeDateTime(date, annee, mois, jour, heure, minute, seconde, milliseconde);
  return static_cast<Cardinal>(annee) * 12u + mois;
}
} // namespace

Boolean ComparerValeurs(Integer a, Integer b, Integer& r)
{
  return Comparer(a, b, r);
}

Boolean ComparerValeurs(Cardinal a, Cardinal b, Integer& r)
{
  return Comparer(a, b, r);
}

Boolean ComparerValeurs(Word a, Word b, Integer& r)
{
  return Comparer(a, b, r);
}

Boolean ComparerValeurs(Byte a, Byte b, Integer& r)
{
  return Comparer(a, b, r);
}

Boolean ComparerValeurs(Double a, Double b, Integer& r)
{
  return Comparer(a, b, r);
}

Boolean ComparerValeursAvecTolerance(Double a, Double b, Integer& r)
{
  if (std::bit_cast<UInt64>(a) == std::bit_cast<UInt64>(b))
  {
    r = 0;
    return false;
  }
  constexpr Double Resolution = 1e-12;
  const Double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * Resolution, Resolution);
  const bool egaux = a > b ? a - b <= tolerance : b - a <= tolerance;
  r = egaux ? 0 : (a < b ? -1 : 1);
  return r != 0;
}

Boolean ComparerMois(TDateTime a, TDateTime b, Integer& r)
{
  return Comparer(CleMois(a), CleMois(b), r);
}

Boolean ComparerOctets(const void* a, const void* b, std::size_t longueur, Integer& r)
{
  const int c = longueur == 0 ? 0 : std::memcmp(a, b, longueur);
  r = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return r != 0;
}

Boolean ComparerTextes(StringView a, StringView b, Integer& r)
{
  r = ComparerChaines(a, b, ocIgnorerCasse);
  return r != 0;
}

Boolean ComparerTextesCasse(StringView a, StringView b, Integer& r)
{
  r = ComparerChaines(a, b);
  return r != 0;
}

Boolean ComparerTextesTri(StringView a, StringView b, Integer& r)
{
  r = ComparerChaines(a, b, ocIgnorerCasse | ocTriChaines);
  return r != 0;
}

Boolean ComparerTextesTriVidesEnFin(StringView a, StringView b, Integer& r)
{
  if (a.empty() || b.empty())
    return Comparer(a.empty(), b.empty(), r);
  return ComparerTextesTri(a, b, r);
}
