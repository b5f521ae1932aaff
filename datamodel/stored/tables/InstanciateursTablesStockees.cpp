#include "datamodel/stored/tables/InstanciateursTablesStockees.h"

#include "datamodel/stored/tables/NetTableFen_Groupe.h"

std::span<const TypeInstanciateurStocke* const> InstanciateursTablesStockees()
{
  static const TypeInstanciateurStocke* const instanciateurs[] = {&InstanciateurGroupe()};
  return instanciateurs;
}
