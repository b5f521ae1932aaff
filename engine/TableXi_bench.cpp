// The table of numbered articles against a std::unordered_map and a std::map
// keyed by number doing the same work: creating 1 000 000 articles, finding
// each by number in random order, and rolling back a transaction of 100 000
// modifications (the maps keep an undo log of the values they replace).
// After the runs, a summary sets the times side by side.
//
// Each creation starts from memory the system must provide: the C library
// keeps a map's freed nodes for the next run but gives large blocks such as
// the table's back at once, so without trimming between runs the maps would
// be timed refilling warm memory and the table paying every first touch.
#include "engine/TableXi.h"
#include "engine/TransactionsXi.h"

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
constexpr Cardinal NbArticles = 1000000;
constexpr Cardinal NbModifications = 100000;

struct TypeLigne
{
  Cardinal Code;
  Integer Valeur;
  Double Montant;
  Int64 Cle;
  Integer Rang;
  Integer Genre;
};

TypeLigne Ligne(Cardinal ANumero)
{
  return {ANumero, static_cast<Integer>(ANumero * 7), ANumero * 0.5, static_cast<Int64>(ANumero) << 20, 0, 1};
}

// Every number once, in a fixed random order.
const std::vector<Cardinal>& OrdreAleatoire()
{
  static const std::vector<Cardinal> ordre = [] {
    std::vector<Cardinal> o(NbArticles);
    std::iota(o.begin(), o.end(), 1u);
    std::shuffle(o.begin(), o.end(), std::mt19937(42));
    return o;
  }();
  return ordre;
}

// --- The three containers behind one shape ---

struct TAdaptTable
{
  static constexpr const char* Nom = "TableXi";
  Possede<TXi> Table = CreerPossede<TXi>(&TArticle<TypeLigne>::DecrireArticle);

  void Creer(Cardinal ANumero)
  {
    const TypeLigne l = Ligne(ANumero);
    Table->AjouterArticle(&l);
  }
  const TypeLigne* Trouver(Cardinal ANumero) const
  {
    TArticleXi_* a = Table->TrouverArticle(ANumero);
    return a ? static_cast<const TypeLigne*>(Table->ContenuArticle(a)) : nullptr;
  }
  void Debut() { Table->InitTransaction(); }
  void Modifier(Cardinal ANumero, const TypeLigne& ALigne) { Table->ModifierContenu(ANumero, &ALigne); }
  void Annuler() { Table->Rollback(); }
};

// A map with the undo log a transaction needs: the replaced values, put
// back in reverse order.
template <class TMap>
struct TAdaptMap
{
  TMap Map;
  std::vector<std::pair<Cardinal, TypeLigne>> Journal;

  void Creer(Cardinal ANumero) { Map.emplace(ANumero, Ligne(ANumero)); }
  const TypeLigne* Trouver(Cardinal ANumero) const
  {
    auto it = Map.find(ANumero);
    return it == Map.end() ? nullptr : &it->second;
  }
  void Debut() { Journal.clear(); }
  void Modifier(Cardinal ANumero, const TypeLigne& ALigne)
  {
    auto it = Map.find(ANumero);
    Journal.emplace_back(ANumero, it->second);
    it->second = ALigne;
  }
  void Annuler()
  {
    for (auto it = Journal.rbegin(); it != Journal.rend(); ++it)
      Map.find(it->first)->second = it->second;
    Journal.clear();
  }
};

struct TAdaptUnorderedMap : TAdaptMap<std::unordered_map<Cardinal, TypeLigne>>
{
  static constexpr const char* Nom = "unordered_map";
};

struct TAdaptStdMap : TAdaptMap<std::map<Cardinal, TypeLigne>>
{
  static constexpr const char* Nom = "map";
};

template <class A>
void Remplir(A& AConteneur)
{
  for (Cardinal n = 1; n <= NbArticles; ++n)
    AConteneur.Creer(n);
}

// --- Benchmarks ---

template <class A>
void Creation(benchmark::State& state)
{
  for (auto _ : state)
  {
    auto conteneur = std::make_unique<A>();
    Remplir(*conteneur);
    benchmark::DoNotOptimize(conteneur->Trouver(NbArticles));
    state.PauseTiming();
    conteneur.reset();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * NbArticles);
}

template <class A>
void Recherche(benchmark::State& state)
{
  A conteneur;
  Remplir(conteneur);
  const std::vector<Cardinal>& ordre = OrdreAleatoire();
  for (auto _ : state)
  {
    Int64 somme = 0;
    for (Cardinal n : ordre)
      somme += conteneur.Trouver(n)->Valeur;
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * NbArticles);
}

template <class A>
void RollbackModifications(benchmark::State& state)
{
  A conteneur;
  Remplir(conteneur);
  const std::vector<Cardinal>& ordre = OrdreAleatoire();
  for (auto _ : state)
  {
    conteneur.Debut();
    for (Cardinal i = 0; i < NbModifications; ++i)
    {
      TypeLigne l = *conteneur.Trouver(ordre[i]);
      l.Valeur += 1;
      conteneur.Modifier(ordre[i], l);
    }
    conteneur.Annuler();
  }
  benchmark::DoNotOptimize(conteneur.Trouver(ordre[0]));
  state.SetItemsProcessed(state.iterations() * NbModifications);
}

const char* const Operations[] = {"Creation", "Recherche", "RollbackModifications"};

template <class A>
void EnregistrerPour()
{
  const std::string suite = std::string("/") + A::Nom;
  benchmark::RegisterBenchmark(("Creation" + suite).c_str(), Creation<A>)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Recherche" + suite).c_str(), Recherche<A>)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("RollbackModifications" + suite).c_str(), RollbackModifications<A>)
    ->Unit(benchmark::kMillisecond);
}

// Keeps each run's time so that the summary can set them side by side.
class TRapporteur : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& run : runs)
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        FTemps[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void ImprimerResume() const
  {
    std::printf("\nTimes in ms (%u articles; rollback of %u modifications); ratios above 1: the table is faster\n",
                NbArticles, NbModifications);
    std::printf("%-22s %12s %14s %12s %14s %12s\n", "operation", "TableXi", "unordered_map", "map", "umap/TableXi",
                "map/TableXi");
    for (const char* operation : Operations)
    {
      const double t = Temps(operation, TAdaptTable::Nom);
      const double u = Temps(operation, TAdaptUnorderedMap::Nom);
      const double m = Temps(operation, TAdaptStdMap::Nom);
      if (t <= 0)
        continue;
      std::printf("%-22s %12.2f %14.2f %12.2f %14.2f %12.2f\n", operation, t, u, m, u / t, m / t);
    }
  }

private:
  double Temps(const char* AOperation, const char* AConteneur) const
  {
    const auto it = FTemps.find(std::string(AOperation) + "/" + AConteneur);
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
  EnregistrerPour<TAdaptTable>();
  EnregistrerPour<TAdaptUnorderedMap>();
  EnregistrerPour<TAdaptStdMap>();
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  benchmark::Shutdown();
  return 0;
}
