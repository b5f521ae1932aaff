#include "foundation/runtime/ServicesApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {
using TJournal = std::vector<std::string>;

// A service that logs its runs and does what the test asks.
class TServiceEssai : public TServiceBrovane
{
  XI_DECLARER_CLASSE(TServiceEssai, TServiceBrovane)
  TServiceEssai(std::string nom, TJournal* journal, Boolean resultat = true)
    : TServiceBrovane(AsciiVersChaine(nom), nullptr), FNomEssai(std::move(nom)), FJournal(journal), FResultat(resultat)
  {
  }

  // Lets a test make one service answer false, as a re-entered one does.
  Boolean Executer() override { return inherited::Executer() && FResultat; }

  std::function<void(Intf<IInterface>& erreur)> Traitement;

protected:
  void TraiterService(Intf<IInterface>& erreur) override
  {
    FJournal->push_back(FNomEssai);
    if (Traitement)
      Traitement(erreur);
  }

private:
  std::string FNomEssai;
  TJournal* FJournal;
  Boolean FResultat;
};

// Counts its destructions.
class TTemoinService : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TTemoinService, TObjetInterfacable)
  explicit TTemoinService(int* destructions) : TObjetInterfacable(true), FDestructions(destructions) {}
  ~TTemoinService() override { ++*FDestructions; }

private:
  int* FDestructions;
};

Intf<IInterface> NouveauTemoin(int* destructions)
{
  return Intf<IInterface>(Creer<TTemoinService>(destructions)->InterfaceDeBase());
}

// An interface service with nothing to do on its runs.
class TServiceListe : public TServiceInterfaces
{
  XI_DECLARER_CLASSE(TServiceListe, TServiceInterfaces)
  using TServiceInterfaces::TServiceInterfaces;

protected:
  void TraiterService(Intf<IInterface>&) override {}
};

class TStockageCompte : public TStockageInterfacesParThread
{
  XI_DECLARER_CLASSE(TStockageCompte, TStockageInterfacesParThread)
  explicit TStockageCompte(int* destructions) : FDestructions(destructions) {}
  ~TStockageCompte() override { ++*FDestructions; }

private:
  int* FDestructions;
};

// A singleton service in the pattern of the program's: made on first
// demand, registered with the application, finalised at program end.
class TSingletonEssai : public TSingletonServiceInterfaces<TSingletonEssai>
{
  XI_DECLARER_CLASSE(TSingletonEssai, TSingletonServiceInterfaces<TSingletonEssai>)

  static inline TServiceListe* Service = nullptr;
  static inline int Creations = 0;

  static Intf<IServiceBrovane> GetInstance(Boolean creer)
  {
    if (!Service && creer)
    {
      auto* stockage = Creer<TStockageInterfacesParThread>();
      Service = Creer<TServiceListe>(u"TSingletonEssai", stockage);
      stockage->SetProprietaire(Service);
      ++Creations;
      TServicesApplication::Ajouter(Intf<IServiceBrovane>(Service), TServicesApplication::S_Defaut, false,
                                    TServicesApplication::PS_1);
      EnregistrerFinalisation(&InfoFinalisation);
    }
    return Intf<IServiceBrovane>(Service);
  }

private:
  static void FinaliserClasse()
  {
    TServicesApplication::Enlever(Intf<IServiceBrovane>(Service));
    LibererEtNil(Service);
  }
  static constexpr TInfoClasseFinalisable InfoFinalisation{"TSingletonEssai", &FinaliserClasse};
};

// The services' registry is process-wide: each test starts and ends without it.
class ServicesApplication : public ::testing::Test
{
protected:
  void SetUp() override { TClasseFinalisable::FinaliserClasses(); }
  void TearDown() override
  {
    TClasseFinalisable::FinaliserClasses();
    for (TServiceEssai* s : FServices)
      Liberer(s);
  }

  Intf<IServiceBrovane> Service(std::string nom, Boolean resultat = true)
  {
    FServices.push_back(Creer<TServiceEssai>(std::move(nom), &FJournal, resultat));
    return Intf<IServiceBrovane>(FServices.back());
  }

