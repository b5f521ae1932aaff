#include "foundation/time/VecteurSemaine.h"

template class TVecteurSemaine<Cardinal>;
template class TVecteurSemaine<Integer>;
template class TListeVecteursSemaine<TVecteurSemaineCardinal>;
template class TListeVecteursSemaine<TVecteurSemaineInteger>;
