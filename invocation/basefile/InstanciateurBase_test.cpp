#include "invocation/basefile/InstanciateurBase.h"

#include <gtest/gtest.h>

namespace {
class TBaseInstancieeEssai : public TObjetInterfacable, public virtual INetBaseInstanciee
{
  XI_DECLARER_CLASSE(TBaseInstancieeEssai, TObjetInterfacable)

  TBaseInstancieeEssai(Integer ARang, const TGUID& AIdentifiant)
    : TObjetInterfacable(true), Rang(ARang), Proxies(CreerPossede<TListeProxiesServicesInvocables>(AIdentifiant)),
      Contexte(Creer<TContexteSerialisation>())
  {
  }

  Integer GetRang() override { return Rang; }
  TBaseXi* GetBaseXi() override { return nullptr; }
  TListeProxiesServicesInvocables* GetListeProxies() override { return Proxies.get(); }
  Intf<IContexteSerialisation> GetContexteSerialisation() override { return Contexte; }

  Integer Rang;
  Possede<TListeProxiesServicesInvocables> Proxies;
  Intf<IContexteSerialisation> Contexte;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<INetBaseInstanciee>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class TInterlocuteurEssai : public TInterlocuteur, public virtual IInterlocuteurAvecContexte
{
  XI_DECLARER_CLASSE(TInterlocuteurEssai, TInterlocuteur)

  TInterlocuteurEssai() : TInterlocuteur(1, nullptr) {}
  void SetContexteSerialisation(const Intf<IContexteSerialisation>& AContexte) override { Contexte = AContexte; }

  Intf<IContexteSerialisation> Contexte;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IInterlocuteurAvecContexte>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class TInstanciateurEssai : public TCustomInstanciateurBase
{
  XI_DECLARER_CLASSE(TInstanciateurEssai, TCustomInstanciateurBase)

  explicit TInstanciateurEssai(const Intf<IInterlocuteur>& AInterlocuteur)
    : TCustomInstanciateurBase(true), FInterlocuteur(AInterlocuteur)
  {
  }
  void Instancier(StringView, TBaseXi*& ABaseXi, Intf<INetBaseInstanciee>& ANetBase) override
  {
    ABaseXi = nullptr;
    ANetBase = nullptr;
  }

protected:
  Intf<IInterlocuteur> GetInterlocuteur() override { return FInterlocuteur; }

private:
  Intf<IInterlocuteur> FInterlocuteur;
};

TEST(InstanciateurBase, PublishesOneBaseAtATime)
{
  Intf<TInterlocuteurEssai> interlocuteur(Creer<TInterlocuteurEssai>());
  Intf<TInstanciateurEssai> instanciateur(Creer<TInstanciateurEssai>(Intf<IInterlocuteur>(interlocuteur)));
  const TGUID id1 = "{11111111-2222-3333-4444-555555555555}"_guid;
  const TGUID id2 = "{66666666-7777-8888-9999-AAAAAAAAAAAA}"_guid;
  Intf<INetBaseInstanciee> premiere(Creer<TBaseInstancieeEssai>(0, id1));
  Intf<INetBaseInstanciee> secondaire(Creer<TBaseInstancieeEssai>(1, id2));

  instanciateur->ApresChargement(secondaire);
  EXPECT_FALSE(instanciateur->GetBasePubliee());

  instanciateur->ApresChargement(premiere);
  EXPECT_EQ(instanciateur->GetBasePubliee(), premiere);
  EXPECT_EQ(interlocuteur->GetListeProxiesDIdentifiant(id1), premiere->GetListeProxies());
  EXPECT_EQ(interlocuteur->Contexte, premiere->GetContexteSerialisation());
  instanciateur->Publier(premiere);

  EXPECT_THROW(instanciateur->Publier(secondaire), EInvalidOperation);
  EXPECT_EQ(instanciateur->GetBasePubliee(), premiere);

  instanciateur->AvantDechargement(premiere);
  EXPECT_FALSE(instanciateur->GetBasePubliee());
  EXPECT_FALSE(interlocuteur->Contexte);
  EXPECT_THROW(interlocuteur->GetListeProxiesDIdentifiant(id1), Exception);
}
} // namespace
