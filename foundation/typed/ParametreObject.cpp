#include "foundation/typed/ParametreObject.h"

void InitialiserParametreObject()
{
  TParametreObject::DeclarerMetaInfoClasse();
}
