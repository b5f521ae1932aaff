// The database level of the application objects: it listens to the errors
// that the verification service reports, for the levels above to show them.
#pragma once

#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

class TApplicationDBBrovane : public TObject
{
  XI_DECLARER_CLASSE(TApplicationDBBrovane, TObject)

  // Subscribes to the service errors of the verifiables registry.
  TApplicationDBBrovane();
  // Unsubscribes (nothing when the registry is already gone).
  ~TApplicationDBBrovane() override;

protected:
  // An error of the verification service; nothing here.
  virtual void SurErreurService(const Intf<IInterface>& AErreur);

private:
  Cardinal FAbonnement = 0;
};
