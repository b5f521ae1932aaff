#include "selftest/correspondence/GenerateurAleatoire.h"

#include <chrono>

namespace {

Cardinal& GraineAleatoireCourante()
{
  static Cardinal graine = static_cast<Cardinal>(std::chrono::steady_clock::now().time_since_epoch().count());
  return graine;
}

} // namespace

Cardinal GraineAleatoire()
{
  return GraineAleatoireCourante();
}

void FixerGraineAleatoire(Cardinal AGraine)
{
  GraineAleatoireCourante() = AGraine;
}

Cardinal TirageAleatoire(Cardinal ANombre)
{
  Cardinal& graine = GraineAleatoireCourante();
  graine = graine * 134775813u + 1u;
  return static_cast<Cardinal>((static_cast<UInt64>(graine) * ANombre) >> 32);
}
