#include "engine/base/BaseXi.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {
// --- Records and tables ---

struct TypeSalleB
{
  Cardinal ident;
  Integer Code;
};

const TDescriptionRecord& DecrireRecord(const TypeSalleB*)
{
  static const TDescriptionRecord d{"TypeSalleB",
                                    {Champ(u"ident", &TypeSalleB::ident), Champ(u"Code", &TypeSalleB::Code)}};
  return d;
}

struct TypeCoursB
{
  Cardinal ident;
  Cardinal Salle;
};

const TDescriptionRecord& DecrireRecord(const TypeCoursB*)
{
  static const TDescriptionRecord d{"TypeCoursB",
                                    {Champ(u"ident", &TypeCoursB::ident), Champ(u"Salle", &TypeCoursB::Salle)}};
  return d;
}

// Steps heard by the base and its tables, in order.
using TJournal = std::vector<std::string>;

class TXiSallesB : public TXiClientServeur_
{
  XI_DECLARER_CLASSE(TXiSallesB, TXiClientServeur_)

  explicit TXiSallesB(TJournal* AJournal = nullptr)
    : TXiClientServeur_(&TArticle<TypeSalleB>::DecrireArticle), FJournal(AJournal)
  {
  }

  Cardinal Ajouter(Integer ACode)
  {
    TypeSalleB s{0, ACode};
    return Creer(&s);
  }
  Integer Code(Cardinal ANumero) const
  {
    TypeSalleB s{};
    LireArticle(ANumero, &s);
    return s.Code;
  }
  void DeclarerReferencements() override
  {
    if (FJournal)
      FJournal->push_back("Referencements " + ChaineVersUtf8(ClassName()) + (AssocParGenre() ? " assoc" : " -"));
  }
  void ApresChargementTable() override
  {
    if (FJournal)
      FJournal->push_back("Chargee " + ChaineVersUtf8(ClassName()));
  }

protected:
  TJournal* FJournal;
};

// Two tables derive from the rooms' class.
class TXiSallesSpecialesB : public TXiSallesB
{
  XI_DECLARER_CLASSE(TXiSallesSpecialesB, TXiSallesB)

  using TXiSallesB::TXiSallesB;
};

class TXiLaboratoiresB : public TXiSallesSpecialesB
{
  XI_DECLARER_CLASSE(TXiLaboratoiresB, TXiSallesSpecialesB)

  using TXiSallesSpecialesB::TXiSallesSpecialesB;
};

// Courses reference rooms by number; the base gives them their rooms' table.
class TXiCoursB : public TXiClientServeur_
{
  XI_DECLARER_CLASSE(TXiCoursB, TXiClientServeur_)

  explicit TXiCoursB(TJournal* AJournal = nullptr)
    : TXiClientServeur_(&TArticle<TypeCoursB>::DecrireArticle), FJournal(AJournal)
  {
  }

  TXiClientServeur_* Salles = nullptr;

  Cardinal Ajouter(Cardinal ASalle)
  {
    TypeCoursB c{0, ASalle};
    return Creer(&c);
  }
  void DeclarerReferencements() override
  {
    if (FJournal)
      FJournal->push_back("Referencements TXiCoursB" + std::string(AssocParGenre() ? " assoc" : " -"));
    if (Salles)
      Referencer(u"Salle", Salles, true);
  }

private:
  TJournal* FJournal;
};

// Refuses the deletion of one article.
class THookRefusSuppression : public THookXi
{
  XI_DECLARER_CLASSE(THookRefusSuppression, THookXi)

  THookRefusSuppression(TXi* ATable, Cardinal ARefuse) : THookXi(ATable), FRefuse(ARefuse) {}

  Boolean PeutSupprimer(Cardinal ANumero, const void*) override { return ANumero != FRefuse; }
  TObject* DebutTransaction() override { return nullptr; }

private:
  Cardinal FRefuse;
};

// --- A transactional singleton ---

class TCompteurGlobal : public TObjetTransactionnel
{
  XI_DECLARER_CLASSE(TCompteurGlobal, TObjetTransactionnel)

  TCompteurGlobal() = default;

  void Modifier(Integer AValeur)
  {
    AvantModification();
    Valeur = AValeur;
  }
  void RestaurerDepuis(TObjetTransactionnel* ASauvegarde) override
  {
    Valeur = static_cast<TCompteurGlobal*>(ASauvegarde)->Valeur;
    inherited::RestaurerDepuis(ASauvegarde);
  }
  void Initialiser() override { Valeur = -1; }

  Integer Valeur = 0;

protected:
  TObjetTransactionnel* CreerSauvegarde() override
  {
    auto* copie = Creer<TCompteurGlobal>();
    copie->RestaurerDepuis(this);
    return copie;
  }
};

// --- Parameter blocks and query objects ---

class TParametresEssai : public TParametresBase
{
  XI_DECLARER_CLASSE(TParametresEssai, TParametresBase)

  TParametresEssai() = default;

  void InitialiserParDefaut() override {}
  void AppliquerModification(Cardinal, const TDictionnaireParametres&) override {}
};

class TRequetesEssai : public TRequetesXi
{
  XI_DECLARER_CLASSE(TRequetesEssai, TRequetesXi)

  TRequetesEssai() = default;
};

class TRequetesVisuEssai : public TRequetesVisu
{
  XI_DECLARER_CLASSE(TRequetesVisuEssai, TRequetesVisu)

