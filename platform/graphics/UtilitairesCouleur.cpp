#include "platform/graphics/UtilitairesCouleur.h"
#include "foundation/runtime/Format.h"

#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
Integer Arrondi(Double AValeur)
{
  return static_cast<Integer>(std::nearbyint(AValeur));
}

Byte Canal(Double AValeur)
{
  return static_cast<Byte>(std::clamp(Arrondi(AValeur), 0, 255));
}

// Hue in degrees from the three channels on 0..1.
Double Teinte(Double r, Double g, Double b, Double max, Double delta)
{
  if (delta <= 0)
    return 0;
  Double h;
  if (max == r)
    h = 60 * std::fmod((g - b) / delta, 6.0);
  else if (max == g)
    h = 60 * ((b - r) / delta + 2);
  else
    h = 60 * ((r - g) / delta + 4);
  if (h < 0)
    h += 360;
  return h;
}

TColor DepuisChromaX(Double h, Double c, Double m)
{
  const Double hp = std::fmod(std::max(0.0, h), 360.0) / 60.0;
  const Double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
  Double r = 0, g = 0, b = 0;
  if (hp < 1)
    r = c, g = x;
  else if (hp < 2)
    r = x, g = c;
  else if (hp < 3)
    g = c, b = x;
  else if (hp < 4)
    g = x, b = c;
  else if (hp < 5)
    r = x, b = c;
  else
    r = c, b = x;
  return RGB(Canal((r + m) * 255), Canal((g + m) * 255), Canal((b + m) * 255));
}
} // namespace

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, Integer& ATeinte, Integer& ASaturation, Integer& AValeur)
{
  const Double r = GetRValue(AColor) / 255.0, g = GetGValue(AColor) / 255.0, b = GetBValue(AColor) / 255.0;
  const Double max = std::max({r, g, b});
  const Double min = std::min({r, g, b});
  const Double delta = max - min;
  ATeinte = Arrondi(Teinte(r, g, b, max, delta));
  ASaturation = max <= 0 ? 0 : Arrondi(delta / max * 100);
  AValeur = Arrondi(max * 100);
}

TColor TUtilitairesCouleur::HSVtoRGB(Double ATeinte, Double ASaturation, Double AValeur)
{
  const Double v = std::clamp(AValeur, 0.0, 100.0) / 100.0;
  const Double s = std::clamp(ASaturation, 0.0, 100.0) / 100.0;
  const Double c = v * s;
  return DepuisChromaX(ATeinte, c, v - c);
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, Integer& ATeinte, Integer& ASaturation, Integer& ALuminance)
{
  const Double r = GetRValue(AColor) / 255.0, g = GetGValue(AColor) / 255.0, b = GetBValue(AColor) / 255.0;
  const Double max = std::max({r, g, b});
  const Double min = std::min({r, g, b});
  const Double delta = max - min;
  const Double l = (max + min) / 2;
  ATeinte = Arrondi(Teinte(r, g, b, max, delta));
  ASaturation = delta <= 0 ? 0 : Arrondi(delta / (1 - std::fabs(2 * l - 1)) * 100);
  ALuminance = Arrondi(l * 100);
}

TColor TUtilitairesCouleur::HSLtoRGB(Double ATeinte, Double ASaturation, Double ALuminance)
{
  const Double l = std::clamp(ALuminance, 0.0, 100.0) / 100.0;
  const Double s = std::clamp(ASaturation, 0.0, 100.0) / 100.0;
  const Double c = (1 - std::fabs(2 * l - 1)) * s;
  return DepuisChromaX(ATeinte, c, l - c / 2);
}

TColor TUtilitairesCouleur::GetRGB(TColor AColor)
{
  return ((AColor & 0xFF) << 16) | (AColor & 0xFF00) | ((AColor >> 16) & 0xFF);
}

Boolean TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor)
{
  return GetRValue(AColor) == GetGValue(AColor) && GetGValue(AColor) == GetBValue(AColor);
}

TColor TUtilitairesCouleur::CouleurDominante(TBitmap& ABitmap)
{
  ABitmap.SetPixelFormat(TPixelFormat::pf32bit);
  std::unordered_map<TColor, Integer> comptes;
  TColor dominante = clBlack;
  Integer meilleur = 0;
  for (Integer y = 0; y < ABitmap.Height(); ++y)
  {
    const Byte* ligne = ABitmap.ScanLine(y);
    for (Integer x = 0; x < ABitmap.Width(); ++x)
    {
      const Byte* p = ligne + 4 * x;
      const TColor c = RGB(p[2], p[1], p[0]);
      const Integer n = ++comptes[c];
      if (n > meilleur)
      {
        meilleur = n;
        dominante = c;
      }
    }
  }
  return dominante;
}
