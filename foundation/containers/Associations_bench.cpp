// The association of article numbers against std::map and
// std::unordered_map at 10^3 to 10^6 couples: insertion in ascending key
// order (article numbers are mostly handed out that way) and in random
// order, lookups (half of the keys present) and a walk over every couple.
// After the runs, a summary gives the time ratios association / baseline
// with the goals against std::map.
#include "foundation/containers/Associations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
constexpr int Tailles[] = {1000, 10000, 100000, 1000000};
constexpr int NMax = 1000000;
constexpr Cardinal Defaut = 0;
// Keys from here on are never inserted.
constexpr Cardinal Absente = 8u * NMax;

enum class TOrdre
{
  Croissant, // keys 0 .. N-1 in ascending order
  Aleatoire  // random distinct keys in random order
};

const char* NomOrdre(TOrdre o)
{
  return o == TOrdre::Croissant ? "Croissant" : "Aleatoire";
}

struct TJeu
{
  TCardinalDynArray Cles;       // in the order of insertion
  TCardinalDynArray Valeurs;    // never the default value
  TCardinalDynArray Recherches; // half of them present
};

const TJeu& Jeu(TOrdre o, int N)
{
  static std::map<std::pair<int, TOrdre>, std::unique_ptr<TJeu>> jeux;
  std::unique_ptr<TJeu>& jeu = jeux[{N, o}];
  if (!jeu)
  {
    jeu = std::make_unique<TJeu>();
    std::mt19937 alea(20240917);
    jeu->Cles.resize(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i)
      jeu->Cles[static_cast<std::size_t>(i)] = (o == TOrdre::Croissant ? 1u : 7u) * static_cast<Cardinal>(i);
    if (o == TOrdre::Aleatoire)
      std::shuffle(jeu->Cles.begin(), jeu->Cles.end(), alea);
    for (int i = 0; i < N; ++i)
      jeu->Valeurs.push_back(1 + alea() % 1000000u);
    for (int i = 0; i < N; ++i)
      jeu->Recherches.push_back(i % 2 ? jeu->Cles[alea() % static_cast<unsigned>(N)] : Absente + alea() % NMax);
  }
  return *jeu;
}

struct TAdaptAssociation
{
  static constexpr const char* Nom = "TAssociationCardinalCardinal";
  using C = Possede<TAssociationCardinalCardinal>;
  static C Creer() { return CreerPossede<TAssociationCardinalCardinal>(Defaut, false); }
  static void Ajouter(C& c, Cardinal k, Cardinal v) { c->SetValeur(k, v); }
  static Cardinal Chercher(C& c, Cardinal k) { return c->GetValeur(k); }
  static Cardinal Parcourir(C& c)
  {
    Cardinal somme = 0;
    Cardinal k, v;
    for (Boolean ok = c->PremierCouple(k, v); ok; ok = c->CoupleSuivant(k, v))
      somme += k ^ v;
    return somme;
  }
};

template <class TMap>
struct TAdaptMap
{
  using C = TMap;
  static C Creer() { return C(); }
  static void Ajouter(C& c, Cardinal k, Cardinal v) { c[k] = v; }
  static Cardinal Chercher(C& c, Cardinal k)
  {
    const auto it = c.find(k);
    return it == c.end() ? Defaut : it->second;
  }
  static Cardinal Parcourir(C& c)
  {
    Cardinal somme = 0;
    for (const auto& [k, v] : c)
      somme += k ^ v;
    return somme;
  }
};

struct TAdaptStdMap : TAdaptMap<std::map<Cardinal, Cardinal>>
{
  static constexpr const char* Nom = "std::map";
};

struct TAdaptUnorderedMap : TAdaptMap<std::unordered_map<Cardinal, Cardinal>>
{
  static constexpr const char* Nom = "std::unordered_map";
};

template <class A>
typename A::C Remplir(TOrdre o, int N)
{
  const TJeu& jeu = Jeu(o, N);
  typename A::C c = A::Creer();
  for (std::size_t i = 0; i < jeu.Cles.size(); ++i)
    A::Ajouter(c, jeu.Cles[i], jeu.Valeurs[i]);
  return c;
}

