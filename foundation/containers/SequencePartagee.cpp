#include "foundation/containers/SequencePartagee.h"

// The element types the program names, compiled once here.
template class TSequencePartagee<Cardinal, TOrdreElements<Cardinal>>;
template class TSequencePartagee<Integer, TOrdreElements<Integer>>;
template class TSequencePartagee<String, TOrdreElements<String>>;
template class TSequencePartagee<TObject*, TOrdreElements<TObject*>>;
