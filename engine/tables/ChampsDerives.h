// Fields derived from a table's data, kept in the table's own records so
// that its indexes can show them: a rank field holding each row's position
// in a sort order (a sorted list is then an index on that field), Boolean
// fields computed from other data (an index filtered on them shows only some
// rows), with tree-shaped variants for rows that name a parent row of the
// same table. They are brought up to date on request (Update) and written
// back through the table's unchecked modification, so every hook follows and
// the table's transactions save and restore them like any other field.
//
// Also the set of article numbers that forgets deleted articles by itself
// and follows the table's transactions (selections kept across changes).
#pragma once

#include "engine/tables/CollectionsTransactionnelles.h"
#include "engine/tables/InfosChamps.h"
#include "engine/tables/TableXi.h"
#include "foundation/containers/Listes.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <functional>
#include <vector>

XI_DECLARER_RS(RS_ChampDeriveTableNonAssignee, u"Champ dérivé : table non assignée");
XI_DECLARER_RS(RS_ChampDeriveNonAssigne, u"Champ dérivé : champ non assigné");
XI_DECLARER_RS(RS_ChampDeriveHorsTable_S, u"Champ dérivé : le champ \"%s\" n'appartient pas à la table");
XI_DECLARER_RS(RS_ChampDeriveNonEntier32_S, u"Champ dérivé : le champ \"%s\" n'est pas un entier 32 bits");
XI_DECLARER_RS(RS_ChampDeriveNonBooleen_S, u"Champ dérivé : le champ \"%s\" n'est pas booléen");
XI_DECLARER_RS(RS_ChampDeriveSansComparateur, u"Champ de tri : comparateur non assigné");
XI_DECLARER_RS(RS_ChampDeriveSansCalcul, u"Champ calculé : calcul non assigné");

// Compares two record contents of the table: negative, 0 or positive.
using TComparateurContenuSimple_ = std::function<Integer(const void* A, const void* B)>;
// The value of a computed Boolean field for one article.
using TCalculBool = std::function<Boolean(Cardinal ANumero)>;

struct IChampTri : virtual IInterface
{
  static constexpr TGUID IID = "{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}"_guid;
  // Rewrites the ranks when the stored ones no longer follow the order.
  virtual void Update() = 0;
};

struct IMajChampBool : virtual IInterface
{
  static constexpr TGUID IID = "{E91F686F-54AF-44E2-A6E2-406450699C37}"_guid;
  // Writes the computed value wherever the stored one differs.
  virtual void Update() = 0;
};

// --- Rank fields ---

// A 32-bit integer field of the record holding the row's 1-based position in
// the comparator's order, ties broken by number. Lives as long as its
// interface is held; the table must outlive it.
class TChampTri : public TObjetInterfacable, public virtual IChampTri
{
  XI_DECLARER_CLASSE(TChampTri, TObjetInterfacable)

  // AChamp: a 32-bit integer field of that table's record type; an
  // unassigned table, field or comparator, or a field of another kind,
  // raises EArgumentException.
  TChampTri(TXi* ATable, TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur);

  // Nothing on a table of 0 or 1 article. Otherwise, when some pair of
  // neighbours in the last order computed is out of order (by rank or by the
  // comparator), sorts again and rewrites every rank from 1. A row whose
  // rewrite a hook refuses keeps its field; nothing is raised.
  void Update() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IChampTri>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

  // Without an order of its own: the derived class gives Comparer.
  TChampTri(TXi* ATable, TInfoChamp* AChamp);

  // The order of two distinct existing numbers: negative when ANumero1 comes
  // first. Never 0 for two distinct numbers.
  virtual Integer Comparer(Cardinal ANumero1, Cardinal ANumero2);
  // Told once the order has been checked or rewritten.
  virtual void FinUpdate() {}

  const void* Contenu(Cardinal ANumero) const { return FXi->ContenuArticle(FXi->TrouverArticle(ANumero)); }
  Integer Rang(Cardinal ANumero) const;

  TXi* FXi;
  TInfoChamp* FChamp;
  // The order of the rows (empty for the tree-shaped variant, whose
  // Comparer applies its sibling order along the parent chains).
  TComparateurContenuSimple_ FComparateur;
  // The numbers in the order last computed (checked against the table
  // before use: reloaded ascending when they no longer are its numbers).
  TCardinalDynArray FCacheDernierTri;

private:
  // The cache holds exactly the existing numbers.
  Boolean CacheValide() const;
  void Reecrire();
};

// Rank field of rows that may name a parent row (a 32-bit number of an
// article of the same table, 0 for a root): depth first, a parent before its
// descendants, siblings by the comparator, ties by number.
//
// Parent fields that would make no tree are read so that the order stays a
// total one: a parent number without article makes the row a root, and in a
// cycle of parent fields the row with the lowest number is taken as the root
// (a row that is its own parent is a root).
class TChampTriAvecParente : public TChampTri
{
  XI_DECLARER_CLASSE(TChampTriAvecParente, TChampTri)

