#include "foundation/time/TableauValeursSemaine.h"

#include <gtest/gtest.h>

#include "foundation/time/DomaineEssai_test.h"
#include <string>

namespace {
class TableauValeursSemaine : public testing::Test
{
protected:
  Possede<TFixedArrayOfTypeValeur> FTab = CreerPossede<TFixedArrayOfTypeValeur>();
  Possede<TFixedArrayOfTypeValeur> FAutre = CreerPossede<TFixedArrayOfTypeValeur>();

  // The integer values of weeks 1 to n, for compact comparisons.
  std::vector<Integer> Premieres(Cardinal n) const
  {
    std::vector<Integer> v;
    for (Cardinal s = 1; s <= n; ++s)
      v.push_back(FTab->GetValeurEntiereHebdomadaire(s));
    return v;
  }
};
} // namespace

TEST_F(TableauValeursSemaine, TheThreeReadingsShareOneValue)
{
  auto& t = *FTab;
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), 0);
  EXPECT_EQ(t[52].Val, 0);

  t.SetValeurEntiereHebdomadaire(3, 0x00040001);
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(3), (TypeValeur2Mots{1, 4}));
  EXPECT_EQ(t.GetValeurBitsHebdomadaire(3), (BitSet{0, 18}));

  // Negative words fill their half only, and one word written keeps the other.
  t.SetValeur2MotsHebdomadaire(3, {-1, -2});
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(3), static_cast<Integer>(0xFFFEFFFFu));
  t.SetValeurMot1Hebdomadaire(3, 7);
  EXPECT_EQ(t.GetValeurMot2Hebdomadaire(3), -2);
  t.SetValeurMot2Hebdomadaire(3, 9);
  EXPECT_EQ(t.GetValeurHebdomadaire(3), TypeValeur::DepuisMots({7, 9}));

  t.SetValeurBitsHebdomadaire(4, BitSet{31});
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(4), static_cast<Integer>(0x80000000u));
  EXPECT_EQ(t.GetValeurMot1Hebdomadaire(4), 0);
}

TEST_F(TableauValeursSemaine, WeeksOutsideTheYearAreRefused)
{
  auto& t = *FTab;
  for (Cardinal s : {0u, 53u, 0xFFFFFFFFu})
  {
    SCOPED_TRACE(s);
    EXPECT_THROW(t.GetValeurHebdomadaire(s), ERangeError);
    EXPECT_THROW(t[s], ERangeError);
    EXPECT_THROW(t.SetValeurEntiereHebdomadaire(s, 1), ERangeError);
    EXPECT_THROW(t.SetValeurMot1Hebdomadaire(s, 1), ERangeError);
    EXPECT_THROW(t.SetValeurBitsHebdomadaire(s, BitSet{1}), ERangeError);
    EXPECT_THROW(t.Ajouter(1, s), ERangeError);
    EXPECT_THROW(t.Ajouter(SmallInt{1}, SmallInt{1}, s), ERangeError);
    EXPECT_THROW(t.Enlever(1, s), ERangeError);
    EXPECT_THROW(t.Enlever(BitSet{1}, s), ERangeError);
    EXPECT_THROW(t.Enlever(SmallInt{1}, SmallInt{1}, s), ERangeError);
  }
  EXPECT_EQ(t.GetValeur(DomaineComplet, MM_ValMax), 0);
}

TEST_F(TableauValeursSemaine, DomainReadsTakeTheSmallestOrLargest)
{
  auto& t = *FTab;
  t.SetValeur(Lu(u"[1..4]"), MM_ValMin, 10);
  t.SetValeurEntiereHebdomadaire(2, -3);
  t.SetValeurEntiereHebdomadaire(4, 25);
  EXPECT_EQ(Premieres(5), (std::vector<Integer>{10, -3, 10, 25, 0}));

  struct Cas
  {
    const char16_t* Domaine;
    TypeMinOuMax MinOuMax;
    Integer Attendu;
  };
  for (const Cas& c : {Cas{u"[1..4]", MM_ValMin, -3}, Cas{u"[1..4]", MM_ValMax, 25}, Cas{u"[1,3]", MM_ValMax, 10},
                       Cas{u"[3..5]", MM_ValMin, 0}, Cas{u"[]", MM_ValMin, PlusInfiniEntier},
                       Cas{u"[]", MM_ValMax, MoinsInfiniEntier}})
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Domaine));
    EXPECT_EQ(t.GetValeur(Lu(c.Domaine), c.MinOuMax), c.Attendu);
    EXPECT_EQ(t.GetValeurEntiere(Lu(c.Domaine), c.MinOuMax), c.Attendu);
  }

  // Bits and words read the smallest Val; an empty domain reads +∞'s bits.
  EXPECT_EQ(t.GetValeurBits(Lu(u"[1,3..4]")), TypeValeur{10}.Ens());
  EXPECT_EQ(t.GetValeur2Mots(Lu(u"[1..2]")), (TypeValeur2Mots{-3, -1}));
  EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(t.GetValeurBits(DomaineVide)), 0x7FFFFFFFu);
  EXPECT_EQ(t.GetValeur2Mots(DomaineVide), (TypeValeur2Mots{-1, 32767}));
  EXPECT_EQ(t.GetValeurMot1(DomaineVide), 32767);
  EXPECT_EQ(t.GetValeurMot2(DomaineVide), 32767);

  // The spare positions 0 and 53 of a domain are no weeks.
  t.SetValeur(TypeDomaine::DepuisValeur((1ull << 0) | (1ull << 53) | (1ull << 52)), MM_ValMax, 8);
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(52), 8);
  EXPECT_EQ(t.GetValeur(TypeDomaine::DepuisValeur((1ull << 0) | (1ull << 53)), MM_ValMin), PlusInfiniEntier);
}

