#include "invocation/basedisk/AssociationCardinalSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using E = TypeEnsembleOctets;

class TAssociationTrace : public TAssociationCardinalSet
{
public:
  TAssociationTrace(Boolean AValeursTriees, Boolean AClesUniques)
    : TAssociationCardinalSet(E(), AValeursTriees, true, AClesUniques)
  {
  }
  std::vector<E> Supprimees;

protected:
  void SurSuppressionValeur(const E& AValeur) override { Supprimees.push_back(AValeur); }
};

TEST(AssociationCardinalSet, SetsOrderByTheirLowestDifferingElement)
{
  struct Cas
  {
    E A, B;
    Integer Attendu;
  };
  const Cas cas[] = {
    {{1}, {2}, -1}, {{0, 5}, {5}, -1}, {{5}, {0, 5}, 1}, {{255}, {}, -1}, {{3, 200}, {3, 200}, 0}, {{}, {}, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TOrdreAssociation<E>::Comparer(c.A, c.B), c.Attendu);
}

TEST(AssociationCardinalSet, DefaultValueRemovesTheKeyAndUnionsAreStored)
{
  Possede<TAssociationCardinalSet> a = CreerPossede<TAssociationCardinalSet>();
  a->SetValeur(4000000000u, E{1, 255});
  E v;
  a->GetValeur(4000000000u, v);
  EXPECT_EQ(v, (E{1, 255}));
  EXPECT_EQ(a->AjouterElements(4000000000u, E{2}), (E{1, 2, 255}));
  EXPECT_EQ(a->AjouterElements(7, E{9}), (E{9}));
  EXPECT_EQ(a->NbClefs(), 2);
  a->SetValeur(4000000000u, E{});
  EXPECT_FALSE(a->ExisteClef(4000000000u));
  EXPECT_EQ(a->GetValeur(4000000000u), E());

  Possede<TAssociationCardinalSet> d = CreerPossede<TAssociationCardinalSet>(E{0}, false, false, true);
  EXPECT_EQ(d->GetValeur(1), (E{0}));
  d->SetValeur(1, E{});
  EXPECT_TRUE(d->ExisteClef(1));
}

TEST(AssociationCardinalSet, SeveralValuesPerKeyWalkInKeyAndValueOrder)
{
  Possede<TAssociationCardinalSet> a = CreerPossede<TAssociationCardinalSet>(E(), true, false, false);
  a->SetAssocies(2, E{5}, true);
  a->SetAssocies(1, E{5}, true);
  a->SetAssocies(1, E{0, 5}, true);
  a->SetAssocies(1, E{0, 5}, true);
  EXPECT_TRUE(a->GetAssocies(1, E{0, 5}));
  EXPECT_FALSE(a->GetAssocies(2, E{0, 5}));

  std::vector<std::pair<Cardinal, E>> couples;
  Cardinal cle;
  E valeur;
  for (Boolean ok = a->PremierCouple(cle, valeur); ok; ok = a->CoupleSuivant(cle, valeur))
    couples.push_back({cle, valeur});
  EXPECT_EQ(couples, (std::vector<std::pair<Cardinal, E>>{{1, E{0, 5}}, {1, E{5}}, {2, E{5}}}));

  std::vector<E> valeurs;
  for (Boolean ok = a->PremiereValeur(valeur); ok; ok = a->ValeurSuivante(valeur))
    valeurs.push_back(valeur);
  EXPECT_EQ(valeurs, (std::vector<E>{E{0, 5}, E{5}}));

  a->SetAssocies(1, E{}, false);
  EXPECT_FALSE(a->ExisteClef(1));
  EXPECT_TRUE(a->GetAssocies(2, E{5}));
}

TEST(AssociationCardinalSet, RemovalsAreToldOnceNoKeyHoldsTheValue)
{
  Possede<TAssociationTrace> a = CreerPossede<TAssociationTrace>(true, true);
  a->SetValeur(1, E{3});
  a->SetValeur(2, E{3});
  a->SetValeur(3, E{4});
  a->SetValeur(1, E{});
  EXPECT_TRUE(a->Supprimees.empty());
  a->SetValeur(2, E{});
  EXPECT_EQ(a->Supprimees, (std::vector<E>{E{3}}));
  a->SetValeur(4, E{4});
  a->SetValeur(5, E{6});
  a->Supprimees.clear();
  a->Vider();
  EXPECT_EQ(a->Supprimees, (std::vector<E>{E{4}, E{6}}));
  EXPECT_EQ(a->NbClefs(), 0);
}
} // namespace
