#include "invocation/basedisk/NetSessionDeTravail.h"

TNetSessionDeTravail::TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, IInterface* ABase)
  : TObjetInterfacable(true), FInvocateurs(AInvocateurs), FBase(ABase)
{
}

Boolean TNetSessionDeTravail::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ISessionDeTravail>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

TObjInvocateurMultiplePtrMethode<ISessionDeTravail*>* TNetSessionDeTravail::InvocateurChangement() const
{
  return FInvocateurs ? FInvocateurs->InvocateurMethode<ISessionDeTravail*>() : nullptr;
}

void TNetSessionDeTravail::TerminerSession()
{
  if (!FOuverte)
    return;
  FOuverte = false;
  NotifierChangement();
}

void TNetSessionDeTravail::DebuterSession()
{
  if (FOuverte || !PeutDebuter())
    return;
  FOuverte = true;
  NotifierChangement();
}

void TNetSessionDeTravail::NotifierChangement()
{
  if (auto* invocateur = InvocateurChangement())
    invocateur->GetDeclencheur()(this);
}
