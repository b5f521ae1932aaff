#include "foundation/runtime/ServicesApplication.h"

#include "foundation/runtime/Assertion.h"

#include <algorithm>
#include <utility>

// --- TListeInterfaces ---

Integer TListeInterfaces::IndexOf(const Intf<IInterface>& interface) const
{
  auto it = std::find(FElements.begin(), FElements.end(), interface);
  return it == FElements.end() ? -1 : static_cast<Integer>(it - FElements.begin());
}

Boolean TListeInterfaces::Extraire(const Intf<IInterface>& interface)
{
  auto it = std::find(FElements.begin(), FElements.end(), interface);
  if (it == FElements.end())
    return false;
  // Released once the list is consistent again.
  Intf<IInterface> extraite = std::move(*it);
  FElements.erase(it);
  return true;
}

const Intf<IInterface>& TListeInterfaces::Items(Integer index) const
{
  if (index < 0 || index >= Count())
    LeverErreurEtendue();
  return FElements[static_cast<std::size_t>(index)];
}

// --- TStockageParThread ---

namespace {
// Lives as long as its thread; marks the witness when the thread ends.
struct TDetenteurTemoin
{
  std::shared_ptr<TTemoinThread> Temoin = std::make_shared<TTemoinThread>();
  ~TDetenteurTemoin() { Temoin->Termine.store(true); }
};

const std::shared_ptr<TTemoinThread>& TemoinThreadCourant()
{
  thread_local TDetenteurTemoin detenteur;
  return detenteur.Temoin;
}
} // namespace

Boolean TObjetDeThread::EstThreadCourant() const
{
  return FHandleThread.get() == TemoinThreadCourant().get();
}

TStockageParThread::~TStockageParThread()
{
  // Normally emptied by BeforeDestruction; anything left is simply freed.
  for (TObjetDeThread& entree : FObjetsParThread)
    Liberer(entree.FObjet);
}

void TStockageParThread::BeforeDestruction()
{
  std::vector<TObjetDeThread> entrees;
  {
    std::lock_guard verrou(FVerrou);
    entrees.swap(FObjetsParThread);
  }
  // Freed outside the lock: freeing data may release interfaces whose
  // owners come back to the storage.
  for (TObjetDeThread& entree : entrees)
    LibererDonnees(entree.FObjet, entree.EstThreadCourant(), entree.EstThreadTermine());
  inherited::BeforeDestruction();
}

TObject* TStockageParThread::GetDonnees()
{
  const std::shared_ptr<TTemoinThread>& temoin = TemoinThreadCourant();
  std::lock_guard verrou(FVerrou);
  for (const TObjetDeThread& entree : FObjetsParThread)
    if (entree.FHandleThread == temoin)
      return entree.FObjet;
  TObject* donnees = CreerDonnees();
  try
  {
    FObjetsParThread.push_back({temoin, donnees});
  }
  catch (...)
  {
    Liberer(donnees);
    throw;
  }
  return donnees;
}

void TStockageParThread::Nettoyer()
{
  std::vector<TObject*> reprises;
  {
    std::lock_guard verrou(FVerrou);
    auto fin = std::stable_partition(FObjetsParThread.begin(), FObjetsParThread.end(),
                                     [](const TObjetDeThread& e) { return !e.EstThreadTermine(); });
    for (auto it = fin; it != FObjetsParThread.end(); ++it)
      reprises.push_back(it->FObjet);
    FObjetsParThread.erase(fin, FObjetsParThread.end());
  }
  if (!reprises.empty())
    ReprendreDonnees(reprises);
}

Integer TStockageParThread::NombreThreads() const
{
  std::lock_guard verrou(FVerrou);
  return static_cast<Integer>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TObject* donnees, Boolean, Boolean)
{
  Liberer(donnees);
}

void TStockageParThread::ReprendreDonnees(const std::vector<TObject*>& donneesThreadsTermines)
{
  for (TObject* donnees : donneesThreadsTermines)
    LibererDonnees(donnees, false, true);
}

