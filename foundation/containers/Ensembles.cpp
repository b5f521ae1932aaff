#include "foundation/containers/Ensembles.h"

// The members the program names, compiled once here.
template class TypeEnsemble<Cardinal>;
template class TypeEnsemble<Integer>;
template class TypeEnsemble<String>;
