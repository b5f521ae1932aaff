#include "controls/skin/UtilitairesDessinSkin.h"

#include "controls/skin/UtilitairesAffichage.h"

void DessinerFondParent(TCanvas& ACanvas, TControl* AControle, Boolean APeindre)
{
  TKwDessinerObjet::DoTrans(ACanvas, AControle, APeindre);
}

void CalculerDisposition(Integer ADisposition, const TRect& ARect, Integer gw, Integer gh, Integer tw, Integer th,
                         Integer s, Integer m, Integer& ATexteX, Integer& ATexteY, Integer& AGlypheX, Integer& AGlypheY)
{
  const Integer cx = ARect.Left + ARect.Width() / 2;
  const Integer cy = ARect.Top + ARect.Height() / 2;
  if (m == -1)
  {
    const Integer v = (gw + tw + s) / 2;
    const Integer v2 = (th + gh + s) / 2;
    switch (ADisposition)
    {
    case 0:
      AGlypheX = cx - v, AGlypheY = cy - gh / 2;
      ATexteX = cx + v - tw, ATexteY = cy - th / 2;
      break;
    case 1:
      ATexteX = cx - v, ATexteY = cy - th / 2;
      AGlypheX = cx + v - gw, AGlypheY = cy - gh / 2;
      break;
    case 2:
      AGlypheX = cx - gw / 2, AGlypheY = cy - v2;
      ATexteX = cx - tw / 2, ATexteY = cy + v2 - th;
      break;
    default:
      AGlypheX = cx - gw / 2, AGlypheY = cy + v2 - gh;
      ATexteX = cx - tw / 2, ATexteY = cy - v2;
      break;
    }
    return;
  }
  switch (ADisposition)
  {
  case 0:
    AGlypheX = ARect.Left + m, AGlypheY = cy - gh / 2;
    ATexteX = ARect.Left + m + gw + s, ATexteY = cy - th / 2;
    break;
  case 1:
    AGlypheX = ARect.Right - gw - m, AGlypheY = cy - gh / 2;
    ATexteX = AGlypheX - s - tw, ATexteY = cy - th / 2;
    break;
  case 2:
    AGlypheX = cx - gw / 2, AGlypheY = ARect.Top + m;
    ATexteX = cx - tw / 2, ATexteY = AGlypheY + gh + s;
    break;
  default:
    AGlypheX = cx - gw / 2, AGlypheY = ARect.Bottom - gh - m;
    ATexteX = cx - tw / 2, ATexteY = AGlypheY - s - th;
    break;
  }
}

void DessinerGlypheEtTexte(TCanvas& ACanvas, const TRect& ARect, Integer AMarge, Integer AEspacement,
                           Integer ADisposition, StringView ATexte, const TBitmap* AGlyphe, Integer ANombreGlyphes,
                           Integer AIndiceGlyphe, Boolean AEnfonce)
{
  Integer gw = 0, gh = 0;
  if (AGlyphe && !AGlyphe->Empty() && ANombreGlyphes > 0)
  {
    gw = AGlyphe->Width() / ANombreGlyphes;
    gh = AGlyphe->Height();
  }
  const TSize taille = ACanvas.TextExtent(ATexte);
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  Integer tx, ty, gx, gy;
  CalculerDisposition(ADisposition, ARect, gw, gh, taille.cx, taille.cy, AEspacement, AMarge, tx, ty, gx, gy);
  if (AEnfonce)
  {
    ++tx, ++ty, ++gx, ++gy;
  }
  if (!ATexte.empty())
  {
    TRect r = Bounds(tx, ty, taille.cx, taille.cy);
    ACanvas.DrawText(ATexte, r, DT_CALCRECT);
    r.Right += 2;
    ACanvas.DrawText(ATexte, r, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  }
  if (gw > 0)
  {
    TBitmap cadre(gw, gh);
    cadre.Canvas().CopyRect(Rect(0, 0, gw, gh), *AGlyphe, Bounds(AIndiceGlyphe * gw, 0, gw, gh));
    cadre.SetTransparent(AGlyphe->Transparent());
    cadre.SetTransparentColor(AGlyphe->TransparentColor());
    ACanvas.Draw(gx, gy, cadre);
  }
}

void DessinerCadrePointille(TCanvas& ACanvas, const TRect& ARect, TColor ACouleur, Boolean ACommencerPlein)
{
  if (ARect.Width() == 0 || ARect.Height() == 0)
    return;
  Boolean plein = ACommencerPlein;
  auto point = [&](Integer x, Integer y) {
    if (plein)
      ACanvas.SetPixel(x, y, ACouleur);
    plein = !plein;
  };
  for (Integer x = ARect.Left; x < ARect.Right; ++x)
    point(x, ARect.Top);
  for (Integer y = ARect.Top; y < ARect.Bottom; ++y)
    point(ARect.Right, y);
  for (Integer x = ARect.Right; x > ARect.Left; --x)
    point(x, ARect.Bottom);
  for (Integer y = ARect.Bottom; y > ARect.Top; --y)
    point(ARect.Left, y);
}

TRegion RegionBouton(const TControl* AControle, Integer AStyle)
{
  const Integer w = AControle->Width(), h = AControle->Height();
  if (AStyle == 0)
    return TRegion::RectangleArrondi(Rect(0, 0, w + 1, h + 1), 5, 5);
  TRegion r = TRegion::Rectangle(Rect(0, 0, w, h));
  if (AStyle != 1)
    return r;
  const TRect coins[] = {Rect(0, 0, 2, 1),
                         Rect(0, 1, 1, 2),
                         Rect(0, h - 2, 1, h - 1),
                         Rect(0, h - 1, 2, h),
                         Rect(w - 3, 0, w, 1),
                         Rect(w - 2, 0, w, 2),
                         Rect(w - 1, 0, w, 3),
                         Rect(w - 1, h - 3, w, h - 2),
                         Rect(w - 2, h - 2, w, h - 1),
                         Rect(w - 3, h - 1, w, h)};
  for (const TRect& c : coins)
    r = r.Difference(TRegion::Rectangle(c));
  return r;
}

Integer LargeurComboAjustee(const TFont& AFont, const std::vector<String>& ATextes)
{
  Integer largeur = 0;
  for (const String& t : ATextes)
    largeur = std::max(largeur, TKwRetaillageObjet::LargeurTexteSelonPolice(AFont, t));
  return largeur + 10;
}
