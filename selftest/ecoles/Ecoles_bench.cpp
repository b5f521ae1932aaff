// Loading a school into a new base file: the demo school as kept in the
// repository, and one ten times larger drawn by the same generator.
#include "selftest/ecoles/BaseEcole.h"
#include "selftest/ecoles/GenerateurEcole.h"

#include <benchmark/benchmark.h>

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
  for (auto _ : AEtat)
  {
    std::filesystem::remove(std::filesystem::path(modele) / "ecole.orvo");
    TBaseEcole base;
    base.CreerDepuisXML(document, fichier);
    cours = static_cast<Cardinal>(base.Base().Cours->NbArticles());
  }
  AEtat.counters["cours"] = cours;
  std::error_code e;
  std::filesystem::remove_all(modele, e);
}
BENCHMARK(BM_ChargerEcole)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
