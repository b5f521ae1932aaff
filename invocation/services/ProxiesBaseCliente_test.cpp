#include "invocation/services/GestionDonneesAnnexesBaseXi.h"
#include "invocation/services/InterlocuteurServeur.h"
#include "invocation/services/ProxiesBaseCliente.h"
#include "invocation/services/ServicesEssai_test.h"

#include <gtest/gtest.h>

namespace {

#define XI_METHODES_IServiceInconnuEssai(M) M(Integer, Valeur)
XI_DECLARER_INTERFACE_SERVICE(IServiceInconnuEssai, "{C3E1A7B0-9D24-4F6E-8B15-2A6D0F9C4E81}",
                              XI_METHODES_IServiceInconnuEssai)

class TServiceInconnuEssai : public TServiceInvocable, public virtual IServiceInconnuEssai
{
  XI_DECLARER_CLASSE(TServiceInconnuEssai, TServiceInvocable)

  using TServiceInvocable::TServiceInvocable;
  Integer Valeur() override { return 1; }

protected:
  void CreerProxy() override
  {
    RecenserProxy(Intf<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
      CreerInfoServiceInvocable<IServiceInconnuEssai>(), false, TypesDeClientTous)));
  }
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceInconnuEssai>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// The server's proxy-list service over its base's list.
class TServiceGestionProxiesEssai : public TServiceInvocable, public virtual IServiceGestionProxies
{
  XI_DECLARER_CLASSE(TServiceGestionProxiesEssai, TServiceInvocable)

  using TServiceInvocable::TServiceInvocable;
  void RecupererProxies(Cardinal ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        Intf<IGestionDonneesAnnexes>& AGestion, TypeTableauProxies& ATableauProxiesNotif) override
  {
    ATableauProxies = FProxies->TableauProxies(static_cast<Integer>(ATypeDeClient));
    AGestion = FProxies->FGestionDonneesAnnexes;
    ATableauProxiesNotif.clear();
  }

protected:
  void CreerProxy() override
  {
    RecenserProxy(Intf<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
      CreerInfoServiceInvocable<IServiceGestionProxies>(), false, TypesDeClientAucun)));
  }
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceGestionProxies>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// Answers the identifier of the server's base list.
class TServiceIdentifiantEssai : public TServiceInvocable, public virtual IServiceIdentifiantListeProxies
{
  XI_DECLARER_CLASSE(TServiceIdentifiantEssai, TServiceInvocable)

  TServiceIdentifiantEssai(TListeProxiesServicesInvocables* AProxies, TGUID AIdentifiant)
    : TServiceInvocable(AProxies), FIdentifiant(AIdentifiant)
  {
  }
  TGUID IdentifiantListeProxies() override { return FIdentifiant; }

protected:
  void CreerProxy() override
  {
    RecenserProxy(Intf<IProxyServiceInvocable>(Creer<TProxyServiceLocal>(IServiceIdentifiantListeProxies::IID)));
  }
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceIdentifiantListeProxies>(this, iid, objet) ||
           inherited::TrouverInterface(iid, objet);
  }

private:
  TGUID FIdentifiant;
};

// The server's list that the loopback "network" reaches.
TListeProxiesServicesInvocables* GListeServeur = nullptr;

Intf<IInvocateurService> FabriqueBoucle(const Intf<IInterlocuteur>&, Integer, const TGUID& AIdentifiant)
{
  EXPECT_EQ(AIdentifiant, GListeServeur->IdentifiantReseau());
  return Intf<IInvocateurService>(Creer<TInvocateurServiceLocal>(GListeServeur));
}

struct TServeurEssai
{
  Possede<TListeProxiesServicesInvocables> Base = CreerPossede<TListeProxiesServicesInvocables>();
  Intf<TInterlocuteur> Interlocuteur;

