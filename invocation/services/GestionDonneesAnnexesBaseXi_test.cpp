#include "invocation/services/GestionDonneesAnnexesBaseXi.h"
#include "invocation/services/ServicesEssai_test.h"

#include <gtest/gtest.h>

namespace {

// Transactions that write how they ended.
class TTransactionJournal : public TObjetInterfacable, public virtual ITransactionServices
{
  XI_DECLARER_CLASSE(TTransactionJournal, TObjetInterfacable)

  TTransactionJournal(Boolean ASimulation, std::vector<String>& AJournal)
    : TObjetInterfacable(true), FSimulation(ASimulation), FJournal(AJournal)
  {
  }
  void Commit() override { FJournal.push_back(FSimulation ? u"commit simulé" : u"commit"); }
  void Rollback() override { FJournal.push_back(FSimulation ? u"rollback simulé" : u"rollback"); }
  Boolean EstSimulation() override { return FSimulation; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<ITransactionBase, ITransactionServices>(this, iid, objet) ||
           inherited::TrouverInterface(iid, objet);
  }

private:
  Boolean FSimulation;
  std::vector<String>& FJournal;
};

class TGestionTransactionsEssai : public TObjetInterfacable, public virtual IBaseTrans
{
  XI_DECLARER_CLASSE(TGestionTransactionsEssai, TObjetInterfacable)

  explicit TGestionTransactionsEssai(std::vector<String>& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}
  void CreerTransaction(Boolean ASimulation, Intf<ITransactionBase>& ATransaction) override
  {
    ATransaction = Intf<ITransactionBase>(Creer<TTransactionJournal>(ASimulation, FJournal));
  }
  void GetTransactionCourante(Intf<ITransactionBase>& ATransaction) override { ATransaction = nullptr; }
  Boolean EnSimulation() override { return Simulation; }

  Boolean Simulation = false;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IBaseTrans>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  std::vector<String>& FJournal;
};

class TBaseEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseEssai, TBaseXi)

  TBaseEssai() : TBaseXi(0) {}

protected:
  void CreerTables() override {}
};

// A client base and a server base, each with its transactions, around the
// loopback call.
struct TBasesEssai
{
  std::vector<String> JournalServeur, JournalClient;
  Possede<TBaseEssai> BaseServeur = CreerPossede<TBaseEssai>();
  Possede<TBaseEssai> BaseClient = CreerPossede<TBaseEssai>();
  Intf<TGestionTransactionsEssai> TransactionsClient;
  TBoucleEssai Boucle;

  TBasesEssai()
  {
    TSetupBaseXi::SetGestionnaireTransactions(BaseServeur.get(),
                                              Intf<IBaseTrans>(Creer<TGestionTransactionsEssai>(JournalServeur)));
    TransactionsClient = Intf<TGestionTransactionsEssai>(Creer<TGestionTransactionsEssai>(JournalClient));
    TSetupBaseXi::SetGestionnaireTransactions(BaseClient.get(), Intf<IBaseTrans>(TransactionsClient.Get()));
    Boucle.Serveur->FGestionDonneesAnnexes = Gestion(BaseServeur.get());
    Boucle.Invocateur->SetGestionDonneesAnnexes(Gestion(BaseClient.get()));
  }
  ~TBasesEssai()
  {
    TSetupBaseXi::SetGestionnaireTransactions(BaseServeur.get(), nullptr);
    TSetupBaseXi::SetGestionnaireTransactions(BaseClient.get(), nullptr);
  }
  static Intf<IGestionDonneesAnnexes> Gestion(TBaseXi* ABase)
  {
    auto* g = Creer<TGestionDonneesAnnexesBaseXi>(true);
    g->SetBase(ABase);
    return Intf<IGestionDonneesAnnexes>(g);
  }
};

TEST(DonneesAnnexes, AppelEnSimulationToujoursAnnule)
{
  TBasesEssai bases;
  Intf<IServiceEssai> distant = bases.Boucle.Distant();
  Cardinal numero = 0;
  distant->Enregistrer(u"normal", u"", numero);
  bases.TransactionsClient->Simulation = true;
  distant->Enregistrer(u"simulé", u"", numero);
  bases.TransactionsClient->Simulation = false;
  EXPECT_THROW(distant->Echouer(2), EExceptionSerialisable);
  EXPECT_EQ(bases.JournalServeur, (std::vector<String>{u"commit", u"rollback simulé", u"rollback"}));
  EXPECT_TRUE(bases.JournalClient.empty());
}

