// The initial-row manager factory of an instanciator whose manager takes
// the table alone. The base hands over the table of the instanciator's
// class: a table of another class is a wiring fault and raises
// EInvalidOperation with the expected class's name.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "engine/tables/XiClientServeur.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Objet.h"

// X: the table class; G: the manager, made from an X*.
template <class X, class G>
Intf<IGestionnaireArticlesInitiaux> GestionnaireTable(TXiClientServeur_* ATable)
{
  auto* table = dynamic_cast<X*>(ATable);
  if (!table)
    throw EInvalidOperation(X::InfoClasse.NomClasse());
  return Intf<IGestionnaireArticlesInitiaux>(Creer<G>(table));
}

template <class X, class G>
TFabriqueGestionnaireArticlesInitiaux FabriqueGestionnaireTable()
{
  return [](TBaseXi*, TXiClientServeur_* ATable) { return GestionnaireTable<X, G>(ATable); };
}
