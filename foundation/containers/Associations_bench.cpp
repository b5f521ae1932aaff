// The association of article numbers against std::unordered_map over a
// million couples: insertion in ascending key order (article numbers are
// mostly handed out that way) and in random order, lookups (half of the
// keys present) and a walk over every couple. After the runs, a summary
// gives the time ratios.
#include "foundation/containers/Associations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
constexpr int N = 1000000;
constexpr Cardinal Defaut = 0;
// Keys from here on are never inserted.
constexpr Cardinal Absente = 8u * N;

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

const TJeu& Jeu(TOrdre o)
{
  static const std::vector<TJeu> jeux = [] {
    std::vector<TJeu> r(2);
    std::mt19937 alea(20240917);
    TJeu& croissant = r[0];
    croissant.Cles.resize(N);
    std::iota(croissant.Cles.begin(), croissant.Cles.end(), 0u);
    TJeu& aleatoire = r[1];
    aleatoire.Cles.resize(N);
    for (int i = 0; i < N; ++i)
      aleatoire.Cles[static_cast<std::size_t>(i)] = 7u * static_cast<Cardinal>(i);
    std::shuffle(aleatoire.Cles.begin(), aleatoire.Cles.end(), alea);
    for (TJeu* j : {&croissant, &aleatoire})
    {
      for (int i = 0; i < N; ++i)
        j->Valeurs.push_back(1 + alea() % 1000000u);
      for (int i = 0; i < N; ++i)
        j->Recherches.push_back(i % 2 ? j->Cles[alea() % N] : Absente + alea() % N);
    }
    return r;
  }();
  return jeux[o == TOrdre::Croissant ? 0 : 1];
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

struct TAdaptUnorderedMap
{
  static constexpr const char* Nom = "std::unordered_map";
  using C = std::unordered_map<Cardinal, Cardinal>;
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

template <class A>
typename A::C Remplir(TOrdre o)
{
  const TJeu& jeu = Jeu(o);
  typename A::C c = A::Creer();
  for (std::size_t i = 0; i < jeu.Cles.size(); ++i)
    A::Ajouter(c, jeu.Cles[i], jeu.Valeurs[i]);
  return c;
}

template <class A>
void Insertion(benchmark::State& state, TOrdre o)
{
  Jeu(o); // made before the timing
  for (auto _ : state)
  {
    typename A::C c = Remplir<A>(o);
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations() * N);
}

template <class A>
void Recherche(benchmark::State& state, TOrdre o)
{
  typename A::C c = Remplir<A>(o);
  const TCardinalDynArray& cles = Jeu(o).Recherches;
  for (auto _ : state)
  {
    Cardinal somme = 0;
    for (Cardinal k : cles)
      somme += A::Chercher(c, k);
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * N);
}

template <class A>
void Parcours(benchmark::State& state, TOrdre o)
{
  typename A::C c = Remplir<A>(o);
  for (auto _ : state)
    benchmark::DoNotOptimize(A::Parcourir(c));
  state.SetItemsProcessed(state.iterations() * N);
}

const char* const Operations[] = {"Insertion", "Recherche", "Parcours"};

template <class A>
void EnregistrerPour(TOrdre o)
{
  const std::string suite = std::string("/") + A::Nom + "/" + NomOrdre(o);
  auto* insertion = benchmark::RegisterBenchmark(("Insertion" + suite).c_str(), Insertion<A>, o);
  insertion->Unit(benchmark::kMillisecond);
  // Random insertion into the sorted index moves half of it each time: one
  // run of a million takes long enough to measure.
  if (o == TOrdre::Aleatoire)
    insertion->Iterations(1);
  benchmark::RegisterBenchmark(("Recherche" + suite).c_str(), Recherche<A>, o)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Parcours" + suite).c_str(), Parcours<A>, o)->Unit(benchmark::kMillisecond);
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
    std::printf("\nTime ratios over %d couples (association / std::unordered_map: below 1, the association is "
                "faster)\n",
                N);
    std::printf("%-10s %-10s %16s %16s %10s\n", "operation", "keys", "Association ms", "unordered ms", "ratio");
    for (TOrdre o : {TOrdre::Croissant, TOrdre::Aleatoire})
      for (const char* operation : Operations)
      {
        const double a = Temps(operation, TAdaptAssociation::Nom, o);
        const double u = Temps(operation, TAdaptUnorderedMap::Nom, o);
        if (a <= 0 || u <= 0)
          continue;
        std::printf("%-10s %-10s %16.1f %16.1f %10.2f\n", operation, NomOrdre(o), a, u, a / u);
      }
  }

private:
  double Temps(const char* operation, const char* conteneur, TOrdre o) const
  {
    const auto it = FTemps.find(std::string(operation) + "/" + conteneur + "/" + NomOrdre(o));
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
  for (TOrdre o : {TOrdre::Croissant, TOrdre::Aleatoire})
  {
    EnregistrerPour<TAdaptAssociation>(o);
    EnregistrerPour<TAdaptUnorderedMap>(o);
  }
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  benchmark::Shutdown();
  return 0;
}
