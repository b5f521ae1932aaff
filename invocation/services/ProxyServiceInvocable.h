// Service proxies and the list that finds a service by the GUID of its
// interface: a proxy stands for one service, knows the implementing object
// when it lives in this process, and the invoker through which calls leave
// it. The generic proxy follows the service's description: it turns each
// call into bytes on the calling side and runs the bytes it receives on the
// executing side. The service classes of a base derive from TServiceInvocable.
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/results/Resultat.h"
#include "invocation/services/DeclarationService.h"

#include <unordered_map>
#include <vector>

XI_DECLARER_RS(RS_ServiceNonRecense_S, u"Service non recensé %s");
XI_DECLARER_RS(RS_InvocationDistanteInterdite, u"L'invocation à distance n'est pas autorisée pour ce type de service");
XI_DECLARER_RS(RS_ProxySansInvocateur_S, u"Le service \"%s\" n'a pas d'invocateur");
XI_DECLARER_RS(RS_ProxySansService_S, u"Le service \"%s\" n'est pas implémenté dans ce processus");
XI_DECLARER_RS(RS_ServiceSansInterface_S, u"L'objet du service \"%s\" n'offre pas son interface");
XI_DECLARER_RS(RS_DescriptionDejaUtilisee, u"La description d'un proxy déjà utilisé ne peut plus changer");
XI_DECLARER_RS(RS_ParametresEnTrop_S, u"Paramètres en trop dans la requête de la méthode \"%s\"");

using TypeOctets = std::vector<Byte>;

// Where calls leave the process (the network invoker, or the loopback one).
struct IInvocateurService : virtual IInterface
{
  static constexpr TGUID IID = "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}"_guid;

  virtual void Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, const TypeOctets& AParametres,
                        Integer AAutorisationsSpeciales, Boolean AAsynchronePossible, TypeOctets& AResultat) = 0;

protected:
  ~IInvocateurService() = default;
};

// The annex data of the calls made on a base: produced by the client,
// opened and closed by the server around each call it executes.
struct IGestionDonneesAnnexes : virtual IInterface
{
  static constexpr TGUID IID = "{A3C1F0B2-58D4-4E7A-9C61-2B9E7D04F5A8}"_guid;

  virtual void GetDonneesAnnexes(TypeOctets& ADonnees) = 0;
  virtual void OuvrirDonneesAnnexes(const TypeOctets& ADonnees, Intf<IInterface>& APoignee) = 0;
  virtual void FermerDonneesAnnexes(const Intf<IInterface>& APoignee, Boolean ASucces) = 0;

protected:
  ~IGestionDonneesAnnexes() = default;
};

struct IProxyServiceInvocable : virtual IInterface
{
  static constexpr TGUID IID = "{B670E164-117C-42AD-A167-7BED7ED77EDA}"_guid;

  virtual void GetGuidService(TGUID& AGuid) = 0;
  virtual void GetService(Intf<IInterface>& AService) = 0;
  virtual void SetService(const Intf<IInterface>& AService) = 0;
  virtual Integer GetTypesDeClient() = 0;
  virtual Boolean GetAsynchronePossible() = 0;
  virtual void GetInvocateur(Intf<IInvocateurService>& AInvocateur) = 0;
  virtual void SetInvocateur(const Intf<IInvocateurService>& AInvocateur) = 0;
  // Runs a request that arrived as bytes.
  virtual void ExecuterRequete(Integer AIndiceMethode, const Intf<IContexteSerialisation>& AContexte,
                               TypeOctets& AResultat, const TypeOctets& AParametres) = 0;

protected:
  ~IProxyServiceInvocable() = default;
};

using TypeTableauProxies = std::vector<Intf<IProxyServiceInvocable>>;

