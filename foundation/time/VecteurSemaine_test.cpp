#include "foundation/time/VecteurSemaine.h"

#include <gtest/gtest.h>

#include "foundation/time/DomaineEssai_test.h"
#include <array>
#include <string>

namespace {
std::string Texte(const TypeDomaineHebdomadaire& semaines)
{
  return ChaineVersUtf8(TypeDomaine(semaines).ToString());
}

template <class V>
class VecteurSemaine : public testing::Test
{
protected:
  Possede<V> FVecteur = CreerPossede<V>();
};

using LesDeuxVecteurs = testing::Types<TVecteurSemaineCardinal, TVecteurSemaineInteger>;
TYPED_TEST_SUITE(VecteurSemaine, LesDeuxVecteurs);
} // namespace

TYPED_TEST(VecteurSemaine, ANewVectorHoldsZeroEverywhere)
{
  auto& v = *this->FVecteur;
  EXPECT_EQ(v.GetValeur(1), 0);
  EXPECT_EQ(v.GetValeur(52), 0);
  EXPECT_TRUE(TypeDomaine(v.OuEstPlusGrand(0)).EstVide());
  EXPECT_EQ(TypeDomaine(v.OuEstEgal(0)), DomaineComplet);
  EXPECT_THROW(v.GetValeur(0), ERangeError);
  EXPECT_THROW(v.SetValeur(53, 1), ERangeError);
}

TYPED_TEST(VecteurSemaine, OperationsFollowTheWeekSet)
{
  auto& v = *this->FVecteur;
  v.SetValeurs(Lu(u"[1..4]"), 10);
  v.Incrementer(Lu(u"[2..3]"), 5);
  v.Decrementer(4, 3);
  v.Incrementer(52, 1);
  EXPECT_EQ(Texte(v.OuEstEgal(10)), "[1]");
  EXPECT_EQ(Texte(v.OuEstEgal(15)), "[2..3]");
  EXPECT_EQ(v.GetValeur(4), 7);
  EXPECT_EQ(v.GetValeur(52), 1);

  v.Multiplier(2);
  EXPECT_EQ(v.GetValeur(2), 30);
  EXPECT_EQ(v.GetValeur(52), 2);

  // An empty set changes nothing; the start week bounds the scalar form.
  v.OpererScalaire(TypeParam::opAjouter, 100, DomaineVide);
  v.OpererScalaire(TypeParam::opAjouter, 100, Lu(u"[1..4]"), 3);
  EXPECT_EQ(v.GetValeur(1), 20);
  EXPECT_EQ(v.GetValeur(3), 130);
  EXPECT_THROW(v.OpererScalaire(TypeParam::opAjouter, 1, DomaineComplet, 0), ERangeError);

  // Three values from week 51 touch weeks 51 and 52 only.
  using T = decltype(v.GetValeur(1));
  const std::array<T, 3> valeurs{5, 6, 7};
  v.OpererVecteur(TypeParam::opMax, valeurs, DomaineComplet, 51);
  EXPECT_EQ(v.GetValeur(50), 0);
  EXPECT_EQ(v.GetValeur(51), 5);
  EXPECT_EQ(v.GetValeur(52), 6);

  EXPECT_EQ(v.GetValeurMax(Lu(u"[1..2]")), 30);
  EXPECT_EQ(v.GetValeurMin(Lu(u"[1..2,51]")), 5);
  EXPECT_EQ(Texte(v.OuEstPlusGrand(20)), "[2..4]");
  EXPECT_EQ(Texte(v.OuEstPlusPetit(1)), "[5..50]");

  v.Vider();
  EXPECT_EQ(TypeDomaine(v.OuEstEgal(0)), DomaineComplet);
}

TYPED_TEST(VecteurSemaine, VectorsCombineWeekByWeek)
{
  auto& v = *this->FVecteur;
  Possede<TypeParam> autre = CreerPossede<TypeParam>();
  v.SetValeurs(DomaineComplet, 4);
  autre->SetValeur(1, 1);
  autre->SetValeur(2, 9);
  autre->SetValeur(52, 4);

  v.Ajouter(*autre, Lu(u"[2]"));
  EXPECT_EQ(v.GetValeur(1), 4);
  EXPECT_EQ(v.GetValeur(2), 13);
  v.Soustraire(*autre);
  EXPECT_EQ(v.GetValeur(1), 3);
  EXPECT_EQ(v.GetValeur(2), 4);
  EXPECT_EQ(v.GetValeur(52), 0);

  v.GarderMin(*autre);
  EXPECT_EQ(v.GetValeur(1), 1);
  EXPECT_EQ(v.GetValeur(3), 0);
  v.GarderMax(*autre, Lu(u"[52]"));
  EXPECT_EQ(v.GetValeur(52), 4);
  v.GarderMax(2, Lu(u"[1..3]"));
  EXPECT_EQ(Texte(v.OuEstEgal(2)), "[1,3]");
  EXPECT_EQ(Texte(v.OuEstPlusGrand(*autre)), "[1,3]");
  EXPECT_EQ(Texte(v.OuEstPlusPetit(*autre)), "[2]");
}

