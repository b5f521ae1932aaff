#include "datamodel/parameters/ParametresContact.h"

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresContact, PrefixFollowsTheCountryAndReplays)
{
  TBlocEnregistre<TParametresContact> c;
  EXPECT_EQ(c.Bloc->IndicatifTelephonique(), ParametresPays().IndicatifTelephoniqueDef);
  c.Bloc->ModifierIndicatifTelephonique(ParametresPays().IndicatifTelephoniqueDef);
  EXPECT_TRUE(c.Persistance->Modifications.empty());
  c.Bloc->ModifierIndicatifTelephonique(u"+262");
  TBlocEnregistre<TParametresContact> autre;
  c.Persistance->Rejouer(*autre.Bloc);
  EXPECT_EQ(autre.Bloc->IndicatifTelephonique(), u"+262");
}
