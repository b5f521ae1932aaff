#include "foundation/time/Duree.h"

#include "foundation/runtime/Format.h"

#include <algorithm>
#include <cmath>

Boolean ReelsEquivalents(Double a, Double b, Double resolution)
{
  if (a == b)
    return true;
  const Double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * resolution, resolution);
  return std::fabs(a - b) <= tolerance;
}

Boolean TypeDuree::EstNAN() const
{
  return std::isnan(FValeur);
}

Boolean TypeDuree::EstInfinie() const
{
  return std::isinf(FValeur);
}

Integer TypeDuree::ComparerAvec(Double duree) const
{
  if (ReelsEquivalents(FValeur, duree))
    return 0;
  return FValeur < duree ? -1 : 1;
}

namespace {
// The general number form with a full stop, whatever the user's settings:
// the debugging text must read the same on every machine.
String ReelAvecPoint(Double valeur)
{
  String s = FloatToStr(valeur);
  std::replace(s.begin(), s.end(), FormatSettings.DecimalSeparator, u'.');
  return s;
}

struct TypeUniteDuree
{
  Double Facteur; // from the previous unit
  const Char* Singulier;
  const Char* Pluriel;
};

constexpr TypeUniteDuree UnitesDuree[] = {{1, u"jour", u"jours"},
                                          {24, u"heure", u"heures"},
                                          {60, u"minute", u"minutes"},
                                          {60, u"seconde", u"secondes"},
                                          {1000, u"milli-seconde", u"milli-secondes"}};
} // namespace

String TFormateurDureePourDebogage::DureeEnChaine(const TypeDuree& duree) const
{
  const Double v = duree.FValeur;
  if (std::isnan(v))
    return u"NAN";
  if (std::isinf(v))
    return v > 0 ? u"+ infini" : u"- infini";
  if (duree.ComparerAvec(0.0) == 0)
    return u"0";
  String s = ReelAvecPoint(v) + u" soit";
  if (v < 0)
    s += u"- ";
  Double x = std::fabs(v);
  for (const TypeUniteDuree& unite : UnitesDuree)
  {
    x *= unite.Facteur;
    const Double nombre = std::trunc(x);
    if (nombre == 1)
      s += String(u" 1 ") + unite.Singulier;
    else if (nombre > 1)
      s += u" " + ReelAvecPoint(nombre) + u" " + unite.Pluriel;
    x -= nombre;
  }
  return s;
}
