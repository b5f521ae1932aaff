#include "foundation/typed/CustomParametre.h"

#include "foundation/serialisation/FormatterMemoire_test.h"
#include "foundation/typed/ParametreObject.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {
// Declared by no initialisation: the tests declare them, or let a write do it.
XI_DECLARER_PARAMETRE(TParametreCardinalEssai, Cardinal, TMethodesCardinal);

// Counts its destructions, so that a double free or a leak shows.
class TTemoin : public TObject
{
  XI_DECLARER_CLASSE(TTemoin, TObject)
  explicit TTemoin(int* destructions) : FDestructions(destructions) {}
  ~TTemoin() override { ++*FDestructions; }

private:
  int* FDestructions;
};

class Parametres : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserCustomParametre();
    InitialiserParametreObject();
  }
};

struct TCasParametre
{
  const char* Nom;
  std::function<void()> Verifier;
};

// A parameter made from (name, value) gives both back through its interface,
// and comes back whole from its complete form; its element form is the value
// alone.
template <class P>
TCasParametre Cas(typename P::TypeValeur valeur, std::string operationValeur)
{
  return {
    P::InfoClasse.Nom, [=] {
      using D = typename P::Descripteur;
      Intf<ICustomParametre> p(Creer<P>(u"Nom", valeur));
      EXPECT_TRUE(p->GetObjet()->LibererSurZero());
      EXPECT_EQ(U8(p->GetNom()), "Nom");
      EXPECT_EQ(D::Comparer(ParametreComme<P>(p->GetObjet())->GetValeur(), valeur, 0, nullptr), 0);
      p->GetObjet()->SetLiberer(true);
      p->GetObjet()->SetReserve(-3);

      Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
      f->CommeIFormatter()->EcrireObjet(p, &TFSComplet::InfoFormat);
      EXPECT_EQ(f->Journal, (std::vector<std::string>{"String", "Bool", "String", "Bool", "LongInt", operationValeur}));
      f->Rembobiner();
      Intf<ICustomParametre> relu = f->CommeIFormatter()->LireObjet(&TFSComplet::InfoFormat).Query<ICustomParametre>();
      ASSERT_TRUE(relu);
      EXPECT_EQ(relu->GetObjet()->ClassType(), &P::InfoClasse);
      EXPECT_EQ(U8(relu->GetNom()), "Nom");
      EXPECT_TRUE(relu->GetObjet()->GetLiberer());
      EXPECT_EQ(relu->GetObjet()->GetReserve(), -3);
      EXPECT_EQ(D::Comparer(ParametreComme<P>(relu->GetObjet())->GetValeur(), valeur, 0, nullptr), 0);

      Possede<TFormatterMemoire> elements = CreerPossede<TFormatterMemoire>();
      elements->CommeIFormatter()->EcrireObjet(p, &TFSElements::InfoFormat);
      EXPECT_EQ(elements->Journal, (std::vector<std::string>{"String", operationValeur}));
      elements->Rembobiner();
      Intf<IInterface> valeurSeule = elements->CommeIFormatter()->LireObjet(&TFSElements::InfoFormat);
      EXPECT_EQ(D::Comparer(ParametreComme<P>(valeurSeule.Query<ICustomParametre>()->GetObjet())->GetValeur(), valeur,
                            0, nullptr),
                0);
    }};
}
} // namespace

TEST_F(Parametres, EachParameterHoldsItsNamedValueAndTravelsWhole)
{
  TypeDomaine domaine;
  ASSERT_TRUE(domaine.FromString(u"[2..4,52]"));
  const TCasParametre cas[] = {
    Cas<TParametreBooleen>(true, "Bool"),
    Cas<TParametreCardinal>(4294967295u, "LongWord"),
    Cas<TParametreDateTime>(45000.75, "TDateTime"),
    Cas<TParametreDomaine>(domaine, "Int64"),
    Cas<TParametreInt64>(-1234567890123ll, "Int64"),
    Cas<TParametreInteger>(5, "LongInt"),
    Cas<TParametreReal>(2.5, "Double"),
    Cas<TParametreString>(u"Texte", "String"),
    Cas<TParametreObject>(nullptr, "String"), // "NIL", as a class name
    Cas<TParametreDuree>(TypeDuree(0.5), "Double"),
    Cas<TParametreInterface>(nullptr, "String"),
    Cas<TParametreSingle>(0.25f, "Double"),
  };
  for (const TCasParametre& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    c.Verifier();
  }
}

