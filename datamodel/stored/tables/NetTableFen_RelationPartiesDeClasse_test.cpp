#include "datamodel/stored/tables/NetTableFen_RelationPartiesDeClasse.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "datamodel/stored/tables/NetTableFen_RelationGroupeComposante.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenRelationPartiesDeClasse : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseEcoleEssai>();
    Cible = CreerPossede<TBaseEcoleEssai>();
    for (TBaseEcoleEssai* base : {Source.get(), Cible.get()})
    {
      const Cardinal partition = base->CreerPartition(base->CreerClasse(u"6A"), u"Demi-groupes");
      Partie1 = base->CreerPartie(partition, u"6A1");
      Partie2 = base->CreerPartie(partition, u"6A2");
    }
  }

  Possede<TBaseEcoleEssai> Source;
  Possede<TBaseEcoleEssai> Cible;
  Cardinal Partie1 = 0;
  Cardinal Partie2 = 0;
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenRelationPartiesDeClasse, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeRelationPartiesDeClasse r{0, Partie2, Partie1, true, false};
  Source->RelationsParties->Creer(r);
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(Source->Parties->IdentDepuisNumero(Partie2));
  image.Entier(Source->Parties->IdentDepuisNumero(Partie1)).Octet(1).Octet(0);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationPartiesDeClasse(), *Source,
                                                            u"RELATIONPARTIESDECLASSE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionRelationPartiesDeClasse(), *Source,
                                     DispositionRelationPartiesDeClasse(), *Cible, u"RELATIONPARTIESDECLASSE"),
            u"");
  const Cardinal lien = Cible->RelationsParties->RelationEntreParties(Partie2, Partie1);
  ASSERT_NE(lien, 0u);
  EXPECT_TRUE(Cible->RelationsParties->ValeurChamp(lien, &TypeRelationPartiesDeClasse::Obligatoire));
  EXPECT_FALSE(Cible->RelationsParties->ValeurChamp(lien, &TypeRelationPartiesDeClasse::CreationManuelle));
}

struct TypeCasChoixRelationPartie
{
  Byte Produit;
  TypeVersion Version;
  Boolean Lu;
};

// The parts' links and the groups' components share their rule: always in
// the timetabling product, from 20 in the others.
TEST_F(NetTableFenRelationPartiesDeClasse, TheSectionExistsFrom20ExceptInTheTimetablingProduct)
{
  const TypeCasChoixRelationPartie cas[] = {
    {cProduitORVO, TypeVersion{5}, true},         {cProduitORVO, TypeVersion{19, 9}, true},
    {cProduitDalmire, TypeVersion{19, 9}, false}, {cProduitDalmire, TypeVersion{20, 0, 0, 0}, true},
    {cProduitFenmor, TypeVersion{19, 9}, false},  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, true},
  };
  for (const auto& c : cas)
  {
    const TypeContexteInstanciation contexte = ContexteInstanciationEssai(*Cible, c.Produit, c.Version, Crees);
    TNetXi* liens = Instancier(InstanciateurRelationPartiesDeClasse(), contexte);
    TNetXi* composantes = Instancier(InstanciateurRelationGroupeComposante(), contexte);
    EXPECT_EQ(liens != nullptr, c.Lu) << Integer(c.Produit);
    EXPECT_EQ(composantes != nullptr, c.Lu) << Integer(c.Produit);
    if (liens)
    {
      EXPECT_EQ(liens->ClassName(), u"TNetRelationPartiesDeClasse");
    }
  }
}
} // namespace
