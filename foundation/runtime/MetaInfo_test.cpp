#include "foundation/runtime/MetaInfo.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <latch>
#include <string>
#include <thread>
#include <vector>

// The registry is process-wide: each test uses names and GUIDs of its own.

namespace {
class TResultat : public TObject
{
  XI_DECLARER_CLASSE(TResultat, TObject)
};

class TResultatDetaille : public TResultat
{
  XI_DECLARER_CLASSE(TResultatDetaille, TResultat)
};

// Two distinct classes that bear the same name.
struct EspaceA
{
  class TDoublon : public TObject
  {
    XI_DECLARER_CLASSE(TDoublon, TObject)
  };
};
struct EspaceB
{
  class TDoublon : public TObject
  {
    XI_DECLARER_CLASSE(TDoublon, TObject)
  };
};

class TFinaliseeTest : public TObject
{
  XI_DECLARER_CLASSE(TFinaliseeTest, TObject)
};

// Given GUIDs last as long as the registry: these classes get them, so that
// the other tests' classes keep none.
class TAvecGuid : public TObject
{
  XI_DECLARER_CLASSE(TAvecGuid, TObject)
};

class TAutreAvecGuid : public TObject
{
  XI_DECLARER_CLASSE(TAutreAvecGuid, TObject)
};

// The object behind an interface, to compare identities.
template <class I>
IInterface* Identite(const Intf<I>& i)
{
  return i.template Query<IInterface>().Get();
}

class TProduit : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TProduit, TObjetInterfacable)
  explicit TProduit(int* morts) : TObjetInterfacable(true), FMorts(morts) {}
  ~TProduit() override { ++*FMorts; }

private:
  int* FMorts;
};

class TProduitSansInterface : public TObject
{
  XI_DECLARER_CLASSE(TProduitSansInterface, TObject)
  explicit TProduitSansInterface(int* morts) : FMorts(morts) {}
  ~TProduitSansInterface() override { ++*FMorts; }

private:
  int* FMorts;
};

enum class TypeProduction
{
  Rien,
  Interface,
  SansInterface
};

class TInstanciateurTest : public TCustomInstanciateur
{
  XI_DECLARER_CLASSE(TInstanciateurTest, TCustomInstanciateur)
  TInstanciateurTest(TypeProduction production, int* mortsProduits, int* mortsInstanciateur)
    : TCustomInstanciateur(&TProduit::InfoClasse), FProduction(production), FMortsProduits(mortsProduits),
      FMortsInstanciateur(mortsInstanciateur)
  {
  }
  ~TInstanciateurTest() override { ++*FMortsInstanciateur; }

  TObject* Instancier() override
  {
    switch (FProduction)
    {
    case TypeProduction::Interface:
      return Creer<TProduit>(FMortsProduits);
    case TypeProduction::SansInterface:
      return Creer<TProduitSansInterface>(FMortsProduits);
    case TypeProduction::Rien:
      break;
    }
    return nullptr;
  }

private:
  TypeProduction FProduction;
  int* FMortsProduits;
  int* FMortsInstanciateur;
};
} // namespace

TEST(SingletonMetaInfo, ClassMetaInfoComesWithItsAncestryAndIsMadeOnce)
{
  Intf<IMetaInfoClasse> detaille = TSingletonMetaInfo::GetMetaInfoClasse(&TResultatDetaille::InfoClasse);
  ASSERT_TRUE(detaille);
  EXPECT_EQ(detaille->GetClasse(), &TResultatDetaille::InfoClasse);
  EXPECT_EQ(detaille->GetNom(), u"TRESULTATDETAILLE");

  Intf<IMetaInfoClasse> resultat = detaille->GetParent();
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetClasse(), &TResultat::InfoClasse);
  Intf<IMetaInfoClasse> racine = resultat->GetParent();
  ASSERT_TRUE(racine);
  EXPECT_EQ(racine->GetClasse(), &TObject::InfoClasse);
  EXPECT_EQ(racine->GetNom(), u"TOBJECT");
  EXPECT_FALSE(racine->GetParent());

  // The ancestry's are the registered ones, and asking again makes nothing new.
  EXPECT_EQ(Identite(TSingletonMetaInfo::GetMetaInfoClasse(&TResultat::InfoClasse)), Identite(resultat));
  EXPECT_EQ(Identite(TSingletonMetaInfo::GetMetaInfoClasse(&TResultatDetaille::InfoClasse)), Identite(detaille));

  // Class meta-informations have no GUID until one is asked for.
  EXPECT_FALSE(detaille.As<IGuidMetaInfo>()->GetGuidConnu());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
}

