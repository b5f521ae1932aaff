#include "invocation/basedisk/CompteurVerrouillage.h"

#include <algorithm>
#include <limits>

Boolean TGestionCompteurVerrouillage::IncCompteur(Integer ADelta, Cardinal AIdConnexion)
{
  // In 64 bits: a large delta neither wraps nor goes below 0.
  const Int64 valeur = static_cast<Int64>(FCompteur) + ADelta;
  FCompteur = static_cast<Integer>(std::clamp<Int64>(valeur, 0, std::numeric_limits<Integer>::max()));
  if (AIdConnexion != 0)
    SurIncrement(ADelta, AIdConnexion);
  return EstVerrouille();
}

void TGestionCompteurVerrouillage::SurIncrement(Integer, Cardinal)
{
}

Possede<TInfosTransactionSupplementaire> TGestionCompteurVerrouillage::CreateInfosRollback()
{
  return Possede<TInfosTransactionSupplementaire>(Creer<TInfosRollbackCompteurVerrouillageSimple>(this, FCompteur));
}

void TInfosRollbackCompteurVerrouillageSimple::Rollback(Boolean)
{
  FCompteurPere->FCompteur = FValeur;
}
