// Painting an 800 x 600 skinned rounded form off-screen, with a title and a
// few rounded children.
#include "controls/display/FormeArrondie.h"
#include "controls/skin/GestionSkin.h"
#include "controls/skin/GroupBox.h"

#include <benchmark/benchmark.h>

namespace {
void BM_PeindreFormeSkinnee800x600(benchmark::State& AEtat)
{
  Intf<IGestionSkin> gestion(Creer<TGestionSkinOutils>());
  Possede<TKwSkinFormArrondie> fiche(
    Creer<TKwSkinFormArrondie>(nullptr, u"Emploi du temps", gestion->GetSkinData(1), nullptr));
  fiche->SetBounds(0, 0, 800, 600);
  fiche->SetAide(true);
  fiche->SetMaximiser(true);
  for (Integer i = 0; i < 6; ++i)
  {
    auto* g = Creer<TKwSkinGroupBox>(fiche.get());
    g->SetParent(fiche.get());
    g->SetBounds(10 + (i % 3) * 260, 10 + (i / 3) * 270, 250, 260);
    g->SetCaption(u"Groupe");
  }
  TBitmap rendu;
  for (auto _ : AEtat)
  {
    fiche->PeindreDans(rendu);
    benchmark::DoNotOptimize(rendu.Pixel(400, 300));
  }
}
BENCHMARK(BM_PeindreFormeSkinnee800x600)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