TEST(SingletonMetaInfo, ClassNamesAreUpperCaseAndFoundWhateverTheCase)
{
  Intf<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(&TResultat::InfoClasse);
  EXPECT_EQ(m->GetNom(), u"TRESULTAT");
  for (StringView nom : {u"tresultat", u"TResultat", u"TRESULTAT"})
    EXPECT_EQ(Identite(TSingletonMetaInfo::GetMetaInfoParNom(nom)), Identite(m)) << ChaineVersUtf8(nom);
}

TEST(SingletonMetaInfo, AmbiguousOrUnknownNamesFindNone)
{
  // Two classes of one name: each found by identity, the name by neither.
  Intf<IMetaInfoClasse> a = TSingletonMetaInfo::GetMetaInfoClasse(&EspaceA::TDoublon::InfoClasse);
  Intf<IMetaInfoClasse> b = TSingletonMetaInfo::GetMetaInfoClasse(&EspaceB::TDoublon::InfoClasse);
  EXPECT_NE(Identite(a), Identite(b));
  EXPECT_EQ(a->GetClasse(), &EspaceA::TDoublon::InfoClasse);
  EXPECT_EQ(b->GetClasse(), &EspaceB::TDoublon::InfoClasse);
  EXPECT_EQ(Identite(TSingletonMetaInfo::GetMetaInfoClasse(&EspaceA::TDoublon::InfoClasse)), Identite(a));
  EXPECT_EQ(Identite(TSingletonMetaInfo::GetMetaInfoClasse(&EspaceB::TDoublon::InfoClasse)), Identite(b));

  // Two declared meta-informations sharing a key through an alias.
  TSingletonMetaInfo::GetMetaInfo("{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E01}"_guid, u"AMBI1", {u"Partage"});
  TSingletonMetaInfo::GetMetaInfo("{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E02}"_guid, u"AMBI2", {u"PARTAGE"});

  for (StringView nom : {u"TDoublon", u"partage", u"PasEnregistre", u""})
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(nom)) << ChaineVersUtf8(nom);
  // Their own names remain unambiguous.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"ambi1")->GetNom(), u"AMBI1");
}

TEST(SingletonMetaInfo, DeclaredMetaInfoKeepsItsFirstNameAndAliases)
{
  constexpr TGUID guid = "{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E10}"_guid;
  Intf<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfo(guid, u"DURÉE_T", {u"Délai_T", u"durée_t"});
  EXPECT_EQ(m->GetNom(), u"DURÉE_T");
  Intf<IGuidMetaInfo> g = m.As<IGuidMetaInfo>();
  EXPECT_TRUE(g->GetGuidConnu());
  EXPECT_EQ(g->GetGuid(), guid);
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(m), guid);

  // Already registered under the GUID: the new name and aliases are ignored.
  Intf<IMetaInfo> encore = TSingletonMetaInfo::GetMetaInfo(guid, u"AUTRE_T", {u"ALIAS_AUTRE_T"});
  EXPECT_EQ(Identite(encore), Identite(m));
  EXPECT_EQ(encore->GetNom(), u"DURÉE_T");
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"AUTRE_T"));
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"ALIAS_AUTRE_T"));

  // Name and aliases, in any case (an alias equal to the name but for case
  // does not make the name ambiguous).
  for (StringView nom : {u"durée_t", u"DÉLAI_T", u"délai_t"})
    EXPECT_EQ(Identite(TSingletonMetaInfo::GetMetaInfoParNom(nom)), Identite(m)) << ChaineVersUtf8(nom);
}

TEST(SingletonMetaInfo, GivenGuidIsStableAndFindsTheClassMetaInfo)
{
  Intf<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(&TAvecGuid::InfoClasse);
  const TGUID guid = TSingletonMetaInfo::GetGuidMetaInfo(m);
  EXPECT_FALSE(guid.EstVide());
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(m), guid);
  EXPECT_TRUE(m.As<IGuidMetaInfo>()->GetGuidConnu());
  EXPECT_EQ(m.As<IGuidMetaInfo>()->GetGuid(), guid);

  Intf<IMetaInfo> parGuid = TSingletonMetaInfo::GetMetaInfo(guid, u"NOM_IGNORE_T");
  EXPECT_EQ(Identite(parGuid), Identite(m));
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"NOM_IGNORE_T"));

  // Another class gets another GUID.
  EXPECT_NE(TSingletonMetaInfo::GetGuidMetaInfo(TSingletonMetaInfo::GetMetaInfoClasse(&TAutreAvecGuid::InfoClasse)),
            guid);
  EXPECT_THROW(TSingletonMetaInfo::GetGuidMetaInfo(nullptr), EArgumentException);
}

