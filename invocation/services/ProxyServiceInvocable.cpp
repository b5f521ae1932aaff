#include "invocation/services/ProxyServiceInvocable.h"

#include "foundation/runtime/Format.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"
#include "invocation/services/FluxOctets.h"
#include "invocation/services/InvocateursMultiples.h"

#include <algorithm>
#include <utility>

namespace {

// Destroys the containers of one call on every path out.
struct TConteneursAppel
{
  TInfoMethodeServiceInvocable* FMethode;
  std::vector<TConteneurParametre*> FConteneurs;
  Boolean FLibererValeurs;

  TConteneursAppel(TInfoMethodeServiceInvocable* AMethode, Boolean ALibererValeurs)
    : FMethode(AMethode), FLibererValeurs(ALibererValeurs)
  {
    FConteneurs.reserve(static_cast<std::size_t>(AMethode->GetNombreParametres()));
    for (TInfoParametreServiceInvocable* p : AMethode->FInfoParametres.FInfoParametres)
      FConteneurs.push_back(p->CreerConteneurEx());
  }
  ~TConteneursAppel()
  {
    for (std::size_t i = 0; i < FConteneurs.size(); ++i)
      FMethode->FInfoParametres.FInfoParametres[i]->DetruireConteneurEx(FConteneurs[i], FLibererValeurs);
  }
  TConteneursAppel(const TConteneursAppel&) = delete;
  TConteneursAppel& operator=(const TConteneursAppel&) = delete;
};

} // namespace

// --- TProxyServiceInvocable ---

// Held by lists through counted references, also when a reader makes one.
TProxyServiceInvocable::TProxyServiceInvocable(Boolean) : TObjetSerialisable(true)
{
}

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AGuidService, Boolean AAsynchronePossible,
                                               Integer ATypesDeClient)
  : TObjetSerialisable(true), FGuidService(AGuidService), FTypesDeClient(ATypesDeClient),
    FAsynchronePossible(AAsynchronePossible)
{
}

TProxyServiceInvocable::~TProxyServiceInvocable() = default;

Boolean TProxyServiceInvocable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IProxyServiceInvocable, IFSTraceInfoInvocation>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

void TProxyServiceInvocable::Invoquer(Integer AIndiceMethode, const TypeOctets& AParametres,
                                      Integer AAutorisationsSpeciales, TypeOctets& AResultat)
{
  if (!FInvocateur)
    throw EInvalidOperation(Format(RS_ProxySansInvocateur_S, {FGuidService.Texte()}));
  FInvocateur->Invoquer(FGuidService, AIndiceMethode, AParametres, AAutorisationsSpeciales, FAsynchronePossible,
                        AResultat);
}

void TProxyServiceInvocable::Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireGUID(FGuidService);
  AFormateur->EcrireBool(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  if (AFormateur->LireGUID(FGuidService) < 0 || AFormateur->LireBool(FAsynchronePossible) < 0)
    throw EReadError(RS_ErreurLectureFlux);
}

void TProxyServiceInvocable::SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                                           TypeClasseFormatSerialisation)
{
  AFormateur->DebutElement(u"Classe");
  AFormateur->EcrireChaine(ClassName());
  AFormateur->FinElement();
  AFormateur->DebutElement(u"Service");
  AFormateur->EcrireChaine(FGuidService.Texte());
  AFormateur->FinElement();
  AFormateur->DebutElement(u"AsynchronePossible");
  AFormateur->EcrireBool(FAsynchronePossible);
  AFormateur->FinElement();
}

// --- TProxyServiceLocal ---

TProxyServiceLocal::TProxyServiceLocal(const TGUID& AGuidService)
  : TProxyServiceInvocable(AGuidService, false, TypesDeClientAucun)
{
}

void TProxyServiceLocal::ExecuterRequete(Integer, const Intf<IContexteSerialisation>&, TypeOctets&, const TypeOctets&)
{
  throw EInvalidOperation(RS_InvocationDistanteInterdite);
}

