#include "controls/skin/DroitesParMorceaux.h"

void TDroitesParMorceaux::AjoutePoint(Double AX, Double AY)
{
  auto it = FListePoints.begin();
  for (; it != FListePoints.end(); ++it)
  {
    if ((*it)->X == AX)
      return;
    if ((*it)->X > AX)
      break;
  }
  FListePoints.insert(it, std::make_unique<TPoint2D>(AX, AY));
  FListeEquations.clear();
}

Boolean TDroitesParMorceaux::CalculeYFromX(Double AX, Double& AY)
{
  if (FListePoints.size() < 2)
    return false;
  if (FListeEquations.empty())
    for (std::size_t i = 0; i + 1 < FListePoints.size(); ++i)
      FListeEquations.push_back(std::make_unique<TDroite2D>(*FListePoints[i], *FListePoints[i + 1]));
  // The first segment whose end lies beyond AX; the last one otherwise.
  std::size_t segment = FListeEquations.size() - 1;
  for (std::size_t i = 0; i + 1 < FListePoints.size(); ++i)
    if (FListePoints[i + 1]->X > AX)
    {
      segment = i;
      break;
    }
  return FListeEquations[segment]->CalcYFromX(AY, AX);
}
