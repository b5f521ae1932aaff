// A set of pixels, as window shapes and clipping use it. Built from
// rectangles (right and bottom exclusive), rounded rectangles and polygons,
// and combined. A value type: copies are independent.
#pragma once

#include "platform/graphics/Geometrie.h"

#include <memory>
#include <vector>

struct TRegionInterne;

class TRegion
{
public:
  TRegion();
  TRegion(const TRegion& AAutre);
  TRegion(TRegion&&) noexcept;
  TRegion& operator=(const TRegion& AAutre);
  TRegion& operator=(TRegion&&) noexcept;
  ~TRegion();

  static TRegion Rectangle(const TRect& ARect);
  // The platform's rounded rectangle: the pixels of (l, t, r, b) less the
  // corners cut by ellipses of AEllipseLargeur by AEllipseHauteur.
  static TRegion RectangleArrondi(const TRect& ARect, Integer AEllipseLargeur, Integer AEllipseHauteur);
  // The pixels inside a polygon (alternate filling).
  static TRegion Polygone(const std::vector<TPoint>& APoints);

  Boolean EstVide() const;
  Boolean Contient(Integer AX, Integer AY) const;
  TRect Englobant() const;
  // The pixel count, for checks and tests.
  Int64 Aire() const;

  TRegion Union(const TRegion& AAutre) const;
  TRegion Difference(const TRegion& AAutre) const;
  TRegion Intersection(const TRegion& AAutre) const;
  TRegion Translatee(Integer ADX, Integer ADY) const;
  // The band, AEpaisseurX wide and AEpaisseurY high, along the inner edge
  // of the region: what framing a region paints.
  TRegion Contour(Integer AEpaisseurX, Integer AEpaisseurY) const;

  friend bool operator==(const TRegion& A, const TRegion& B);

  const TRegionInterne& Interne() const { return *FInterne; }
  TRegionInterne& Interne() { return *FInterne; }

private:
  std::unique_ptr<TRegionInterne> FInterne;
};