// --- TProxyGeneriqueServiceInvocable ---

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(Boolean ALibererSurZero)
  : TProxyServiceInvocable(ALibererSurZero)
{
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(const Intf<TInfoServiceInvocable>& AInfoService,
                                                                 Boolean AAsynchronePossible, Integer ATypesDeClient)
  : TProxyServiceInvocable(AInfoService->FGuidService, AAsynchronePossible, ATypesDeClient), FInfoService(AInfoService)
{
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable()
{
  LibererTransmetteur();
}

void TProxyGeneriqueServiceInvocable::LibererTransmetteur()
{
  if (FTransmetteur)
  {
    TTransmetteurService* t = FTransmetteur;
    FTransmetteur = nullptr;
    Liberer(t);
  }
}

Intf<IInfoServiceInvocable> TProxyGeneriqueServiceInvocable::GetInfoServiceInvocable()
{
  return Intf<IInfoServiceInvocable>(FInfoService.Get());
}

void TProxyGeneriqueServiceInvocable::RefuserSiInterfaceDonnee()
{
  // References taken on the forwarder count on this proxy: it must stay.
  if (FTransmetteur)
    throw EInvalidOperation(RS_DescriptionDejaUtilisee);
}

void TProxyGeneriqueServiceInvocable::AdopterDescriptionLocale(const Intf<TInfoServiceInvocable>& ALocale)
{
  RefuserSiInterfaceDonnee();
  if (FInfoService)
    ALocale->VerifierDescriptionRecue(*FInfoService);
  else if (ALocale->FGuidService != FGuidService)
    throw EDescriptionServiceIncompatible(
      Format(RS_DescriptionIncompatible_S_S, {ALocale->FNomService, FGuidService.Texte()}));
  LibererTransmetteur();
  FInfoService = ALocale;
}

Boolean TProxyGeneriqueServiceInvocable::SansParametreSortant()
{
  return FInfoService && FInfoService->SansParametreSortant(true);
}

Boolean TProxyGeneriqueServiceInvocable::TrouverInterface(const TGUID& iid, void** objet)
{
  if (OffrirInterfaces<IAvecInfoServiceInvocable>(this, iid, objet) || inherited::TrouverInterface(iid, objet))
    return true;
  // The service's own interface: the forwarder, made on first demand, and
  // only from a description of this side.
  if (FInfoService && iid == FInfoService->FGuidService && FInfoService->EstLocale())
  {
    if (!FTransmetteur)
    {
      FTransmetteur = FInfoService->CreerTransmetteur(this);
      FTransmetteur->SetConteneur(Intf<IInterface>(InterfaceDeBase()), false);
    }
    *objet = FTransmetteur->InterfaceService(iid);
    return *objet != nullptr;
  }
  return false;
}

void TProxyGeneriqueServiceInvocable::TransmettreAppel(Integer AIndiceMethode, void* const* AAdresses)
{
  TInfoMethodeServiceInvocable* methode = FInfoService->MethodeVerifiee(AIndiceMethode);
  const auto& parametres = methode->FInfoParametres.FInfoParametres;

  TypeOctets requete;
  {
    TFluxOctets flux(requete);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    for (TInfoParametreServiceInvocable* p : parametres)
      if (p->EstEntrant())
      {
        // A container only for the values that take something from the
        // other arguments (the kind of an article number).
        Possede<TConteneurParametre> conteneur;
        if (p->FSerialisateur->AvecAutresParametres())
        {
          conteneur.reset(p->CreerConteneurEx());
          p->LireAutresParametresSurPileEx(AAdresses, conteneur.get());
        }
        p->FSerialisateur->EcrireValeur(p->GetAdresseValeurSurPile(AAdresses), *f, false, conteneur.get());
      }
  }
  TypeOctets reponse;
  Invoquer(AIndiceMethode, requete, methode->FAutorisationsSpeciales, reponse);
  if (FAsynchronePossible && reponse.empty())
    return;

  // Every output is read before any reaches the caller's variables.
  TFluxOctets flux(std::as_const(reponse));
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  TConteneursAppel conteneurs(methode, false);
  for (std::size_t i = parametres.size(); i-- > 0;)
  {
    TInfoParametreServiceInvocable* p = parametres[i];
    if (p->EstSortant())
    {
      p->LireAutresParametresSurPileEx(AAdresses, conteneurs.FConteneurs[i]);
      p->FormateurVersConteneurEx(conteneurs.FConteneurs[i], *f, p->RetourSurPlace());
    }
  }
  if (flux.GetPosition() != flux.GetSize())
    throw EReadError(Format(RS_ParametresEnTrop_S, {methode->FNom}));
  for (std::size_t i = parametres.size(); i-- > 0;)
  {
    TInfoParametreServiceInvocable* p = parametres[i];
    if (p->EstSortant())
    {
      // The caller's variable takes the value; the container's copy stays
      // behind without being freed.
      p->CopierMemoireEx(conteneurs.FConteneurs[i]->FAdresseValeur, p->GetAdresseValeurSurPile(AAdresses), false);
      p->EcrireAutresParametresSurPileEx(AAdresses, conteneurs.FConteneurs[i]);
    }
  }
}

void TProxyGeneriqueServiceInvocable::ExecuterRequete(Integer AIndiceMethode,
                                                      const Intf<IContexteSerialisation>& AContexte,
                                                      TypeOctets& AResultat, const TypeOctets& AParametres)
{
  if (!FInfoService || !FInfoService->EstLocale())
    throw EInvalidOperation(Format(RS_SerialisateurSansType_S, {ClassName()}));
  TInfoMethodeServiceInvocable* methode = FInfoService->MethodeVerifiee(AIndiceMethode);
  if (!FService)
    throw EInvalidOperation(Format(RS_ProxySansService_S, {FInfoService->FNomService}));
  if (FServiceInterface != FService)
  {
    void* q = nullptr;
    if (FService->QueryInterface(FInfoService->FGuidService, &q) != S_OK)
      throw EIntfCastError(Format(RS_ServiceSansInterface_S, {FInfoService->FNomService}));
    // The query's reference is given back at once: FService keeps the object.
    FServiceAppelable = q;
    FService->_Release();
    FServiceInterface = FService;
  }
  const auto& parametres = methode->FInfoParametres.FInfoParametres;

  TFluxOctets flux(AParametres);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  f->SetContexteSerialisation(AContexte);

  TConteneursAppel conteneurs(methode, true);
  std::vector<void*> adresses(static_cast<std::size_t>(methode->FNombreAdresses), nullptr);
  for (std::size_t i = 0; i < parametres.size(); ++i)
  {
    TInfoParametreServiceInvocable* p = parametres[i];
    if (p->EstEntrant())
      p->FormateurVersConteneurEx(conteneurs.FConteneurs[i], *f, false);
    p->SetAdresseValeurSurPile(adresses.data(), conteneurs.FConteneurs[i]->FAdresseValeur);
  }
  if (flux.GetPosition() != flux.GetSize())
    throw EReadError(Format(RS_ParametresEnTrop_S, {methode->FNom}));

  methode->FExecuteur(FServiceAppelable, adresses.data());

  // The kind of an article number comes from another parameter of the call,
  // as the method left it.
  for (std::size_t i = 0; i < parametres.size(); ++i)
    parametres[i]->LireAutresParametresSurPileEx(adresses.data(), conteneurs.FConteneurs[i]);

  TypeOctets reponse;
  {
    TFluxOctets fluxReponse(reponse);
    Possede<TBinaryFormatter> r = CreerPossede<TBinaryFormatter>(&fluxReponse, false);
    r->SetContexteSerialisation(AContexte);
    for (std::size_t i = parametres.size(); i-- > 0;)
    {
      TInfoParametreServiceInvocable* p = parametres[i];
      if (p->EstSortant())
        p->ConteneurVersFormateurEx(conteneurs.FConteneurs[i], *r, p->RetourSurPlace());
    }
  }
  AResultat = std::move(reponse);
}

void TProxyGeneriqueServiceInvocable::Serialiser(const Intf<IFormatter>& AFormateur,
                                                 TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  FInfoService->Serialiser(*AFormateur, AFormat);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(const Intf<IFormatter>& AFormateur,
                                                   TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  RefuserSiInterfaceDonnee();
  Intf<TInfoServiceInvocable> recue(Creer<TInfoServiceInvocable>());
  recue->Deserialiser(*AFormateur, AFormat);
  FInfoService = recue;
}

// --- TListeProxiesServicesInvocables ---

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables() : TListeProxiesServicesInvocables(TGUID::Nouveau())
{
}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau)
  : FIdentifiantReseau(AIdentifiantReseau)
{
}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables()
{
  Vider();
}

Boolean TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AGuidService) const
{
  return FProxies.contains(AGuidService);
}

Intf<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuidService) const
{
  auto it = FProxies.find(AGuidService);
  if (it == FProxies.end())
    throw EListError(Format(RS_ServiceNonRecense_S, {AGuidService.Texte()}));
  return it->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService, const Intf<IProxyServiceInvocable>& AProxy)
{
  if (!AProxy)
  {
    if (FProxies.erase(AGuidService) > 0)
      FOrdre.erase(std::find(FOrdre.begin(), FOrdre.end(), AGuidService));
    return;
  }
  auto [it, nouveau] = FProxies.insert_or_assign(AGuidService, AProxy);
  if (nouveau)
    FOrdre.push_back(AGuidService);
}

