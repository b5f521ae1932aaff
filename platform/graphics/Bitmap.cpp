#include "platform/graphics/Bitmap.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/PontQt.h"

#include <QBuffer>

namespace {
QImage ImageOpaqueDepuis(const QImage& ASource, TColor AFond)
{
  if (!ASource.hasAlphaChannel())
    return ASource.convertToFormat(QImage::Format_RGB32);
  QImage r(ASource.size(), QImage::Format_RGB32);
  r.fill(VersQColor(AFond));
  QPainter p(&r);
  p.drawImage(0, 0, ASource);
  return r;
}
} // namespace

TBitmap::TBitmap() : FInterne(std::make_unique<TBitmapInterne>())
{
}

TBitmap::TBitmap(Integer AWidth, Integer AHeight) : TBitmap()
{
  SetSize(AWidth, AHeight);
}

TBitmap::~TBitmap()
{
  FCanvas.reset();
}

Integer TBitmap::Width() const
{
  return FInterne->Image.width();
}

Integer TBitmap::Height() const
{
  return FInterne->Image.height();
}

void TBitmap::SetSize(Integer AWidth, Integer AHeight)
{
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  if (AWidth == Width() && AHeight == Height())
    return;
  if (AWidth == 0 || AHeight == 0)
  {
    FInterne->Image = QImage();
    return;
  }
  // The part that survives keeps its pixels; new pixels are white, as a
  // new bitmap's are.
  QImage nouvelle(AWidth, AHeight, QImage::Format_RGB32);
  nouvelle.fill(Qt::white);
  if (!FInterne->Image.isNull())
  {
    QPainter p(&nouvelle);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, FInterne->Image);
  }
  FInterne->Image = nouvelle;
}

Byte* TBitmap::ScanLine(Integer Y)
{
  if (Y < 0 || Y >= Height())
    throw ERangeError(u"Indice de ligne hors limites");
  return FInterne->Image.scanLine(Y);
}

const Byte* TBitmap::ScanLine(Integer Y) const
{
  if (Y < 0 || Y >= Height())
    throw ERangeError(u"Indice de ligne hors limites");
  return std::as_const(FInterne->Image).constScanLine(Y);
}

Byte* TBitmap::Bits()
{
  return FInterne->Image.isNull() ? nullptr : FInterne->Image.bits();
}

std::size_t TBitmap::OctetsParLigne() const
{
  return static_cast<std::size_t>(FInterne->Image.bytesPerLine());
}

TColor TBitmap::Pixel(Integer X, Integer Y) const
{
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
    return clNone;
  return CouleurDepuisPixel(FInterne->Image.pixel(X, Y));
}

void TBitmap::SetPixel(Integer X, Integer Y, TColor AColor)
{
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
    return;
  FInterne->Image.setPixel(X, Y, PixelDepuisCouleur(AColor));
}

TCanvas& TBitmap::Canvas()
{
  if (!FCanvas)
  {
    auto interne = std::make_unique<TCanvasInterne>();
    interne->Bitmap = FInterne.get();
    FCanvas = std::make_unique<TCanvas>(std::move(interne));
  }
  return *FCanvas;
}

void TBitmap::Assign(const TGraphic& ASource)
{
  if (&ASource == this)
    return;
  if (const auto* b = dynamic_cast<const TBitmap*>(&ASource))
  {
    FInterne->Image = b->FInterne->Image.copy();
    FPixelFormat = b->FPixelFormat;
    FTransparent = b->FTransparent;
    FTransparentColor = b->FTransparentColor;
    return;
  }
  if (const auto* png = dynamic_cast<const TPngImage*>(&ASource))
  {
    // A PNG becomes opaque over its transparent colour (fuchsia when none).
    const TColor fond = png->TransparentColor() == clNone ? clFuchsia : png->TransparentColor();
    FInterne->Image = ImageOpaqueDepuis(png->Interne().Image, fond);
    return;
  }
  SetSize(ASource.Width(), ASource.Height());
  if (!ASource.Empty())
    ASource.Draw(Canvas(), Rect(0, 0, Width(), Height()));
}