TObject* TStockageInterfacesParThread::CreerDonnees()
{
  return Creer<TListeInterfaces>();
}

// --- TSurErreurService ---

Cardinal TSurErreurService::Ajouter(TypeProcSurErreurService gestionnaire)
{
  FAbonnements.push_back({++FDernierNumero, std::move(gestionnaire)});
  return FDernierNumero;
}

Boolean TSurErreurService::Enlever(Cardinal abonnement)
{
  auto it = std::find_if(FAbonnements.begin(), FAbonnements.end(),
                         [&](const TAbonnement& a) { return a.Numero == abonnement; });
  if (it == FAbonnements.end())
    return false;
  FAbonnements.erase(it);
  return true;
}

void TSurErreurService::Invoquer(const Intf<IInterface>& erreur) const
{
  // A handler may subscribe or unsubscribe while the others are called.
  const std::vector<TAbonnement> abonnements = FAbonnements;
  for (const TAbonnement& a : abonnements)
    if (a.Gestionnaire)
      a.Gestionnaire(erreur);
}

// --- TServiceBrovane ---

TServiceBrovane::TServiceBrovane(String nom, TStockageDonnees* stockage)
  : TObjetInterfacable(false), FNom(std::move(nom)), FStockage(stockage)
{
}

TServiceBrovane::~TServiceBrovane()
{
  FActif = false;
  if (FStockage && FStockage->GetProprietaire() == this)
    Liberer(FStockage);
}

Boolean TServiceBrovane::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IServiceBrovane>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Boolean TServiceBrovane::Executer()
{
  if (FInvocationEnCours)
    return false;
  FInvocationEnCours = true;
  try
  {
    if (FStockage)
      FStockage->Nettoyer();
    Intf<IInterface> erreur;
    TraiterService(erreur);
    if (erreur)
      FSurErreurService.Invoquer(erreur);
  }
  catch (...)
  {
    FInvocationEnCours = false;
    throw;
  }
  FInvocationEnCours = false;
  if (FInvoquerUneSeuleFois)
    SetActif(false);
  return true;
}

// --- TServiceInterfaces ---

namespace {
TStockageDonnees* StockageOuDefaut(TStockageDonnees* stockage)
{
  return stockage ? stockage : Creer<TStockageInterfaces>();
}
} // namespace

TServiceInterfaces::TServiceInterfaces(String nom, TStockageDonnees* stockage)
  : TServiceBrovane(std::move(nom), StockageOuDefaut(stockage))
{
  if (!stockage)
    Stockage()->SetProprietaire(this);
}

Boolean TServiceInterfaces::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IServiceInterfaces>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

TListeInterfaces& TServiceInterfaces::ListeInterfaces()
{
  TObject* donnees = Stockage()->GetDonnees();
  XI_VERIFIE(donnees && donnees->InheritsFrom(&TListeInterfaces::InfoClasse),
             "the storage of an interface service must hold interface lists");
  return *static_cast<TListeInterfaces*>(donnees);
}

Boolean TServiceInterfaces::Ajouter(const Intf<IInterface>& interface)
{
  if (!interface)
    throw EArgumentException(RS_InterfaceNonAssignee);
  TListeInterfaces& liste = ListeInterfaces();
  if (liste.IndexOf(interface) >= 0)
    return false;
  liste.Ajouter(interface);
  return true;
}

Boolean TServiceInterfaces::Enlever(const Intf<IInterface>& interface)
{
  return interface && ListeInterfaces().Extraire(interface);
}

// --- TServicesApplication ---

