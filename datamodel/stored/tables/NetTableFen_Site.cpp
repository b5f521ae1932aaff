#include "datamodel/stored/tables/NetTableFen_Site.h"

#include "datamodel/timetable/Site.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordSite()
{
  return &DecrireRecord(static_cast<const TypeSite*>(nullptr));
}

// The table keeps one principal site: a further default site of an old
// base is read as a user's site, not lost.
void ApresLectureSiteORVO(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& s = *static_cast<TypeSite*>(ARecord);
  auto* sites = ANetTable.TableDe<TXiSite>();
  if (s.OrigineCreation == OCS_Pre_Principal && sites)
  {
    const Cardinal principal = sites->SiteDOrigine(OCS_Pre_Principal);
    if (principal != 0 && sites->IdentDepuisNumero(principal) != s.Ident)
      s.OrigineCreation = OCS_Utilisateur;
  }
}
} // namespace

const TypeDispositionStockee& DispositionSite()
{
  static const TypeDispositionStockee d{"TNetSite",
                                        &TXiSite::InfoClasse,
                                        RecordSite(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Nom", gsString),
                                         ChampCopie(u"Couleur", gsInteger)},
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionSiteORVOAvant1600()
{
  static const TypeDispositionStockee d{
    "TNetSiteORVOAvant1600",
    &TXiSite::InfoClasse,
    RecordSite(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 30), ChampCopie(u"Couleur", gsInteger),
     ChampTableValeurs(u"SiteParDefaut", gsBoolean, u"OrigineCreation", {{1, OCS_Pre_Principal}}, OCS_Utilisateur)},
    false,
    &ApresLectureSiteORVO};
  return d;
}

const TypeDispositionStockee& DispositionSiteFenAvant20_0_0()
{
  static const TypeDispositionStockee d{"TNetSiteFenAvant20_0_0",
                                        &TXiSite::InfoClasse,
                                        RecordSite(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration), ChampChaineCourte(u"Nom", 30),
                                         ChampCopie(u"Couleur", gsInteger)},
                                        false,
                                        nullptr};
  return d;
}

void TGestionnaireArticlesInitiauxSiteStocke::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  if (!FTable)
    return;
  Cardinal numero = FTable->SiteDOrigine(OCS_Pre_Principal);
  if (numero == 0 && !ARechercheSeule)
    try
    {
      TypeSite s = FTable->ContenuParDefaut();
      s.OrigineCreation = OCS_Pre_Principal;
      s.Nom = RS_SitePrincipal;
      s.Couleur = cCouleurSitePrincipalStocke;
      numero = FTable->Creer(s);
    }
    catch (const Exception& e)
    {
      FErreurs.push_back(e.Message());
      numero = 0;
    }
  FTable->NoterSitePrincipal(numero);
}

const TypeInstanciateurStocke& InstanciateurSite()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurSite",
    u"SITE",
    &TXiSite::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionSiteORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionSiteFenAvant20_0_0()},
     {cProduitNonAssigne, TypeVersion(), &DispositionSite()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxSiteStocke>(dynamic_cast<TXiSite*>(ATable)));
    },
    nullptr};
  return i;
}
