// Saving and loading a base of 10^6 articles in two tables, beside a plain
// write (with its flush to disk) and read of the same number of bytes. The
// ratio to the plain transfer is printed as a counter (goal: within 3x).
#include "invocation/basedisk/NetBaseEssai_test.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>

namespace {

constexpr Integer cNombreArticles = 1000000;

double Secondes(std::chrono::steady_clock::time_point ADebut)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - ADebut).count();
}

// The same bytes written to a file and put on disk.
double EcritureSimple(const std::string& ANom, const std::vector<char>& AOctets)
{
  const auto debut = std::chrono::steady_clock::now();
  const int fd = ::open(ANom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  std::size_t ecrit = 0;
  while (fd >= 0 && ecrit < AOctets.size())
  {
    const ssize_t n = ::write(fd, AOctets.data() + ecrit, AOctets.size() - ecrit);
    if (n <= 0)
      break;
    ecrit += static_cast<std::size_t>(n);
  }
  if (fd >= 0)
  {
    ::fsync(fd);
    ::close(fd);
  }
  return Secondes(debut);
}

double LectureSimple(const std::string& ANom, std::vector<char>& AOctets)
{
  const auto debut = std::chrono::steady_clock::now();
  std::ifstream f(ANom, std::ios::binary);
  AOctets.assign(std::istreambuf_iterator<char>(f), {});
  benchmark::DoNotOptimize(AOctets.data());
  return Secondes(debut);
}

struct TFixture
{
  TFixture()
  {
    InitialiserBaseDisqueEssai();
    Intf<IErreur> erreur;
    Base->Creer(Fichier, erreur);
    for (Integer i = 1; i <= cNombreArticles; ++i)
    {
      TypeArticleEssai a = ArticleEssai(u"Article", i);
      (i % 2 ? static_cast<TXiArticlesEssai*>(Base.BaseXi->Salles) : Base.BaseXi->Cours)->Creer(a);
    }
    Base->Enregistrer(erreur);
  }

  TDossierEssai Dossier;
  String Fichier = Dossier.Nom("bench.fen");
  TBaseDisqueEssai Base;
};

TFixture& Fixture()
{
  static TFixture f;
  return f;
}

void BM_EnregistrerBase(benchmark::State& state)
{
  TFixture& f = Fixture();
  double base = 0;
  double simple = 0;
  std::vector<char> octets;
  for (auto _ : state)
  {
    const auto debut = std::chrono::steady_clock::now();
    Intf<IErreur> erreur;
    f.Base->Enregistrer(erreur);
    base += Secondes(debut);
    state.PauseTiming();
    LectureSimple(ChaineVersUtf8(f.Fichier), octets);
    simple += EcritureSimple(f.Dossier.Chemin + "/simple.bin", octets);
    state.ResumeTiming();
  }
  state.counters["octets"] = static_cast<double>(octets.size());
  state.counters["ratio"] = simple > 0 ? base / simple : 0;
}

void BM_ChargerBase(benchmark::State& state)
{
  TFixture& f = Fixture();
  double base = 0;
  double simple = 0;
  std::vector<char> octets;
  for (auto _ : state)
  {
    TBaseDisqueEssai lue;
    const auto debut = std::chrono::steady_clock::now();
    Intf<IErreur> erreur;
    lue->Ouvrir(f.Fichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
    base += Secondes(debut);
    state.PauseTiming();
    simple += LectureSimple(ChaineVersUtf8(f.Fichier), octets);
    lue.NetBase.reset();
    state.ResumeTiming();
  }
  state.counters["octets"] = static_cast<double>(octets.size());
  state.counters["ratio"] = simple > 0 ? base / simple : 0;
}

BENCHMARK(BM_EnregistrerBase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChargerBase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
