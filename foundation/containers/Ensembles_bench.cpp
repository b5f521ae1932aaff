// Sets of article numbers against std::set and a sorted std::vector:
// adding one by one, building from an array, lookups, union and
// intersection over 100 000 numbers, random 32-bit values or a dense range.
// After the runs, a summary gives the time ratios and the heap bytes each
// container holds per element.
#include "foundation/containers/Ensembles.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <new>
#include <random>
#include <set>
#include <string>
#include <vector>

// Heap accounting: while GCompter is set, every block allocated or freed
// through operator new counts with its usable size. Off during timed runs.
namespace {
bool GCompter = false;
long long GOctetsVivants = 0;
} // namespace

void* operator new(std::size_t taille)
{
  void* p = std::malloc(taille ? taille : 1);
  if (!p)
    throw std::bad_alloc();
  if (GCompter)
    GOctetsVivants += static_cast<long long>(malloc_usable_size(p));
  return p;
}

namespace {
// Kept out of line: inlined into code that allocates, the compiler takes the
// free of a block from this operator new for a mismatch.
[[gnu::noinline]] void LibererCompte(void* p) noexcept
{
  if (p && GCompter)
    GOctetsVivants -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
} // namespace

void operator delete(void* p) noexcept
{
  LibererCompte(p);
}

void operator delete(void* p, std::size_t) noexcept
{
  LibererCompte(p);
}

namespace {
constexpr int N = 100000;

enum class TDonnees
{
  Aleatoires, // random 32-bit values, added in random order
  Denses      // 0 .. N-1, added in ascending order
};

const char* NomDonnees(TDonnees d)
{
  return d == TDonnees::Aleatoires ? "Aleatoires" : "Denses";
}

struct TJeu
{
  TCardinalDynArray Valeurs; // the first operand, in the order of addition
  TCardinalDynArray Autres;  // the second operand: half of it in the first
  TCardinalDynArray Cles;    // lookups: half of them present
};

const TJeu& Jeu(TDonnees d)
{
  static const std::array<TJeu, 2> jeux = [] {
    std::array<TJeu, 2> r;
    std::mt19937 alea(20240901);
    TJeu& a = r[0];
    for (int i = 0; i < N; ++i)
      a.Valeurs.push_back(alea());
    for (int i = 0; i < N; ++i)
      a.Autres.push_back(i % 2 ? a.Valeurs[static_cast<std::size_t>(i)] : static_cast<Cardinal>(alea()));
    for (int i = 0; i < N; ++i)
      a.Cles.push_back(i % 2 ? a.Valeurs[alea() % N] : static_cast<Cardinal>(alea()));
    TJeu& dense = r[1];
    for (int i = 0; i < N; ++i)
      dense.Valeurs.push_back(static_cast<Cardinal>(i));
    for (int i = 0; i < N; ++i)
      dense.Autres.push_back(static_cast<Cardinal>(N / 2 + i));
    for (int i = 0; i < N; ++i)
      dense.Cles.push_back(alea() % (2 * N));
    return r;
  }();
  return jeux[d == TDonnees::Aleatoires ? 0 : 1];
}

struct TAdaptEnsemble
{
  static constexpr const char* Nom = "TypeEnsembleCardinal";
  using C = TypeEnsembleCardinal;
  static void Ajouter(C& c, Cardinal x) { c.Add(x); }
  static C Construire(const TCardinalDynArray& v)
  {
    C c;
    c.Assign(v);
    return c;
  }
  static bool Contient(const C& c, Cardinal x) { return c.Contains(x); }
  static C Reunion(const C& a, const C& b) { return a + b; }
  static C Intersection(const C& a, const C& b) { return a * b; }
  static std::size_t Taille(const C& c) { return static_cast<std::size_t>(c.Count()); }
};

struct TAdaptStdSet
{
  static constexpr const char* Nom = "std::set";
  using C = std::set<Cardinal>;
  static void Ajouter(C& c, Cardinal x) { c.insert(x); }
  static C Construire(const TCardinalDynArray& v) { return C(v.begin(), v.end()); }
  static bool Contient(const C& c, Cardinal x) { return c.find(x) != c.end(); }
  static C Reunion(const C& a, const C& b)
  {
    C r;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(r, r.end()));
    return r;
  }
  static C Intersection(const C& a, const C& b)
  {
    C r;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(r, r.end()));
    return r;
  }
  static std::size_t Taille(const C& c) { return c.size(); }
};

struct TAdaptVecteur
{
  static constexpr const char* Nom = "vecteur trie";
  using C = std::vector<Cardinal>;
  static void Ajouter(C& c, Cardinal x)
  {
    const auto it = std::lower_bound(c.begin(), c.end(), x);
    if (it == c.end() || *it != x)
      c.insert(it, x);
  }
  static C Construire(const TCardinalDynArray& v)
  {
    C c(v);
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
    return c;
  }
  static bool Contient(const C& c, Cardinal x) { return std::binary_search(c.begin(), c.end(), x); }
  static C Reunion(const C& a, const C& b)
  {
    C r;
    r.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    return r;
  }
  static C Intersection(const C& a, const C& b)
  {
    C r;
    r.reserve(std::min(a.size(), b.size()));
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    return r;
  }
  static std::size_t Taille(const C& c) { return c.size(); }
};

template <class A>
void Ajout(benchmark::State& state, TDonnees d)
{
  const TCardinalDynArray& valeurs = Jeu(d).Valeurs;
  for (auto _ : state)
  {
    typename A::C c;
    for (Cardinal x : valeurs)
      A::Ajouter(c, x);
    benchmark::DoNotOptimize(A::Taille(c));
  }
  state.SetItemsProcessed(state.iterations() * N);
}

