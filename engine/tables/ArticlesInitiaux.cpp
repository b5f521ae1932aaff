#include "engine/tables/ArticlesInitiaux.h"

void TGestionnaireArticlesInitiaux::CreerArticlesSysteme(Boolean)
{
}

void TGestionnaireArticlesInitiaux::CreerArticlesStandard(Boolean)
{
}

void TGestionnaireArticlesInitiaux::CreerArticlesSiVide(Integer)
{
}

Boolean TGestionnaireArticlesInitiaux::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IGestionnaireArticlesInitiaux>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}