// Client-type masks.
inline constexpr Integer TypesDeClientTous = -1;
inline constexpr Integer TypesDeClientAucun = static_cast<Integer>(0x80000000u);

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSTraceInfoInvocation
{
  XI_DECLARER_CLASSE(TProxyServiceInvocable, TObjetSerialisable)

  explicit TProxyServiceInvocable(Boolean ALibererSurZero = true);
  TProxyServiceInvocable(const TGUID& AGuidService, Boolean AAsynchronePossible, Integer ATypesDeClient);
  ~TProxyServiceInvocable() override;

  void GetGuidService(TGUID& AGuid) override { AGuid = FGuidService; }
  void GetService(Intf<IInterface>& AService) override { AService = FService; }
  void SetService(const Intf<IInterface>& AService) override { FService = AService; }
  Integer GetTypesDeClient() override { return FTypesDeClient; }
  Boolean GetAsynchronePossible() override { return FAsynchronePossible; }
  void GetInvocateur(Intf<IInvocateurService>& AInvocateur) override { AInvocateur = FInvocateur; }
  void SetInvocateur(const Intf<IInvocateurService>& AInvocateur) override { FInvocateur = AInvocateur; }

  virtual Boolean SansParametreSortant() = 0;

  // To the invoker, with the service's GUID and the asynchronous flag.
  void Invoquer(Integer AIndiceMethode, const TypeOctets& AParametres, Integer AAutorisationsSpeciales,
                TypeOctets& AResultat);

  // The GUID, then the asynchronous flag.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

  const TGUID& GuidService() const { return FGuidService; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  TGUID FGuidService;
  Intf<IInterface> FService;
  Integer FTypesDeClient = TypesDeClientTous;
  Boolean FAsynchronePossible = false;
  Intf<IInvocateurService> FInvocateur;
};

// A service that may only be called in the process.
class TProxyServiceLocal : public TProxyServiceInvocable
{
  XI_DECLARER_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)

  explicit TProxyServiceLocal(const TGUID& AGuidService);

  Boolean SansParametreSortant() override { return false; }
  void ExecuterRequete(Integer AIndiceMethode, const Intf<IContexteSerialisation>& AContexte, TypeOctets& AResultat,
                       const TypeOctets& AParametres) override;
};

// The proxy built on a service description: it implements the service's
// interface by marshalling every call through its invoker, and executes the
// requests it receives on its service.
class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable,
                                        public virtual IAvecInfoServiceInvocable,
                                        private IPuitsAppels
{
  XI_DECLARER_CLASSE_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

  // For reading: the description comes with the proxy's content.
  explicit TProxyGeneriqueServiceInvocable(Boolean ALibererSurZero = true);
  TProxyGeneriqueServiceInvocable(const Intf<TInfoServiceInvocable>& AInfoService, Boolean AAsynchronePossible,
                                  Integer ATypesDeClient);
  ~TProxyGeneriqueServiceInvocable() override;

  Intf<IInfoServiceInvocable> GetInfoServiceInvocable() override;
  TInfoServiceInvocable* InfoService() const { return FInfoService.Get(); }

  // The description read with the proxy is the other side's: it is checked
  // against the local one, which then takes its place (its thunks and its
  // forwarder are this side's). Raises EDescriptionServiceIncompatible.
  void AdopterDescriptionLocale(const Intf<TInfoServiceInvocable>& ALocale);

  Boolean SansParametreSortant() override;
  void ExecuterRequete(Integer AIndiceMethode, const Intf<IContexteSerialisation>& AContexte, TypeOctets& AResultat,
                       const TypeOctets& AParametres) override;

  // As the proxy, then the description.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  // The calling side: inputs in order, the answer's outputs in reverse.
  void TransmettreAppel(Integer AIndiceMethode, void* const* AAdresses) override;
  void LibererTransmetteur();
  void RefuserSiInterfaceDonnee();

  Intf<TInfoServiceInvocable> FInfoService;
  TTransmetteurService* FTransmetteur = nullptr;
  // The service's interface for its GUID, as the thunks take it (counted
  // through FServiceInterface).
  Intf<IInterface> FServiceInterface;
  void* FServiceAppelable = nullptr;
};

// The list of the services of a base, or of an interlocutor.
class TListeProxiesServicesInvocables : public TListeServicesBaseXi
{
  XI_DECLARER_CLASSE(TListeProxiesServicesInvocables, TListeServicesBaseXi)

  // With a new network identifier.
  TListeProxiesServicesInvocables();
  explicit TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau);
  ~TListeProxiesServicesInvocables() override;

  Boolean ProxyRecense(const TGUID& AGuidService) const;
  // Raises "Service non recensé" when none.
  Intf<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
  // Nil removes the entry.
  void SetProxy(const TGUID& AGuidService, const Intf<IProxyServiceInvocable>& AProxy);
  void AjouterProxy(const Intf<IProxyServiceInvocable>& AProxy);
  // The proxy's service when it has one, else the proxy itself.
  void GetService(const TGUID& AGuidService, Intf<IInterface>& AService) override;
  template <class I>
  Intf<I> Service(const TGUID& AGuid = I::IID)
  {
    Intf<IInterface> service;
    GetService(AGuid, service);
    return service.template As<I>();
  }
  void Vider();
  // In registration order.
  TypeTableauProxies TableauProxies(Integer ATypeDeClient) const;
  // Runs a request from the other side, inside the annex data's handling.
  void InvoquerViaProxy(const TGUID& AGuidService, Integer AIndiceMethode, const TypeOctets& AParametres,
                        const Intf<IContexteSerialisation>& AContexte, const TypeOctets& ADonneesAnnexes,
                        TypeOctets& AResultat);

  Intf<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }

