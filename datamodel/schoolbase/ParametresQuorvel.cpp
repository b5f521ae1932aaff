#include "datamodel/schoolbase/ParametresQuorvel.h"

TParametresQuorvel::TParametresQuorvel()
  : FCompteurIdentBaseDOrigine(CreerPossede<TCompteurIdentBaseDOrigine>()),
    FArticlesSupprimes(CreerPossede<TArticlesSupprimes>())
{
}

void TParametresQuorvel::InitialiserParDefaut()
{
  FCompteurIdentBaseDOrigine->Vider();
  FArticlesSupprimes->Vider();
}
