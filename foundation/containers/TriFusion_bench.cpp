#include "foundation/containers/TriFusion.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {
Integer Comparer(const Integer& X, const Integer& Y)
{
  return X < Y ? -1 : (X > Y ? 1 : 0);
}

std::vector<Integer> Donnees(Integer n, bool presqueTrie)
{
  std::vector<Integer> v(static_cast<std::size_t>(n));
  std::mt19937 alea(11);
  if (presqueTrie)
  {
    std::iota(v.begin(), v.end(), 0);
    for (Integer i = 0; i < n / 100; ++i)
      std::swap(v[alea() % n], v[alea() % n]);
  }
  else
    for (auto& x : v)
      x = static_cast<Integer>(alea() % 1000);
  return v;
}

void Trier(benchmark::State& state, bool presqueTrie)
{
  const auto source = Donnees(static_cast<Integer>(state.range(0)), presqueTrie);
  for (auto _ : state)
  {
    state.PauseTiming();
    auto v = source;
    state.ResumeTiming();
    TMergeSort<Integer>::Sort(v, Comparer);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TriFusionAleatoire(benchmark::State& state)
{
  Trier(state, false);
}
void BM_TriFusionPresqueTrie(benchmark::State& state)
{
  Trier(state, true);
}
} // namespace

BENCHMARK(BM_TriFusionAleatoire)->Range(1 << 10, 1 << 20);
BENCHMARK(BM_TriFusionPresqueTrie)->Range(1 << 10, 1 << 20);

BENCHMARK_MAIN();
