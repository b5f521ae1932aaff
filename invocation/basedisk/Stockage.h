// A growable store of 32-bit values, read back in arrival order or, as a
// stack, in reverse order; and the program-wide rank of the current base,
// with its stack of saved ranks.
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <vector>

class TStockage : public TObject
{
  XI_DECLARER_CLASSE(TStockage, TObject)

  // Values are held by pages of this many.
  static constexpr Cardinal TaillePage = 10;

  // AStockageFILO: last in, first out; otherwise first in, first out.
  explicit TStockage(Boolean AStockageFILO = false) : FStockageFILO(AStockageFILO) {}

  void Add(Integer AValeur);
  // Every value of the other store in its storage order; nothing for nil.
  void Add(const TStockage* AStockage);
  Boolean Encore() const { return FNombre > 0; }
  Cardinal Len() const { return FNombre; }
  // 0 when empty. A page is given back as soon as one is wholly unused.
  Integer Extraire();
  // Back to the state after creation: no value, no page.
  void Vider();

  Cardinal NbPages() const { return FNbPages; }
  Boolean StockageFILO() const { return FStockageFILO; }

private:
  std::vector<Integer> FTableStockage;
  Cardinal FNombre = 0;
  Cardinal FNbPages = 0;
  Boolean FStockageFILO;
};

class TPile : public TStockage
{
  XI_DECLARER_CLASSE(TPile, TStockage)

  TPile() : TStockage(true) {}
};

// The rank of the base that code works on; 0 unless some code works on
// another base for a while. Main thread only.
Integer IndiceBaseCourante();
void FixerIndiceBaseCourante(Integer ARang);
// Code that works on another base pushes the current rank, sets the other
// one, works, then pops.
void EmpilerIndiceBaseCourante();
// An empty stack leaves the rank unchanged.
void DepilerIndiceBaseCourante();
