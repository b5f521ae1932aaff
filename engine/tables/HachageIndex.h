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
// A key of four bytes at most can stand in the slot in place of its hash
// (GarderCles): the hash is cheap to compute again from it, and a lookup
// then tells the key from the slot alone, without reading the article.
//
// While transactions are open every change is journalled with its inverse,
// level by level, like the index's other collections.
#pragma once

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

XI_DECLARER_RS(RS_HachageSansTransaction, u"Aucune transaction n'est ouverte sur la table de hachage de l'index");
XI_DECLARER_RS(RS_HachageClesSurTableNonVide, u"Les clés ne se gardent dans les cases que d'une table de hachage vide");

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

  // The hash of a key of eight bytes at most: one multiplication between
  // two xor-shifts, so that the high bits reach the low ones the slot is
  // taken from. It probes like a random hash on ascending, spaced and
  // shuffled keys, in a few cycles on the lookup's critical path where a
  // finalizer of several rounds cost more than the probe it feeds.
  static Cardinal HacherCle(std::uint64_t ACle)
  {
    std::uint64_t h = (ACle ^ (ACle >> 29)) * 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return static_cast<Cardinal>(h);
  }

  THachageIndex();
  THachageIndex(const THachageIndex&) = delete;
  THachageIndex& operator=(const THachageIndex&) = delete;

  // From now on every AHachage given is the key itself (four bytes at most),
  // placed by HacherCle. Raises EInvalidOperation once an entry or a change
  // was made.
  void GarderCles();
  Boolean GardeCles() const { return FGardeCles; }

  // AHachage: the key's hash, or the key under GarderCles. AArticle: the
  // article of that number, which the table keeps at the same address as
  // long as the number exists (and gives back on a rollback).
  void Ajouter(Cardinal AHachage, Cardinal ANumero, TArticleXi_* AArticle);
  // False when the couple is not there.
  Boolean Retirer(Cardinal AHachage, Cardinal ANumero);
  // The first entry of that hash that AEgale(number, article) accepts (it
  // tells the key); nothing when none.
  template <class F>
  TypeTrouve Chercher(Cardinal AHachage, F&& AEgale) const
  {
    return ChercherDepuis(AHachage, Origine(AHachage), AEgale);
  }
  // Chercher on slots that keep hashes (not GarderCles).
  template <class F>
  TypeTrouve ChercherHachage(Cardinal AHachage, F&& AEgale) const
  {
    XI_ASSERT(!FGardeCles, "slots that keep keys are probed from their key's hash");
    return ChercherDepuis(AHachage, AHachage, AEgale);
  }
  // Under GarderCles: the entry of that key, told by its slot alone.
  TypeTrouve ChercherCle(Cardinal ACle) const
  {
    return ChercherDepuis(ACle, HacherCle(ACle), [](Cardinal, TArticleXi_*) { return true; });
  }
  // Every couple out (journalled when a transaction is open).
  void Vider();
  // Room for ANombre couples in all: adding up to that count rehashes
  // nothing. Changes no couple, so nothing is journalled.
  void Reserver(Integer ANombre);
  Integer Nombre() const { return FNombre; }
  // The slots held (a power of two, or 0).
  std::size_t Capacite() const { return FCapacite; }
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

  // Where the probe for that slot value starts (before the mask).
  Cardinal Origine(Cardinal AHachage) const { return FGardeCles ? HacherCle(AHachage) : AHachage; }
  template <class F>
  TypeTrouve ChercherDepuis(Cardinal AHachage, Cardinal AOrigine, F&& AEgale) const
  {
    // An empty table probes its one empty slot: no test of the count on
    // the lookup's path.
    const TypeCase* cases = FCases;
    const std::size_t masque = FMasque;
    for (std::size_t i = AOrigine & masque;; i = (i + 1) & masque)
    {
      const TypeCase& c = cases[i];
      if (c.Numero == 0)
        return {};
      if (c.Hachage == AHachage && AEgale(c.Numero, c.Article))
        return {c.Numero, c.Article};
    }
  }
  void Placer(const TypeCase& ACase);
  // The slot taken out; Numero 0 when the couple was not there.
  TypeCase Oter(Cardinal AHachage, Cardinal ANumero);
  void Agrandir();
  // Rehashes into ACapacite slots (a power of two above the count).
  void Redimensionner(std::size_t ACapacite);
  void Noter(Boolean AAjout, const TypeCase& ACase);

  // The slots' memory: large tables ask for huge pages, since a lookup
  // lands on a random slot and would otherwise miss the address cache too.
  struct TypeLiberation
  {
    void operator()(TypeCase* ACases) const;
  };
  using TypeMemoire = std::unique_ptr<TypeCase[], TypeLiberation>;
  static TypeMemoire AllouerCases(std::size_t ANombre);

  // What a lookup reads first: FMemoire's slots, or the one empty slot
  // FVide while there are none.
  TypeCase* FCases;
  std::size_t FMasque = 0;
  Boolean FGardeCles = false;
  TypeMemoire FMemoire;
  std::size_t FCapacite = 0;
  TypeCase FVide;
  Integer FNombre = 0;
  std::vector<TypeChangement> FJournal;
  // Where each open level starts in the journal.
  std::vector<std::size_t> FNiveaux;
};
