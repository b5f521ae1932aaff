// The table of numbered articles: the in-memory table that holds every kind
// of record of the school's base on the client. A table stores records of one
// record type (its articles), numbers them from 1 (the number of a deleted
// article goes to the next article created), lets its hooks (indexes and
// other observers) check and follow every change, records each outcome as a
// status code, and nests transactions whose levels cost nothing until the
// first change made inside them (engine/TransactionsXi.h).
//
// Everything above the table works with article numbers; a table never
// raises on a refused or impossible change, it answers by result and leaves
// the status in DernierStatut.
#pragma once

#include "engine/tables/CollectionsTransactionnelles.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/SequencePartagee.h"
#include "foundation/runtime/Allocateurs.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <cstring>
#include <type_traits>
#include <vector>

XI_DECLARER_RS(RS_ArticleInexistant, u"Article inexistant");
XI_DECLARER_RS(RS_CommitXiSansTransaction, u"Validation impossible : aucune transaction n'est ouverte sur la table");
XI_DECLARER_RS(RS_RollbackXiSansTransaction, u"Annulation impossible : aucune transaction n'est ouverte sur la table");
XI_DECLARER_RS(RS_TransactionXiDesappariee,
               u"Transaction de table désappariée : ce n'est pas le niveau le plus interne de la table");
XI_DECLARER_RS(RS_HookXiNonAssigne, u"Hook de table non assigné");
XI_DECLARER_RS(RS_HookXiDejaEnregistre, u"Hook déjà enregistré sur la table");
XI_DECLARER_RS(RS_ModeAccesArticleInvalide_D, u"Mode d'accès à un article invalide (%0:d)");

// --- Status codes left in DernierStatut ---

constexpr Integer cStatutXiCree = 1;
// Left by the current-article positioning: on another article than the key
// sought.
constexpr Integer cStatutXiAutreArticle = 2;
constexpr Integer cStatutXiFait = 0;
constexpr Integer cStatutXiCreationRefusee = -2;
constexpr Integer cStatutXiSuppressionInexistant = -3;
constexpr Integer cStatutXiModificationInexistant = -4;
constexpr Integer cStatutXiModificationRefusee = -5;
// A hook abandoned the deletion: nothing changed.
constexpr Integer cStatutXiSuppressionRefusee = -6;

// --- Transaction marks of articles ---

// Committed outside any transaction.
constexpr Integer cMarqueArticleValide = -2;
// Released (the article object no longer holds an article).
constexpr Integer cMarqueArticleLibere = -1;
// A real level's stamp S: S + 1 created in that level, S + 2 content saved.
constexpr Integer cMarqueCree = 1;
constexpr Integer cMarqueSauve = 2;

// --- Articles ---

// The header of an article object; its content (a record of the table's
// record type) follows at OffsetContenu of the table's article description.
// Article objects live in the table's block allocators, never on their own.
class TArticleXi_
{
public:
  // -2 committed, -1 released, otherwise the level that created it or saved
  // its previous content (engine/TransactionsXi.h).
  Integer FMarqueTransaction = cMarqueArticleValide;
  // 1 upwards; 0 for the blank article.
  Cardinal FNumero = 0;

  Cardinal Numero() const { return FNumero; }
};

// The size of an article's header: where every article class places its
// content.
constexpr Integer cTailleEnteteArticle = static_cast<Integer>(sizeof(TArticleXi_));

