// The grading rhythm of a class or a group, and the grading block's default
// one: shared by the parameter blocks and the school tables.
#pragma once

#include "foundation/runtime/Types.h"

enum TypeGenreNotation : Byte
{
  NotationAucune,
  Trimestrielle,
  Semestrielle,
  Annuelle,
  Multiple
};
