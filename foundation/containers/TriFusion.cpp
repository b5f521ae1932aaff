#include "foundation/containers/TriFusion.h"

#include "foundation/runtime/Exceptions.h"

void LeverErreurTriFusion(const TChaineRessource& AMessage)
{
  throw EArgumentException(AMessage);
}
