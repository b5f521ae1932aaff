#include "invocation/basedisk/CompteurVerrouillage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class TCompteurTrace : public TGestionCompteurVerrouillage
{
public:
  void SurIncrement(Integer ADelta, Cardinal AIdConnexion) override { Appels.push_back({ADelta, AIdConnexion}); }
  std::vector<std::pair<Integer, Cardinal>> Appels;
};

TEST(CompteurVerrouillage, LocksWhilePositiveAndNeverGoesBelowZero)
{
  TCompteurTrace c;
  EXPECT_FALSE(c.EstVerrouille());
  EXPECT_TRUE(c.IncCompteur(2));
  EXPECT_FALSE(c.IncCompteur(-5, 7));
  EXPECT_EQ(c.Compteur(), 0);
  EXPECT_TRUE(c.IncCompteur(1, 0));
  // Only changes made for a connection are told.
  ASSERT_EQ(c.Appels.size(), 1u);
  EXPECT_EQ(c.Appels[0], (std::pair<Integer, Cardinal>{-5, 7}));
  c.IncCompteur(2147483647);
  EXPECT_TRUE(c.EstVerrouille());
  c.Reinitialiser();
  EXPECT_FALSE(c.EstVerrouille());
}

TEST(CompteurVerrouillage, NestedRollbacksRestoreTheValueOfEachLevel)
{
  TGestionCompteurVerrouillage c;
  c.IncCompteur(3);
  Possede<TInfosTransactionSupplementaire> externe = c.CreateInfosRollback();
  c.IncCompteur(4);
  Possede<TInfosTransactionSupplementaire> interne = c.CreateInfosRollback();
  c.IncCompteur(-7);
  EXPECT_FALSE(c.EstVerrouille());
  interne->Rollback(true);
  EXPECT_EQ(c.Compteur(), 7);
  externe->Rollback(false);
  EXPECT_EQ(c.Compteur(), 3);
  EXPECT_TRUE(c.EstVerrouille());
}
} // namespace
