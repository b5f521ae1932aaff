#include "datamodel/stored/tables/ParametresBaseStockes.h"

TParametresBase* ParametresBaseDeClasse(TBaseXi* ABase, TClass AClasse)
{
  if (!ABase || !AClasse)
    return nullptr;
  // The base lists its blocks by index only: walk them to the end.
  for (Integer i = 0;; ++i)
  {
    TParametresBase* parametres = nullptr;
    try
    {
      parametres = ABase->GetParametresBaseFromIndex(i);
    }
    catch (const EListError&)
    {
      return nullptr;
    }
    if (parametres && parametres->InheritsFrom(AClasse))
      return parametres;
  }
}