void TListeProxiesServicesInvocables::AjouterProxy(const Intf<IProxyServiceInvocable>& AProxy)
{
  TGUID guid;
  AProxy->GetGuidService(guid);
  SetProxy(guid, AProxy);
}

void TListeProxiesServicesInvocables::GetService(const TGUID& AGuidService, Intf<IInterface>& AService)
{
  Intf<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
  Intf<IInterface> service;
  proxy->GetService(service);
  AService = service ? service : Intf<IInterface>(proxy);
}

void TListeProxiesServicesInvocables::Vider()
{
  // Released outside the map: a proxy's release may come back here.
  std::unordered_map<TGUID, Intf<IProxyServiceInvocable>> anciens;
  anciens.swap(FProxies);
  FOrdre.clear();
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(Integer ATypeDeClient) const
{
  TypeTableauProxies resultat;
  for (const TGUID& guid : FOrdre)
  {
    const Intf<IProxyServiceInvocable>& proxy = FProxies.at(guid);
    if ((proxy->GetTypesDeClient() & ATypeDeClient) != 0)
      resultat.push_back(proxy);
  }
  return resultat;
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& AGuidService, Integer AIndiceMethode,
                                                       const TypeOctets& AParametres,
                                                       const Intf<IContexteSerialisation>& AContexte,
                                                       const TypeOctets& ADonneesAnnexes, TypeOctets& AResultat)
{
  Intf<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
  Intf<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
  Intf<IInterface> poignee;
  if (gestion)
    gestion->OuvrirDonneesAnnexes(ADonneesAnnexes, poignee);
  TypeOctets octets;
  try
  {
    proxy->ExecuterRequete(AIndiceMethode, AContexte, octets, AParametres);
  }
  catch (...)
  {
    if (gestion)
      gestion->FermerDonneesAnnexes(poignee, false);
    throw;
  }
  if (gestion)
    gestion->FermerDonneesAnnexes(poignee, true);
  AResultat = std::move(octets);
}

// --- Service classes ---

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AProxies)
  : TObjetInterfacable(true), FProxies(AProxies)
{
}