  TRequetesVisuEssai() = default;
};

// --- The base ---

// Its tables come from the function given to the constructor, which runs in
// CreerTables: so the function is stored before the creation steps.
class TBaseEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseEssai, TBaseXi)

  using TCreation = std::function<void(TBaseEssai&)>;

  explicit TBaseEssai(TCreation ACreerTables, Integer AIndiceBase = 0)
    : TBaseXi(AIndiceBase), FCreerTables(std::move(ACreerTables))
  {
  }

  TJournal Journal;
  std::vector<TClass> APurger;
  Integer AppelsSetProxies = 0;

  using TBaseXi::SetProxies;

  std::vector<TClass> TablesAPurger() override { return APurger; }

protected:
  void CreerParametres() override
  {
    Journal.push_back("CreerParametres");
    AjouterParametresBase(Creer<TParametresEssai>());
  }
  void CreerTables() override
  {
    Journal.push_back("CreerTables");
    if (FCreerTables)
      FCreerTables(*this);
  }
  void DeclarerTablesParGenre() override { Journal.push_back("DeclarerTablesParGenre"); }
  void CreerRequetes() override
  {
    Journal.push_back("CreerRequetes " + std::to_string(AjouterRequetes(Creer<TRequetesEssai>())));
  }
  void CreerRequetesVisu() override
  {
    Journal.push_back("CreerRequetesVisu " + std::to_string(AjouterRequetes(Creer<TRequetesVisuEssai>())));
  }
  void SetProxies(TListeServicesBaseXi* AProxies) override
  {
    ++AppelsSetProxies;
    TBaseXi::SetProxies(AProxies);
  }

private:
  TCreation FCreerTables;
};

// Rooms, special rooms, laboratories, courses referencing the rooms, and a
// singleton.
struct TBaseScolaire
{
  TXiSallesB* Salles = nullptr;
  TXiSallesSpecialesB* Speciales = nullptr;
  TXiLaboratoiresB* Labos = nullptr;
  TXiCoursB* Cours = nullptr;
  TCompteurGlobal* Compteur = nullptr;
  Possede<TBaseEssai> Base;

  TBaseScolaire()
  {
    Base = CreerPossede<TBaseEssai>([this](TBaseEssai& ABase) {
      Salles = Creer<TXiSallesB>(&ABase.Journal);
      ABase.AjouterTable(Salles);
      Speciales = Creer<TXiSallesSpecialesB>(&ABase.Journal);
      ABase.AjouterTable(Speciales);
      Labos = Creer<TXiLaboratoiresB>(&ABase.Journal);
      ABase.AjouterTable(Labos);
      Cours = Creer<TXiCoursB>(&ABase.Journal);
      Cours->Salles = Salles;
      ABase.AjouterTable(Cours);
    });
    Compteur = Creer<TCompteurGlobal>();
    Base->SingletonsTransactionnels()->Add(&TCompteurGlobal::InfoClasse, Compteur);
  }
};

// --- The transaction handler and the services ---

class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBase
{
  XI_DECLARER_CLASSE(TTransactionEssai, TObjetInterfacable)

