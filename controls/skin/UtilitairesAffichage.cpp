#include "controls/skin/UtilitairesAffichage.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <cmath>

XI_DECLARER_RS(RS_HachuresHorsLimites, u"Erreur de vérification d'étendue");

Integer TKwRetaillageObjet::LargeurTexteSelonPolice(const TFont& AFont, StringView ATexte)
{
  TBitmap ecran(1, 1);
  ecran.Canvas().Font().Assign(AFont);
  return ecran.Canvas().TextWidth(ATexte);
}

Integer TKwRetaillageObjet::HauteurTexteSelonPolice(const TFont& AFont, StringView ATexte)
{
  TBitmap ecran(1, 1);
  ecran.Canvas().Font().Assign(AFont);
  return ecran.Canvas().TextHeight(ATexte);
}

TRect TKwRetaillageObjet::RectangleEcran(const TControl* AControl)
{
  TRect r = AControl->BoundsRect();
  if (!AControl->Parent())
    return r;
  const TPoint p = AControl->Parent()->ClientToScreen({r.Left, r.Top});
  return Bounds(p.X, p.Y, r.Width(), r.Height());
}

void TKwDessinerObjet::DoTrans(TCanvas& ACanvas, TControl* AControl, Boolean APaint)
{
  TWinControl* parent = AControl ? AControl->Parent() : nullptr;
  if (!parent)
    return;
  const Integer etat = ACanvas.SaveDC();
  const TPoint origine = ACanvas.ViewportOrigin();
  ACanvas.SetViewportOrigin({origine.X - AControl->Left(), origine.Y - AControl->Top()});
  ACanvas.IntersectClipRect(parent->ClientRect());
  // The parent's erase (its colour), then its own painting.
  ACanvas.Brush().Color = parent->Color();
  ACanvas.Brush().Style = TBrushStyle::bsSolid;
  ACanvas.FillRect(parent->ClientRect());
  if (APaint)
    parent->PeindreWidget(ACanvas);
  ACanvas.RestoreDC(etat);
}

void TKwDessinerObjet::DrawGradient(TCanvas& ACanvas, const TRect& ARect, Boolean AHorizontal,
                                    const std::vector<TColor>& ACouleurs)
{
  if (ACouleurs.size() < 2)
    return;
  const Integer nombre = static_cast<Integer>(ACouleurs.size()) - 1;
  const Integer w = ARect.Width(), h = ARect.Height();
  std::vector<TSommetDegrade> sommets;
  std::vector<std::pair<Integer, Integer>> bandes;
  for (Integer i = 0; i <= nombre; ++i)
  {
    TPoint p;
    if (AHorizontal)
      p = {static_cast<Integer>(std::nearbyint(static_cast<Double>(w) / nombre * i)), (i % 2) ? h : 0};
    else
      p = {(i % 2) ? w : 0, static_cast<Integer>(std::nearbyint(static_cast<Double>(h) / nombre * i))};
    sommets.push_back({p, ColorToRGB(ACouleurs[static_cast<std::size_t>(i)])});
    if (i < nombre)
      bandes.emplace_back(i, i + 1);
  }
  ACanvas.GradientFill(sommets, bandes, AHorizontal);
}

void TKwDessinerObjet::DessinerHachures(TBitmap& ABitmap, const TRect& ARect, Integer AEspacement, Integer AEpaisseur,
                                        TColor ACouleur)
{
  if (ARect.Left < 0 || ARect.Top < 0)
    throw ERangeError(RS_HachuresHorsLimites);
  TCanvas& c = ABitmap.Canvas();
  const TColor brosse = c.Brush().Color;
  for (Integer y = ARect.Top; y < ARect.Bottom; ++y)
  {
    Integer x = ARect.Left;
    const Integer n = (y - ARect.Top + 1) % (AEspacement + 1);
    for (Integer i = 0; i < n && x < ARect.Right; ++i, ++x)
      ABitmap.SetPixel(x, y, ACouleur);
    while (x < ARect.Right)
    {
      x += AEpaisseur;
      for (Integer i = 0; i < AEspacement && x < ARect.Right; ++i, ++x)
        ABitmap.SetPixel(x, y, ACouleur);
    }
  }
  c.Brush().Color = brosse;
}

void TKwEcrireTexte::AfficherChaineDansCanvas(TCanvas& ACanvas, const TRect& ARect, StringView AText, Cardinal AFormat)
{
  const TBrushStyle style = ACanvas.Brush().Style;
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  TRect r = ARect;
  Cardinal format = AFormat | DT_NOPREFIX;
  if ((format & DT_CENTER) && r.Width() + 1 < ACanvas.TextWidth(AText) + 4)
  {
    r.Inflate(-3, 0);
    format &= ~DT_CENTER;
  }
  if (!(format & DT_WORDBREAK))
    format |= DT_SINGLELINE;
  ACanvas.DrawText(AText, r, format);
  ACanvas.Brush().Style = style;
}

String TKwEcrireTexte::DoublerEperluette(StringView ACaption)
{
  String r;
  for (Char c : ACaption)
  {
    r += c;
    if (c == u'&')
      r += c;
  }
  return r;
}

void TKwEcrireTexte::Truncate(String& AChaine, TCanvas* ACanvas, Integer ATaille, StringView AStrAAjouterSiDepassement)
{
  if (AChaine.empty() || !ACanvas)
    return;
  if (ATaille <= 0)
  {
    AChaine.clear();
    return;
  }
  String prefixe = AChaine;
  String candidat = AChaine;
  while (ACanvas->TextWidth(candidat) >= ATaille)
  {
    prefixe.pop_back();
    if (prefixe.empty())
      return;
    candidat = prefixe + String(AStrAAjouterSiDepassement);
  }
  AChaine = candidat;
}

TKwSauvegardeCanvas::TKwSauvegardeCanvas(TCanvas& ACanvas)
  : TObjetInterfacable(true), FPen(ACanvas.Pen()), FBrush(ACanvas.Brush()), FEtat(ACanvas.SaveDC())
{
  FFont.Assign(ACanvas.Font());
}

void TKwSauvegardeCanvas::Restaure(TCanvas& ACanvas)
{
  ACanvas.RestoreDC(FEtat);
  ACanvas.Font().Assign(FFont);
  ACanvas.Pen() = FPen;
  ACanvas.Brush() = FBrush;
}

Boolean TKwSauvegardeCanvas::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<IRestaureCanvas>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}
