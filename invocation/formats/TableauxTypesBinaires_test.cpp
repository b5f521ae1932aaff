// Typed arrays through the binary formatter.
#include "foundation/typed/TableauxTypes.h"

#include "invocation/formats/BinaryFormatter.h"
#include "invocation/formats/ObjetsEssai_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
class TableauxTypesBinaires : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserCustomParametre();
    InitialiserParametreObject();
    InitialiserTableauxTypes();
    TEssaiPoint::DeclarerMetaInfoClasse();
  }
};

Intf<IFormatter> CommeFormatter(TBinaryFormatter& f)
{
  return Intf<IFormatter>(static_cast<IFormatter*>(&f));
}

// Written whole, then read back as a new object by its class's factory.
Possede<TCustomArray> Relire(TCustomArray& tableau)
{
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>();
  f->EcrireInstance(&tableau, &TFSComplet::InfoFormat);
  f->GetFlux()->SetPosition(0);
  TObject* lu = f->LireInstance(&TFSComplet::InfoFormat);
  EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
  auto* relu = dynamic_cast<TCustomArray*>(lu);
  if (!relu)
    Liberer(lu);
  return Possede<TCustomArray>(relu);
}

struct TCasTableau
{
  const char* Nom;
  std::function<void()> Verifier;
};

// An array of A holding the values, prepared, written and read back: same
// class, options and elements (equal as the element test says).
template <class A>
TCasTableau Cas(std::vector<typename A::TypeElement> valeurs, std::function<void(A&)> preparer = {},
                std::function<bool(const typename A::TypeElement&, const typename A::TypeElement&)> egaux = {})
{
  return {A::InfoClasse.Nom, [=] {
            using T = typename A::TypeElement;
            auto memes = egaux ? egaux
                               : [](const T& a, const T& b) { return A::Descripteur::Comparer(a, b, 0, nullptr) == 0; };
            Possede<A> t = CreerPossede<A>(0, 100);
            for (const T& v : valeurs)
              t->Ajouter(v);
            if (preparer)
              preparer(*t);
            Possede<TCustomArray> lu = Relire(*t);
            ASSERT_TRUE(lu);
            ASSERT_EQ(lu->ClassType(), &A::InfoClasse);
            auto* relu = static_cast<A*>(lu.get());
            EXPECT_EQ(relu->Taille(), t->Taille());
            EXPECT_EQ(relu->GetIncrementTaille(), t->GetIncrementTaille());
            EXPECT_EQ(relu->GetLibererElements(), t->GetLibererElements());
            EXPECT_EQ(relu->GetTrie(), t->GetTrie());
            EXPECT_EQ(relu->GetModeComparaison(), t->GetModeComparaison());
            EXPECT_EQ(relu->GetToujoursTrie(), t->GetToujoursTrie());
            EXPECT_EQ(relu->GetDoublonsAutorises(), t->GetDoublonsAutorises());
            EXPECT_EQ(relu->GetTraceActive(), t->GetTraceActive());
            ASSERT_EQ(relu->NombreElements(), t->NombreElements());
            for (Integer i = 0; i < t->NombreElements(); ++i)
              EXPECT_TRUE(memes(relu->GetElement(i), t->GetElement(i))) << "element " << i;
          }};
}

Integer ValeurParametre(const Intf<IInterface>& i)
{
  Intf<ICustomParametre> p = i.Query<ICustomParametre>();
  return p ? ParametreComme<TParametreInteger>(p->GetObjet())->GetValeur() : -1;
}

Intf<IInterface> Parametre(Integer valeur)
{
  return Intf<IInterface>(static_cast<ICustomParametre*>(Creer<TParametreInteger>(u"N", valeur)));
}

TEssaiPoint* Point(Integer x)
{
  auto* p = Creer<TEssaiPoint>();
  p->X = x;
  return p;
}
} // namespace

