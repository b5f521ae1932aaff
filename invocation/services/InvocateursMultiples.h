// Multicast invokers: one call reaches every registered listener. The owner
// of an event (a method pointer) or of a notification interface takes the
// invoker of its type from a manager and calls its trigger; listeners
// register with Ajouter. A suspended invoker calls nobody.
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/services/ProxyServiceInvocable.h"

#include <memory>
#include <unordered_map>
#include <vector>

XI_DECLARER_RS(RS_RepriseSansSuspension, u"Reprise d'un invocateur multiple qui n'est pas suspendu");
XI_DECLARER_RS(RS_ProxySansDescription, u"Le proxy n'a pas de description de service");

// A method pointer: the object and the code, compared as a pair.
template <class... A>
struct TMethode
{
  void* Objet = nullptr;
  void (*Code)(void* AObjet, A... AArguments) = nullptr;

  void operator()(A... AArguments) const { Code(Objet, AArguments...); }
  explicit operator bool() const { return Code != nullptr; }
  friend bool operator==(const TMethode&, const TMethode&) = default;
};

// The method pointer of M on AObjet.
template <auto M, class C, class D, class... A>
TMethode<A...> MethodeDeAvec(C* AObjet, void (D::*)(A...))
{
  return {static_cast<D*>(AObjet), [](void* o, A... a) { (static_cast<D*>(o)->*M)(a...); }};
}
template <auto M, class C>
auto MethodeDe(C* AObjet)
{
  return MethodeDeAvec<M>(AObjet, M);
}

// What both kinds of invoker share: the suspension counter.
class TObjInvocateurMultiple : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TObjInvocateurMultiple, TObjetInterfacable)

  TObjInvocateurMultiple() : TObjetInterfacable(true) {}

  void Suspendre() { ++FSuspensions; }
  // Refused when not suspended: the counter never goes below zero.
  void Reprendre();
  Boolean EstSuspendu() const { return FSuspensions != 0; }

protected:
  Integer FSuspensions = 0;
};

template <class... A>
class TObjInvocateurMultiplePtrMethode : public TObjInvocateurMultiple
{
  XI_DECLARER_CLASSE(TObjInvocateurMultiplePtrMethode, TObjInvocateurMultiple)

  TObjInvocateurMultiplePtrMethode() = default;

  // Calls every listener registered when the call starts, in order.
  TMethode<A...> GetDeclencheur()
  {
    return {this, [](void* o, A... a) { static_cast<TObjInvocateurMultiplePtrMethode*>(o)->Declencher(a...); }};
  }
  void Ajouter(const TMethode<A...>& AValeur) { FListe.push_back(AValeur); }
  void Retirer(const TMethode<A...>& AValeur)
  {
    for (auto it = FListe.begin(); it != FListe.end(); ++it)
      if (*it == AValeur)
      {
        FListe.erase(it);
        return;
      }
  }
  Integer Nombre() const { return static_cast<Integer>(FListe.size()); }

private:
  void Declencher(A... AArguments)
  {
    if (FSuspensions != 0)
      return;
    const std::vector<TMethode<A...>> instantane = FListe;
    for (const TMethode<A...>& m : instantane)
      m(AArguments...);
  }

  std::vector<TMethode<A...>> FListe;
};

