#include "platform/graphics/Region.h"

#include "platform/graphics/PontQt.h"

#include <QPolygon>

#include <cmath>

TRegion::TRegion() : FInterne(std::make_unique<TRegionInterne>())
{
}
TRegion::TRegion(const TRegion& AAutre) : FInterne(std::make_unique<TRegionInterne>(*AAutre.FInterne))
{
}
TRegion::TRegion(TRegion&& AAutre) noexcept : FInterne(std::make_unique<TRegionInterne>())
{
  std::swap(FInterne, AAutre.FInterne);
}
TRegion& TRegion::operator=(const TRegion& AAutre)
{
  *FInterne = *AAutre.FInterne;
  return *this;
}
TRegion& TRegion::operator=(TRegion&& AAutre) noexcept
{
  std::swap(FInterne, AAutre.FInterne);
  return *this;
}
TRegion::~TRegion() = default;

TRegion TRegion::Rectangle(const TRect& ARect)
{
  TRegion r;
  if (!ARect.IsEmpty())
    r.FInterne->Region = QRegion(VersQRect(ARect));
  return r;
}

TRegion TRegion::RectangleArrondi(const TRect& ARect, Integer AEllipseLargeur, Integer AEllipseHauteur)
{
  TRegion r;
  if (ARect.IsEmpty())
    return r;
  const Integer largeur = ARect.Width();
  const Integer hauteur = ARect.Height();
  // The ellipse never exceeds the rectangle.
  const double a = std::min(AEllipseLargeur, largeur) / 2.0;
  const double b = std::min(AEllipseHauteur, hauteur) / 2.0;
  if (a < 1 || b < 1)
  {
    r.FInterne->Region = QRegion(VersQRect(ARect));
    return r;
  }
  // Row by row: the inset of a row inside a corner band comes from the
  // ellipse, measured at the middle of the pixel row.
  QRegion region;
  for (Integer y = 0; y < hauteur; ++y)
  {
    double dy = 0;
    const double centreLigne = y + 0.5;
    if (centreLigne < b)
      dy = b - centreLigne;
    else if (centreLigne > hauteur - b)
      dy = centreLigne - (hauteur - b);
    Integer retrait = 0;
    if (dy > 0)
    {
      const double t = std::max(0.0, 1.0 - (dy * dy) / (b * b));
      retrait = static_cast<Integer>(std::lround(a - a * std::sqrt(t)));
    }
    const Integer gauche = ARect.Left + retrait;
    const Integer droite = ARect.Right - retrait;
    if (droite > gauche)
      region += QRect(gauche, ARect.Top + y, droite - gauche, 1);
  }
  r.FInterne->Region = region;
  return r;
}

TRegion TRegion::Polygone(const std::vector<TPoint>& APoints)
{
  TRegion r;
  QPolygon p;
  for (const TPoint& pt : APoints)
    p << QPoint(pt.X, pt.Y);
  r.FInterne->Region = QRegion(p, Qt::OddEvenFill);
  return r;
}

Boolean TRegion::EstVide() const
{
  return FInterne->Region.isEmpty();
}

Boolean TRegion::Contient(Integer AX, Integer AY) const
{
  return FInterne->Region.contains(QPoint(AX, AY));
}

TRect TRegion::Englobant() const
{
  return EstVide() ? TRect{} : DepuisQRect(FInterne->Region.boundingRect());
}

Int64 TRegion::Aire() const
{
  Int64 n = 0;
  for (const QRect& r : FInterne->Region)
    n += static_cast<Int64>(r.width()) * r.height();
  return n;
}

TRegion TRegion::Union(const TRegion& AAutre) const
{
  TRegion r;
  r.FInterne->Region = FInterne->Region.united(AAutre.FInterne->Region);
  return r;
}

TRegion TRegion::Difference(const TRegion& AAutre) const
{
  TRegion r;
  r.FInterne->Region = FInterne->Region.subtracted(AAutre.FInterne->Region);
  return r;
}

TRegion TRegion::Intersection(const TRegion& AAutre) const
{
  TRegion r;
  r.FInterne->Region = FInterne->Region.intersected(AAutre.FInterne->Region);
  return r;
}

TRegion TRegion::Translatee(Integer ADX, Integer ADY) const
{
  TRegion r;
  r.FInterne->Region = FInterne->Region.translated(ADX, ADY);
  return r;
}

TRegion TRegion::Contour(Integer AEpaisseurX, Integer AEpaisseurY) const
{
  const QRegion& q = FInterne->Region;
  QRegion interieur = q;
  for (Integer d = 1; d <= AEpaisseurX; ++d)
    interieur = interieur.intersected(q.translated(d, 0)).intersected(q.translated(-d, 0));
  for (Integer d = 1; d <= AEpaisseurY; ++d)
    interieur = interieur.intersected(q.translated(0, d)).intersected(q.translated(0, -d));
  TRegion r;
  r.FInterne->Region = q.subtracted(interieur);
  return r;
}

bool operator==(const TRegion& A, const TRegion& B)
{
  return A.FInterne->Region == B.FInterne->Region;
}
