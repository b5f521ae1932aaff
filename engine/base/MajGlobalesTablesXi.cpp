#include "engine/base/MajGlobalesTablesXi.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

void TMajGlobalesTablesXi::AfterConstruction()
{
  inherited::AfterConstruction();
  DeclarerGlobales();
}

Boolean TMajGlobalesTablesXi::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IMajGlobalesTablesXi>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TMajGlobalesTablesXi::AjouterGlobaleBase(Integer AIndiceBase, TBaseXi** APointeur)
{
  if (AIndiceBase < 0)
    throw EArgumentException(Format(RS_IndiceBaseInvalide_D, {AIndiceBase}));
  if (!APointeur)
    throw EArgumentException(RS_GlobaleNonAssignee);
  FGlobales.push_back({AIndiceBase, nullptr, APointeur, 1});
}

void TMajGlobalesTablesXi::AjouterTableauBases(std::span<TBaseXi*> ATableau)
{
  if (ATableau.empty())
    throw EArgumentException(RS_GlobaleNonAssignee);
  FGlobales.push_back({cGlobaleTableauBases, nullptr, ATableau.data(), ATableau.size()});
}

void TMajGlobalesTablesXi::AjouterTableauTables(TClass AClasseXi, std::span<TXi*> ATableau)
{
  if (ATableau.empty() || !AClasseXi)
    throw EArgumentException(RS_GlobaleNonAssignee);
  FGlobales.push_back({cGlobaleTableauTables, AClasseXi, ATableau.data(), ATableau.size()});
}

void TMajGlobalesTablesXi::MettreAJour(Integer AIndiceBase, TBaseXi* ABase)
{
  if (AIndiceBase < 0)
    throw ERangeError(Format(RS_IndiceBaseInvalide_D, {AIndiceBase}));
  const std::size_t indice = static_cast<std::size_t>(AIndiceBase);
  // Every array is checked before anything is written.
  for (const TypeGlobaleXi& g : FGlobales)
    if (g.Infos < 0 && indice >= g.Longueur)
      throw ERangeError(Format(RS_IndiceBaseHorsTableau_D, {AIndiceBase}));
  for (const TypeGlobaleXi& g : FGlobales)
    switch (g.Infos)
    {
    case cGlobaleTableauBases:
      static_cast<TBaseXi**>(g.Pointeur)[indice] = ABase;
      break;
    case cGlobaleTableauTables:
      static_cast<TXi**>(g.Pointeur)[indice] = ABase ? ABase->GetTableFromType(g.ClasseXi) : nullptr;
      break;
    default:
      if (g.Infos == AIndiceBase)
        *static_cast<TBaseXi**>(g.Pointeur) = ABase;
    }
}
