// Loading a school into a new base file: the demo school as kept in the
// repository, and one ten times larger drawn by the same generator. The
// natural baseline is parsing the same document alone: the ratio says what
// building and saving the base costs on top of reading its description.
#include "platform/xml/DocumentXML.h"
#include "selftest/ecoles/BaseEcole.h"
#include "selftest/ecoles/GenerateurEcole.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string EcoleBench(Cardinal AFacteur)
{
  if (AFacteur == 1)
  {
    std::ifstream entree(std::filesystem::path(XI_DOSSIER_ECOLES) / "EcoleDemo.xml", std::ios::binary);
    std::ostringstream texte;
    texte << entree.rdbuf();
    return texte.str();
  }
  TypeOptionsEcoleDemo options;
  options.Facteur = AFacteur;
  return GenererEcoleDemoXML(options);
}

void BM_ChargerEcole(benchmark::State& AEtat)
{
  InitialiserBasesEcole();
  const std::string document = EcoleBench(static_cast<Cardinal>(AEtat.range(0)));
  if (document.empty())
  {
    AEtat.SkipWithError("EcoleDemo.xml absent");
    return;
  }
  std::string modele = (std::filesystem::temp_directory_path() / "ecoles-bench-XXXXXX").string();
  if (!::mkdtemp(modele.data()))
  {
    AEtat.SkipWithError("dossier temporaire");
    return;
  }
  const String fichier = Utf8VersChaine((std::filesystem::path(modele) / "ecole.orvo").string());
  Cardinal cours = 0;
  double chargement = 0;
  double analyse = 0;
  for (auto _ : AEtat)
  {
    std::filesystem::remove(std::filesystem::path(modele) / "ecole.orvo");
    const auto debut = std::chrono::steady_clock::now();
    {
      TBaseEcole base;
      base.CreerDepuisXML(document, fichier);
      cours = static_cast<Cardinal>(base.Base().Cours->NbArticles());
    }
    const auto milieu = std::chrono::steady_clock::now();
    {
      TDocumentXML seul;
      seul.ChargerTexte(document);
      benchmark::DoNotOptimize(seul.Racine());
    }
    const auto fin = std::chrono::steady_clock::now();
    chargement += std::chrono::duration<double>(milieu - debut).count();
    analyse += std::chrono::duration<double>(fin - milieu).count();
  }
  const double n = static_cast<double>(AEtat.iterations());
  AEtat.counters["cours"] = cours;
  AEtat.counters["ecole_ms"] = n > 0 ? 1000 * chargement / n : 0;
  AEtat.counters["analyse_ms"] = n > 0 ? 1000 * analyse / n : 0;
  AEtat.counters["ratio"] = analyse > 0 ? chargement / analyse : 0;
  std::error_code e;
  std::filesystem::remove_all(modele, e);
}
BENCHMARK(BM_ChargerEcole)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
