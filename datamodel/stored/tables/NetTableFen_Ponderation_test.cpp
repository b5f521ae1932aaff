#include "datamodel/stored/tables/NetTableFen_Ponderation.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"
#include "datamodel/stored/tables/NetTableFen_PrefsOptim.h"
#include "datamodel/stored/tables/NetTableFen_PrioriteRessourceGroupeDeSalles.h"

namespace {
using NetTableFenPonderation = TEcoleStockeeEssai;

TEST_F(NetTableFenPonderation, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  GarderSeulement(Source->Ponderations, {});
  TypePonderation p = Source->Ponderations->ContenuParDefaut();
  p.Numerateur = 45.5;
  p.Denominateur = 60;
  p.DepuisSTSWEB = true;
  Source->Ponderations->Creer(p);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPonderation(), *Source, u"PONDERATION");
  TImageSectionStockee image;
  image.Entete(p.Ident, 1).Canari().Entier(p.Ident).Reel(45.5).Reel(60).Octet(1);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  GarderSeulement(Cible->Ponderations, {});
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPonderation(), *Cible, u"PONDERATION");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const Cardinal n = Cible->Ponderations->PonderationDe(45.5, 60);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Cible->Ponderations->IdentDepuisNumero(n), p.Ident);
  EXPECT_TRUE(Cible->Ponderations->Contenu(n)->DepuisSTSWEB);
}

TEST_F(NetTableFenPonderation, TheTwoWeightingsAreMadeOnceAndOnlyWhenNotLookingUp)
{
  GarderSeulement(Cible->Ponderations, {});
  Instancier(InstanciateurPonderation(), *Cible, cProduitFenmor, TypeVersion{22});
  TXiPonderation* t = Cible->Ponderations;
  Cible->CreerArticlesInitiaux(&TXiPonderation::InfoClasse, true);
  EXPECT_EQ(t->NbArticles(), 0);
  EXPECT_EQ(t->PonderationParDefaut(), 0u);

  Cible->CreerArticlesInitiaux(&TXiPonderation::InfoClasse, false);
  ASSERT_EQ(t->NbArticles(), 2);
  const Cardinal unite = t->PonderationDe(60, 60);
  const Cardinal cinquante = t->PonderationDe(50, 60);
  ASSERT_NE(unite, 0u);
  ASSERT_NE(cinquante, 0u);
  EXPECT_EQ(t->PonderationParDefaut(), unite);
  EXPECT_FALSE(t->Contenu(unite)->DepuisSTSWEB);
  Cible->CreerArticlesInitiaux(&TXiPonderation::InfoClasse, false);
  EXPECT_EQ(t->NbArticles(), 2);

  // The unit weighting may be neither changed nor deleted; 50/60 may be
  // changed, not deleted.
  EXPECT_FALSE(t->SuppressionAutorisee(unite));
  EXPECT_FALSE(t->ModificationAutorisee(unite));
  EXPECT_FALSE(t->SuppressionAutorisee(cinquante));
  EXPECT_TRUE(t->ModificationAutorisee(cinquante));
}

TEST_F(NetTableFenPonderation, AGradesBaseOf12HasTheWeightingsButNotTheTwoOtherTuningTables)
{
  VerifierChoix(InstanciateurPonderation(), {{cProduitDalmire, TypeVersion{11, 9}, u""},
                                             {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetPonderation"},
                                             {cProduitFenmor, TypeVersion{19}, u""},
                                             {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetPonderation"},
                                             {cProduitORVO, TypeVersion{5}, u"TNetPonderation"}});
  VerifierChoix(InstanciateurPrefsOptim(), {{cProduitDalmire, TypeVersion{12, 0, 0, 0}, u""}});
  VerifierChoix(InstanciateurPrioriteRessourceGroupeDeSalles(), {{cProduitDalmire, TypeVersion{12, 0, 0, 0}, u""}});
}
} // namespace
