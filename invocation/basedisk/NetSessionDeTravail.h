// The work session of a base: the program is told when a base starts or
// stops being changed. The table serialisers start the session after each
// change they make; whether it may start is the application's decision.
#pragma once

#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "invocation/basefile/SessionDeTravail.h"
#include "invocation/services/InvocateursMultiples.h"

// Told the session whose state changed.
using TSessionDeTravailChangeEvent = TMethode<ISessionDeTravail*>;

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail
{
  XI_DECLARER_CLASSE(TNetSessionDeTravail, TObjetInterfacable)

  // AInvocateurs: the base's multicast manager; ABase: the base. Neither is
  // counted: the base owns both and outlives its session (a counted base
  // would hold itself through its session and never be freed).
  TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, IInterface* ABase);

  void TerminerSession() override;
  void DebuterSession() override;
  Boolean SessionOuverte() override { return FOuverte; }

  // Where listeners register for the change event.
  TObjInvocateurMultiplePtrMethode<ISessionDeTravail*>* InvocateurChangement() const;
  IInterface* Base() const { return FBase; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // Whether a session may start; never here: the window layer's sessions
  // answer True when the application allows changes.
  virtual Boolean PeutDebuter() { return false; }

private:
  void NotifierChangement();

  TGestionnaireInvocateursMultiples* FInvocateurs;
  IInterface* FBase;
  Boolean FOuverte = false;
};