TEST_F(Parametres, ATypeNameLeadsToItsParameterClassAndFactory)
{
  struct Cas
  {
    const Char* Type;
    TClass Classe;
  };
  const Cas cas[] = {
    {u"Boolean", &TParametreBooleen::InfoClasse},      {u"LongWord", &TParametreCardinal::InfoClasse},
    {u"TDateTime", &TParametreDateTime::InfoClasse},   {u"typedomaine", &TParametreDomaine::InfoClasse},
    {u"INT64", &TParametreInt64::InfoClasse},          {u"LongInt", &TParametreInteger::InfoClasse},
    {u"Double", &TParametreReal::InfoClasse},          {u"string", &TParametreString::InfoClasse},
    {u"TObject", &TParametreObject::InfoClasse},       {u"TypeDuree", &TParametreDuree::InfoClasse},
    {u"IInterface", &TParametreInterface::InfoClasse}, {u"Single", &TParametreSingle::InfoClasse},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Type));
    Intf<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfoParNom(c.Type);
    ASSERT_TRUE(type);
    Intf<IAvecClasseParametre> lien = type.Query<IAvecClasseParametre>();
    ASSERT_TRUE(lien);
    Intf<IMetaInfoClasse> classe = lien->GetMetaInfoClasse();
    ASSERT_TRUE(classe);
    EXPECT_EQ(classe->GetClasse(), c.Classe);
    EXPECT_EQ(classe.Query<IAvecMetaInfoTypeDonnee>()->GetMetaInfo(), type);

    Intf<ICustomParametre> nomme = classe.Query<IInstanciateurParametre>()->Creer(u"X");
    ASSERT_TRUE(nomme);
    EXPECT_EQ(nomme->GetObjet()->ClassType(), c.Classe);
    EXPECT_EQ(U8(nomme->GetNom()), "X");
    EXPECT_FALSE(nomme->GetObjet()->GetLiberer());

    Intf<IInterface> anonyme = classe.Query<IInstanciateur>()->InstancierInterface();
    ASSERT_TRUE(anonyme);
    EXPECT_EQ(anonyme.Query<ICustomParametre>()->GetNom(), String());
  }
}

TEST_F(Parametres, DeclaringAgainChangesNothingAndTheFirstClassKeepsTheType)
{
  Intf<IMetaInfoClasse> classe = TParametreCardinal::DeclarerMetaInfoClasse();
  Intf<IInstanciateurParametre> fabrique = classe.Query<IInstanciateurParametre>();
  Intf<IAvecMetaInfoTypeDonnee> type = classe.Query<IAvecMetaInfoTypeDonnee>();
  EXPECT_EQ(TParametreCardinal::DeclarerMetaInfoClasse(), classe);
  EXPECT_EQ(classe.Query<IInstanciateurParametre>(), fabrique);
  EXPECT_EQ(classe.Query<IAvecMetaInfoTypeDonnee>(), type);

  // A second class over the same type, declared by its first write: it gets
  // its factories and its type, but the type still leads to the first class.
  Intf<ICustomParametre> essai(Creer<TParametreCardinalEssai>(u"E", 3u));
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  f->CommeIFormatter()->EcrireObjet(essai, &TFSComplet::InfoFormat);
  Intf<IMetaInfoClasse> classeEssai = TSingletonMetaInfo::GetMetaInfoClasse(&TParametreCardinalEssai::InfoClasse);
  EXPECT_TRUE(classeEssai.Query<IInstanciateurParametre>());
  EXPECT_EQ(classeEssai.Query<IAvecMetaInfoTypeDonnee>()->GetMetaInfo(), TMethodesCardinal::DeclarerMetaInfo());
  EXPECT_EQ(TMethodesCardinal::DeclarerMetaInfo().Query<IAvecClasseParametre>()->GetMetaInfoClasse(), classe);
}

TEST_F(Parametres, AnOwnedObjectIsFreedWhenReplacedOrDestroyedOnlyOnce)
{
  int destructions = 0;
  {
    Intf<ICustomParametre> p(Creer<TParametreObject>(u"Flux", nullptr));
    auto* objet = ParametreComme<TParametreObject>(p->GetObjet());
    objet->SetLiberer(true);
    TTemoin* premier = Creer<TTemoin>(&destructions);
    objet->SetValeur(premier);
    objet->SetValeur(premier); // the same object: kept
    EXPECT_EQ(destructions, 0);
    objet->SetValeur(Creer<TTemoin>(&destructions));
    EXPECT_EQ(destructions, 1);
  }
  EXPECT_EQ(destructions, 2);

  destructions = 0;
  Possede<TTemoin> garde = CreerPossede<TTemoin>(&destructions);
  {
    Intf<ICustomParametre> p(Creer<TParametreObject>(u"Flux", garde.get()));
    ParametreComme<TParametreObject>(p->GetObjet())->SetValeur(nullptr);
    ParametreComme<TParametreObject>(p->GetObjet())->SetValeur(garde.get());
  }
  EXPECT_EQ(destructions, 0);
}

