// The merge sort against std::stable_sort at 10^3 to 10^6 elements, with
// keys already ascending, nearly sorted (one swap per hundred elements) and
// shuffled. Both get the same comparison, visible to the compiler so that
// both inline it: the three-way one the merge sort takes, and for
// std::stable_sort the "less" made of it. Each merge sort row carries the
// ratio merge sort / std::stable_sort of the run before it; a summary sets
// them beside the goal after the runs.
#include "foundation/containers/TriFusion.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr Integer Tailles[] = {1000, 10000, 100000, 1000000};
constexpr double But = 1.2;

// An element the size of an index entry: a key and an article number.
struct TypeElement
{
  Integer Cle;
  Cardinal Numero;
};

struct TComparer
{
  Integer operator()(const TypeElement& X, const TypeElement& Y) const
  {
    return X.Cle < Y.Cle ? -1 : (X.Cle > Y.Cle ? 1 : 0);
  }
};

enum class TDonnees
{
  Croissantes,
  PresqueTriees,
  Melangees
};

const char* NomDonnees(TDonnees ADonnees)
{
  switch (ADonnees)
  {
  case TDonnees::Croissantes:
    return "croissantes";
  case TDonnees::PresqueTriees:
    return "presque_triees";
  default:
    return "melangees";
  }
}

// Keys with repeats (a tenth as many values as elements), so that stability
// matters.
std::vector<TypeElement> Donnees(Integer n, TDonnees ADonnees, unsigned AGraine)
{
  std::vector<TypeElement> v(static_cast<std::size_t>(n));
  for (Integer i = 0; i < n; ++i)
    v[static_cast<std::size_t>(i)] = {i / 10, 0};
  std::mt19937 alea(AGraine);
  if (ADonnees == TDonnees::PresqueTriees)
    for (Integer i = 0; i < n / 100; ++i)
      std::swap(v[alea() % n], v[alea() % n]);
  else if (ADonnees == TDonnees::Melangees)
    std::shuffle(v.begin(), v.end(), alea);
  // Numbered in the given order: a stable sort keeps equal keys in it.
  for (Integer i = 0; i < n; ++i)
    v[static_cast<std::size_t>(i)].Numero = static_cast<Cardinal>(i);
  return v;
}

void Verifier(benchmark::State& state, const std::vector<TypeElement>& v)
{
  for (std::size_t i = 1; i < v.size(); ++i)
    if (v[i - 1].Cle > v[i].Cle || (v[i - 1].Cle == v[i].Cle && v[i - 1].Numero > v[i].Numero))
    {
      state.SkipWithError("not sorted stably");
      return;
    }
}

template <class FTrier>
void Trier(benchmark::State& state, Integer n, TDonnees ADonnees, FTrier ATrier)
{
  // Small inputs come in several shuffles taken in turn: sorting the very
  // same small input again and again lets the branch predictor learn it,
  // which no real sort enjoys.
  std::vector<std::vector<TypeElement>> sources;
  for (unsigned graine = 11; sources.size() < (n <= 10000 ? 16u : 1u); ++graine)
    sources.push_back(Donnees(n, ADonnees, graine));
  std::vector<TypeElement> v;
  std::size_t tour = 0;
  for (auto _ : state)
  {
    // The copy is timed too (a few percent of a sort, the same for both
    // sorts): pausing the clock for it costs more than it does.
    v = sources[tour++ % sources.size()];
    ATrier(v);
    benchmark::DoNotOptimize(v.data());
  }
  Verifier(state, v);
  state.SetItemsProcessed(state.iterations() * n);
}

void TriFusion(benchmark::State& state, Integer n, TDonnees ADonnees)
{
  Trier(state, n, ADonnees, [](std::vector<TypeElement>& v) { TMergeSort<TypeElement>::Sort(v, TComparer{}); });
}

void StableSort(benchmark::State& state, Integer n, TDonnees ADonnees)
{
  Trier(state, n, ADonnees, [](std::vector<TypeElement>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](const TypeElement& X, const TypeElement& Y) { return TComparer{}(X, Y) < 0; });
  });
}

std::string NomRun(const char* ATri, TDonnees ADonnees, Integer n)
{
  return std::string(ATri) + "/" + NomDonnees(ADonnees) + "/" + std::to_string(n);
}

const TDonnees ToutesDonnees[] = {TDonnees::Croissantes, TDonnees::PresqueTriees, TDonnees::Melangees};

class TRapporteur : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    std::vector<Run> rapportes(runs);
    for (Run& run : rapportes)
    {
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && run.aggregate_name != "median"))
        continue;
      const std::string& nom = run.run_name.function_name;
      const double t = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      FTemps[nom] = t;
      if (nom.rfind("TriFusion/", 0) != 0)
        continue;
      const auto base = FTemps.find("stable_sort" + nom.substr(nom.find('/')));
      if (base != FTemps.end() && base->second > 0)
        run.counters["/stable_sort"] = benchmark::Counter(t / base->second);
    }
    ConsoleReporter::ReportRuns(rapportes);
  }

  void ImprimerResume() const
  {
    std::printf("\nCPU times in us; ratio = merge sort / std::stable_sort, goal at most %.1f\n", But);
    std::printf("%-16s %9s %12s %12s %8s %6s\n", "data", "elements", "merge sort", "stable_sort", "ratio", "goal");
    for (TDonnees donnees : ToutesDonnees)
      for (Integer n : Tailles)
      {
        const double t = Temps(NomRun("TriFusion", donnees, n)) * 1e6;
        const double b = Temps(NomRun("stable_sort", donnees, n)) * 1e6;
        if (t > 0 && b > 0)
          std::printf("%-16s %9d %12.1f %12.1f %8.2f %6s\n", NomDonnees(donnees), n, t, b, t / b,
                      t / b <= But ? "met" : "MISSED");
      }
  }

private:
  double Temps(const std::string& ANom) const
  {
    const auto it = FTemps.find(ANom);
    return it == FTemps.end() ? 0.0 : it->second;
  }

  std::map<std::string, double> FTemps;
};
} // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  // The baseline just before the merge sort it measures.
  for (TDonnees donnees : ToutesDonnees)
    for (Integer n : Tailles)
    {
      benchmark::RegisterBenchmark(NomRun("stable_sort", donnees, n).c_str(), StableSort, n, donnees)
        ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(NomRun("TriFusion", donnees, n).c_str(), TriFusion, n, donnees)
        ->Unit(benchmark::kMicrosecond);
    }
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  benchmark::Shutdown();
  return 0;
}
