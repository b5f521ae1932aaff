#include "invocation/basedisk/ListeNetBases.h"

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ThreadPrincipal.h"
#include "invocation/basedisk/NetBaseEssai_test.h"
#include "invocation/basedisk/Stockage.h"

#include <gtest/gtest.h>

namespace {
// A session that may always start.
class TSessionEssai : public TNetSessionDeTravail
{
public:
  using TNetSessionDeTravail::TNetSessionDeTravail;

protected:
  Boolean PeutDebuter() override { return true; }
};

// A test base with a work session and a display name.
class TNetBaseListeeEssai : public TNetBaseDisqueEssai, public virtual INetBaseListee
{
public:
  TNetBaseListeeEssai(const Intf<IPersonnalisationNetBase>& APersonnalisation, TBaseXiDisqueEssai* ABaseXi)
    : TNetBaseDisqueEssai(APersonnalisation, ABaseXi), Invocateurs(CreerPossede<TGestionnaireInvocateursMultiples>()),
      Session(::Creer<TSessionEssai>(Invocateurs.get(), static_cast<IInfosNetBase*>(this)))
  {
  }

  Intf<ISessionDeTravail> GetSessionDeTravail() override { return Session; }
  String GetNomAffiche() override { return NomAffiche; }
  // Only the base of rank 0 is published.
  Integer GetRang() override { return Rang; }

  Possede<TGestionnaireInvocateursMultiples> Invocateurs;
  Intf<ISessionDeTravail> Session;
  String NomAffiche;
  Integer Rang = 0;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<INetBaseListee>(this, iid, objet) || TNetBaseDisqueEssai::TrouverInterface(iid, objet);
  }
};

class TInstanciateurListeEssai : public TInstanciateurDisqueEssai
{
public:
  void Instancier(StringView, TBaseXi*& ABaseXi, Intf<INetBaseInstanciee>& ANetBase) override
  {
    auto* baseXi = Creer<TBaseXiDisqueEssai>();
    ABaseXi = baseXi;
    auto* netBase = Creer<TNetBaseListeeEssai>(
      Intf<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(this)), baseXi);
    netBase->Rang = Rang;
    ANetBase = Intf<INetBaseInstanciee>(netBase);
  }
  // The rank of the next base (the name given carries none).
  Integer Rang = 0;
};

class TGlobalesEssai : public TObjetInterfacable, public virtual IMajGlobalesTablesXi
{
public:
  TGlobalesEssai() : TObjetInterfacable(true) {}
  void MettreAJour(Integer AIndiceBase, TBaseXi* ABase) override { Appels.push_back({AIndiceBase, ABase}); }
  std::vector<std::pair<Integer, TBaseXi*>> Appels;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IMajGlobalesTablesXi>(this, iid, objet) || TObjetInterfacable::TrouverInterface(iid, objet);
  }
};

class ListeNetBasesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserBaseDisqueEssai();
    // The extension registry answers the main thread only.
    DefinirThreadPrincipal();
    Globales = Intf<TGlobalesEssai>(Creer<TGlobalesEssai>());
    Liste = Intf<TListeNetBases>(
      Creer<TListeNetBases>(Intf<IInstanciateurBase>(static_cast<IInstanciateurBase*>(Instanciateur.Get())),
                            Intf<IMajGlobalesTablesXi>(static_cast<IMajGlobalesTablesXi*>(Globales.Get()))));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    Liste->Vider();
    FixerIndiceBaseCourante(0);
  }

  TNetBaseListeeEssai* Instancier(Integer ARang)
  {
    Instanciateur->Rang = ARang;
    return dynamic_cast<TNetBaseListeeEssai*>(Liste->InstancierBase(ARang, nullptr));
  }

  TDossierEssai Dossier;
  Intf<TInstanciateurListeEssai> Instanciateur{Creer<TInstanciateurListeEssai>()};
  Intf<TGlobalesEssai> Globales;
  Intf<TListeNetBases> Liste;
};

TEST_F(ListeNetBasesTest, RanksGrowWithEmptySlotsAndRemovalEmptiesTheSlot)
{
  TNetBase* base = Instancier(2);
  ASSERT_TRUE(base);
  EXPECT_EQ(Liste->Nombre(), 3);
  EXPECT_FALSE(Liste->BaseExiste(0));
  EXPECT_FALSE(Liste->BaseExiste(1));
  EXPECT_TRUE(Liste->BaseExiste(2));
  EXPECT_EQ(Liste->PremierRangLibre(), 0);
  EXPECT_EQ(Liste->GetNetBase(7), nullptr);
  EXPECT_EQ(Liste->GetBaseXi(-1), nullptr);
  EXPECT_EQ(Liste->RangDeNetBase(base), 2);
  EXPECT_EQ(Liste->RangDeNetBase(nullptr), -1);
  // Not loaded yet: no names.
  EXPECT_FALSE(Liste->EstChargee(2));
  String nom = u"x";
  Liste->NomFichier(2, nom);
  EXPECT_TRUE(nom.empty());

  TBaseXi* baseXi = Liste->GetBaseXi(2);
  Liste->SupprimerBase(2);
  EXPECT_FALSE(Liste->BaseExiste(2));
  EXPECT_EQ(Liste->RangDeNetBase(base), -1);
  EXPECT_EQ(Liste->Nombre(), 3);
  EXPECT_EQ(Globales->Appels, (std::vector<std::pair<Integer, TBaseXi*>>{{2, baseXi}, {2, nullptr}}));
  EXPECT_THROW(Liste->InstancierBase(-1, nullptr), ERangeError);
}