namespace {
constexpr std::size_t NombreGenres = 2;
constexpr std::size_t NombrePriorites = 3;

using TListeServices = std::vector<Intf<IServiceBrovane>>;
// One list per (kind, priority), kinds first: the order in which Enlever
// looks for a service.
using TListesServices = std::array<TListeServices, NombreGenres * NombrePriorites>;

// The lists are guarded so that any thread may register; services are
// called, and references released, outside the lock.
struct TEtatServices
{
  std::mutex Verrou;
  std::unique_ptr<TListesServices> Listes;
};

TEtatServices& EtatServices()
{
  static TEtatServices etat;
  return etat;
}

std::size_t IndexListe(std::size_t genre, std::size_t priorite)
{
  if (genre >= NombreGenres || priorite >= NombrePriorites)
    LeverErreurEtendue();
  return genre * NombrePriorites + priorite;
}

// Called with the lock held: the reference taken out of its list, or none.
Intf<IServiceBrovane> Extraire(TListesServices& listes, const Intf<IServiceBrovane>& service)
{
  for (TListeServices& liste : listes)
  {
    auto it = std::find(liste.begin(), liste.end(), service);
    if (it != liste.end())
    {
      Intf<IServiceBrovane> extrait = std::move(*it);
      liste.erase(it);
      return extrait;
    }
  }
  return {};
}
} // namespace

Boolean TServicesApplication::Ajouter(const Intf<IServiceBrovane>& service, TypeGenreService genre, Boolean activer,
                                      TypePriorite priorite)
{
  if (!service)
    throw EArgumentException(RS_ServiceNonAssigne);
  const std::size_t index = IndexListe(genre, priorite);
  Intf<IServiceBrovane> ancien;
  {
    TEtatServices& etat = EtatServices();
    std::lock_guard verrou(etat.Verrou);
    if (!etat.Listes)
    {
      etat.Listes = std::make_unique<TListesServices>();
      EnregistrerFinalisation(&InfoFinalisation);
    }
    ancien = Extraire(*etat.Listes, service);
    (*etat.Listes)[index].push_back(service);
  }
  if (activer)
    service->SetActif(true);
  return !ancien;
}

Boolean TServicesApplication::Enlever(const Intf<IServiceBrovane>& service)
{
  Intf<IServiceBrovane> extrait;
  {
    TEtatServices& etat = EtatServices();
    std::lock_guard verrou(etat.Verrou);
    if (!etat.Listes || !service)
      return false;
    extrait = Extraire(*etat.Listes, service);
  }
  return static_cast<bool>(extrait);
}

Boolean TServicesApplication::Invoquer(TypeGenreService genre)
{
  TEtatServices& etat = EtatServices();
  Boolean resultat = true;
  for (std::size_t priorite = 0; priorite < NombrePriorites; ++priorite)
  {
    const std::size_t index = IndexListe(genre, priorite);
    std::size_t nombre;
    {
      std::lock_guard verrou(etat.Verrou);
      nombre = etat.Listes ? (*etat.Listes)[index].size() : 0;
    }
    for (std::size_t i = 0; i < nombre; ++i)
    {
      Intf<IServiceBrovane> service;
      {
        std::lock_guard verrou(etat.Verrou);
        // A service run earlier in the pass may have removed others.
        if (!etat.Listes || i >= (*etat.Listes)[index].size())
          break;
        service = (*etat.Listes)[index][i];
      }
      if (service->GetActif())
        resultat = service->Executer() && resultat;
    }
  }
  return resultat;
}

void TServicesApplication::Arreter()
{
  std::vector<Intf<IServiceBrovane>> services;
  {
    TEtatServices& etat = EtatServices();
    std::lock_guard verrou(etat.Verrou);
    if (etat.Listes)
      for (const TListeServices& liste : *etat.Listes)
        services.insert(services.end(), liste.begin(), liste.end());
  }
  for (const Intf<IServiceBrovane>& service : services)
    service->SetActif(false);
}

void TServicesApplication::Finaliser()
{
  std::unique_ptr<TListesServices> listes;
  {
    TEtatServices& etat = EtatServices();
    std::lock_guard verrou(etat.Verrou);
    listes = std::move(etat.Listes);
  }
}
