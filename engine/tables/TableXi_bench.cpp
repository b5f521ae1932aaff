// The table of numbered articles against the standard containers doing the
// same work, at 10^3 to 10^6 articles, with keys handed out ascending or
// shuffled:
// - by number: creating the articles, finding each by number in random
//   order, rolling back a transaction modifying a tenth of them (the maps
//   keep an undo log of the values they replace); baseline unordered_map;
// - through a unique index on the key field: creating the articles under the
//   index (baseline: the table plus an unordered_map from key to number),
//   finding each by key in random order (baseline: an unordered_map keyed by
//   the key), the same through a unique index on a four-byte code (which
//   its hash slots keep whole), walking the index in key order and searching a range of ten
//   keys from a random one (baseline: a std::map keyed by the key).
// Each baseline runs just before its table, and the table's row carries the
// ratio table / baseline as a counter (below 1: the table is faster); after
// the runs a summary sets every ratio beside its goal (creation under the
// index has one for shuffled keys at 10^5 only), with the memory each
// indexed article costs against a std::map node.
//
// Each creation starts from memory the system must provide: the C library
// keeps a map's freed nodes for the next run but gives large blocks such as
// the table's back at once, so without trimming between runs the maps would
// be timed refilling warm memory and the table paying every first touch.
#include "engine/tables/IndexXi.h"
#include "engine/tables/TableXi.h"
#include "engine/tables/TablesTypees.h"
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
constexpr Cardinal Tailles[] = {1000, 10000, 100000, 1000000};
// Keys in a range search.
constexpr Cardinal LargeurIntervalle = 10;

struct TypeLigne
{
  Cardinal Code;
  Integer Valeur;
  Double Montant;
  Int64 Cle;
  Integer Rang;
  Integer Genre;
};

enum class TOrdre
{
  Croissant,
  Melange
};

const char* NomOrdre(TOrdre AOrdre)
{
  return AOrdre == TOrdre::Croissant ? "croissant" : "melange";
}

// The index needs the key field described; the other benchmarks never ask
// for the fields.
const TDescriptionRecord& DecrireRecord(const TypeLigne*)
{
  static const TDescriptionRecord d{
    "TypeLigne",
    {Champ(u"Code", &TypeLigne::Code), Champ(u"Valeur", &TypeLigne::Valeur), Champ(u"Cle", &TypeLigne::Cle)}};
  return d;
}