  TTransactionEssai() : TObjetInterfacable(true) {}

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<ITransactionBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class TGestionnaireTransactionsEssai : public TObjetInterfacable, public virtual IBaseTrans
{
  XI_DECLARER_CLASSE(TGestionnaireTransactionsEssai, TObjetInterfacable)

  TGestionnaireTransactionsEssai() : TObjetInterfacable(true) {}

  Boolean Simulation = false;
  Intf<ITransactionBase> Courante;
  std::vector<Boolean> Creees;

  void CreerTransaction(Boolean ASimulation, Intf<ITransactionBase>& ATransaction) override
  {
    Creees.push_back(ASimulation);
    ATransaction = Intf<ITransactionBase>(Creer<TTransactionEssai>());
  }
  void GetTransactionCourante(Intf<ITransactionBase>& ATransaction) override { ATransaction = Courante; }
  Boolean EnSimulation() override { return Simulation; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IBaseTrans>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

struct IServiceEssai : virtual IInterface
{
  static constexpr TGUID IID = "{5D0C6B1A-3E2F-4A8B-9C7D-1E2F3A4B5C6D}"_guid;
  virtual Integer Reponse() = 0;
};

struct IServiceAbsent : virtual IInterface
{
  static constexpr TGUID IID = "{6E1D7C2B-4F30-4B9C-8D8E-2F3A4B5C6D7E}"_guid;
};

class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai
{
  XI_DECLARER_CLASSE(TServiceEssai, TObjetInterfacable)

  TServiceEssai() : TObjetInterfacable(true) {}
  Integer Reponse() override { return 42; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceEssai>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class TProxiesEssai : public TListeServicesBaseXi
{
  XI_DECLARER_CLASSE(TProxiesEssai, TListeServicesBaseXi)

  TProxiesEssai() = default;

  // Registered services by GUID.
  std::map<TGUID, Intf<IInterface>> Services;

  void GetService(const TGUID& AGuidService, Intf<IInterface>& AService) override
  {
    const auto it = Services.find(AGuidService);
    if (it == Services.end())
      throw Exception(u"Service non recensé");
    AService = it->second;
  }
};

// --- A subscriber that counts ---

struct TAbonneEssai
{
  std::vector<std::string> Recus;

  void Recevoir(TPublisher*, std::span<const String> AEvenement, void*)
  {
    std::string texte;
    for (const String& s : AEvenement)
      texte += (texte.empty() ? "" : "/") + ChaineVersUtf8(s);
    Recus.push_back(texte);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification::Methode<&TAbonneEssai::Recevoir>(this); }
};

std::string Texte(const std::vector<String>& AChemin)
{
  std::string texte;
  for (const String& s : AChemin)
    texte += (texte.empty() ? "" : "/") + ChaineVersUtf8(s);
  return texte;
}

TCardinalDynArray Numeros(const TXi* ATable)
{
  return ATable->GetNumerosArticles();
}
} // namespace

// --- Construction ---

TEST(BaseXi, ConstructionRunsTheStepsInOrderAndResolvesReferencesAcrossTables)
{
  TBaseScolaire s;
  TBaseEssai& b = *s.Base;
  // Every table has the kinds before the first declares its referencing.
  EXPECT_EQ(b.Journal,
            (TJournal{"CreerParametres", "CreerTables", "DeclarerTablesParGenre", "Referencements TXiSallesB assoc",
                      "Referencements TXiSallesSpecialesB assoc", "Referencements TXiLaboratoiresB assoc",
                      "Referencements TXiCoursB assoc", "CreerRequetes 0", "CreerRequetesVisu 1"}));
  EXPECT_EQ(b.NombreTables(), 4);
  EXPECT_EQ(s.Cours->AssocParGenre(), b.AssocParGenre());
  ASSERT_EQ(s.Cours->Referencements().size(), 1u);
  EXPECT_EQ(s.Salles->ReferencementsInverses().size(), 1u);
  EXPECT_EQ(b.GetParametresBaseFromIndex(0)->Publisher(), b.Publisher());
  EXPECT_EQ(b.Publisher()->Base(), &b);
  EXPECT_THROW(b.GetParametresBaseFromIndex(1), EListError);
}

TEST(BaseXi, AFailingCreationStepPropagatesAndFreesWhatWasRegistered)
{
  // The sanitizer reports the registered table if it leaked.
  EXPECT_THROW(Creer<TBaseEssai>([](TBaseEssai& ABase) {
                 ABase.AjouterTable(Creer<TXiSallesB>());
                 throw EInvalidOperation(u"table impossible");
               }),
               EInvalidOperation);
}

TEST(BaseXi, RegisteringTheSameObjectTwiceIsRefused)
{
  Possede<TBaseEssai> b = CreerPossede<TBaseEssai>([](TBaseEssai& ABase) {
    auto* t = Creer<TXiSallesB>();
    ABase.AjouterTable(t);
    // Would be freed twice.
    EXPECT_THROW(ABase.AjouterTable(t), EListError);
  });
  EXPECT_EQ(b->NombreTables(), 1);
  EXPECT_THROW(b->AjouterParametresBase(b->GetParametresBaseFromIndex(0)), EListError);
  EXPECT_THROW(b->AjouterParametresBase(nullptr), EListError);
}

// --- Lookups ---

TEST(BaseXi, TablesAreFoundByIndexAndByExactClass)
{
  TBaseScolaire s;
  TBaseXi& b = *s.Base;
  EXPECT_EQ(b.GetTableFromIndex(0), s.Salles);
  EXPECT_EQ(b.GetTableFromIndex(3), s.Cours);
  for (Integer horsLimites : {-1, 4})
  {
    try
    {
      b.GetTableFromIndex(horsLimites);
      ADD_FAILURE() << horsLimites;
    }
    catch (const EListError& e)
    {
      EXPECT_EQ(ChaineVersUtf8(e.Message()), "Index de liste hors limites (" + std::to_string(horsLimites) + ")");
    }
  }
  EXPECT_EQ(b.GetTableFromType(&TXiSallesSpecialesB::InfoClasse), s.Speciales);
  EXPECT_EQ(b.GetTableFromType(&TXiCoursB::InfoClasse), s.Cours);
  // Only the exact class.
  EXPECT_EQ(b.GetTableFromType(&TXiClientServeur_::InfoClasse), nullptr);
  EXPECT_EQ(b.GetTableFromType(nullptr), nullptr);
}

TEST(BaseXi, TableDeClasseFindsTheFirstDerivedTableAndKeepsIt)
{
  TXiLaboratoiresB* labos = nullptr;
  TXiSallesSpecialesB* speciales = nullptr;
  // The laboratories come first: both derive from the special rooms' class.
  Possede<TBaseEssai> b = CreerPossede<TBaseEssai>([&](TBaseEssai& ABase) {
    labos = Creer<TXiLaboratoiresB>();
    ABase.AjouterTable(labos);
    ABase.AjouterTable(Creer<TXiCoursB>());
    speciales = Creer<TXiSallesSpecialesB>();
    ABase.AjouterTable(speciales);
  });
  // Exact class first, whatever the order.
  EXPECT_EQ(b->TableDeClasse(&TXiSallesSpecialesB::InfoClasse), speciales);
  // An ancestor: the first registered of the tables deriving from it, again
  // on the next lookup.
  EXPECT_EQ(b->GetTableFromType(&TXiSallesB::InfoClasse), nullptr);
  EXPECT_EQ(b->TableDeClasse(&TXiSallesB::InfoClasse), labos);
  EXPECT_EQ(b->TableDeClasse(&TXiSallesB::InfoClasse), labos);
  EXPECT_EQ(b->TableDeClasse(&TXiClientServeur_::InfoClasse), labos);
  EXPECT_EQ(b->TableDeClasse(&TXi::InfoClasse), labos);
  EXPECT_EQ(b->TableDeClasse(nullptr), nullptr);
}

TEST(BaseXi, AMissIsNotRememberedAndALaterTableIsFound)
{
  Possede<TBaseEssai> b = CreerPossede<TBaseEssai>([](TBaseEssai& ABase) { ABase.AjouterTable(Creer<TXiCoursB>()); });
  EXPECT_EQ(b->TableDeClasse(&TXiSallesB::InfoClasse), nullptr);
  auto* labos = Creer<TXiLaboratoiresB>();
  b->AjouterTable(labos);
  EXPECT_EQ(b->TableDeClasse(&TXiSallesB::InfoClasse), labos);
  // A second table of a registered class replaces the first in the exact
  // lookup; both stay listed.
  auto* labos2 = Creer<TXiLaboratoiresB>();
  b->AjouterTable(labos2);
  EXPECT_EQ(b->GetTableFromType(&TXiLaboratoiresB::InfoClasse), labos2);
  EXPECT_EQ(b->TableDeClasse(&TXiLaboratoiresB::InfoClasse), labos2);
  EXPECT_EQ(b->TableDeClasse(&TXiSallesB::InfoClasse), labos);
  EXPECT_EQ(b->NombreTables(), 3);
}

// --- Purge ---

TEST(BaseXi, PurgeDeletesOnlyUnreferencedArticlesAndSkipsRefusedDeletions)
{
  TBaseScolaire s;
  for (Integer code = 1; code <= 5; ++code)
    s.Salles->Ajouter(code);
  s.Cours->Ajouter(2);
  s.Cours->Ajouter(4);
  s.Speciales->Ajouter(10);
  // Room 3 cannot be deleted.
  s.Salles->AjouterHook(Creer<THookRefusSuppression>(s.Salles, 3));
  // A class without table is passed over; the special rooms are not listed.
  s.Base->APurger = {&TXiSallesB::InfoClasse, &TRequetesXi::InfoClasse, &TXiLaboratoiresB::InfoClasse};
  s.Base->PurgerArticlesNonReferences();
  EXPECT_EQ(Numeros(s.Salles), (TCardinalDynArray{2, 3, 4}));
  EXPECT_EQ(s.Salles->Code(4), 4);
  EXPECT_EQ(Numeros(s.Speciales), (TCardinalDynArray{1}));
  EXPECT_EQ(Numeros(s.Cours), (TCardinalDynArray{1, 2}));
}

TEST(BaseXi, NothingIsPurgedByDefault)
{
  TBaseScolaire s;
  s.Salles->Ajouter(1);
  s.Base->TBaseXi::PurgerArticlesNonReferences();
  EXPECT_EQ(s.Base->TBaseXi::TablesAPurger().size(), 0u);
  EXPECT_EQ(s.Salles->NbArticles(), 1);
}

// --- Transactions over all tables ---

TEST(BaseXi, ASimulatedBaseTransactionPublishesNothingAndRollsBackEveryTable)
{
  TBaseScolaire s;
  TBaseXi& b = *s.Base;
  s.Salles->Ajouter(1);
  s.Labos->Ajouter(7);
  s.Compteur->Modifier(5);
  auto* gestionnaire = Creer<TGestionnaireTransactionsEssai>();
  Intf<IBaseTrans> garde(gestionnaire);
  TSetupBaseXi::SetGestionnaireTransactions(&b, garde);

  TAbonneEssai abonne;
  ASSERT_TRUE(b.Publisher()->AbonnerTable(nullptr, cNotifGenerique, 0, abonne.Callback()));
  auto changer = [&] {
    const Cardinal salle = s.Salles->Ajouter(2);
    b.Publisher()->NotifierTable(s.Salles, cNotifApresCreation, nullptr, salle);
    s.Labos->Supprimer(1);
    b.Publisher()->NotifierTable(s.Labos, cNotifApresSuppression, nullptr, 1);
    const Cardinal cours = s.Cours->Ajouter(salle);
    b.Publisher()->NotifierTable(s.Cours, cNotifApresCreation, nullptr, cours);
    s.Compteur->Modifier(9);
  };

  gestionnaire->Simulation = true;
  EXPECT_TRUE(b.EnSimulation());
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(&b, t);
  ASSERT_EQ(t.FTransactions.size(), 4u);
  EXPECT_EQ(t.FSingletons, b.SingletonsTransactionnels());
  changer();
  EXPECT_TRUE(abonne.Recus.empty());
  t.Rollback();
  EXPECT_TRUE(t.FTransactions.empty());
  EXPECT_EQ(t.FSingletons, nullptr);
  EXPECT_EQ(Numeros(s.Salles), (TCardinalDynArray{1}));
  EXPECT_EQ(Numeros(s.Labos), (TCardinalDynArray{1}));
  EXPECT_EQ(s.Cours->NbArticles(), 0);
  EXPECT_EQ(s.Compteur->Valeur, 5);
  for (Integer i = 0; i < b.NombreTables(); ++i)
    EXPECT_FALSE(b.GetTableFromIndex(i)->EnTransaction()) << i;
  EXPECT_FALSE(s.Compteur->EnTransaction());

  // Real changes are published, each once.
  gestionnaire->Simulation = false;
  TSetupBaseXi::DebuterTransaction(&b, t);
  changer();
  t.Rollback();
  EXPECT_EQ(abonne.Recus, (std::vector<std::string>{"TXiSallesB/ApresCreation/2", "TXiLaboratoiresB/ApresSuppression/1",
                                                    "TXiCoursB/ApresCreation/1"}));
  EXPECT_EQ(Numeros(s.Salles), (TCardinalDynArray{1}));
  EXPECT_EQ(s.Compteur->Valeur, 5);
  TSetupBaseXi::SetGestionnaireTransactions(&b, nullptr);
  EXPECT_FALSE(b.EnSimulation());
}

TEST(BaseXi, CommitKeepsTheChangesOfEveryTableAndNestsUnderAnOuterRollback)
{
  TBaseScolaire s;
  TBaseXi& b = *s.Base;
  TypeTransactionBaseXi externe;
  TypeTransactionBaseXi interne;
  TSetupBaseXi::DebuterTransaction(&b, externe);
  s.Salles->Ajouter(1);
  TSetupBaseXi::DebuterTransaction(&b, interne);
  s.Salles->Ajouter(2);
  s.Cours->Ajouter(1);
  s.Compteur->Modifier(3);
  interne.Commit();
  EXPECT_EQ(s.Salles->NbArticles(), 2);
  EXPECT_EQ(s.Cours->NbArticles(), 1);
  EXPECT_EQ(s.Compteur->Valeur, 3);
  // The inner commit closed its own levels only.
  EXPECT_EQ(s.Salles->NiveauTransaction(), 1);
  EXPECT_EQ(s.Compteur->NiveauTransaction(), 1);
  externe.Rollback();
  EXPECT_EQ(s.Salles->NbArticles(), 0);
  EXPECT_EQ(s.Cours->NbArticles(), 0);
  EXPECT_EQ(s.Compteur->Valeur, 0);

  TSetupBaseXi::DebuterTransaction(&b, externe);
  s.Salles->Ajouter(4);
  s.Compteur->Modifier(8);
  externe.Commit();
  EXPECT_EQ(s.Salles->Code(1), 4);
  EXPECT_EQ(s.Compteur->Valeur, 8);
  EXPECT_FALSE(s.Salles->EnTransaction());
  EXPECT_FALSE(s.Compteur->EnTransaction());
}

TEST(BaseXi, ABaseTransactionSkipsEmptyIndexesAndOnZeroTablesOnlyClosesTheSingletons)
{
  Possede<TBaseEssai> b = CreerPossede<TBaseEssai>([](TBaseEssai& ABase) {
    ABase.AjouterTable(nullptr);
    ABase.AjouterTable(Creer<TXiSallesB>());
  });
  auto* salles = static_cast<TXiSallesB*>(b->GetTableFromIndex(1));
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(b.get(), t);
  EXPECT_EQ(t.FTransactions[0].FTable, nullptr);
  salles->Ajouter(1);
  t.Rollback();
  EXPECT_EQ(salles->NbArticles(), 0);
  b->NotifierTablesChargees();
  b->Vider();
  b->CreerArticlesInitiaux(nullptr, false);

  Possede<TBaseEssai> vide = CreerPossede<TBaseEssai>(nullptr);
  auto* compteur = Creer<TCompteurGlobal>();
  vide->SingletonsTransactionnels()->Add(&TCompteurGlobal::InfoClasse, compteur);
  TSetupBaseXi::DebuterTransaction(vide.get(), t);
  EXPECT_TRUE(t.FTransactions.empty());
  compteur->Modifier(4);
  t.Commit();
  EXPECT_EQ(compteur->Valeur, 4);
  EXPECT_FALSE(compteur->EnTransaction());
}

TEST(BaseXi, AnAbandonedTransactionClosesNothing)
{
  TBaseScolaire s;
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(s.Base.get(), t);
  s.Salles->Ajouter(1);
  t.Abandonner();
  EXPECT_TRUE(t.FTransactions.empty());
  EXPECT_EQ(t.FSingletons, nullptr);
  EXPECT_TRUE(s.Salles->EnTransaction());
  EXPECT_TRUE(s.Compteur->EnTransaction());
  // The levels left open are the tables' to close: each still answers.
  s.Salles->Rollback();
  EXPECT_EQ(s.Salles->NbArticles(), 0);
}

TEST(BaseXi, TheHandlerCreatesTransactionsAndTellsWhetherOneIsOpen)
{
  TBaseScolaire s;
  TBaseXi& b = *s.Base;
  Intf<ITransactionBase> transaction;
  EXPECT_THROW(b.CreerTransaction(true, transaction), EInvalidOperation);
  EXPECT_THROW(TSetupBaseXi::TransactionEnCours(&b), EInvalidOperation);
  EXPECT_FALSE(b.EnSimulation());

  auto* gestionnaire = Creer<TGestionnaireTransactionsEssai>();
  TSetupBaseXi::SetGestionnaireTransactions(&b, Intf<IBaseTrans>(gestionnaire));
  b.CreerTransaction(true, transaction);
  EXPECT_NE(transaction, nullptr);
  EXPECT_EQ(gestionnaire->Creees, std::vector<Boolean>{true});
  EXPECT_FALSE(TSetupBaseXi::TransactionEnCours(&b));
  gestionnaire->Courante = transaction;
  EXPECT_TRUE(TSetupBaseXi::TransactionEnCours(&b));
  gestionnaire->Courante = nullptr;
  TSetupBaseXi::SetGestionnaireTransactions(&b, nullptr);
}

// --- Publisher ---

TEST(PublisherBaseXi, EventPathsOfTables)
{
  TXiSallesB* salles = Creer<TXiSallesB>();
  struct TCas
  {
    TXiClientServeur_* Table;
    TypeOperation Operation;
    Cardinal Article;
    std::string Chemin;
  };
  for (const TCas& c :
       std::vector<TCas>{{nullptr, cNotifGenerique, 0, "XICS"},
                         {salles, cNotifGenerique, 0, "XICS/TXiSallesB"},
                         {salles, cNotifApresModification, 0, "XICS/TXiSallesB/ApresModification"},
                         {salles, cNotifGenerique, 3, "XICS/TXiSallesB/NotifGenerique/3"},
                         {nullptr, cNotifAvantSuppression, 4294967295u, "XICS/AvantSuppression/4294967295"}})
    EXPECT_EQ(Texte(TPublisherBaseXi::EvenementTable(c.Table, c.Operation, c.Article)), c.Chemin);
  Liberer(salles);
}

TEST(PublisherBaseXi, OnlySubscribedTablesArePublishedUntilTheirLastUnsubscription)
{
  TBaseScolaire s;
  TPublisherBaseXi& p = *s.Base->Publisher();
  TAbonneEssai tout;
  TAbonneEssai salles;
  TAbonneEssai brut;
  // Heard only through the counts: subscribed without AbonnerTable.
  ASSERT_TRUE(p.Abonner({cEvtXics, u"TXiCoursB"}, brut.Callback()));
  p.NotifierTable(s.Cours, cNotifApresCreation, nullptr, 1);
  EXPECT_TRUE(brut.Recus.empty());

  ASSERT_TRUE(p.AbonnerTable(s.Salles, cNotifGenerique, 0, salles.Callback()));
  ASSERT_TRUE(p.AbonnerTable(s.Salles, cNotifApresModification, 2, salles.Callback()));
  // Already there: not counted.
  EXPECT_FALSE(p.AbonnerTable(s.Salles, cNotifGenerique, 0, salles.Callback()));
  p.NotifierTable(s.Salles, cNotifApresModification, nullptr, 2);
  p.NotifierTable(s.Cours, cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(salles.Recus, (std::vector<std::string>{"", "ApresModification/2"}));
  EXPECT_TRUE(brut.Recus.empty());

  // For all tables: every table is published.
  ASSERT_TRUE(p.AbonnerTable(nullptr, cNotifGenerique, 0, tout.Callback()));
  p.NotifierTable(s.Cours, cNotifApresCreation, nullptr, 1);
  EXPECT_EQ(tout.Recus, (std::vector<std::string>{"TXiCoursB/ApresCreation/1"}));
  EXPECT_EQ(brut.Recus, (std::vector<std::string>{"ApresCreation/1"}));
  ASSERT_TRUE(p.DesabonnerTable(nullptr, cNotifGenerique, 0, tout.Callback()));
  EXPECT_FALSE(p.DesabonnerTable(nullptr, cNotifGenerique, 0, tout.Callback()));

  // The rooms stay published until their last subscription goes.
  ASSERT_TRUE(p.DesabonnerTable(s.Salles, cNotifApresModification, 2, salles.Callback()));
  ASSERT_TRUE(p.Abonner({cEvtXics, u"TXiSallesB"}, brut.Callback()));
  p.NotifierTable(s.Salles, cNotifApresSuppression, nullptr, 5);
  EXPECT_EQ(salles.Recus.size(), 3u);
  EXPECT_EQ(brut.Recus.size(), 2u);
  ASSERT_TRUE(p.DesabonnerTable(s.Salles, cNotifGenerique, 0, salles.Callback()));
  p.NotifierTable(s.Salles, cNotifApresSuppression, nullptr, 6);
  EXPECT_EQ(brut.Recus.size(), 2u);
}

TEST(PublisherBaseXi, BaseInhibitionSwitchesTheTableAndParameterBranchesOff)
{
  TBaseScolaire s;
  TPublisherBaseXi& p = *s.Base->Publisher();
  TAbonneEssai abonne;
  ASSERT_TRUE(p.AbonnerTable(nullptr, cNotifGenerique, 0, abonne.Callback()));
  ASSERT_TRUE(p.Abonner({cEvtParamBase}, abonne.Callback()));
  ASSERT_TRUE(p.Abonner({cEvtApi}, abonne.Callback()));
  auto notifierTout = [&] {
    p.NotifierTable(s.Salles, cNotifApresCreation, nullptr, 1);
    p.Notifier({cEvtParamBase, u"TParametresEssai"}, nullptr);
    p.Notifier({cEvtApi, u"objet"}, nullptr);
  };
  p.InhiberEvenementsBase();
  notifierTout();
  EXPECT_TRUE(abonne.Recus.empty());
  p.DesinhiberEvenementsBase();
  notifierTout();
  EXPECT_EQ(abonne.Recus, (std::vector<std::string>{"TXiSallesB/ApresCreation/1", "TParametresEssai", "objet"}));
}

// --- Initial articles ---

namespace {
class TGestionnaireArticlesEssai : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesEssai, TGestionnaireArticlesInitiaux)

  TGestionnaireArticlesEssai(TJournal* AJournal, std::string ANom, TXiSallesB* ATable, Boolean AEchouer = false)
    : FJournal(AJournal), FNom(std::move(ANom)), FTable(ATable), FEchouer(AEchouer)
  {
  }

  void CreerArticlesSysteme(Boolean ADrapeau) override
  {
    FJournal->push_back(FNom + " Systeme " + (ADrapeau ? "1" : "0"));
    if (FEchouer)
      throw EInvalidOperation(u"échec");
    if (FTable)
      FTable->Ajouter(100);
  }
  void CreerArticlesStandard(Boolean ADrapeau) override
  {
    FJournal->push_back(FNom + " Standard " + (ADrapeau ? "1" : "0"));
  }
  void CreerArticlesSiVide(Integer ANbArticlesAvant) override
  {
    FJournal->push_back(FNom + " SiVide " + std::to_string(ANbArticlesAvant));
  }

private:
  TJournal* FJournal;
  std::string FNom;
  TXiSallesB* FTable;
  Boolean FEchouer;
};
} // namespace

TEST(BaseXi, InitialArticlesRunEachTablesManagerAndSurviveAFailingOne)
{
  TBaseScolaire s;
  TBaseXi& b = *s.Base;
  TJournal j;
  s.Salles->Ajouter(1);
  auto gestionnaire = [&](const char* ANom, TXiSallesB* ATable, Boolean AEchouer = false) {
    return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesEssai>(&j, ANom, ATable, AEchouer));
  };
  b.DeclarerGestionnaireArticlesInitiaux(&TXiSallesB::InfoClasse, gestionnaire("salles", s.Salles));
  b.DeclarerGestionnaireArticlesInitiaux(&TXiSallesSpecialesB::InfoClasse, gestionnaire("speciales", nullptr, true));
  b.DeclarerGestionnaireArticlesInitiaux(&TXiLaboratoiresB::InfoClasse, gestionnaire("labos", nullptr));
  // A manager without table: never called.
  b.DeclarerGestionnaireArticlesInitiaux(&TXiClientServeur_::InfoClasse, gestionnaire("orphelin", nullptr));

  // The count is read before the first calls.
  b.CreerArticlesInitiaux(&TXiSallesB::InfoClasse, false);
  EXPECT_EQ(j, (TJournal{"salles Systeme 0", "salles Standard 0", "salles SiVide 1"}));
  j.clear();
  b.CreerArticlesInitiaux(&TXiClientServeur_::InfoClasse, false);
  b.CreerArticlesInitiaux(&TXiCoursB::InfoClasse, false);
  EXPECT_TRUE(j.empty());

  // Every table in order; the failing one stops only itself.
  b.CreerArticlesInitiaux(nullptr, true);
  EXPECT_EQ(j, (TJournal{"salles Systeme 1", "salles Standard 1", "speciales Systeme 1", "labos Systeme 1",
                         "labos Standard 1"}));
  EXPECT_EQ(s.Salles->NbArticles(), 3);

  // Replaced.
  j.clear();
  b.DeclarerGestionnaireArticlesInitiaux(&TXiLaboratoiresB::InfoClasse, gestionnaire("nouveau", nullptr));
  b.CreerArticlesInitiaux(&TXiLaboratoiresB::InfoClasse, false);
  EXPECT_EQ(j, (TJournal{"nouveau Systeme 0", "nouveau Standard 0", "nouveau SiVide 0"}));
}

namespace {
// Raises what it is given, or gathers one failure per run.
class TGestionnaireArticlesEnEchec : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesEnEchec, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesEnEchec(std::function<void()> AEchec) : FEchec(std::move(AEchec)) {}

  void CreerArticlesSysteme(Boolean) override
  {
    if (FEchec)
      FEchec();
    else
      FErreurs.push_back(u"ligne réservée impossible");
  }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  std::function<void()> FEchec;
  std::vector<String> FErreurs;
};
} // namespace

TEST(BaseXi, InitialArticleFailuresAreKeptWithTheirTableAndHandedOverOnce)
{
  TBaseScolaire s;
  TBaseXi& b = *s.Base;
  const auto gestionnaire = [](std::function<void()> AEchec) {
    return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesEnEchec>(std::move(AEchec)));
  };
  b.DeclarerGestionnaireArticlesInitiaux(&TXiSallesB::InfoClasse,
                                         gestionnaire([] { throw EInvalidOperation(u"salle réservée"); }));
  b.DeclarerGestionnaireArticlesInitiaux(&TXiSallesSpecialesB::InfoClasse, gestionnaire([] { throw 3; }));
  b.DeclarerGestionnaireArticlesInitiaux(&TXiLaboratoiresB::InfoClasse, gestionnaire(nullptr));
  b.DeclarerGestionnaireArticlesInitiaux(&TXiCoursB::InfoClasse,
                                         Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiaux>()));

  EXPECT_TRUE(b.PrendreErreursArticlesInitiaux().empty());
  EXPECT_NO_THROW(b.CreerArticlesInitiaux(nullptr, false));
  EXPECT_EQ(b.PrendreErreursArticlesInitiaux(),
            (std::vector<String>{u"Articles initiaux TXiSallesB : salle réservée",
                                 u"Articles initiaux TXiSallesSpecialesB : exception inconnue",
                                 u"Articles initiaux TXiLaboratoiresB : ligne réservée impossible"}));
  EXPECT_TRUE(b.PrendreErreursArticlesInitiaux().empty());

  // Kept across runs until taken.
  EXPECT_NO_THROW(b.CreerArticlesInitiaux(&TXiLaboratoiresB::InfoClasse, true));
  EXPECT_NO_THROW(b.CreerArticlesInitiaux(&TXiSallesB::InfoClasse, true));
  EXPECT_EQ(b.PrendreErreursArticlesInitiaux(),
            (std::vector<String>{u"Articles initiaux TXiLaboratoiresB : ligne réservée impossible",
                                 u"Articles initiaux TXiSallesB : salle réservée"}));
}

