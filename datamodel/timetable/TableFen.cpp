#include "datamodel/timetable/TableFen.h"

void DeclarerValeursInterditesTable(TXiClientServeur_* ATable)
{
  if (!ATable)
    return;
  if (Intf<ITableFen> table = Intf<IXiClientServeur>(ATable).Query<ITableFen>())
    table->DeclarerValeursInterdites();
}
