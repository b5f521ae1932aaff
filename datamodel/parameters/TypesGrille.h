// The records of the daily time grid: half-board services, breaks between
// classes, free half-days and the sizes handed to the placement engine.
#pragma once

#include "datamodel/values/JoursSemaine.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Duree.h"

#include <array>

inline constexpr Cardinal NombreSemainesRemplissage = 52;
inline constexpr Integer NombreServicesDemiPension = 4;

// The filling count of a service for week w (1 to 52) and grid day d at
// (w - 1) x 7 + d.
using TypeRemplissage = std::array<Cardinal, NombreSemainesRemplissage * NombreJoursSemaine>;

struct TypeServiceDemiPension
{
  Cardinal FDebutService = 0;
  // The place after the service's last place.
  Cardinal FFinService = 0;
  Cardinal FEffectifService = 0;
  TypeRemplissage FRemplissage{};
  Boolean FServiceActif = false;

  friend bool operator==(const TypeServiceDemiPension&, const TypeServiceDemiPension&) = default;
};

using TypeTabServiceDP = std::array<TypeServiceDemiPension, NombreServicesDemiPension>;

struct TypeDemiPension
{
  Boolean FActivation = false;
  Boolean FActivationRepartition = false;
  Cardinal FDebutDemiPension = 0;
  // The place after the lunch break.
  Cardinal FFinDemiPension = 0;
  TypeTabServiceDP FServices{};

  // Services 0 to 3; another raises ERangeError.
  const TypeServiceDemiPension& GetService(Integer AService) const;
  Cardinal GetDebutService(Integer AService) const { return GetService(AService).FDebutService; }
  Cardinal GetFinService(Integer AService) const { return GetService(AService).FFinService; }
  Cardinal GetEffectifService(Integer AService) const { return GetService(AService).FEffectifService; }
  const TypeRemplissage& GetRemplissage(Integer AService) const { return GetService(AService).FRemplissage; }
  Boolean GetServiceActif(Integer AService) const { return GetService(AService).FServiceActif; }

  friend bool operator==(const TypeDemiPension&, const TypeDemiPension&) = default;
};

// 1 morning, 2 afternoon.
enum TypeInterClasseDemiJournee : Byte
{
  icMatin = 1,
  icApresMidi = 2
};

inline constexpr Byte PlaceInterClasseAucune = 255;

struct TypeInterClasse
{
  std::array<Boolean, 2> FActive{};
  std::array<Byte, 2> FPlace{PlaceInterClasseAucune, PlaceInterClasseAucune};

  // Half-days 1 and 2; another raises ERangeError.
  Boolean GetActive(TypeInterClasseDemiJournee AInterClasse) const;
  Byte GetPlace(TypeInterClasseDemiJournee AInterClasse) const;

  friend bool operator==(const TypeInterClasse&, const TypeInterClasse&) = default;
};

enum TypeDemiJournee : Byte
{
  Matin,
  ApresMidi
};

// Position half-day x 7 + grid day.
using TypeDemiJoursLibres = std::array<Boolean, 2 * NombreJoursSemaine>;

struct TypeInfoGrilleCalcul
{
  Cardinal JoursParSemaine = 0;
  Cardinal JoursParSemaineMoins1 = 0;
  Cardinal SequencesParJour = 0;
  Cardinal PlacesParSequence = 0;
  Cardinal PlacesParJour = 0;
  Cardinal PlacesParJourMoins1 = 0;
  Cardinal PlacesParSemaine = 0;
  Cardinal PlacesParSemaineMoins1 = 0;
  Cardinal BitsetsParSemaineMoins1 = 0;
  Cardinal BitsetsParSemaine = 0;

  // Only the days, the places per sequence and the places per day count.
  friend bool operator==(const TypeInfoGrilleCalcul& a, const TypeInfoGrilleCalcul& b)
  {
    return a.JoursParSemaine == b.JoursParSemaine && a.PlacesParSequence == b.PlacesParSequence &&
           a.PlacesParJour == b.PlacesParJour;
  }
};

// The default grid handed by the school base: open days from Monday,
// first day of the week, places and sequences, sequence length.
struct TypeDefautsGrille
{
  TypeTableauJours JoursOuvres{};
  Cardinal PremierJourSemaine = 2;
  Cardinal PlacesParSequence = 0;
  Cardinal SequencesParJour = 0;
  TypeDuree DureeSequence;
};