  TJournal FJournal;
  std::vector<TServiceEssai*> FServices;
};
} // namespace

TEST_F(ServicesApplication, InvoquerRunsTheActiveServicesByPriorityThenRegistration)
{
  using S = TServicesApplication;
  auto p2a = Service("p2a"), p1faux = Service("p1faux", false), p1inactif = Service("p1inactif"), p3 = Service("p3"),
       p2b = Service("p2b"), idle = Service("idle");
  EXPECT_TRUE(S::Ajouter(p2a, S::S_Defaut, true, S::PS_2));
  EXPECT_TRUE(S::Ajouter(p1faux, S::S_Defaut, true, S::PS_1));
  EXPECT_TRUE(S::Ajouter(p1inactif, S::S_Defaut, false, S::PS_1));
  EXPECT_TRUE(S::Ajouter(p3, S::S_Defaut, true, S::PS_3));
  EXPECT_TRUE(S::Ajouter(p2b, S::S_Defaut, true, S::PS_2));
  EXPECT_TRUE(S::Ajouter(idle, S::S_OnIdle, true, S::PS_1));
  EXPECT_FALSE(p1inactif->GetActif());

  // A false answer makes the result false but stops nothing.
  EXPECT_FALSE(S::Invoquer(S::S_Defaut));
  EXPECT_EQ(FJournal, (TJournal{"p1faux", "p2a", "p2b", "p3"}));

  FJournal.clear();
  EXPECT_TRUE(S::Invoquer(S::S_OnIdle));
  EXPECT_EQ(FJournal, (TJournal{"idle"}));

  // Registering again moves the service (to the end of its new list).
  FJournal.clear();
  EXPECT_FALSE(S::Ajouter(p2a, S::S_Defaut, false, S::PS_3));
  EXPECT_TRUE(S::Enlever(p1faux));
  EXPECT_FALSE(S::Enlever(p1faux));
  EXPECT_TRUE(S::Invoquer(S::S_Defaut));
  EXPECT_EQ(FJournal, (TJournal{"p2b", "p3", "p2a"}));

  // Arreter deactivates without unregistering.
  FJournal.clear();
  S::Arreter();
  EXPECT_TRUE(S::Invoquer(S::S_Defaut));
  EXPECT_TRUE(S::Invoquer(S::S_OnIdle));
  EXPECT_TRUE(FJournal.empty());
  EXPECT_FALSE(S::Ajouter(p3, S::S_Defaut, true, S::PS_1));
}

TEST_F(ServicesApplication, EnleverBeforeAnyRegistrationAndBadArguments)
{
  using S = TServicesApplication;
  EXPECT_FALSE(S::Enlever(Service("jamais")));
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 0u); // nothing was made
  EXPECT_TRUE(S::Invoquer(S::S_Defaut));
  EXPECT_THROW(S::Ajouter(nullptr, S::S_Defaut, true, S::PS_1), EArgumentException);
  EXPECT_THROW(S::Ajouter(Service("x"), static_cast<S::TypeGenreService>(2), true, S::PS_1), ERangeError);
  EXPECT_THROW(S::Ajouter(Service("y"), S::S_Defaut, true, static_cast<S::TypePriorite>(3)), ERangeError);
}

TEST_F(ServicesApplication, AOneShotServiceDeactivatesAfterOneRun)
{
  using S = TServicesApplication;
  auto unique = Service("unique");
  unique->SetInvoquerUneSeuleFois(true);
  S::Ajouter(unique, S::S_Defaut, true, S::PS_1);
  EXPECT_TRUE(S::Invoquer(S::S_Defaut));
  EXPECT_FALSE(unique->GetActif());
  EXPECT_TRUE(S::Invoquer(S::S_Defaut));
  EXPECT_EQ(FJournal, (TJournal{"unique"}));
}