// What an article class tells of its content; filled by the article class's
// class operation when the table is created.
struct TypeInfosArticle
{
  // The record type's field declaration (nil when the type declares none):
  // what the field descriptions are built from.
  const TDescriptionRecord* TypeRecord = nullptr;
  // The content holds parts with their own copy and release rules
  // (strings, dynamic arrays, interfaces): copied by the type's rules and
  // released with the article rather than byte by byte.
  Boolean Manage = false;
  // Passed to the allocators; false for articles.
  Boolean DestructeurNecessaire = false;
  Integer OffsetContenu = 0;
  Integer TailleContenu = 0;
  // Copies one live content onto another.
  void (*Copier)(const void* ASource, void* ADestination) = nullptr;
  // Releases a content's managed parts and puts back the blank value (all
  // bytes 0 for a type without managed parts). A content stays a live value:
  // the allocators end it when its memory goes back.
  void (*Effacer)(void* AContenu) = nullptr;
  // How the allocators place a whole article object, and a lone content
  // (the temporary buffers).
  const TypeInfosInstance* InstanceArticle = nullptr;
  const TypeInfosInstance* InstanceContenu = nullptr;
};

// An article class: the class operation that describes its content.
using TClasseArticleXi = void (*)(TypeInfosArticle& AInfos);

// The article of a table of records T: its content is a T. A content of a
// new article, of the blank article and of a new temporary buffer is T{}
// (all zeros for a plain record).
template <class T>
class TArticle : public TArticleXi_
{
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                "an article's content is built blank and copied");
  static_assert(alignof(T) <= alignof(void*), "an article's content sits right after the article header");

public:
  T Contenu{};

  static void DecrireArticle(TypeInfosArticle& AInfos)
  {
    if constexpr (RecordDecrit<T>)
      AInfos.TypeRecord = &DecrireRecord(static_cast<const T*>(nullptr));
    else
      AInfos.TypeRecord = nullptr;
    AInfos.Manage = !std::is_trivially_copyable_v<T>;
    AInfos.DestructeurNecessaire = false;
    AInfos.OffsetContenu = cTailleEnteteArticle;
    AInfos.TailleContenu = static_cast<Integer>(sizeof(T));
    if constexpr (std::is_trivially_copyable_v<T>)
    {
      AInfos.Copier = [](const void* ASource, void* ADestination) {
        if (ASource != ADestination)
          std::memcpy(ADestination, ASource, sizeof(T));
      };
      AInfos.Effacer = [](void* AContenu) { std::memset(AContenu, 0, sizeof(T)); };
    }
    else
    {
      AInfos.Copier = [](const void* ASource, void* ADestination) {
        *static_cast<T*>(ADestination) = *static_cast<const T*>(ASource);
      };
      AInfos.Effacer = [](void* AContenu) { *static_cast<T*>(AContenu) = T{}; };
    }
    AInfos.InstanceArticle = &InfosInstance<TArticle<T>>;
    AInfos.InstanceContenu = &InfosInstance<T>;
  }
};

// --- Hooks ---

class TXi;

// The root of the table classes and of their hooks. Tables and hooks are
// freed by their owners only; interface references are only lent.
class TObjIntf : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TObjIntf, TObjetInterfacable)

  TObjIntf() : TObjetInterfacable(false) {}
};

// An observer bound to one table (indexes, number sets that follow the
// table, ...). The table asks its hooks before every change, in
// registration order, and tells them after; any of them may refuse. A
// registered hook belongs to its table, which frees it when destroyed.
class THookXi : public TObjIntf
{
  XI_DECLARER_CLASSE(THookXi, TObjIntf)

  // Binds the hook to the table; registering it is AjouterHook.
  explicit THookXi(TXi* ATable) : FTable(ATable) {}

  TXi* Table() const { return FTable; }

