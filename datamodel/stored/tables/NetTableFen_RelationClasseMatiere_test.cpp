#include "datamodel/stored/tables/NetTableFen_RelationClasseMatiere.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
TEST(NetTableFenRelationClasseMatiere, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  InitialiserResultat();
  InitialiserNetResultat();
  InitialiserNetXi();
  Possede<TBaseEcoleEssai> source = CreerPossede<TBaseEcoleEssai>();
  Possede<TBaseEcoleEssai> cible = CreerPossede<TBaseEcoleEssai>();
  Cardinal classe = 0;
  Cardinal matiere = 0;
  for (TBaseEcoleEssai* base : {source.get(), cible.get()})
  {
    classe = base->CreerClasse(u"6A");
    matiere = base->CreerMatiere(u"Maths");
  }
  TypeRelationClasseMatiere r{0, classe, matiere, 3};
  source->PoidsMatieres->Creer(r);
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(source->Classes->IdentDepuisNumero(classe));
  image.Entier(source->Matieres->IdentDepuisNumero(matiere)).Entier(3);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationClasseMatiere(), *source,
                                                            u"RELATIONCLASSEMATIERE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionRelationClasseMatiere(), *source, DispositionRelationClasseMatiere(),
                                     *cible, u"RELATIONCLASSEMATIERE"),
            u"");
  const Cardinal lien = cible->PoidsMatieres->RelationClasseMatiere(classe, matiere);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(cible->PoidsMatieres->ValeurChamp(lien, &TypeRelationClasseMatiere::Poids), 3u);

  // From 20 in the grades product and the platform; always in the
  // timetabling product.
  std::vector<Possede<TNetXi>> crees;
  for (const auto& [produit, version, lu] :
       {std::tuple{cProduitDalmire, TypeVersion{19}, false}, std::tuple{cProduitFenmor, TypeVersion{19}, false},
        std::tuple{cProduitORVO, TypeVersion{12}, true}, std::tuple{cProduitDalmire, TypeVersion{20, 0, 0, 0}, true}})
  {
    TNetXi* netXi = Instancier(InstanciateurRelationClasseMatiere(),
                               ContexteInstanciationEssai(*cible, produit, version, crees));
    EXPECT_EQ(netXi != nullptr, lu) << Integer(produit);
  }
}
} // namespace
