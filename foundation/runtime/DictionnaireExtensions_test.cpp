#include "foundation/runtime/DictionnaireExtensions.h"

#include "foundation/runtime/ThreadPrincipal.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
struct IEssaiA : virtual IInterface
{
  static constexpr TGUID IID = "{3F1D6A20-5B7C-4E21-9A0B-6C2D1E4F5A01}"_guid;
  virtual Integer Valeur() = 0;
};

struct IEssaiB : virtual IInterface
{
  static constexpr TGUID IID = "{3F1D6A20-5B7C-4E21-9A0B-6C2D1E4F5A02}"_guid;
};

constexpr TGUID GuidC = "{3F1D6A20-5B7C-4E21-9A0B-6C2D1E4F5A03}"_guid;
constexpr TGUID GuidD = "{3F1D6A20-5B7C-4E21-9A0B-6C2D1E4F5A04}"_guid;

// Counts its destructions so that a leak or a double release shows.
class TExtensionA : public TObjetInterfacable, public virtual IEssaiA
{
  XI_DECLARER_CLASSE(TExtensionA, TObjetInterfacable)
  explicit TExtensionA(int* destructions, Integer valeur = 0)
    : TObjetInterfacable(true), FDestructions(destructions), FValeur(valeur)
  {
  }
  ~TExtensionA() override { ++*FDestructions; }
  Integer Valeur() override { return FValeur; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IEssaiA>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  int* FDestructions;
  Integer FValeur;
};

class TExtensionB : public TObjetInterfacable, public virtual IEssaiB
{
  XI_DECLARER_CLASSE(TExtensionB, TObjetInterfacable)
  explicit TExtensionB(int* destructions) : TObjetInterfacable(true), FDestructions(destructions) {}
  ~TExtensionB() override { ++*FDestructions; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IEssaiB>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  int* FDestructions;
};

// On its destruction, removes another GUID from the process's registry.
class TExtensionQuiSupprime : public TExtensionA
{
  XI_DECLARER_CLASSE(TExtensionQuiSupprime, TExtensionA)
  TExtensionQuiSupprime(int* destructions, TGUID aSupprimer) : TExtensionA(destructions), FASupprimer(aSupprimer) {}
  ~TExtensionQuiSupprime() override { TSingletonDictionnaireExtensions::SupprimerExtension(FASupprimer); }

private:
  TGUID FASupprimer;
};

Intf<IInterface> Nouvelle(TObjetInterfacable* objet)
{
  return Intf<IInterface>(objet->InterfaceDeBase());
}

// Each test starts and ends with no registry and the calling thread as the
// main thread.
class SingletonDictionnaireExtensions : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DefinirThreadPrincipal();
    TClasseFinalisable::FinaliserClasses();
  }
  void TearDown() override { TClasseFinalisable::FinaliserClasses(); }

  // Extensions left registered die in TearDown, after the test body: what
  // they count must outlive the body.
  int morts = 0;
};
} // namespace

TEST(DictionnaireExtensions, OneImplementationUnderSeveralGuidsIsRemovedUnderAll)
{
  int mortsA = 0, mortsB = 0;
  TDictionnaireExtensions d;
  {
    Intf<IInterface> a = Nouvelle(Creer<TExtensionA>(&mortsA));
    d.AjouterExtension({IEssaiA::IID, GuidC}, a);
    d.AjouterExtension(IEssaiB::IID, Nouvelle(Creer<TExtensionB>(&mortsB)));
    EXPECT_EQ(d.GetExtension(IEssaiA::IID), a);
    EXPECT_EQ(d.GetExtension(GuidC), a);
    EXPECT_FALSE(d.GetExtension(GuidD));
  }
  EXPECT_EQ(mortsA, 0); // the registry's references keep it alive

  d.SupprimerExtension(GuidD); // absent: nothing happens
  d.SupprimerExtension(GuidC);
  EXPECT_FALSE(d.GetExtension(IEssaiA::IID));
  EXPECT_FALSE(d.GetExtension(GuidC));
  EXPECT_EQ(mortsA, 1);
  EXPECT_TRUE(d.GetExtension(IEssaiB::IID));
  EXPECT_EQ(mortsB, 0);

  d.ViderExtensions();
  EXPECT_FALSE(d.GetExtension(IEssaiB::IID));
  EXPECT_EQ(mortsB, 1);
  EXPECT_EQ(mortsA, 1);
}

