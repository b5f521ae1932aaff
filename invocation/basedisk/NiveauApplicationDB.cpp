#include "invocation/basedisk/NiveauApplicationDB.h"

#include "engine/base/Verifiable.h"

namespace {
TServiceBrovane* ServiceVerifiables(Boolean ACreer)
{
  Intf<IServiceBrovane> service = TSingletonVerifiables::GetInstance(ACreer);
  return dynamic_cast<TServiceBrovane*>(service.Get());
}
} // namespace

TApplicationDBBrovane::TApplicationDBBrovane()
{
  FAbonnement = ServiceVerifiables(true)->SurErreurService().Ajouter(
    [this](const Intf<IInterface>& AErreur) { SurErreurService(AErreur); });
}

TApplicationDBBrovane::~TApplicationDBBrovane()
{
  if (TServiceBrovane* service = ServiceVerifiables(false))
    service->SurErreurService().Enlever(FAbonnement);
}

void TApplicationDBBrovane::SurErreurService(const Intf<IInterface>&)
{
}
