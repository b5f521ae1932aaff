#include "controls/skin/BitmapChangeColor.h"
#include "foundation/runtime/Format.h"

#include "platform/graphics/UtilitairesCouleur.h"

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor ACouleurSource, TColor ACouleurDestination)
{
  FAssociationCouleurs[ACouleurSource & 0xFFFFFF] = ACouleurDestination & 0xFFFFFF;
}

TColor TBitmapChangeColor::TransparentColor() const
{
  return RGB(FColorTransparent[2], FColorTransparent[1], FColorTransparent[0]);
}

void TBitmapChangeColor::SetTransparentColor(TColor AColor)
{
  FColorTransparent[0] = GetBValue(AColor);
  FColorTransparent[1] = GetGValue(AColor);
  FColorTransparent[2] = GetRValue(AColor);
}

void TBitmapChangeColor::ConstruireCourbes()
{
  for (const auto& [source, destination] : FAssociationCouleurs)
  {
    Integer hs, ss, vs, hd, sd, vd;
    TUtilitairesCouleur::RGBtoHSV(source, hs, ss, vs);
    TUtilitairesCouleur::RGBtoHSV(destination, hd, sd, vd);
    FCourbeValeur.AjoutePoint(vs, vd);
    FCourbeSaturation.AjoutePoint(ss, sd);
    if (FTeinte == 0)
      FTeinte = hd;
  }
  FCourbeValeur.AjoutePoint(0, 0);
  FCourbeValeur.AjoutePoint(100, 100);
  FCourbeSaturation.AjoutePoint(0, 0);
  FCourbeSaturation.AjoutePoint(100, 100);
}

Boolean TBitmapChangeColor::NouvelleCouleur(TColor AColor, TColor& ANouvelle)
{
  const Boolean connue = FAssociationCouleurs.contains(AColor);
  if ((FChangeSeulementCouleursDuJeuDeCouleur && !connue) || AColor == clWhite || AColor == clBlack)
    return false;
  if (connue)
  {
    ANouvelle = FAssociationCouleurs[AColor];
    return true;
  }
  Integer h, s, v;
  TUtilitairesCouleur::RGBtoHSV(AColor, h, s, v);
  Double nouvelleValeur, nouvelleSaturation;
  if (!FCourbeValeur.CalculeYFromX(v, nouvelleValeur) || !FCourbeSaturation.CalculeYFromX(s, nouvelleSaturation))
    return false;
  ANouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, nouvelleSaturation, nouvelleValeur);
  FAssociationCouleurs[AColor] = ANouvelle;
  return true;
}

Boolean TBitmapChangeColor::ChangeImage(TBitmap& ABitmap)
{
  if (ABitmap.Width() == 0 || ABitmap.Height() == 0)
    return false;
  try
  {
    ABitmap.SetPixelFormat(TPixelFormat::pf32bit);
    if (FCourbeValeur.NombrePoints() == 0)
      ConstruireCourbes();
    Byte* p = ABitmap.Bits();
    if (!p)
      return false;
    const std::size_t nombre = static_cast<std::size_t>(ABitmap.Width()) * static_cast<std::size_t>(ABitmap.Height());
    for (std::size_t i = 0; i < nombre; ++i, p += 4)
    {
      if (FTransparent && p[0] == FColorTransparent[0] && p[1] == FColorTransparent[1] && p[2] == FColorTransparent[2])
        continue;
      if (FIgnoreGris && p[0] == p[1] && p[1] == p[2])
        continue;
      const TColor c = RGB(p[2], p[1], p[0]);
      TColor nouvelle;
      if (!NouvelleCouleur(c, nouvelle))
        continue;
      p[0] = GetBValue(nouvelle);
      p[1] = GetGValue(nouvelle);
      p[2] = GetRValue(nouvelle);
      // The fourth byte stays opaque: this bitmap format requires it.
      p[3] = 0xFF;
    }
    return true;
  }
  catch (...)
  {
    return false;
  }
}
