#include "datamodel/parameters/ParametresExportNotanet.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresExportNotanet, OptionsReplayAndAnUnknownOptionIsIgnored)
{
  TBlocEnregistre<TParametresExportNotanet> n;
  EXPECT_EQ(n.Bloc->OptionExportMMNonCalculees(), PasDExport);
  n.Bloc->ModifierOptionExportMMNonCalculees(ExportSouple);
  n.Bloc->ModifierOptionExportMMFacultative(true);
  TBlocEnregistre<TParametresExportNotanet> autre;
  n.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(*n.Bloc));

  TDictionnaireParametres option;
  option.Add(u"", TParametresBase::CreerParametreCardinal(3));
  autre.Bloc->AppliquerModification(TParametresExportNotanet::iOptionExportMMNonCalculees, option);
  EXPECT_EQ(autre.Bloc->OptionExportMMNonCalculees(), ExportSouple);
}
