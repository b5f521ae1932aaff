// Days of the grid week: positions 0 to 6 counted from the first day of the
// grid week (not the run-time library's 1 Sunday to 7 Saturday).
#pragma once

#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/Types.h"

#include <array>

using TypeJourSemaine = Byte;
inline constexpr Integer NombreJoursSemaine = 7;
using TypeJoursSemaine = TEnsembleBits<Byte, NombreJoursSemaine>;
using TypeTableauJours = std::array<Boolean, NombreJoursSemaine>;

class TMethodesJoursSemaine
{
public:
  TMethodesJoursSemaine() = delete;

  // The low seven bits, bit n being day n.
  static TypeJoursSemaine CardinalEnEnsemble(Cardinal AVal);
  static Cardinal EnsembleEnCardinal(const TypeJoursSemaine& AVal);
};
