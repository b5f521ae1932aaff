#include "platform/graphics/Canvas.h"

#include "platform/graphics/PontQt.h"

#include <QApplication>
#include <QFontMetrics>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {
// One drawing operation: a painter on the canvas's target, with the
// canvas's origin and clip applied, left as it was found afterwards.
class TPeintre
{
public:
  explicit TPeintre(TCanvasInterne& ACanvas)
  {
    if (ACanvas.Externe)
    {
      FPeintre = ACanvas.Externe;
      FPeintre->save();
    }
    else if (ACanvas.Bitmap && !ACanvas.Bitmap->Image.isNull())
    {
      FPropre.emplace(&ACanvas.Bitmap->Image);
      FPeintre = &*FPropre;
    }
    if (!FPeintre)
      return;
    FPeintre->setRenderHint(QPainter::Antialiasing, false);
    if (ACanvas.Etat.Clip)
      FPeintre->setClipRegion(*ACanvas.Etat.Clip, Qt::IntersectClip);
    FPeintre->translate(ACanvas.Etat.Origine.X, ACanvas.Etat.Origine.Y);
  }
  ~TPeintre()
  {
    if (FPeintre && !FPropre)
      FPeintre->restore();
  }
  TPeintre(const TPeintre&) = delete;
  TPeintre& operator=(const TPeintre&) = delete;

  explicit operator bool() const { return FPeintre != nullptr; }
  QPainter* operator->() { return FPeintre; }
  QPainter& operator*() { return *FPeintre; }

private:
  std::optional<QPainter> FPropre;
  QPainter* FPeintre = nullptr;
};

Qt::PenStyle StyleQt(TPenStyle AStyle)
{
  switch (AStyle)
  {
  case TPenStyle::psDash:
    return Qt::DashLine;
  case TPenStyle::psDot:
    return Qt::DotLine;
  case TPenStyle::psClear:
    return Qt::NoPen;
  default:
    return Qt::SolidLine;
  }
}

// Opaque text backgrounds follow the brush, as the platform's do.
void PreparerTexte(QPainter& P, TCanvas& C)
{
  P.setFont(VersQFont(C.Font()));
  P.setPen(VersQColor(C.Font().Color()));
}

TColor Melanger(TColor A, TColor B, Integer ANumerateur, Integer ADenominateur)
{
  auto canal = [&](Byte a, Byte b) {
    return static_cast<Byte>(a + ((static_cast<Integer>(b) - a) * ANumerateur) / ADenominateur);
  };
  return RGB(canal(GetRValue(A), GetRValue(B)), canal(GetGValue(A), GetGValue(B)), canal(GetBValue(A), GetBValue(B)));
}
} // namespace

void AssurerApplicationQt()
{
  if (QCoreApplication::instance())
    return;
  static int argc = 1;
  static char nom[] = "xi";
  static char* argv[] = {nom, nullptr};
  // Lives until the process ends: fonts and widgets may be used at any time.
  new QApplication(argc, argv);
}

