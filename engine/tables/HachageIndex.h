// The hash side table of a unique index: key hash to article number, so
// that an equality lookup and the uniqueness check cost one probe instead of
// a binary search through the table's articles. Open addressing with linear
// probing; a removal shifts the entries that follow back into the hole, so
// no tombstone lengthens later probes. Each slot keeps the hash and the
// article beside the number: growing, removing and rolling back never read
// an article, and a lookup reads the slot, then the article it names (one
// read fewer than going through the table's numbers, which is what the
// lookup costs).
//
// While transactions are open every change is journalled with its inverse,
// level by level, like the index's other collections.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <vector>

XI_DECLARER_RS(RS_HachageSansTransaction, u"Aucune transaction n'est ouverte sur la table de hachage de l'index");

class TArticleXi_;

class THachageIndex
{
public:
  // What a lookup finds: Numero 0 when nothing.
  struct TypeTrouve
  {
    Cardinal Numero = 0;
    TArticleXi_* Article = nullptr;
  };

  // AArticle: the article of that number, which the table keeps at the same
  // address as long as the number exists (and gives back on a rollback).
  void Ajouter(Cardinal AHachage, Cardinal ANumero, TArticleXi_* AArticle);
  // False when the couple is not there.
  Boolean Retirer(Cardinal AHachage, Cardinal ANumero);
  // The first entry of that hash that AEgale(number, article) accepts (it
  // tells the key); nothing when none.
  template <class F>
  TypeTrouve Chercher(Cardinal AHachage, F&& AEgale) const
  {
    if (FNombre == 0)
      return {};
    for (std::size_t i = AHachage & FMasque;; i = (i + 1) & FMasque)
    {
      const TypeCase& c = FCases[i];
      if (c.Numero == 0)
        return {};
      if (c.Hachage == AHachage && AEgale(c.Numero, c.Article))
        return {c.Numero, c.Article};
    }
  }
  // Every couple out (journalled when a transaction is open).
  void Vider();
  // Room for ANombre couples in all: adding up to that count rehashes
  // nothing. Changes no couple, so nothing is journalled.
  void Reserver(Integer ANombre);
  Integer Nombre() const { return FNombre; }
  // The slots held (a power of two, or 0).
  std::size_t Capacite() const { return FCases.size(); }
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
    Cardinal Hachage = 0;
    Cardinal Numero = 0;
    TArticleXi_* Article = nullptr;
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
  // Rehashes into ACapacite slots (a power of two above the count).
  void Redimensionner(std::size_t ACapacite);
  void Noter(Boolean AAjout, const TypeCase& ACase);

  std::vector<TypeCase> FCases;
  std::size_t FMasque = 0;
  Integer FNombre = 0;
  std::vector<TypeChangement> FJournal;
  // Where each open level starts in the journal.
  std::vector<std::size_t> FNiveaux;
};
