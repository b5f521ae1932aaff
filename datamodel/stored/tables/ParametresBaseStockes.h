// The parameter blocks a stored table's managers and converters read (the
// year's weeks), found in the base by their class.
#pragma once

#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/stored/layouts/TableStockee.h"

// The first block of the base of that class (or derived from it); nil when
// the base has none.
TParametresBase* ParametresBaseDeClasse(TBaseXi* ABase, TClass AClasse);

template <class T>
T* ParametresBaseDe(TBaseXi* ABase)
{
  return static_cast<T*>(ParametresBaseDeClasse(ABase, &T::InfoClasse));
}
