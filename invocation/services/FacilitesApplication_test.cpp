#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ThreadPrincipal.h"
#include "invocation/services/Interlocuteurs.h"
#include "invocation/services/ModeCommit.h"
#include "invocation/services/ReferencementMutuelDInterfaces.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Registers an extension for the test's duration.
struct TExtensionTemporaire
{
  TGUID Guid;
  TExtensionTemporaire(const TGUID& AGuid, const Intf<IInterface>& AExtension) : Guid(AGuid)
  {
    DefinirThreadPrincipal();
    TSingletonDictionnaireExtensions::AjouterExtension(AGuid, AExtension);
  }
  ~TExtensionTemporaire() { TSingletonDictionnaireExtensions::SupprimerExtension(Guid); }
};

TEST(Interlocuteurs, ListesParIdentifiantEtGestionnaire)
{
  DefinirThreadPrincipal();
  Intf<TInterlocuteur> serveur(Creer<TInterlocuteur>(1, nullptr));
  EXPECT_EQ(serveur->GetListeProxiesDIdentifiant(TGUID{}), nullptr);
  auto* propre = Creer<TListeProxiesServicesInvocables>();
  serveur->DefinirListeProxies(propre);
  EXPECT_EQ(serveur->GetListeProxiesDIdentifiant(TGUID{}), propre);

  Possede<TListeProxiesServicesInvocables> base = CreerPossede<TListeProxiesServicesInvocables>();
  serveur->AjouterListeProxies(base.get());
  serveur->AjouterListeProxies(nullptr);
  EXPECT_EQ(serveur->GetListeProxiesDIdentifiant(base->IdentifiantReseau()), base.get());
  EXPECT_THROW(serveur->AjouterListeProxies(base.get()), EListError);
  serveur->RetirerListeProxies(base.get());
  try
  {
    serveur->GetListeProxiesDIdentifiant(base->IdentifiantReseau());
    FAIL();
  }
  catch (const EListError& e)
  {
    EXPECT_EQ(e.Message(), u"Liste proxies non recensée " + base->IdentifiantReseau().Texte());
  }

  EXPECT_EQ(ListeProxiesInterlocuteur(1), nullptr);
  Intf<TGestionnaireInterlocuteurs> gestionnaire(Creer<TGestionnaireInterlocuteurs>());
  TExtensionTemporaire extension(IGestionnaireInterlocuteurs::IID, Intf<IInterface>(gestionnaire->InterfaceDeBase()));
  gestionnaire->AjouterInterlocuteur({1, 8}, Intf<IInterlocuteur>(serveur.Get()));
  EXPECT_EQ(ListeProxiesInterlocuteur(8), propre);
  EXPECT_EQ(ListeProxiesInterlocuteur(4), nullptr);
  // A kind already taken refuses the whole registration.
  Intf<IInterlocuteur> autre(Creer<TInterlocuteur>(2, nullptr));
  EXPECT_THROW(gestionnaire->AjouterInterlocuteur({2, 8}, autre), EListError);
  Intf<IInterlocuteur> trouve;
  gestionnaire->GetInterlocuteur(2, trouve);
  EXPECT_FALSE(trouve);
  gestionnaire->Vider();
  EXPECT_EQ(ListeProxiesInterlocuteur(1), nullptr);
}

class TBoucleEvenementsEssai : public TObjetInterfacable, public virtual IBoucleEvenements
{
  XI_DECLARER_CLASSE(TBoucleEvenementsEssai, TObjetInterfacable)

public:
  TBoucleEvenementsEssai() : TObjetInterfacable(true) {}
  Boolean EnFermeture() override { return Fermeture; }
  Boolean TraiterUnMessage() override
  {
    Journal += u"un;";
    return MessageEnAttente;
  }
  void TraiterMessages() override
  {
    Journal += u"tous;";
    if (Echec)
      throw EAbort(u"échec");
  }
  void Inactivite() override { Journal += u"inactif;"; }
  void Reveiller() override { ++Reveils; }
  Intf<IInterface> DesactiverFenetres() override
  {
    Journal += u"desactive;";
    return Intf<IInterface>(InterfaceDeBase());
  }
  void ReactiverFenetres(const Intf<IInterface>&) override { Journal += u"reactive;"; }

