#include "foundation/ParametreObject.h"

void InitialiserParametreObject()
{
  TParametreObject::DeclarerMetaInfoClasse();
}