template <class A>
void Construction(benchmark::State& state, TDonnees d)
{
  const TCardinalDynArray& valeurs = Jeu(d).Valeurs;
  for (auto _ : state)
  {
    typename A::C c = A::Construire(valeurs);
    benchmark::DoNotOptimize(A::Taille(c));
  }
  state.SetItemsProcessed(state.iterations() * N);
}

template <class A>
void Appartenance(benchmark::State& state, TDonnees d)
{
  const typename A::C c = A::Construire(Jeu(d).Valeurs);
  const TCardinalDynArray& cles = Jeu(d).Cles;
  for (auto _ : state)
  {
    int trouves = 0;
    for (Cardinal x : cles)
      trouves += A::Contient(c, x);
    benchmark::DoNotOptimize(trouves);
  }
  state.SetItemsProcessed(state.iterations() * N);
}

template <class A>
void Reunion(benchmark::State& state, TDonnees d)
{
  const typename A::C a = A::Construire(Jeu(d).Valeurs);
  const typename A::C b = A::Construire(Jeu(d).Autres);
  for (auto _ : state)
  {
    typename A::C r = A::Reunion(a, b);
    benchmark::DoNotOptimize(A::Taille(r));
  }
  state.SetItemsProcessed(state.iterations() * 2 * N);
}

template <class A>
void Intersection(benchmark::State& state, TDonnees d)
{
  const typename A::C a = A::Construire(Jeu(d).Valeurs);
  const typename A::C b = A::Construire(Jeu(d).Autres);
  for (auto _ : state)
  {
    typename A::C r = A::Intersection(a, b);
    benchmark::DoNotOptimize(A::Taille(r));
  }
  state.SetItemsProcessed(state.iterations() * 2 * N);
}

// Heap bytes per element of a container filled one by one (the usual way,
// which leaves the set up to half again its count in capacity) and of one
// built at once from the array.
template <class A>
double OctetsParElement(TDonnees d, bool unParUn)
{
  const TCardinalDynArray& valeurs = Jeu(d).Valeurs;
  GCompter = true;
  const long long avant = GOctetsVivants;
  double resultat;
  {
    typename A::C c;
    if (unParUn)
      for (Cardinal x : valeurs)
        A::Ajouter(c, x);
    else
      c = A::Construire(valeurs);
    resultat = double(GOctetsVivants - avant + static_cast<long long>(sizeof(c))) / double(A::Taille(c));
  }
  GCompter = false;
  return resultat;
}

const char* const Operations[] = {"Ajout", "Construction", "Appartenance", "Reunion", "Intersection"};

template <class A>
void EnregistrerPour(TDonnees d)
{
  const std::string suite = std::string("/") + A::Nom + "/" + NomDonnees(d);
  benchmark::RegisterBenchmark(("Ajout" + suite).c_str(), Ajout<A>, d)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("Construction" + suite).c_str(), Construction<A>, d)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("Appartenance" + suite).c_str(), Appartenance<A>, d)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("Reunion" + suite).c_str(), Reunion<A>, d)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("Intersection" + suite).c_str(), Intersection<A>, d)->Unit(benchmark::kMicrosecond);
}

// Keeps each run's time so that the summary can set them side by side.
class TRapporteur : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    // With repetitions, the median stands for the benchmark.
    for (const Run& run : runs)
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        FTemps[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void ImprimerResume() const
  {
    std::printf("\nTime ratios (std::set / TypeEnsembleCardinal: above 1, the set is faster;\n"
                "TypeEnsembleCardinal / sorted vector: 1 is the baseline)\n");
    std::printf("%-14s %-11s %14s %14s %14s %12s %12s\n", "operation", "data", "Ensemble us", "std::set us",
                "vector us", "set/Ens", "Ens/vector");
    for (TDonnees d : {TDonnees::Aleatoires, TDonnees::Denses})
      for (const char* operation : Operations)
      {
        const double e = Temps(operation, TAdaptEnsemble::Nom, d);
        const double s = Temps(operation, TAdaptStdSet::Nom, d);
        const double v = Temps(operation, TAdaptVecteur::Nom, d);
        if (e <= 0)
          continue;
        std::printf("%-14s %-11s %14.1f %14.1f %14.1f %12.2f %12.2f\n", operation, NomDonnees(d), e, s, v,
                    s > 0 ? s / e : 0.0, v > 0 ? e / v : 0.0);
      }
  }

private:
  double Temps(const char* operation, const char* conteneur, TDonnees d) const
  {
    const auto it = FTemps.find(std::string(operation) + "/" + conteneur + "/" + NomDonnees(d));
    return it == FTemps.end() ? 0.0 : it->second;
  }

  std::map<std::string, double> FTemps;
};

void ImprimerMemoire()
{
  std::printf("\nHeap bytes per element (%d numbers; usable size of the blocks, plus the container itself)\n", N);
  std::printf("%-11s %-14s %14s %14s %14s\n", "data", "filled", "Ensemble", "std::set", "vector");
  for (TDonnees d : {TDonnees::Aleatoires, TDonnees::Denses})
    for (bool unParUn : {true, false})
      std::printf("%-11s %-14s %14.2f %14.2f %14.2f\n", NomDonnees(d), unParUn ? "one by one" : "from an array",
                  OctetsParElement<TAdaptEnsemble>(d, unParUn), OctetsParElement<TAdaptStdSet>(d, unParUn),
                  OctetsParElement<TAdaptVecteur>(d, unParUn));
}
} // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  for (TDonnees d : {TDonnees::Aleatoires, TDonnees::Denses})
  {
    EnregistrerPour<TAdaptEnsemble>(d);
    EnregistrerPour<TAdaptStdSet>(d);
    EnregistrerPour<TAdaptVecteur>(d);
  }
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  ImprimerMemoire();
  benchmark::Shutdown();
  return 0;
}