TEST_F(TableauValeursSemaine, DomainWritesTouchOnlyTheirWeeksAndTheirPart)
{
  auto& t = *FTab;
  t.SetValeur2Mots(Lu(u"[2..5]"), {3, 4});
  t.SetValeurMot1(Lu(u"[2..3]"), -5);
  t.SetValeurMot2(Lu(u"[3..4]"), 6);
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(2), (TypeValeur2Mots{-5, 4}));
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(3), (TypeValeur2Mots{-5, 6}));
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(4), (TypeValeur2Mots{3, 6}));
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(5), (TypeValeur2Mots{3, 4}));
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), 0);
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(6), 0);
  EXPECT_EQ(t.GetValeurMot1(Lu(u"[3..5]")), -5);
  EXPECT_EQ(t.GetValeurMot2(Lu(u"[2..5]")), 4);

  t.SetValeurBits(Lu(u"[1,6]"), BitSet{2, 5});
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(6), 0x24);
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), 0x24);
}

TEST_F(TableauValeursSemaine, CopyingAndFilling)
{
  auto& t = *FTab;
  auto& source = *FAutre;
  source.SetValeur(Lu(u"[1..6]"), MM_ValMin, 7);
  source.SetValeurEntiereHebdomadaire(2, 9);
  t.Initialiser(1, DomaineComplet);

  t.Copier(source, Lu(u"[1..3,5]"), 7);
  EXPECT_EQ(Premieres(7), (std::vector<Integer>{7, 1, 7, 1, 7, 1, 1}));
  t.Copier(source, Lu(u"[2,4]"));
  EXPECT_EQ(Premieres(7), (std::vector<Integer>{7, 9, 7, 7, 7, 1, 1}));
  t.Copier(source);
  EXPECT_EQ(Premieres(7), (std::vector<Integer>{7, 9, 7, 7, 7, 7, 0}));
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(52), 0);

  t.RemplacerValeurEntiere(7, -1, Lu(u"[2..5]"));
  EXPECT_EQ(Premieres(7), (std::vector<Integer>{7, 9, -1, -1, -1, 7, 0}));

  t.Initialiser(3, Lu(u"[2,4]"));
  EXPECT_EQ(Premieres(5), (std::vector<Integer>{0, 3, 0, 3, 0}));
  EXPECT_EQ(t.GetValeur(DomaineComplet - Lu(u"[2,4]"), MM_ValMax), 0);

  t.Initialiser(SmallInt{-2}, SmallInt{5}, Lu(u"[1]"));
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(1), (TypeValeur2Mots{-2, 5}));
  EXPECT_EQ(t.GetValeur(Lu(u"[2..52]"), MM_ValMax), 0);
}

TEST_F(TableauValeursSemaine, AdditionsSaturateAtTheirOwnWidth)
{
  auto& t = *FTab;
  t.SetValeurEntiereHebdomadaire(1, 2147483640);
  t.Ajouter(100, 1);
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), PlusInfiniEntier);
  t.Ajouter(-5, 1);
  EXPECT_EQ(t.GetValeurEntiereHebdomadaire(1), PlusInfiniEntier);

  t.Ajouter(4, Lu(u"[2..3]"));
  auto& autre = *FAutre;
  autre.SetValeur(Lu(u"[3..5]"), MM_ValMin, 10);
  t.Ajouter(autre, Lu(u"[2..4]"));
  EXPECT_EQ(Premieres(5), (std::vector<Integer>{PlusInfiniEntier, 4, 14, 10, 0}));

  autre.SetValeurEntiereHebdomadaire(2, -1);
  t.PrendreMaxValeurEntiere(autre, Lu(u"[2..5]"));
  EXPECT_EQ(Premieres(5), (std::vector<Integer>{PlusInfiniEntier, 4, 14, 10, 10}));

  // Each word saturates alone: no carry from Un into Deux.
  t.SetValeur2Mots(Lu(u"[6..7]"), {32760, 1});
  t.Ajouter(SmallInt{100}, SmallInt{2}, Lu(u"[6]"));
  t.Ajouter(SmallInt{-60}, SmallInt{-3}, 7);
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(6), (TypeValeur2Mots{32767, 3}));
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(7), (TypeValeur2Mots{32700, -2}));
}