TEST_F(TableauxTypesBinaires, EachKindOfArrayComesBackWithItsOptionsAndElements)
{
  const int vivantsAvant = TEssaiPoint::Vivants;
  const TCasTableau cas[] = {
    Cas<TArrayOfString>({u"été", u"", u"Zoé"},
                        [](TArrayOfString& t) {
                          t.SetModeComparaison(1);
                          t.SetAvecDoublons(false);
                        }),
    Cas<TArrayOfCardinal>({4294967295u, 0, 7}, [](TArrayOfCardinal& t) { t.Compacter(); }),
    Cas<TArrayOfNumero>({12, 3}, [](TArrayOfNumero& t) { t.SetToujoursTrie(true); }),
    Cas<TArrayOfInteger>({-2147483647 - 1, 5},
                         [](TArrayOfInteger& t) {
                           t.SetIncrementTaille(3);
                           t.SetTaille(7);
                           t.SetTraceActive(false);
                         }),
    Cas<TArrayOfBooleen>({true, false, true}),
    Cas<TArrayOfDuree>({TypeDuree(1.5), TypeDuree(1.0 / 1440)}),
    Cas<TArrayOfInt64>({-9223372036854775807LL - 1, 9223372036854775807LL}),
    Cas<TArrayOfReal>({3.25, -1e300}, [](TArrayOfReal& t) { t.Trier(0, nullptr); }),
    Cas<TArrayOfSingle>({1.5f, -0.25f}),
    Cas<TArrayOfDateTime>({45000.75, 0}),
    Cas<TArrayOfInterface>(
      {Parametre(8), nullptr}, {},
      [](const Intf<IInterface>& a, const Intf<IInterface>& b) { return ValeurParametre(a) == ValeurParametre(b); }),
    Cas<TArrayOfObject>(
      {Point(1), Point(2)}, [](TArrayOfObject& t) { t.SetLibererElements(true); },
      [](TObject* const& a, TObject* const& b) {
        return static_cast<TEssaiPoint*>(a)->X == static_cast<TEssaiPoint*>(b)->X;
      }),
  };
  for (const TCasTableau& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    c.Verifier();
  }
  // The owning object arrays freed what they held, originals and copies read.
  EXPECT_EQ(TEssaiPoint::Vivants, vivantsAvant);
}

TEST_F(TableauxTypesBinaires, AComparisonParameterReadBackLivesAsLongAsAnArrayUsesIt)
{
  Possede<TCustomArray> lu;
  {
    Intf<IInterface> champ = Parametre(3);
    auto* param = dynamic_cast<TObject*>(champ.Get());
    Possede<TArrayOfInteger> t = CreerPossede<TArrayOfInteger>(0, 100);
    t->AjouterTableau({9, 4, 6});
    t->Trier(0, param);
    lu = Relire(*t);
  }
  ASSERT_TRUE(lu);
  auto* relu = static_cast<TArrayOfInteger*>(lu.get());
  auto* param = dynamic_cast<TParametreInteger*>(relu->GetParamComparaison());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->GetValeur(), 3);
  // Sorted under its own parameter, so searched by bisection.
  EXPECT_TRUE(relu->GetTrie());
  Integer position = 0;
  EXPECT_FALSE(relu->Rechercher(5, position));
  EXPECT_EQ(position, 1);

  // A copy keeps it alive after the array read is gone.
  Possede<TCustomArray> copie = relu->Cloner();
  lu.reset();
  EXPECT_EQ(dynamic_cast<TParametreInteger*>(copie->GetParamComparaison())->GetValeur(), 3);
  // Sorting under another parameter lets it go.
  copie->Trier(0, nullptr);
  EXPECT_EQ(copie->GetParamComparaison(), nullptr);
}

