#include "datamodel/stored/tables/NetTableFen_Site.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenSite : public TEcoleStockeeEssai
{
protected:
  TypeSite LireSite(Cardinal AIdent)
  {
    TypeSite s;
    const Cardinal n = Cible->Sites->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Sites->LireArticle(n, s);
    return s;
  }

  // A base without its principal site, as an old base is read into.
  void ViderSites() { GarderSeulement(Cible->Sites, {}); }
};

TEST_F(NetTableFenSite, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeSite s = Source->Sites->ContenuParDefaut();
  s.Nom = u"Annexe";
  s.Couleur = 0x00FF8040;
  const Cardinal annexe = Source->Sites->Creer(s);
  const Cardinal principal = Source->Sites->SitePrincipal();
  GarderSeulement(Source->Sites, {principal, annexe});
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionSite(), *Source, u"SITE");
  TImageSectionStockee image;
  image.Entete(Source->Sites->DernierIdent(), 2);
  image.Canari().Entier(Source->Sites->IdentDepuisNumero(principal)).Octet(OCS_Pre_Principal).Texte(u"Principal");
  image.Entier(Source->Sites->Contenu(principal)->Couleur);
  image.Canari().Entier(s.Ident).Octet(OCS_Utilisateur).Texte(u"Annexe").Entier(0x00FF8040);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  ViderSites();
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionSite(), *Cible, u"SITE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeSite a = LireSite(s.Ident);
  EXPECT_EQ(a.Nom, u"Annexe");
  EXPECT_EQ(a.Couleur, 0x00FF8040);
  EXPECT_EQ(a.OrigineCreation, OCS_Utilisateur);
  EXPECT_EQ(LireSite(Source->Sites->IdentDepuisNumero(principal)).OrigineCreation, OCS_Pre_Principal);
}

TEST_F(NetTableFenSite, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurSite(), {{cProduitORVO, TypeVersion{15, 9}, u"TNetSiteORVOAvant1600"},
                                      {cProduitORVO, TypeVersion{16}, u"TNetSiteFenAvant20_0_0"},
                                      {cProduitORVO, TypeVersion{20}, u"TNetSite"},
                                      {cProduitFenmor, TypeVersion{19, 9}, u""},
                                      {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetSite"},
                                      {cProduitDalmire, TypeVersion{11}, u""},
                                      {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetSiteFenAvant20_0_0"},
                                      {cProduitDalmire, TypeVersion{20, 1}, u"TNetSite"}});
}

TEST_F(NetTableFenSite, OldTimetableBasesMakeTheirDefaultSiteThePrincipalOneAndKeepASecondAsAUsersSite)
{
  ViderSites();
  TNetXi* netXi = Instancier(InstanciateurSite(), *Cible, cProduitORVO, TypeVersion{15});
  ASSERT_NE(netXi, nullptr);
  TImageSectionStockee image;
  image.Entete(3, 3);
  // A timetabling file before 16: no canaries.
  image.Entier(1).ChaineCourte(u"Nord", 30).Entier(11).Octet(0);
  image.Entier(2).ChaineCourte(u"Centre", 30).Entier(22).Octet(1);
  image.Entier(3).ChaineCourte(u"Sud", 30).Entier(33).Octet(1);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  ASSERT_EQ(Cible->Sites->NbArticles(), 3);
  EXPECT_EQ(LireSite(1).OrigineCreation, OCS_Utilisateur);
  EXPECT_EQ(LireSite(2).OrigineCreation, OCS_Pre_Principal);
  EXPECT_EQ(LireSite(2).Nom, u"Centre");
  EXPECT_EQ(LireSite(2).Couleur, 22);
  EXPECT_EQ(LireSite(3).OrigineCreation, OCS_Utilisateur);
  // The section's initial rows find it: no second principal site.
  EXPECT_EQ(Cible->Sites->SitePrincipal(), Cible->Sites->NumeroDepuisIdent(2));

  Crees.clear();
  TNetXi* avant20 = Instancier(InstanciateurSite(), *Cible, cProduitFenmor, TypeVersion{19});
  EXPECT_EQ(avant20, nullptr);
  avant20 = Instancier(InstanciateurSite(), *Cible, cProduitDalmire, TypeVersion{19});
  ASSERT_NE(avant20, nullptr);
  TImageSectionStockee ancienne;
  ancienne.Entete(4, 1).Canari().Entier(4).Octet(OCS_Utilisateur).ChaineCourte(u"Annexe", 30).Entier(44);
  EXPECT_EQ(LireSectionStockee(*avant20, ancienne.Octets()), u"");
  EXPECT_EQ(LireSite(4).Nom, u"Annexe");
  EXPECT_EQ(LireSite(4).Couleur, 44);
}

TEST_F(NetTableFenSite, ThePrincipalSiteIsMadeOnceAndOnlyWhenNotLookingUp)
{
  ViderSites();
  Instancier(InstanciateurSite(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiSite::InfoClasse, true);
  EXPECT_EQ(Cible->Sites->NbArticles(), 0);
  EXPECT_EQ(Cible->Sites->SitePrincipal(), 0u);

  Cible->CreerArticlesInitiaux(&TXiSite::InfoClasse, false);
  const Cardinal principal = Cible->Sites->SitePrincipal();
  ASSERT_NE(principal, 0u);
  const TypeSite s = *Cible->Sites->Contenu(principal);
  EXPECT_EQ(s.Nom, u"Principal");
  EXPECT_EQ(s.Couleur, 0xC0C0C0);
  EXPECT_EQ(s.OrigineCreation, OCS_Pre_Principal);

  // Renamed, it is still found by its origin.
  TypeSite renomme = s;
  renomme.Nom = u"Bâtiment A";
  ASSERT_TRUE(Cible->Sites->ModifierContenu(principal, &renomme));
  Cible->CreerArticlesInitiaux(&TXiSite::InfoClasse, false);
  EXPECT_EQ(Cible->Sites->NbArticles(), 1);
  EXPECT_EQ(Cible->Sites->SitePrincipal(), principal);
}
} // namespace
