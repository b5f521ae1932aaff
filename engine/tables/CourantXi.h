// The current article of a table: much of the program walks a table the way
// one walks a file. A table with a current article has a manager holding the
// current number and a window, a record buffer that always mirrors the
// current article (zeros when there is none), positioned by number, by rank
// of an index, by key search, forward and backward, with a stack to save and
// restore the position. The outcome of every positioning is also left in a
// per-thread variable, so that a loop can run while the last access
// succeeded:
//
//   gestion->AccederAuPremier(index);
//   while (ResultatDernierAcces > 0)
//   {
//     ... the window ...
//     gestion->Avancer(index);
//   }
#pragma once

#include "engine/tables/IndexXi.h"
#include "engine/tables/TableXi.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <vector>

XI_DECLARER_RS(RS_IndexNonAssigne, u"Index non assigné");
XI_DECLARER_RS(RS_GestionCourantSansFenetre, u"Gestion de l'article courant sans fenêtre");

// The result of the last access through a current-article manager, or of
// the last change of a table with a current article, on this thread (0 for
// a thread that made none): 1 on the article sought, 2 on another article
// than the key sought, 0 no article (or a change that succeeded with status
// 0), negative for a refused or impossible change.
extern thread_local Integer ResultatDernierAcces;

// A stack of saved current numbers.
struct TypePile
{
  std::vector<Cardinal> FItems;
  Integer FCount = 0;

  void Init();
  void Add(Cardinal ANumero);
  // Pops and returns the top; an empty stack raises EListError.
  Cardinal Remove();
  Cardinal Peek() const;
  void Assign(const TypePile& ASource);
};

class TGestionCourant_;

// A table with a current article.
class TXiCourant : public TXi
{
  XI_DECLARER_CLASSE(TXiCourant, TXi)

  explicit TXiCourant(TClasseArticleXi AClasseArticle);
  // Frees the manager, then the table.
  ~TXiCourant() override;

  // Creates the manager, once the constructors have run (CreerGestionCourant
  // is virtual).
  void AfterConstruction() override;

  // Nil when the table creates none.
  TGestionCourant_* GestionCourant() const { return FGestionCourant; }
  static TGestionCourant_* GestionCourant(const TXiCourant* ATable)
  {
    return ATable ? ATable->FGestionCourant : nullptr;
  }

  // The changes keep the window in step with the current article and leave
  // their status in ResultatDernierAcces.
  Cardinal AjouterArticle(const void* AContenu) override;
  Boolean ModifierContenu(Cardinal ANumero, const void* AContenu) override;
  Boolean SupprimerArticle(Cardinal ANumero) override;
  void Rollback() override;
  void Vider() override;

  // Nil here; the typed tables create theirs.
  virtual TGestionCourant_* CreerGestionCourant();

private:
  friend class TGestionCourant_;

  void DefinirStatut(Integer AStatut) { FDernierStatut = AStatut; }

  TGestionCourant_* FGestionCourant = nullptr;
};

// The current-article manager of a table. The window is a record buffer of
// the table's record type, owned by the typed manager that derives from this
// class and points FPointeurFenetre at it.
//
// Every positioning sets the table's status and copies it into
// ResultatDernierAcces, and answers whether an article is current.
class TGestionCourant_ : public TObject
{
  XI_DECLARER_CLASSE(TGestionCourant_, TObject)

  explicit TGestionCourant_(TXiCourant* ATable) : FXi(ATable) {}

  Cardinal Numero() const { return FNumeroArticleCourant; }
  TXiCourant* Table() const { return FXi; }
  void* Fenetre() const { return FPointeurFenetre; }
  // The index of the last positioning by rank or search; nil after any
  // other positioning or change.
  TIndexXi* IndexCourant() const { return FIndexCourant; }

  Boolean Acceder(Cardinal ANumeroArticle);
  // None when the rank is 0 or beyond the index.
  Boolean AccederParRang(TIndexXi* AIndex, Cardinal ARang);
  Boolean AccederAuPremier(TIndexXi* AIndex);
  // The index's last entry.
  Boolean AccederAuDernier(TIndexXi* AIndex);
  // The rank after the current number's (rank 1 when it is not in the
  // index).
  Boolean Avancer(TIndexXi* AIndex);
  // The rank before the current number's (the last entry when it is not in
  // the index).
  Boolean Reculer(TIndexXi* AIndex);
  // Positions on the first entry whose key is not below the window's (all
  // key fields); returns that rank (count + 1 when none). The status tells
  // exact (1), other article (2) or none (0).
  Cardinal Chercher(TIndexComparaison_* AIndex);
  // Creates an article from the window and, when created, makes it
  // current; its number or 0.
  Cardinal CreerEtAcceder();
  // Reloads the current article into the window, discarding edits.
  Boolean AnnulerModifications();
  void Sauver();
  // False with nothing done when no position was saved.
  Boolean Restaurer();
  // Debugging check (library option xi.verifximodifie): the window holds
  // the current article's stored content (its bytes; field by field for a
  // content with managed parts). True when the option is off or no article
  // is current.
  Boolean NonModifie() const;

protected:
  TypePile FPileSauvegarde;
  TXiCourant* FXi;
  TIndexXi* FIndexCourant = nullptr;
  Cardinal FNumeroArticleCourant = 0;
  void* FPointeurFenetre = nullptr;

private:
  friend class TXiCourant;

  // Makes ANumero current and the window its content (cleared when it does
  // not exist), with the status.
  void Charger(Cardinal ANumero);
  // The window follows the current number again, status untouched.
  void Recharger();
  void ViderFenetre();
  void VerifierIndex(const TIndexXi* AIndex) const;
  void DefinirStatut(Integer AStatut);
};
