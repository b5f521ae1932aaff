// The association of article numbers against std::map and
// std::unordered_map at 10^3 to 10^6 couples: insertion in ascending key
// order (article numbers are mostly handed out that way) and in random
// order, lookups (half of the keys present) and a walk over every couple.
// After the runs, a summary gives the time ratios association / baseline
// with the goals against std::map.
//
// Below 10^5 couples a run lasts microseconds, and two runs half a second
// apart meet different loads of a shared machine: the ratio to std::map
// swung with them. There the association and std::map also run in turns
// inside one benchmark, a slice each of at least 2^16 operations, each
// slice timed on the thread's CPU clock; the summary takes both times, and
// so their ratio, from those turns.
#include "foundation/containers/Associations.h"

#include <benchmark/benchmark.h>

#include <time.h>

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

// Few searches come in several orders taken in turn: the very same short
// sequence again and again lets the branch predictor learn the searches'
// paths, which no real use enjoys.
std::vector<TCardinalDynArray> ListesRecherches(TOrdre o, int N)
{
  std::vector<TCardinalDynArray> listes{Jeu(o, N).Recherches};
  std::mt19937 alea(5);
  while (N <= 10000 && listes.size() < 16)
  {
    listes.push_back(listes.front());
    std::shuffle(listes.back().begin(), listes.back().end(), alea);
  }
  return listes;
}

template <class A>
void Recherche(benchmark::State& state, TOrdre o, int N)
{
  typename A::C c = Remplir<A>(o, N);
  const std::vector<TCardinalDynArray> listes = ListesRecherches(o, N);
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

// The thread's CPU time, in seconds.
double TempsProcesseur()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Operations per timed slice of the paired runs: enough that the clock's
// reading costs nothing beside them.
constexpr int OperationsParTranche = 1 << 16;

// The work of one slice of a paired run: ATours fillings, or ATours passes
// of lookups (the lists taken in turn from ATour on) on the container made
// beforehand; gives a sum to keep.
template <class A>
Cardinal Tranche(Boolean AInsertion, typename A::C& AConteneur, const TJeu& AJeu,
                 const std::vector<TCardinalDynArray>& AListes, std::size_t ATour, int ATours)
{
  Cardinal somme = 0;
  for (int t = 0; t < ATours; ++t)
    if (AInsertion)
    {
      typename A::C c = A::Creer();
      for (std::size_t i = 0; i < AJeu.Cles.size(); ++i)
        A::Ajouter(c, AJeu.Cles[i], AJeu.Valeurs[i]);
      benchmark::DoNotOptimize(c);
    }
    else
      for (Cardinal k : AListes[(ATour + static_cast<std::size_t>(t)) % AListes.size()])
        somme += A::Chercher(AConteneur, k);
  return somme;
}

// The association and std::map in turns (in both orders, so that neither
// always follows the other); the times per operation of each come out as
// counters, the iteration's time as their sum.
void EnTours(benchmark::State& state, Boolean AInsertion, TOrdre o, int N)
{
  const TJeu& jeu = Jeu(o, N);
  auto association = Remplir<TAdaptAssociation>(o, N);
  auto map = Remplir<TAdaptStdMap>(o, N);
  const std::vector<TCardinalDynArray> listes = ListesRecherches(o, N);
  const int tours = std::max(1, OperationsParTranche / N);
  double tempsAssociation = 0;
  double tempsMap = 0;
  Cardinal somme = 0;
  Boolean associationDabord = true;
  std::size_t tour = 0;
  for (auto _ : state)
  {
    double iteration = 0;
    for (int passe = 0; passe < 2; ++passe)
    {
      const double debut = TempsProcesseur();
      if (associationDabord == (passe == 0))
      {
        somme += Tranche<TAdaptAssociation>(AInsertion, association, jeu, listes, tour, tours);
        const double t = TempsProcesseur() - debut;
        tempsAssociation += t;
        iteration += t;
      }
      else
      {
        somme += Tranche<TAdaptStdMap>(AInsertion, map, jeu, listes, tour, tours);
        const double t = TempsProcesseur() - debut;
        tempsMap += t;
        iteration += t;
      }
    }
    associationDabord = !associationDabord;
    tour += static_cast<std::size_t>(tours);
    state.SetIterationTime(iteration);
  }
  benchmark::DoNotOptimize(somme);
  const double operations = static_cast<double>(state.iterations()) * tours * N;
  state.counters["association_ns"] = tempsAssociation / operations * 1e9;
  state.counters["map_ns"] = tempsMap / operations * 1e9;
  state.counters["ratio"] = tempsMap > 0 ? tempsAssociation / tempsMap : 0;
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

const char* const NomEnTours = "association+std::map";

void EnregistrerEnTours(TOrdre o, int N)
{
  for (const char* operation : {"Insertion", "Recherche"})
  {
    const Boolean insertion = std::string(operation) == "Insertion";
    benchmark::RegisterBenchmark(NomRun(operation, NomEnTours, o, N).c_str(),
                                 [=](benchmark::State& state) { EnTours(state, insertion, o, N); })
      ->UseManualTime()
      ->MinTime(0.5);
  }
}

// Keeps each run's time so that the summary can set them side by side.
class TRapporteur : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& run : runs)
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
      {
        const std::string& nom = run.run_name.function_name;
        FTemps[nom] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // A paired run: each side's time for the N operations of a run.
        const auto association = run.counters.find("association_ns");
        const auto map = run.counters.find("map_ns");
        if (association != run.counters.end() && map != run.counters.end())
        {
          const double n = std::stod(nom.substr(nom.rfind('/') + 1));
          FTempsEnTours[nom] = {association->second.value * n * 1e-9, map->second.value * n * 1e-9};
        }
      }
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
          double a = Temps(NomRun(operation.Nom, TAdaptAssociation::Nom, o, n)) * 1e6;
          double m = Temps(NomRun(operation.Nom, TAdaptStdMap::Nom, o, n)) * 1e6;
          const double u = Temps(NomRun(operation.Nom, TAdaptUnorderedMap::Nom, o, n)) * 1e6;
          // Taken in turns: both times from the paired run.
          const auto paire = FTempsEnTours.find(NomRun(operation.Nom, NomEnTours, o, n));
          const Boolean enTours = paire != FTempsEnTours.end();
          if (enTours)
          {
            a = paire->second.first * 1e6;
            m = paire->second.second * 1e6;
          }
          if (a <= 0 || m <= 0 || u <= 0)
            continue;
          const char* but = operation.But <= 0 ? "" : a / m <= operation.But ? "met" : "MISSED";
          std::printf("%-10s %-10s %8d %14.1f %12.1f %14.1f %10.2f %10.2f %6s%s\n", operation.Nom, NomOrdre(o), n, a, m,
                      u, a / m, a / u, but, enTours ? " (in turns)" : "");
        }
  }

private:
  double Temps(const std::string& ANom) const
  {
    const auto it = FTemps.find(ANom);
    return it == FTemps.end() ? 0.0 : it->second;
  }

  std::map<std::string, double> FTemps;
  // Paired runs: the association's and std::map's times.
  std::map<std::string, std::pair<double, double>> FTempsEnTours;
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
      if (n < 100000)
        EnregistrerEnTours(o, n);
    }
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  benchmark::Shutdown();
  return 0;
}
