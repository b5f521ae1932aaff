// Nested transactions of a table. A base opens a level on every one of its
// tables at once, so opening a level only counts a request; the level becomes
// real (a snapshot of the table's scalar state, levels on its collections and
// hooks, and a record of the articles it touches) just before the first
// change made inside it. Committing merges the innermost real level into the
// enclosing one; rolling back restores the contents saved, frees the articles
// created and lets the slots' journal put deleted articles back.
//
// Also the transaction interfaces through which bases, networked bases and
// services open transactions, and the base of additional transaction
// information.
#pragma once

#include "engine/tables/TableXi.h"
#include "foundation/runtime/Interface.h"

#include <algorithm>
#include <functional>
#include <vector>

// --- One real level of a table ---

// A hook of the table when the level became real, with what its
// DebutTransaction returned (owned by the level's snapshot until handed back
// and freed).
struct TypeObjetHookXi
{
  THookXi* Hook;
  TObject* Objet;
};

// The scalar state of a table saved when a level becomes real, put back by
// a rollback. A table class that adds state to save derives its own holder
// (TXi::CreerEtat).
class TEtatXi : public TObject
{
  XI_DECLARER_CLASSE(TEtatXi, TObject)

  TEtatXi() = default;
  // Frees the hooks' objects not handed back.
  ~TEtatXi() override;

  // The enclosing real level, nil when none.
  TInfosTransaction* InfosTransaction = nullptr;
  // The requests folded into this level (made before its first change).
  Integer NbDemandesTransactions = 0;
  Integer NbArticles = 0;
  std::vector<TypeObjetHookXi> ObjetsHooks;
};

// A content saved by a level: Copie is an article object of the table's
// backup allocator holding the article's content and, as its mark, the
// article's previous mark.
struct TypeSauvegardeArticle
{
  TArticleXi_* Article;
  TArticleXi_* Copie;
};

// The record of one real level.
class TInfosTransaction : public TObject
{
  XI_DECLARER_CLASSE(TInfosTransaction, TObject)

  TInfosTransaction(Possede<TEtatXi> ASnapshot, Integer AStamp) : Snapshot(std::move(ASnapshot)), Stamp(AStamp) {}

  Possede<TEtatXi> Snapshot;
  // 4 without an enclosing real level, else the enclosing stamp + 4.
  Integer Stamp;
  std::vector<TypeSauvegardeArticle> Sauvegardes;
  std::vector<TArticleXi_*> Crees;
  // Deleted in this level; their memory stays valid for a rollback.
  std::vector<TArticleXi_*> Supprimes;

  Integer MarqueCree() const { return Stamp + cMarqueCree; }
  Integer MarqueSauve() const { return Stamp + cMarqueSauve; }
  // Created or saved in this level.
  Boolean Touche(const TArticleXi_* AArticle) const
  {
    return AArticle->FMarqueTransaction == MarqueCree() || AArticle->FMarqueTransaction == MarqueSauve();
  }
};

// Room for AEnPlus more elements, growing geometrically so that repeated
// merges into a large level stay linear.
template <class T>
void ReserverEnPlus(std::vector<T>& AVecteur, std::size_t AEnPlus)
{
  const std::size_t besoin = AVecteur.size() + AEnPlus;
  if (besoin > AVecteur.capacity())
    AVecteur.reserve(std::max(besoin, 2 * AVecteur.capacity()));
}

// --- Transaction interfaces (implemented by the bases' layers) ---

struct ITransactionBase : virtual IInterface
{
  static constexpr TGUID IID = "{74971933-46B2-426F-8A67-2ADF27A9B759}"_guid;
};

struct ITransactionNetBase : virtual ITransactionBase
{
  static constexpr TGUID IID = "{4EFC033F-B288-4A2A-9452-AB8150493605}"_guid;
};

// The transaction handler of a base.
struct IBaseTrans : virtual IInterface
{
  static constexpr TGUID IID = "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}"_guid;
  virtual void CreerTransaction(Boolean ASimulation, Intf<ITransactionBase>& ATransaction) = 0;
  // Nil when no transaction is open.
  virtual void GetTransactionCourante(Intf<ITransactionBase>& ATransaction) = 0;
  // Changes are simulated now: inside a simulated transaction, and always
  // for a base other than the program's own.
  virtual Boolean EnSimulation() = 0;
};

struct INetBaseTrans : virtual IBaseTrans
{
  static constexpr TGUID IID = "{4BED4A90-2294-434F-B03A-3D1026A57E8B}"_guid;
};

enum class TypeEvenementTransaction : Byte
{
  evtTransactionDebut,
  evtTransactionCommit,
  evtTransactionRollback
};

using TEvenementTransaction =
  std::function<void(const Intf<ITransactionBase>& ATrans, TypeEvenementTransaction AEvenement)>;

// Information attached to a transaction, told how the transaction ends.
class TInfosTransactionSupplementaire : public TObject
{
  XI_DECLARER_CLASSE(TInfosTransactionSupplementaire, TObject)

  const String& Nom() const { return FNom; }
  void SetNom(const String& ANom) { FNom = ANom; }

  // Each kind says how it undoes itself.
  virtual void Rollback(Boolean AEtaitSimulation) = 0;
  virtual void Commit() {}

protected:
  TInfosTransactionSupplementaire() = default;

  String FNom;
};