TEST_F(ListeNetBasesTest, SeveralOpenBasesAndTheCurrentOneChosenByRank)
{
  Liste = Intf<TListeNetBases>(dynamic_cast<TListeNetBases*>(
    InstallerListeNetBases(Intf<IInstanciateurBase>(static_cast<IInstanciateurBase*>(Instanciateur.Get())), nullptr)
      .Get()));
  ASSERT_EQ(Intf<IInterface>(ListeNetBases()).Get(), Intf<IInterface>(Liste).Get());
  TNetBaseListeeEssai* ecole = Instancier(0);
  TNetBaseListeeEssai* fusion = Instancier(1);
  Intf<IErreur> erreur;
  ecole->Creer(Dossier.Nom("Ecole.fen"), erreur);
  ASSERT_FALSE(erreur);
  fusion->Creer(Dossier.Nom("Fusion.fen"), erreur);
  ASSERT_FALSE(erreur);
  fusion->NomAffiche = u"Base à fusionner";

  EXPECT_EQ(NetBaseCourante(), ecole);
  EmpilerIndiceBaseCourante();
  FixerIndiceBaseCourante(1);
  EXPECT_EQ(NetBaseCourante(), fusion);
  EXPECT_EQ(BaseXiParIndice(1), fusion->BaseXi);
  DepilerIndiceBaseCourante();
  EXPECT_EQ(NetBaseCourante(), ecole);

  String texte;
  NomFichierNetBase(1, texte);
  EXPECT_EQ(texte, u"Fusion.fen");
  NomAfficheNetBase(1, texte);
  EXPECT_EQ(texte, u"Base à fusionner");
  NomAfficheNetBase(0, texte);
  EXPECT_EQ(texte, u"Ecole.fen");
  NomCompletFichierNetBase(0, texte);
  EXPECT_EQ(texte, Dossier.Nom("Ecole.fen"));
  DossierNetBase(0, texte);
  EXPECT_EQ(texte, Utf8VersChaine(Dossier.Chemin + "/"));
  EXPECT_TRUE(NetBaseActive(1));
  EXPECT_EQ(IndiceDeNetBase(fusion), 1);

  EXPECT_FALSE(SessionOuverteNetBase(1));
  fusion->Session->DebuterSession();
  EXPECT_TRUE(SessionOuverteNetBase(1));
  EXPECT_FALSE(SessionOuverteNetBase(0));

  SupprimerNetBase(0);
  EXPECT_FALSE(NetBaseExiste(0));
  EXPECT_EQ(NetBaseCourante(), nullptr);
  EXPECT_EQ(Liste->PremierRangLibre(), 0);
  EXPECT_EQ(NetBaseParIndice(1), fusion);

  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  EXPECT_FALSE(NetBaseActive(1));
  EXPECT_EQ(NetBaseParIndice(1), nullptr);
}

TEST_F(ListeNetBasesTest, AFollowerOfOneRankSeesOnlyThatRanksBases)
{
  struct TTrace
  {
    std::vector<std::string> Lignes;
    void SurSession(ISessionDeTravail* ASession)
    {
      Lignes.push_back(ASession->SessionOuverte() ? "session ouverte" : "session fermee");
    }
  };
  TTrace rang1, tous;
  auto suiveur = [](TTrace& ATrace, const Intf<IListeNetBases>& AListe, Integer ARang) {
    return CreerPossede<TAbonneurEvenementListeNetBase>(
      ARang, MethodeDe<&TTrace::SurSession>(&ATrace),
      [&ATrace](TNetBase*, TypeEvenementNetBase AEvt) {
        ATrace.Lignes.push_back("base " + std::to_string(static_cast<int>(AEvt)));
      },
      [&ATrace](TypeEvenementListeBase AEvt, TNetBase*) {
        ATrace.Lignes.push_back("liste " + std::to_string(static_cast<int>(AEvt)));
      },
      AListe);
  };
  const Intf<IListeNetBases> liste(static_cast<IListeNetBases*>(Liste.Get()));
  Possede<TAbonneurEvenementListeNetBase> suiveurRang1 = suiveur(rang1, liste, 1);
  Possede<TAbonneurEvenementListeNetBase> suiveurTous = suiveur(tous, liste, -1);

  TNetBaseListeeEssai* zero = Instancier(0);
  TNetBaseListeeEssai* un = Instancier(1);
  zero->Annoncer(TypeEvenementNetBase::evt_NomBaseChange);
  un->Annoncer(TypeEvenementNetBase::evt_FinLectureBase);
  un->Session->DebuterSession();
  Liste->SupprimerBase(0);
  TNetBaseListeeEssai* unBis = nullptr;
  Liste->SupprimerBase(1);
  unBis = Instancier(1);
  unBis->Session->DebuterSession();
  suiveurRang1.reset();
  unBis->Annoncer(TypeEvenementNetBase::evt_NomBaseChange);

  const std::string fin = "base " + std::to_string(static_cast<int>(TypeEvenementNetBase::evt_FinLectureBase));
  const std::string nom = "base " + std::to_string(static_cast<int>(TypeEvenementNetBase::evt_NomBaseChange));
  EXPECT_EQ(rang1.Lignes,
            (std::vector<std::string>{"liste 0", fin, "session ouverte", "liste 2", "liste 0", "session ouverte"}));
  EXPECT_EQ(tous.Lignes, (std::vector<std::string>{"liste 0", "liste 0", nom, fin, "session ouverte", "liste 2",
                                                   "liste 2", "liste 0", "session ouverte", nom}));
}
} // namespace