// --- Life of the base ---

TEST(BaseXi, LoadedTablesAreToldInOrderAndEmptyingResetsTablesAndSingletons)
{
  TBaseScolaire s;
  TBaseEssai& b = *s.Base;
  b.Journal.clear();
  b.NotifierTablesChargees();
  EXPECT_EQ(b.Journal, (TJournal{"Chargee TXiSallesB", "Chargee TXiSallesSpecialesB", "Chargee TXiLaboratoiresB"}));
  s.Salles->Ajouter(1);
  s.Cours->Ajouter(1);
  s.Compteur->Modifier(6);
  b.Vider();
  EXPECT_EQ(s.Salles->NbArticles(), 0);
  EXPECT_EQ(s.Cours->NbArticles(), 0);
  EXPECT_EQ(s.Compteur->Valeur, -1);
  EXPECT_EQ(s.Salles->Ajouter(2), 1u);
}

TEST(BaseXi, ServicesComeFromTheProxyListSetOnlyWhenItChanges)
{
  TBaseScolaire s;
  TBaseEssai& b = *s.Base;
  Intf<IServiceEssai> service;
  EXPECT_THROW(b.GetService(service), EInvalidOperation);

  Possede<TProxiesEssai> proxies = CreerPossede<TProxiesEssai>();
  proxies->Services[IServiceEssai::IID] = Intf<IInterface>(Creer<TServiceEssai>()->InterfaceDeBase());
  // Registered under a GUID the object does not offer.
  proxies->Services[IServiceAbsent::IID] = proxies->Services[IServiceEssai::IID];
  TSetupBaseXi::SetProxies(&b, proxies.get());
  TSetupBaseXi::SetProxies(&b, proxies.get());
  EXPECT_EQ(b.AppelsSetProxies, 1);
  EXPECT_EQ(b.Proxies(), proxies.get());

  b.GetService(service);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->Reponse(), 42);
  Intf<IServiceAbsent> absent;
  b.GetService(absent);
  EXPECT_EQ(absent, nullptr);
  proxies->Services.erase(IServiceEssai::IID);
  EXPECT_THROW(b.GetService(service), Exception);
  // Left as it was.
  EXPECT_NE(service, nullptr);

  TSetupBaseXi::SetProxies(&b, nullptr);
  EXPECT_EQ(b.AppelsSetProxies, 2);
  EXPECT_EQ(b.Proxies(), nullptr);
}

