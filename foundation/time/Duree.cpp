#include "foundation/time/Duree.h"

#include "foundation/containers/Arithmetique.h"
#include "foundation/runtime/Format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

Integer Div(const TypeDuree& a, const TypeDuree& b)
{
  if (b.FValeur == 0)
    return PlusInfiniEntier;
  return TMethodesMathematique::PartieEntiere(a.FValeur / b.FValeur);
}

Integer ComparerDurees(const TypeDuree& a, const TypeDuree& b)
{
  if (std::memcmp(&a.FValeur, &b.FValeur, sizeof(Double)) == 0)
    return 0;
  return a.ComparerAvec(b);
}

Integer TComparerDuree::ComparerDurees(const void* a, const void* b)
{
  return ::ComparerDurees(*static_cast<const TypeDuree*>(a), *static_cast<const TypeDuree*>(b));
}

Boolean DureesDifferentes(const TypeDuree& a, const TypeDuree& b, Integer& comparaison)
{
  comparaison = ComparerDurees(a, b);
  return comparaison != 0;
}

Double DureeEnUnites(const TypeDuree& duree, Double unitesParJour)
{
  return duree.FValeur * unitesParJour;
}

TypeDuree UnitesEnDuree(Double unitesParJour, Double valeur)
{
  return TypeDuree(valeur / unitesParJour);
}

TypeDuree EntierEnDuree(Double unitesParJour, Integer valeur)
{
  return TypeDuree(valeur / unitesParJour);
}

Integer DureeEnEntier(const TypeDuree& duree, Double unitesParJour)
{
  return TMethodesMathematique::ReelEnEntier(DureeEnUnites(duree, unitesParJour), ArrondiAuPlusProche);
}

namespace {
// Beyond these, the counts of 1/5760 and 1/9600 days no longer fit 32 bits.
constexpr Double LimiteMinutesEnCentiemes = 372827.0220486111;
constexpr Double LimiteCentiemesEnMinutes = 223696.21322916666;
} // namespace

TypeDuree MinutesEnCentiemesDHeure(const TypeDuree& duree)
{
  if (std::isnan(duree.FValeur) || std::fabs(duree.FValeur) > LimiteMinutesEnCentiemes)
    return duree;
  // Units of 15 seconds: twelve make one step of three minutes.
  const Double u = duree.FValeur * 5760;
  const Integer e = TMethodesMathematique::PartieEntiere(u / 12);
  const Double f = u - 12.0 * e;
  Double g;
  if (f < 3)
    g = f;
  else if (f < 4)
    g = 5 * f - 12;
  else if (f < 8)
    g = f + 4;
  else if (f < 9)
    g = 5 * f - 28;
  else
    g = f + 8;
  return TypeDuree((20.0 * e + g) / 9600);
}

TypeDuree CentiemesDHeureEnMinutes(const TypeDuree& duree)
{
  if (std::isnan(duree.FValeur) || std::fabs(duree.FValeur) > LimiteCentiemesEnMinutes)
    return duree;
  const Double u = duree.FValeur * 9600;
  const Integer e = TMethodesMathematique::PartieEntiere(u / 20);
  const Double f = u - 20.0 * e;
  Double g;
  if (f < 3)
    g = f;
  else if (f < 8)
    g = (f + 12) / 5;
  else if (f < 12)
    g = f - 4;
  else if (f < 17)
    g = (f + 28) / 5;
  else
    g = f - 8;
  return TypeDuree((12.0 * e + g) / 5760);
}

Integer DureeEnCentiemes(const TypeDuree& duree)
{
  return DureeEnEntier(MinutesEnCentiemesDHeure(duree), 2400);
}

TypeDuree CentiemesEnDuree(Double centiemes)
{
  return CentiemesDHeureEnMinutes(TypeDuree(centiemes / 2400));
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
