#include "foundation/runtime/ThreadPrincipal.h"

#include "foundation/runtime/Assertion.h"

#include <atomic>
#include <thread>

namespace {
// Made on first use; holds the default identifier, which no running thread
// has, until the main thread is recorded.
std::atomic<std::thread::id>& IdThreadPrincipal()
{
  static std::atomic<std::thread::id> id{};
  return id;
}
} // namespace

void DefinirThreadPrincipal()
{
  const std::thread::id courant = std::this_thread::get_id();
  std::thread::id attendu{};
  if (IdThreadPrincipal().compare_exchange_strong(attendu, courant))
    return;
  XI_VERIFIE(attendu == courant, "the main thread is already another thread");
}

Boolean EstThreadPrincipal()
{
  return IdThreadPrincipal().load() == std::this_thread::get_id();
}