TEST(DictionnaireExtensions, AnObjectRegisteredThroughTwoOfItsInterfacesIsOneReference)
{
  int morts = 0;
  TDictionnaireExtensions d;
  auto* objet = Creer<TExtensionA>(&morts);
  d.AjouterExtension(IEssaiA::IID, Intf<IEssaiA>(objet));
  d.AjouterExtension(GuidC, Nouvelle(objet));
  // An object's interfaces share its one IInterface, so both entries hold
  // the same reference and go together.
  d.SupprimerExtension(IEssaiA::IID);
  EXPECT_FALSE(d.GetExtension(GuidC));
  EXPECT_EQ(morts, 1);
}

TEST(DictionnaireExtensions, DuplicatesAreRefusedAndChangeNothing)
{
  int mortsA = 0, mortsB = 0;
  TDictionnaireExtensions d;
  Intf<IInterface> a = Nouvelle(Creer<TExtensionA>(&mortsA));
  Intf<IInterface> b = Nouvelle(Creer<TExtensionB>(&mortsB));
  d.AjouterExtension(IEssaiA::IID, a);
  const String avant = d.FormatterExtensions();

  struct Cas
  {
    const char* nom;
    std::vector<TGUID> guids;
  };
  const Cas cas[] = {
    {"single GUID already present", {IEssaiA::IID}},
    {"present GUID after new ones", {GuidC, GuidD, IEssaiA::IID}},
    {"GUID twice in the array", {GuidC, GuidC}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    try
    {
      if (c.guids.size() == 1)
        d.AjouterExtension(c.guids.front(), b);
      else
        d.AjouterExtension(c.guids, b);
      ADD_FAILURE() << "no error";
    }
    catch (const EListError& e)
    {
      EXPECT_EQ(e.Message(), u"Doublons non autorisés");
    }
    EXPECT_EQ(d.GetExtension(IEssaiA::IID), a);
    EXPECT_FALSE(d.GetExtension(GuidC));
    EXPECT_FALSE(d.GetExtension(GuidD));
    EXPECT_EQ(d.FormatterExtensions(), avant);
  }
  b.Vider();
  EXPECT_EQ(mortsB, 1); // the refused implementation is not held
  EXPECT_THROW(d.AjouterExtension(GuidC, nullptr), EArgumentException);
  EXPECT_FALSE(d.GetExtension(GuidC));
}

TEST(DictionnaireExtensions, FormatterExtensionsQuotesTheClassNames)
{
  int morts = 0;
  TDictionnaireExtensions d;
  EXPECT_EQ(d.FormatterExtensions(), u"");
  d.AjouterExtension(IEssaiA::IID, Nouvelle(Creer<TExtensionA>(&morts)));
  EXPECT_EQ(d.FormatterExtensions(), u"\"TExtensionA\"");
  d.AjouterExtension(IEssaiB::IID, Nouvelle(Creer<TExtensionB>(&morts)));
  // The map's order is its own.
  const String texte = d.FormatterExtensions();
  EXPECT_TRUE(texte == u"\"TExtensionA\", \"TExtensionB\"" || texte == u"\"TExtensionB\", \"TExtensionA\"")
    << ChaineVersUtf8(texte);
}

TEST(DictionnaireExtensions, FreeingTheDictionaryReleasesEachImplementationOnce)
{
  int morts = 0;
  auto* d = Creer<TDictionnaireExtensions>();
  d->AjouterExtension({IEssaiA::IID, GuidC, GuidD}, Nouvelle(Creer<TExtensionA>(&morts)));
  Liberer(d);
  EXPECT_EQ(morts, 1);
}

TEST_F(SingletonDictionnaireExtensions, AnswersOnlyOnTheMainThread)
{
  TSingletonDictionnaireExtensions::AjouterExtension(IEssaiA::IID, Nouvelle(Creer<TExtensionA>(&morts, 7)));
  // Registration is allowed from any thread.
  std::thread([&] {
    TSingletonDictionnaireExtensions::AjouterExtension(GuidC, Nouvelle(Creer<TExtensionB>(&morts)));
  }).join();

  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IEssaiA::IID));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(GuidC));
  ASSERT_TRUE(GetExtension<IEssaiA>());
  EXPECT_EQ(GetExtension<IEssaiA>()->Valeur(), 7);

  Boolean brut = true, type = true;
  std::thread([&] {
    brut = static_cast<bool>(TSingletonDictionnaireExtensions::GetExtension(IEssaiA::IID));
    type = static_cast<bool>(GetExtension<IEssaiA>());
  }).join();
  EXPECT_FALSE(brut);
  EXPECT_FALSE(type);
  TClasseFinalisable::FinaliserClasses();
  EXPECT_EQ(morts, 2) << "both extensions, registered from two threads, are released";
}

