#include "invocation/basedisk/Stockage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<Integer> Vidange(TStockage& AStockage)
{
  std::vector<Integer> valeurs;
  while (AStockage.Encore())
    valeurs.push_back(AStockage.Extraire());
  return valeurs;
}

TEST(Stockage, StackAndQueueGiveValuesBackInTheirOrders)
{
  Possede<TPile> pile = CreerPossede<TPile>();
  Possede<TStockage> file = CreerPossede<TStockage>(false);
  for (Integer v : {1, 2, 3})
  {
    pile->Add(v);
    file->Add(v);
  }
  EXPECT_EQ(Vidange(*pile), (std::vector<Integer>{3, 2, 1}));
  EXPECT_EQ(Vidange(*file), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(pile->Extraire(), 0);
  EXPECT_EQ(file->Len(), 0u);
}

TEST(Stockage, PagesGrowAndShrinkByTenValuesInBothOrders)
{
  for (Boolean filo : {false, true})
  {
    Possede<TStockage> s = CreerPossede<TStockage>(filo);
    std::vector<Integer> attendu;
    for (Integer v = 1; v <= 25; ++v)
    {
      s->Add(v * 7);
      attendu.push_back(v * 7);
    }
    EXPECT_EQ(s->NbPages(), 3u);
    EXPECT_EQ(s->Len(), 25u);
    // Back to 20 values: the third page is wholly unused and goes.
    for (Integer i = 0; i < 5; ++i)
      s->Extraire();
    EXPECT_EQ(s->NbPages(), 2u);
    s->Add(1000);
    EXPECT_EQ(s->NbPages(), 3u);

    std::vector<Integer> reste = Vidange(*s);
    std::vector<Integer> attenduReste;
    if (filo)
    {
      attenduReste.push_back(1000);
      for (Integer i = 19; i >= 0; --i)
        attenduReste.push_back(attendu[i]);
    }
    else
    {
      attenduReste.assign(attendu.begin() + 5, attendu.end());
      attenduReste.push_back(1000);
    }
    EXPECT_EQ(reste, attenduReste) << "FILO " << filo;
    EXPECT_EQ(s->NbPages(), 0u);
  }
}

TEST(Stockage, EleventhValueTakesASecondPageGivenBackAtTen)
{
  TStockage s;
  for (Integer v = 1; v <= 10; ++v)
    s.Add(v);
  EXPECT_EQ(s.NbPages(), 1u);
  s.Add(11);
  EXPECT_EQ(s.NbPages(), 2u);
  EXPECT_EQ(s.Extraire(), 1);
  EXPECT_EQ(s.NbPages(), 1u);
}

TEST(Stockage, AddingAStoreAppendsItsValuesAndVidanceRestartsEmpty)
{
  TStockage a;
  TPile b;
  for (Integer v : {1, 2})
    a.Add(v);
  for (Integer v : {3, 4})
    b.Add(v);
  a.Add(&b);
  a.Add(nullptr);
  a.Add(&a);
  EXPECT_EQ(Vidange(a), (std::vector<Integer>{1, 2, 3, 4, 1, 2, 3, 4}));
  b.Vider();
  EXPECT_FALSE(b.Encore());
  EXPECT_EQ(b.NbPages(), 0u);
  b.Add(9);
  EXPECT_EQ(b.Extraire(), 9);
}

TEST(Stockage, CurrentBaseRankIsPushedAndPopped)
{
  FixerIndiceBaseCourante(0);
  // An empty stack leaves the rank as it is.
  DepilerIndiceBaseCourante();
  EXPECT_EQ(IndiceBaseCourante(), 0);
  EmpilerIndiceBaseCourante();
  FixerIndiceBaseCourante(2);
  EmpilerIndiceBaseCourante();
  FixerIndiceBaseCourante(5);
  DepilerIndiceBaseCourante();
  EXPECT_EQ(IndiceBaseCourante(), 2);
  DepilerIndiceBaseCourante();
  EXPECT_EQ(IndiceBaseCourante(), 0);
  FixerIndiceBaseCourante(3);
  DepilerIndiceBaseCourante();
  EXPECT_EQ(IndiceBaseCourante(), 3);
  FixerIndiceBaseCourante(0);
}
} // namespace