TEST(DonneesAnnexes, DonneesInconnuesRefuseesSansAppel)
{
  TBasesEssai bases;
  const TypeOctets presque{'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'n'};
  const TypeOctets longue{'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N', '!'};
  TypeOctets requete, reponse;
  {
    TMemoryStream flux;
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    f->EcrireChaine(u"x");
    f->EcrireChaine(u"y");
    requete.assign(flux.Memory(), flux.Memory() + flux.GetSize());
  }
  for (const TypeOctets& annexes : {presque, longue, TypeOctets{'S'}})
  {
    try
    {
      bases.Boucle.Serveur->InvoquerViaProxy(IServiceEssai::IID, 3 + IServiceEssai::Indice_Enregistrer, requete,
                                             nullptr, annexes, reponse);
      FAIL();
    }
    catch (const EInvalidOperation& e)
    {
      EXPECT_EQ(e.Message(), u"Le serveur a reçu des données dans un format inconnu");
    }
  }
  EXPECT_TRUE(bases.Boucle.Service->FValeurs.empty());
  EXPECT_TRUE(bases.JournalServeur.empty());

  // Without a transaction in progress, the client sends nothing.
  TypeOctets annexes{1};
  TBasesEssai::Gestion(bases.BaseClient.get())->GetDonneesAnnexes(annexes);
  EXPECT_TRUE(annexes.empty());
}

} // namespace

namespace {
// The least named context: one object under one name.
class TContexteEssai : public TObjetInterfacable, public virtual IContexteSerialisationNomme
{
public:
  TContexteEssai(String ANom, TObject* AObjet) : TObjetInterfacable(true), FNom(std::move(ANom)), FObjet(AObjet) {}
  TObject* GetObjetNomme(StringView ANom) override { return ChercherObjetNomme(ANom); }
  void SetObjetNomme(StringView, TObject*) override {}
  Intf<IInterface> GetInterfaceNommee(StringView) override { return {}; }
  void SetInterfaceNommee(StringView, const Intf<IInterface>&) override {}
  TObject* ChercherObjetNomme(StringView ANom) override { return ANom == FNom ? FObjet : nullptr; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IContexteSerialisationNomme, IContexteSerialisation>(this, iid, objet) ||
           TObjetInterfacable::TrouverInterface(iid, objet);
  }

private:
  String FNom;
  TObject* FObjet;
};

TBaseXi* BaseRelue(const Intf<IContexteSerialisation>& AContexte)
{
  Intf<IGestionDonneesAnnexes> ecrit = TBasesEssai::Gestion(nullptr);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>();
  f->EcrireObjet(ecrit, &TFSComplet::InfoFormat);
  f->GetFlux()->SetPosition(0);
  f->SetContexteSerialisation(AContexte);
  Intf<IInterface> lu = f->LireObjet(&TFSComplet::InfoFormat);
  auto* gestion = dynamic_cast<TGestionDonneesAnnexesBaseXi*>(dynamic_cast<TObject*>(lu.Get()));
  EXPECT_NE(gestion, nullptr);
  return gestion ? gestion->Base() : nullptr;
}
} // namespace

TEST(DonneesAnnexes, ReadBackTheManagerTakesItsBaseFromTheReadersContext)
{
  TGestionDonneesAnnexesBaseXi::DeclarerMetaInfoClasse();
  Possede<TBaseEssai> base = CreerPossede<TBaseEssai>();
  EXPECT_EQ(BaseRelue(Intf<IContexteSerialisation>(Creer<TContexteEssai>(u"BaseXi", base.get()))), base.get());
  // Another name, or no context at all: no base, and calls will say so.
  EXPECT_EQ(BaseRelue(Intf<IContexteSerialisation>(Creer<TContexteEssai>(u"Autre", base.get()))), nullptr);
  EXPECT_EQ(BaseRelue(nullptr), nullptr);
}
