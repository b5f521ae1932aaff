#include "foundation/runtime/ObjetInterfacable.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct ITest : virtual IInterface
{
  static constexpr TGUID IID = "{6B2D1C34-0A55-4E7B-9E35-2F7C8D9A0B11}"_guid;
  virtual Integer Valeur() = 0;
};

struct IAutre : virtual IInterface
{
  static constexpr TGUID IID = "{7C3E2D45-1B66-4F8C-8F46-3A8D9EAB1C22}"_guid;
  virtual Integer Autre() = 0;
};

// Counts destructions so that a double free or a leak shows.
class TTemoin : public TObjetInterfacable, public virtual ITest
{
  XI_DECLARER_CLASSE(TTemoin, TObjetInterfacable)
  TTemoin(Boolean libererSurZero, int* destructions, Integer valeur = 0)
    : TObjetInterfacable(libererSurZero), FDestructions(destructions), FValeur(valeur)
  {
  }
  ~TTemoin() override { ++*FDestructions; }
  Integer Valeur() override { return FValeur; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<ITest>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  int* FDestructions;
  Integer FValeur;
};

class TConteneurAutre : public TObjetInterfacableExtensible, public virtual IAutre
{
  XI_DECLARER_CLASSE(TConteneurAutre, TObjetInterfacableExtensible)
  TConteneurAutre(Boolean libererSurZero, int* destructions)
    : TObjetInterfacableExtensible(libererSurZero), FDestructions(destructions)
  {
  }
  ~TConteneurAutre() override { ++*FDestructions; }
  Integer Autre() override { return 42; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IAutre>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  int* FDestructions;
};
// Counted, it aggregates its part while it is built: once built, nothing
// holds it.
class TConteneurAvecPartie : public TConteneurAutre
{
  XI_DECLARER_CLASSE(TConteneurAvecPartie, TConteneurAutre)
  TConteneurAvecPartie(int* destructions, TObjetInterfacable* partie) : TConteneurAutre(true, destructions)
  {
    partie->SetConteneur(Intf<IInterface>(InterfaceDeBase()), true);
  }
};
} // namespace

TEST(ObjetInterfacable, FreeOnLastReleaseDiesOnTheReleaseFromOneToZero)
{
  int morts = 0;
  auto* o = Creer<TTemoin>(true, &morts);
  {
    Intf<ITest> a(o);
    Intf<ITest> b = a;
    EXPECT_EQ(o->CompteurReferences(), 2);
    b.Vider();
    EXPECT_EQ(morts, 0);
  }
  EXPECT_EQ(morts, 1);
}

TEST(ObjetInterfacable, OwnedObjectSurvivesAddReleasePairs)
{
  int morts = 0;
  auto* o = Creer<TTemoin>(false, &morts);
  for (int i = 0; i < 5; ++i)
  {
    Intf<ITest> a(o);
    Intf<IInterface> b(a);
  }
  EXPECT_EQ(morts, 0);
  EXPECT_EQ(o->CompteurReferences(), 0);
  Liberer(o);
  EXPECT_EQ(morts, 1);
}

TEST(ObjetInterfacable, LibererObjetWithoutReferencesDestroysAtOnce)
{
  int morts = 0;
  LibererObjet(Creer<TTemoin>(false, &morts));
  EXPECT_EQ(morts, 1);
}

TEST(ObjetInterfacable, LibererObjetWithTwoReferencesDiesOnTheSecondRelease)
{
  int morts = 0;
  auto* o = Creer<TTemoin>(false, &morts);
  Intf<ITest> a(o), b(o);
  LibererObjet(o);
  EXPECT_EQ(morts, 0);
  a.Vider();
  EXPECT_EQ(morts, 0);
  b.Vider();
  EXPECT_EQ(morts, 1);
}

TEST(ObjetInterfacable, ExplicitFreeWhileReferencedWaitsForTheLastRelease)
{
  int morts = 0;
  auto* o = Creer<TTemoin>(false, &morts, 7);
  Intf<ITest> a(o);
  Liberer(o);
  EXPECT_EQ(morts, 0);
  EXPECT_EQ(a->Valeur(), 7);
  a.Vider();
  EXPECT_EQ(morts, 1);
}

TEST(ObjetInterfacable, ReleasesDuringConstructionDoNotDestroy)
{
  int morts = 0;
  struct TPrete : TTemoin
  {
    TPrete(int* m) : TTemoin(true, m)
    {
      Intf<ITest> temporaire(this); // 1 -> 0 before construction ends
    }
  };
  auto* o = Creer<TPrete>(&morts);
  EXPECT_EQ(morts, 0);
  Intf<ITest> a(o);
  a.Vider();
  EXPECT_EQ(morts, 1);
}

TEST(ObjetInterfacable, QueryAnswersDeclaredInterfacesAndOneBasicInterface)
{
  int morts = 0;
  Intf<ITest> t(Creer<TTemoin>(true, &morts, 3));
  Intf<IInterface> base1 = t.Query<IInterface>();
  Intf<IInterface> base2 = t.Query<IAvecConteneur>();
  EXPECT_EQ(base1.Get(), base2.Get());
  EXPECT_FALSE(t.Query<IAutre>());
  EXPECT_THROW(t.As<IAutre>(), EIntfCastError);
  void* sortie = reinterpret_cast<void*>(1);
  EXPECT_EQ(t->QueryInterface(IAutre::IID, &sortie), E_NOINTERFACE);
  EXPECT_EQ(sortie, nullptr);
}

TEST(ObjetInterfacable, SetConteneurMovesTheCountedReferencesToTheContainer)
{
  int morts = 0;
  auto* conteneur = Creer<TConteneurAutre>(false, &morts);
  auto* partie = Creer<TTemoin>(true, &morts);
  {
    Intf<ITest> r1(partie), r2(partie), r3(partie);
    EXPECT_TRUE(partie->SetConteneur(Intf<IInterface>(conteneur->InterfaceDeBase()), false));
    EXPECT_EQ(partie->CompteurReferences(), 0);
    EXPECT_EQ(conteneur->CompteurReferences(), 3);
    EXPECT_FALSE(partie->SetConteneur(Intf<IInterface>(conteneur->InterfaceDeBase()), false));
    Intf<ITest> r4(partie);
    EXPECT_EQ(conteneur->CompteurReferences(), 4);
    EXPECT_EQ(partie->GetConteneur().Get(), conteneur->InterfaceDeBase());
  }
  // The last forwarded release reached 0: the free-on-zero part died.
  EXPECT_EQ(conteneur->CompteurReferences(), 0);
  EXPECT_EQ(morts, 1);
  Liberer(conteneur);
  EXPECT_EQ(morts, 2);
}

TEST(ObjetInterfacable, DelegationDecidesWhoAnswersQueries)
{
  for (bool delegation : {true, false})
  {
    int morts = 0;
    auto* conteneur = Creer<TConteneurAutre>(false, &morts);
    auto* partie = Creer<TTemoin>(false, &morts);
    partie->SetConteneur(Intf<IInterface>(conteneur->InterfaceDeBase()), delegation);
    Intf<ITest> t(partie);
    EXPECT_EQ(static_cast<bool>(t.Query<IAutre>()), delegation);
    t.Vider();
    Liberer(partie);
    Liberer(conteneur);
    EXPECT_EQ(morts, 2);
  }
}

TEST(ObjetInterfacable, ConteneurRacineFindsTheOutermostContainer)
{
  int morts = 0;
  auto* exterieur = Creer<TConteneurAutre>(false, &morts);
  auto* milieu = Creer<TConteneurAutre>(false, &morts);
  auto* interieur = Creer<TTemoin>(false, &morts);
  milieu->SetConteneur(Intf<IInterface>(exterieur->InterfaceDeBase()), false);
  interieur->SetConteneur(Intf<IInterface>(milieu->InterfaceDeBase()), false);
  {
    EXPECT_EQ(ConteneurRacine(Intf<IInterface>(interieur->InterfaceDeBase())).Get(), exterieur->InterfaceDeBase());
    EXPECT_EQ(ConteneurRacine(Intf<IInterface>(exterieur->InterfaceDeBase())).Get(), exterieur->InterfaceDeBase());
  }
  Liberer(interieur);
  Liberer(milieu);
  Liberer(exterieur);
  EXPECT_EQ(morts, 3);
}

TEST(GardeObjet, AHoldNeverFreesWhatNothingHeldAndCarriesOutAFreeAskedMeanwhile)
{
  int morts = 0;
  // Counted, and held by nobody yet: queries under the hold leave it alive.
  auto* compte = Creer<TTemoin>(true, &morts, 7);
  {
    const TGardeObjet garde(compte);
    EXPECT_EQ(Intf<IInterface>(compte->InterfaceDeBase()).Query<ITest>()->Valeur(), 7);
  }
  EXPECT_EQ(morts, 0);
  EXPECT_EQ(compte->CompteurReferences(), 0);
  LibererObjet(compte);
  EXPECT_EQ(morts, 1);

  // Owned and freed by its owner during the hold: it dies with the hold.
  auto* possede = Creer<TTemoin>(false, &morts);
  {
    const TGardeObjet garde(possede);
    Liberer(possede);
    EXPECT_EQ(morts, 1);
  }
  EXPECT_EQ(morts, 2);

  // A part counts on its container: the hold keeps a counted container that
  // nothing holds alive as well.
  auto* partie = Creer<TTemoin>(false, &morts);
  auto* conteneur = Creer<TConteneurAvecPartie>(&morts, partie);
  ASSERT_EQ(conteneur->CompteurReferences(), 0);
  {
    const TGardeObjet garde(partie);
    EXPECT_EQ(conteneur->CompteurReferences(), 1);
    EXPECT_EQ(Intf<IInterface>(partie->InterfaceDeBase()).Query<IAutre>()->Autre(), 42);
  }
  EXPECT_EQ(morts, 2);
  EXPECT_EQ(conteneur->CompteurReferences(), 0);
  Liberer(partie);
  LibererObjet(conteneur);
  EXPECT_EQ(morts, 4);
}

TEST(ObjetInterfacableExtensible, RefusalsLeaveTheFirstRegistrationInPlace)
{
  int morts = 0;
  auto* hote = Creer<TConteneurAutre>(false, &morts);
  auto* premiere = Creer<TTemoin>(true, &morts, 1);
  Intf<IAvecConteneur> seconde(Creer<TTemoin>(true, &morts, 2));
  {
    // Extensions count on their host: it is referenced while it has them.
    Intf<IAutre> h(hote);

    // Does not implement the GUID asked for: refused, and the extension,
    // only lent to the call, is freed by its temporary reference.
    EXPECT_FALSE(hote->AjouterExtension(IAutre::IID, Intf<IAvecConteneur>(Creer<TTemoin>(true, &morts))));
    EXPECT_EQ(morts, 1);

    EXPECT_TRUE(hote->AjouterExtension(ITest::IID, Intf<IAvecConteneur>(premiere)));
    EXPECT_FALSE(hote->AjouterExtension(ITest::IID, seconde));
    EXPECT_EQ(h.As<ITest>()->Valeur(), 1);
    EXPECT_EQ(hote->CompteurReferences(), 1);

    // An extension that already has a container is refused elsewhere.
    auto* autreHote = Creer<TConteneurAutre>(true, &morts);
    Intf<IAutre> a(autreHote);
    EXPECT_FALSE(autreHote->AjouterExtension(ITest::IID, Intf<IAvecConteneur>(premiere)));
  }
  EXPECT_EQ(morts, 2); // the refused one and the second host
  Liberer(hote);
  // The host and its one extension, each exactly once.
  EXPECT_EQ(morts, 4);
  seconde.Vider();
  EXPECT_EQ(morts, 5);
}

TEST(ObjetInterfacableExtensible, ExtensionReferencesAreCountedOnTheHost)
{
  int morts = 0;
  auto* hote = Creer<TConteneurAutre>(true, &morts);
  Intf<IAutre> h(hote);
  ASSERT_TRUE(hote->AjouterExtension(ITest::IID, Intf<IAvecConteneur>(Creer<TTemoin>(true, &morts, 9))));
  Intf<ITest> viaExtension = h.As<ITest>();
  EXPECT_EQ(hote->CompteurReferences(), 2);
  // Through the extension, the host's own interfaces are reachable too.
  EXPECT_EQ(viaExtension.As<IAutre>()->Autre(), 42);
  h.Vider();
  EXPECT_EQ(morts, 0);
  // The last reference, held through the extension, frees host and extension.
  viaExtension.Vider();
  EXPECT_EQ(morts, 2);
}

namespace {
std::vector<std::string> ordre;
int relances = 0;

void FinaliserA()
{
  ordre.push_back("A");
}
void FinaliserB()
{
  ordre.push_back("B");
}
void FinaliserQuiEchoue()
{
  ordre.push_back("Echec");
  throw Exception(u"finaliser failed");
}
constexpr TInfoClasseFinalisable ClasseA{"A", &FinaliserA};
constexpr TInfoClasseFinalisable ClasseB{"B", &FinaliserB};
constexpr TInfoClasseFinalisable ClasseEchec{"Echec", &FinaliserQuiEchoue};
void FinaliserQuiAjoute()
{
  ordre.push_back("Ajoute");
  TClasseFinalisable::EnregistrerFinalisation(&ClasseB);
}
constexpr TInfoClasseFinalisable ClasseAjoute{"Ajoute", &FinaliserQuiAjoute};
void FinaliserSansFin();
constexpr TInfoClasseFinalisable ClasseSansFin{"SansFin", &FinaliserSansFin};
void FinaliserSansFin()
{
  ++relances;
  TClasseFinalisable::EnregistrerFinalisation(&ClasseSansFin);
}
} // namespace

TEST(ClasseFinalisable, FinalisersRunInReverseOrderAndSurviveFailures)
{
  ordre.clear();
  TClasseFinalisable::EnregistrerFinalisation(&ClasseA);
  TClasseFinalisable::EnregistrerFinalisation(&ClasseEchec);
  TClasseFinalisable::EnregistrerFinalisation(&ClasseAjoute);
  TClasseFinalisable::FinaliserClasses();
  EXPECT_EQ(ordre, (std::vector<std::string>{"Ajoute", "B", "Echec", "A"}));
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 0u);
}

TEST(ClasseFinalisable, AFinaliserThatAlwaysRegistersStopsAfterTheHundredAndFirstGrowth)
{
  relances = 0;
  // Earlier registrations are finalised first: a stopped run would drop them.
  TClasseFinalisable::FinaliserClasses();
  TClasseFinalisable::EnregistrerFinalisation(&ClasseSansFin);
  TClasseFinalisable::FinaliserClasses();
  EXPECT_EQ(relances, 101);
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 0u);
}
