// Two small services a base relies on: the managers that create the articles
// a new or converted base must contain (built-in rows, standard rows, sample
// rows for an empty table), one per table class; and the update of the
// program's global variables that point at the open bases and some of their
// tables, indexed by the base's position in the list of open bases.
#pragma once

#include "engine/tables/TableXi.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <span>
#include <vector>

XI_DECLARER_RS(RS_IndiceBaseInvalide_D, u"Indice de base invalide (%0:d)");
XI_DECLARER_RS(RS_IndiceBaseHorsTableau_D, u"Indice de base hors du tableau d'une variable globale (%0:d)");
XI_DECLARER_RS(RS_GlobaleNonAssignee, u"Variable globale non assignée");

// --- Initial articles ---

struct IGestionnaireArticlesInitiaux : virtual IInterface
{
  static constexpr TGUID IID = "{33E56BCF-ECEB-4121-A218-BF88F4489639}"_guid;

  // The articles the program itself needs in the table.
  virtual void CreerArticlesSysteme(Boolean ADrapeau) = 0;
  virtual void CreerArticlesStandard(Boolean ADrapeau) = 0;
  // Run only when the base's flag is False, with the table's article count
  // taken before the first two ran: sample articles are created only when
  // it is 0.
  virtual void CreerArticlesSiVide(Integer ANbArticlesAvant) = 0;
};

// A manager that creates nothing; each table's manager overrides what it
// needs. Freed on its last release.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)

  TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}

  void CreerArticlesSysteme(Boolean ADrapeau) override;
  void CreerArticlesStandard(Boolean ADrapeau) override;
  void CreerArticlesSiVide(Integer ANbArticlesAvant) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// --- Global base pointers ---

class TBaseXi;

struct IMajGlobalesTablesXi : virtual IInterface
{
  static constexpr TGUID IID = "{0F706D64-6695-40D3-A789-D96FBB88AADE}"_guid;

  // Updates every registered global for the base at that index (nil when
  // the index is being emptied).
  virtual void MettreAJour(Integer AIndiceBase, TBaseXi* ABase) = 0;
};

// The registry of the program's globals that follow the open bases. Each
// program's class declares its globals in DeclarerGlobales, run once the
// object is built. Arrays are registered with their length: an index beyond
// one of them raises before anything is written.
class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi
{
  XI_DECLARER_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)

  // Infos of a global.
  static constexpr Integer cGlobaleTableauBases = -2;
  static constexpr Integer cGlobaleTableauTables = -1;

  struct TypeGlobaleXi
  {
    // A base index >= 0 (a single pointer to the base of that index),
    // cGlobaleTableauBases or cGlobaleTableauTables.
    Integer Infos;
    // The table class of an array of tables.
    TClass ClasseXi;
    // The variable, or the array's first element.
    void* Pointeur;
    // The array's element count (1 for a single pointer).
    std::size_t Longueur;
  };

  TMajGlobalesTablesXi() : TObjetInterfacable(true) {}

  void AfterConstruction() override;

  // A single pointer to the base of that index.
  void AjouterGlobaleBase(Integer AIndiceBase, TBaseXi** APointeur);
  // An array of bases indexed by base index.
  void AjouterTableauBases(std::span<TBaseXi*> ATableau);
  // An array of the tables of exactly that class, indexed by base index.
  void AjouterTableauTables(TClass AClasseXi, std::span<TXi*> ATableau);

  void MettreAJour(Integer AIndiceBase, TBaseXi* ABase) override;

  const std::vector<TypeGlobaleXi>& Globales() const { return FGlobales; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  virtual void DeclarerGlobales() = 0;
  // The base's table registered under exactly that class, nil when it has
  // none: the bases' layer answers it.
  virtual TXi* TableDeClasseExacte(TBaseXi* ABase, TClass AClasseXi) = 0;

private:
  std::vector<TypeGlobaleXi> FGlobales;
};
