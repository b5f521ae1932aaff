#include "datamodel/stored/tables/NetTableFen_PreselectionSemaine.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
TEST(NetTableFenPreselectionSemaine, StoredUnderItsOldNameFrom22InPlatformBases)
{
  InitialiserResultat();
  InitialiserNetResultat();
  InitialiserNetXi();
  Possede<TBaseEcoleEssai> source = CreerPossede<TBaseEcoleEssai>();
  Possede<TBaseEcoleEssai> cible = CreerPossede<TBaseEcoleEssai>();
  const TypeDomaine semaines = TBaseEcoleEssai::Semaines(3, 9);
  TypePreselectionSemaine p{0, u"Stage", semaines};
  source->Preselections->Creer(p);
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Texte(u"Stage").Entier64(static_cast<Int64>(semaines.Valeur()));
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPreselectionSemaine(), *source,
                                                            u"PERIODEPERSONNALISEE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  EXPECT_EQ(TransfererSectionStockee(DispositionPreselectionSemaine(), *source, DispositionPreselectionSemaine(),
                                     *cible, u"PERIODEPERSONNALISEE"),
            u"");
  TypePreselectionSemaine r;
  ASSERT_TRUE(cible->Preselections->ChercherArticle(cible->Preselections->NumeroDepuisIdent(1), r));
  EXPECT_EQ(r.Libelle, u"Stage");
  EXPECT_EQ(r.Domaine.Valeur(), semaines.Valeur());

  std::vector<Possede<TNetXi>> crees;
  for (const auto& [produit, version, lu] :
       {std::tuple{cProduitFenmor, TypeVersion{21, 9}, false},
        std::tuple{cProduitFenmor, TypeVersion{22, 0, 0, 0}, true}, std::tuple{cProduitORVO, TypeVersion{5}, true},
        std::tuple{cProduitDalmire, TypeVersion{11}, true}})
  {
    TNetXi* netXi = Instancier(InstanciateurPreselectionSemaine(),
                               ContexteInstanciationEssai(*cible, produit, version, crees));
    EXPECT_EQ(netXi != nullptr, lu) << Integer(produit);
    if (netXi)
    {
      EXPECT_EQ(netXi->NomDonnee(), u"PERIODEPERSONNALISEE");
    }
  }
}
} // namespace
