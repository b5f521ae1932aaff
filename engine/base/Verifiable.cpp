#include "engine/base/Verifiable.h"

TCustomVerifiable::TCustomVerifiable(TypeOptionsVerification AOptions, Boolean ACompte)
  : TObjetInterfacable(ACompte), FOptionsDefaut(AOptions)
{
}

void TCustomVerifiable::SurErreur(const Intf<IOptionsVerification>&, const Intf<IInterface>&)
{
  SetVerificationActive(false);
}

void TCustomVerifiable::SetVerificationActive(Boolean AActive)
{
  if (AActive == FVerificationActive)
    return;
  FVerificationActive = AActive;
  if (FSurChangement)
    FSurChangement(Intf<IVerifiable>(this));
}

Intf<IInterface> TCustomVerifiable::Verifier(const Intf<IOptionsVerification>& AOptions)
{
  Intf<IInterface> erreur;
  Verifier(AOptions, erreur);
  return erreur;
}

void TCustomVerifiable::Verifier(const Intf<IOptionsVerification>&, Intf<IInterface>& AErreur)
{
  AErreur = nullptr;
}

Boolean TCustomVerifiable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IVerifiable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Boolean TServiceVerifiables::Ajouter(const Intf<IInterface>& interface)
{
  // Nil is the caller's fault and raises, as for any interface service.
  if (interface && !interface.Query<IVerifiable>())
    return false;
  return inherited::Ajouter(interface);
}

Boolean TServiceVerifiables::Enlever(const Intf<IInterface>& interface)
{
  if (interface && !interface.Query<IVerifiable>())
    return false;
  return inherited::Enlever(interface);
}

void TServiceVerifiables::TraiterService(Intf<IInterface>&)
{
}

namespace {
TServiceVerifiables* ServiceVerifiables = nullptr;
}

Intf<IServiceBrovane> TSingletonVerifiables::GetInstance(Boolean creer)
{
  if (!ServiceVerifiables && creer)
  {
    auto* stockage = Creer<TStockageInterfacesParThread>();
    try
    {
      ServiceVerifiables = Creer<TServiceVerifiables>(u"TSingletonVerifiables", stockage);
    }
    catch (...)
    {
      Liberer(stockage);
      throw;
    }
    stockage->SetProprietaire(ServiceVerifiables);
    EnregistrerFinalisation(&InfoFinalisation);
  }
  return Intf<IServiceBrovane>(ServiceVerifiables);
}

void TSingletonVerifiables::Finaliser()
{
  LibererEtNil(ServiceVerifiables);
}
