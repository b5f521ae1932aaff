#include "datamodel/timetable/JourFerie.h"

#include <gtest/gtest.h>

namespace {
// Monday 2024-04-01 counts 45383 days.
constexpr TDateTime cLundi = 45383;

class JourFerie : public ::testing::Test
{
protected:
  Possede<TXiJourFerie> Table = CreerPossede<TXiJourFerie>();

  Cardinal Creer(TDateTime ADebut, TDateTime AFin)
  {
    TypeJourFerie j{0, ADebut, AFin, u"Férié"};
    return Table->Creer(j);
  }
};

TEST_F(JourFerie, DatesInsideAndOutside)
{
  const Cardinal paques = Creer(cLundi, cLundi + 2);
  for (TDateTime jour : {cLundi, cLundi + 1, cLundi + 2})
    EXPECT_EQ(Table->JourFerieContenant(jour), paques) << jour;
  EXPECT_FALSE(Table->EstJourFerie(cLundi + 3));
  EXPECT_FALSE(Table->EstJourFerie(cLundi - 1));
  EXPECT_EQ(Table->JoursFeriesRencontrantIntervalle(cLundi - 5, cLundi), TCardinalDynArray{paques});
  EXPECT_THROW(Creer(cLundi, cLundi + 9), EOperationImpossibleCS) << "one holiday per first day";
}

TEST_F(JourFerie, IntervalsMergeAcrossAtMostOneFreeDay)
{
  const Cardinal a = Creer(cLundi, cLundi + 4); // to Friday
  const Cardinal samedi = Creer(cLundi + 5, cLundi + 5);
  const Cardinal vendredi = Creer(cLundi + 11, cLundi + 11);
  const Cardinal lundi = Creer(cLundi + 14, cLundi + 14);
  auto intervalles = Table->IntervallesDesJoursFeries({samedi, a});
  ASSERT_EQ(intervalles.size(), 1u);
  EXPECT_EQ(intervalles[0].DateFin, cLundi + 5);
  intervalles = Table->IntervallesDesJoursFeries({vendredi, lundi});
  EXPECT_EQ(intervalles.size(), 2u) << "two free days keep them apart";
  intervalles = Table->IntervallesDesJoursFeries({a, Creer(cLundi + 6, cLundi + 6)});
  EXPECT_EQ(intervalles.size(), 1u) << "Friday then Sunday: one free day";
}
} // namespace
