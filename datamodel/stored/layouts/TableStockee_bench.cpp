// Writing and reading a table section of 10^6 articles through a stored
// layout (every stored kind, three references each), beside a memory copy
// of the same bytes. The ratio to the copy is printed as a counter (goal:
// within 3x).
#include "datamodel/stored/layouts/DispositionEssai_test.h"
#include "foundation/containers/ModulesConteneurs.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/serialisation/ModulesSerialisation.h"
#include "invocation/basefile/ModulesFichiersBase.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/ModulesResultats.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {
constexpr Integer cNombreArticlesBanc = 1000000;

double SecondesBanc(std::chrono::steady_clock::time_point ADebut)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - ADebut).count();
}

void RemplirCiblesBanc(TBaseDispositionEssai& ABase)
{
  for (Cardinal ident : {1u, 2u})
  {
    TypeCibleEssaiStockee c;
    c.Ident = ident;
    ABase.Cibles->Reserve = ABase.Cibles->AjouterArticle(&c);
    ABase.Cibles->DefinirDernierIdent(ident);
  }
}

Possede<TNetTableStockee> NetTableBanc(TBaseDispositionEssai& ABase)
{
  return CreerPossede<TNetTableStockee>(DispositionToutGenreEssai(), nullptr, std::vector<Byte>{}, String(u"ARTICLES"),
                                        ABase.Articles, &ABase, true);
}

// The source base, its section's bytes, once.
struct TFixtureBancTableStockee
{
  TFixtureBancTableStockee()
  {
    for (auto liste :
         {ModulesExecution(), ModulesSerialisation(), ModulesConteneurs(), ModulesResultats(), ModulesFichiersBase()})
      InitialiserModules(liste);
    RemplirCiblesBanc(*Source);
    for (Integer i = 1; i <= cNombreArticlesBanc; ++i)
    {
      TypeToutGenreEssai a;
      a.Ident = static_cast<Cardinal>(i);
      a.Entier = i;
      a.Drapeau = i % 2 == 0;
      a.Genre = static_cast<TypeGenreEssaiStocke>(i % 3);
      a.Reel = i / 4.0;
      a.Nom = u"Groupe";
      a.Code = u"G";
      a.NumeroCible = 1;
      a.NumeroRequis = 2;
      a.NumeroReserve = 2;
      a.GenreRessource = 1;
      a.NumeroRessource = 1;
      Source->Articles->AjouterArticle(&a);
    }
    Source->Articles->DefinirDernierIdent(static_cast<Cardinal>(cNombreArticlesBanc));
  }

  Possede<TBaseDispositionEssai> Source = CreerPossede<TBaseDispositionEssai>();
};

TFixtureBancTableStockee& FixtureBanc()
{
  static TFixtureBancTableStockee fixture;
  return fixture;
}

double CopieMemoire(const TMemoryStream& AFlux)
{
  std::vector<Byte> copie(static_cast<std::size_t>(const_cast<TMemoryStream&>(AFlux).GetSize()));
  const auto debut = std::chrono::steady_clock::now();
  std::memcpy(copie.data(), const_cast<TMemoryStream&>(AFlux).Memory(), copie.size());
  benchmark::DoNotOptimize(copie.data());
  return SecondesBanc(debut);
}

void EcrireSectionBanc(benchmark::State& AEtat)
{
  TFixtureBancTableStockee& fixture = FixtureBanc();
  Possede<TNetTableStockee> netTable = NetTableBanc(*fixture.Source);
  double section = 0;
  double copie = 0;
  for (auto _ : AEtat)
  {
    TMemoryStream flux;
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    const auto debut = std::chrono::steady_clock::now();
    netTable->Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
    section += SecondesBanc(debut);
    copie += CopieMemoire(flux);
    AEtat.counters["octets"] = static_cast<double>(flux.GetSize());
  }
  AEtat.counters["rapport_copie"] = copie > 0 ? section / copie : 0;
}

void LireSectionBanc(benchmark::State& AEtat)
{
  TFixtureBancTableStockee& fixture = FixtureBanc();
  TMemoryStream flux;
  {
    Possede<TNetTableStockee> netTable = NetTableBanc(*fixture.Source);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    netTable->Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }
  double section = 0;
  double copie = 0;
  for (auto _ : AEtat)
  {
    AEtat.PauseTiming();
    Possede<TBaseDispositionEssai> cible = CreerPossede<TBaseDispositionEssai>();
    RemplirCiblesBanc(*cible);
    Possede<TNetTableStockee> netTable = NetTableBanc(*cible);
    flux.SetPosition(0);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    AEtat.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    netTable->Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
    section += SecondesBanc(debut);
    copie += CopieMemoire(flux);
    if (cible->Articles->NbArticles() != cNombreArticlesBanc)
      AEtat.SkipWithError("section relue incomplète");
    AEtat.PauseTiming();
    netTable.reset();
    cible.reset();
    AEtat.ResumeTiming();
  }
  AEtat.counters["rapport_copie"] = copie > 0 ? section / copie : 0;
}
} // namespace

BENCHMARK(EcrireSectionBanc)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LireSectionBanc)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
