// Points and lines of the real plane.
#pragma once

#include "foundation/runtime/Objet.h"

class TPoint2D : public TObject
{
  XI_DECLARER_CLASSE(TPoint2D, TObject)

  TPoint2D(Double AX, Double AY) : X(AX), Y(AY) {}

  Double X;
  Double Y;
};

// The line through two points.
class TDroite2D : public TObject
{
  XI_DECLARER_CLASSE(TDroite2D, TObject)

  TDroite2D(const TPoint2D& AP1, const TPoint2D& AP2);

  // The ordinate at an abscissa; false for a vertical line.
  Boolean CalcYFromX(Double& AY, Double AX) const;

private:
  Boolean FVerticale;
  Double FPente = 0;
  Double FOrdonneeOrigine = 0;
};
