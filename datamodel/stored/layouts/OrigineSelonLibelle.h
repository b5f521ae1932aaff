// Older layouts kept no creation origin for predefined rows: it is recovered
// from the fixed label the older product gave each of them.
#pragma once

#include "foundation/runtime/TexteLocal.h"
#include "foundation/runtime/Types.h"

// The origin paired with the label equal to ALibelle, case ignored; ADefaut
// (a user-made row) when no fixed label matches.
template <class TOrigine, class TLibelles>
TOrigine OrigineSelonLibelle(const TLibelles& ALibelles, StringView ALibelle, TOrigine ADefaut)
{
  for (const auto& [libelle, origine] : ALibelles)
    if (ComparerChaines(ALibelle, libelle, ocIgnorerCasse) == 0)
      return origine;
  return ADefaut;
}
