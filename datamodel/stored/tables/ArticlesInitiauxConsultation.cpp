#include "datamodel/stored/tables/ArticlesInitiauxConsultation.h"

#include "engine/tables/XiClientServeur.h"
#include "foundation/runtime/Format.h"

#include <utility>

TGestionnaireArticlesInitiauxConsultation::TGestionnaireArticlesInitiauxConsultation(
  TXiClientServeur_* ATable, Intf<IGestionnaireArticlesInitiaux> ACreation, std::function<void()> ARecherche)
  : FTable(ATable), FCreation(std::move(ACreation)), FRecherche(std::move(ARecherche))
{
}

void TGestionnaireArticlesInitiauxConsultation::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  if (ARechercheSeule || !FCreation)
  {
    if (FRecherche)
      FRecherche();
    return;
  }
  try
  {
    FCreation->CreerArticlesSysteme(false);
  }
  catch (const Exception& e)
  {
    // The base still opens; what was found is noted.
    FErreurs.push_back(Format(RS_ArticlesInitiauxEchec_S_S, {FTable->ClassName(), e.Message()}));
    if (FRecherche)
      FRecherche();
  }
}