TEST_F(Parametres, AssignCopiesNameOwnershipAndValueButNotTheReserve)
{
  Intf<ICustomParametre> source(Creer<TParametreInteger>(u"Source", 5));
  source->GetObjet()->SetLiberer(true);
  source->GetObjet()->SetReserve(7);
  Intf<ICustomParametre> copie(Creer<TParametreInteger>(u"Copie", 1));
  copie->GetObjet()->SetReserve(2);
  copie->GetObjet()->Assign(source->GetObjet());
  EXPECT_EQ(U8(copie->GetNom()), "Source");
  EXPECT_TRUE(copie->GetObjet()->GetLiberer());
  EXPECT_EQ(copie->GetObjet()->GetReserve(), 2);
  EXPECT_EQ(ParametreComme<TParametreInteger>(copie->GetObjet())->GetValeur(), 5);

  Intf<ICustomParametre> booleen(Creer<TParametreBooleen>(u"B", true));
  EXPECT_THROW(copie->GetObjet()->Assign(booleen->GetObjet()), EInvalidCast);
  EXPECT_THROW(copie->GetObjet()->Assign(nullptr), EInvalidCast);
  EXPECT_EQ(ParametreComme<TParametreInteger>(copie->GetObjet())->GetValeur(), 5);
  try
  {
    ParametreComme<TParametreBooleen>(copie->GetObjet());
    ADD_FAILURE() << "EInvalidCast attendue";
  }
  catch (const EInvalidCast& e)
  {
    EXPECT_EQ(U8(e.Message()),
              "Transtypage de classe incorrect : le paramètre \"Source\" est de classe TParametreInteger et non "
              "TParametreBooleen");
  }
}

TEST_F(Parametres, AssigningAnOwnedObjectSharesItWithoutOwningItTwice)
{
  int destructions = 0;
  {
    Intf<ICustomParametre> source(Creer<TParametreObject>(u"S", Creer<TTemoin>(&destructions)));
    source->GetObjet()->SetLiberer(true);
    Intf<ICustomParametre> copie(Creer<TParametreObject>(u"C", Creer<TTemoin>(&destructions)));
    copie->GetObjet()->SetLiberer(true);
    copie->GetObjet()->Assign(source->GetObjet());
    EXPECT_EQ(destructions, 1); // the copy's own object
    EXPECT_EQ(ParametreComme<TParametreObject>(copie->GetObjet())->GetValeur(),
              ParametreComme<TParametreObject>(source->GetObjet())->GetValeur());
    EXPECT_FALSE(copie->GetObjet()->GetLiberer());
  }
  EXPECT_EQ(destructions, 2);
}

TEST_F(Parametres, TheTraceIsTheClassParagraphWithTheValueAndNothingWhenDisabled)
{
  Possede<TCustomTraceur> traceur = CreerPossede<TCustomTraceur>();
  Intf<ICustomParametre> p(Creer<TParametreInteger>(u"N", 5));
  Intf<ITracable> tracable = p.Query<ITracable>();
  ASSERT_TRUE(tracable);
  EXPECT_TRUE(tracable->GetTraceActive());
  EXPECT_EQ(U8(tracable->Tracer(true, traceur.get())), "TParametreInteger\r\n  INTEGER\r\n  Valeur = 5\r\n");
  EXPECT_EQ(traceur->Indentation(), 0);

  tracable->SetTraceActive(false);
  EXPECT_EQ(tracable->Tracer(true, traceur.get()), String());
  EXPECT_EQ(tracable->TracerAttributs(traceur.get()), String());
  EXPECT_EQ(tracable->TraceDebug(), String());
}

TEST_F(Parametres, AValueTypeThatOutlivesItsParameterClassNoLongerLeadsToIt)
{
  // In a child process: the registry is freed there, with the parameter
  // classes' meta-informations, while the value type is still held.
  EXPECT_EXIT(
    {
      Intf<IMetaInfo> type = TMethodesCardinal::DeclarerMetaInfo();
      TSingletonMetaInfo::Finaliser();
      Intf<IAvecClasseParametre> lien = type.Query<IAvecClasseParametre>();
      const bool delie = lien && !lien->GetMetaInfoClasse();
      lien = nullptr;
      type = nullptr;
      std::exit(delie ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}
