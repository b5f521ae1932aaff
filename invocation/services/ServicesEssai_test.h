// A service interface and its implementation for the tests and the
// benchmark: every passing mode, a record, an array, results and failures.
#pragma once

#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/Resultat.h"
#include "invocation/services/DeclarationService.h"
#include "invocation/services/InvocateurLocal.h"
#include "invocation/services/ModulesServices.h"
#include "invocation/services/ProxyServiceInvocable.h"

#include <map>

struct TypeCoupleEssai
{
  Integer Jour = 0;
  Integer Heure = 0;
  friend bool operator==(const TypeCoupleEssai&, const TypeCoupleEssai&) = default;
};

inline std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeCoupleEssai*)
{
  return {ChampService(u"Jour", &TypeCoupleEssai::Jour), ChampService(u"Heure", &TypeCoupleEssai::Heure)};
}

#define XI_METHODES_IServiceEssai(M)                                                                                   \
  M(void, Enregistrer, (Const, String, ANom), (Const, String, AValeur), (Out, Cardinal, ANumero))                      \
  M(Intf<IResultat>, Lire, (Valeur, Cardinal, ANumero))                                                                \
  M(Boolean, EstVide)                                                                                                  \
  M(void, Placer, (Const, TypeCoupleEssai, ACouple), (Const, Double, AHeure), (Var, Integer, ACompteur))               \
  M(Int64, Sommer, (Const, std::vector<Integer>, AValeurs), (Out, String, ATexte))                                     \
  M(void, Echouer, (Valeur, Integer, AGenre))

XI_DECLARER_INTERFACE_SERVICE(IServiceEssai, "{3F6A2C1E-8B47-4D15-9E2A-6C0B5D7E4F13}", XI_METHODES_IServiceEssai)

class TServiceEssai : public TServiceInvocable, public virtual IServiceEssai
{
  XI_DECLARER_CLASSE(TServiceEssai, TServiceInvocable)

  // Without a list the service is only called directly.
  explicit TServiceEssai(TListeProxiesServicesInvocables* AProxies) : TServiceInvocable(AProxies) {}

  void Enregistrer(const String& ANom, const String& AValeur, Cardinal& ANumero) override
  {
    FValeurs[ANom] = AValeur;
    ANumero = static_cast<Cardinal>(FValeurs.size());
  }
  Intf<IResultat> Lire(Cardinal ANumero) override
  {
    if (ANumero == 0 || ANumero > FValeurs.size())
      return Intf<IResultat>(Creer<TErreur>(u"Article inexistant"));
    return Intf<IResultat>(Creer<TResultat>());
  }
  Boolean EstVide() override { return FValeurs.empty(); }
  void Placer(const TypeCoupleEssai& ACouple, const Double& AHeure, Integer& ACompteur) override
  {
    ACompteur += ACouple.Jour * 100 + ACouple.Heure + static_cast<Integer>(AHeure * 10);
  }
  Int64 Sommer(const std::vector<Integer>& AValeurs, String& ATexte) override
  {
    Int64 somme = 0;
    for (Integer v : AValeurs)
      somme += v;
    ATexte = u"n=" + AsciiVersChaine(std::to_string(AValeurs.size()));
    return somme;
  }
  void Echouer(Integer AGenre) override
  {
    if (AGenre == 1)
      throw EResultat(Intf<IResultat>(Creer<TErreur>(u"Refusé par le service")));
    if (AGenre == 2)
      throw EListError(u"Liste épuisée");
  }

  std::map<String, String> FValeurs;

protected:
  void CreerProxy() override
  {
    if (FProxies)
      RecenserProxy(Intf<IProxyServiceInvocable>(
        Creer<TProxyGeneriqueServiceInvocable>(CreerInfoServiceInvocable<IServiceEssai>(), false, TypesDeClientTous)));
  }
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceEssai>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// The server's proxy as the client receives it: written and read back, its
// description checked against the local one, and given the loopback invoker.
inline Intf<IProxyServiceInvocable> TransporterProxy(const Intf<IProxyServiceInvocable>& AProxy,
                                                     const Intf<IInvocateurService>& AInvocateur,
                                                     const Intf<TInfoServiceInvocable>& ALocale = nullptr)
{
  TMemoryStream flux;
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    f->EcrireObjet(AProxy, &TFSComplet::InfoFormat);
  }
  flux.Seek(0, TSeekOrigin::soBeginning);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  Intf<IProxyServiceInvocable> lu = f->LireObjet(&TFSComplet::InfoFormat).As<IProxyServiceInvocable>();
  auto* generique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(lu.Get());
  generique->AdopterDescriptionLocale(ALocale ? ALocale : CreerInfoServiceInvocable<IServiceEssai>());
  lu->SetInvocateur(AInvocateur);
  return lu;
}

// A server list with the service, a client list with its proxy over the
// loopback invoker.
struct TBoucleEssai
{
  Possede<TListeProxiesServicesInvocables> Serveur = CreerPossede<TListeProxiesServicesInvocables>();
  Possede<TListeProxiesServicesInvocables> Client = CreerPossede<TListeProxiesServicesInvocables>();
  TServiceEssai* Service = nullptr;
  Intf<TInvocateurServiceLocal> Invocateur;

  TBoucleEssai()
  {
    InitialiserServicesInvocables();
    InitialiserResultat();
    Service = Creer<TServiceEssai>(Serveur.get());
    Invocateur = Intf<TInvocateurServiceLocal>(Creer<TInvocateurServiceLocal>(Serveur.get()));
    Client->AjouterProxy(
      TransporterProxy(Serveur->GetProxy(IServiceEssai::IID), Intf<IInvocateurService>(Invocateur.Get())));
  }
  Intf<IServiceEssai> Distant() { return Client->Service<IServiceEssai>(); }
};