private:
  TGUID FIdentifiantReseau;
  std::unordered_map<TGUID, Intf<IProxyServiceInvocable>> FProxies;
  // The registration order, for TableauProxies.
  std::vector<TGUID> FOrdre;
};

// The base of the service classes: after construction it builds and
// registers its proxy.
class TServiceInvocable : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TServiceInvocable, TObjetInterfacable)

  explicit TServiceInvocable(TListeProxiesServicesInvocables* AProxies);

  void AfterConstruction() override;
  // The proxy's service becomes this object, and the proxy joins the list.
  void RecenserProxy(const Intf<IProxyServiceInvocable>& AProxy);

protected:
  virtual void CreerProxy() = 0;

  TListeProxiesServicesInvocables* FProxies;
};

class TGestionnaireInvocateursMultiplesCS;

class TServicesBase : public TServiceInvocable
{
  XI_DECLARER_CLASSE(TServicesBase, TServiceInvocable)

  TServicesBase(TListeProxiesServicesInvocables* AProxies, TBaseXi* ABase);

  TListeProxiesServicesInvocables* GetServicesBase() const;
  // The article must exist (the table's check raises otherwise); one that
  // the table protects raises TResultatBaseArticleParDefaut through Lever.
  // Nothing is changed, and the table's hooks are not asked.
  void VerifierModificationPossible(TXi* ATable, Cardinal ANumero);
  void VerifierSuppressionPossible(TXi* ATable, Cardinal ANumero);
  [[noreturn]] void LeverArticleParDefaut(TXi* ATable);

  TBaseXi* Base() const { return FBase; }
  TGestionnaireInvocateursMultiplesCS* InvocateursMultiples() const { return FInvocateursMultiples; }

protected:
  TBaseXi* FBase;
  TGestionnaireInvocateursMultiplesCS* FInvocateursMultiples;
};

// Commit and rollback of a transaction, as the services and the annex
// data need them of the transactions their base hands out.
struct ITransactionServices : virtual ITransactionBase
{
  static constexpr TGUID IID = "{5E0F6B7C-2A31-4C8D-B9E4-7F1A2D3C4B5E}"_guid;

  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual Boolean EstSimulation() = 0;

protected:
  ~ITransactionServices() = default;
};

class TServicesBaseTransactionnel : public TServicesBase
{
  XI_DECLARER_CLASSE(TServicesBaseTransactionnel, TServicesBase)

  using TServicesBase::TServicesBase;

  void CreerTransaction(Boolean ASimulee, Intf<ITransactionBase>& ATransaction);
  void CreerTransactionSimulee(Intf<ITransactionBase>& ATransaction) { CreerTransaction(true, ATransaction); }
  // Nothing without a transaction; rolled back after an error, else
  // committed.
  void TerminerTransaction(const Intf<ITransactionBase>& ATransaction, const Intf<IResultat>& AResultat);
};

// Named only: the school base and its network base belong to the layers
// above, which hand them to their services.
class TBaseXiFen;
class TNetBase;

// The base of nearly every service class of the school base.
class TServiceFenmor : public TServicesBaseTransactionnel
{
  XI_DECLARER_CLASSE(TServiceFenmor, TServicesBaseTransactionnel)

  // ABase is the school base, given as its base of tables.
  TServiceFenmor(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AProxies, ABase), FNetBase(ANetBase)
  {
  }

  // The school base, seen as its class (known where it is used).
  template <class B = TBaseXiFen>
  B* BaseFen() const
  {
    return static_cast<B*>(FBase);
  }
  TNetBase* NetBase() const { return FNetBase; }

protected:
  TNetBase* FNetBase;
};

// Closes a transaction that offers ITransactionServices (raises otherwise).
void TerminerTransactionServices(const Intf<ITransactionBase>& ATransaction, Boolean ACommit);
