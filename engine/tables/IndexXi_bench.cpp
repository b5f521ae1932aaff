// Non-unique indexes place their entries lazily: loading many articles then
// reading once costs one sort and one merge, against one placement per
// article when every creation is followed by a read. Walking an index by its
// ranks (RangDe of the current number, then the next rank) runs on the
// cached rank. Each operation runs on keys given ascending or shuffled (with
// repeats), first on a std::multimap from key to row, the natural ordered
// container with repeated keys, then on the index; the index's row carries
// the ratio index / multimap (below 1: the index is faster).
#include "engine/tables/IndexXi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {
struct TypeLigneIndex
{
  Integer Cle;
  Integer Valeur;
};

const TDescriptionRecord& DecrireRecord(const TypeLigneIndex*)
{
  static const TDescriptionRecord d{"TypeLigneIndex",
                                    {Champ(u"Cle", &TypeLigneIndex::Cle), Champ(u"Valeur", &TypeLigneIndex::Valeur)}};
  return d;
}

// A thousand distinct keys, ascending or shuffled.
std::vector<Integer> ClesIndexBench(Integer ANombre, Boolean AMelange)
{
  std::vector<Integer> cles(static_cast<std::size_t>(ANombre));
  for (Integer i = 0; i < ANombre; ++i)
    cles[static_cast<std::size_t>(i)] = static_cast<Integer>(static_cast<Int64>(i) * 1000 / ANombre);
  if (AMelange)
    std::shuffle(cles.begin(), cles.end(), std::mt19937(7));
  return cles;
}

struct TTableIndexee
{
  Possede<TXi> Table = CreerPossede<TXi>(&TArticle<TypeLigneIndex>::DecrireArticle);
  TIndexComparaison_* Index = Creer<TIndexComparaison_>(
    Table.get(), Possede<TObject>(), ChoisirDeclarationIndex(false),
    TComparateurChamps::CreerDepuisChamps({u"Cle"}, Table->GetInfosChamps()));

  void Remplir(const std::vector<Integer>& ACles, Boolean ALireChaqueFois)
  {
    Integer i = 0;
    for (Integer cle : ACles)
    {
      const TypeLigneIndex ligne{cle, i++};
      Table->AjouterArticle(&ligne);
      if (ALireChaqueFois)
        benchmark::DoNotOptimize(Index->Nombre());
    }
    benchmark::DoNotOptimize(Index->Nombre());
  }
};

struct TMultimapIndexBench
{
  std::multimap<Integer, TypeLigneIndex> Map;

  void Remplir(const std::vector<Integer>& ACles, Boolean ALireChaqueFois)
  {
    Integer i = 0;
    for (Integer cle : ACles)
    {
      Map.emplace_hint(Map.end(), cle, TypeLigneIndex{cle, i++});
      if (ALireChaqueFois)
        benchmark::DoNotOptimize(Map.size());
    }
    benchmark::DoNotOptimize(Map.size());
  }
};

template <class C>
void ChargementIndexBench(benchmark::State& AEtat, Integer ANombre, Boolean AMelange, Boolean ALireChaqueFois)
{
  const std::vector<Integer> cles = ClesIndexBench(ANombre, AMelange);
  for (auto _ : AEtat)
  {
    C c;
    c.Remplir(cles, ALireChaqueFois);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * ANombre);
}

// The walk visits each row in key order and reads it.
void ParcoursIndexBench(benchmark::State& AEtat, Integer ANombre, Boolean AMelange)
{
  TTableIndexee t;
  t.Remplir(ClesIndexBench(ANombre, AMelange), false);
  for (auto _ : AEtat)
  {
    Int64 somme = 0;
    Cardinal numero = t.Index->NumeroAuRang(1);
    while (numero != 0)
    {
      somme += static_cast<const TypeLigneIndex*>(t.Table->ContenuArticle(t.Table->TrouverArticle(numero)))->Valeur;
      numero = t.Index->NumeroAuRang(t.Index->RangDe(numero) + 1);
    }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * ANombre);
}

void ParcoursMultimapIndexBench(benchmark::State& AEtat, Integer ANombre, Boolean AMelange)
{
  TMultimapIndexBench m;
  m.Remplir(ClesIndexBench(ANombre, AMelange), false);
  for (auto _ : AEtat)
  {
    Int64 somme = 0;
    for (const auto& [cle, ligne] : m.Map)
      somme += ligne.Valeur;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * ANombre);
}

void EnregistrerIndexBench()
{
  for (Boolean melange : {false, true})
    for (Integer nombre : {1000, 10000, 100000, 1000000})
    {
      const std::string suffixe = std::string(melange ? "/melange/" : "/croissant/") + std::to_string(nombre);
      auto unite = [&](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMicrosecond);
        if (nombre >= 1000000)
          b->Iterations(2);
      };
      unite(benchmark::RegisterBenchmark(("ChargementPuisLecture" + suffixe + "/multimap").c_str(),
                                         ChargementIndexBench<TMultimapIndexBench>, nombre, melange, false));
      unite(benchmark::RegisterBenchmark(("ChargementPuisLecture" + suffixe + "/index").c_str(),
                                         ChargementIndexBench<TTableIndexee>, nombre, melange, false));
      // One placement per creation shifts the sorted numbers: quadratic by
      // design, so kept to the smaller sizes.
      if (nombre <= 100000)
      {
        unite(benchmark::RegisterBenchmark(("LectureApresChaqueCreation" + suffixe + "/multimap").c_str(),
                                           ChargementIndexBench<TMultimapIndexBench>, nombre, melange, true));
        unite(benchmark::RegisterBenchmark(("LectureApresChaqueCreation" + suffixe + "/index").c_str(),
                                           ChargementIndexBench<TTableIndexee>, nombre, melange, true));
      }
      unite(benchmark::RegisterBenchmark(("ParcoursParRangs" + suffixe + "/multimap").c_str(),
                                         ParcoursMultimapIndexBench, nombre, melange));
      unite(benchmark::RegisterBenchmark(("ParcoursParRangs" + suffixe + "/index").c_str(), ParcoursIndexBench, nombre,
                                         melange));
    }
}

// The index's row gets its ratio to the multimap that ran before it.
class TRapporteurIndexBench : public benchmark::ConsoleReporter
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
      const std::string::size_type barre = nom.rfind('/');
      if (barre == std::string::npos)
        continue;
      const std::string prefixe = nom.substr(0, barre + 1);
      if (nom.substr(barre + 1) == "multimap")
        FBases[prefixe] = t;
      else if (const auto base = FBases.find(prefixe); base != FBases.end() && base->second > 0)
        run.counters["/multimap"] = benchmark::Counter(t / base->second);
    }
    ConsoleReporter::ReportRuns(rapportes);
  }

private:
  std::map<std::string, double> FBases;
};
} // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  EnregistrerIndexBench();
  TRapporteurIndexBench rapporteur;
  benchmark::RunSpecifiedBenchmarks(&rapporteur);
  benchmark::Shutdown();
  return 0;
}
