// The hash side table of a unique index: key hash to article number, so
// that an equality lookup and the uniqueness check cost one probe instead of
// a binary search through the table's articles. Open addressing with linear
// probing; a removal shifts the entries that follow back into the hole, so
// no tombstone lengthens later probes. Each slot keeps the hash and the key
// (or its first eight bytes) beside the number: growing, removing and
// rolling back never read an article, and a key of eight bytes at most is
// found without reading one.
//
// While transactions are open every change is journalled with its inverse,
// level by level, like the index's other collections.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

XI_DECLARER_RS(RS_HachageSansTransaction, u"Aucune transaction n'est ouverte sur la table de hachage de l'index");

class THachageIndex
{
public:
  void Ajouter(Cardinal AHachage, std::uint64_t ACle, Cardinal ANumero);
  // False when the couple is not there.
  Boolean Retirer(Cardinal AHachage, Cardinal ANumero);
  // The first number of that hash and stored key that AEgale accepts (it
  // tells the rest of a longer key); 0 when none.
  template <class F>
  Cardinal Chercher(Cardinal AHachage, std::uint64_t ACle, F&& AEgale) const
  {
    if (FNombre == 0)
      return 0;
    for (std::size_t i = AHachage & FMasque;; i = (i + 1) & FMasque)
    {
      const TypeCase& c = FCases[i];
      if (c.Numero == 0)
        return 0;
      if (c.Hachage == AHachage && c.Cle == ACle && AEgale(c.Numero))
        return c.Numero;
    }
  }
  // Every couple out (journalled when a transaction is open).
  void Vider();
  Integer Nombre() const { return FNombre; }
  Boolean Contient(Cardinal AHachage, Cardinal ANumero) const;

  void InitTrans();
  // Raise EInvalidOperation when no transaction is open.
  void Commit();
  void Rollback();
  Integer NiveauxOuverts() const { return static_cast<Integer>(FNiveaux.size()); }

private:
  // Numero 0: an empty slot (article numbers start at 1).
  struct TypeCase
  {
    std::uint64_t Cle = 0;
    Cardinal Hachage = 0;
    Cardinal Numero = 0;
  };
  struct TypeChangement
  {
    Boolean Ajout;
    TypeCase Case;
  };

  void Placer(const TypeCase& ACase);
  // The slot taken out; Numero 0 when the couple was not there.
  TypeCase Oter(Cardinal AHachage, Cardinal ANumero);
  void Agrandir();
  void Noter(Boolean AAjout, const TypeCase& ACase);

  std::vector<TypeCase> FCases;
  std::size_t FMasque = 0;
  Integer FNombre = 0;
  std::vector<TypeChangement> FJournal;
  // Where each open level starts in the journal.
  std::vector<std::size_t> FNiveaux;
};
