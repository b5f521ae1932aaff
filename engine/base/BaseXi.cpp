#include "engine/base/BaseXi.h"

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <algorithm>
#include <string>
#include <utility>

// ---------------------------------------------------------------------------
// TPublisherBaseXi

Boolean TPublisherBaseXi::NotificationsApiSuspendues()
{
  return FBase->EnSimulation();
}

void TPublisherBaseXi::InhiberEvenementsBase()
{
  inherited::InhiberEvenementsBase();
  ActivationEvenement({cEvtXics}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase()
{
  ActivationEvenement({cEvtXics}, true);
  inherited::DesinhiberEvenementsBase();
}

std::vector<String> TPublisherBaseXi::EvenementTable(const TXiClientServeur_* ATable, TypeOperation AOperation,
                                                     Cardinal AArticle)
{
  XI_ASSERT(AOperation <= cNotifApresSuppression, "operation out of range");
  std::vector<String> evenement{cEvtXics};
  if (ATable)
    evenement.push_back(ATable->ClassName());
  if (AOperation != cNotifGenerique || AArticle != 0)
    evenement.emplace_back(cTexteOperation[AOperation]);
  if (AArticle != 0)
    evenement.push_back(AsciiVersChaine(std::to_string(AArticle)));
  return evenement;
}

Boolean TPublisherBaseXi::AbonnerTable(TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal AArticle,
                                       const TypeCallbackNotification& ACallback)
{
  const Boolean fait = Abonner(EvenementTable(ATable, AOperation, AArticle), ACallback);
  if (fait)
    ++FAbonnementsParTable[ATable];
  return fait;
}

Boolean TPublisherBaseXi::DesabonnerTable(TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal AArticle,
                                          const TypeCallbackNotification& ACallback)
{
  const Boolean fait = Desabonner(EvenementTable(ATable, AOperation, AArticle), ACallback);
  if (fait)
  {
    Integer& compte = FAbonnementsParTable[ATable];
    if (--compte <= 0)
      FAbonnementsParTable.erase(ATable);
  }
  return fait;
}

void TPublisherBaseXi::NotifierTable(TXiClientServeur_* ATable, TypeOperation AOperation, void* AArgument,
                                     Cardinal AArticle)
{
  if (NotificationsApiSuspendues())
    return;
  if (!FAbonnementsParTable.contains(ATable) && !FAbonnementsParTable.contains(nullptr))
    return;
  Notifier(EvenementTable(ATable, AOperation, AArticle), AArgument);
}

// ---------------------------------------------------------------------------
// TypeTransactionBaseXi

void TypeTransactionBaseXi::Commit()
{
  for (TypeTransactionXi& t : FTransactions)
    if (t.FTable)
      t.Commit();
  FTransactions.clear();
  if (FSingletons)
    FSingletons->Commit();
  FSingletons = nullptr;
}

void TypeTransactionBaseXi::Rollback()
{
  for (TypeTransactionXi& t : FTransactions)
    if (t.FTable)
      t.Rollback();
  FTransactions.clear();
  if (FSingletons)
    FSingletons->Rollback();
  FSingletons = nullptr;
}

void TypeTransactionBaseXi::Abandonner()
{
  FSingletons = nullptr;
  FTransactions.clear();
}

// ---------------------------------------------------------------------------
// TBaseXi

TBaseXi::TBaseXi(Integer AIndiceBase) : FIndiceBase(AIndiceBase)
{
  FSingletons = Creer<TCollectionSingletonsTransactionnels>();
  FAssocParGenre = Creer<TAssocParGenreValeurEtTable>();
  FPublisher = Creer<TPublisherBaseXi>(this);
  TypeFabriqueInvocateursMultiples fabrique = TSetupBaseXi::FabriqueInvocateursMultiples();
  FInvocateursMultiples = fabrique ? fabrique() : Creer<TInvocateursMultiplesBaseXi>();
}

TBaseXi::~TBaseXi()
{
  FObjetsParClasse.clear();
  while (!FObjetsPossedes.empty())
  {
    TObject* objet = FObjetsPossedes.front();
    FObjetsPossedes.erase(FObjetsPossedes.begin());
    Liberer(objet);
  }
  FGestionnairesArticlesInitiaux.clear();
  LibererEtNil(FSingletons);
  for (TRequetesXi* requetes : FRequetes)
    Liberer(requetes);
  FRequetes.clear();
  FTablesParClasse.clear();
  FCacheTablesParClasse.clear();
  for (TXiClientServeur_* table : FTables)
    Liberer(table);
  FTables.clear();
  for (TParametresBase* parametres : FParametres)
    Liberer(parametres);
  FParametres.clear();
  LibererEtNil(FPublisher);
  LibererEtNil(FInvocateursMultiples);
  LibererEtNil(FAssocParGenre);
}

void TBaseXi::AfterConstruction()
{
  inherited::AfterConstruction();
  CreerParametres();
  CreerTables();
  DeclarerTablesParGenre();
  InitialiserTables();
  CreerRequetes();
  CreerRequetesVisu();
}

void TBaseXi::InitialiserTables()
{
  // Every table must know the kinds before any declares its referencing.
  for (TXiClientServeur_* table : FTables)
    if (table)
      table->DefinirAssocParGenre(FAssocParGenre);
  for (TXiClientServeur_* table : FTables)
    if (table)
      table->DeclarerReferencements();
}

void TBaseXi::AjouterParametresBase(TParametresBase* AParametres)
{
  if (!AParametres)
    throw EListError(RS_ObjetBaseNonAssigne);
  if (std::ranges::find(FParametres, AParametres) != FParametres.end())
    throw EListError(RS_DoublonsNonAutorises);
  FParametres.push_back(AParametres);
  AParametres->SetPublisher(FPublisher);
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable)
{
  if (ATable && std::ranges::find(FTables, ATable) != FTables.end())
    throw EListError(RS_DoublonsNonAutorises);
  FTables.push_back(ATable);
  if (ATable)
    FTablesParClasse[ATable->ClassType()] = ATable;
}

Integer TBaseXi::AjouterRequetes(TRequetesXi* ARequetes)
{
  if (!ARequetes)
    throw EListError(RS_ObjetBaseNonAssigne);
  if (std::ranges::find(FRequetes, ARequetes) != FRequetes.end())
    throw EListError(RS_DoublonsNonAutorises);
  FRequetes.push_back(ARequetes);
  return static_cast<Integer>(FRequetes.size()) - 1;
}

TXiClientServeur_* TBaseXi::GetTableFromIndex(Integer AIndex) const
{
  if (AIndex < 0 || AIndex >= NombreTables())
    throw EListError(Format(RS_IndexListeHorsLimites_D, {AIndex}));
  return FTables[static_cast<std::size_t>(AIndex)];
}

TXiClientServeur_* TBaseXi::GetTableFromType(TClass AClasse) const
{
  const auto it = FTablesParClasse.find(AClasse);
  return it == FTablesParClasse.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::TableDeClasse(TClass AClasse)
{
  if (!AClasse)
    return nullptr;
  if (TXiClientServeur_* table = GetTableFromType(AClasse))
    return table;
  if (const auto it = FCacheTablesParClasse.find(AClasse); it != FCacheTablesParClasse.end())
    return it->second;
  for (TXiClientServeur_* table : FTables)
    if (table && table->InheritsFrom(AClasse))
    {
      FCacheTablesParClasse[AClasse] = table;
      return table;
    }
  // A miss is not remembered: a later lookup searches again.
  return nullptr;
}

TParametresBase* TBaseXi::GetParametresBaseFromIndex(Integer AIndex) const
{
  if (AIndex < 0 || AIndex >= static_cast<Integer>(FParametres.size()))
    throw EListError(Format(RS_IndexListeHorsLimites_D, {AIndex}));
  return FParametres[static_cast<std::size_t>(AIndex)];
}

void TBaseXi::ServiceParGuid(const TGUID& AGuid, Intf<IInterface>& AService)
{
  if (!FProxies)
    throw EInvalidOperation(RS_BaseSansProxiesServices);
  FProxies->GetService(AGuid, AService);
}

void TBaseXi::SetProxies(TListeServicesBaseXi* AProxies)
{
  FProxies = AProxies;
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(TClass AClasse,
                                                   const Intf<IGestionnaireArticlesInitiaux>& AGestionnaire)
{
  FGestionnairesArticlesInitiaux[AClasse] = AGestionnaire;
}

void TBaseXi::CreerArticlesInitiaux(TClass AClasse, Boolean ADrapeau)
{
  if (!AClasse)
  {
    // By position: a manager may not change the list of tables, but the
    // walk must not depend on it.
    for (std::size_t i = 0; i < FTables.size(); ++i)
      if (FTables[i])
        CreerArticlesInitiaux(FTables[i]->ClassType(), ADrapeau);
    return;
  }
  const auto it = FGestionnairesArticlesInitiaux.find(AClasse);
  if (it == FGestionnairesArticlesInitiaux.end() || !it->second)
    return;
  TXiClientServeur_* table = GetTableFromType(AClasse);
  if (!table)
    return;
  // Held for the calls: a manager may replace itself in the dictionary.
  const Intf<IGestionnaireArticlesInitiaux> gestionnaire = it->second;
  const String nomClasse = table->ClassName();
  const auto noter = [&](const String& AMessage) {
    FErreursArticlesInitiaux.push_back(Format(RS_GestionnaireArticlesInitiauxEchec_S_S, {nomClasse, AMessage}));
  };
  // A failing manager must not keep the base from opening: what it raised
  // is kept for whoever opens the base.
  try
  {
    const Integer nbAvant = table->NbArticles();
    gestionnaire->CreerArticlesSysteme(ADrapeau);
    gestionnaire->CreerArticlesStandard(ADrapeau);
    if (!ADrapeau)
      gestionnaire->CreerArticlesSiVide(nbAvant);
  }
  catch (const Exception& e)
  {
    noter(e.Message());
  }
  catch (...)
  {
    noter(String(RS_ArticlesInitiauxExceptionInconnue));
  }
  try
  {
    for (const String& erreur : gestionnaire->PrendreErreurs())
      noter(erreur);
  }
  catch (...)
  {
    noter(String(RS_ArticlesInitiauxExceptionInconnue));
  }
}

std::vector<String> TBaseXi::PrendreErreursArticlesInitiaux()
{
  return std::exchange(FErreursArticlesInitiaux, {});
}

void TBaseXi::NotifierTablesChargees()
{
  for (std::size_t i = 0; i < FTables.size(); ++i)
    if (FTables[i])
      FTables[i]->ApresChargementTable();
}

void TBaseXi::Vider()
{
  for (std::size_t i = 0; i < FTables.size(); ++i)
    if (FTables[i])
      FTables[i]->Vider();
  FSingletons->Initialiser();
}

IBaseTrans& TBaseXi::GestionnaireTransactionsVerifie()
{
  if (!FGestionnaireTransactions)
    throw EInvalidOperation(RS_BaseSansGestionnaireTransactions);
  return *FGestionnaireTransactions.Get();
}

void TBaseXi::CreerTransaction(Boolean ASimulation, Intf<ITransactionBase>& ATransaction)
{
  GestionnaireTransactionsVerifie().CreerTransaction(ASimulation, ATransaction);
}

Boolean TBaseXi::EnSimulation()
{
  return FGestionnaireTransactions && FGestionnaireTransactions->EnSimulation();
}

std::vector<TClass> TBaseXi::TablesAPurger()
{
  return {};
}

void TBaseXi::PurgerArticlesNonReferences()
{
  for (TClass classe : TablesAPurger())
  {
    TXiClientServeur_* table = GetTableFromType(classe);
    if (!table)
      continue;
    for (Cardinal numero : table->GetNumerosArticles())
    {
      try
      {
        if (table->ArticleExiste(numero) && !table->EstReference(numero))
          table->Supprimer(numero);
      }
      catch (...)
      {
        // A refused deletion keeps its article; the purge goes on.
      }
    }
  }
}

void TBaseXi::AjouterObjetDeClasse(TClass AClasse, TObject* AObjet, Boolean APossede)
{
  FObjetsParClasse[AClasse] = AObjet;
  // Listed once, so that it is freed once.
  if (APossede && AObjet && std::ranges::find(FObjetsPossedes, AObjet) == FObjetsPossedes.end())
    FObjetsPossedes.push_back(AObjet);
}

TObject* TBaseXi::ObjetSousClasse(TClass AClasse) const
{
  const auto it = FObjetsParClasse.find(AClasse);
  return it == FObjetsParClasse.end() ? nullptr : it->second;
}

void TBaseXi::RetirerObjetDeClasse(TClass AClasse, TObject* AObjet)
{
  FObjetsParClasse.erase(AClasse);
  const auto it = std::ranges::find(FObjetsPossedes, AObjet);
  if (it != FObjetsPossedes.end())
  {
    FObjetsPossedes.erase(it);
    Liberer(AObjet);
  }
}

// ---------------------------------------------------------------------------
// TSetupBaseXi

void TSetupBaseXi::SetGestionnaireTransactions(TBaseXi* ABase, const Intf<IBaseTrans>& AGestionnaire)
{
  ABase->FGestionnaireTransactions = AGestionnaire;
}

namespace {
TypeFabriqueInvocateursMultiples GFabriqueInvocateursMultiples = nullptr;
}

void TSetupBaseXi::SetFabriqueInvocateursMultiples(TypeFabriqueInvocateursMultiples AFabrique)
{
  GFabriqueInvocateursMultiples = AFabrique;
}

TypeFabriqueInvocateursMultiples TSetupBaseXi::FabriqueInvocateursMultiples()
{
  return GFabriqueInvocateursMultiples;
}

void TSetupBaseXi::SetProxies(TBaseXi* ABase, TListeServicesBaseXi* AProxies)
{
  if (ABase->FProxies != AProxies)
    ABase->SetProxies(AProxies);
}

Boolean TSetupBaseXi::TransactionEnCours(TBaseXi* ABase)
{
  Intf<ITransactionBase> transaction;
  ABase->GestionnaireTransactionsVerifie().GetTransactionCourante(transaction);
  return transaction != nullptr;
}

void TSetupBaseXi::DebuterTransaction(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction)
{
  ATransaction.FTransactions.assign(ABase->FTables.size(), TypeTransactionXi{});
  for (std::size_t i = 0; i < ABase->FTables.size(); ++i)
    if (TXiClientServeur_* table = ABase->FTables[i])
      ATransaction.FTransactions[i] = table->InitTransaction();
  // The singletons get their own level, so that the base's commit and
  // rollback close a level they opened.
  ABase->FSingletons->InitTransaction();
  ATransaction.FSingletons = ABase->FSingletons;
}