  Boolean Fermeture = false, MessageEnAttente = false, Echec = false;
  std::atomic<Integer> Reveils{0};
  String Journal;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IBoucleEvenements>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

TEST(ModeCommit, SansExtensionAucunCommit)
{
  DefinirThreadPrincipal();
  EXPECT_EQ(ModeCommitEnVigueur(), TypeModeCommit::cCommitInterdit);
  {
    TExtensionTemporaire mode(IModeCommit::IID, Intf<IInterface>(Creer<TModeCommitApplication>()));
    EXPECT_EQ(ModeCommitEnVigueur(), TypeModeCommit::cCommitLocal);
  }
  Intf<IConsultationEtatModeExclusif> consultation;
  EXPECT_FALSE(EssayerConsultationEtatModeExclusif(consultation));
  try
  {
    GetConsultationEtatModeExclusif(consultation);
    FAIL();
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée");
  }
}

TEST(ModeCommit, TraitementDesMessagesEtAttente)
{
  Intf<TBoucleEvenementsEssai> boucle(Creer<TBoucleEvenementsEssai>());
  TExtensionTemporaire extension(IBoucleEvenements::IID, Intf<IInterface>(boucle->InterfaceDeBase()));
  String crochets;
  SetCrochetsTraiterMessages([&] { crochets += u"avant;"; }, [&] { crochets += u"après;"; });
  boucle->Echec = true;
  EXPECT_THROW(TraiterMessagesEnAttente(), EAbort);
  EXPECT_EQ(crochets, u"avant;après;");
  SetCrochetsTraiterMessages(nullptr, nullptr);
  boucle->Echec = false;
  boucle->Journal.clear();
  TraiterMessagesEnAttente();
  EXPECT_EQ(boucle->Journal, u"tous;");

  Intf<IAttenteRetourAsynchrone> attente;
  CreerAttenteRetourAsynchrone(attente);
  boucle->Journal.clear();
  attente->DesactiverFenetres(true);
  attente->Patienter();
  boucle->MessageEnAttente = true;
  attente->Patienter();
  attente->DesactiverFenetres(false);
  EXPECT_EQ(boucle->Journal, u"desactive;un;inactif;un;tous;reactive;");

  boucle->Fermeture = true;
  try
  {
    attente->Patienter();
    FAIL();
  }
  catch (const EAbort& e)
  {
    EXPECT_EQ(e.Message(), u"Fermeture de l'application en cours");
  }
  // Interrupted from another thread: the next wait gives up, messages or not.
  std::thread([&] { attente->Interrompre(); }).join();
  EXPECT_EQ(boucle->Reveils.load(), 1);
  try
  {
    attente->Patienter();
    FAIL();
  }
  catch (const EAbort& e)
  {
    EXPECT_EQ(e.Message(), u"Le traitement a été interrompu.");
  }
}

TEST(ReferencementMutuel, LiensSansCycleDeComptes)
{
  const TGUID g1 = "{00000000-0000-0000-0000-000000000001}"_guid;
  const TGUID g2 = "{00000000-0000-0000-0000-000000000002}"_guid;
  auto* groupe = Creer<TReferencementMutuelDInterfaces>();
  Intf<ILienInterfaces> l1, encore, l2;
  groupe->GetLienInterfaces(g1, l1);
  groupe->GetLienInterfaces(g1, encore);
  EXPECT_EQ(l1, encore);
  Intf<IInterface> lu;
  l1->LireInterface(lu);
  EXPECT_FALSE(lu);

  // The pointed object keeps its own count.
  Intf<TInterlocuteur> objet(Creer<TInterlocuteur>(0, nullptr));
  const Integer compte = objet->CompteurReferences();
  groupe->GetLienInterfaces(g2, l2);
  l2->AffecterInterface(objet->InterfaceDeBase());
  EXPECT_EQ(objet->CompteurReferences(), compte);
  l1->LireInterfaceLiee(g2, lu);
  EXPECT_EQ(lu.Get(), objet->InterfaceDeBase());
  lu = nullptr;
  EXPECT_EQ(groupe->NombreLiens(), 2);
  encore = nullptr;
  l1 = nullptr;
  EXPECT_EQ(groupe->NombreLiens(), 1);
  // The last link takes the group with it (the sanitizers watch this).
  l2 = nullptr;
  EXPECT_EQ(objet->CompteurReferences(), compte);
}

} // namespace
