#include "platform/widgets/ControlesStandard.h"

namespace {
void DessinerBiseau(TCanvas& ACanvas, TRect& ARect, TBevelCut ACoupe, Integer ALargeur)
{
  if (ACoupe == TBevelCut::bvNone)
    return;
  const TColor clair = ACoupe == TBevelCut::bvRaised ? clWhite : clGray;
  const TColor sombre = ACoupe == TBevelCut::bvRaised ? clGray : clWhite;
  for (Integer i = 0; i < ALargeur; ++i)
  {
    ACanvas.Pen().Color = clair;
    ACanvas.MoveTo(ARect.Left, ARect.Bottom - 1);
    ACanvas.LineTo(ARect.Left, ARect.Top);
    ACanvas.LineTo(ARect.Right - 1, ARect.Top);
    ACanvas.Pen().Color = sombre;
    ACanvas.LineTo(ARect.Right - 1, ARect.Bottom - 1);
    ACanvas.LineTo(ARect.Left - 1, ARect.Bottom - 1);
    ARect.Inflate(-1, -1);
  }
}
} // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
  ControlStyle.Inclure(TControlStyleKind::csAcceptsControls);
  SetBounds(0, 0, 185, 41);
}

void TCustomPanel::Paint(TCanvas& ACanvas)
{
  TRect r = ClientRect();
  DessinerBiseau(ACanvas, r, BevelOuter, BevelWidth);
  DessinerBiseau(ACanvas, r, BevelInner, BevelWidth);
  if (!ShowCaption || Caption().empty())
    return;
  ACanvas.Font().Assign(Font());
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  Cardinal drapeaux = DT_SINGLELINE;
  drapeaux |= Alignment == TAlignment::taCenter ? DT_CENTER : (Alignment == TAlignment::taRightJustify ? DT_RIGHT : 0);
  drapeaux |= VerticalAlignment == TVerticalAlignment::taVerticalCenter
                ? DT_VCENTER
                : (VerticalAlignment == TVerticalAlignment::taAlignBottom ? DT_BOTTOM : 0);
  ACanvas.DrawText(Caption(), r, drapeaux);
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAutoSize(Boolean AValue)
{
  if (AValue == FAutoSize)
    return;
  FAutoSize = AValue;
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(Boolean AValue)
{
  if (AValue == FWordWrap)
    return;
  FWordWrap = AValue;
  AdjustBounds();
  Invalidate();
}

Cardinal TCustomLabel::DrawTextFlags() const
{
  Cardinal r = DT_NOPREFIX;
  if (FWordWrap)
    r |= DT_WORDBREAK;
  if (Alignment == TAlignment::taCenter)
    r |= DT_CENTER;
  else if (Alignment == TAlignment::taRightJustify)
    r |= DT_RIGHT;
  return r;
}

void TCustomLabel::DoDrawText(TCanvas& ACanvas, TRect& ARect, Cardinal AFlags)
{
  ACanvas.Font().Assign(Font());
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  ACanvas.DrawText(Caption(), ARect, AFlags);
}

void TCustomLabel::AdjustBounds()
{
  if (!FAutoSize || FAjustement)
    return;
  FAjustement = true;
  TBitmap mesure(1, 1);
  TRect r = ClientRect();
  if (!FWordWrap)
    r.Right = r.Left + (1 << 20);
  else if (MaxWidth > 0)
    r.Right = r.Left + MaxWidth;
  DoDrawText(mesure.Canvas(), r, DrawTextFlags() | DT_CALCRECT);
  Integer largeur = FWordWrap && MaxWidth > 0 ? MaxWidth : r.Width();
  if (MaxWidth > 0)
    largeur = std::min(largeur, MaxWidth);
  if (MinWidth > 0)
    largeur = std::max(largeur, MinWidth);
  SetBounds(Left(), Top(), largeur, r.Height());
  FAjustement = false;
}

void TCustomLabel::TextChanged()
{
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::FontChanged()
{
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TCustomLabel::Resize()
{
  TGraphicControl::Resize();
}

void TCustomLabel::Paint(TCanvas& ACanvas)
{
  if (!Transparent)
  {
    ACanvas.Brush().Color = Color();
    ACanvas.Brush().Style = TBrushStyle::bsSolid;
    ACanvas.FillRect(ClientRect());
  }
  TRect r = ClientRect();
  DoDrawText(ACanvas, r, DrawTextFlags());
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>())
{
  FPicture->OnChange = [this] { Invalidate(); };
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

void TImage::Paint(TCanvas& ACanvas)
{
  TGraphic* g = FPicture->Graphic();
  if (!g || g->Empty())
    return;
  if (Stretch)
  {
    ACanvas.StretchDraw(ClientRect(), *g);
    return;
  }
  Integer x = 0, y = 0;
  if (Center)
  {
    x = (Width() - g->Width()) / 2;
    y = (Height() - g->Height()) / 2;
  }
  if (auto* b = dynamic_cast<TBitmap*>(g); b && Transparent && !b->Transparent())
  {
    // A transparent image shows its bitmap's bottom-left pixel colour as
    // see-through, as the platform does.
    TBitmap copie;
    copie.Assign(*b);
    copie.SetTransparent(true);
    copie.SetTransparentColor(b->Pixel(0, b->Height() - 1));
    ACanvas.Draw(x, y, copie);
    return;
  }
  ACanvas.Draw(x, y, *g);
}
