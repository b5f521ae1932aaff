// A loopback call (proxy, binary formatter, executing side) against the
// same call made directly: a few simple parameters, and an array of 10^4
// integers. The ratio to the direct call is printed as a counter.
#include "invocation/services/ServicesEssai_test.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace {

// Seconds per call of f, measured over n calls.
template <class F>
double SecondesParAppel(F&& f, int n)
{
  const auto debut = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i)
    f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / n;
}

void Mesurer(benchmark::State& state, IServiceEssai* direct, IServiceEssai* distant, bool tableau)
{
  std::vector<Integer> valeurs(10000);
  std::iota(valeurs.begin(), valeurs.end(), 0);
  Integer compteur = 0;
  String texte;
  auto appeler = [&](IServiceEssai* s) {
    if (tableau)
      benchmark::DoNotOptimize(s->Sommer(valeurs, texte));
    else
      s->Placer({1, 2}, 0.5, compteur);
    benchmark::DoNotOptimize(compteur);
  };
  for (auto _ : state)
    appeler(distant);
  const int n = tableau ? 200 : 20000;
  const double tempsDirect = SecondesParAppel([&] { appeler(direct); }, n);
  const double tempsDistant = SecondesParAppel([&] { appeler(distant); }, n);
  state.counters["rapport_boucle_sur_direct"] = tempsDistant / tempsDirect;
  state.counters["us_par_appel_boucle"] = tempsDistant * 1e6;
}

void BM_AppelSimple(benchmark::State& state)
{
  TBoucleEssai boucle;
  Intf<IServiceEssai> distant = boucle.Distant();
  Mesurer(state, boucle.Service, distant.Get(), false);
}
BENCHMARK(BM_AppelSimple);

void BM_AppelTableau10000(benchmark::State& state)
{
  TBoucleEssai boucle;
  Intf<IServiceEssai> distant = boucle.Distant();
  Mesurer(state, boucle.Service, distant.Get(), true);
}
BENCHMARK(BM_AppelTableau10000);

} // namespace

BENCHMARK_MAIN();
