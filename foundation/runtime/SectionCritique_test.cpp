#include "foundation/runtime/SectionCritique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

namespace {
// A platform section whose making and deleting are counted, and that notes
// any making over a live one.
struct TSectionComptee
{
  static inline std::atomic<int> Constructions{0};
  static inline std::atomic<int> Destructions{0};
  static inline std::atomic<int> Vivantes{0};
  static inline std::atomic<int> Chevauchements{0};
  static inline std::atomic<bool> Lente{false};

  static void Remettre() { Constructions = Destructions = Vivantes = Chevauchements = 0; }

  TSectionComptee()
  {
    if (Vivantes.fetch_add(1) != 0)
      ++Chevauchements;
    ++Constructions;
    // Widens the window in which a second thread may try to initialise.
    if (Lente)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ~TSectionComptee()
  {
    --Vivantes;
    ++Destructions;
  }

  void Entrer() { FSection.Entrer(); }
  void Sortir() { FSection.Sortir(); }

  TSectionCritique FSection;
};

using TypeSectionTest = TypeSectionCritiqueDe<TSectionComptee>;
} // namespace

TEST(TypeSectionCritique, TwoThreadsEnteringAtOnceInitialiseItExactlyOnce)
{
  TSectionComptee::Remettre();
  TSectionComptee::Lente = true;
  TypeSectionTest section;
  int dedans = 0;
  int maxDedans = 0;
  std::latch depart(2);
  auto travail = [&] {
    depart.arrive_and_wait();
    TGardeSection garde(section);
    maxDedans = std::max(maxDedans, ++dedans);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    --dedans;
  };
  std::thread a(travail), b(travail);
  a.join();
  b.join();
  TSectionComptee::Lente = false;
  EXPECT_EQ(TSectionComptee::Constructions, 1);
  EXPECT_EQ(TSectionComptee::Destructions, 0);
  EXPECT_EQ(maxDedans, 1);
  EXPECT_EQ(section.Etat.load(), TypeSectionTest::Initialisee);

  // Deleted so that the test leaves nothing behind.
  section.Finaliser();
  section.Entrer();
  section.Sortir();
  EXPECT_EQ(TSectionComptee::Destructions, 1);
}

TEST(TypeSectionCritique, LeaveAfterAFinalisationRequestDeletesAndALaterEnterReinitialises)
{
  TSectionComptee::Remettre();
  TypeSectionTest section;
  EXPECT_EQ(TSectionComptee::Constructions, 0); // nothing made before use

  section.Entrer();
  section.Entrer(); // re-entered by the same thread
  section.Finaliser();
  section.Finaliser(); // a second request changes nothing
  EXPECT_EQ(section.Etat.load(), TypeSectionTest::FinalisationDemandee | TypeSectionTest::Initialisee | 2u);
  section.Sortir();
  EXPECT_EQ(TSectionComptee::Destructions, 0); // still one inside
  section.Sortir();
  EXPECT_EQ(TSectionComptee::Destructions, 1);
  EXPECT_EQ(section.Etat.load(), TypeSectionTest::FinalisationDemandee);

  section.Entrer();
  EXPECT_EQ(TSectionComptee::Constructions, 2);
  EXPECT_EQ(section.Etat.load(), TypeSectionTest::FinalisationDemandee | TypeSectionTest::Initialisee | 1u);
  section.Sortir();
  EXPECT_EQ(TSectionComptee::Destructions, 2);
  EXPECT_EQ(TSectionComptee::Chevauchements, 0);
}

TEST(TypeSectionCritique, AfterFinalisationConcurrentUseNeverMakesTwoSections)
{
  // Once finalisation is requested every leave that empties the section
  // deletes it and the next entry makes it again: the most racy regime.
  TSectionComptee::Remettre();
  TypeSectionTest section;
  section.Finaliser();
  constexpr int Fils = 4;
  constexpr int Tours = 20000;
  long compteur = 0; // guarded by the section
  std::latch depart(Fils);
  std::vector<std::thread> fils;
  for (int f = 0; f < Fils; ++f)
    fils.emplace_back([&] {
      depart.arrive_and_wait();
      for (int i = 0; i < Tours; ++i)
      {
        TGardeSection garde(section);
        ++compteur;
      }
    });
  for (std::thread& f : fils)
    f.join();
  EXPECT_EQ(compteur, long(Fils) * Tours);
  EXPECT_EQ(TSectionComptee::Chevauchements, 0);
  EXPECT_EQ(TSectionComptee::Constructions.load(), TSectionComptee::Destructions.load());
  EXPECT_EQ(section.Etat.load(), TypeSectionTest::FinalisationDemandee);
}

TEST(SectionCritiqueDeathTest, LeavingASectionNotHeldIsALogicError)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
    {
      TSectionCritique s;
      s.Sortir();
    },
    "does not hold");
  EXPECT_DEATH(
    {
      TypeSectionCritique s;
      s.Sortir();
    },
    "more often than entered");
}
