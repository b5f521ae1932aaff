#include "invocation/basefile/ErreursArticlesInitiaux.h"

Intf<IErreur> PrendreErreursArticlesInitiaux(TBaseXi* ABase)
{
  if (!ABase)
    return nullptr;
  const std::vector<String> erreurs = ABase->PrendreErreursArticlesInitiaux();
  if (erreurs.empty())
    return nullptr;
  Intf<IErreur> groupe(Creer<TErreur>(String(RS_ErreurArticlesInitiaux)));
  for (const String& erreur : erreurs)
    groupe->AjouterResultat(Intf<IResultat>(Intf<IErreur>(Creer<TErreur>(erreur))));
  return groupe;
}
