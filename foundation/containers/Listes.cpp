#include "foundation/containers/Listes.h"

// The members the program names, compiled once here.
template class TypeListe<Cardinal>;
template class TypeListe<Integer>;
template class TypeListe<String>;
template class TypeListe<TObject*, TOrdreElements<TObject*>, false>;