TEST_F(ServicesApplication, ExecuterIsNotReEntered)
{
  auto service = Service("s");
  std::vector<Boolean> imbriques;
  // As from a nested message loop run while the service works.
  FServices.back()->Traitement = [&](Intf<IInterface>&) { imbriques.push_back(service->Executer()); };
  EXPECT_TRUE(service->Executer());
  EXPECT_EQ(imbriques, (std::vector<Boolean>{false}));
  EXPECT_EQ(FJournal, (TJournal{"s"}));
  EXPECT_TRUE(service->Executer()); // the guard is down again
  EXPECT_EQ(FJournal.size(), 2u);
}

TEST_F(ServicesApplication, AnExceptionLeavesTheServiceActiveAndRunnable)
{
  auto service = Service("s");
  auto* objet = FServices.back();
  service->SetActif(true);
  service->SetInvoquerUneSeuleFois(true);
  objet->Traitement = [](Intf<IInterface>&) { throw EInvalidOperation(u"échec"); };
  EXPECT_THROW(service->Executer(), EInvalidOperation);
  EXPECT_TRUE(service->GetActif());
  objet->Traitement = nullptr;
  EXPECT_TRUE(service->Executer());
  EXPECT_FALSE(service->GetActif());
}

TEST_F(ServicesApplication, TheErrorOfARunGoesToEverySubscribedHandler)
{
  int morts = 0;
  auto service = Service("s");
  auto* objet = FServices.back();
  TJournal recus;
  Intf<IInterface> erreur = NouveauTemoin(&morts);
  objet->SurErreurService().Ajouter([&](const Intf<IInterface>& e) { recus.push_back(e == erreur ? "1" : "1?"); });
  const Cardinal deux = objet->SurErreurService().Ajouter(
    [&](const Intf<IInterface>& e) { recus.push_back(e == erreur ? "2" : "2?"); });
  objet->SurErreurService().Ajouter([&](const Intf<IInterface>& e) { recus.push_back(e == erreur ? "3" : "3?"); });

  EXPECT_TRUE(service->Executer()); // no error: nobody is told
  EXPECT_TRUE(recus.empty());

  objet->Traitement = [&](Intf<IInterface>& e) { e = erreur; };
  EXPECT_TRUE(service->Executer());
  EXPECT_EQ(recus, (TJournal{"1", "2", "3"}));

  recus.clear();
  EXPECT_TRUE(objet->SurErreurService().Enlever(deux));
  EXPECT_FALSE(objet->SurErreurService().Enlever(deux));
  EXPECT_TRUE(service->Executer());
  EXPECT_EQ(recus, (TJournal{"1", "3"}));
  erreur.Vider();
  EXPECT_EQ(morts, 1); // the run kept no reference to its error
}

TEST(ServiceInterfaces, AjouterAndEnleverOnTheDefaultStorage)
{
  int morts = 0;
  auto* service = Creer<TServiceListe>(u"liste");
  EXPECT_EQ(service->Stockage()->GetProprietaire(), service);
  {
    Intf<IServiceInterfaces> s(service);
    Intf<IInterface> a = NouveauTemoin(&morts), b = NouveauTemoin(&morts);
    EXPECT_TRUE(s->Ajouter(a));
    EXPECT_FALSE(s->Ajouter(a));
    EXPECT_TRUE(s->Ajouter(b));
    EXPECT_EQ(service->ListeInterfaces().Count(), 2);
    EXPECT_TRUE(s->Enlever(a));
    EXPECT_FALSE(s->Enlever(a));
    EXPECT_FALSE(s->Enlever(nullptr));
    EXPECT_THROW(s->Ajouter(nullptr), EArgumentException);
    EXPECT_EQ(service->ListeInterfaces().Count(), 1);
    EXPECT_EQ(service->ListeInterfaces().Items(0), b);
    EXPECT_THROW(service->ListeInterfaces().Items(1), ERangeError);
  }
  EXPECT_EQ(morts, 1); // a was released when removed; b is still held
  Liberer(service);
  EXPECT_EQ(morts, 2);
}

