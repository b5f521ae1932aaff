#include "datamodel/values/CollectionsRessources.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using G = TypeGenreRessource;

TEST(CollectionsRessources, PairsSortByKindThenNumber)
{
  TypeEnsembleGenreRessourceEtNumero e;
  EXPECT_TRUE(e.Add({G::PartieDivision, 1}));
  EXPECT_TRUE(e.Add({G::Groupe, 900}));
  EXPECT_TRUE(e.Add({G::Classe, 5}));
  EXPECT_FALSE(e.Add({G::Classe, 5}));
  EXPECT_TRUE(e.IsEqual({{G::Groupe, 900}, {G::Classe, 5}, {G::PartieDivision, 1}}));

  // Common members are dropped and every slot of the result is written.
  TypeEnsembleGenreRessourceEtNumero f;
  f.Assign({{G::Classe, 5}, {G::Salle, 2}});
  const TypeEnsembleGenreRessourceEtNumero x = e ^ f;
  EXPECT_TRUE(x.IsEqual({{G::Groupe, 900}, {G::PartieDivision, 1}, {G::Salle, 2}}));
  EXPECT_EQ(x.Items().size(), 3u);
  EXPECT_TRUE((e * f).IsEqual({{G::Classe, 5}}));
  EXPECT_FALSE(e < e);
  EXPECT_TRUE(e <= e);
}

TEST(CollectionsRessources, ListsKeepOrderAndRepeats)
{
  TypeListeGenreRessourceEtNumero l;
  l.Append({G::Salle, 1});
  l.Append({G::Professeur, 2});
  l.Append({G::Salle, 1});
  l.Append({G::Classe, 3});
  EXPECT_EQ(l.IndexOf({G::Groupe, 1}), -5);
  EXPECT_EQ(l.LastIndexOf({G::Salle, 1}, 0), 2);
  EXPECT_EQ(l.RemoveAll({G::Salle, 1}), 2);
  EXPECT_EQ(l.Count(), 2);
}

TEST(CollectionsRessources, SetsPerKindCombineAndWalkAcrossKinds)
{
  TypeEnsemblesRessources a;
  AjouterRessources(a, {{G::Salle, 3}, {G::Professeur, 8}, {G::Salle, 1}});
  TypeEnsemblesRessources b;
  AjouterRessources(b, {{G::Classe, 2}, {G::Salle, 3}});
  AjouterEnsemblesRessources(a, b);
  EXPECT_EQ(NbRessources(a), 4);

  std::vector<TypeGenreRessourceEtNumero> vus;
  for (const TypeGenreRessourceEtNumero r : EnumererRessources(a))
    vus.push_back(r);
  EXPECT_EQ(
    vus, (std::vector<TypeGenreRessourceEtNumero>{{G::Professeur, 8}, {G::Classe, 2}, {G::Salle, 1}, {G::Salle, 3}}));

  RetirerEnsemblesRessources(a, b);
  TypeEnsemblesRessources sallesSeules;
  AjouterRessources(sallesSeules, {{G::Salle, 1}});
  vus.clear();
  for (const TypeGenreRessourceEtNumero r : EnumererRessources(sallesSeules))
    vus.push_back(r);
  EXPECT_EQ(vus, (std::vector<TypeGenreRessourceEtNumero>{{G::Salle, 1}}));
  TypeEnsemblesRessources vides;
  EXPECT_EQ(EnumererRessources(vides).begin() == TFinIteration{}, true);
  EXPECT_EQ(NbRessources(a), 2);
}

TEST(CollectionsRessources, TablesOfResourcesCompareKindByKind)
{
  TypeTableauDeRessources a;
  TypeTableauDeRessources b;
  a[G::Groupe].Add(1);
  b[G::Groupe].Add(1);
  b[G::Groupe].Add(2);
  b[G::Groupe].Add(3);
  a[G::Salle].Add(4);
  EXPECT_EQ(ComparerTableauxDeRessources(a, b), -2);
  AjouterTableauDeRessources(b, a);
  RetirerTableauDeRessources(b, a);
  EXPECT_EQ(a[G::Groupe].Count(), 0);
  EXPECT_EQ(a[G::Salle].Count(), 1);

  TypeListesRessources l1;
  TypeListesRessources l2;
  l1[0].Append(3);
  l1[0].Append(1);
  l2[0].Append(1);
  l2[0].Append(3);
  EXPECT_TRUE(ListesRessourcesEgalesSansOrdre(l1, l2));
  l2[4].Append(1);
  EXPECT_FALSE(ListesRessourcesEgalesSansOrdre(l1, l2));
}
} // namespace