QFont VersQFont(const TFont& AFont)
{
  AssurerApplicationQt();
  QFont f(VersQString(AFont.Name()));
  f.setPixelSize(std::max(1, -AFont.Height()));
  f.setBold(AFont.Style().Contient(TFontStyle::fsBold));
  f.setItalic(AFont.Style().Contient(TFontStyle::fsItalic));
  f.setUnderline(AFont.Style().Contient(TFontStyle::fsUnderline));
  f.setStrikeOut(AFont.Style().Contient(TFontStyle::fsStrikeOut));
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

const QImage& ImageQt(const TBitmap& ABitmap)
{
  return ABitmap.Interne().Image;
}

QImage& ImageQt(TBitmap& ABitmap)
{
  return ABitmap.Interne().Image;
}

std::unique_ptr<TCanvas> CreerCanvasSurPeintre(QPainter* APeintre, Integer ALargeur, Integer AHauteur)
{
  auto interne = std::make_unique<TCanvasInterne>();
  interne->Externe = APeintre;
  interne->LargeurExterne = ALargeur;
  interne->HauteurExterne = AHauteur;
  return std::make_unique<TCanvas>(std::move(interne));
}

void DessinerImageQt(TCanvas& ACanvas, const TRect& ARect, const QImage& AImage)
{
  TPeintre p(ACanvas.Interne());
  if (!p || AImage.isNull())
    return;
  if (ARect.Width() == AImage.width() && ARect.Height() == AImage.height())
    p->drawImage(ARect.Left, ARect.Top, AImage);
  else
    p->drawImage(VersQRect(ARect), AImage);
}

TCanvas::TCanvas(std::unique_ptr<TCanvasInterne> AInterne) : FInterne(std::move(AInterne))
{
  FFont.SetColor(clBlack);
}

TCanvas::~TCanvas() = default;

Integer TCanvas::Largeur() const
{
  if (FInterne->Externe)
    return FInterne->LargeurExterne;
  return FInterne->Bitmap ? FInterne->Bitmap->Image.width() : 0;
}

Integer TCanvas::Hauteur() const
{
  if (FInterne->Externe)
    return FInterne->HauteurExterne;
  return FInterne->Bitmap ? FInterne->Bitmap->Image.height() : 0;
}

void TCanvas::FillRect(const TRect& ARect)
{
  if (ARect.IsEmpty() || FBrush.Style == TBrushStyle::bsClear)
    return;
  TPeintre p(*FInterne);
  if (p)
    p->fillRect(VersQRect(ARect), VersQColor(FBrush.Color));
}

void TCanvas::FrameRect(const TRect& ARect)
{
  if (ARect.IsEmpty())
    return;
  TPeintre p(*FInterne);
  if (!p)
    return;
  const QColor c = VersQColor(FBrush.Color);
  p->fillRect(ARect.Left, ARect.Top, ARect.Width(), 1, c);
  p->fillRect(ARect.Left, ARect.Bottom - 1, ARect.Width(), 1, c);
  p->fillRect(ARect.Left, ARect.Top, 1, ARect.Height(), c);
  p->fillRect(ARect.Right - 1, ARect.Top, 1, ARect.Height(), c);
}

void TCanvas::Rectangle(const TRect& ARect)
{
  if (ARect.IsEmpty())
    return;
  FillRect(ARect);
  if (FPen.Style == TPenStyle::psClear)
    return;
  TPeintre p(*FInterne);
  if (!p)
    return;
  const QColor c = VersQColor(FPen.Color);
  const Integer w = std::max(1, FPen.Width);
  p->fillRect(ARect.Left, ARect.Top, ARect.Width(), w, c);
  p->fillRect(ARect.Left, ARect.Bottom - w, ARect.Width(), w, c);
  p->fillRect(ARect.Left, ARect.Top, w, ARect.Height(), c);
  p->fillRect(ARect.Right - w, ARect.Top, w, ARect.Height(), c);
}

void TCanvas::Ellipse(const TRect& ARect)
{
  TPeintre p(*FInterne);
  if (!p || ARect.IsEmpty())
    return;
  p->setPen(FPen.Style == TPenStyle::psClear ? QPen(Qt::NoPen) : QPen(VersQColor(FPen.Color), FPen.Width));
  p->setBrush(FBrush.Style == TBrushStyle::bsClear ? QBrush(Qt::NoBrush) : QBrush(VersQColor(FBrush.Color)));
  p->drawEllipse(QRect(ARect.Left, ARect.Top, ARect.Width() - 1, ARect.Height() - 1));
}

void TCanvas::MoveTo(Integer X, Integer Y)
{
  FInterne->PositionPlume = {X, Y};
}

void TCanvas::LineTo(Integer X, Integer Y)
{
  const TPoint depart = FInterne->PositionPlume;
  FInterne->PositionPlume = {X, Y};
  if (FPen.Style == TPenStyle::psClear || depart == TPoint{X, Y})
    return;
  TPeintre p(*FInterne);
  if (!p)
    return;
  const QColor c = VersQColor(FPen.Color);
  if (FPen.Width > 1 || FPen.Style != TPenStyle::psSolid)
  {
    p->setPen(QPen(c, FPen.Width, StyleQt(FPen.Style)));
    p->drawLine(depart.X, depart.Y, X, Y);
    return;
  }
  // Bresenham, the last pixel left out.
  Integer x0 = depart.X;
  Integer y0 = depart.Y;
  const Integer dx = std::abs(X - x0);
  const Integer dy = -std::abs(Y - y0);
  const Integer sx = x0 < X ? 1 : -1;
  const Integer sy = y0 < Y ? 1 : -1;
  Integer erreur = dx + dy;
  while (!(x0 == X && y0 == Y))
  {
    p->fillRect(x0, y0, 1, 1, c);
    const Integer e2 = 2 * erreur;
    if (e2 >= dy)
    {
      erreur += dy;
      x0 += sx;
    }
    if (e2 <= dx)
    {
      erreur += dx;
      y0 += sy;
    }
  }
}

TPoint TCanvas::PenPos() const
{
  return FInterne->PositionPlume;
}

void TCanvas::Polygon(const std::vector<TPoint>& APoints)
{
  if (APoints.size() < 2)
    return;
  if (FBrush.Style != TBrushStyle::bsClear)
    FillRegion(TRegion::Polygone(APoints), FBrush.Color);
  if (FPen.Style == TPenStyle::psClear)
    return;
  MoveTo(APoints.back().X, APoints.back().Y);
  for (const TPoint& pt : APoints)
    LineTo(pt.X, pt.Y);
}

void TCanvas::FillRegion(const TRegion& ARegion, TColor AColor)
{
  TPeintre p(*FInterne);
  if (!p)
    return;
  const QColor c = VersQColor(AColor);
  for (const QRect& r : ARegion.Interne().Region)
    p->fillRect(r, c);
}

void TCanvas::FrameRegion(const TRegion& ARegion, TColor AColor, Integer ALargeur, Integer AHauteur)
{
  FillRegion(ARegion.Contour(ALargeur, AHauteur), AColor);
}

void TCanvas::TextOut(Integer X, Integer Y, StringView ATexte)
{
  TPeintre p(*FInterne);
  if (!p)
    return;
  const QString texte = VersQString(ATexte);
  const QFont f = VersQFont(FFont);
  const QFontMetrics m(f);
  if (FBrush.Style != TBrushStyle::bsClear)
    p->fillRect(X, Y, m.horizontalAdvance(texte), m.height(), VersQColor(FBrush.Color));
  PreparerTexte(*p, *this);
  p->drawText(X, Y + m.ascent(), texte);
}

TSize TCanvas::TextExtent(StringView ATexte)
{
  const QFontMetrics m(VersQFont(FFont));
  return {m.horizontalAdvance(VersQString(ATexte)), m.height()};
}

Integer TCanvas::DrawText(StringView ATexte, TRect& ARect, Cardinal AFlags)
{
  const QFont f = VersQFont(FFont);
  const QFontMetrics m(f);
  QString texte = VersQString(ATexte);
  int drapeaux = 0;
  if (AFlags & DT_CENTER)
    drapeaux |= Qt::AlignHCenter;
  else if (AFlags & DT_RIGHT)
    drapeaux |= Qt::AlignRight;
  else
    drapeaux |= Qt::AlignLeft;
  const Boolean uneLigne = AFlags & DT_SINGLELINE;
  if (uneLigne && (AFlags & DT_VCENTER))
    drapeaux |= Qt::AlignVCenter;
  else if (uneLigne && (AFlags & DT_BOTTOM))
    drapeaux |= Qt::AlignBottom;
  else
    drapeaux |= Qt::AlignTop;
  if ((AFlags & DT_WORDBREAK) && !uneLigne)
    drapeaux |= Qt::TextWordWrap;
  if (uneLigne)
    drapeaux |= Qt::TextSingleLine;
  if (!(AFlags & DT_NOPREFIX))
    drapeaux |= Qt::TextShowMnemonic;
  if (AFlags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
  {
    // Each line that does not fit ends with an ellipsis.
    QStringList lignes = texte.split(u'\n');
    for (QString& l : lignes)
      l = m.elidedText(l, Qt::ElideRight, std::max(0, ARect.Width()));
    texte = lignes.join(u'\n');
  }

  if (AFlags & DT_CALCRECT)
  {
    const Integer largeurMax = (drapeaux & Qt::TextWordWrap) ? std::max(1, ARect.Width()) : 1 << 20;
    const QRect r = m.boundingRect(QRect(0, 0, largeurMax, 1 << 20), drapeaux & ~Qt::AlignVertical_Mask, texte);
    const Integer h = texte.isEmpty() ? m.height() : r.height();
    ARect.Right = ARect.Left + (texte.isEmpty() ? 0 : r.width());
    ARect.Bottom = ARect.Top + h;
    return h;
  }

  TPeintre p(*FInterne);
  if (!p)
    return 0;
  QRect englobant;
  if (FBrush.Style != TBrushStyle::bsClear)
  {
    englobant = m.boundingRect(VersQRect(ARect), drapeaux, texte);
    p->fillRect(englobant.intersected(VersQRect(ARect)), VersQColor(FBrush.Color));
  }
  PreparerTexte(*p, *this);
  p->drawText(VersQRect(ARect), drapeaux, texte, &englobant);
  return englobant.height();
}

void TCanvas::Draw(Integer X, Integer Y, const TGraphic& AGraphic)
{
  AGraphic.Draw(*this, Bounds(X, Y, AGraphic.Width(), AGraphic.Height()));
}

void TCanvas::StretchDraw(const TRect& ARect, const TGraphic& AGraphic)
{
  AGraphic.Draw(*this, ARect);
}

void TCanvas::CopyRect(const TRect& ADest, const TBitmap& ASource, const TRect& ASource_)
{
  TPeintre p(*FInterne);
  if (!p || ASource.Empty())
    return;
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(VersQRect(ADest), ImageQt(ASource), VersQRect(ASource_));
}

TColor TCanvas::Pixel(Integer X, Integer Y) const
{
  if (!FInterne->Bitmap || FInterne->Externe)
    return clNone;
  const QImage& image = FInterne->Bitmap->Image;
  const Integer x = X + FInterne->Etat.Origine.X;
  const Integer y = Y + FInterne->Etat.Origine.Y;
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
    return clNone;
  return CouleurDepuisPixel(image.pixel(x, y));
}

void TCanvas::SetPixel(Integer X, Integer Y, TColor AColor)
{
  TPeintre p(*FInterne);
  if (p)
    p->fillRect(X, Y, 1, 1, VersQColor(AColor));
}

void TCanvas::GradientFill(const std::vector<TSommetDegrade>& ASommets,
                           const std::vector<std::pair<Integer, Integer>>& ABandes, Boolean AHorizontal)
{
  TPeintre p(*FInterne);
  if (!p)
    return;
  for (const auto& [i, j] : ABandes)
  {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= ASommets.size() ||
        static_cast<std::size_t>(j) >= ASommets.size())
      continue;
    const TSommetDegrade& a = ASommets[static_cast<std::size_t>(i)];
    const TSommetDegrade& b = ASommets[static_cast<std::size_t>(j)];
    const Integer gauche = std::min(a.Position.X, b.Position.X);
    const Integer droite = std::max(a.Position.X, b.Position.X);
    const Integer haut = std::min(a.Position.Y, b.Position.Y);
    const Integer bas = std::max(a.Position.Y, b.Position.Y);
    if (droite <= gauche || bas <= haut)
      continue;
    // The first vertex's colour at the left (or top) edge, the second's at
    // the right (or bottom) one.
    const Integer etendue = AHorizontal ? droite - gauche : bas - haut;
    for (Integer k = 0; k < etendue; ++k)
    {
      const QColor c = VersQColor(Melanger(a.Couleur, b.Couleur, k, std::max(1, etendue - 1)));
      if (AHorizontal)
        p->fillRect(gauche + k, haut, 1, bas - haut, c);
      else
        p->fillRect(gauche, haut + k, droite - gauche, 1, c);
    }
  }
}

Integer TCanvas::SaveDC()
{
  FInterne->Pile.push_back(FInterne->Etat);
  return static_cast<Integer>(FInterne->Pile.size());
}

void TCanvas::RestoreDC(Integer AIndice)
{
  // A negative index counts back from the last save, as the platform's.
  const Integer n = static_cast<Integer>(FInterne->Pile.size());
  const Integer cible = AIndice < 0 ? n + AIndice + 1 : AIndice;
  if (cible < 1 || cible > n)
    return;
  FInterne->Etat = FInterne->Pile[static_cast<std::size_t>(cible - 1)];
  FInterne->Pile.resize(static_cast<std::size_t>(cible - 1));
}

TPoint TCanvas::ViewportOrigin() const
{
  return FInterne->Etat.Origine;
}

void TCanvas::SetViewportOrigin(TPoint AOrigine)
{
  FInterne->Etat.Origine = AOrigine;
}

void TCanvas::IntersectClipRect(const TRect& ARect)
{
  QRect r = VersQRect(ARect).translated(FInterne->Etat.Origine.X, FInterne->Etat.Origine.Y);
  if (FInterne->Etat.Clip)
    FInterne->Etat.Clip = FInterne->Etat.Clip->intersected(r);
  else
    FInterne->Etat.Clip = QRegion(r);
}

void TCanvas::SelectClipRegion(const TRegion& ARegion)
{
  FInterne->Etat.Clip = ARegion.Interne().Region.translated(FInterne->Etat.Origine.X, FInterne->Etat.Origine.Y);
}

void TCanvas::ClearClip()
{
  FInterne->Etat.Clip.reset();
}
