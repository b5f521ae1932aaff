// Transactional collections: growable arrays of 32-bit numbers or object
// pointers that, while a transaction is open on them, record the inverse of
// every change, so that a table's slots, free numbers and index lists roll
// back exactly at any nesting depth without being copied at each level.
// Also the base of singleton objects whose state follows base transactions.
#pragma once

#include "foundation/containers/SequencePartagee.h"
#include "foundation/runtime/Allocateurs.h"
#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/TableauxDynamiques.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_ListeNonTrieeAssignSorted, u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
XI_DECLARER_RS(RS_CommitSansTransaction, u"Validation impossible : aucune transaction n'est ouverte sur la collection");
XI_DECLARER_RS(RS_RollbackSansTransaction,
               u"Annulation impossible : aucune transaction n'est ouverte sur la collection");

// Kinds of recorded inverse operations.
enum TypeGenreRollback : Byte
{
  opInsert = 0,  // insert the value at the position
  opDel = 1,     // delete at the position
  opMove = 2,    // move the element at the position back to the other position
  opRestore = 3, // put back a whole saved array
  opSet = 4,     // write the value at the position
};

// One journal record; the records form a stack through Next.
struct TypeOpRollback
{
  TypeGenreRollback Genre;
  // For opRestore, the saved count.
  Integer Position;
  TypeOpRollback* Next;
  union
  {
    // The element of opInsert and opSet, copied byte-wise: numbers or
    // object pointers.
    alignas(void*) Byte Valeur[sizeof(void*)];
    // opMove.
    Integer AutrePosition;
    // opRestore: the saved buffer, nil once handed back or freed.
    void* Tampon;
  };
};

// One open level of a journal.
struct TTransaction
{
  TTransaction* Next;     // the enclosing level, nil for the outermost
  TypeOpRollback* PrevOp; // the top of the stack when the level was opened
  // The level's opRestore record, nil while the level has not replaced its
  // whole array; once set, the level records nothing more.
  TypeOpRollback* FullBackup;
};

// The rollback journal of one collection: a block allocator of records and
// levels (both take one element), with the record stack and the level stack.
class TJournalRollback : public TAllocateurParBloc
{
  XI_DECLARER_CLASSE(TJournalRollback, TAllocateurParBloc)

  TJournalRollback();
  // Frees the saved arrays still held; the records and levels go with the
  // blocks.
  ~TJournalRollback() override;

  // Opens a level above the current one.
  void InitNewTrans();
  // Commit of an inner level (at least two open): its whole-array backup
  // goes to the enclosing level when that one has none, else is freed; the
  // level is popped and its records now belong to the enclosing level.
  void ValiderNiveau();
  // Pops the innermost level once its records are gone.
  void FermerNiveau();

  // Pushes a record of the kind and position; the caller fills the rest.
  TypeOpRollback* Empiler(TypeGenreRollback AGenre, Integer APosition);
  // Pushes the opRestore record that keeps ATampon and its count, and makes
  // it the innermost level's backup. The buffer belongs to the journal.
  void EmpilerRestauration(void* ATampon, Integer ACount);
  // Takes the top record off the stack; free it with LibererOp.
  TypeOpRollback* Depiler();
  // Gives the saved buffer of an opRestore record back to its caller.
  void* ReprendreTampon(TypeOpRollback* AOp);
  // Frees a record taken off the stack, with its saved buffer if any.
  void LibererOp(TypeOpRollback* AOp);

  TTransaction* TransactionCourante() const { return FTransactionCourante; }
  TypeOpRollback* Op() const { return FOp; }
  Integer NbTrans() const { return FNbTrans; }
  Integer NbBackups() const { return FNbBackups; }

private:
  void LibererTampon(TypeOpRollback* AOp);

  Integer FNbBackups = 0; // opRestore records that still hold a buffer
  TypeOpRollback* FOp = nullptr;
  TTransaction* FTransactionCourante = nullptr;
  Integer FNbTrans = 0;
};