void RendreMemoire()
{
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::size_t MemoireUtilisee()
{
#ifdef __GLIBC__
  // Large blocks are mapped apart from the heap.
  const struct mallinfo2 infos = mallinfo2();
  return infos.uordblks + infos.hblkhd;
#else
  return 0;
#endif
}

// A run's data: the key of the i-th article created (spaced, so that a key
// between two of them is absent), the numbers in random order and the keys
// in random order.
struct TJeu
{
  std::vector<Int64> Cles;
  std::vector<Cardinal> NumerosAleatoires;
  std::vector<Int64> ClesAleatoires;
};

const TJeu& Jeu(Cardinal ANombre, TOrdre AOrdre)
{
  static std::map<std::pair<Cardinal, TOrdre>, TJeu> jeux;
  TJeu& jeu = jeux[{ANombre, AOrdre}];
  if (jeu.Cles.empty())
  {
    std::mt19937 alea(42);
    jeu.Cles.resize(ANombre);
    for (Cardinal i = 0; i < ANombre; ++i)
      jeu.Cles[i] = static_cast<Int64>(i + 1) << 20;
    if (AOrdre == TOrdre::Melange)
      std::shuffle(jeu.Cles.begin(), jeu.Cles.end(), alea);
    jeu.NumerosAleatoires.resize(ANombre);
    std::iota(jeu.NumerosAleatoires.begin(), jeu.NumerosAleatoires.end(), 1u);
    std::shuffle(jeu.NumerosAleatoires.begin(), jeu.NumerosAleatoires.end(), alea);
    jeu.ClesAleatoires = jeu.Cles;
    std::shuffle(jeu.ClesAleatoires.begin(), jeu.ClesAleatoires.end(), alea);
  }
  return jeu;
}

// The four-byte code of the article of that key: distinct for distinct keys
// and scattered over 32 bits as identifiers are.
Cardinal CodeDe(Int64 ACle)
{
  return static_cast<Cardinal>(ACle >> 20) * 2654435761u;
}

TypeLigne Ligne(Cardinal ANumero, Int64 ACle)
{
  return {CodeDe(ACle), static_cast<Integer>(ANumero * 7), ANumero * 0.5, ACle, 0, 1};
}

// --- The containers behind one shape ---

// The reads through an adapter's unique key index (its Index and Trouver).
template <class A>
const TypeLigne* LireParCle(const A& AAdapt, Int64 ACle)
{
  TypeLigne cherche{};
  cherche.Cle = ACle;
  const TArticleXi_* article = AAdapt.Index->ChercherArticle(&cherche, 0);
  return article ? static_cast<const TypeLigne*>(AAdapt.Table->ContenuArticle(article)) : nullptr;
}
// The same through an adapter's unique index on the code (its IndexCode).
template <class A>
const TypeLigne* LireParCode(const A& AAdapt, Int64 ACle)
{
  TypeLigne cherche{};
  cherche.Code = CodeDe(ACle);
  const TArticleXi_* article = AAdapt.IndexCode->ChercherArticle(&cherche, 0);
  return article ? static_cast<const TypeLigne*>(AAdapt.Table->ContenuArticle(article)) : nullptr;
}
// Visits every article in key order.
template <class A, class F>
void ParcourirIndex(const A& AAdapt, F AVisiter)
{
  TIterateurIndexXi it;
  it.Initialiser(AAdapt.Index);
  while (it.MoveNext())
    AVisiter(*AAdapt.Trouver(it.Numero()));
}
// Visits the articles of the LargeurIntervalle keys from ACle on.
template <class A, class F>
void ParcourirIntervalle(const A& AAdapt, Int64 ACle, F AVisiter)
{
  TypeLigne cherche{};
  cherche.Cle = ACle;
  Boolean trouve = false;
  Cardinal rang = static_cast<Cardinal>(AAdapt.Index->Chercher(&cherche, 0, trouve));
  for (Cardinal i = 0; i < LargeurIntervalle; ++i, ++rang)
  {
    const Cardinal numero = AAdapt.Index->NumeroAuRang(rang);
    if (numero == 0)
      break;
    AVisiter(*AAdapt.Trouver(numero));
  }
}

struct TAdaptTable
{
  static constexpr const char* Nom = "TableXi";
  Possede<TXi> Table = CreerPossede<TXi>(&TArticle<TypeLigne>::DecrireArticle);

  void Creer(Cardinal ANumero, Int64 ACle)
  {
    const TypeLigne l = Ligne(ANumero, ACle);
    Table->AjouterArticle(&l);
  }
  const TypeLigne* Trouver(Cardinal ANumero) const
  {
    TArticleXi_* a = Table->TrouverArticle(ANumero);
    return a ? static_cast<const TypeLigne*>(Table->ContenuArticle(a)) : nullptr;
  }
  void Terminer() {}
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

  // The creations end with a read, as a loading does before use.
  void Terminer() { benchmark::DoNotOptimize(Index->Nombre()); }
  const TypeLigne* TrouverParCle(Int64 ACle) const { return LireParCle(*this, ACle); }
  template <class F>
  void Parcourir(F AVisiter) const
  {
    ParcourirIndex(*this, AVisiter);
  }
  template <class F>
  void Intervalle(Int64 ACle, F AVisiter) const
  {
    ParcourirIntervalle(*this, ACle, AVisiter);
  }
};

// A typed table whose unique index compares its key member in line.
struct TAdaptTableTypee
{
  static constexpr const char* Nom = "TableXiType";
  Possede<TXiType<TypeLigne>> Table = CreerPossede<TXiType<TypeLigne>>();
  TIndexComparaison<TypeLigne>* Index = Table->DeclarerIndexCle<&TypeLigne::Cle>(true);

  void Creer(Cardinal ANumero, Int64 ACle) { Table->AjouterArticle(Ligne(ANumero, ACle)); }
  const TypeLigne* Trouver(Cardinal ANumero) const
  {
    TArticleXi_* a = Table->TrouverArticle(ANumero);
    return a ? static_cast<const TypeLigne*>(Table->ContenuArticle(a)) : nullptr;
  }
  void Terminer() { benchmark::DoNotOptimize(Index->Nombre()); }
  const TypeLigne* TrouverParCle(Int64 ACle) const { return LireParCle(*this, ACle); }
  template <class F>
  void Parcourir(F AVisiter) const
  {
    ParcourirIndex(*this, AVisiter);
  }
  template <class F>
  void Intervalle(Int64 ACle, F AVisiter) const
  {
    ParcourirIntervalle(*this, ACle, AVisiter);
  }
};

// A table with a unique index on the code alone, plain and typed.
struct TAdaptTableIndexeeCode : TAdaptTable
{
  TIndexComparaison_* IndexCode = Declarer(Table.get());

  static TIndexComparaison_* Declarer(TXi* ATable)
  {
    Possede<TObject> objetFiltre;
    TypeFiltreIndex filtre;
    PreparerFiltreIndex(ATable, u"", true, objetFiltre, filtre);
    return ::Creer<TIndexComparaison_>(ATable, std::move(objetFiltre), filtre,
                                       TComparateurChamps::CreerDepuisChamps({u"Code"}, ATable->GetInfosChamps()));
  }

  void Terminer() { benchmark::DoNotOptimize(IndexCode->Nombre()); }
  const TypeLigne* TrouverParCle(Int64 ACle) const { return LireParCode(*this, ACle); }
};

struct TAdaptTableTypeeCode
{
  static constexpr const char* Nom = "TableXiType";
  Possede<TXiType<TypeLigne>> Table = CreerPossede<TXiType<TypeLigne>>();
  TIndexComparaison<TypeLigne>* IndexCode = Table->DeclarerIndexCle<&TypeLigne::Code>(true);

  void Creer(Cardinal ANumero, Int64 ACle) { Table->AjouterArticle(Ligne(ANumero, ACle)); }
  void Terminer() { benchmark::DoNotOptimize(IndexCode->Nombre()); }
  const TypeLigne* TrouverParCle(Int64 ACle) const { return LireParCode(*this, ACle); }
};

// The table with an unordered_map from key to number beside it: what a
// unique index must cost at most.
struct TAdaptTableEtUnorderedMap : TAdaptTable
{
  static constexpr const char* Nom = "TableXi+unordered_map";
  std::unordered_map<Int64, Cardinal> Cles;

  void Creer(Cardinal ANumero, Int64 ACle)
  {
    TAdaptTable::Creer(ANumero, ACle);
    Cles.emplace(ACle, ANumero);
  }
  void Terminer() {}
};

// A map with the undo log a transaction needs: the replaced values, put
// back in reverse order.
template <class TMap>
struct TAdaptMap
{
  TMap Map;
  std::vector<std::pair<Cardinal, TypeLigne>> Journal;

  void Creer(Cardinal ANumero, Int64 ACle) { Map.emplace(ANumero, Ligne(ANumero, ACle)); }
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

// A map keyed by the key field.
template <class TMap>
struct TAdaptMapCle
{
  TMap Map;

  void Creer(Cardinal ANumero, Int64 ACle) { Map.emplace(ACle, Ligne(ANumero, ACle)); }
  void Terminer() {}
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
  static constexpr const char* Nom = "unordered_map";
};

// An unordered_map keyed by the code.
struct TAdaptUnorderedMapCode
{
  static constexpr const char* Nom = "unordered_map";
  std::unordered_map<Cardinal, TypeLigne> Map;

  void Creer(Cardinal ANumero, Int64 ACle) { Map.emplace(CodeDe(ACle), Ligne(ANumero, ACle)); }
  void Terminer() {}
  const TypeLigne* TrouverParCle(Int64 ACle) const
  {
    auto it = Map.find(CodeDe(ACle));
    return it == Map.end() ? nullptr : &it->second;
  }
};

struct TAdaptStdMapCle : TAdaptMapCle<std::map<Int64, TypeLigne>>
{
  static constexpr const char* Nom = "map";

  template <class F>
  void Intervalle(Int64 ACle, F AVisiter) const
  {
    auto it = Map.lower_bound(ACle);
    for (Cardinal i = 0; i < LargeurIntervalle && it != Map.end(); ++i, ++it)
      AVisiter(it->second);
  }
};

// A std::map from key to number: what a unique index is, as a map.
struct TAdaptStdMapNumeros
{
  std::map<Int64, Cardinal> Map;

  void Creer(Cardinal ANumero, Int64 ACle) { Map.emplace(ACle, ANumero); }
  void Terminer() {}
};

template <class A>
void Remplir(A& AConteneur, const TJeu& AJeu)
{
  const Cardinal nombre = static_cast<Cardinal>(AJeu.Cles.size());
  for (Cardinal n = 1; n <= nombre; ++n)
    AConteneur.Creer(n, AJeu.Cles[n - 1]);
}

// --- Benchmarks (each gets its size and key order) ---

struct TParametres
{
  Cardinal Nombre;
  TOrdre Ordre;
};

template <class A>
void Creation(benchmark::State& state, TParametres AParametres)
{
  const TJeu& jeu = Jeu(AParametres.Nombre, AParametres.Ordre);
  // The benchmark before may have left freed memory behind.
  RendreMemoire();
  for (auto _ : state)
  {
    auto conteneur = std::make_unique<A>();
    Remplir(*conteneur, jeu);
    if constexpr (requires { conteneur->Terminer(); })
      conteneur->Terminer();
    state.PauseTiming();
    conteneur.reset();
    RendreMemoire();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * AParametres.Nombre);
}

template <class A>
void Recherche(benchmark::State& state, TParametres AParametres)
{
  const TJeu& jeu = Jeu(AParametres.Nombre, AParametres.Ordre);
  A conteneur;
  Remplir(conteneur, jeu);
  for (auto _ : state)
  {
    Int64 somme = 0;
    for (Cardinal n : jeu.NumerosAleatoires)
      somme += conteneur.Trouver(n)->Valeur;
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * AParametres.Nombre);
}

template <class A>
void RechercheParCle(benchmark::State& state, TParametres AParametres)
{
  const TJeu& jeu = Jeu(AParametres.Nombre, AParametres.Ordre);
  A conteneur;
  Remplir(conteneur, jeu);
  conteneur.Terminer();
  for (auto _ : state)
  {
    Int64 somme = 0;
    for (Int64 cle : jeu.ClesAleatoires)
      somme += conteneur.TrouverParCle(cle)->Valeur;
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * AParametres.Nombre);
}

template <class A>
void Parcours(benchmark::State& state, TParametres AParametres)
{
  const TJeu& jeu = Jeu(AParametres.Nombre, AParametres.Ordre);
  A conteneur;
  Remplir(conteneur, jeu);
  conteneur.Terminer();
  Cardinal nombre = 0;
  Int64 precedente = 0;
  Boolean enOrdre = true;
  for (auto _ : state)
  {
    Int64 somme = 0;
    nombre = 0;
    precedente = 0;
    conteneur.Parcourir([&](const TypeLigne& ALigne) {
      somme += ALigne.Valeur;
      enOrdre = enOrdre && ALigne.Cle > precedente;
      precedente = ALigne.Cle;
      ++nombre;
    });
    benchmark::DoNotOptimize(somme);
  }
  if (nombre != AParametres.Nombre || !enOrdre)
    state.SkipWithError("the walk missed articles or left key order");
  state.SetItemsProcessed(state.iterations() * AParametres.Nombre);
}

template <class A>
void Intervalle(benchmark::State& state, TParametres AParametres)
{
  const TJeu& jeu = Jeu(AParametres.Nombre, AParametres.Ordre);
  A conteneur;
  Remplir(conteneur, jeu);
  conteneur.Terminer();
  for (auto _ : state)
  {
    Int64 somme = 0;
    // From between two keys: the search must find the next one.
    for (Int64 cle : jeu.ClesAleatoires)
      conteneur.Intervalle(cle - 1, [&](const TypeLigne& ALigne) { somme += ALigne.Valeur; });
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * AParametres.Nombre);
}

template <class A>
void RollbackModifications(benchmark::State& state, TParametres AParametres)
{
  const TJeu& jeu = Jeu(AParametres.Nombre, AParametres.Ordre);
  A conteneur;
  Remplir(conteneur, jeu);
  const Cardinal nbModifications = AParametres.Nombre / 10;
  for (auto _ : state)
  {
    conteneur.Debut();
    for (Cardinal i = 0; i < nbModifications; ++i)
    {
      TypeLigne l = *conteneur.Trouver(jeu.NumerosAleatoires[i]);
      l.Valeur += 1;
      conteneur.Modifier(jeu.NumerosAleatoires[i], l);
    }
    conteneur.Annuler();
  }
  benchmark::DoNotOptimize(conteneur.Trouver(jeu.NumerosAleatoires[0]));
  state.SetItemsProcessed(state.iterations() * nbModifications);
}

// An operation: its name, its baseline and the goal of the ratio table /
// baseline (0: none), set on every size or on shuffled keys at one size.
struct TypeOperation
{
  const char* Nom;
  const char* Base;
  double But;
  Cardinal SeulementMelangeA = 0;
};

const TypeOperation Operations[] = {
  {"Creation", TAdaptUnorderedMap::Nom, 0},
  {"Recherche", TAdaptUnorderedMap::Nom, 0},
  {"RollbackModifications", TAdaptUnorderedMap::Nom, 0},
  {"CreationIndexee", TAdaptTableEtUnorderedMap::Nom, 2, 100000},
  {"RechercheParCle", TAdaptUnorderedMapCle::Nom, 2},
  {"RechercheParCode", TAdaptUnorderedMapCode::Nom, 2},
  {"Parcours", TAdaptStdMapCle::Nom, 1},
  {"Intervalle", TAdaptStdMapCle::Nom, 0},
};

std::string NomRun(const char* AOperation, TOrdre AOrdre, Cardinal ANombre, const char* AConteneur)
{
  return std::string(AOperation) + "/" + NomOrdre(AOrdre) + "/" + std::to_string(ANombre) + "/" + AConteneur;
}

template <class A>
void Enregistrer(const char* AOperation, TParametres AParametres, void (*ABenchmark)(benchmark::State&, TParametres),
                 const char* ANom = A::Nom)
{
  auto* b = benchmark::RegisterBenchmark(NomRun(AOperation, AParametres.Ordre, AParametres.Nombre, ANom).c_str(),
                                         ABenchmark, AParametres);
  b->Unit(benchmark::kMicrosecond);
  // A creation costs too much to repeat; a read runs for the minimum time:
  // three passes on a loaded machine left the ratio to chance.
  const std::string operation(AOperation);
  if (AParametres.Nombre >= 100000 && operation.find("Creation") != std::string::npos)
    b->Iterations(AParametres.Nombre >= 1000000 ? 1 : 3);
}

// The baseline before the table, operation by operation. The operations by
// number do not depend on the keys: they run once, on ascending keys.
void EnregistrerTout()
{
  for (Cardinal nombre : Tailles)
    for (TOrdre ordre : {TOrdre::Croissant, TOrdre::Melange})
    {
      const TParametres p{nombre, ordre};
      if (ordre == TOrdre::Croissant)
      {
        Enregistrer<TAdaptUnorderedMap>("Creation", p, Creation<TAdaptUnorderedMap>);
        Enregistrer<TAdaptTable>("Creation", p, Creation<TAdaptTable>);
        Enregistrer<TAdaptUnorderedMap>("Recherche", p, Recherche<TAdaptUnorderedMap>);
        Enregistrer<TAdaptTable>("Recherche", p, Recherche<TAdaptTable>);
        Enregistrer<TAdaptUnorderedMap>("RollbackModifications", p, RollbackModifications<TAdaptUnorderedMap>);
        Enregistrer<TAdaptTable>("RollbackModifications", p, RollbackModifications<TAdaptTable>);
      }
      Enregistrer<TAdaptTableEtUnorderedMap>("CreationIndexee", p, Creation<TAdaptTableEtUnorderedMap>);
      Enregistrer<TAdaptTableIndexee>("CreationIndexee", p, Creation<TAdaptTableIndexee>);
      Enregistrer<TAdaptTableTypee>("CreationIndexee", p, Creation<TAdaptTableTypee>);
      Enregistrer<TAdaptUnorderedMapCle>("RechercheParCle", p, RechercheParCle<TAdaptUnorderedMapCle>);
      Enregistrer<TAdaptTableIndexee>("RechercheParCle", p, RechercheParCle<TAdaptTableIndexee>);
      Enregistrer<TAdaptTableTypee>("RechercheParCle", p, RechercheParCle<TAdaptTableTypee>);
      Enregistrer<TAdaptUnorderedMapCode>("RechercheParCode", p, RechercheParCle<TAdaptUnorderedMapCode>);
      Enregistrer<TAdaptTableIndexeeCode>("RechercheParCode", p, RechercheParCle<TAdaptTableIndexeeCode>);
      Enregistrer<TAdaptTableTypeeCode>("RechercheParCode", p, RechercheParCle<TAdaptTableTypeeCode>);
      Enregistrer<TAdaptStdMapCle>("Parcours", p, Parcours<TAdaptStdMapCle>);
      Enregistrer<TAdaptTableIndexee>("Parcours", p, Parcours<TAdaptTableIndexee>);
      Enregistrer<TAdaptTableTypee>("Parcours", p, Parcours<TAdaptTableTypee>);
      Enregistrer<TAdaptStdMapCle>("Intervalle", p, Intervalle<TAdaptStdMapCle>);
      Enregistrer<TAdaptTableIndexee>("Intervalle", p, Intervalle<TAdaptTableIndexee>);
      Enregistrer<TAdaptTableTypee>("Intervalle", p, Intervalle<TAdaptTableTypee>);
    }
}

// The bytes a container of ANombre articles holds once filled.
template <class A>
double OctetsParArticle(Cardinal ANombre)
{
  const TJeu& jeu = Jeu(ANombre, TOrdre::Melange);
  RendreMemoire();
  const std::size_t avant = MemoireUtilisee();
  auto conteneur = std::make_unique<A>();
  Remplir(*conteneur, jeu);
  conteneur->Terminer();
  return static_cast<double>(MemoireUtilisee() - avant) / ANombre;
}

// Keeps each run's time so that the summary can set them side by side.
class TRapporteur : public benchmark::ConsoleReporter
{
public:
  // A table's row gets its ratio to the baseline that ran before it.
  void ReportRuns(const std::vector<Run>& runs) override
  {
    std::vector<Run> rapportes(runs);
    for (Run& run : rapportes)
    {
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && run.aggregate_name != "median"))
        continue;
      const std::string& nom = run.run_name.function_name;
      // In seconds, whatever the unit shown.
      const double t = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      FTemps[nom] = t;
      const std::string::size_type barre = nom.rfind('/');
      const TypeOperation* operation = Operation(nom);
      if (!operation || barre == std::string::npos || !EstTable(nom.substr(barre + 1)))
        continue;
      const auto base = FTemps.find(nom.substr(0, barre + 1) + operation->Base);
      if (base != FTemps.end() && base->second > 0)
        run.counters[std::string("/") + operation->Base] = benchmark::Counter(t / base->second);
    }
    ConsoleReporter::ReportRuns(rapportes);
  }

  void ImprimerResume() const
  {
    std::printf("\nCPU times in us; ratio = table / baseline (below 1: the table is faster); TableXiType: a typed "
                "table whose index compares its key member in line\n");
    std::printf("%-22s %-10s %8s %-12s %12s %22s %12s %8s %6s\n", "operation", "keys", "rows", "table", "table us",
                "baseline", "baseline us", "ratio", "goal");
    for (const TypeOperation& operation : Operations)
      for (TOrdre ordre : {TOrdre::Croissant, TOrdre::Melange})
        for (Cardinal nombre : Tailles)
          for (const char* table : {TAdaptTable::Nom, TAdaptTableTypee::Nom})
          {
            const double t = Temps(NomRun(operation.Nom, ordre, nombre, table)) * 1e6;
            const double b = Temps(NomRun(operation.Nom, ordre, nombre, operation.Base)) * 1e6;
            if (t <= 0 || b <= 0)
              continue;
            char but[16] = "";
            const Boolean avecBut = operation.SeulementMelangeA == 0 ||
                                    (ordre == TOrdre::Melange && nombre == operation.SeulementMelangeA);
            if (operation.But > 0 && avecBut)
              std::snprintf(but, sizeof but, "%s", t / b <= operation.But ? "met" : "MISSED");
            std::printf("%-22s %-10s %8u %-12s %12.1f %22s %12.1f %8.2f %6s\n", operation.Nom, NomOrdre(ordre), nombre,
                        table, t, operation.Base, b, t / b, but);
          }
    // What a unique index costs beside the table, against a std::map from
    // key to number doing its work, and the whole against a std::map of
    // the rows.
    for (Cardinal n : Tailles)
    {
      const double table = OctetsParArticle<TAdaptTable>(n);
      const double indexee = OctetsParArticle<TAdaptTableIndexee>(n);
      const double mapNumeros = OctetsParArticle<TAdaptStdMapNumeros>(n);
      const double mapLignes = OctetsParArticle<TAdaptStdMapCle>(n);
      std::printf("\nBytes per article at %7u rows: table %.1f, unique index %.1f against map key->number %.1f "
                  "(%s); table with index %.1f against map of rows %.1f",
                  n, table, indexee - table, mapNumeros, indexee - table < mapNumeros ? "below" : "NOT below", indexee,
                  mapLignes);
    }
    std::printf("\n");
  }

private:
  static Boolean EstTable(const std::string& AConteneur)
  {
    return AConteneur == TAdaptTable::Nom || AConteneur == TAdaptTableTypee::Nom;
  }

  static const TypeOperation* Operation(const std::string& ANom)
  {
    for (const TypeOperation& operation : Operations)
      if (ANom.compare(0, std::string(operation.Nom).size() + 1, std::string(operation.Nom) + "/") == 0)
        return &operation;
    return nullptr;
  }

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
  EnregistrerTout();
  TRapporteur rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  rapporteur.ImprimerResume();
  benchmark::Shutdown();
  return 0;
}