  // Asked before a creation, with the number the article will get.
  virtual Boolean PeutCreer(Cardinal ANumero, const void* AContenu);
  virtual void ApresCreation(Cardinal ANumero);
  // Asked before a modification, with the stored content and the new one.
  virtual Boolean PeutModifier(Cardinal ANumero, const void* AAncien, const void* ANouveau);
  virtual void ApresModification(Cardinal ANumero);
  // False abandons the deletion.
  virtual Boolean PeutSupprimer(Cardinal ANumero, const void* AContenu);
  // Told once the table is whole again (count and free numbers updated).
  virtual void ApresSuppression(Cardinal ANumero);
  // The table is emptied.
  virtual void Vider();
  // About ANombre articles are to be created in a row (a section being
  // read): the hook sizes what it keeps so that it does not grow meanwhile.
  // A hint only; nothing is told of the articles.
  virtual void PreparerAjouts(Integer ANombre);
  // The table makes a transaction level real (just before its first change
  // inside it): the hook opens its own level and may return an object the
  // table keeps with that level (nil allowed) and hands back, once, to
  // AnnulerTransaction or ValiderTransaction, then frees. A rollback tells
  // the hooks once the table is restored. A hook registered inside a real
  // level takes no part in it.
  virtual TObject* DebutTransaction() = 0;
  virtual void AnnulerTransaction(TObject* ASauvegarde);
  virtual void ValiderTransaction(TObject* ASauvegarde);

protected:
  TXi* FTable;
};

using THookXiDynArray = std::vector<THookXi*>;

// --- Transactions ---

class TInfosTransaction;
class TEtatXi;

// One transaction level opened on one table by InitTransaction. Commit or
// Rollback closes it (it must then be the table's innermost level) and
// empties the record; a record that is empty or whose level is no longer
// the innermost raises EInvalidOperation.
struct TypeTransactionXi
{
  TXi* FTable = nullptr;
  // The table's nesting depth once this level was opened.
  Integer FNiveau = 0;

  void Commit();
  void Rollback();
};

// --- Exceptions ---

// A missing article was asked for. With the library option debug, the
// message starts with the table's class name.
class EExceptionArticleInexistant : public Exception
{
  XI_DECLARER_CLASSE(EExceptionArticleInexistant, Exception)

  EExceptionArticleInexistant(const TXi* ATable, Cardinal ANumero);

  const TXi* Table() const { return FTable; }
  Cardinal Numero() const { return FNumero; }

private:
  const TXi* FTable;
  Cardinal FNumero;
};

// --- Iteration over the existing numbers ---

// Walks the existing numbers of a table, ascending, skipping free numbers:
// MoveNext then Current, or a C++ range-for. The table must not change
// during the walk.
class TIterateurNumerosXi
{
public:
  explicit TIterateurNumerosXi(const TXi* ATable) : FTable(ATable) {}

  TIterateurNumerosXi GetEnumerator() const { return *this; }
  Boolean MoveNext();
  Cardinal Current() const { return FCourant; }

  TIterateurNumerosXi begin() const
  {
    TIterateurNumerosXi e = *this;
    e.MoveNext();
    return e;
  }
  TFinIteration end() const noexcept { return {}; }
  Cardinal operator*() const { return FCourant; }
  TIterateurNumerosXi& operator++()
  {
    MoveNext();
    return *this;
  }
  bool operator==(TFinIteration) const { return FFini; }

private:
  const TXi* FTable;
  Cardinal FCourant = 0;
  // Position in the table's free numbers of the next free number above
  // FCourant.
  Integer FPosLibre = 0;
  Boolean FFini = false;
};

// --- The table ---

class TIndexCreation_;

// Modes of GetArticle when the article does not exist.
constexpr Integer cAccesArticleNil = 0;       // nil
constexpr Integer cAccesArticleException = 1; // EExceptionArticleInexistant
constexpr Integer cAccesArticleVide = 2;      // the blank article (so does 3)

class TXi : public TObjIntf
{
  XI_DECLARER_CLASSE(TXi, TObjIntf)

  // The article class tells the table what its content is. The table starts
  // empty, without hooks.
  explicit TXi(TClasseArticleXi AClasseArticle);
  // Rolls back every open transaction level first.
  ~TXi() override;

  // --- Changes ---

