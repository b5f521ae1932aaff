// The initial-row manager of the stored tables whose protected rows are
// made by the school tables' own managers: those create whatever is
// missing, so a base opened in look-up-only mode (a copy) runs only a
// search that notes the rows the table relies on and creates nothing.
#pragma once

#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/ChaineRessource.h"

#include <functional>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_ArticlesInitiauxEchec_S_S, u"Les articles initiaux de la table %s n'ont pas pu être créés : %s");

class TXiClientServeur_;

class TGestionnaireArticlesInitiauxConsultation : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxConsultation, TGestionnaireArticlesInitiaux)

  // ACreation makes the rows (nil: none); ARecherche finds and notes them
  // in look-up-only mode.
  TGestionnaireArticlesInitiauxConsultation(TXiClientServeur_* ATable, Intf<IGestionnaireArticlesInitiaux> ACreation,
                                            std::function<void()> ARecherche);

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  // A creation that failed; the rows it did not note stay 0.
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiClientServeur_* FTable;
  Intf<IGestionnaireArticlesInitiaux> FCreation;
  std::function<void()> FRecherche;
  std::vector<String> FErreurs;
};