template <class A>
void Insertion(benchmark::State& state, TOrdre o, int N)
{
  Jeu(o, N); // made before the timing
  for (auto _ : state)
  {
    typename A::C c = Remplir<A>(o, N);
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations() * N);
}

template <class A>
void Recherche(benchmark::State& state, TOrdre o, int N)
{
  typename A::C c = Remplir<A>(o, N);
  // Few searches come in several orders taken in turn: the very same short
  // sequence again and again lets the branch predictor learn the searches'
  // paths, which no real use enjoys.
  std::vector<TCardinalDynArray> listes{Jeu(o, N).Recherches};
  std::mt19937 alea(5);
  while (N <= 10000 && listes.size() < 16)
  {
    listes.push_back(listes.front());
    std::shuffle(listes.back().begin(), listes.back().end(), alea);
  }
  std::size_t tour = 0;
  for (auto _ : state)
  {
    Cardinal somme = 0;
    for (Cardinal k : listes[tour++ % listes.size()])
      somme += A::Chercher(c, k);
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * N);
}

template <class A>
void Parcours(benchmark::State& state, TOrdre o, int N)
{
  typename A::C c = Remplir<A>(o, N);
  for (auto _ : state)
    benchmark::DoNotOptimize(A::Parcourir(c));
  state.SetItemsProcessed(state.iterations() * N);
}

// An operation and the goal of the ratio association / std::map (0: none).
struct TypeOperation
{
  const char* Nom;
  double But;
};

const TypeOperation Operations[] = {{"Insertion", 1.5}, {"Recherche", 1.0}, {"Parcours", 0}};

std::string NomRun(const char* AOperation, const char* AConteneur, TOrdre o, int N)
{
  return std::string(AOperation) + "/" + AConteneur + "/" + NomOrdre(o) + "/" + std::to_string(N);
}

template <class A>
void EnregistrerPour(TOrdre o, int N)
{
  const auto enregistrer = [&](const char* AOperation, void (*ABench)(benchmark::State&, TOrdre, int)) {
    auto* b = benchmark::RegisterBenchmark(NomRun(AOperation, A::Nom, o, N).c_str(), ABench, o, N);
    b->Unit(benchmark::kMicrosecond);
    if (N >= 100000)
      b->Iterations(N >= 1000000 ? 1 : 3);
  };
  enregistrer("Insertion", Insertion<A>);
  enregistrer("Recherche", Recherche<A>);
  enregistrer("Parcours", Parcours<A>);
}

// Keeps each run's time so that the summary can set them side by side.
class TRapporteur : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& run : runs)
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        FTemps[run.run_name.function_name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }

  void ImprimerResume() const
  {
    std::printf("\nCPU times in us; ratios association / baseline (below 1: the association is faster)\n");
    std::printf("%-10s %-10s %8s %14s %12s %14s %10s %10s %6s\n", "operation", "keys", "couples", "association",
                "std::map", "unordered_map", "/map", "/unordered", "goal");
    for (const TypeOperation& operation : Operations)
      for (TOrdre o : {TOrdre::Croissant, TOrdre::Aleatoire})
        for (int n : Tailles)
        {
          const double a = Temps(NomRun(operation.Nom, TAdaptAssociation::Nom, o, n)) * 1e6;
          const double m = Temps(NomRun(operation.Nom, TAdaptStdMap::Nom, o, n)) * 1e6;
          const double u = Temps(NomRun(operation.Nom, TAdaptUnorderedMap::Nom, o, n)) * 1e6;
          if (a <= 0 || m <= 0 || u <= 0)
            continue;
          const char* but = operation.But <= 0 ? "" : a / m <= operation.But ? "met" : "MISSED";
          std::printf("%-10s %-10s %8d %14.1f %12.1f %14.1f %10.2f %10.2f %6s\n", operation.Nom, NomOrdre(o), n, a, m,
                      u, a / m, a / u, but);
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
  for (int n : Tailles)
    for (TOrdre o : {TOrdre::Croissant, TOrdre::Aleatoire})
    {
      EnregistrerPour<TAdaptStdMap>(o, n);
      EnregistrerPour<TAdaptUnorderedMap>(o, n);
      EnregistrerPour<TAdaptAssociation>(o, n);
    }
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  benchmark::Shutdown();
  return 0;
}