// A growable array of one 32-bit value type (numbers, or object pointers
// not owned). Outside a transaction it is a plain array; while levels are
// open every change first records its inverse, unless the innermost level
// already keeps the whole array it started from.
//
// Positions are checked: a position outside the elements raises
// ERangeError before anything is recorded or changed.
template <class T>
class TCollection_Transactionnelle : public TObject
{
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*),
                "the elements are copied byte-wise into journal records");

  XI_DECLARER_CLASSE(TCollection_Transactionnelle, TObject)

  TCollection_Transactionnelle() = default;
  ~TCollection_Transactionnelle() override
  {
    std::free(FItems);
    ::Liberer(FJournal);
  }

  Integer Count() const { return FCount; }
  // Room for ANombre elements in all, so that growing up to that count
  // reallocates nothing; the elements and the journal are untouched.
  void Reserver(Integer ANombre)
  {
    if (FCapacity < ANombre)
      Reallouer(ANombre);
  }

  // Opens a level; the journal is created with the first one.
  void InitTrans()
  {
    if (!FJournal)
      FJournal = Creer<TJournalRollback>();
    FJournal->InitNewTrans();
  }

  // Closes the innermost level, keeping its changes. The last level frees
  // the journal: nothing is recorded any more.
  void Commit()
  {
    if (!FJournal)
      throw EInvalidOperation(RS_CommitSansTransaction);
    if (FJournal->NbTrans() == 1)
      LibererEtNil(FJournal);
    else
      FJournal->ValiderNiveau();
  }

  // Closes the innermost level, undoing its changes.
  void Rollback()
  {
    if (!FJournal)
      throw EInvalidOperation(RS_RollbackSansTransaction);
    // Detached, so that the inverse operations record nothing.
    TJournalRollback* journal = std::exchange(FJournal, nullptr);
    try
    {
      TTransaction* niveau = journal->TransactionCourante();
      // What was recorded after the backup is contained in it.
      if (niveau->FullBackup)
        while (journal->Op() != niveau->FullBackup)
          journal->LibererOp(journal->Depiler());
      while (journal->Op() != niveau->PrevOp)
      {
        TypeOpRollback* op = journal->Depiler();
        if (op->Genre == opRestore)
        {
          XI_ASSERT(op == niveau->FullBackup, "a whole-array backup outside its level");
          std::free(FItems);
          FCount = op->Position;
          FCapacity = op->Position;
          FItems = static_cast<T*>(journal->ReprendreTampon(op));
          niveau->FullBackup = nullptr;
        }
        else
          AppliquerOperation(op->Genre, *op);
        journal->LibererOp(op);
      }
    }
    catch (...)
    {
      // Kept, so that the collection's destructor still frees it.
      FJournal = journal;
      throw;
    }
    if (journal->NbTrans() == 1)
      ::Liberer(journal);
    else
    {
      journal->FermerNiveau();
      FJournal = journal;
    }
  }

  T GetVal(Integer N) const
  {
    VerifierPosition(N, FCount);
    return FItems[N];
  }
  // For callers that have checked N against Count() themselves.
  T GetValSansControle(Integer N) const
  {
    XI_ASSERT(N >= 0 && N < FCount, "position outside the collection");
    return FItems[N];
  }

  // A copy of the elements.
  std::vector<T> Items() const { return FCount == 0 ? std::vector<T>() : std::vector<T>(FItems, FItems + FCount); }

  Boolean IsEqual(TTableauOuvert<T> AValeurs) const
  {
    return AValeurs.size() == static_cast<std::size_t>(FCount) && std::equal(AValeurs.begin(), AValeurs.end(), FItems);
  }

  // Removes and returns the element at APos.
  T Delete(Integer APos)
  {
    VerifierPosition(APos, FCount);
    const T valeur = FItems[APos];
    if (Journaliser())
      EcrireValeur(*FJournal->Empiler(opInsert, APos), valeur);
    std::memmove(FItems + APos, FItems + APos + 1, sizeof(T) * (FCount - APos - 1));
    --FCount;
    FItems[FCount] = T{};
    return valeur;
  }

  // Inside a transaction the journal takes the whole buffer (nothing more
  // is recorded for the level); outside, only the count goes to 0.
  void Clear()
  {
    if (!FJournal)
    {
      FCount = 0;
      return;
    }
    if (!FJournal->TransactionCourante()->FullBackup)
      FJournal->EmpilerRestauration(FItems, FCount);
    else
      // The level's backup already holds its starting state.
      std::free(FItems);
    FItems = nullptr;
    FCount = 0;
    FCapacity = 0;
  }

  // Sets the capacity to exactly ALength. Inside a transaction the elements
  // cut off are deleted one by one, so that a rollback brings them back.
  void Grow(Integer ALength)
  {
    if (ALength < 0)
      LeverErreurEtendue();
    if (ALength < FCount)
    {
      if (Journaliser())
        while (FCount > ALength)
          Delete(FCount - 1);
      FCount = ALength;
    }
    Reallouer(ALength);
  }

