#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
TEST(BaseProfesseurs, EverySchoolTableMakesAnEmptyTableOfItsOwnClass)
{
  Possede<TBaseProfesseursEssai> base = CreerPossede<TBaseProfesseursEssai>();
  Integer tablesFen = 0;
  for (Integer i = 0; i < base->NombreTables(); ++i)
  {
    TXiClientServeur_* table = base->GetTableFromIndex(i);
    // The users base's tables are not school tables.
    if (!Intf<IXiClientServeur>(table).Query<ITableFen>())
      continue;
    ++tablesFen;
    Possede<TXiClientServeur_> copie(table->CreerTableDeMemeType());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->ClassType(), table->ClassType()) << ChaineVersUtf8(table->ClassName());
    EXPECT_EQ(copie->NbArticles(), 0);
  }
  EXPECT_GT(tablesFen, 60);
}
} // namespace
