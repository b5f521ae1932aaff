#include "datamodel/stored/tables/NetTableFen_ModaliteAffectation.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenModaliteAffectation = TDiversStockesEssai;

TEST_F(NetTableFenModaliteAffectation, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeModaliteAffectation m;
  m.OrigineCreation = OCMA_Pre_Remplacement;
  m.Libelle = u"REMPLACEME";
  AjouterDiversStockeIdent(Source->ModalitesAffectation, m, 4);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionModaliteAffectation(), *Source,
                                                            u"MODALITEAFFECTATION");
  TImageSectionStockee image;
  image.Entete(4, 1).Canari().Entier(4).Octet(2).Texte(u"REMPLACEME");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  EXPECT_EQ(TransfererSectionStockee(DispositionModaliteAffectation(), *Source, DispositionModaliteAffectation(),
                                     *Cible, u"MODALITEAFFECTATION"),
            u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteAffectation>(Cible->ModalitesAffectation, 4).OrigineCreation,
            OCMA_Pre_Remplacement);
}

TEST_F(NetTableFenModaliteAffectation, OldLabelsGiveTheOriginOfTheirCountry)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionModaliteAffectationORVOAvant1600(), *Cible,
                                                           u"MODALITEAFFECTATION", false);
  TImageSectionStockee image;
  image.Entete(2, 2).Entier(1).ChaineCourte(u"Poste def", 25).Entier(2).ChaineCourte(u"remplaceme", 25);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteAffectation>(Cible->ModalitesAffectation, 1).OrigineCreation,
            OCMA_Pre_PosteDefinitif);
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteAffectation>(Cible->ModalitesAffectation, 2).OrigineCreation,
            OCMA_Pre_Remplacement);
  EXPECT_EQ(OrigineModaliteAffectationDepuisLibelle(u"post. def.", ITALIE), OCMA_Pre_PosteDefinitif);
  EXPECT_EQ(OrigineModaliteAffectationDepuisLibelle(u"POSTE DEF", ITALIE), OCMA_Utilisateur);
  EXPECT_EQ(OrigineModaliteAffectationDepuisLibelle(u"POST. DEF.", FRANCE), OCMA_Utilisateur);
}

TEST_F(NetTableFenModaliteAffectation, APlatformBaseBefore20HasNoSectionButGetsThePredefinedRows)
{
  VerifierChoix(InstanciateurModaliteAffectation(), *Cible,
                {
                  {cProduitFenmor, TypeVersion{19, 5}, u""},
                  {cProduitDalmire, TypeVersion{11}, u""},
                  {cProduitORVO, TypeVersion{15, 9}, u"TNetModaliteAffectationORVOAvant1600"},
                  {cProduitORVO, TypeVersion{19, 9}, u"TNetModaliteAffectationFenAvant2000"},
                  {cProduitDalmire, TypeVersion{20}, u"TNetModaliteAffectation"},
                });
  Instancier(InstanciateurModaliteAffectation(), *Cible, cProduitDalmire, TypeVersion{11});
  Cible->CreerArticlesInitiaux(&TXiModaliteAffectation::InfoClasse, false);
  const Cardinal poste = Cible->ModalitesAffectation->ArticleDOrigine(OCMA_Pre_PosteDefinitif);
  ASSERT_NE(poste, 0u);
  EXPECT_EQ(Cible->ModalitesAffectation->Contenu(poste)->Libelle, u"POSTE DEF");
  EXPECT_NE(Cible->ModalitesAffectation->ArticleDOrigine(OCMA_Pre_Remplacement), 0u);
  // Numbered by the table alone.
  EXPECT_EQ(Cible->ModalitesAffectation->IdentDepuisNumero(poste), 1u);
}
} // namespace