protected:
  // Applies one recorded inverse operation (the journal is detached).
  virtual void AppliquerOperation(TypeGenreRollback AGenre, const TypeOpRollback& AOperation)
  {
    switch (AGenre)
    {
    case opInsert:
      Insert(AOperation.Position, LireValeur(AOperation));
      break;
    case opDel:
      Delete(AOperation.Position);
      break;
    case opMove:
      MovePos(AOperation.Position, AOperation.AutrePosition);
      break;
    case opSet:
      SetVal(AOperation.Position, LireValeur(AOperation));
      break;
    case opRestore:
      XI_VERIFIE(false, "a whole-array backup is put back by Rollback only");
    }
  }

  // The changes by position, made public by the members that allow them.
  void SetVal(Integer APos, T AVal)
  {
    VerifierPosition(APos, FCount);
    if (Journaliser())
      EcrireValeur(*FJournal->Empiler(opSet, APos), FItems[APos]);
    FItems[APos] = AVal;
  }

  void Insert(Integer APos, T X)
  {
    if (APos < 0 || APos > FCount)
      LeverErreurEtendue();
    if (FCount == FCapacity)
      Agrandir();
    if (Journaliser())
      FJournal->Empiler(opDel, APos);
    std::memmove(FItems + APos + 1, FItems + APos, sizeof(T) * (FCount - APos));
    FItems[APos] = X;
    ++FCount;
  }

  void Append(T AVal) { Insert(FCount, AVal); }

  // The element at APos1 goes to APos2; those between shift by one.
  void MovePos(Integer APos1, Integer APos2)
  {
    VerifierPosition(APos1, FCount);
    VerifierPosition(APos2, FCount);
    if (APos1 == APos2)
      return;
    if (Journaliser())
      FJournal->Empiler(opMove, APos2)->AutrePosition = APos1;
    const T valeur = FItems[APos1];
    if (APos1 < APos2)
      std::memmove(FItems + APos1, FItems + APos1 + 1, sizeof(T) * (APos2 - APos1));
    else
      std::memmove(FItems + APos2 + 1, FItems + APos2, sizeof(T) * (APos1 - APos2));
    FItems[APos2] = valeur;
  }

  // Assign and AssignSorted: room for n values, with some to spare.
  void PreparerCapacite(Integer ANombre)
  {
    if (FCapacity < ANombre)
      Reallouer(ANombre + 20);
  }

  // Whether a change must record its inverse now.
  Boolean Journaliser() const { return FJournal && !FJournal->TransactionCourante()->FullBackup; }

  static void VerifierPosition(Integer APos, Integer ALimite)
  {
    if (APos < 0 || APos >= ALimite)
      LeverErreurEtendue();
  }

  Integer FCount = 0;
  Integer FCapacity = 0;
  T* FItems = nullptr;
  TJournalRollback* FJournal = nullptr;

private:
  static void EcrireValeur(TypeOpRollback& AOp, T AVal) { std::memcpy(AOp.Valeur, &AVal, sizeof(T)); }
  static T LireValeur(const TypeOpRollback& AOp)
  {
    T valeur;
    std::memcpy(&valeur, AOp.Valeur, sizeof(T));
    return valeur;
  }

  void Agrandir()
  {
    if (!FItems)
    {
      Reallouer(20);
      return;
    }
    if (FCount == std::numeric_limits<Integer>::max())
      LeverErreurEtendue();
    const Int64 capacite = static_cast<Int64>(FCount) + FCount / 2 + 1;
    Reallouer(static_cast<Integer>(std::min<Int64>(capacite, std::numeric_limits<Integer>::max())));
  }

  // The buffer lives in malloc'd memory so that the journal can keep and
  // free it without knowing the element type.
  void Reallouer(Integer ACapacite)
  {
    if (ACapacite == 0)
    {
      std::free(FItems);
      FItems = nullptr;
    }
    else
    {
      void* nouveau = std::realloc(FItems, sizeof(T) * static_cast<std::size_t>(ACapacite));
      if (!nouveau)
        throw std::bad_alloc();
      FItems = static_cast<T*>(nouveau);
    }
    FCapacity = ACapacite;
  }
};

