#include "invocation/services/ProxiesBaseCliente.h"

#include "foundation/runtime/Format.h"
#include "foundation/runtime/SectionCritique.h"

#include <unordered_map>

namespace {

std::unordered_map<TGUID, const TDeclarationService*>& Declarations()
{
  static std::unordered_map<TGUID, const TDeclarationService*> declarations;
  return declarations;
}

TypeFabriqueInvocateurReseau GFabriqueInvocateurReseau = nullptr;

} // namespace

void TRegistreDeclarationsServices::Declarer(const TDeclarationService& ADeclaration)
{
  Declarations()[ADeclaration.Guid] = &ADeclaration;
}

const TDeclarationService* TRegistreDeclarationsServices::Trouver(const TGUID& AGuid)
{
  auto it = Declarations().find(AGuid);
  return it == Declarations().end() ? nullptr : it->second;
}

void TRegistreDeclarationsServices::AdopterDescription(const Intf<IProxyServiceInvocable>& AProxy)
{
  auto* generique = AProxy ? dynamic_cast<TProxyGeneriqueServiceInvocable*>(AProxy.Get()) : nullptr;
  if (!generique)
    throw EInvalidOperation(RS_ProxyRecuIncorrect);
  TGUID guid;
  AProxy->GetGuidService(guid);
  const TDeclarationService* declaration = Trouver(guid);
  if (!declaration)
    throw EDescriptionServiceIncompatible(Format(RS_ServiceNonDeclare_S, {guid.Texte()}));
  generique->AdopterDescriptionLocale(Intf<TInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(*declaration)));
}

void DeclarerFabriqueInvocateurReseau(TypeFabriqueInvocateurReseau AFabrique)
{
  GFabriqueInvocateurReseau = AFabrique;
}

Intf<IInvocateurService> CreerInvocateurReseau(const Intf<IInterlocuteur>& AInterlocuteur, Integer ATypeDeClient,
                                               const TGUID& AIdentifiantListe)
{
  if (!GFabriqueInvocateurReseau)
    throw EInvalidOperation(RS_FabriqueInvocateurAbsente);
  return GFabriqueInvocateurReseau(AInterlocuteur, ATypeDeClient, AIdentifiantListe);
}

void TProxiesBaseCliente::ChargerProxies(TListeProxiesServicesInvocables& AListe,
                                         const Intf<IInvocateurService>& AInvocateur, Integer ATypeDeClient,
                                         TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS)
{
  Intf<IProxyServiceInvocable> gestion(Creer<TProxyGeneriqueServiceInvocable>(
    CreerInfoServiceInvocable<IServiceGestionProxies>(), false, TypesDeClientAucun));
  gestion->SetInvocateur(AInvocateur);
  TypeTableauProxies proxies, notifications;
  Intf<IGestionDonneesAnnexes> annexes;
  gestion.As<IServiceGestionProxies>()->RecupererProxies(static_cast<Cardinal>(ATypeDeClient), proxies, annexes,
                                                         notifications);
  // Every proxy is checked before any joins the list.
  for (const Intf<IProxyServiceInvocable>& p : proxies)
    TRegistreDeclarationsServices::AdopterDescription(p);
  if (AGestInvocateursCS)
    for (const Intf<IProxyServiceInvocable>& p : notifications)
      TRegistreDeclarationsServices::AdopterDescription(p);
  for (const Intf<IProxyServiceInvocable>& p : proxies)
  {
    p->SetInvocateur(AInvocateur);
    AListe.AjouterProxy(p);
  }
  if (AGestInvocateursCS)
    for (const Intf<IProxyServiceInvocable>& p : notifications)
      AGestInvocateursCS->AjouterProxy(p, TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur);
  if (Intf<IInvocateurAvecTypeDeBase> reglable = AInvocateur.Query<IInvocateurAvecTypeDeBase>())
    reglable->SetGestionDonneesAnnexes(annexes);
}

TProxiesBaseCliente::TProxiesBaseCliente(const Intf<IInterlocuteur>& AInterlocuteur, Integer ATypeDeBase,
                                         Integer ATypeDeClient, TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS)
{
  TListeProxiesServicesInvocables* propre = AInterlocuteur->GetListeProxies();
  if (!propre)
    throw EInvalidOperation(Format(RS_ProxySansService_S, {IServiceIdentifiantListeProxies::IID.Texte()}));
  const TGUID identifiant = propre->Service<IServiceIdentifiantListeProxies>()->IdentifiantListeProxies();
  FInvocateur = CreerInvocateurReseau(AInterlocuteur, ATypeDeClient, identifiant);
  ChargerProxies(*this, FInvocateur, ATypeDeClient, AGestInvocateursCS);
  if (Intf<IInvocateurAvecTypeDeBase> reglable = FInvocateur.Query<IInvocateurAvecTypeDeBase>())
    reglable->SetTypeDeBase(ATypeDeBase == 1 || ATypeDeBase == 2 ? ATypeDeBase : 0);
}