TEST_F(SingletonDictionnaireExtensions, TypedAccessorAnswersNoneForAnImplementationWithoutTheInterface)
{
  EXPECT_FALSE(GetExtension<IEssaiB>()); // nothing registered
  // Registered under IEssaiB's GUID, but the object does not offer it.
  TSingletonDictionnaireExtensions::AjouterExtension(IEssaiB::IID, Nouvelle(Creer<TExtensionA>(&morts)));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IEssaiB::IID));
  EXPECT_FALSE(GetExtension<IEssaiB>());
}

TEST_F(SingletonDictionnaireExtensions, FinalisationReleasesEveryImplementationOnce)
{
  int mortsA = 0, mortsB = 0;
  TSingletonDictionnaireExtensions::AjouterExtension({IEssaiA::IID, GuidC}, Nouvelle(Creer<TExtensionA>(&mortsA)));
  TSingletonDictionnaireExtensions::AjouterExtension(IEssaiB::IID, Nouvelle(Creer<TExtensionB>(&mortsB)));
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 1u);
  TClasseFinalisable::FinaliserClasses();
  EXPECT_EQ(mortsA, 1);
  EXPECT_EQ(mortsB, 1);
  // A later use starts a new, empty registry.
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IEssaiA::IID));
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"");
}

TEST_F(SingletonDictionnaireExtensions, AnImplementationMayUseTheRegistryWhileItIsReleased)
{
  int morts = 0;
  TSingletonDictionnaireExtensions::AjouterExtension(IEssaiA::IID,
                                                     Nouvelle(Creer<TExtensionQuiSupprime>(&morts, IEssaiB::IID)));
  TSingletonDictionnaireExtensions::AjouterExtension(IEssaiB::IID, Nouvelle(Creer<TExtensionB>(&morts)));
  TSingletonDictionnaireExtensions::SupprimerExtension(IEssaiA::IID);
  EXPECT_EQ(morts, 2);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IEssaiB::IID));

  // The same while the registry is emptied and while it is finalised.
  TSingletonDictionnaireExtensions::AjouterExtension(IEssaiA::IID,
                                                     Nouvelle(Creer<TExtensionQuiSupprime>(&morts, IEssaiB::IID)));
  TSingletonDictionnaireExtensions::ViderExtensions();
  EXPECT_EQ(morts, 3);
  TSingletonDictionnaireExtensions::AjouterExtension(IEssaiA::IID,
                                                     Nouvelle(Creer<TExtensionQuiSupprime>(&morts, IEssaiB::IID)));
  TClasseFinalisable::FinaliserClasses();
  EXPECT_EQ(morts, 4);
}
