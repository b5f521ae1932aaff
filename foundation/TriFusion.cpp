#include "foundation/TriFusion.h"

#include "foundation/Exceptions.h"

void LeverErreurTriFusion(const TChaineRessource& AMessage)
{
  throw EArgumentException(AMessage);
}