TEST_F(TableauxTypesBinaires, AnInconsistentOrTruncatedArrayIsRefusedAndLeavesNothingBehind)
{
  // A count beyond the capacity written.
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>();
  f->EcrireMetaInfo(TArrayOfInteger::DeclarerMetaInfoClasse());
  f->EcrireInteger(1);
  f->EcrireInteger(100);
  f->EcrireBool(false);
  f->EcrireBool(true);
  f->EcrireInteger(0);
  f->EcrireInstance(nullptr, &TFSComplet::InfoFormat);
  f->EcrireBool(true);
  f->EcrireBool(false);
  f->EcrireBool(true);
  f->EcrireInteger(5);
  for (Integer i = 0; i < 5; ++i)
    f->EcrireInteger(i);
  f->GetFlux()->SetPosition(0);
  try
  {
    Liberer(f->LireInstance(&TFSComplet::InfoFormat));
    ADD_FAILURE() << "no read error";
  }
  catch (const EReadError& e)
  {
    EXPECT_EQ(ChaineVersUtf8(e.Message()), "Tableau illisible : 5 éléments pour une taille de 1");
  }

  // Objects read before the stream ran short are freed; the array read into
  // keeps its options.
  const int vivantsAvant = TEssaiPoint::Vivants;
  Possede<TArrayOfObject> source = CreerPossede<TArrayOfObject>(0, 100);
  source->SetLibererElements(true);
  source->SetToujoursTrie(true);
  source->AjouterTableau({Point(1), Point(2), Point(3)});
  Possede<TBinaryFormatter> ecrit = CreerPossede<TBinaryFormatter>();
  source->Serialiser(CommeFormatter(*ecrit), &TFSComplet::InfoFormat);
  auto* memoire = dynamic_cast<TMemoryStream*>(ecrit->GetFlux());
  auto* tronque = Creer<TMemoryStream>();
  tronque->WriteBuffer(memoire->Memory(), static_cast<Integer>(memoire->GetSize() - 2));
  tronque->SetPosition(0);
  Possede<TBinaryFormatter> lecteur = CreerPossede<TBinaryFormatter>(tronque, true);

  Possede<TArrayOfObject> cible = CreerPossede<TArrayOfObject>(0, 100);
  cible->SetIncrementTaille(5);
  EXPECT_THROW(cible->Deserialiser(CommeFormatter(*lecteur), &TFSComplet::InfoFormat), EReadError);
  EXPECT_EQ(cible->NombreElements(), 0);
  EXPECT_EQ(cible->GetIncrementTaille(), 5);
  EXPECT_FALSE(cible->GetLibererElements());
  EXPECT_FALSE(cible->GetToujoursTrie());
  source.reset();
  EXPECT_EQ(TEssaiPoint::Vivants, vivantsAvant);
}

TEST_F(TableauxTypesBinaires, AnOwnedObjectReadIntoAnInterfaceArrayLivesAsLongAsItsReferences)
{
  Possede<TArrayOfString> noms = CreerPossede<TArrayOfString>(0, 100);
  noms->Ajouter(u"Zoé");
  Possede<TArrayOfInterface> t = CreerPossede<TArrayOfInterface>(0, 100);
  t->Ajouter(Intf<IInterface>(noms->InterfaceDeBase()));
  Possede<TCustomArray> lu = Relire(*t);
  ASSERT_TRUE(lu);
  Intf<IInterface> element = static_cast<TArrayOfInterface*>(lu.get())->GetElement(0);
  lu.reset();
  // The array read is gone: the element is still whole, and goes with its
  // last reference (the leak check of the sanitized run sees it freed).
  auto* relu = dynamic_cast<TArrayOfString*>(dynamic_cast<TObject*>(element.Get()));
  ASSERT_NE(relu, nullptr);
  ASSERT_EQ(relu->NombreElements(), 1);
  EXPECT_EQ(relu->GetElement(0), u"Zoé");
}

TEST_F(TableauxTypesBinaires, AnObjectThatCannotCountItsReferencesIsRefusedAsAnInterface)
{
  Possede<TFluxSerialisable> flux = CreerPossede<TFluxSerialisable>();
  flux->WriteBuffer("abc", 3);
  Possede<TArrayOfInterface> t = CreerPossede<TArrayOfInterface>(0, 100);
  t->Ajouter(Intf<IInterface>(static_cast<IFSComplet*>(flux.get())));
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>();
  f->EcrireInstance(t.get(), &TFSComplet::InfoFormat);
  f->GetFlux()->SetPosition(0);
  try
  {
    Liberer(f->LireInstance(&TFSComplet::InfoFormat));
    ADD_FAILURE() << "no read error";
  }
  catch (const EReadError& e)
  {
    EXPECT_EQ(ChaineVersUtf8(e.Message()), "Objet lu sans compteur de références : TFluxSerialisable");
  }
}
