#include "foundation/containers/Mappings.h"

// The members the program names, compiled once here.
template class TypeMapping<Cardinal, Cardinal>;
template class TypeMapping<Cardinal, Integer>;
template class TypeMapping<Integer, Integer>;
template class TypeMapping<Cardinal, TypeListeCardinal>;
template class TypeMapping<String, TypeListeCardinal>;
template class TypeMapping<Integer, TypeEnsembleInteger>;
