#include "datamodel/stored/tables/NetTableFen_JourFerie.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenJourFerie = TDiversStockesEssai;

TypeJourFerie JourFerieEssai(TDateTime ADebut, TDateTime AFin, StringView ALibelle)
{
  TypeJourFerie j;
  j.DateDebut = ADebut;
  j.DateFin = AFin;
  j.Libelle = String(ALibelle);
  return j;
}

TEST_F(NetTableFenJourFerie, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  AjouterDiversStockeIdent(Source->JoursFeries, JourFerieEssai(45962, 45962, u"Toussaint"), 1);
  AjouterDiversStockeIdent(Source->JoursFeries, JourFerieEssai(46034, 46035.5, u""), 3);
  AjouterDiversStockeIdent(Cible->JoursFeries, JourFerieEssai(46100, 46100, u"Autre"), 8);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionJourFerie(), *Source, u"JOURFERIE");
  TImageSectionStockee image;
  image.Entete(3, 2);
  image.Canari().Entier(1).Reel(45962).Reel(45962).Texte(u"Toussaint");
  image.Canari().Entier(3).Reel(46034).Reel(46035.5).Texte(u"");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  EXPECT_EQ(TransfererSectionStockee(DispositionJourFerie(), *Source, DispositionJourFerie(), *Cible, u"JOURFERIE"),
            u"");
  const auto t = LireDiversStockeIdent<TypeJourFerie>(Cible->JoursFeries, 3);
  EXPECT_EQ(t.DateDebut, 46034);
  EXPECT_EQ(t.DateFin, 46035.5);
  EXPECT_EQ(LireDiversStockeIdent<TypeJourFerie>(Cible->JoursFeries, 1).Libelle, u"Toussaint");
  EXPECT_EQ(Cible->JoursFeries->NbArticles(), 3);
}

TEST_F(NetTableFenJourFerie, OlderProductsReadWithoutLabelOrWithAShortStringOf80)
{
  Possede<TNetTableStockee> orvo = CreerNetTableStockee(DispositionJourFerieORVOAvantFenmor(), *Cible, u"JOURFERIE",
                                                        false);
  TImageSectionStockee image;
  image.Entete(1, 1).Entier(1).Reel(45962).Reel(45963);
  EXPECT_EQ(LireSectionStockee(*orvo, image.Octets()), u"");
  const auto o = LireDiversStockeIdent<TypeJourFerie>(Cible->JoursFeries, 1);
  EXPECT_EQ(o.DateFin, 45963);
  EXPECT_EQ(o.Libelle, u"");

  const String quatreVingts(80, u'n');
  Possede<TNetTableStockee> dlm = CreerNetTableStockee(DispositionJourFerieDlmAvantFenmor(), *Cible, u"JOURFERIE");
  TImageSectionStockee ancienne;
  ancienne.Entete(2, 1).Canari().Entier(2).Reel(46000).Reel(46001).ChaineCourte(quatreVingts, 80);
  EXPECT_EQ(LireSectionStockee(*dlm, ancienne.Octets()), u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeJourFerie>(Cible->JoursFeries, 2).Libelle, quatreVingts);
}

TEST_F(NetTableFenJourFerie, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurJourFerie(), *Cible,
                {
                  {cProduitORVO, TypeVersion{19}, u"TNetJourFerieORVOAvantFenmor"},
                  {cProduitORVO, TypeVersion{20}, u"TNetJourFerie"},
                  {cProduitDalmire, TypeVersion{5}, u"TNetJourFerieDlmAvantFenmor"},
                  {cProduitDalmire, TypeVersion{19, 9}, u"TNetJourFerieDlmAvantFenmor"},
                  {cProduitDalmire, TypeVersion{20}, u"TNetJourFerie"},
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetJourFerie"},
                });
}
} // namespace
