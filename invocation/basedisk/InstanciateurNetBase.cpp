#include "invocation/basedisk/InstanciateurNetBase.h"

Boolean TCustomInstanciateurNetBase::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IPersonnalisationFichierNetBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Intf<ISessionDeTravail>
TCustomInstanciateurNetBase::CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, TNetBase* ANetBase)
{
  return Intf<ISessionDeTravail>(Creer<TNetSessionDeTravail>(AInvocateurs, static_cast<IInfosNetBase*>(ANetBase)));
}
