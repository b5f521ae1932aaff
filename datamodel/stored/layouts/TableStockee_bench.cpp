// Writing and reading one table's section through a stored layout (every
// stored kind, three references each) at 10^3 to 10^6 articles
// created under shuffled idents, beside a memory copy of the same bytes
// timed in the same run, both in the thread's CPU time. The time reported
// is the section's alone; the ratio to the copy is printed as a counter
// (goal: within 3x).
#include "datamodel/stored/layouts/DispositionEssai_test.h"
#include "foundation/containers/ModulesConteneurs.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/serialisation/ModulesSerialisation.h"
#include "invocation/basefile/ModulesFichiersBase.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/ModulesResultats.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include <malloc.h>
#include <time.h>

namespace {
// The thread's CPU time: on a shared machine the wall clock also counts
// the time the thread waits for a core.
double MaintenantBanc()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double SecondesBanc(double ADebut)
{
  return MaintenantBanc() - ADebut;
}

void InitialiserModulesBanc()
{
  static const Boolean fait = [] {
    // Freed memory stays with the process, as in a program that has run a
    // while: otherwise each iteration gives its pages back and the next
    // one pays a page fault for every page it touches again, which on a
    // virtual machine costs more than the section itself.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    for (auto liste :
         {ModulesExecution(), ModulesSerialisation(), ModulesConteneurs(), ModulesResultats(), ModulesFichiersBase()})
      InitialiserModules(liste);
    return true;
  }();
  (void)fait;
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

void EcrireSectionBanc(TBaseDispositionEssai& ABase, TMemoryStream& AFlux)
{
  Possede<TNetTableStockee> netTable = NetTableBanc(ABase);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&AFlux, false);
  netTable->Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
}

// The source base of one size, its articles created in a shuffled order of
// idents, and its section's bytes.
struct TFixtureBancTableStockee
{
  explicit TFixtureBancTableStockee(Integer ANombre) : Nombre(ANombre)
  {
    InitialiserModulesBanc();
    RemplirCiblesBanc(*Source);
    std::vector<Cardinal> idents(static_cast<std::size_t>(ANombre));
    std::iota(idents.begin(), idents.end(), 1u);
    std::shuffle(idents.begin(), idents.end(), std::mt19937(20));
    for (Cardinal ident : idents)
    {
      TypeToutGenreEssai a;
      a.Ident = ident;
      a.Entier = static_cast<Integer>(ident);
      a.Mot = static_cast<Word>(ident);
      a.Drapeau = ident % 2 == 0;
      a.Genre = static_cast<TypeGenreEssaiStocke>(ident % 3);
      a.Grand = static_cast<Int64>(ident) << 20;
      a.Reel = ident / 4.0;
      a.Nom = u"Groupe";
      a.Code = u"G";
      a.NumeroCible = 1;
      a.NumeroRequis = 2;
      a.NumeroReserve = 2;
      a.GenreRessource = 1;
      a.NumeroRessource = 1;
      Source->Articles->AjouterArticle(&a);
    }
    Source->Articles->DefinirDernierIdent(static_cast<Cardinal>(ANombre));
    EcrireSectionBanc(*Source, Section);
  }

  Integer Nombre;
  Possede<TBaseDispositionEssai> Source = CreerPossede<TBaseDispositionEssai>();
  TMemoryStream Section;
};

TFixtureBancTableStockee& FixtureBanc(Integer ANombre)
{
  static std::map<Integer, std::unique_ptr<TFixtureBancTableStockee>> fixtures;
  auto& f = fixtures[ANombre];
  if (!f)
    f = std::make_unique<TFixtureBancTableStockee>(ANombre);
  return *f;
}

// A copy of the section's bytes into memory already touched.
double CopieMemoire(TMemoryStream& AFlux)
{
  std::vector<Byte> copie(static_cast<std::size_t>(AFlux.GetSize()));
  const double debut = MaintenantBanc();
  std::memcpy(copie.data(), AFlux.Memory(), copie.size());
  benchmark::DoNotOptimize(copie.data());
  benchmark::ClobberMemory();
  return SecondesBanc(debut);
}

void CompterBanc(benchmark::State& AEtat, double ASection, double ACopie, Int64 AOctets)
{
  AEtat.counters["octets"] = static_cast<double>(AOctets);
  AEtat.counters["rapport_copie"] = ACopie > 0 ? ASection / ACopie : 0;
}

void EcrireSectionTableBanc(benchmark::State& AEtat)
{
  TFixtureBancTableStockee& fixture = FixtureBanc(static_cast<Integer>(AEtat.range(0)));
  Possede<TNetTableStockee> netTable = NetTableBanc(*fixture.Source);
  double section = 0;
  double copie = 0;
  Int64 octets = 0;
  for (auto _ : AEtat)
  {
    TMemoryStream flux;
    // The stream grown beforehand, as the copy's buffer is.
    flux.SetSize(fixture.Section.GetSize());
    flux.SetPosition(0);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    const double debut = MaintenantBanc();
    netTable->Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
    const double s = SecondesBanc(debut);
    AEtat.SetIterationTime(s);
    section += s;
    copie += CopieMemoire(flux);
    octets = flux.GetSize();
    if (octets != fixture.Section.GetSize() ||
        std::memcmp(flux.Memory(), fixture.Section.Memory(), static_cast<std::size_t>(octets)) != 0)
      AEtat.SkipWithError("section écrite différente");
  }
  CompterBanc(AEtat, section, copie, octets);
}

void LireSectionTableBanc(benchmark::State& AEtat)
{
  TFixtureBancTableStockee& fixture = FixtureBanc(static_cast<Integer>(AEtat.range(0)));
  double section = 0;
  double copie = 0;
  for (auto _ : AEtat)
  {
    Possede<TBaseDispositionEssai> cible = CreerPossede<TBaseDispositionEssai>();
    RemplirCiblesBanc(*cible);
    Possede<TNetTableStockee> netTable = NetTableBanc(*cible);
    fixture.Section.SetPosition(0);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&fixture.Section, false);
    const double debut = MaintenantBanc();
    netTable->Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
    const double s = SecondesBanc(debut);
    AEtat.SetIterationTime(s);
    section += s;
    copie += CopieMemoire(fixture.Section);
    if (cible->Articles->NbArticles() != fixture.Nombre)
      AEtat.SkipWithError("section relue incomplète");
  }
  CompterBanc(AEtat, section, copie, fixture.Section.GetSize());
}
} // namespace

BENCHMARK(EcrireSectionTableBanc)
  ->RangeMultiplier(10)
  ->Range(1000, 1000000)
  ->UseManualTime()
  ->Unit(benchmark::kMicrosecond);
BENCHMARK(LireSectionTableBanc)
  ->RangeMultiplier(10)
  ->Range(1000, 1000000)
  ->UseManualTime()
  ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