QImage ImageAvecTransparence(const TBitmap& ABitmap)
{
  const QImage& source = ABitmap.Interne().Image;
  if (!ABitmap.Transparent() || source.isNull())
    return source;
  QImage r = source.convertToFormat(QImage::Format_ARGB32);
  // The unused byte of a bitmap pixel is no alpha: every pixel is opaque
  // but those of the transparent colour.
  for (Integer y = 0; y < r.height(); ++y)
  {
    auto* ligne = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (Integer x = 0; x < r.width(); ++x)
      ligne[x] |= 0xFF000000u;
  }
  const QRgb cle = PixelDepuisCouleur(ABitmap.TransparentColor()) & 0xFFFFFF;
  for (Integer y = 0; y < r.height(); ++y)
  {
    auto* ligne = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (Integer x = 0; x < r.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == cle)
        ligne[x] = 0;
  }
  return r;
}

void TBitmap::Draw(TCanvas& ACanvas, const TRect& ARect) const
{
  if (Empty())
    return;
  DessinerImageQt(ACanvas, ARect, ImageAvecTransparence(*this));
}

TGraphic* TBitmap::Cloner() const
{
  auto* b = Creer<TBitmap>();
  b->Assign(*this);
  return b;
}

Boolean TBitmap::ChargerPng(std::span<const Byte> AOctets)
{
  QImage image;
  if (!image.loadFromData(AOctets.data(), static_cast<int>(AOctets.size()), "PNG"))
    return false;
  FInterne->Image = ImageOpaqueDepuis(image, clFuchsia);
  return true;
}

Boolean TBitmap::EnregistrerPng(const std::string& AChemin) const
{
  return !FInterne->Image.isNull() && FInterne->Image.save(QString::fromStdString(AChemin), "PNG");
}

TPngImage::TPngImage() : FInterne(std::make_unique<TBitmapInterne>())
{
}
TPngImage::~TPngImage() = default;

Integer TPngImage::Width() const
{
  return FInterne->Image.width();
}

Integer TPngImage::Height() const
{
  return FInterne->Image.height();
}

void TPngImage::SetSize(Integer AWidth, Integer AHeight)
{
  if (AWidth <= 0 || AHeight <= 0)
  {
    FInterne->Image = QImage();
    return;
  }
  QImage image(AWidth, AHeight, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  FInterne->Image = image;
}

void TPngImage::Draw(TCanvas& ACanvas, const TRect& ARect) const
{
  if (!Empty())
    DessinerImageQt(ACanvas, ARect, FInterne->Image);
}

TGraphic* TPngImage::Cloner() const
{
  auto* p = Creer<TPngImage>();
  p->FInterne->Image = FInterne->Image.copy();
  p->FTransparentColor = FTransparentColor;
  return p;
}

Boolean TPngImage::ChargerPng(std::span<const Byte> AOctets)
{
  QImage image;
  if (!image.loadFromData(AOctets.data(), static_cast<int>(AOctets.size()), "PNG"))
    return false;
  FInterne->Image = image.convertToFormat(QImage::Format_ARGB32);
  return true;
}

Boolean TPngImage::EnregistrerPng(const std::string& AChemin) const
{
  return !FInterne->Image.isNull() && FInterne->Image.save(QString::fromStdString(AChemin), "PNG");
}

void TPngImage::AssignBitmap(const TBitmap& ABitmap)
{
  FInterne->Image = ImageAvecTransparence(ABitmap).convertToFormat(QImage::Format_ARGB32);
  if (ABitmap.Transparent())
    FTransparentColor = ABitmap.TransparentColor();
}

void TPngImage::AssignPng(const TPngImage& ASource)
{
  FInterne->Image = ASource.FInterne->Image.copy();
  FTransparentColor = ASource.FTransparentColor;
}

Byte TPngImage::Alpha(Integer X, Integer Y) const
{
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
    return 0;
  return static_cast<Byte>(qAlpha(FInterne->Image.pixel(X, Y)));
}

TColor TPngImage::Pixel(Integer X, Integer Y) const
{
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
    return clNone;
  return CouleurDepuisPixel(FInterne->Image.pixel(X, Y));
}

TPicture::~TPicture()
{
  Liberer(FGraphic);
}

void TPicture::Assign(const TGraphic* AGraphic)
{
  TGraphic* copie = AGraphic ? AGraphic->Cloner() : nullptr;
  Liberer(FGraphic);
  FGraphic = copie;
  if (OnChange)
    OnChange();
}
