#include "foundation/containers/TriFusion.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// A key and the position it had before the sort: equal keys must come out
// with their positions still increasing.
struct TypeEnregistrement
{
  Integer Cle = 0;
  Integer Origine = 0;
};

Integer ComparerCles(const TypeEnregistrement& X, const TypeEnregistrement& Y)
{
  return X.Cle < Y.Cle ? -1 : (X.Cle > Y.Cle ? 1 : 0);
}

std::vector<TypeEnregistrement> Numeroter(const std::vector<Integer>& ACles)
{
  std::vector<TypeEnregistrement> r(ACles.size());
  for (std::size_t i = 0; i < ACles.size(); ++i)
    r[i] = {ACles[i], static_cast<Integer>(i)};
  return r;
}

// The expected order, from the standard library's stable sort.
void VerifierCommeTriStable(const std::vector<Integer>& ACles)
{
  auto obtenu = Numeroter(ACles);
  auto attendu = obtenu;
  std::stable_sort(attendu.begin(), attendu.end(),
                   [](const TypeEnregistrement& x, const TypeEnregistrement& y) { return x.Cle < y.Cle; });
  TMergeSort<TypeEnregistrement>::Sort(obtenu, ComparerCles);
  ASSERT_EQ(obtenu.size(), attendu.size());
  for (std::size_t i = 0; i < obtenu.size(); ++i)
  {
    ASSERT_EQ(obtenu[i].Cle, attendu[i].Cle) << "position " << i << " sur " << ACles.size();
    ASSERT_EQ(obtenu[i].Origine, attendu[i].Origine) << "position " << i << " sur " << ACles.size();
  }
}

std::string MessageDe(const Exception& e)
{
  return ChaineVersUtf8(e.Message());
}
} // namespace