  TServeurEssai()
  {
    InitialiserServicesInvocables();
    InitialiserResultat();
    TRegistreDeclarationsServices::Declarer<IServiceEssai>();
    Creer<TServiceEssai>(Base.get());
    Creer<TServiceGestionProxiesEssai>(Base.get());
    GListeServeur = Base.get();
    DeclarerFabriqueInvocateurReseau(&FabriqueBoucle);
    Interlocuteur = Intf<TInterlocuteur>(Creer<TInterlocuteur>(1, nullptr));
    auto* propre = Creer<TListeProxiesServicesInvocables>();
    Interlocuteur->DefinirListeProxies(propre);
    Creer<TServiceIdentifiantEssai>(propre, Base->IdentifiantReseau());
  }
  ~TServeurEssai()
  {
    DeclarerFabriqueInvocateurReseau(nullptr);
    GListeServeur = nullptr;
  }
};

TEST(ProxiesBaseCliente, ChargesDepuisLeServeur)
{
  TServeurEssai serveur;
  Possede<TProxiesBaseCliente> client = CreerPossede<TProxiesBaseCliente>(
    Intf<IInterlocuteur>(serveur.Interlocuteur.Get()), 1, 2, nullptr);
  // The proxy-list service itself is offered to nobody.
  EXPECT_FALSE(client->ProxyRecense(IServiceGestionProxies::IID));
  ASSERT_TRUE(client->ProxyRecense(IServiceEssai::IID));
  Intf<IServiceEssai> distant = client->Service<IServiceEssai>();
  Cardinal numero = 0;
  distant->Enregistrer(u"x", u"y", numero);
  EXPECT_EQ(numero, 1u);
}

TEST(InterlocuteurServeur, ListeChargeeAuPremierBesoinUneFoisLie)
{
  TServeurEssai serveur;
  Intf<TInterlocuteurServeur> interlocuteur(Creer<TInterlocuteurServeur>(1, nullptr, 1));
  Intf<IInterlocuteur> vu(interlocuteur.Get());
  EXPECT_EQ(vu->GetListeProxies(), nullptr);

  // Linked, but the server's list is not reachable yet: nil, the reason
  // kept, and the next request tries again.
  vu->SetLien(Intf<IInterface>(Creer<TInterlocuteur>(0, nullptr)));
  TListeProxiesServicesInvocables* serveurBase = GListeServeur;
  GListeServeur = nullptr;
  DeclarerFabriqueInvocateurReseau(nullptr);
  EXPECT_EQ(vu->GetListeProxies(), nullptr);
  EXPECT_EQ(interlocuteur->DerniereErreurChargement(), String(RS_FabriqueInvocateurAbsente));

  // The server's own list is reached under the null identifier.
  GListeServeur = serveurBase;
  DeclarerFabriqueInvocateurReseau([](const Intf<IInterlocuteur>&, Integer ATypeDeClient, const TGUID& AIdentifiant) {
    EXPECT_EQ(ATypeDeClient, cTypeDeClientInterlocuteur);
    EXPECT_TRUE(AIdentifiant.EstVide());
    return Intf<IInvocateurService>(Creer<TInvocateurServiceLocal>(GListeServeur));
  });
  TListeProxiesServicesInvocables* liste = vu->GetListeProxies();
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(interlocuteur->DerniereErreurChargement().empty());
  EXPECT_TRUE(liste->ProxyRecense(IServiceEssai::IID));
  EXPECT_EQ(vu->GetListeProxies(), liste);
  EXPECT_EQ(vu->GetListeProxiesDIdentifiant(TGUID()), liste);
  Cardinal numero = 0;
  liste->Service<IServiceEssai>()->Enregistrer(u"x", u"y", numero);
  EXPECT_EQ(numero, 1u);
}

TEST(ProxiesBaseCliente, ServiceNonDeclareRefuse)
{
  TServeurEssai serveur;
  Creer<TServiceInconnuEssai>(serveur.Base.get());
  try
  {
    CreerPossede<TProxiesBaseCliente>(Intf<IInterlocuteur>(serveur.Interlocuteur.Get()), 1, 2, nullptr);
    FAIL();
  }
  catch (const EDescriptionServiceIncompatible& e)
  {
    EXPECT_NE(e.Message().find(IServiceInconnuEssai::IID.Texte()), String::npos);
  }
}

} // namespace