TYPED_TEST(VecteurSemaine, HomogeneousValue)
{
  auto& v = *this->FVecteur;
  v.SetValeurs(Lu(u"[3..4]"), 5);
  decltype(v.GetValeur(1)) valeur = 99;
  EXPECT_TRUE(v.ValeurHomogene(Lu(u"[3..4]"), valeur));
  EXPECT_EQ(valeur, 5);
  v.SetValeur(4, 6);
  EXPECT_FALSE(v.ValeurHomogene(Lu(u"[3..4]"), valeur));
  EXPECT_EQ(valeur, 5);
  EXPECT_TRUE(v.ValeurHomogene(DomaineVide, valeur));
  EXPECT_EQ(valeur, 0);
}

TEST(VecteurSemaine, EachMemberKeepsItsOwnOrderAndWraps)
{
  auto vc = CreerPossede<TVecteurSemaineCardinal>();
  auto& c = *vc;
  c.Decrementer(5, 1);
  EXPECT_EQ(c.GetValeur(5), 4294967295u);
  c.GarderMin(3);
  EXPECT_EQ(c.GetValeur(5), 3u);
  c.SetValeur(1, 4000000000u);
  c.Multiplier(2);
  EXPECT_EQ(c.GetValeur(1), 3705032704u);
  EXPECT_EQ(c.GetValeurMax(DomaineVide), 0u);
  EXPECT_EQ(c.GetValeurMin(DomaineVide), 4294967295u);

  auto vi = CreerPossede<TVecteurSemaineInteger>();
  auto& i = *vi;
  i.Decrementer(5, 1);
  EXPECT_EQ(i.GetValeur(5), -1);
  i.GarderMin(3);
  EXPECT_EQ(i.GetValeur(5), -1);
  i.SetValeur(1, 2147483647);
  i.Incrementer(1, 1);
  EXPECT_EQ(i.GetValeur(1), -2147483647 - 1);
  EXPECT_EQ(Texte(i.OuEstPlusPetit(0)), "[1,5]");
  EXPECT_EQ(i.GetValeurMax(DomaineVide), -2147483647 - 1);
  EXPECT_EQ(i.GetValeurMin(DomaineVide), 2147483647);

  const TypeDomaine semaines1et2 = Lu(u"[1..2]");
  c.SetValeur(1, 7);
  c.SetValeur(2, 9);
  EXPECT_EQ(c.GetValeurMax(semaines1et2), 9u);
}

TEST(VecteurSemaine, ListsApplyToEveryVector)
{
  auto pListe = CreerPossede<TVecteursSemaineCardinal>(3);
  auto& liste = *pListe;
  ASSERT_EQ(liste.NbVecteurs(), 3);
  liste.Incrementer(Lu(u"[1]"), 2);
  for (Integer n = 0; n < liste.NbVecteurs(); ++n)
  {
    EXPECT_EQ(liste.GetVecteur(n)->GetValeur(1), 2u) << n;
    EXPECT_EQ(liste.GetVecteur(n)->GetValeur(2), 0u) << n;
  }
  EXPECT_THROW(liste.GetVecteur(3), ERangeError);
  EXPECT_THROW(liste.GetVecteur(-1), ERangeError);

  auto pAutre = CreerPossede<TVecteursSemaineCardinal>(4);
  auto& autre = *pAutre;
  autre.GetVecteur(1)->SetValeur(1, 10);
  liste.Ajouter(autre);
  EXPECT_EQ(liste.GetVecteur(0)->GetValeur(1), 2u);
  EXPECT_EQ(liste.GetVecteur(1)->GetValeur(1), 12u);
  liste.Soustraire(*autre.GetVecteur(1));
  EXPECT_EQ(liste.GetVecteur(0)->GetValeur(1), 4294967288u);
  EXPECT_EQ(liste.GetVecteur(1)->GetValeur(1), 2u);
  liste.Multiplier(3);
  EXPECT_EQ(liste.GetVecteur(1)->GetValeur(1), 6u);
  liste.Decrementer(Lu(u"[1]"), 6);
  EXPECT_EQ(liste.GetVecteur(1)->GetValeur(1), 0u);

  // A shorter source is refused before any vector changes.
  auto pCourte = CreerPossede<TVecteursSemaineCardinal>(2);
  auto& courte = *pCourte;
  courte.Incrementer(DomaineComplet, 1);
  EXPECT_THROW(liste.Ajouter(courte), ERangeError);
  EXPECT_EQ(liste.GetVecteur(0)->GetValeur(2), 0u);

  liste.Vider();
  EXPECT_EQ(liste.GetVecteur(0)->GetValeur(1), 0u);

  auto pEntiers = CreerPossede<TListeVecteursSemaineInteger>(2);
  auto& entiers = *pEntiers;
  entiers.Decrementer(Lu(u"[7]"), 3);
  EXPECT_EQ(entiers.GetVecteur(1)->GetValeur(7), -3);
  entiers.Soustraire(entiers);
  EXPECT_EQ(entiers.GetVecteur(1)->GetValeur(7), 0);
}
