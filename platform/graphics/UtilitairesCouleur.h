// Colour conversions between the RGB layout $00BBGGRR and the HSV and HSL
// models (hue 0 to 360, the other two 0 to 100, rounded halves to even).
#pragma once

#include "foundation/runtime/ObjetInterfacable.h"
#include "platform/graphics/Couleurs.h"

class TBitmap;

class TUtilitairesCouleur : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TUtilitairesCouleur, TClasseNonInstanciable)

  static void RGBtoHSV(TColor AColor, Integer& ATeinte, Integer& ASaturation, Integer& AValeur);
  static TColor HSVtoRGB(Double ATeinte, Double ASaturation, Double AValeur);
  static void RGBtoHSL(TColor AColor, Integer& ATeinte, Integer& ASaturation, Integer& ALuminance);
  static TColor HSLtoRGB(Double ATeinte, Double ASaturation, Double ALuminance);
  // Swaps red and blue ($00BBGGRR and $00RRGGBB) and drops the top byte.
  static TColor GetRGB(TColor AColor);
  static TColor SetRGB(Byte AR, Byte AG, Byte AB) { return RGB(AR, AG, AB); }
  // From a pixel value $xxRRGGBB.
  static TColor SetRGB(Cardinal APixel) { return GetRGB(APixel); }
  static Boolean EstUnNiveauDeGris(TColor AColor);
  static Boolean CouleursIdentique(TColor AC1, TColor AC2) { return (AC1 & 0xFFFFFF) == (AC2 & 0xFFFFFF); }
  // The most frequent pixel colour (the first to reach the highest count
  // on a tie); black for an empty picture. The picture becomes 32 bits.
  static TColor CouleurDominante(TBitmap& ABitmap);
};
