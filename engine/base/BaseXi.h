// The base object: one database held in memory. A base creates, owns, finds
// and frees its tables, parameter blocks and query objects, keeps its
// companion objects and the managers of its initial articles, publishes the
// events of its tables, and opens transactions over all its tables at once.
//
// A concrete base creates its tables and blocks in the virtual creation
// steps, which run once its constructors have returned (AfterConstruction),
// so a descendant's constructor may store what those steps need. The base
// never talks to the network: its transaction handler and its service-proxy
// list are given to it afterwards, through TSetupBaseXi.
#pragma once

#include "engine/base/ParametresBase.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "engine/tables/CollectionsTransactionnelles.h"
#include "engine/tables/TransactionsXi.h"
#include "engine/tables/XiClientServeur.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Publisher.h"
#include "foundation/runtime/Type_PublishSubscribeStd.h"
#include "foundation/runtime/Types.h"

#include <functional>
#include <unordered_map>
#include <vector>

XI_DECLARER_RS(RS_BaseSansGestionnaireTransactions, u"Aucun gestionnaire de transactions n'est attaché à la base");
XI_DECLARER_RS(RS_BaseSansProxiesServices, u"Aucune liste de services n'est attachée à la base");
XI_DECLARER_RS(RS_ObjetBaseNonAssigne, u"Objet de base non assigné");
XI_DECLARER_RS(RS_GestionnaireArticlesInitiauxEchec_S_S, u"Articles initiaux %s : %s");
XI_DECLARER_RS(RS_ArticlesInitiauxExceptionInconnue, u"exception inconnue");

class TBaseXi;

// --- What the base needs of the invocation layer ---

// The services of a base, looked up by interface GUID: what the base asks
// of the invocation layer's list of service proxies, which derives from it.
class TListeServicesBaseXi : public TObject
{
  XI_DECLARER_CLASSE(TListeServicesBaseXi, TObject)

  // The service registered under that GUID; a GUID that is not registered
  // raises.
  virtual void GetService(const TGUID& AGuidService, Intf<IInterface>& AService) = 0;

protected:
  TListeServicesBaseXi() = default;
};

// The base's multicast invokers towards client/server listeners: the base
// creates it and frees it with itself; the networked base drives it. The
// invocation layer's manager derives from it and is made through the
// factory it registers (TSetupBaseXi::SetFabriqueInvocateursMultiples).
class TInvocateursMultiplesBaseXi : public TObject
{
  XI_DECLARER_CLASSE(TInvocateursMultiplesBaseXi, TObject)

  TInvocateursMultiplesBaseXi() = default;
};
using TypeFabriqueInvocateursMultiples = TInvocateursMultiplesBaseXi* (*)();

// Raised around the opening and closing of a base.
using TNotifOpenCloseBaseXi = std::function<void(TBaseXi* ABase, TypeOperationOuverture AEvenement)>;

// --- Query objects ---

// The query objects a base owns and frees; their descendants live with the
// queries.
class TRequetesXi : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TRequetesXi, TObjetInterfacable)

  TRequetesXi() : TObjetInterfacable(false) {}
};

class TRequetesVisu : public TRequetesXi
{
  XI_DECLARER_CLASSE(TRequetesVisu, TRequetesXi)

  TRequetesVisu() = default;
};

// --- The base's publisher ---

// Adds the table events, under the branch "XICS", to the parameter-block
// events. A table event is published only to tables someone subscribed to
// through AbonnerTable (or when someone subscribed for all tables), and
// never while the base simulates its changes.
class TPublisherBaseXi : public TPublisherParametresBase
{
  XI_DECLARER_CLASSE(TPublisherBaseXi, TPublisherParametresBase)

  explicit TPublisherBaseXi(TBaseXi* ABase) : FBase(ABase) {}

  // The base's simulated changes are not published.
  Boolean NotificationsApiSuspendues() override;
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;

  // ("XICS"[, table class[, operation[, article]]]): the table when given,
  // the operation when it is not generic or an article is given, the
  // article (unsigned decimal) when not 0.
  static std::vector<String> EvenementTable(const TXiClientServeur_* ATable, TypeOperation AOperation,
                                            Cardinal AArticle);

