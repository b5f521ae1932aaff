#include "invocation/results/DictionnaireParametres.h"

#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"
#include "invocation/results/Resultat.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <string>

namespace {
template <class P>
Intf<ICustomParametre> Parametre(StringView nom, typename P::TypeValeur valeur)
{
  return Intf<ICustomParametre>(Creer<P>(String(nom), valeur));
}

TypeDomaine Domaine(StringView texte)
{
  TypeDomaine d;
  EXPECT_TRUE(d.FromString(texte)) << ChaineVersUtf8(texte);
  return d;
}

class DictionnaireParametres : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserCustomParametre();
    D = CreerPossede<TDictionnaireParametres>();
    D->Add(u"B", Parametre<TParametreBooleen>(u"B", true));
    D->Add(u"I", Parametre<TParametreInteger>(u"I", -5));
    D->Add(u"C", Parametre<TParametreCardinal>(u"C", 4294967295u));
    D->Add(u"S", Parametre<TParametreString>(u"S", u"texte"));
    D->Add(u"R", Parametre<TParametreReal>(u"R", 2.5));
    D->Add(u"D", Parametre<TParametreDateTime>(u"D", 45000.5));
    D->Add(u"L", Parametre<TParametreInt64>(u"L", -7));
    D->Add(u"W", Parametre<TParametreDomaine>(u"W", Domaine(u"[1..3]")));
    // The empty name holds the value of a single-value change.
    D->Add(u"", Parametre<TParametreInteger>(u"", 9));
  }

  Possede<TDictionnaireParametres> D;
};
} // namespace

TEST_F(DictionnaireParametres, GettersReadEachValueByItsExactName)
{
  EXPECT_EQ(D->Count(), 9);
  EXPECT_TRUE(D->GetBoolean(u"B"));
  EXPECT_EQ(D->GetInteger(u"I"), -5);
  EXPECT_EQ(D->GetCardinal(u"C"), 4294967295u);
  EXPECT_EQ(U8(D->GetChaine(u"S")), "texte");
  EXPECT_EQ(D->GetReal(u"R"), 2.5);
  EXPECT_EQ(D->GetDateTime(u"D"), 45000.5);
  EXPECT_EQ(D->GetInt64(u"L"), -7);
  EXPECT_EQ(D->GetDomaine(u"W"), Domaine(u"[1..3]"));
  EXPECT_EQ(D->GetInteger(u""), 9);

  Boolean b = false;
  Integer i = 0;
  Cardinal c = 0;
  String s;
  Double r = 0;
  TDateTime d = 0;
  Int64 l = 0;
  TypeDomaine w;
  EXPECT_TRUE(D->TryGetBoolean(u"B", b) && b);
  EXPECT_TRUE(D->TryGetInteger(u"I", i) && i == -5);
  EXPECT_TRUE(D->TryGetCardinal(u"C", c) && c == 4294967295u);
  EXPECT_TRUE(D->TryGetChaine(u"S", s) && s == u"texte");
  EXPECT_TRUE(D->TryGetReal(u"R", r) && r == 2.5);
  EXPECT_TRUE(D->TryGetDateTime(u"D", d) && d == 45000.5);
  EXPECT_TRUE(D->TryGetInt64(u"L", l) && l == -7);
  EXPECT_TRUE(D->TryGetDomaine(u"W", w) && w == Domaine(u"[1..3]"));

  ASSERT_NE(D->GetParametre(u"I"), nullptr);
  EXPECT_EQ(D->GetParametre(u"I")->ClassType(), &TParametreInteger::InfoClasse);
  // Names are compared with their case.
  EXPECT_EQ(D->GetParametre(u"i"), nullptr);
}

TEST_F(DictionnaireParametres, AnUnknownNameIsAFileReadingErrorForGettersAndFalseForTryGetters)
{
  Integer i = 42;
  EXPECT_FALSE(D->TryGetInteger(u"i", i));
  EXPECT_EQ(i, 42);
  String s = u"intact";
  EXPECT_FALSE(D->TryGetChaine(u"Absent", s));
  EXPECT_EQ(U8(s), "intact");

  try
  {
    D->GetInteger(u"Absent");
    ADD_FAILURE() << "EExceptionLectureFichier attendue";
  }
  catch (EExceptionLectureFichier& e)
  {
    EXPECT_EQ(U8(e.Message()), "Nom de paramètres inconnu");
    Intf<IResultat> erreur = e.GetResultat();
    ASSERT_TRUE(erreur);
    EXPECT_TRUE(erreur.Query<IErreur>());
    EXPECT_EQ(U8(erreur->GetMessage()), "Nom de paramètres inconnu");
  }
  EXPECT_THROW(D->GetDomaine(u"Absent"), EExceptionLectureFichier);
}