TEST(SingletonMetaInfo, NamesListEveryKeyOnceInOrder)
{
  TSingletonMetaInfo::GetMetaInfo("{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E20}"_guid, u"Liste_T2", {u"liste_t1"});
  TSingletonMetaInfo::GetMetaInfo("{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E21}"_guid, u"LISTE_T3", {u"LISTE_T1"});
  TSingletonMetaInfo::GetMetaInfoClasse(&TResultatDetaille::InfoClasse);
  TSingletonMetaInfo::GetMetaInfoParNom(u"LISTE_T0_JAMAIS_ENREGISTRE");

  const std::vector<String> noms = TSingletonMetaInfo::GetNoms();
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
  EXPECT_EQ(std::adjacent_find(noms.begin(), noms.end()), noms.end());
  std::vector<String> miens;
  std::copy_if(noms.begin(), noms.end(), std::back_inserter(miens),
               [](const String& n) { return n.starts_with(u"LISTE_T"); });
  // The shared alias is one key, though it names two meta-informations.
  EXPECT_EQ(miens, (std::vector<String>{u"LISTE_T1", u"LISTE_T2", u"LISTE_T3"}));
  for (StringView classe : {u"TRESULTATDETAILLE", u"TRESULTAT", u"TOBJECT"})
    EXPECT_TRUE(std::binary_search(noms.begin(), noms.end(), String(classe))) << ChaineVersUtf8(classe);
}

TEST(MetaInfo, AnswersWithTheMetaInfoOfItsOwnClass)
{
  Intf<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(&TResultat::InfoClasse);
  Intf<IMetaInfoClasse> deLaMetaInfo = m.As<IAvecMetaInfoClasse>()->GetMetaInfoClasse();
  EXPECT_EQ(deLaMetaInfo->GetClasse(), &TMetaInfoClasse::InfoClasse);
  EXPECT_EQ(deLaMetaInfo->GetNom(), u"TMETAINFOCLASSE");
  EXPECT_EQ(deLaMetaInfo->GetParent()->GetClasse(), &TMetaInfo::InfoClasse);
}

TEST(Instanciateur, InstancierInterfaceAnswersTheNewObjectOrNone)
{
  int produits = 0;
  int instanciateurs = 0;
  {
    Intf<IInstanciateur> avec(Creer<TInstanciateurTest>(TypeProduction::Interface, &produits, &instanciateurs));
    Intf<IInterface> objet = avec->InstancierInterface();
    ASSERT_TRUE(objet);
    EXPECT_EQ(objet.Query<IAvecConteneur>().Get(), objet.Get()); // the basic interface
    objet.Vider();
    EXPECT_EQ(produits, 1); // free on its last release

    Intf<IInstanciateur> rien(Creer<TInstanciateurTest>(TypeProduction::Rien, &produits, &instanciateurs));
    EXPECT_FALSE(rien->InstancierInterface());

    // An object without interfaces cannot be handed out: it is freed, not lost.
    Intf<IInstanciateur> sans(Creer<TInstanciateurTest>(TypeProduction::SansInterface, &produits, &instanciateurs));
    EXPECT_FALSE(sans->InstancierInterface());
    EXPECT_EQ(produits, 2);
  }
  EXPECT_EQ(instanciateurs, 3);
}

TEST(Instanciateur, AttachedFactoryIsFoundThroughItsMetaInfoAndDiesOnceWithIt)
{
  int produits = 0;
  int instanciateurs = 0;
  Intf<IMetaInfo> m(Creer<TMetaInfo>("{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E20}"_guid, u"USINE_T", true));
  EXPECT_FALSE(m.Query<IInstanciateur>());
  auto* usine = Creer<TInstanciateurTest>(TypeProduction::Interface, &produits, &instanciateurs);
  ASSERT_TRUE(m->AjouterExtension(IInstanciateur::IID, Intf<IAvecConteneur>(usine)));

  Intf<IInstanciateur> trouvee = m.Query<IInstanciateur>();
  ASSERT_TRUE(trouvee);
  EXPECT_EQ(trouvee.Get(), static_cast<IInstanciateur*>(usine));
  EXPECT_TRUE(trouvee->InstancierInterface());
  EXPECT_EQ(produits, 1);

  // The factory keeps its meta-information alive, and dies with it.
  m.Vider();
  EXPECT_EQ(instanciateurs, 0);
  EXPECT_EQ(trouvee.As<IMetaInfo>()->GetNom(), u"USINE_T");
  trouvee.Vider();
  EXPECT_EQ(instanciateurs, 1);
}