TEST_F(TableauValeursSemaine, TakingAwayAnIntegerReportsExhaustedWeeks)
{
  struct Cas
  {
    Integer Avant, Montant, Apres;
    Boolean Resultat;
  };
  for (const Cas& c : {Cas{3, 5, 0, false}, Cas{5, 5, 0, false}, Cas{8, 5, 3, true}, Cas{0, 5, 0, true},
                       Cas{-2, 5, -2, true}, Cas{4, -3, 7, true},
                       // Past the largest value: stops at +∞ instead of wrapping.
                       Cas{2147483000, -1000, PlusInfiniEntier, true}})
  {
    SCOPED_TRACE(testing::Message() << c.Avant << " - " << c.Montant);
    FTab->SetValeurEntiereHebdomadaire(9, c.Avant);
    EXPECT_EQ(FTab->Enlever(c.Montant, 9), c.Resultat);
    EXPECT_EQ(FTab->GetValeurEntiereHebdomadaire(9), c.Apres);
  }

  auto& t = *FTab;
  t.Initialiser(0, DomaineVide);
  for (Cardinal s = 1; s <= 6; ++s)
    t.SetValeurEntiereHebdomadaire(s, static_cast<Integer>(s) - 1);
  EXPECT_EQ(Texte(t.Enlever(2, Lu(u"[1..5]"))), "[2..3]");
  EXPECT_EQ(Premieres(6), (std::vector<Integer>{0, 0, 0, 1, 2, 5}));
  EXPECT_TRUE(t.Enlever(2, DomaineVide).EstVide());
}

TEST_F(TableauValeursSemaine, TakingAwayBitsReportsEmptiedWeeks)
{
  auto& t = *FTab;
  t.SetValeurBitsHebdomadaire(1, BitSet{1, 2});
  t.SetValeurBitsHebdomadaire(2, BitSet{1, 3});
  t.SetValeurBitsHebdomadaire(4, BitSet{3});
  EXPECT_EQ(Texte(t.Enlever(BitSet{1, 2}, Lu(u"[1..4]"))), "[1]");
  EXPECT_EQ(t.GetValeurBitsHebdomadaire(2), BitSet{3});
  EXPECT_EQ(t.GetValeurBitsHebdomadaire(4), BitSet{3});
  // Already empty: left alone and not reported again.
  EXPECT_TRUE(t.Enlever(BitSet{3}, 1));
  EXPECT_FALSE(t.Enlever(BitSet{3, 31}, 2));
  EXPECT_TRUE(t.GetValeurBitsHebdomadaire(2).EstVide());
}

TEST_F(TableauValeursSemaine, TakingAwayWordsStopsAtAnExhaustedFirstWord)
{
  struct Cas
  {
    TypeValeur2Mots Avant;
    SmallInt Mot1, Mot2;
    TypeValeur2Mots Apres;
    Boolean Resultat;
  };
  for (const Cas& c :
       {Cas{{1, 4}, 1, 1, {0, 4}, false}, Cas{{3, 1}, 1, 1, {2, 0}, false}, Cas{{3, 4}, 1, 1, {2, 3}, true},
        Cas{{0, 4}, 1, 1, {0, 3}, true}, Cas{{-1, 0}, 1, 1, {-1, 0}, true},
        // Past 32767: stops at the 16-bit +∞, Deux untouched by any carry.
        Cas{{32000, 2}, -1000, 0, {32767, 2}, true}})
  {
    SCOPED_TRACE(testing::Message() << c.Avant.Un << "," << c.Avant.Deux);
    FTab->SetValeur2MotsHebdomadaire(5, c.Avant);
    EXPECT_EQ(FTab->Enlever(c.Mot1, c.Mot2, 5), c.Resultat);
    EXPECT_EQ(FTab->GetValeur2MotsHebdomadaire(5), c.Apres);
  }

  auto& t = *FTab;
  t.SetValeur2Mots(Lu(u"[1..3]"), {2, 2});
  t.SetValeurMot1Hebdomadaire(2, 1);
  t.SetValeurMot2Hebdomadaire(3, 1);
  EXPECT_EQ(Texte(t.Enlever(SmallInt{1}, SmallInt{1}, Lu(u"[1..3]"))), "[2..3]");
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(1), (TypeValeur2Mots{1, 1}));
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(2), (TypeValeur2Mots{0, 2}));
  EXPECT_EQ(t.GetValeur2MotsHebdomadaire(3), (TypeValeur2Mots{1, 0}));
}
