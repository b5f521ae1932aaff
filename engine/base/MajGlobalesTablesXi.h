// The update of the program's global variables that point at the open bases
// and at some of their tables, indexed by the base's position in the list of
// open bases: each program declares its globals once, and every base put at
// an index (or taken from it) updates them.
#pragma once

#include "engine/base/BaseXi.h"
#include "engine/tables/TableXi.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <span>
#include <vector>

XI_DECLARER_RS(RS_IndiceBaseInvalide_D, u"Indice de base invalide (%0:d)");
XI_DECLARER_RS(RS_IndiceBaseHorsTableau_D, u"Indice de base hors du tableau d'une variable globale (%0:d)");
XI_DECLARER_RS(RS_GlobaleNonAssignee, u"Variable globale non assignée");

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
  // An array of the tables registered in each base under exactly that class
  // (TBaseXi::GetTableFromType), indexed by base index.
  void AjouterTableauTables(TClass AClasseXi, std::span<TXi*> ATableau);

  void MettreAJour(Integer AIndiceBase, TBaseXi* ABase) override;

  const std::vector<TypeGlobaleXi>& Globales() const { return FGlobales; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  virtual void DeclarerGlobales() = 0;

private:
  std::vector<TypeGlobaleXi> FGlobales;
};
