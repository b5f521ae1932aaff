#include "invocation/services/InvocateursMultiples.h"

#include "foundation/runtime/Format.h"

// --- TObjInvocateurMultiple ---

void TObjInvocateurMultiple::Reprendre()
{
  if (FSuspensions <= 0)
    throw EInvalidOperation(RS_RepriseSansSuspension);
  --FSuspensions;
}

// --- TObjInvocateurMultipleInterface ---

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(const Intf<TInfoServiceInvocable>& AInfoService)
  : FInfoService(AInfoService)
{
  if (!FInfoService || !FInfoService->EstLocale())
    throw EInvalidOperation(Format(RS_SerialisateurSansType_S, {ClassName()}));
  FConcentrateur = FInfoService->CreerTransmetteur(this);
  FConcentrateur->SetConteneur(Intf<IInterface>(InterfaceDeBase()), false);
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface()
{
  FListe.clear();
  Liberer(FConcentrateur);
}

Boolean TObjInvocateurMultipleInterface::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IAvecInfoServiceInvocable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Intf<IInfoServiceInvocable> TObjInvocateurMultipleInterface::GetInfoServiceInvocable()
{
  return Intf<IInfoServiceInvocable>(FInfoService.Get());
}

Intf<IInterface> TObjInvocateurMultipleInterface::GetDeclencheur()
{
  // The forwarder's reference counts on this object: the trigger keeps it.
  return Intf<IInterface>(FConcentrateur->InterfaceDeBase());
}

void TObjInvocateurMultipleInterface::Ajouter(const Intf<IInterface>& AValeur)
{
  if (!AValeur)
    return;
  void* q = nullptr;
  if (AValeur->QueryInterface(FInfoService->FGuidService, &q) != S_OK)
    throw EIntfCastError(Format(RS_ServiceSansInterface_S, {FInfoService->FNomService}));
  FListe.push_back({AValeur, q});
  // The query's reference: AValeur's copy keeps the object.
  AValeur->_Release();
}

void TObjInvocateurMultipleInterface::Retirer(const Intf<IInterface>& AValeur)
{
  if (!AValeur)
    return;
  void* q = nullptr;
  if (AValeur->QueryInterface(FInfoService->FGuidService, &q) != S_OK)
    return;
  AValeur->_Release();
  for (auto it = FListe.begin(); it != FListe.end(); ++it)
    if (it->Appelable == q)
    {
      FListe.erase(it);
      return;
    }
}

void TObjInvocateurMultipleInterface::TransmettreAppel(Integer AIndiceMethode, void* const* AAdresses)
{
  if (FSuspensions != 0)
    return;
  TInfoMethodeServiceInvocable* methode = FInfoService->MethodeVerifiee(AIndiceMethode);
  // Listeners added or removed meanwhile do not change this call.
  const std::vector<TypeEcouteur> instantane = FListe;
  for (const TypeEcouteur& e : instantane)
    methode->FExecuteur(e.Appelable, AAdresses);
}

// --- TGestionnaireInvocateursMultiples ---

TGestionnaireInvocateursMultiples::~TGestionnaireInvocateursMultiples()
{
  FDictParTypeInfo.clear();
  FDictParGuid.clear();
}

TObjInvocateurMultipleInterface*
TGestionnaireInvocateursMultiples::InvocateurPourService(const Intf<TInfoServiceInvocable>& AInfoService)
{
  auto it = FDictParGuid.find(AInfoService->FGuidService);
  if (it != FDictParGuid.end())
    return static_cast<TObjInvocateurMultipleInterface*>(it->second.Get());
  auto* invocateur = Creer<TObjInvocateurMultipleInterface>(AInfoService);
  Intf<TObjInvocateurMultiple> reference(invocateur);
  if (!AInfoService->FGuidService.EstVide())
    FDictParGuid.emplace(AInfoService->FGuidService, reference);
  else
    FDictParTypeInfo.emplace(invocateur, reference);
  return invocateur;
}

// --- TGestionnaireInvocateursMultiplesCS ---

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
  : FListeProxies(CreerPossede<TListeProxiesServicesInvocables>())
{
}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS()
{
  ViderListeProxies();
}

TObjInvocateurMultipleInterface*
TGestionnaireInvocateursMultiplesCS::InvocateurDeProxy(const Intf<IProxyServiceInvocable>& AProxy)
{
  Intf<IAvecInfoServiceInvocable> avecInfo = AProxy.Query<IAvecInfoServiceInvocable>();
  Intf<IInfoServiceInvocable> info = avecInfo ? avecInfo->GetInfoServiceInvocable() : nullptr;
  auto* description = info ? dynamic_cast<TInfoServiceInvocable*>(info.Get()) : nullptr;
  if (!description)
    throw EInvalidOperation(RS_ProxySansDescription);
  return InvocateurPourService(Intf<TInfoServiceInvocable>(description));
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(const Intf<IProxyServiceInvocable>& AProxy,
                                                       TypeAssocProxyInvocateurMultiple AAssoc)
{
  TObjInvocateurMultipleInterface* invocateur = InvocateurDeProxy(AProxy);
  FListeProxies->AjouterProxy(AProxy);
  if (AAssoc == TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur)
    AProxy->SetService(invocateur->GetDeclencheur());
  else
  {
    TGUID guid;
    AProxy->GetGuidService(guid);
    void* q = nullptr;
    if (AProxy->QueryInterface(guid, &q) != S_OK)
      throw EIntfCastError(Format(RS_ServiceSansInterface_S, {guid.Texte()}));
    AProxy->_Release();
    invocateur->Ajouter(Intf<IInterface>(AProxy));
  }
}

void TGestionnaireInvocateursMultiplesCS::DissocierProxy(const Intf<IProxyServiceInvocable>& AProxy)
{
  Intf<IInterface> service;
  AProxy->GetService(service);
  if (service)
    AProxy->SetService(nullptr);
  else
    InvocateurDeProxy(AProxy)->Retirer(Intf<IInterface>(AProxy));
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies()
{
  for (const Intf<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(TypesDeClientTous))
    DissocierProxy(proxy);
  FListeProxies->Vider();
}