// The invoker of an interface: its trigger implements the interface from
// the description and fans each call out to the listeners.
class TObjInvocateurMultipleInterface : public TObjInvocateurMultiple,
                                        public virtual IAvecInfoServiceInvocable,
                                        private IPuitsAppels
{
  XI_DECLARER_CLASSE(TObjInvocateurMultipleInterface, TObjInvocateurMultiple)

  // The description must be this side's (it has the forwarder and thunks).
  explicit TObjInvocateurMultipleInterface(const Intf<TInfoServiceInvocable>& AInfoService);
  ~TObjInvocateurMultipleInterface() override;

  Intf<IInfoServiceInvocable> GetInfoServiceInvocable() override;
  TInfoServiceInvocable* InfoService() const { return FInfoService.Get(); }

  // The trigger, as the interface of the description's GUID.
  Intf<IInterface> GetDeclencheur();
  template <class I>
  Intf<I> Declencheur()
  {
    return GetDeclencheur().template As<I>();
  }
  // A listener that lacks the interface is refused.
  void Ajouter(const Intf<IInterface>& AValeur);
  void Retirer(const Intf<IInterface>& AValeur);
  Integer Nombre() const { return static_cast<Integer>(FListe.size()); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  struct TypeEcouteur
  {
    Intf<IInterface> Reference;
    void* Appelable;
  };

  void TransmettreAppel(Integer AIndiceMethode, void* const* AAdresses) override;

  Intf<TInfoServiceInvocable> FInfoService;
  TTransmetteurService* FConcentrateur = nullptr;
  std::vector<TypeEcouteur> FListe;
};

// The key of a type in the managers' dictionaries.
template <class T>
const void* CleTypeInvocateur()
{
  static const char cle = 0;
  return &cle;
}

// One invoker per type, shared by everyone who asks this manager.
class TGestionnaireInvocateursMultiples : public TInvocateursMultiplesBaseXi
{
  XI_DECLARER_CLASSE(TGestionnaireInvocateursMultiples, TInvocateursMultiplesBaseXi)

  TGestionnaireInvocateursMultiples() = default;
  ~TGestionnaireInvocateursMultiples() override;

  template <class... A>
  TObjInvocateurMultiplePtrMethode<A...>* InvocateurMethode()
  {
    const void* cle = CleTypeInvocateur<TMethode<A...>>();
    auto it = FDictParTypeInfo.find(cle);
    if (it != FDictParTypeInfo.end())
      return static_cast<TObjInvocateurMultiplePtrMethode<A...>*>(it->second.Get());
    auto* invocateur = Creer<TObjInvocateurMultiplePtrMethode<A...>>();
    FDictParTypeInfo.emplace(cle, Intf<TObjInvocateurMultiple>(invocateur));
    return invocateur;
  }

  // The invoker of interface I: the same as the one asked by its GUID.
  template <class I>
  TObjInvocateurMultipleInterface* Invocateur()
  {
    const void* cle = CleTypeInvocateur<Intf<I>>();
    auto it = FDictParTypeInfo.find(cle);
    if (it != FDictParTypeInfo.end())
      return static_cast<TObjInvocateurMultipleInterface*>(it->second.Get());
    TObjInvocateurMultipleInterface* invocateur = InvocateurPourService(CreerInfoServiceInvocable<I>());
    FDictParTypeInfo.emplace(cle, Intf<TObjInvocateurMultiple>(invocateur));
    return invocateur;
  }

  // The invoker cached under the description's GUID, made when absent.
  TObjInvocateurMultipleInterface* InvocateurPourService(const Intf<TInfoServiceInvocable>& AInfoService);

protected:
  std::unordered_map<const void*, Intf<TObjInvocateurMultiple>> FDictParTypeInfo;
  std::unordered_map<TGUID, Intf<TObjInvocateurMultiple>> FDictParGuid;
};

enum class TypeAssocProxyInvocateurMultiple : Byte
{
  // A call that arrives at the proxy triggers the invoker.
  apiProxyDelencheInvocateur,
  // A call of the invoker also goes through the proxy.
  apiInvocateurDelencheProxy
};

// A base's manager: also binds invokers to service proxies.
class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples
{
  XI_DECLARER_CLASSE(TGestionnaireInvocateursMultiplesCS, TGestionnaireInvocateursMultiples)

  TGestionnaireInvocateursMultiplesCS();
  ~TGestionnaireInvocateursMultiplesCS() override;

  // The invoker of the proxy's description (the proxy must have one).
  TObjInvocateurMultipleInterface* InvocateurDeProxy(const Intf<IProxyServiceInvocable>& AProxy);
  void AjouterProxy(const Intf<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
  void DissocierProxy(const Intf<IProxyServiceInvocable>& AProxy);
  TypeTableauProxies TableauProxies(Integer ATypeDeClient) const
  {
    return FListeProxies->TableauProxies(ATypeDeClient);
  }
  void InvoquerViaProxy(const TGUID& AGuidService, Integer AIndiceMethode, const TypeOctets& AParametres,
                        const Intf<IContexteSerialisation>& AContexte, const TypeOctets& ADonneesAnnexes,
                        TypeOctets& AResultat)
  {
    FListeProxies->InvoquerViaProxy(AGuidService, AIndiceMethode, AParametres, AContexte, ADonneesAnnexes, AResultat);
  }
  void ViderListeProxies();
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies.get(); }

  // The factory a base uses for its manager.
  static TInvocateursMultiplesBaseXi* Fabriquer() { return Creer<TGestionnaireInvocateursMultiplesCS>(); }

private:
  Possede<TListeProxiesServicesInvocables> FListeProxies;
};