void TServiceInvocable::AfterConstruction()
{
  inherited::AfterConstruction();
  CreerProxy();
}

void TServiceInvocable::RecenserProxy(const Intf<IProxyServiceInvocable>& AProxy)
{
  AProxy->SetService(Intf<IInterface>(InterfaceDeBase()));
  FProxies->AjouterProxy(AProxy);
}

TServicesBase::TServicesBase(TListeProxiesServicesInvocables* AProxies, TBaseXi* ABase)
  : TServiceInvocable(AProxies), FBase(ABase),
    FInvocateursMultiples(
      ABase && ABase->InvocateursMultiples() &&
          ABase->InvocateursMultiples()->InheritsFrom(&TGestionnaireInvocateursMultiplesCS::InfoClasse)
        ? static_cast<TGestionnaireInvocateursMultiplesCS*>(ABase->InvocateursMultiples())
        : nullptr)
{
}

TListeProxiesServicesInvocables* TServicesBase::GetServicesBase() const
{
  TListeServicesBaseXi* liste = FBase ? FBase->Proxies() : nullptr;
  return liste && liste->InheritsFrom(&TListeProxiesServicesInvocables::InfoClasse)
           ? static_cast<TListeProxiesServicesInvocables*>(liste)
           : nullptr;
}

void TServicesBase::VerifierModificationPossible(TXi* ATable, Cardinal ANumero)
{
  TXi::VerifierArticleExiste(ATable, ANumero, false);
  if (!ATable->ModificationAutorisee(ANumero))
    LeverArticleParDefaut(ATable);
}

void TServicesBase::VerifierSuppressionPossible(TXi* ATable, Cardinal ANumero)
{
  TXi::VerifierArticleExiste(ATable, ANumero, false);
  if (!ATable->SuppressionAutorisee(ANumero))
    LeverArticleParDefaut(ATable);
}

void TServicesBase::LeverArticleParDefaut(TXi* ATable)
{
  Intf<IResultat> resultat(Creer<TResultatBaseArticleParDefaut>(ATable, ATable->ClassName()));
  resultat->Lever();
  throw EInvalidOperation(u"Le résultat d'article par défaut n'a pas été levé");
}

void TServicesBaseTransactionnel::CreerTransaction(Boolean ASimulee, Intf<ITransactionBase>& ATransaction)
{
  FBase->CreerTransaction(ASimulee, ATransaction);
}

void TerminerTransactionServices(const Intf<ITransactionBase>& ATransaction, Boolean ACommit)
{
  Intf<ITransactionServices> t = ATransaction.As<ITransactionServices>();
  if (ACommit)
    t->Commit();
  else
    t->Rollback();
}

void TServicesBaseTransactionnel::TerminerTransaction(const Intf<ITransactionBase>& ATransaction,
                                                      const Intf<IResultat>& AResultat)
{
  if (!ATransaction)
    return;
  TerminerTransactionServices(ATransaction, !(AResultat && AResultat->EstUneErreur()));
}
