// The options of the automatic placement: criteria weights, multi-run
// bounds, fortnight options, pedagogical-weight limits, relaxations,
// diagnostics not to apply and optimisation priorities.
#pragma once

#include "datamodel/values/Diagnostic.h"
#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/Types.h"

#include <array>

enum TypeGenreOption : Byte
{
  Esthetique,
  Regroupement,
  TrouProf,
  TrouClasse,
  DemiHeureStupide,
  JourneeLibre,
  VoeuRessource,
  VoeuCours,
  RegroupementMatiere,
  CoursImpair,
  TrouQuinzaine
};
inline constexpr Integer NombreGenresOption = 11;
// The weight of each criterion: positive rewards, negative penalises.
using TypeOptions = std::array<Integer, NombreGenresOption>;

enum TypeOptionCalculQuinzaines : Byte
{
  oqRepartirQuinzaineMemeMatiere,
  oqMaxHoraireMatiereStrictChaqueQuinzaine,
  oqMaxHoraireProfStrictChaqueQuinzaine,
  oqMaxHoraireClasseStrictChaqueQuinzaine
};
using TypeOptionsCalculQuinzaines = TEnsembleBits<Byte, 4>;

struct TypeBornesMultiCalcul
{
  Integer Debut = 0;
  Integer Fin = 0;
  Integer Pas = 0;

  friend bool operator==(const TypeBornesMultiCalcul&, const TypeBornesMultiCalcul&) = default;
};
// Criteria 1 to 9 at positions 0 to 8.
inline constexpr Integer PremierCritereMultiCalcul = 1;
inline constexpr Integer DernierCritereMultiCalcul = 9;
using TypeOptionsMultiCalcul = std::array<TypeBornesMultiCalcul, 9>;

struct TypeInfosPoids
{
  Cardinal LimiteMax = 0;
  Cardinal LimiteMatin = 0;
  Cardinal LimiteJournee = 0;
  Cardinal LimiteApMidi = 0;

  friend bool operator==(const TypeInfosPoids&, const TypeInfosPoids&) = default;
};

enum TypeRegroupementRencontreElement : Byte
{
  rrProfs,
  rrResponsables
};
using TypeRegroupementRencontre = TEnsembleBits<Byte, 2>;

enum TypeGenreAssouplissement : Byte
{
  aspMaxHoraireProf,
  aspMaxHoraireClasse,
  aspPlageLibreGarantie,
  aspDemiJourneesTravailleesProf,
  aspDemiJourneesTravailleesClasse,
  aspSuccessionMatiere,
  aspMatieresIncompatiblesJournees,
  aspMaxHoraireMatiereAB,
  aspPoidsPedagogiqueJournee,
  aspJoursEcourtesGarantisProf,
  aspJoursEcourtesGarantisClasse
};
inline constexpr Integer NombreGenresAssouplissement = 11;

struct TypeAssouplissement
{
  Boolean Actif = false;
  Byte NbViolations = 0;
  ShortInt Seuil1 = 0;
  ShortInt Seuil2 = 0;

  friend bool operator==(const TypeAssouplissement&, const TypeAssouplissement&) = default;
};
using TypeTableauAssouplissements = std::array<TypeAssouplissement, NombreGenresAssouplissement>;

enum TypeChoixOptim : Byte
{
  tcoDJLibres,
  tcoTrous,
  tcoIsoles,
  tcoAucun
};
enum TypeTypeOptim : Byte
{
  ttoProfs,
  ttoClasses
};
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;

// Only five diagnostics are ever not applied.
using TypeDiagnostics = TEnsembleBits<Byte, NombreDiagnostics>;

// The five diagnostics as bits 0 to 4 of a 64-bit integer.
class TMethodesDiagnosticsANePasAppliquer
{
public:
  TMethodesDiagnosticsANePasAppliquer() = delete;

  static Int64 EnsembleEnInt64(const TypeDiagnostics& AVal);
  static TypeDiagnostics Int64EnEnsemble(Int64 AValANPA);
  // True when no bit above 4 is set.
  static Boolean CheckValue(Int64 AValANPA);
};

// The set routines of a small set over an enumeration 0 to N-1.
template <class S>
class TMethodesSetOf
{
public:
  static constexpr Cardinal Masque = (Cardinal{1} << S::NombreElementsPossibles) - 1;

  static Boolean CheckValue(Cardinal AVal) { return (AVal & ~Masque) == 0; }
  static Cardinal EnsembleEnCardinal(const S& AVal) { return AVal.Mots()[0] & Masque; }
  static S CardinalEnEnsemble(Cardinal AVal)
  {
    S s;
    s.Mots()[0] = static_cast<typename S::TypeMots::value_type>(AVal & Masque);
    return s;
  }
};
using TMethodesOptionsCalculQuinzaines = TMethodesSetOf<TypeOptionsCalculQuinzaines>;
using TMethodesRegroupementRencontre = TMethodesSetOf<TypeRegroupementRencontre>;
