// The stored forms of the sites: the current layout, the timetabling
// product's layout before 16 and the layout before 20, and the principal
// site.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"

#include <utility>

class TXiSite;

// TNetSite.
const TypeDispositionStockee& DispositionSite();
// TNetSiteORVOAvant1600: the default site becomes the principal site (one
// only: a second one stays a user's site rather than being refused).
const TypeDispositionStockee& DispositionSiteORVOAvant1600();
// TNetSiteFenAvant20_0_0: the name a short string of 30.
const TypeDispositionStockee& DispositionSiteFenAvant20_0_0();
// Section "SITE", from 20.0.0.0 in platform bases, 12.0.0.0 in
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurSite();

// Light grey.
inline constexpr Integer cCouleurSitePrincipalStocke = 0xC0C0C0;

// The principal site: found by its origin, else created ("Principal", light
// grey) unless looking up only; noted by the table (0 when missing). A
// failed creation is kept in Erreurs().
class TGestionnaireArticlesInitiauxSiteStocke : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxSiteStocke, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxSiteStocke(TXiSite* ATable) : FTable(ATable) {}

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiSite* FTable;
  std::vector<String> FErreurs;
};
