#include "foundation/time/EnsembleDates.h"

// Compiled once here.
template class TSequencePartagee<TDateTime, TOrdreElements<TDateTime>>;
template class TypeEnsemble<TDateTime>;