  // AChampParent: a 32-bit integer field of the same record type;
  // AComparateur orders siblings.
  TChampTriAvecParente(TXi* ATable, TInfoChamp* AChamp, TInfoChamp* AChampParent,
                       TComparateurContenuSimple_ AComparateur);

protected:
  Integer Comparer(Cardinal ANumero1, Cardinal ANumero2) override;
  void FinUpdate() override;

private:
  Cardinal Parent(Cardinal ANumero) const;
  // ANumero, then its ancestors up to its root.
  void Chaine(Cardinal ANumero, TypeListeCardinal& AListe) const;

  TComparateurContenuSimple_ FComparateurSimple;
  Integer FOffsetParent;
  TypeListeCardinal FCacheParents1;
  TypeListeCardinal FCacheParents2;
};

// --- Computed Boolean fields ---

// A Boolean field of the record holding FCalcul's value for the row. Lives
// as long as its interface is held; the table must outlive it.
class TCalculChampBool : public TObjetInterfacable, public virtual IMajChampBool
{
  XI_DECLARER_CLASSE(TCalculChampBool, TObjetInterfacable)

  // AChampBool: a Boolean field of that table's record type; an unassigned
  // table, field or computation, or a field of another kind, raises
  // EArgumentException.
  TCalculChampBool(TXi* ATable, TInfoChamp* AChampBool, TCalculBool ACalcul);
  ~TCalculChampBool() override;

  // For each existing number, ascending: writes the computed value back
  // where the stored one differs. A rewrite a hook refuses leaves the field;
  // nothing is raised.
  void Update() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IMajChampBool>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

  // Computes and, when it differs, writes the field of one existing article.
  void MettreAJour(Cardinal ANumero);
  // Gives the temporary record back (nothing when none was taken).
  void LibererBuffer();

  TXi* FXi;
  TInfoChamp* FChampBool;
  TCalculBool FCalcul;
  // Taken at the first rewrite of an update, released at its end.
  void* FBuffer = nullptr;
};

// The same for rows that name a parent row: a parent is updated before its
// children, so that a computation may read its parent's new value. A parent
// number without article is skipped; in a cycle of parent fields the rows
// are updated in the order the walk meets them.
class TCalculChampBoolAvecParente : public TCalculChampBool
{
  XI_DECLARER_CLASSE(TCalculChampBoolAvecParente, TCalculChampBool)

  TCalculChampBoolAvecParente(TXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent, TCalculBool ACalcul);

  void Update() override;

private:
  TInfoChamp* FChampParent;
};

// --- Creation ---

Intf<IChampTri> CreerChampTri(TXi* ATable, TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur);
// AComparateur orders siblings.
Intf<IChampTri> CreerChampTriAvecParente(TXi* ATable, TInfoChamp* AChamp, TInfoChamp* AChampParent,
                                         TComparateurContenuSimple_ AComparateur);
Intf<IMajChampBool> CreerCalculChampBool(TXi* ATable, TInfoChamp* AChampBool, TCalculBool ACalcul);
Intf<IMajChampBool> CreerCalculChampBoolAvecParente(TXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                                    TCalculBool ACalcul);

// --- Sets of numbers that follow a table ---

// The hook that keeps a collection of numbers of its table in step with it:
// it removes a deleted article's number, empties the collection when the
// table is emptied, and opens, rolls back and commits a level of the
// collection with each real level of the table. It owns the collection.
class TWrapperCollection : public THookXi
{
  XI_DECLARER_CLASSE(TWrapperCollection, THookXi)

  TWrapperCollection(TXi* ATable, TCollection_Transactionnelle_Cardinal* ACollection)
    : THookXi(ATable), FCollection(ACollection)
  {
  }
  // Frees the collection it still holds.
  ~TWrapperCollection() override;

  void ApresSuppression(Cardinal ANumero) override;
  void Vider() override;
  TObject* DebutTransaction() override;
  void AnnulerTransaction(TObject* ASauvegarde) override;
  void ValiderTransaction(TObject* ASauvegarde) override;

  TCollection_Transactionnelle_Cardinal* Collection() const { return FCollection; }
  // The collection is being freed by someone else: the hook lets go of it.
  void Detacher() { FCollection = nullptr; }

private:
  TCollection_Transactionnelle_Cardinal* FCollection;
};

// A sorted set of numbers of one table that loses a number when its article
// is deleted and follows the table's transactions. The table owns the set
// through its hook: destroying the table frees the set; freeing the set
// first takes its hook off the table. Created on the heap (Creer) only.
class TEnsembleNumerosArticles : public TEnsemble_Transactionnel
{
  XI_DECLARER_CLASSE(TEnsembleNumerosArticles, TEnsemble_Transactionnel)

  // An empty set whose hook is registered on the table; an unassigned table
  // raises EArgumentException.
  explicit TEnsembleNumerosArticles(TXi* ATable);
  ~TEnsembleNumerosArticles() override;

  TXi* Table() const { return FWrapper ? FWrapper->Table() : nullptr; }

private:
  friend class TWrapperCollection;

  TWrapperCollection* FWrapper = nullptr;
};