  // Creates an article holding a copy of AContenu: its number, 0 when a
  // hook refused (status -2, the hook in DernierHookRefusant).
  virtual Cardinal AjouterArticle(const void* AContenu);
  // False with status -4 when the article does not exist, -5 when a hook
  // refused.
  virtual Boolean ModifierContenu(Cardinal ANumero, const void* AContenu);
  // Gives a record buffer the table's initial value (nothing here; typed
  // tables apply their default values).
  virtual void InitialiserContenu(void* AContenu);
  // False with status -3 when the article does not exist, -6 when a hook
  // abandoned the deletion.
  virtual Boolean SupprimerArticle(Cardinal ANumero);
  // Whether users may modify or delete that article (tables with built-in
  // articles answer False for those).
  virtual Boolean ModificationAutorisee(Cardinal ANumero);
  virtual Boolean SuppressionAutorisee(Cardinal ANumero);
  // Deletes every article; numbers start again at 1.
  virtual void Vider();
  // About ANombre articles are to be created in a row (a section being
  // read): the table and its hooks make room for them at once rather than
  // grow step by step. Changes nothing else.
  void PreparerAjouts(Integer ANombre);

  // --- Transactions (engine/TransactionsXi.cpp) ---

  // Opens a level: one increment; the level becomes real just before the
  // first change made inside it.
  virtual TypeTransactionXi InitTransaction();
  // Close the innermost level, keeping or undoing its changes. Without an
  // open level they raise EInvalidOperation and change nothing.
  virtual void Commit();
  virtual void Rollback();
  // A level is requested or real.
  Boolean EnTransaction() const;
  // How many levels are open (requested or real).
  Integer NiveauTransaction() const;

  // --- Reads ---

  Integer NbArticles() const { return FNbArticles; }
  // 0 for a nil table.
  static Integer NbArticles(const TXi* ATable) { return ATable ? ATable->FNbArticles : 0; }
  // The highest existing number (0 for an empty table).
  Cardinal NumeroMax() const
  {
    return static_cast<Cardinal>(FNbArticles) + static_cast<Cardinal>(FNumerosLibres->Count());
  }
  Boolean ArticleExiste(Cardinal ANumero) const
  {
    if (ANumero == 0 || ANumero > NumeroMax())
      return false;
    return FNumerosLibres->Count() == 0 || FSlots->GetVal(static_cast<Integer>(ANumero - 1)) != nullptr;
  }
  // Raises EExceptionArticleInexistant unless the article exists or
  // (AZeroAutorise and ANumero = 0).
  void VerifierArticleExiste(Cardinal ANumero, Boolean AZeroAutorise) const;
  // The same on a table that may be nil (a nil table raises).
  static void VerifierArticleExiste(const TXi* ATable, Cardinal ANumero, Boolean AZeroAutorise);
  // The article object; when there is none, by AMode: nil, the exception,
  // or the blank article (modes 2 and 3). Other modes raise ERangeError.
  TArticleXi_* GetArticle(Cardinal ANumero, Integer AMode) const;
  // The article object, nil when there is none.
  TArticleXi_* TrouverArticle(Cardinal ANumero) const
  {
    // A free number's slot is nil.
    if (ANumero == 0 || ANumero > NumeroMax())
      return nullptr;
    // Every number up to NumeroMax has its slot.
    return FSlots->GetValSansControle(static_cast<Integer>(ANumero - 1));
  }
  void* ContenuArticle(TArticleXi_* AArticle) const
  {
    return reinterpret_cast<Byte*>(AArticle) + FInfosArticle.OffsetContenu;
  }
  const void* ContenuArticle(const TArticleXi_* AArticle) const
  {
    return reinterpret_cast<const Byte*>(AArticle) + FInfosArticle.OffsetContenu;
  }
  // Copies the article's content (the blank content when it does not
  // exist) into the caller's record; true when it exists.
  Boolean LireArticle(Cardinal ANumero, void* AContenu) const;
  // The existing numbers, ascending.
  TCardinalDynArray GetNumerosArticles() const;
  // The given numbers that exist, in the given order.
  TCardinalDynArray FiltrerNumerosExistants(TTableauOuvert<Cardinal> ANumeros) const;
  TIterateurNumerosXi Numeros() const { return TIterateurNumerosXi(this); }
  // The fields whose comparison differs between the two contents (fields
  // without comparer are skipped).
  TInfoChampDynArray ChampsModifies(const void* AContenu1, const void* AContenu2);
  // The hooks that would refuse the creation of that content now.
  THookXiDynArray HooksRefusantCreation(const void* AContenu);
  // The field descriptions, built on first call; nil when the record type
  // declares no fields.
  TInfosChamps* GetInfosChamps();

