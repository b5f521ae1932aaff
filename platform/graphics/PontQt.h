// The bridge between the drawing layer's own types and Qt. Private to the
// platform layer: only platform .cpp files include it, never a header that
// feature code sees.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Police.h"
#include "platform/graphics/Region.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>

#include <optional>
#include <vector>

struct TRegionInterne
{
  QRegion Region;
};

inline QString VersQString(StringView ATexte)
{
  return QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size()));
}

inline String DepuisQString(const QString& ATexte)
{
  return String(reinterpret_cast<const Char*>(ATexte.utf16()), static_cast<std::size_t>(ATexte.size()));
}

inline QColor VersQColor(TColor AColor)
{
  const TColor c = ColorToRGB(AColor);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline QRect VersQRect(const TRect& R)
{
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}

inline TRect DepuisQRect(const QRect& R)
{
  return Rect(R.left(), R.top(), R.left() + R.width(), R.top() + R.height());
}

// Makes sure the application object exists (fonts and widgets need it).
void AssurerApplicationQt();

QFont VersQFont(const TFont& AFont);

// The image behind a bitmap (Format_RGB32, or ARGB32 once transparency was
// drawn in).
QImage& ImageQt(TBitmap& ABitmap);
const QImage& ImageQt(const TBitmap& ABitmap);

// A canvas that draws with a painter someone else began (a widget's paint
// event); the painter must outlive the canvas.
std::unique_ptr<TCanvas> CreerCanvasSurPeintre(QPainter* APeintre, Integer ALargeur, Integer AHauteur);

struct TBitmapInterne
{
  QImage Image;
};

// Draws an image into a rectangle of a canvas (scaled when the sizes
// differ), blending its alpha channel.
void DessinerImageQt(TCanvas& ACanvas, const TRect& ARect, const QImage& AImage);

// The colour of a pixel value 0xAARRGGBB, and back (opaque).
inline TColor CouleurDepuisPixel(QRgb APixel)
{
  return RGB(static_cast<Byte>(qRed(APixel)), static_cast<Byte>(qGreen(APixel)), static_cast<Byte>(qBlue(APixel)));
}
inline QRgb PixelDepuisCouleur(TColor AColor)
{
  const TColor c = ColorToRGB(AColor);
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A copy of a bitmap's image where the transparent colour is see-through
// (when the bitmap is transparent).
QImage ImageAvecTransparence(const TBitmap& ABitmap);

struct TEtatCanvas
{
  TPoint Origine;
  // In device coordinates; none: no clipping.
  std::optional<QRegion> Clip;
};

struct TCanvasInterne
{
  TBitmapInterne* Bitmap = nullptr;
  QPainter* Externe = nullptr;
  Integer LargeurExterne = 0;
  Integer HauteurExterne = 0;
  TEtatCanvas Etat;
  std::vector<TEtatCanvas> Pile;
  TPoint PositionPlume;
};