// --- Companion objects ---

namespace {
class TCompagnon : public TObject
{
  XI_DECLARER_CLASSE(TCompagnon, TObject)

  explicit TCompagnon(Integer* ADetruits) : FDetruits(ADetruits) {}
  ~TCompagnon() override { ++*FDetruits; }

private:
  Integer* FDetruits;
};

class TCompagnonDerive : public TCompagnon
{
  XI_DECLARER_CLASSE(TCompagnonDerive, TCompagnon)

  using TCompagnon::TCompagnon;
};
} // namespace

TEST(BaseXi, CompanionObjectsAreKeptUnderTheClassTheCallerNames)
{
  Integer detruits = 0;
  auto* possede = Creer<TCompagnonDerive>(&detruits);
  auto* prete = Creer<TCompagnonDerive>(&detruits);
  {
    TBaseScolaire s;
    TBaseXi& b = *s.Base;
    EXPECT_EQ(b.ObjetDeClasse<TCompagnon>(), nullptr);
    // Under the class named, not the object's own.
    b.AjouterObjet<TCompagnon>(possede, true);
    // Registering it again does not make it freed twice.
    b.AjouterObjet<TCompagnon>(possede, true);
    EXPECT_EQ(b.ObjetDeClasse<TCompagnon>(), possede);
    EXPECT_EQ(b.ObjetDeClasse<TCompagnonDerive>(), nullptr);

    b.AjouterObjet<TCompagnonDerive>(prete, false);
    EXPECT_EQ(b.ObjetDeClasse<TCompagnonDerive>(), prete);
    b.RetirerObjet<TCompagnonDerive>(prete);
    EXPECT_EQ(b.ObjetDeClasse<TCompagnonDerive>(), nullptr);
    EXPECT_EQ(b.ObjetDeClasse<TCompagnon>(), possede);
    EXPECT_EQ(detruits, 0);

    auto* retire = Creer<TCompagnonDerive>(&detruits);
    b.AjouterObjet<TCompagnonDerive>(retire, true);
    b.RetirerObjet<TCompagnonDerive>(retire);
    EXPECT_EQ(detruits, 1);
  }
  // The owned one went with the base; the lent one is still ours.
  EXPECT_EQ(detruits, 2);
  Liberer(prete);
}
