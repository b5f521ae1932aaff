// Saving and loading a base of 10^6 articles in two tables, beside a plain
// write (with its flush to disk) and read of the same bytes: the base file
// itself written to another file, then read whole into a new buffer. The
// ratio to the plain transfer is printed as a counter for each (goal: within
// 3x), with both times.
#include "invocation/basedisk/NetBaseEssai_test.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr Integer cNombreArticles = 1000000;

double Secondes(std::chrono::steady_clock::time_point ADebut)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - ADebut).count();
}

// The same bytes written to a file and put on disk.
double EcritureSimple(const std::string& ANom, const char* AOctets, std::size_t ATaille)
{
  const auto debut = std::chrono::steady_clock::now();
  const int fd = ::open(ANom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  std::size_t ecrit = 0;
  while (fd >= 0 && ecrit < ATaille)
  {
    const ssize_t n = ::write(fd, AOctets + ecrit, ATaille - ecrit);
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

// The same bytes read whole into a new buffer, as a program reads a file it
// loads: one allocation of the file's size, then read(2).
double LectureSimple(const std::string& ANom, std::unique_ptr<char[]>& AOctets, std::size_t& ATaille)
{
  const auto debut = std::chrono::steady_clock::now();
  ATaille = 0;
  const int fd = ::open(ANom.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat etat;
  if (fd >= 0 && ::fstat(fd, &etat) == 0)
  {
    AOctets.reset(new char[static_cast<std::size_t>(etat.st_size)]);
    while (ATaille < static_cast<std::size_t>(etat.st_size))
    {
      const ssize_t n = ::read(fd, AOctets.get() + ATaille, static_cast<std::size_t>(etat.st_size) - ATaille);
      if (n <= 0)
        break;
      ATaille += static_cast<std::size_t>(n);
    }
  }
  if (fd >= 0)
    ::close(fd);
  benchmark::DoNotOptimize(AOctets.get());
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

// The base's time, the plain transfer's, and their ratio (per iteration).
void Compter(benchmark::State& AState, std::size_t ATaille, double ABase, double ASimple)
{
  const double n = static_cast<double>(AState.iterations());
  AState.counters["octets"] = static_cast<double>(ATaille);
  AState.counters["base_ms"] = n > 0 ? 1000 * ABase / n : 0;
  AState.counters["simple_ms"] = n > 0 ? 1000 * ASimple / n : 0;
  AState.counters["ratio"] = ASimple > 0 ? ABase / ASimple : 0;
}

void BM_EnregistrerBase(benchmark::State& state)
{
  TFixture& f = Fixture();
  double base = 0;
  double simple = 0;
  std::unique_ptr<char[]> octets;
  std::size_t taille = 0;
  for (auto _ : state)
  {
    const auto debut = std::chrono::steady_clock::now();
    Intf<IErreur> erreur;
    f.Base->Enregistrer(erreur);
    base += Secondes(debut);
    state.PauseTiming();
    if (erreur)
      state.SkipWithError("enregistrement en erreur");
    LectureSimple(ChaineVersUtf8(f.Fichier), octets, taille);
    simple += EcritureSimple(f.Dossier.Chemin + "/simple.bin", octets.get(), taille);
    state.ResumeTiming();
  }
  Compter(state, taille, base, simple);
}

void BM_ChargerBase(benchmark::State& state)
{
  TFixture& f = Fixture();
  double base = 0;
  double simple = 0;
  std::unique_ptr<char[]> octets;
  std::size_t taille = 0;
  for (auto _ : state)
  {
    TBaseDisqueEssai lue;
    const auto debut = std::chrono::steady_clock::now();
    Intf<IErreur> erreur;
    lue->Ouvrir(f.Fichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
    base += Secondes(debut);
    state.PauseTiming();
    if (erreur || lue.BaseXi->Salles->NbArticles() + lue.BaseXi->Cours->NbArticles() != cNombreArticles)
      state.SkipWithError("base lue incomplète");
    simple += LectureSimple(ChaineVersUtf8(f.Fichier), octets, taille);
    octets.reset();
    lue.NetBase.reset();
    state.ResumeTiming();
  }
  Compter(state, taille, base, simple);
}

BENCHMARK(BM_EnregistrerBase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChargerBase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