TEST(SingletonMetaInfo, FinalisationFreesTheRegistryAndALaterUseMakesANewOne)
{
  constexpr TGUID guid = "{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E30}"_guid;
  // From a registry of this test's own, whatever ran before.
  TClasseFinalisable::FinaliserClasses();
  int produits = 0;
  int instanciateurs = 0;
  {
    Intf<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfo(guid, u"FINAL_T");
    ASSERT_TRUE(m->AjouterExtension(IInstanciateur::IID, Intf<IAvecConteneur>(Creer<TInstanciateurTest>(
                                                           TypeProduction::Rien, &produits, &instanciateurs))));
  }
  Intf<IMetaInfoClasse> tenue = TSingletonMetaInfo::GetMetaInfoClasse(&TFinaliseeTest::InfoClasse);
  EXPECT_GE(TClasseFinalisable::NombreClassesEnregistrees(), 1u);

  TClasseFinalisable::FinaliserClasses();
  // Only the registry held the declared meta-information: it died, and its
  // factory with it. The one still held elsewhere lives on.
  EXPECT_EQ(instanciateurs, 1);
  EXPECT_EQ(tenue->GetNom(), u"TFINALISEETEST");
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 0u);

  // A new registry, registered again for finalisation, that knows nothing
  // of the old one.
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"FINAL_T"));
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 1u);
  Intf<IMetaInfo> nouvelle = TSingletonMetaInfo::GetMetaInfo(guid, u"FINAL_T");
  EXPECT_FALSE(nouvelle.Query<IInstanciateur>());
  Intf<IMetaInfoClasse> autre = TSingletonMetaInfo::GetMetaInfoClasse(&TFinaliseeTest::InfoClasse);
  EXPECT_NE(Identite(autre), Identite(tenue));
  EXPECT_EQ(Identite(TSingletonMetaInfo::GetMetaInfoClasse(&TFinaliseeTest::InfoClasse)), Identite(autre));
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 1u);
}

TEST(SingletonMetaInfo, TheLockIsReenteredByItsHolderAndExcludesOtherThreads)
{
  TSingletonMetaInfo::EntrerSectionCritique();
  TSingletonMetaInfo::EntrerSectionCritique();
  // The lookups take the lock once more.
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoClasse(&TResultat::InfoClasse));

  std::atomic<bool> fait{false};
  std::thread autre([&] {
    TSingletonMetaInfo::GetMetaInfoParNom(u"TRESULTAT");
    fait = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fait);
  TSingletonMetaInfo::SortirSectionCritique();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fait); // still held once
  TSingletonMetaInfo::SortirSectionCritique();
  autre.join();
  EXPECT_TRUE(fait);
}

namespace {
constexpr int NombreFils = 4;
constexpr TInfoClasse ClassesFils[NombreFils] = {
  {"TFilsUn", &TResultat::InfoClasse},
  {"TFilsDeux", &TResultat::InfoClasse},
  {"TFilsTrois", &TResultat::InfoClasse},
  {"TFilsQuatre", &TResultat::InfoClasse},
};
} // namespace

TEST(SingletonMetaInfo, LookupsFromSeveralThreadsKeepTheRegistryWhole)
{
  // Each thread works on meta-informations of its own, so that only the
  // registry itself is shared; every lookup inserts.
  constexpr int Tours = 300;
  std::vector<int> erreurs(NombreFils, 0);
  std::latch depart(NombreFils);
  std::vector<std::thread> fils;
  for (int f = 0; f < NombreFils; ++f)
    fils.emplace_back([&, f] {
      depart.arrive_and_wait();
      Intf<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(&ClassesFils[f]);
      const TGUID guidClasse = TSingletonMetaInfo::GetGuidMetaInfo(classe);
      for (int i = 0; i < Tours; ++i)
      {
        TGUID guid = "{0D7A1E10-5C4B-4E21-9A77-3B1F2C9D8E40}"_guid;
        guid.D2 = static_cast<Word>(f);
        guid.D3 = static_cast<Word>(i);
        const String nom = u"FIL_T" + AsciiVersChaine(std::to_string(f * Tours + i));
        Intf<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfo(guid, nom);
        if (m->GetNom() != nom || TSingletonMetaInfo::GetGuidMetaInfo(m) != guid)
          ++erreurs[f];
        if (Identite(TSingletonMetaInfo::GetMetaInfoClasse(&ClassesFils[f])) != Identite(classe) ||
            TSingletonMetaInfo::GetGuidMetaInfo(classe) != guidClasse)
          ++erreurs[f];
      }
    });
  for (std::thread& t : fils)
    t.join();
  EXPECT_EQ(erreurs, std::vector<int>(NombreFils, 0));
  for (int f = 0; f < NombreFils; ++f)
  {
    const String nom = u"FIL_T" + AsciiVersChaine(std::to_string(f * Tours + Tours - 1));
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(nom)->GetNom(), nom);
  }
}
