#include "datamodel/stored/tables/ArticleInitialParFonctions.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <utility>

TGestionnaireArticleInitialParFonctions::TGestionnaireArticleInitialParFonctions(
  TXiClientServeur_* ATable, TypeArticleInitialParFonctions AArticle)
  : FTable(ATable), FArticle(std::move(AArticle))
{
}

void TGestionnaireArticleInitialParFonctions::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  Cardinal numero = FArticle.Chercher(FTable);
  if (!ARechercheSeule)
  {
    try
    {
      numero = FArticle.Etablir(FTable, numero);
    }
    catch (const Exception& e)
    {
      // The base still opens; the row is made on a later load.
      FErreurs.push_back(Format(RS_ArticleInitialParFonctionsNonCree_S_S, {FTable->ClassName(), e.Message()}));
      numero = FArticle.Chercher(FTable);
    }
  }
  if (FArticle.Noter)
    FArticle.Noter(FTable, numero);
}