class TCollection_Transactionnelle_Cardinal;

// Walks a collection of numbers as it stands: MoveNext, then Current; or a
// C++ range-for.
struct TypeEnumerateur_Collection_Cardinal
{
  const TCollection_Transactionnelle_Cardinal* FColl;
  Integer FPos = -1;
  Cardinal FCurrent = 0;

  Boolean MoveNext();
  Cardinal Current() const { return FCurrent; }

  TypeEnumerateur_Collection_Cardinal begin() const
  {
    TypeEnumerateur_Collection_Cardinal e = *this;
    e.MoveNext();
    return e;
  }
  TFinIteration end() const noexcept { return {}; }
  Cardinal operator*() const { return FCurrent; }
  TypeEnumerateur_Collection_Cardinal& operator++()
  {
    MoveNext();
    return *this;
  }
  bool operator==(TFinIteration) const;
};

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<Cardinal>
{
  XI_DECLARER_CLASSE(TCollection_Transactionnelle_Cardinal, TCollection_Transactionnelle<Cardinal>)

  TypeEnumerateur_Collection_Cardinal GetEnumerator() const { return {this}; }
  TypeEnumerateur_Collection_Cardinal begin() const { return GetEnumerator().begin(); }
  TFinIteration end() const noexcept { return {}; }

  // The list removes every occurrence, the set the value.
  virtual void Retirer(Cardinal AVal) = 0;
};

inline Boolean TypeEnumerateur_Collection_Cardinal::MoveNext()
{
  if (FPos >= FColl->Count())
    return false;
  ++FPos;
  if (FPos >= FColl->Count())
    return false;
  FCurrent = FColl->GetVal(FPos);
  return true;
}

inline bool TypeEnumerateur_Collection_Cardinal::operator==(TFinIteration) const
{
  return FPos >= FColl->Count();
}

// An unsorted list of numbers.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal
{
  XI_DECLARER_CLASSE(TListe_Transactionnelle, TCollection_Transactionnelle_Cardinal)

  using TCollection_Transactionnelle<Cardinal>::SetVal;
  using TCollection_Transactionnelle<Cardinal>::Append;
  using TCollection_Transactionnelle<Cardinal>::Insert;
  using TCollection_Transactionnelle<Cardinal>::MovePos;

  // Clears, then copies the values.
  void Assign(TTableauOuvert<Cardinal> AValeurs);
  Boolean Contains(Cardinal AVal) const;
  // Removes every occurrence, from the last, and answers how many.
  Integer RemoveAll(Cardinal AVal);
  void Retirer(Cardinal AVal) override { RemoveAll(AVal); }
  // The Count() values, for reads that check their positions themselves;
  // any change may move them.
  const Cardinal* Valeurs() const { return FItems; }
};

// A set of numbers in ascending order, without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal
{
  XI_DECLARER_CLASSE(TEnsemble_Transactionnel, TCollection_Transactionnelle_Cardinal)

  // True when added, false when already there.
  Boolean Add(Cardinal AVal);
  Boolean Contains(Cardinal AVal) const { return Find(AVal) >= 0; }
  // The position of the value; when absent, -1 - the position where it
  // would be inserted.
  Integer Find(Cardinal AVal) const;
  // True when the value was there.
  Boolean Remove(Cardinal AVal);
  // The set becomes the ascending values, a repeated value counting once.
  // Values out of order raise ERangeError and leave the set as it was.
  void AssignSorted(TTableauOuvert<Cardinal> AValeurs);
  void Retirer(Cardinal AVal) override { Remove(AVal); }

private:
  // True with the value's position, else false with the insertion position.
  Boolean Chercher(Cardinal AVal, Integer& APos) const;
};