TEST(ServiceInterfaces, TheStorageGoesWithItsOwnerOnly)
{
  int stockages = 0;
  auto* possede = Creer<TStockageCompte>(&stockages);
  auto* service = Creer<TServiceListe>(u"possede", possede);
  possede->SetProprietaire(service);
  Liberer(service);
  EXPECT_EQ(stockages, 1);

  auto* prete = Creer<TStockageCompte>(&stockages);
  Liberer(Creer<TServiceListe>(u"prete", prete));
  EXPECT_EQ(stockages, 1);
  Liberer(prete);
  EXPECT_EQ(stockages, 2);
}

TEST(ServiceInterfaces, EachThreadHasItsOwnListAndEndedThreadsAreCleanedUp)
{
  int morts = 0, stockages = 0;
  auto* stockage = Creer<TStockageCompte>(&stockages);
  auto* service = Creer<TServiceListe>(u"parThread", stockage);
  stockage->SetProprietaire(service);
  Intf<IServiceInterfaces> s(service);

  Intf<IInterface> principal = NouveauTemoin(&morts);
  EXPECT_TRUE(s->Ajouter(principal));
  TListeInterfaces* listePrincipale = &service->ListeInterfaces();

  TListeInterfaces* listeAutre = nullptr;
  Boolean ajouteAilleurs = false;
  std::thread([&] {
    // The main thread's registration is not seen here.
    ajouteAilleurs = s->Ajouter(principal);
    s->Ajouter(NouveauTemoin(&morts));
    listeAutre = &service->ListeInterfaces();
  }).join();
  EXPECT_TRUE(ajouteAilleurs);
  EXPECT_NE(listeAutre, listePrincipale);
  EXPECT_EQ(stockage->NombreThreads(), 2);
  EXPECT_EQ(&service->ListeInterfaces(), listePrincipale);
  EXPECT_EQ(listePrincipale->Count(), 1);

  // A run takes over the ended thread's data: its list and what it held go.
  EXPECT_TRUE(s->Executer());
  EXPECT_EQ(stockage->NombreThreads(), 1);
  EXPECT_EQ(morts, 1);
  EXPECT_EQ(listePrincipale->Count(), 1);

  principal.Vider();
  s.Vider();
  Liberer(service);
  EXPECT_EQ(stockages, 1);
  EXPECT_EQ(morts, 2);
}

TEST_F(ServicesApplication, ASingletonServiceIsMadeOnlyWhenNeeded)
{
  int morts = 0;
  TSingletonEssai::Creations = 0;
  Intf<IInterface> a = NouveauTemoin(&morts);
  EXPECT_FALSE(TSingletonEssai::Enlever(a));
  TSingletonEssai::SetServiceActif(false);
  TSingletonEssai::SetInvoquerUneSeuleFois(false);
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  EXPECT_FALSE(TSingletonEssai::GetInvoquerUneSeuleFois());
  EXPECT_EQ(TSingletonEssai::Creations, 0);

  EXPECT_TRUE(TSingletonEssai::Ajouter(a));
  EXPECT_FALSE(TSingletonEssai::Ajouter(a));
  EXPECT_EQ(TSingletonEssai::Creations, 1);
  EXPECT_EQ(TSingletonEssai::GetNom(), u"TSingletonEssai");
  EXPECT_FALSE(TSingletonEssai::GetServiceActif()); // registered inactive
  TSingletonEssai::SetServiceActif(true);
  EXPECT_TRUE(TSingletonEssai::GetServiceActif());
  EXPECT_TRUE(TSingletonEssai::Invoquer());
  EXPECT_TRUE(TSingletonEssai::Enlever(a));
  EXPECT_TRUE(TSingletonEssai::Ajouter(a));

  // Program end: the service leaves the application and is freed with the
  // list it held.
  a.Vider();
  TClasseFinalisable::FinaliserClasses();
  EXPECT_EQ(TSingletonEssai::Service, nullptr);
  EXPECT_EQ(morts, 1);
  EXPECT_EQ(TSingletonEssai::Creations, 1);
}
