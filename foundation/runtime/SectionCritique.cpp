#include "foundation/runtime/SectionCritique.h"

void TSectionCritique::Entrer()
{
  FVerrou.lock();
  if (FProfondeur++ == 0)
    FProprietaire.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void TSectionCritique::Sortir()
{
  XI_VERIFIE(FProprietaire.load(std::memory_order_relaxed) == std::this_thread::get_id() && FProfondeur > 0,
             "critical section left by a thread that does not hold it");
  if (--FProfondeur == 0)
    FProprietaire.store(std::thread::id(), std::memory_order_relaxed);
  FVerrou.unlock();
}

template struct TypeSectionCritiqueDe<TSectionCritique>;
