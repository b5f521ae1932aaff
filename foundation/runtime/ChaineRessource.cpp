#include "foundation/runtime/ChaineRessource.h"

#include <atomic>

namespace {
std::atomic<TFonctionTraduction> traduction{nullptr};
}

String TChaineRessource::Charger() const
{
  if (TFonctionTraduction f = traduction.load(std::memory_order_acquire))
  {
    String t;
    if (f(*this, t))
      return t;
  }
  return String(Texte);
}

void DefinirTraductionRessources(TFonctionTraduction fonction)
{
  traduction.store(fonction, std::memory_order_release);
}
