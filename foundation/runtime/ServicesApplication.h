// Application services: named units of background work that the application
// runs on its main thread (whenever its message queue is empty, or from its
// idle handler), each keeping its data in a storage object, per thread when
// several threads feed it.
#pragma once

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

XI_DECLARER_RS(RS_ServiceNonAssigne, u"Service non assigné");
XI_DECLARER_RS(RS_InterfaceNonAssignee, u"Interface non assignée");

struct IServiceBrovane : virtual IInterface
{
  static constexpr TGUID IID = "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}"_guid;

  virtual String GetNom() = 0;
  virtual Boolean GetActif() = 0;
  virtual void SetActif(Boolean actif) = 0;
  virtual Boolean GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(Boolean uneSeuleFois) = 0;
  // Runs the service's work unless it is already running (false then).
  virtual Boolean Executer() = 0;
};

struct IServiceInterfaces : virtual IServiceBrovane
{
  static constexpr TGUID IID = "{F8BCB4C7-9BA5-4079-A002-0A0301413796}"_guid;

  virtual Boolean Ajouter(const Intf<IInterface>& interface) = 0;
  virtual Boolean Enlever(const Intf<IInterface>& interface) = 0;
};

// A list of interface references: the data of an interface service.
class TListeInterfaces : public TObject
{
  XI_DECLARER_CLASSE(TListeInterfaces, TObject)

  TListeInterfaces() = default;

  // -1 when absent. References are compared by identity.
  Integer IndexOf(const Intf<IInterface>& interface) const;
  void Ajouter(const Intf<IInterface>& interface) { FElements.push_back(interface); }
  // Removes the first occurrence; false when absent.
  Boolean Extraire(const Intf<IInterface>& interface);
  Integer Count() const { return static_cast<Integer>(FElements.size()); }
  // Checked: an index out of bounds raises ERangeError.
  const Intf<IInterface>& Items(Integer index) const;

private:
  std::vector<Intf<IInterface>> FElements;
};

// Where a service keeps its data. The owner, when it is the service, frees
// the storage with itself.
class TStockageDonnees : public TObject
{
  XI_DECLARER_CLASSE(TStockageDonnees, TObject)

  TObject* GetProprietaire() const { return FProprietaire; }
  void SetProprietaire(TObject* proprietaire) { FProprietaire = proprietaire; }

  // The data object of the calling thread (the only one for a storage that
  // is not per thread).
  virtual TObject* GetDonnees() = 0;
  // Takes over the data that no thread uses any more; nothing by default.
  virtual void Nettoyer() {}

protected:
  explicit TStockageDonnees(TObject* proprietaire = nullptr) : FProprietaire(proprietaire) {}

private:
  TObject* FProprietaire;
};

// One interface list for every thread.
class TStockageInterfaces : public TStockageDonnees
{
  XI_DECLARER_CLASSE(TStockageInterfaces, TStockageDonnees)

  explicit TStockageInterfaces(TObject* proprietaire = nullptr) : TStockageDonnees(proprietaire) {}

  TObject* GetDonnees() override { return FListe.get(); }

private:
  Possede<TListeInterfaces> FListe = CreerPossede<TListeInterfaces>();
};

// A thread that has asked for data: its identity and whether it has ended.
// Each thread has one witness, kept alive by every entry that names it, so
// that its identity is never reused while an entry remains.
struct TTemoinThread
{
  std::atomic<Boolean> Termine{false};
};

struct TObjetDeThread
{
  std::shared_ptr<const TTemoinThread> FHandleThread;
  TObject* FObjet = nullptr;

  Boolean EstThreadCourant() const;
  Boolean EstThreadTermine() const { return FHandleThread->Termine.load(); }
};

// One data object per thread, made on the thread's first demand; the data of
// threads that have ended are taken over at the next cleaning.
class TStockageParThread : public TStockageDonnees
{
  XI_DECLARER_CLASSE(TStockageParThread, TStockageDonnees)

  explicit TStockageParThread(TObject* proprietaire = nullptr) : TStockageDonnees(proprietaire) {}
  ~TStockageParThread() override;

  TObject* GetDonnees() override;
  void Nettoyer() override;

  Integer NombreThreads() const;

  // Frees every thread's data, through the descendant's LibererDonnees.
  void BeforeDestruction() override;

protected:
  virtual TObject* CreerDonnees() = 0;
  // Frees the object; a descendant may keep what a live thread still uses.
  virtual void LibererDonnees(TObject* donnees, Boolean estThreadCourant, Boolean threadTermine);
  // Called with the data of ended threads, outside the lock; frees them.
  virtual void ReprendreDonnees(const std::vector<TObject*>& donneesThreadsTermines);

private:
  mutable std::mutex FVerrou;
  std::vector<TObjetDeThread> FObjetsParThread;
};

// One interface list per thread.
class TStockageInterfacesParThread : public TStockageParThread
{
  XI_DECLARER_CLASSE(TStockageInterfacesParThread, TStockageParThread)

  using TStockageParThread::TStockageParThread;

protected:
  TObject* CreerDonnees() override;
};

// Told of the error a run of a service returned. The error is the
// interface of an error result; its own interface is obtained by query.
using TypeProcSurErreurService = std::function<void(const Intf<IInterface>& erreur)>;

// The handlers of a service's errors, called in subscription order.
class TSurErreurService
{
public:
  // The answer identifies the subscription for Enlever.
  Cardinal Ajouter(TypeProcSurErreurService gestionnaire);
  Boolean Enlever(Cardinal abonnement);
  void Invoquer(const Intf<IInterface>& erreur) const;

private:
  struct TAbonnement
  {
    Cardinal Numero;
    TypeProcSurErreurService Gestionnaire;
  };
  std::vector<TAbonnement> FAbonnements;
  Cardinal FDernierNumero = 0;
};

