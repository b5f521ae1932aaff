// Recolouring a 256 x 256 picture from the reference set into another, as
// every picture of a skin is recoloured when the user picks a colour set.
#include "controls/skin/BitmapChangeColor.h"
#include "controls/skin/JeuxCouleurs.h"

#include <benchmark/benchmark.h>

namespace {
void RemplirDegrade(TBitmap& ABitmap)
{
  ABitmap.SetSize(256, 256);
  for (Integer y = 0; y < 256; ++y)
    for (Integer x = 0; x < 256; ++x)
      ABitmap.SetPixel(x, y, RGB(static_cast<Byte>(x), static_cast<Byte>(200 - y / 4), static_cast<Byte>(y)));
}

void BM_RecoloriageImage256(benchmark::State& AEtat)
{
  const auto jeux = JeuxCouleursPredefinis();
  const TJeuxCouleurs& olive = jeux[2];
  const TJeuxCouleurs& fraise = jeux[15];
  TBitmap source;
  RemplirDegrade(source);
  for (auto _ : AEtat)
  {
    AEtat.PauseTiming();
    TBitmap image;
    image.Assign(source);
    TBitmapChangeColor changeur;
    for (auto f : {TypeEnumFlagCouleurs::fcSombre, TypeEnumFlagCouleurs::fcFoncee, TypeEnumFlagCouleurs::fcMoyen2,
                   TypeEnumFlagCouleurs::fcMoyen1, TypeEnumFlagCouleurs::fcClaire, TypeEnumFlagCouleurs::fcLegere,
                   TypeEnumFlagCouleurs::fcLight})
      changeur.AjouterCouleursEnCorrespondance(olive.GetCouleur(f), fraise.GetCouleur(f));
    AEtat.ResumeTiming();
    benchmark::DoNotOptimize(changeur.ChangeImage(image));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * 256 * 256);
}
BENCHMARK(BM_RecoloriageImage256)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