TEST_F(DictionnaireParametres, AValueOfAnotherClassFailsTheClassCheck)
{
  Integer i = 42;
  EXPECT_THROW(D->TryGetInteger(u"B", i), EInvalidCast);
  EXPECT_EQ(i, 42);
  EXPECT_THROW(D->GetInteger(u"B"), EInvalidCast);
  // Date-times and reals have the same representation but not the same class.
  EXPECT_THROW(D->GetReal(u"D"), EInvalidCast);
  try
  {
    D->GetCardinal(u"I");
    ADD_FAILURE() << "EInvalidCast attendue";
  }
  catch (const EInvalidCast& e)
  {
    EXPECT_EQ(U8(e.Message()),
              "Transtypage de classe incorrect : le paramètre \"I\" est de classe TParametreInteger et non "
              "TParametreCardinal");
  }
}

TEST_F(DictionnaireParametres, AddRefusesDuplicatesAndMissingParameters)
{
  EXPECT_THROW(D->Add(u"I", Parametre<TParametreInteger>(u"I", 1)), EListError);
  EXPECT_EQ(D->GetInteger(u"I"), -5);
  EXPECT_THROW(D->Add(u"N", nullptr), EArgumentException);
  EXPECT_THROW(D->AddOrSetValue(u"I", nullptr), EArgumentException);
  EXPECT_FALSE(D->ContainsKey(u"N"));

  D->AddOrSetValue(u"I", Parametre<TParametreInteger>(u"I", 1));
  EXPECT_EQ(D->GetInteger(u"I"), 1);
  D->Remove(u"I");
  EXPECT_FALSE(D->ContainsKey(u"I"));
  D->Clear();
  EXPECT_EQ(D->Count(), 0);
}

TEST_F(DictionnaireParametres, AChangeCommandsPairsAreReadBackByTheirClassesFactories)
{
  // As a change command writes them: each name, then its parameter with its class.
  Possede<TBinaryFormatter> ecrivain = CreerPossede<TBinaryFormatter>();
  Intf<IFormatter> f(static_cast<IFormatter*>(ecrivain.get()));
  const struct
  {
    const Char* Nom;
    Intf<ICustomParametre> Parametre;
  } paires[] = {{u"Duree", Parametre<TParametreDuree>(u"ancien", TypeDuree(0.5))},
                {u"Semaines", Parametre<TParametreDomaine>(u"ancien", Domaine(u"[5,9..10]"))},
                {u"Libelle", Parametre<TParametreString>(u"ancien", u"Salle")}};
  for (const auto& p : paires)
  {
    f->EcrireString(p.Nom);
    f->EcrireObjet(p.Parametre, &TFSComplet::InfoFormat);
  }
  ecrivain->GetFlux()->SetPosition(0);

  Possede<TDictionnaireParametres> lus = CreerPossede<TDictionnaireParametres>();
  for (std::size_t n = 0; n < std::size(paires); ++n)
  {
    String nom;
    f->LireString(nom);
    Intf<ICustomParametre> parametre = f->LireObjet(&TFSComplet::InfoFormat).Query<ICustomParametre>();
    ASSERT_TRUE(parametre);
    parametre->GetObjet()->SetNom(nom);
    lus->Add(nom, parametre);
  }
  EXPECT_EQ(ParametreComme<TParametreDuree>(lus->GetParametre(u"Duree"))->GetValeur().FValeur, 0.5);
  EXPECT_EQ(lus->GetDomaine(u"Semaines"), Domaine(u"[5,9..10]"));
  EXPECT_EQ(U8(lus->GetChaine(u"Libelle")), "Salle");
  EXPECT_EQ(U8(lus->GetParametre(u"Libelle")->GetNom()), "Libelle");
}

TEST_F(DictionnaireParametres, ATruncatedParameterRaisesAndLeavesTheParameterAsItWas)
{
  Possede<TBinaryFormatter> ecrivain = CreerPossede<TBinaryFormatter>();
  Intf<IFormatter> f(static_cast<IFormatter*>(ecrivain.get()));
  Intf<ICustomParametre> source = Parametre<TParametreString>(u"Nouveau", u"une valeur assez longue");
  source->GetObjet()->Serialiser(f, &TFSComplet::InfoFormat);
  TStream* flux = ecrivain->GetFlux();
  flux->SetSize(flux->GetSize() - 4);
  flux->SetPosition(0);

  Intf<ICustomParametre> cible = Parametre<TParametreString>(u"Ancien", u"ancienne");
  cible->GetObjet()->SetReserve(3);
  EXPECT_ANY_THROW(cible->GetObjet()->Deserialiser(f, &TFSComplet::InfoFormat));
  EXPECT_EQ(U8(cible->GetNom()), "Ancien");
  EXPECT_EQ(cible->GetObjet()->GetReserve(), 3);
  EXPECT_EQ(U8(ParametreComme<TParametreString>(cible->GetObjet())->GetValeur()), "ancienne");
}
