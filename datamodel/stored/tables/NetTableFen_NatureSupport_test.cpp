#include "datamodel/stored/tables/NetTableFen_NatureSupport.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenNatureSupport = TDiversStockesEssai;

TEST_F(NetTableFenNatureSupport, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeNatureSupport n;
  n.OrigineCreation = OCNS_Pre_SNB;
  n.Libelle = u"SNB";
  AjouterDiversStockeIdent(Source->NaturesSupport, n, 2);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionNatureSupport(), *Source, u"NATURESUPPORT");
  TImageSectionStockee image;
  image.Entete(2, 1).Canari().Entier(2).Octet(4).Texte(u"SNB");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  EXPECT_EQ(
    TransfererSectionStockee(DispositionNatureSupport(), *Source, DispositionNatureSupport(), *Cible, u"NATURESUPPORT"),
    u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeNatureSupport>(Cible->NaturesSupport, 2).OrigineCreation, OCNS_Pre_SNB);

  const struct
  {
    const char16_t* Libelle;
    Int64 Origine;
  } cas[] = {{u"bmp", OCNS_Pre_BMP},
             {u"CH", OCNS_Pre_CH},
             {u"Peps", OCNS_Pre_PEPS},
             {u"SNB", OCNS_Pre_SNB},
             {u"CHS", OCNS_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(OrigineNatureSupportDepuisLibelle(c.Libelle, FRANCE), c.Origine) << ChaineVersUtf8(c.Libelle);
}

TEST_F(NetTableFenNatureSupport, LookingUpOnlyChangesNothingAndCreatesNothing)
{
  TypeNatureSupport n;
  n.Libelle = u"CH";
  const Cardinal ch = AjouterDiversStockeIdent(Cible->NaturesSupport, n, 1);
  Instancier(InstanciateurNatureSupport(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiNatureSupport::InfoClasse, true);
  EXPECT_EQ(Cible->NaturesSupport->NbArticles(), 1);
  EXPECT_EQ(Cible->NaturesSupport->Contenu(ch)->OrigineCreation, OCNS_Utilisateur);

  Cible->CreerArticlesInitiaux(&TXiNatureSupport::InfoClasse, false);
  EXPECT_EQ(Cible->NaturesSupport->NbArticles(), 4);
  EXPECT_EQ(Cible->NaturesSupport->ArticleDOrigine(OCNS_Pre_CH), ch);
  for (auto origine : {OCNS_Pre_BMP, OCNS_Pre_PEPS, OCNS_Pre_SNB})
    EXPECT_NE(Cible->NaturesSupport->ArticleDOrigine(origine), 0u) << Integer(origine);
}
} // namespace
