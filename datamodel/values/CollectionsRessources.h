// Many resources at once: the sorted set and the ordered list of (kind,
// number) pairs, five sets or lists of numbers (one per kind) with a walk
// over all of them kind by kind, and the per-kind table of number sets. All
// are values sharing their storage until one copy changes.
#pragma once

#include "datamodel/values/GenreRessource.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/containers/Listes.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <array>

// Ordered by kind, then by number.
using TypeEnsembleGenreRessourceEtNumero = TypeEnsemble<TypeGenreRessourceEtNumero>;
// In the order the pairs were put; repeats allowed.
using TypeListeGenreRessourceEtNumero = TypeListe<TypeGenreRessourceEtNumero>;

// Entry k: the numbers of the resources of kind k.
using TypeEnsemblesRessources = std::array<TypeEnsembleCardinal, NombreGenresRessource>;
using TypeListesRessources = std::array<TypeListeCardinal, NombreGenresRessource>;

// Five sets of numbers per kind, with routines of their own.
struct TypeTableauDeRessources
{
  std::array<TypeEnsembleCardinal, NombreGenresRessource> Ensembles;

  TypeEnsembleCardinal& operator[](TypeGenreRessource AGenre) { return Ensembles[static_cast<std::size_t>(AGenre)]; }
  const TypeEnsembleCardinal& operator[](TypeGenreRessource AGenre) const
  {
    return Ensembles[static_cast<std::size_t>(AGenre)];
  }
};

// A walk over five sets, kind by kind in kind order, each in ascending
// number; it walks its own copy of the sets.
struct TypeEnumEnsembleRessources
{
  TypeEnsemblesRessources FEns;
  TypeGenreRessource FGenre = TypeGenreRessource::Professeur;
  Integer FIdx = -1;

  void Init(const TypeEnsemblesRessources& AEns);
  TypeEnumEnsembleRessources GetEnumerator() const { return *this; }
  Boolean MoveNext();
  TypeGenreRessourceEtNumero GetCurrent() const;

  TypeEnumEnsembleRessources begin() const
  {
    TypeEnumEnsembleRessources e = *this;
    e.FFini = !e.MoveNext();
    return e;
  }
  TFinIteration end() const noexcept { return {}; }
  TypeGenreRessourceEtNumero operator*() const { return GetCurrent(); }
  TypeEnumEnsembleRessources& operator++()
  {
    FFini = !MoveNext();
    return *this;
  }
  bool operator==(TFinIteration) const { return FFini; }

private:
  Boolean FFini = false;
};

// --- Per-kind sets and lists ---

void ViderEnsemblesRessources(TypeEnsemblesRessources& AEns);
void ViderListesRessources(TypeListesRessources& AListes);
Integer NbRessources(const TypeEnsemblesRessources& AEns);
Integer NbRessources(const TypeListesRessources& AListes);
// A[k] := A[k] + B[k], A[k] - B[k].
void AjouterEnsemblesRessources(TypeEnsemblesRessources& A, const TypeEnsemblesRessources& B);
void RetirerEnsemblesRessources(TypeEnsemblesRessources& A, const TypeEnsemblesRessources& B);
// Each pair's number goes into, or out of, the set of its kind.
void AjouterRessources(TypeEnsemblesRessources& A, TTableauOuvert<TypeGenreRessourceEtNumero> ARessources);
void RetirerRessources(TypeEnsemblesRessources& A, TTableauOuvert<TypeGenreRessourceEtNumero> ARessources);
TypeEnumEnsembleRessources EnumererRessources(const TypeEnsemblesRessources& A);
// For every kind, the same numbers whatever their order.
Boolean ListesRessourcesEgalesSansOrdre(const TypeListesRessources& A, const TypeListesRessources& B);

// --- The table of resources ---

void ViderTableauDeRessources(TypeTableauDeRessources& ATableau);
void InitialiserTableauDeRessources(TypeTableauDeRessources& ATableau);
void CopierTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADest);
void AjouterTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADest);
void RetirerTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADest);
// Kind by kind, the first non-zero CompareTotal; 0 when all are equal.
Integer ComparerTableauxDeRessources(const TypeTableauDeRessources& A, const TypeTableauDeRessources& B);

extern template class TSequencePartagee<TypeGenreRessourceEtNumero, TOrdreElements<TypeGenreRessourceEtNumero>>;
extern template class TypeEnsemble<TypeGenreRessourceEtNumero>;
extern template class TypeListe<TypeGenreRessourceEtNumero>;