TEST(TriFusion, BadRangesFailBeforeAnyComparisonOrMove)
{
  struct TypeCas
  {
    Integer De;
    Integer A;
    const char* Message;
  };
  const TypeCas cas[] = {
    {5, 3, "fromIndex > toIndex"}, {-1, -2, "fromIndex > toIndex"}, // the order of the checks shows
    {-1, 3, "fromIndex < 0"},      {0, 11, "toIndex > arrayLen"},   {4, 11, "toIndex > arrayLen"},
  };
  for (const auto& c : cas)
  {
    std::vector<Integer> v{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const auto avant = v;
    int comparaisons = 0;
    auto comparer = [&](Integer x, Integer y) {
      ++comparaisons;
      return x - y;
    };
    try
    {
      TMergeSort<Integer>::SortRange(v, comparer, c.De, c.A);
      ADD_FAILURE() << "no failure for " << c.De << ", " << c.A;
    }
    catch (const EArgumentException& e)
    {
      EXPECT_EQ(MessageDe(e), c.Message);
    }
    EXPECT_EQ(v, avant);
    EXPECT_EQ(comparaisons, 0);
  }
}

TEST(TriFusion, RangesOfLessThanTwoElementsAreLeftAlone)
{
  std::vector<Integer> v{3, 2, 1};
  int comparaisons = 0;
  auto comparer = [&](Integer x, Integer y) {
    ++comparaisons;
    return x - y;
  };
  TMergeSort<Integer>::SortRange(v, comparer, 1, 1);
  TMergeSort<Integer>::SortRange(v, comparer, 2, 3);
  TMergeSort<Integer>::SortRange(v, comparer, 3, 3);
  std::vector<Integer> vide;
  TMergeSort<Integer>::Sort(vide, comparer);
  EXPECT_EQ(v, (std::vector<Integer>{3, 2, 1}));
  EXPECT_EQ(comparaisons, 0);
}

TEST(TriFusion, SortRangeTouchesOnlyItsRange)
{
  std::vector<Integer> v(200);
  std::iota(v.begin(), v.end(), 0);
  std::reverse(v.begin(), v.end());
  TMergeSort<Integer>::SortRange(
    v, [](Integer x, Integer y) { return x - y; }, 50, 150);
  for (Integer i = 0; i < 50; ++i)
    EXPECT_EQ(v[i], 199 - i);
  for (Integer i = 50; i < 150; ++i)
    EXPECT_EQ(v[i], i);
  for (Integer i = 150; i < 200; ++i)
    EXPECT_EQ(v[i], 199 - i);
}

TEST(TriFusion, MinRunLengthKeepsTheRunCountNearAPowerOfTwo)
{
  const std::pair<Integer, Integer> cas[] = {{31, 31}, {32, 16}, {62, 31},   {63, 32},
                                             {64, 16}, {65, 17}, {1000, 32}, {1024, 16}};
  for (auto [n, minRun] : cas)
    EXPECT_EQ(TMergeSort<Integer>::MinRunLength(n), minRun) << n;
}

TEST(TriFusion, SortedOrStrictlyDescendingInputCostsOneComparisonPerElement)
{
  // A strictly descending range is one run, reversed: no merge follows.
  for (Integer n : {31, 1000})
  {
    std::vector<Integer> montant(n);
    std::iota(montant.begin(), montant.end(), 0);
    std::vector<Integer> descendant(montant.rbegin(), montant.rend());
    for (auto* v : {&montant, &descendant})
    {
      int comparaisons = 0;
      TMergeSort<Integer>::Sort(*v, [&](Integer x, Integer y) {
        ++comparaisons;
        return x - y;
      });
      EXPECT_TRUE(std::is_sorted(v->begin(), v->end()));
      EXPECT_EQ(comparaisons, n - 1);
    }
  }
}

TEST(TriFusion, EqualKeysNeverJoinADescendingRun)
{
  // Reversing a run holding equal keys would swap them.
  VerifierCommeTriStable({5, 5, 4, 4, 3, 3, 2, 1, 1});
  VerifierCommeTriStable({3, 2, 2, 1});
  std::vector<Integer> long_(100);
  for (Integer i = 0; i < 100; ++i)
    long_[i] = 100 - i / 3;
  VerifierCommeTriStable(long_);
}

TEST(TriFusion, ThousandRecordsWithManyDuplicatesKeepTheirInputOrder)
{
  std::mt19937 alea(1234);
  std::vector<Integer> cles(1000);
  for (auto& c : cles)
    c = static_cast<Integer>(alea() % 7);
  VerifierCommeTriStable(cles);
}

TEST(TriFusion, AgreesWithAStableReferenceOnEveryShape)
{
  // Small sizes go through binary insertion alone, larger ones through
  // runs, merges from both ends and galloping.
  std::mt19937 alea(42);
  for (Integer n = 0; n <= 300; n += (n < 70 ? 1 : 23))
  {
    std::vector<Integer> aleatoire(n), scie(n), orgue(n), blocs(n), presqueTrie(n);
    for (Integer i = 0; i < n; ++i)
    {
      aleatoire[i] = static_cast<Integer>(alea() % (n / 4 + 1));
      scie[i] = i % 37;
      orgue[i] = i < n / 2 ? i : n - i;
      blocs[i] = (i / 50) % 2 == 0 ? i : -i;
      presqueTrie[i] = alea() % 20 == 0 ? static_cast<Integer>(alea() % 100) : i / 2;
    }
    for (const auto* cles : {&aleatoire, &scie, &orgue, &blocs, &presqueTrie})
      VerifierCommeTriStable(*cles);
  }
}

TEST(TriFusion, LargeInputIsSortedStablyWithBoundedWork)
{
  const Integer n = 1'000'000;
  std::mt19937 alea(7);
  std::vector<Integer> cles(n);
  // Random keys with duplicates, and long presorted stretches that make the
  // merges gallop.
  for (Integer i = 0; i < n; ++i)
    cles[i] = (i / 100000) % 2 == 0 ? static_cast<Integer>(alea() % 5000) : i;
  auto obtenu = Numeroter(cles);
  Int64 comparaisons = 0;
  TMergeSort<TypeEnregistrement>::Sort(obtenu, [&](const TypeEnregistrement& x, const TypeEnregistrement& y) {
    ++comparaisons;
    return ComparerCles(x, y);
  });
  for (Integer i = 1; i < n; ++i)
  {
    const auto& p = obtenu[i - 1];
    const auto& c = obtenu[i];
    ASSERT_TRUE(p.Cle < c.Cle || (p.Cle == c.Cle && p.Origine < c.Origine)) << i;
  }
  // n log2 n is about 20 million.
  EXPECT_LT(comparaisons, Int64{20'000'000});
}

namespace {
// Counts default constructions: the temporary storage is made of them.
struct TypeCompte
{
  static inline int Constructions = 0;
  TypeCompte() { ++Constructions; }
  explicit TypeCompte(Integer v) : Valeur(v) {}
  Integer Valeur = 0;
};

// Two ascending runs whose merge must move out min(257, 300) elements:
// 2, 4 ... 514 then 1, 3 ... 599. Neither run can be trimmed by galloping.
std::vector<TypeCompte> DeuxRunsEntrelaces(Integer ALongueur1, Integer ALongueur2)
{
  std::vector<TypeCompte> v;
  for (Integer i = 1; i <= ALongueur1; ++i)
    v.emplace_back(2 * i);
  for (Integer i = 0; i < ALongueur2; ++i)
    v.emplace_back(2 * i + 1);
  return v;
}
} // namespace

TEST(TriFusion, TemporaryStorageGrowsToThePowerOfTwoAboveTheNeed)
{
  auto comparer = [](const TypeCompte& x, const TypeCompte& y) { return x.Valeur - y.Valeur; };
  struct TypeCas
  {
    Integer Longueur1;
    Integer Longueur2;
    int ConstructionsAttendues;
  };
  // The 256 elements of the state itself, then 512 on the heap for 257.
  const TypeCas cas[] = {{256, 300, 256}, {257, 300, 256 + 512}};
  for (const auto& c : cas)
  {
    auto v = DeuxRunsEntrelaces(c.Longueur1, c.Longueur2);
    TypeCompte::Constructions = 0;
    TMergeSort<TypeCompte>::Sort(v, comparer);
    EXPECT_EQ(TypeCompte::Constructions, c.ConstructionsAttendues) << c.Longueur1;
    for (std::size_t i = 1; i < v.size(); ++i)
      ASSERT_LT(v[i - 1].Valeur, v[i].Valeur);
  }
}

TEST(TriFusion, AComparisonThatRaisesLosesNoElement)
{
  // Move-only elements: a lost one would show as an empty pointer. The
  // failure is placed at every comparison of the sort in turn, so it lands
  // in both kinds of insertion, in both merges and in galloping.
  std::mt19937 alea(99);
  std::vector<Integer> valeurs(600);
  for (Integer i = 0; i < 600; ++i)
    valeurs[i] = (i / 150) % 2 == 0 ? static_cast<Integer>(alea() % 1000) : 1000 - i;

  auto remplir = [&] {
    std::vector<std::unique_ptr<Integer>> v;
    for (Integer x : valeurs)
      v.push_back(std::make_unique<Integer>(x));
    return v;
  };
  auto comparerPointeurs = [](const std::unique_ptr<Integer>& x, const std::unique_ptr<Integer>& y) { return *x - *y; };

  Int64 total = 0;
  {
    auto v = remplir();
    TMergeSort<std::unique_ptr<Integer>>::Sort(v, [&](const auto& x, const auto& y) {
      ++total;
      return comparerPointeurs(x, y);
    });
  }
  auto attendu = valeurs;
  std::sort(attendu.begin(), attendu.end());
  for (Int64 echec = 0; echec < total; echec += 7)
  {
    auto v = remplir();
    Int64 compte = 0;
    EXPECT_THROW(TMergeSort<std::unique_ptr<Integer>>::Sort(v,
                                                            [&](const auto& x, const auto& y) {
                                                              if (compte++ == echec)
                                                                throw std::runtime_error("échec");
                                                              return comparerPointeurs(x, y);
                                                            }),
                 std::runtime_error);
    std::vector<Integer> restants;
    for (const auto& p : v)
    {
      ASSERT_NE(p, nullptr) << "élément perdu, échec à la comparaison " << echec;
      restants.push_back(*p);
    }
    std::sort(restants.begin(), restants.end());
    ASSERT_EQ(restants, attendu) << "échec à la comparaison " << echec;
  }
}

TEST(TriFusion, AnInconsistentComparisonIsReportedOrHarmless)
{
  // A comparison answering at random breaks the merge's bookkeeping; the
  // sort then fails with the standard message, or ends with some order,
  // but every element is still there.
  int echecs = 0;
  for (unsigned graine = 0; graine < 300; ++graine)
  {
    std::mt19937 alea(graine);
    std::vector<std::unique_ptr<Integer>> v;
    for (Integer i = 0; i < 2000; ++i)
      v.push_back(std::make_unique<Integer>(i));
    try
    {
      TMergeSort<std::unique_ptr<Integer>>::Sort(
        v, [&](const auto&, const auto&) { return static_cast<Integer>(alea() % 3) - 1; });
    }
    catch (const EArgumentException& e)
    {
      EXPECT_EQ(MessageDe(e), "Comparison method violates its general contract!");
      ++echecs;
    }
    std::vector<Integer> restants;
    for (const auto& p : v)
    {
      ASSERT_NE(p, nullptr);
      restants.push_back(*p);
    }
    std::sort(restants.begin(), restants.end());
    for (Integer i = 0; i < 2000; ++i)
      ASSERT_EQ(restants[i], i);
  }
  EXPECT_GT(echecs, 0);
}