  // A nil table subscribes to the events of all tables.
  Boolean AbonnerTable(TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal AArticle,
                       const TypeCallbackNotification& ACallback);
  Boolean DesabonnerTable(TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal AArticle,
                          const TypeCallbackNotification& ACallback);
  void NotifierTable(TXiClientServeur_* ATable, TypeOperation AOperation, void* AArgument, Cardinal AArticle);

  TBaseXi* Base() const { return FBase; }

private:
  TBaseXi* FBase;
  // Subscriptions made through AbonnerTable, per table (nil: all tables).
  std::unordered_map<TXiClientServeur_*, Integer> FAbonnementsParTable;
};

// --- One transaction level over all the tables of a base ---

// Opened by TSetupBaseXi::DebuterTransaction: one level per table (an empty
// record for a nil table) and one on the base's transactional singletons.
struct TypeTransactionBaseXi
{
  // Not owned.
  TCollectionSingletonsTransactionnels* FSingletons = nullptr;
  // By table index.
  std::vector<TypeTransactionXi> FTransactions;

  // Close every level in table order, then the singletons' level, and
  // empty the record.
  void Commit();
  void Rollback();
  // Empties the record without closing anything.
  void Abandonner();
};

// --- The base ---

class TBaseXi : public TObject
{
  XI_DECLARER_CLASSE(TBaseXi, TObject)

  // The base's index among the open bases (0 for the program's own base).
  explicit TBaseXi(Integer AIndiceBase);
  ~TBaseXi() override;

  // Runs the creation steps: blocks, tables, kinds; gives every table the
  // kind association, then lets each declare its referencing; then the
  // query objects.
  void AfterConstruction() override;

  Integer IndiceBase() const { return FIndiceBase; }

  // --- Registration (from the creation steps) ---

  // The base takes the block and becomes its publisher's source. A nil or
  // already registered block raises EListError.
  void AjouterParametresBase(TParametresBase* AParametres);
  // The base takes the table (nil keeps an empty index). A table of a
  // class already registered replaces the earlier one in the lookup by
  // exact class; both stay listed. An already registered table raises
  // EListError.
  void AjouterTable(TXiClientServeur_* ATable);
  // The base takes the query object; its position in the list.
  Integer AjouterRequetes(TRequetesXi* ARequetes);

  // --- Lookups ---

  Integer NombreTables() const { return static_cast<Integer>(FTables.size()); }
  // Raises EListError outside 0..NombreTables - 1.
  TXiClientServeur_* GetTableFromIndex(Integer AIndex) const;
  // The table registered under exactly that class; nil when none.
  TXiClientServeur_* GetTableFromType(TClass AClasse) const;
  // The table of that class or of a class derived from it (the first
  // registered); nil when none.
  TXiClientServeur_* TableDeClasse(TClass AClasse);
  // Raises EListError outside the registered blocks.
  TParametresBase* GetParametresBaseFromIndex(Integer AIndex) const;

  // The service of interface I from the service-proxy list, queried for I
  // (nil when the service does not offer it). Raises when the base has no
  // list or the service is not registered; AService is left as it was then.
  template <class I>
  void GetService(Intf<I>& AService)
  {
    Intf<IInterface> service;
    ServiceParGuid(I::IID, service);
    if (service)
      AService = service.template Query<I>();
  }

  // --- Initial articles ---

  // Registers, or replaces, the manager of that table class.
  void DeclarerGestionnaireArticlesInitiaux(TClass AClasse, const Intf<IGestionnaireArticlesInitiaux>& AGestionnaire);
  // Runs the manager of that class on its table (nil: of every table, in
  // index order). A failing manager leaves the other tables untouched and
  // never raises: what it raised or reported waits in the list below.
  void CreerArticlesInitiaux(TClass AClasse, Boolean ADrapeau);
  // The failures of the managers since the last call, each naming its
  // table class; the list is emptied.
  std::vector<String> PrendreErreursArticlesInitiaux();

  // --- Life of the base ---

  // Tells every table, in index order, that the base was read or created.
  void NotifierTablesChargees();
  // Empties every table, in index order, then reinitialises the
  // transactional singletons.
  void Vider();
  // A transaction from the handler, which must be set.
  void CreerTransaction(Boolean ASimulation, Intf<ITransactionBase>& ATransaction);
  // The handler's answer; false without handler.
  Boolean EnSimulation();

