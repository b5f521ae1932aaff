// A serialisable table of 32-bit numbers (numbers of teachers, subjects,
// courses ...) passed to and returned by the program's services. Its numbers
// are usually kept ascending without duplicates (the "sorted" operations
// rely on it), but it can also append without sorting. Its storage is one
// plain block that grows and shrinks by a fixed increment.
//
// Positions are 1-based unless the name ends in 0.
#pragma once

#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/Modules.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"

#include <initializer_list>
#include <span>
#include <vector>

using TCardinalDynArray = std::vector<Cardinal>;

XI_DECLARER_RS(RS_IncrementTableauIndicesIncorrect_D,
               u"L'incrément d'un tableau d'indices doit être au moins 1 (%0:d)");

class TTableauIndices : public TObjetSerialisable
{
  XI_DECLARER_CLASSE(TTableauIndices, TObjetSerialisable)

  static constexpr Integer IncrementParDefaut = 16;

  // Empty, with no storage. Owned: its owner frees it. An increment below 1
  // raises EArgumentException.
  explicit TTableauIndices(Integer AIncrement);
  ~TTableauIndices() override;

  // Releases the storage.
  void Vider();

  Integer Nombre() const { return FNombre; }
  Integer Capacite() const { return FCapacite; }
  Integer Increment() const { return FIncrement; }

  // Checked: a position outside 0 .. count - 1 raises ERangeError.
  Cardinal GetElement0(Integer AIndex) const;
  void SupprimerElement0(Integer AIndex);

  // Iteration in storage order.
  const Cardinal* begin() const { return FElements; }
  const Cardinal* end() const { return FElements + FNombre; }

  // Sorted: the position of X, or of the first element above it (count + 1
  // when X is above all).
  Integer ChercherPosition(Cardinal X) const;
  // Sorted: whether X is there; APosition as ChercherPosition (1 when empty).
  Boolean Trouver(Cardinal X, Integer& APosition) const;
  Boolean Contient(Cardinal X) const;
  // Any order: the position of the first occurrence.
  Boolean ChercherLineaire(Cardinal X, Integer& APosition) const;

  // Sorted: inserts X at its place when absent; true when added.
  Boolean Ajouter(Cardinal X);
  void Ajouter(std::span<const Cardinal> AValeurs);
  void Ajouter(std::initializer_list<Cardinal> AValeurs) { Ajouter(std::span<const Cardinal>(AValeurs)); }
  // Appends without any check; always true.
  Boolean AjouterEnFin(Cardinal X);

  // Checked: a position outside 1 .. count raises ERangeError.
  void SupprimerPosition(Integer APosition);
  // Sorted: true when X was there.
  Boolean Supprimer(Cardinal X);
  // Keeps the first occurrence of each value, in their order.
  virtual void SupprimerDoublons();

  // Takes the source's capacity, count and numbers.
  void Copier(const TTableauIndices& ASource);
  // Sorted: the union with the sorted source.
  void AjouterTableau(const TTableauIndices& ASource);
  void AjouterTableauEnFin(const TTableauIndices& ASource);
  // Sorted: removes each of the source's numbers.
  void SupprimerTableau(const TTableauIndices& ASource);

  // Sorted: every number is in the other (true for an empty table).
  Boolean EstInclusDans(const TTableauIndices& AAutre) const;
  // Sorted: the two share a number.
  Boolean Intersecte(const TTableauIndices& AAutre) const;
  // Sorted: the common numbers, in a new table with the other's increment.
  Possede<TTableauIndices> Intersection(const TTableauIndices& AAutre) const;

  TCardinalDynArray ToDynArray() const;

  // The count (Integer), then each number (Cardinal).
  void Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Replaces the content; the capacity becomes the count rounded up to a
  // whole number of increments.
  void Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Attaches one TInstanciateurTableauIndices, under IInstanciateur only.
  static void DeclarerExtensions(const Intf<IMetaInfoClasse>& AMetaInfo);
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse();
  Intf<IMetaInfoClasse> GetMetaInfoClasse() override;

private:
  // The storage resized to ACapacite elements (none when 0).
  void Reallouer(Integer ACapacite);
  // Room for ANombre more elements, in whole increments.
  void Reserver(Integer ANombre);
  void InsererPosition(Integer APosition, Cardinal X);
  void VerifierPosition0(Integer AIndex) const;

  Integer FCapacite = 0;
  Integer FNombre = 0;
  Integer FIncrement;
  Cardinal* FElements = nullptr;
};

// Makes an empty table with the default increment.
class TInstanciateurTableauIndices : public TCustomInstanciateur
{
  XI_DECLARER_CLASSE(TInstanciateurTableauIndices, TCustomInstanciateur)

  TInstanciateurTableauIndices() : TCustomInstanciateur(&TTableauIndices::InfoClasse) {}

  TObject* Instancier() override;
};

// Declares the table's class, so that one can be read before any is written.
void InitialiserTableauIndices();
inline constexpr TypeModule ModuleTableauIndices{"TableauIndices", &InitialiserTableauIndices, nullptr};
