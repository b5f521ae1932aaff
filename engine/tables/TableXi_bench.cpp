// The table of numbered articles against a std::unordered_map and a std::map
// doing the same work: creating 1 000 000 articles, finding each by number in
// random order, finding each through a unique index on its key field (the
// maps keyed by that field), walking that index in key order (the std::map in
// order, the unordered_map in its own order for reference), and rolling back
// a transaction of 100 000 modifications (the maps keep an undo log of the
// values they replace). The baselines of each operation run first, so that
// the table's rows carry the ratios as counters; after the runs, a summary
// sets the times side by side.
//
// Each creation starts from memory the system must provide: the C library
// keeps a map's freed nodes for the next run but gives large blocks such as
// the table's back at once, so without trimming between runs the maps would
// be timed refilling warm memory and the table paying every first touch.
#include "engine/tables/IndexXi.h"
#include "engine/tables/TableXi.h"
#include "engine/tables/TransactionsXi.h"

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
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

// The index needs the key field described; the other benchmarks never ask
// for the fields.
const TDescriptionRecord& DecrireRecord(const TypeLigne*)
{
  static const TDescriptionRecord d{"TypeLigne",
                                    {Champ(u"Valeur", &TypeLigne::Valeur), Champ(u"Cle", &TypeLigne::Cle)}};
  return d;
}