  Integer DernierStatut() const { return FDernierStatut; }
  THookXi* DernierHookRefusant() const { return FDernierHookRefusant; }
  // While the table tells its hooks of a deletion or of a rollback, the
  // articles it has released may still be named by the hooks that have not
  // heard yet (an index another hook reads meanwhile).
  Boolean AnnonceLiberations() const { return FAnnoncesLiberations > 0; }
  // The creations, changes and deletions of this table under way, the
  // outermost one included: above 1 while a hook changes the table from
  // inside another change (a hook then hears the inner one between the
  // outer one's question and its notification).
  Integer OperationsEnCours() const { return FOperationsEnCours; }

  const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
  // The free numbers: below the highest existing number, without article.
  const TEnsemble_Transactionnel& NumerosLibres() const { return *FNumerosLibres; }
  // The blank article: never numbered, its content is blank.
  TArticleXi_* ArticleVide() const { return FArticleVide; }

  // The creation-order index, made with the indexes (engine/IndexXi) on
  // first request and freed with the table.
  TIndexCreation_* IndexCreation();

  // --- Hooks ---

  // The table takes the hook; a nil or already registered hook raises.
  void AjouterHook(THookXi* AHook);
  // Removes the hook (searching from the last) and gives it back to the
  // caller; false when it is not registered.
  Boolean RetirerHook(THookXi* AHook);
  const THookXiDynArray& Hooks() const { return FHooks; }

  // --- Temporary record buffers ---

  // A buffer of the content size, blank (AZero is kept for the callers:
  // a buffer is always handed out blank).
  void* AllouerTampon(Boolean AZero);
  // Gives the buffer back; its managed parts are always released (AFinaliser
  // is kept for the callers).
  void LibererTampon(void* ABuffer, Boolean AFinaliser);

protected:
  // --- Transaction state (engine/TransactionsXi.cpp) ---

  // The holder of this class's scalar state for a level's snapshot; a class
  // that adds state to save derives its own holder.
  virtual TEtatXi* CreerEtat() const;
  // Copies the scalar state into the holder: the current transaction
  // information, the pending requests and the article count.
  virtual void SauverEtat(TEtatXi& AEtat) const;
  // Copies the scalar state back from a holder.
  virtual void CopierEtat(const TEtatXi& ASource);

  // Makes a requested level real just before a change.
  void ConcretiserTransaction()
  {
    if (FNbDemandesTransactions > 0)
      Concretiser();
  }

  // Puts the article in slot ANumero - 1 (appending when the slot list is
  // shorter), marking it as created in the current level.
  void PlacerArticle(TArticleXi_* AArticle);
  // Releases a deleted article: at once outside any real level or when it
  // was created in the current one, else deferred to the level.
  void LibererArticle(TArticleXi_* AArticle);
  // Saves the article's content in the current level before its first
  // modification there.
  void SauverContenu(TArticleXi_* AArticle);

  TInfosTransaction* FInfosTransaction = nullptr;
  // Saved contents (and the blank article), articles, temporary buffers.
  Possede<TAllocateurRawObjects> FAllocateurSauvegardes;
  Possede<TAllocateurRawObjects> FAllocateurArticles;
  Possede<TAllocateurRawObjects> FAllocateurTampons;
  TypeInfosArticle FInfosArticle;
  Integer FNbArticles = 0;
  THookXiDynArray FHooks;
  // Slot i holds the article numbered i + 1, or nil.
  Possede<TListeArticlesXi> FSlots;
  TArticleXi_* FArticleVide = nullptr;
  Possede<TEnsemble_Transactionnel> FNumerosLibres;
  Possede<TInfosChamps> FInfosChamps;
  // All the fields, for ChampsModifies.
  Possede<TComparateurChamps> FComparateurTousChamps;
  // A TIndexCreation_, made by IndexCreation.
  Possede<TObject> FIndexCreation;
  THookXi* FDernierHookRefusant = nullptr;
  Integer FNbDemandesTransactions = 0;
  Integer FDernierStatut = cStatutXiFait;
  Integer FAnnoncesLiberations = 0;
  Integer FOperationsEnCours = 0;

