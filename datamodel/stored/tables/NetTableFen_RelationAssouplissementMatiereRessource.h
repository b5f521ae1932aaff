// The stored forms of the relaxations of the subject rule: the current
// layout, the timetabling product's layout before the shared platform, and
// the empty relaxation.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"

#include <utility>

class TXiRelationAssouplissementMatiereRessource;

// TNetRelationAssouplissementMatiereRessource: a resource kind out of range
// gives no resource and "Ressource inexistante".
const TypeDispositionStockee& DispositionRelationAssouplissementMatiereRessource();
// TNetRelationAssouplissementMatiereRessourceORVOAvantFenmor: without
// origin; the empty relaxation is recognised by its values.
const TypeDispositionStockee& DispositionRelationAssouplissementMatiereRessourceORVOAvantFenmor();
// Section "RELATIONASSOUPLISSEMENTMATIERERESSOURCE", from 20.0.0.0 in
// platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationAssouplissementMatiereRessource();

// The empty relaxation (no diagnostic, the empty class, the empty
// subject): found by its origin, else created unless looking up only;
// noted by the table (0 when missing). A failed creation is kept in
// Erreurs().
class TGestionnaireArticlesInitiauxAssouplissementStocke : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxAssouplissementStocke, TGestionnaireArticlesInitiaux)

  TGestionnaireArticlesInitiauxAssouplissementStocke(TBaseXi* ABase, TXiRelationAssouplissementMatiereRessource* ATable)
    : FBase(ABase), FTable(ATable)
  {
  }

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TBaseXi* FBase;
  TXiRelationAssouplissementMatiereRessource* FTable;
  std::vector<String> FErreurs;
};
