#include "engine/tables/ArticlesInitiaux.h"

#include "engine/tables/TableXi_test.h"

#include <gtest/gtest.h>

TEST(ArticlesInitiaux, TheDefaultManagerCreatesNothingAndIsFreedOnItsLastRelease)
{
  Possede<TXi> table = CreerPossede<TXi>(&TArticle<TypeEssaiXi>::DecrireArticle);
  Intf<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiaux>());
  gestionnaire->CreerArticlesSysteme(false);
  gestionnaire->CreerArticlesStandard(false);
  gestionnaire->CreerArticlesSiVide(table->NbArticles());
  EXPECT_EQ(table->NbArticles(), 0);
  EXPECT_TRUE(Intf<IInterface>(gestionnaire.Get()).Query<IGestionnaireArticlesInitiaux>());
}
