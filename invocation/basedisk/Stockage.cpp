#include "invocation/basedisk/Stockage.h"

void TStockage::Add(Integer AValeur)
{
  if (FNombre + 1 > FNbPages * TaillePage)
  {
    FTableStockage.resize(static_cast<std::size_t>(FNbPages + 1) * TaillePage);
    ++FNbPages;
  }
  FTableStockage[FNombre] = AValeur;
  ++FNombre;
}

void TStockage::Add(const TStockage* AStockage)
{
  if (!AStockage)
    return;
  // Counted first: adding a store to itself copies it once.
  const Cardinal nombre = AStockage->FNombre;
  for (Cardinal i = 0; i < nombre; ++i)
    Add(AStockage->FTableStockage[i]);
}

Integer TStockage::Extraire()
{
  if (FNombre == 0)
    return 0;
  Integer valeur;
  if (FStockageFILO)
    valeur = FTableStockage[FNombre - 1];
  else
  {
    valeur = FTableStockage[0];
    std::copy(FTableStockage.begin() + 1, FTableStockage.begin() + FNombre, FTableStockage.begin());
  }
  --FNombre;
  if (FNbPages * TaillePage - TaillePage >= FNombre)
  {
    --FNbPages;
    FTableStockage.resize(static_cast<std::size_t>(FNbPages) * TaillePage);
    FTableStockage.shrink_to_fit();
  }
  return valeur;
}

void TStockage::Vider()
{
  if (FNombre == 0)
    return;
  std::vector<Integer>().swap(FTableStockage);
  FNombre = 0;
  FNbPages = 0;
}

namespace {
Integer GIndiceBaseCourante = 0;

TPile& PileIndicesBaseCourante()
{
  static TPile pile;
  return pile;
}
} // namespace

Integer IndiceBaseCourante()
{
  return GIndiceBaseCourante;
}

void FixerIndiceBaseCourante(Integer ARang)
{
  GIndiceBaseCourante = ARang;
}

void EmpilerIndiceBaseCourante()
{
  PileIndicesBaseCourante().Add(GIndiceBaseCourante);
}

void DepilerIndiceBaseCourante()
{
  TPile& pile = PileIndicesBaseCourante();
  if (pile.Encore())
    GIndiceBaseCourante = pile.Extraire();
}