  // Counts one creation, change or deletion for its lifetime.
  class TGardeOperation
  {
  public:
    explicit TGardeOperation(TXi* ATable) : FTable(ATable) { ++FTable->FOperationsEnCours; }
    ~TGardeOperation() { --FTable->FOperationsEnCours; }
    TGardeOperation(const TGardeOperation&) = delete;
    TGardeOperation& operator=(const TGardeOperation&) = delete;

  private:
    TXi* FTable;
  };

  // Counts one announcement of released articles for its lifetime.
  class TGardeAnnonceLiberations
  {
  public:
    explicit TGardeAnnonceLiberations(TXi* ATable) : FTable(ATable) { ++FTable->FAnnoncesLiberations; }
    ~TGardeAnnonceLiberations() { --FTable->FAnnoncesLiberations; }
    TGardeAnnonceLiberations(const TGardeAnnonceLiberations&) = delete;
    TGardeAnnonceLiberations& operator=(const TGardeAnnonceLiberations&) = delete;

  private:
    TXi* FTable;
  };

private:
  friend class TInfosTransaction;

  void Concretiser();
  // The number the next creation gets.
  Cardinal ProchainNumero() const;
};

// --- Debug dumps ---

// Class operations meant to be called from a debugger. A dump is a raw
// buffer: the 32-bit marker 0xDEADBEEF, the 32-bit byte count of the
// content, then a TDebugStream content. A failure gives an empty buffer.
class TDbgXi : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TDbgXi, TClasseNonInstanciable)

  static constexpr Cardinal cMarqueurDump = 0xDEADBEEFu;

  // The text of every displayable field's description.
  static TByteDynArray NomsChamps(TXi* ATable);
  // For ANombre articles at ranks ARangDebut... of the index (the creation
  // order for nullptr or a nil index): the number, then the text of every
  // displayable field ("<>" per field for a missing article). AIndex points
  // at one of the indexes' classes (NumeroAuRang gives the number at a
  // 1-based rank, 0 outside the index).
  template <class TPointeurIndex>
  static TByteDynArray ContenusAuxRangs(TXi* ATable, TPointeurIndex AIndex, Integer ANombre, Cardinal ARangDebut)
  {
    try
    {
      if (!ATable || ANombre < 0)
        return {};
      Boolean parIndex = false;
      if constexpr (!std::is_null_pointer_v<TPointeurIndex>)
        parIndex = AIndex != nullptr;
      const TCardinalDynArray ordre = parIndex ? TCardinalDynArray() : ATable->GetNumerosArticles();
      TCardinalDynArray numeros;
      numeros.reserve(static_cast<std::size_t>(ANombre));
      for (Integer i = 0; i < ANombre; ++i)
      {
        const Cardinal rang = ARangDebut + static_cast<Cardinal>(i);
        Cardinal numero = rang >= 1 && rang <= ordre.size() ? ordre[rang - 1] : 0;
        if constexpr (!std::is_null_pointer_v<TPointeurIndex>)
          if (parIndex)
            numero = AIndex->NumeroAuRang(rang);
        numeros.push_back(numero);
      }
      return ContenusNumeros(ATable, numeros);
    }
    catch (...)
    {
      return {};
    }
  }
  // The same for the given numbers.
  static TByteDynArray ContenusNumeros(TXi* ATable, TTableauOuvert<Cardinal> ANumeros);
};