  // The classes of the tables whose unreferenced articles the purge deletes.
  virtual std::vector<TClass> TablesAPurger();
  // Called once the base was emptied, base events switched off.
  virtual void ApresVidage() {}
  virtual void ApresChargement() {}
  // Deletes the articles of TablesAPurger that nothing references; a
  // refused deletion is skipped.
  virtual void PurgerArticlesNonReferences();

  // --- Companion objects, one per class key T ---

  // Stores the object under T (replacing an earlier one, which is not
  // freed here); with APossede, the base frees it with itself.
  template <class T>
  void AjouterObjet(T* AObjet, Boolean APossede)
  {
    AjouterObjetDeClasse(&T::InfoClasse, AObjet, APossede);
  }
  // Nil when nothing is stored under T.
  template <class T>
  T* ObjetDeClasse() const
  {
    return static_cast<T*>(ObjetSousClasse(&T::InfoClasse));
  }
  // Forgets T and frees the object when the base owned it.
  template <class T>
  void RetirerObjet(T* AObjet)
  {
    RetirerObjetDeClasse(&T::InfoClasse, AObjet);
  }

  // --- What the base holds ---

  TListeServicesBaseXi* Proxies() const { return FProxies; }
  TCollectionSingletonsTransactionnels* SingletonsTransactionnels() const { return FSingletons; }
  TAssocParGenreValeurEtTable* AssocParGenre() const { return FAssocParGenre; }
  TPublisherBaseXi* Publisher() const { return FPublisher; }
  TInvocateursMultiplesBaseXi* InvocateursMultiples() const { return FInvocateursMultiples; }

protected:
  // --- Creation steps, in the order they run ---

  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  virtual void DeclarerTablesParGenre() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesVisu() {}

  // Stores the list (not owned).
  virtual void SetProxies(TListeServicesBaseXi* AProxies);

private:
  friend class TSetupBaseXi;

  void InitialiserTables();
  void ServiceParGuid(const TGUID& AGuid, Intf<IInterface>& AService);
  IBaseTrans& GestionnaireTransactionsVerifie();

  void AjouterObjetDeClasse(TClass AClasse, TObject* AObjet, Boolean APossede);
  TObject* ObjetSousClasse(TClass AClasse) const;
  void RetirerObjetDeClasse(TClass AClasse, TObject* AObjet);

  TListeServicesBaseXi* FProxies = nullptr;
  TCollectionSingletonsTransactionnels* FSingletons = nullptr;
  std::unordered_map<TClass, TObject*> FObjetsParClasse;
  // The companion objects the base frees.
  std::vector<TObject*> FObjetsPossedes;
  std::unordered_map<TClass, Intf<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
  std::vector<String> FErreursArticlesInitiaux;
  // By exact class.
  std::unordered_map<TClass, TXiClientServeur_*> FTablesParClasse;
  // The answers of TableDeClasse.
  std::unordered_map<TClass, TXiClientServeur_*> FCacheTablesParClasse;
  Integer FIndiceBase;
  Intf<IBaseTrans> FGestionnaireTransactions;
  // Owned, in registration order.
  std::vector<TParametresBase*> FParametres;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TRequetesXi*> FRequetes;
  TAssocParGenreValeurEtTable* FAssocParGenre = nullptr;
  TPublisherBaseXi* FPublisher = nullptr;
  TInvocateursMultiplesBaseXi* FInvocateursMultiples = nullptr;
};

// --- What the networked base and its transaction layer set ---

class TSetupBaseXi : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TSetupBaseXi, TClasseNonInstanciable)

  // Nil detaches the handler.
  static void SetGestionnaireTransactions(TBaseXi* ABase, const Intf<IBaseTrans>& AGestionnaire);
  // The maker of every later base's multicast-invoker manager (nil: the
  // plain one).
  static void SetFabriqueInvocateursMultiples(TypeFabriqueInvocateursMultiples AFabrique);
  static TypeFabriqueInvocateursMultiples FabriqueInvocateursMultiples();
  // Calls the base's SetProxies only when the list changes.
  static void SetProxies(TBaseXi* ABase, TListeServicesBaseXi* AProxies);
  // The handler, which must be set, has a current transaction.
  static Boolean TransactionEnCours(TBaseXi* ABase);
  // Opens a level on every table and on the transactional singletons.
  static void DebuterTransaction(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
};
