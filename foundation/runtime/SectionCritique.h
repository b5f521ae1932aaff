// Locks for the few things several threads share.
#pragma once

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Types.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <thread>

// A re-entrant lock: the thread that holds it may enter it again, and holds
// it until it has left as many times as it entered.
class TSectionCritique
{
public:
  TSectionCritique() = default;
  TSectionCritique(const TSectionCritique&) = delete;
  TSectionCritique& operator=(const TSectionCritique&) = delete;

  void Entrer();
  // Only the thread that entered may leave: anything else is a logic error
  // that must not pass silently as a corrupted lock.
  void Sortir();

private:
  std::recursive_mutex FVerrou;
  std::atomic<std::thread::id> FProprietaire{};
  Cardinal FProfondeur = 0; // changed only by the holder
};

// Holds a section (anything with Entrer and Sortir) for the current scope.
template <class Section>
class TGardeSection
{
public:
  explicit TGardeSection(Section& section) : FSection(section) { FSection.Entrer(); }
  ~TGardeSection() { FSection.Sortir(); }
  TGardeSection(const TGardeSection&) = delete;
  TGardeSection& operator=(const TGardeSection&) = delete;

private:
  Section& FSection;
};

// A section that needs no construction order: constant-initialised, it makes
// its platform section on first entry, and after a finalisation request it
// deletes it on the next leave that finds nobody inside (a later entry makes
// it again). Meant for process-wide statics that threads may use at any time
// of the program's life, including start-up and shutdown.
//
// Etat, changed only atomically:
//   bits 0-19   threads inside or entering;
//   bits 20-29  the thread making or deleting the platform section (unit
//               0x100000): taken only when nobody holds it, so at most one,
//               and never held while waiting;
//   bit 30      initialised;
//   bit 31      finalisation requested.
//
// The platform section type is a parameter so that its construction and
// destruction can be observed; the program uses TypeSectionCritique.
template <class Section>
struct TypeSectionCritiqueDe
{
  static constexpr Cardinal MasqueOccupants = 0x000FFFFFu;
  static constexpr Cardinal UniteInitialiseur = 0x00100000u;
  static constexpr Cardinal MasqueInitialiseurs = 0x3FF00000u;
  static constexpr Cardinal Initialisee = 0x40000000u;
  static constexpr Cardinal FinalisationDemandee = 0x80000000u;

  alignas(Section) std::byte Stockage[sizeof(Section)]{};
  std::atomic<Cardinal> Etat{0};
  std::atomic<Boolean> Finalisee{false};

  void Entrer()
  {
    // Counted inside first: from here on no leave can delete the section.
    Cardinal etat = Etat.fetch_add(1) + 1;
    while (!(etat & Initialisee))
    {
      if (etat & MasqueInitialiseurs)
      {
        // Another thread is making or deleting the section, which it does
        // without waiting for anybody: wait for it holding nothing, so that
        // waiting threads never back off for one another.
        std::this_thread::yield();
        etat = Etat.load();
      }
      else if (Etat.compare_exchange_weak(etat, etat + UniteInitialiseur))
      {
        // The unit is taken only when nobody holds it: this thread alone
        // makes the section, never over a live one.
        try
        {
          ::new (static_cast<void*>(Stockage)) Section();
        }
        catch (...)
        {
          Etat.fetch_sub(UniteInitialiseur + 1);
          throw;
        }
        Etat.fetch_add(Initialisee);
        etat = Etat.fetch_sub(UniteInitialiseur) - UniteInitialiseur;
      }
      // A failed exchange has reloaded etat: look again.
    }
    Plateforme().Entrer();
  }

  void Sortir()
  {
    XI_VERIFIE((Etat.load() & MasqueOccupants) != 0, "critical section left more often than entered");
    Plateforme().Sortir();
    Etat.fetch_sub(1);
    // Finalisation requested, initialised and empty: this leave deletes it,
    // counted as an initialiser meanwhile so that an entry waits for it.
    Cardinal attendu = FinalisationDemandee | Initialisee;
    if (Etat.compare_exchange_strong(attendu, FinalisationDemandee | UniteInitialiseur))
    {
      Plateforme().~Section();
      Etat.fetch_sub(UniteInitialiseur);
    }
  }

  void Finaliser()
  {
    if (!Finalisee.exchange(true))
      Etat.fetch_add(FinalisationDemandee);
  }

private:
  Section& Plateforme() { return *std::launder(reinterpret_cast<Section*>(Stockage)); }
};

extern template struct TypeSectionCritiqueDe<TSectionCritique>;
using TypeSectionCritique = TypeSectionCritiqueDe<TSectionCritique>;
