// A piecewise-linear function through points of distinct abscissas,
// extended beyond its first and last points by its end segments.
#pragma once

#include "foundation/runtime/Objet.h"
#include "platform/graphics/Geometrie2D.h"

#include <memory>
#include <vector>

class TDroitesParMorceaux : public TObject
{
  XI_DECLARER_CLASSE(TDroitesParMorceaux, TObject)

  TDroitesParMorceaux() = default;

  // The first point given for an abscissa wins; points stay sorted by X.
  void AjoutePoint(Double AX, Double AY);
  // False with fewer than two points or on a vertical segment.
  Boolean CalculeYFromX(Double AX, Double& AY);
  Integer NombrePoints() const { return static_cast<Integer>(FListePoints.size()); }

private:
  std::vector<std::unique_ptr<TPoint2D>> FListePoints;
  // Built on demand, dropped by every change of the points.
  std::vector<std::unique_ptr<TDroite2D>> FListeEquations;
};
