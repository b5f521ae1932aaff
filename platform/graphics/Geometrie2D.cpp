#include "platform/graphics/Geometrie2D.h"

TDroite2D::TDroite2D(const TPoint2D& AP1, const TPoint2D& AP2) : FVerticale(AP1.X == AP2.X)
{
  if (!FVerticale)
  {
    FPente = (AP2.Y - AP1.Y) / (AP2.X - AP1.X);
    FOrdonneeOrigine = AP1.Y - FPente * AP1.X;
  }
}

Boolean TDroite2D::CalcYFromX(Double& AY, Double AX) const
{
  if (FVerticale)
    return false;
  AY = FPente * AX + FOrdonneeOrigine;
  return true;
}
