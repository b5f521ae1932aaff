#include "datamodel/parameters/ParametresStatistiques.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresStatistiques, CountryDefaultsAndReplay)
{
  TBlocEnregistre<TParametresStatistiques> s;
  EXPECT_TRUE(s.Bloc->CompterTrousAutourDPProf());
  EXPECT_TRUE(s.Bloc->CompterTrousAutourDPClasse());
  s.Bloc->ModifierCompterTrousAutourDPClasse(false);
  s.Bloc->ModifierCompterTrousAutourDPProf(true);
  EXPECT_EQ(s.Persistance->Modifications.size(), 1u);
  TBlocEnregistre<TParametresStatistiques> autre;
  s.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(*s.Bloc));
  EXPECT_FALSE(autre.Bloc->CompterTrousAutourDPClasse());
}
