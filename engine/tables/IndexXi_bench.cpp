// Non-unique indexes place their entries lazily: loading many articles then
// reading once costs one sort and one merge, against one placement per
// article when every creation is followed by a read. Walking an index by its
// ranks (RangDe of the current number, then the next rank) runs on the
// cached rank.
#include "engine/tables/IndexXi.h"

#include <benchmark/benchmark.h>

#include <random>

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

struct TTableIndexee
{
  Possede<TXi> Table = CreerPossede<TXi>(&TArticle<TypeLigneIndex>::DecrireArticle);
  TIndexComparaison_* Index = Creer<TIndexComparaison_>(
    Table.get(), Possede<TObject>(), ChoisirDeclarationIndex(false),
    TComparateurChamps::CreerDepuisChamps({u"Cle"}, Table->GetInfosChamps()));

  void Remplir(Integer ANombre, Boolean ALireChaqueFois)
  {
    std::mt19937 alea(7);
    for (Integer i = 0; i < ANombre; ++i)
    {
      const TypeLigneIndex ligne{static_cast<Integer>(alea() % 1000), i};
      Table->AjouterArticle(&ligne);
      if (ALireChaqueFois)
        benchmark::DoNotOptimize(Index->Nombre());
    }
    benchmark::DoNotOptimize(Index->Nombre());
  }
};

void BM_ChargementPuisLecture(benchmark::State& AEtat)
{
  for (auto _ : AEtat)
  {
    TTableIndexee t;
    t.Remplir(static_cast<Integer>(AEtat.range(0)), false);
  }
}
BENCHMARK(BM_ChargementPuisLecture)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LectureApresChaqueCreation(benchmark::State& AEtat)
{
  for (auto _ : AEtat)
  {
    TTableIndexee t;
    t.Remplir(static_cast<Integer>(AEtat.range(0)), true);
  }
}
BENCHMARK(BM_LectureApresChaqueCreation)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ParcoursParRangs(benchmark::State& AEtat)
{
  TTableIndexee t;
  t.Remplir(static_cast<Integer>(AEtat.range(0)), false);
  for (auto _ : AEtat)
  {
    Cardinal numero = t.Index->NumeroAuRang(1);
    while (numero != 0)
      numero = t.Index->NumeroAuRang(t.Index->RangDe(numero) + 1);
  }
}
BENCHMARK(BM_ParcoursParRangs)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