// The sort keys of an index, beside its sorted numbers position for
// position: both take the same changes at the same places, so they roll
// back together.
class TCles_Transactionnelles : public TCollection_Transactionnelle<std::uint64_t>
{
  XI_DECLARER_CLASSE(TCles_Transactionnelles, TCollection_Transactionnelle<std::uint64_t>)

  using TCollection_Transactionnelle<std::uint64_t>::SetVal;
  using TCollection_Transactionnelle<std::uint64_t>::Insert;
  using TCollection_Transactionnelle<std::uint64_t>::MovePos;

  // Clears, then copies the values.
  void Assign(TTableauOuvert<std::uint64_t> AValeurs)
  {
    const Integer n = static_cast<Integer>(AValeurs.size());
    Clear();
    PreparerCapacite(n);
    XI_ASSERT(!Journaliser(), "Assign after Clear must not record");
    std::copy(AValeurs.begin(), AValeurs.end(), FItems);
    FCount = n;
  }
  // The Count() values, for reads that check their positions themselves;
  // any change may move them.
  const std::uint64_t* Valeurs() const { return FItems; }
};

// The article objects of a table, by slot; the table owns the articles.
class TArticleXi_;

class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*>
{
  XI_DECLARER_CLASSE(TListeArticlesXi, TCollection_Transactionnelle<TArticleXi_*>)

  using TCollection_Transactionnelle<TArticleXi_*>::SetVal;
  using TCollection_Transactionnelle<TArticleXi_*>::Append;
};

// A singleton whose state follows the base's transactions, level by level,
// and costs nothing while it does not change. InitTransaction only counts a
// request; before its first change inside a requested level, the derived
// class calls AvantModification, which keeps a copy of the object
// (CreerSauvegarde) for that level. Reference counting does not free it:
// its owner does.
class TObjetTransactionnel : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TObjetTransactionnel, TObjetInterfacable)

  TObjetTransactionnel();
  // Frees the saved copies left, without restoring anything.
  ~TObjetTransactionnel() override;
  // Rolls back every level still open, while the derived class can still
  // restore its state.
  void BeforeDestruction() override;

  // A rollback when nothing was saved.
  virtual void AnnulerSansSauvegarde() {}
  // Told to a saved copy just before it is discarded.
  virtual void LibererSauvegarde() {}
  // Copies the state back from a copy of the same class: each class copies
  // the fields it declares, then calls its parent's RestaurerDepuis. This
  // class's own bookkeeping is not part of the state.
  virtual void RestaurerDepuis(TObjetTransactionnel* ASauvegarde);
  // Reset when the base is emptied.
  virtual void Initialiser() {}
  virtual void InitTransaction();
  virtual void Commit();
  virtual void Rollback();

  // A request is pending or a saved copy exists.
  Boolean EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup; }
  // The pending requests plus one per saved copy, over the chain of copies.
  Integer NiveauTransaction() const;

protected:
  // To call before each change of the state: inside a requested level that
  // has no copy yet, saves one, which carries the requests still pending
  // below that level.
  void AvantModification();
  // A new instance of the same class holding a copy of the state (typically
  // created, then given this object's state by RestaurerDepuis).
  virtual TObjetTransactionnel* CreerSauvegarde() = 0;

  Integer FNbDemandesTransactions = 0;
  // The copy for the innermost real level, chained to older copies.
  TObjetTransactionnel* FBackup = nullptr;

private:
  static void JeterSauvegarde(TObjetTransactionnel* ASauvegarde);
};

// The base's transactional singletons, by class; owns them.
class TCollectionSingletonsTransactionnels : public TObject
{
  XI_DECLARER_CLASSE(TCollectionSingletonsTransactionnels, TObject)

  TCollectionSingletonsTransactionnels() = default;
  ~TCollectionSingletonsTransactionnels() override;

  // Takes AObjet (nil allowed) under AClasse. A class already present
  // raises EListError and leaves AObjet to the caller.
  void Add(TClass AClasse, TObjetTransactionnel* AObjet);
  // The object stored under AClasse; false when the class is absent.
  Boolean TryGetValue(TClass AClasse, TObjetTransactionnel*& AObjet) const;
  Integer Count() const { return static_cast<Integer>(FObjets.size()); }

  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

private:
  std::vector<std::pair<TClass, TObjetTransactionnel*>> FObjets;
};