// A named service. Its owner frees it: references to it are lent, and a
// free while some remain waits for the last release.
class TServiceBrovane : public TObjetInterfacable, public virtual IServiceBrovane
{
  XI_DECLARER_CLASSE(TServiceBrovane, TObjetInterfacable)

  TServiceBrovane(String nom, TStockageDonnees* stockage);
  ~TServiceBrovane() override;

  String GetNom() override { return FNom; }
  Boolean GetActif() override { return FActif; }
  void SetActif(Boolean actif) override { FActif = actif; }
  Boolean GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
  void SetInvoquerUneSeuleFois(Boolean uneSeuleFois) override { FInvoquerUneSeuleFois = uneSeuleFois; }

  // Not re-entered: a call during a run answers false and does nothing.
  // Otherwise cleans the storage, does the work, hands a resulting error to
  // the handlers, deactivates a one-shot service and answers true. An
  // exception leaves the service active and goes to the caller.
  Boolean Executer() override;

  TSurErreurService& SurErreurService() { return FSurErreurService; }
  TStockageDonnees* Stockage() const { return FStockage; }

protected:
  // The service's own work; sets erreur when it has one to report.
  virtual void TraiterService(Intf<IInterface>& erreur) = 0;

  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  String FNom;
  Boolean FInvoquerUneSeuleFois = false;
  Boolean FInvocationEnCours = false;
  Boolean FActif = false;
  TStockageDonnees* FStockage;
  TSurErreurService FSurErreurService;
};

// A service over an interface list, the calling thread's when the storage
// is per thread.
class TServiceInterfaces : public TServiceBrovane, public virtual IServiceInterfaces
{
  XI_DECLARER_CLASSE(TServiceInterfaces, TServiceBrovane)

  // Without a storage the service makes a single-list one of its own.
  explicit TServiceInterfaces(String nom, TStockageDonnees* stockage = nullptr);

  // Adds the interface to the calling thread's list; false when it was
  // already there. Nil raises EArgumentException.
  Boolean Ajouter(const Intf<IInterface>& interface) override;
  // False when it was not there.
  Boolean Enlever(const Intf<IInterface>& interface) override;

  // The calling thread's list.
  TListeInterfaces& ListeInterfaces();

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// A class with no instances giving access to one service. D supplies
//   static Intf<IServiceBrovane> GetInstance(Boolean creer);
// which makes the service on the first demand with creer set (and registers
// its own finalisation), and answers none when it does not exist.
template <class D>
class TSingletonService : public TClasseFinalisable
{
public:
  static String GetNom() { return D::GetInstance(true)->GetNom(); }
  static Boolean GetServiceActif()
  {
    Intf<IServiceBrovane> service = D::GetInstance(false);
    return service && service->GetActif();
  }
  // Switching off never makes the service.
  static void SetServiceActif(Boolean actif)
  {
    if (Intf<IServiceBrovane> service = D::GetInstance(actif))
      service->SetActif(actif);
  }
  static Boolean GetInvoquerUneSeuleFois()
  {
    Intf<IServiceBrovane> service = D::GetInstance(false);
    return service && service->GetInvoquerUneSeuleFois();
  }
  static void SetInvoquerUneSeuleFois(Boolean uneSeuleFois)
  {
    if (Intf<IServiceBrovane> service = D::GetInstance(uneSeuleFois))
      service->SetInvoquerUneSeuleFois(uneSeuleFois);
  }
  static Boolean Invoquer() { return D::GetInstance(true)->Executer(); }
};

template <class D>
class TSingletonServiceInterfaces : public TSingletonService<D>
{
public:
  static Boolean Ajouter(const Intf<IInterface>& interface)
  {
    return D::GetInstance(true).template As<IServiceInterfaces>()->Ajouter(interface);
  }
  // Never makes the service: false when there is none.
  static Boolean Enlever(const Intf<IInterface>& interface)
  {
    Intf<IServiceInterfaces> service = D::GetInstance(false).template As<IServiceInterfaces>();
    return service && service->Enlever(interface);
  }
};

// The program-wide registry of services, by kind and priority. A class with
// no instances; its lists are made on first use and released when the static
// classes are finalised.
class TServicesApplication : public TClasseFinalisable
{
  XI_DECLARER_CLASSE(TServicesApplication, TClasseFinalisable)

  // S_Defaut: run whenever the main thread's message queue is empty;
  // S_OnIdle: run from the idle handler.
  enum TypeGenreService : Byte
  {
    S_Defaut,
    S_OnIdle
  };
  enum TypePriorite : Byte
  {
    PS_1,
    PS_2,
    PS_3
  };

  // Moves the service to the list of (genre, priorite), activating it when
  // asked; true when it was not registered before. Nil raises
  // EArgumentException.
  static Boolean Ajouter(const Intf<IServiceBrovane>& service, TypeGenreService genre, Boolean activer,
                         TypePriorite priorite);
  // True when the service was registered.
  static Boolean Enlever(const Intf<IServiceBrovane>& service);
  // Runs every active service of the kind, priorities in order, each list in
  // registration order (a service added during a pass waits for the next);
  // the conjunction of the results, true when none ran. An exception from a
  // service goes to the caller.
  static Boolean Invoquer(TypeGenreService genre);
  // Deactivates every registered service; they stay registered.
  static void Arreter();

private:
  static void Finaliser();
  static constexpr TInfoClasseFinalisable InfoFinalisation{"TServicesApplication", &Finaliser};
};
