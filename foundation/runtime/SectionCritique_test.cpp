#include "foundation/runtime/SectionCritique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
  // Run by the thread making the section, while it makes it.
  static inline std::function<void()> PendantConstruction;

  static void Remettre() { Constructions = Destructions = Vivantes = Chevauchements = 0; }

  TSectionComptee()
  {
    if (Vivantes.fetch_add(1) != 0)
      ++Chevauchements;
    ++Constructions;
    if (PendantConstruction)
      PendantConstruction();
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

namespace {
// Runs Fils threads that each enter and leave the section Tours times,
// starting together. A livelock (threads that keep backing off for one
// another) is reported with the state word and stops the program, instead
// of hanging until the test runner gives up.
void Marteler(TypeSectionTest& section, int Fils, int Tours, long& compteur)
{
  std::latch depart(Fils);
  std::atomic<int> finis{0};
  std::vector<std::thread> fils;
  for (int f = 0; f < Fils; ++f)
    fils.emplace_back([&] {
      depart.arrive_and_wait();
      for (int i = 0; i < Tours; ++i)
      {
        TGardeSection garde(section);
        ++compteur;
      }
      ++finis;
    });
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (finis.load() < Fils)
  {
    if (std::chrono::steady_clock::now() > limite)
    {
      std::fprintf(stderr, "livelock: %d of %d threads finished in 60 s, state word %08X\n", finis.load(), Fils,
                   static_cast<unsigned>(section.Etat.load()));
      std::abort();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (std::thread& f : fils)
    f.join();
}
} // namespace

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
  Marteler(section, Fils, Tours, compteur);
  EXPECT_EQ(compteur, long(Fils) * Tours);
  EXPECT_EQ(TSectionComptee::Chevauchements, 0);
  EXPECT_EQ(TSectionComptee::Constructions.load(), TSectionComptee::Destructions.load());
  EXPECT_EQ(section.Etat.load(), TypeSectionTest::FinalisationDemandee);
}

TEST(TypeSectionCritique, WaitingThreadsNeverBackOffForOneAnother)
{
  // More threads than cores, all waiting for the section to be made again
  // after each deletion: threads that held a claim on initialising while
  // they waited kept every other one from initialising, and none ever did.
  TSectionComptee::Remettre();
  TypeSectionTest section;
  section.Finaliser();
  constexpr int Fils = 8;
  constexpr int Tours = 5000;
  long compteur = 0;
  Marteler(section, Fils, Tours, compteur);
  EXPECT_EQ(compteur, long(Fils) * Tours);
  EXPECT_EQ(TSectionComptee::Chevauchements, 0);
  EXPECT_EQ(TSectionComptee::Constructions.load(), TSectionComptee::Destructions.load());
  EXPECT_EQ(section.Etat.load(), TypeSectionTest::FinalisationDemandee);
}

TEST(TypeSectionCritique, AThreadWaitingForTheMakerHoldsNoClaimOnMakingIt)
{
  // While one thread makes the section, the others wait for it: the state
  // word counts them inside, and only the maker holds the claim to make it.
  TSectionComptee::Remettre();
  TypeSectionTest section;
  constexpr int Fils = 4;
  Cardinal plusDeMakers = 0;
  Cardinal plusDOccupants = 0;
  TSectionComptee::PendantConstruction = [&] {
    // Watches the state word until every thread is counted inside, and a
    // little longer while they wait.
    const auto debut = std::chrono::steady_clock::now();
    auto fin = debut + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fin)
    {
      const Cardinal etat = section.Etat.load();
      plusDeMakers = std::max(plusDeMakers,
                              (etat & TypeSectionTest::MasqueInitialiseurs) / TypeSectionTest::UniteInitialiseur);
      if ((etat & TypeSectionTest::MasqueOccupants) == Cardinal(Fils) && plusDOccupants < Cardinal(Fils))
        fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
      plusDOccupants = std::max(plusDOccupants, etat & TypeSectionTest::MasqueOccupants);
      std::this_thread::yield();
    }
  };
  std::latch depart(Fils);
  std::atomic<int> dedans{0};
  std::vector<std::thread> fils;
  for (int f = 0; f < Fils; ++f)
    fils.emplace_back([&] {
      depart.arrive_and_wait();
      TGardeSection garde(section);
      ++dedans;
    });
  for (std::thread& f : fils)
    f.join();
  TSectionComptee::PendantConstruction = nullptr;
  EXPECT_EQ(dedans.load(), Fils);
  EXPECT_EQ(TSectionComptee::Constructions, 1);
  EXPECT_EQ(plusDOccupants, Cardinal(Fils)); // the others did wait meanwhile
  EXPECT_EQ(plusDeMakers, 1u);

  section.Finaliser();
  section.Entrer();
  section.Sortir();
  EXPECT_EQ(TSectionComptee::Destructions, 1);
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