void RendreMemoire()
{
#ifdef __GLIBC__
  malloc_trim(0);
#endif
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

// The same table with a unique comparison index on the key field, declared
// before the articles come.
struct TAdaptTableIndexee : TAdaptTable
{
  TIndexComparaison_* Index = Declarer(Table.get());

  static TIndexComparaison_* Declarer(TXi* ATable)
  {
    Possede<TObject> objetFiltre;
    TypeFiltreIndex filtre;
    PreparerFiltreIndex(ATable, u"", true, objetFiltre, filtre);
    return ::Creer<TIndexComparaison_>(ATable, std::move(objetFiltre), filtre,
                                       TComparateurChamps::CreerDepuisChamps({u"Cle"}, ATable->GetInfosChamps()));
  }

  const TypeLigne* TrouverParCle(Int64 ACle) const
  {
    TypeLigne cherche{};
    cherche.Cle = ACle;
    const Cardinal numero = Index->ChercherNumero(&cherche, 0);
    return numero != 0 ? Trouver(numero) : nullptr;
  }
  // Visits every article in key order.
  template <class F>
  void Parcourir(F AVisiter) const
  {
    TIterateurIndexXi it;
    it.Initialiser(Index);
    while (it.MoveNext())
      AVisiter(*Trouver(it.Numero()));
  }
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

// A map keyed by the key field.
template <class TMap>
struct TAdaptMapCle
{
  TMap Map;

  void Creer(Cardinal ANumero)
  {
    const TypeLigne l = Ligne(ANumero);
    Map.emplace(l.Cle, l);
  }
  const TypeLigne* TrouverParCle(Int64 ACle) const
  {
    auto it = Map.find(ACle);
    return it == Map.end() ? nullptr : &it->second;
  }
  template <class F>
  void Parcourir(F AVisiter) const
  {
    for (const auto& [cle, ligne] : Map)
      AVisiter(ligne);
  }
};

struct TAdaptUnorderedMapCle : TAdaptMapCle<std::unordered_map<Int64, TypeLigne>>
{
  static constexpr const char* Nom = TAdaptUnorderedMap::Nom;
};

struct TAdaptStdMapCle : TAdaptMapCle<std::map<Int64, TypeLigne>>
{
  static constexpr const char* Nom = TAdaptStdMap::Nom;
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
  // The benchmark before may have left freed memory behind.
  RendreMemoire();
  for (auto _ : state)
  {
    auto conteneur = std::make_unique<A>();
    Remplir(*conteneur);
    benchmark::DoNotOptimize(conteneur->Trouver(NbArticles));
    state.PauseTiming();
    conteneur.reset();
    RendreMemoire();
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
void RechercheParCle(benchmark::State& state)
{
  A conteneur;
  Remplir(conteneur);
  const std::vector<Cardinal>& ordre = OrdreAleatoire();
  std::vector<Int64> cles(ordre.size());
  std::transform(ordre.begin(), ordre.end(), cles.begin(), [](Cardinal n) { return Ligne(n).Cle; });
  for (auto _ : state)
  {
    Int64 somme = 0;
    for (Int64 cle : cles)
      somme += conteneur.TrouverParCle(cle)->Valeur;
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * NbArticles);
}

template <class A>
void Parcours(benchmark::State& state)
{
  A conteneur;
  Remplir(conteneur);
  Cardinal nombre = 0;
  for (auto _ : state)
  {
    Int64 somme = 0;
    nombre = 0;
    conteneur.Parcourir([&](const TypeLigne& ALigne) {
      somme += ALigne.Valeur;
      ++nombre;
    });
    benchmark::DoNotOptimize(somme);
  }
  if (nombre != NbArticles)
    state.SkipWithError("the walk missed articles");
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

const char* const Operations[] = {"Creation", "Recherche", "RechercheParCle", "Parcours", "RollbackModifications"};

template <class A>
void Enregistrer(const char* AOperation, void (*ABenchmark)(benchmark::State&))
{
  benchmark::RegisterBenchmark((std::string(AOperation) + "/" + A::Nom).c_str(), ABenchmark)
    ->Unit(benchmark::kMillisecond);
}

// The baselines before the table, operation by operation.
void EnregistrerTout()
{
  Enregistrer<TAdaptUnorderedMap>("Creation", Creation<TAdaptUnorderedMap>);
  Enregistrer<TAdaptStdMap>("Creation", Creation<TAdaptStdMap>);
  Enregistrer<TAdaptTable>("Creation", Creation<TAdaptTable>);
  Enregistrer<TAdaptUnorderedMap>("Recherche", Recherche<TAdaptUnorderedMap>);
  Enregistrer<TAdaptStdMap>("Recherche", Recherche<TAdaptStdMap>);
  Enregistrer<TAdaptTable>("Recherche", Recherche<TAdaptTable>);
  Enregistrer<TAdaptUnorderedMapCle>("RechercheParCle", RechercheParCle<TAdaptUnorderedMapCle>);
  Enregistrer<TAdaptStdMapCle>("RechercheParCle", RechercheParCle<TAdaptStdMapCle>);
  Enregistrer<TAdaptTableIndexee>("RechercheParCle", RechercheParCle<TAdaptTableIndexee>);
  Enregistrer<TAdaptUnorderedMapCle>("Parcours", Parcours<TAdaptUnorderedMapCle>);
  Enregistrer<TAdaptStdMapCle>("Parcours", Parcours<TAdaptStdMapCle>);
  Enregistrer<TAdaptTableIndexee>("Parcours", Parcours<TAdaptTableIndexee>);
  Enregistrer<TAdaptUnorderedMap>("RollbackModifications", RollbackModifications<TAdaptUnorderedMap>);
  Enregistrer<TAdaptStdMap>("RollbackModifications", RollbackModifications<TAdaptStdMap>);
  Enregistrer<TAdaptTable>("RollbackModifications", RollbackModifications<TAdaptTable>);
}

// Keeps each run's time so that the summary can set them side by side.
class TRapporteur : public benchmark::ConsoleReporter
{
public:
  // A table's row gets the ratios to the baselines that ran before it
  // (above 1: the table is faster).
  void ReportRuns(const std::vector<Run>& runs) override
  {
    std::vector<Run> rapportes(runs);
    for (Run& run : rapportes)
    {
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && run.aggregate_name != "median"))
        continue;
      const std::string& nom = run.run_name.function_name;
      const double t = run.GetAdjustedRealTime();
      FTemps[nom] = t;
      const std::string::size_type barre = nom.find('/');
      if (t <= 0 || barre == std::string::npos || nom.compare(barre + 1, std::string::npos, TAdaptTable::Nom) != 0)
        continue;
      const std::string operation = nom.substr(0, barre);
      for (const char* base : {TAdaptUnorderedMap::Nom, TAdaptStdMap::Nom})
      {
        const double b = Temps(operation.c_str(), base);
        if (b > 0)
          run.counters[std::string(base) + "/" + TAdaptTable::Nom] = benchmark::Counter(b / t);
      }
    }
    ConsoleReporter::ReportRuns(rapportes);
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
  EnregistrerTout();
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  benchmark::Shutdown();
  return 0;
}
