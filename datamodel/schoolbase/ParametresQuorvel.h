// The block the base keeps for the sibling product's teacher edition: the
// identifier counters of the base it was made from and the copies of the
// articles deleted since. It has no values of its own.
#pragma once

#include "datamodel/parameters/CompteurIdentBaseDOrigine.h"
#include "datamodel/schoolbase/ArticlesSupprimes.h"
#include "engine/base/ParametresBase.h"

class TParametresQuorvel : public TParametresBase
{
  XI_DECLARER_CLASSE(TParametresQuorvel, TParametresBase)

  TParametresQuorvel();

  TCompteurIdentBaseDOrigine& GetCompteurIdentBaseDOrigine() { return *FCompteurIdentBaseDOrigine; }
  TArticlesSupprimes& GetArticlesSupprimes() { return *FArticlesSupprimes; }

  // Empties the counters and the deleted articles.
  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal, const TDictionnaireParametres&) override {}

private:
  Possede<TCompteurIdentBaseDOrigine> FCompteurIdentBaseDOrigine;
  Possede<TArticlesSupprimes> FArticlesSupprimes;
};
