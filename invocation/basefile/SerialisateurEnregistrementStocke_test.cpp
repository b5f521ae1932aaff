#include "invocation/basefile/SerialisateurEnregistrementStocke.h"

#include "invocation/basefile/NetXiEssai_test.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/Resultat.h"

#include <gtest/gtest.h>

namespace {
struct TypeAvecTableau
{
  Cardinal Ident = 0;
  TBytes Octets;
  Int64 Grand = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeAvecTableau*)
{
  static const TDescriptionRecord d{"TypeAvecTableau",
                                    {Champ(u"Ident", &TypeAvecTableau::Ident),
                                     Champ(u"Octets", &TypeAvecTableau::Octets),
                                     Champ(u"Grand", &TypeAvecTableau::Grand)}};
  return d;
}

struct TypeSansFormeStockee
{
  Cardinal Ident = 0;
  TClass Classe = nullptr;
};

const TDescriptionRecord& DecrireRecord(const TypeSansFormeStockee*)
{
  static const TDescriptionRecord d{
    "TypeSansFormeStockee",
    {Champ(u"Ident", &TypeSansFormeStockee::Ident), Champ(u"Classe", &TypeSansFormeStockee::Classe)}};
  return d;
}

class SerialisateurEnregistrementStocke : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserResultat(); }

  template <class T>
  void Ecrire(const Intf<ISerialisateurParametre>& s, const T& valeur)
  {
    Flux.Clear();
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&Flux, false);
    s->EcrireValeur(&valeur, *f, false, nullptr);
  }
  template <class T>
  void Lire(const Intf<ISerialisateurParametre>& s, T& valeur)
  {
    Flux.SetPosition(0);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&Flux, false);
    s->LireValeur(&valeur, *f, false, nullptr);
  }

  TMemoryStream Flux;
};

// Each field in its own size, in declaration order, and nothing else: no
// padding, no struct image.
TEST_F(SerialisateurEnregistrementStocke, WritesEachFieldInItsOwnSizeAndReadsBackEqual)
{
  Intf<ISerialisateurParametre> s = TSerialisateurEnregistrementStocke::Pour<TypeArticleEssai>();
  TypeArticleEssai a = ArticleEssai(u"Salle B", 12, TypeGenreEssai::geLabo);
  a.Ident = 0x01020304;
  Ecrire(s, a);

  Flux.SetPosition(0);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&Flux, false);
  Intf<IFormatterTypesSimples> simples(static_cast<IFormatterTypesSimples*>(f.get()));
  Cardinal ident = 0;
  TypeChaineCourte<20> nom;
  Integer valeur = 0;
  Byte actif = 9;
  Byte genre = 9;
  Double coef = 0;
  String commentaire;
  Word places[3] = {};
  EXPECT_EQ(f->LireCardinal(ident), 4);
  ASSERT_GT(GetSerialiseurType(InfoTypeDe<TypeChaineCourte<20>>(), sizeof(nom))(TypeModeSerialisation::mDeserialise,
                                                                                &nom, simples),
            0);
  EXPECT_EQ(f->LireInteger(valeur), 4);
  EXPECT_EQ(f->LireByte(actif), 1);
  EXPECT_EQ(f->LireByte(genre), 1);
  EXPECT_EQ(f->LireDouble(coef), 8);
  EXPECT_GT(f->LireString(commentaire), 0);
  for (Word& p : places)
    EXPECT_EQ(f->LireWord(p), 2);
  EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());
  EXPECT_EQ(ident, 0x01020304u);
  EXPECT_EQ(nom.Texte(), u"Salle B");
  EXPECT_EQ(valeur, 12);
  EXPECT_EQ(actif, 1);
  EXPECT_EQ(genre, 2);
  EXPECT_EQ(coef, 3.0);
  EXPECT_EQ(commentaire, u"commentaire Salle B");
  EXPECT_EQ(places[0], 12);
  EXPECT_EQ(places[2], 7);

  TypeArticleEssai relu;
  Lire(s, relu);
  EXPECT_TRUE(MemesArticles(a, relu));
}

TEST_F(SerialisateurEnregistrementStocke, DynamicArraysGoAsCountThenElements)
{
  Intf<ISerialisateurParametre> s = TSerialisateurEnregistrementStocke::Pour<TypeAvecTableau>();
  TypeAvecTableau v{7, {1, 2, 3}, -5};
  Ecrire(s, v);
  EXPECT_EQ(Flux.GetSize(), 4 + 4 + 3 + 8);
  TypeAvecTableau relu;
  Lire(s, relu);
  EXPECT_EQ(relu.Ident, 7u);
  EXPECT_EQ(relu.Octets, (TBytes{1, 2, 3}));
  EXPECT_EQ(relu.Grand, -5);
}

// Damaged bytes are refused, and the value read into keeps what it held.
TEST_F(SerialisateurEnregistrementStocke, RefusesDamagedBytesAndKeepsTheValue)
{
  Intf<ISerialisateurParametre> articles = TSerialisateurEnregistrementStocke::Pour<TypeArticleEssai>();
  Intf<ISerialisateurParametre> tableaux = TSerialisateurEnregistrementStocke::Pour<TypeAvecTableau>();

  // A Boolean that is neither 0 nor 1.
  TypeArticleEssai a = ArticleEssai(u"X", 1);
  Ecrire(articles, a);
  // Where Actif lies: after Ident, Nom and Valeur.
  Int64 positionActif = 0;
  {
    Flux.SetPosition(0);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&Flux, false);
    Intf<IFormatterTypesSimples> simples(static_cast<IFormatterTypesSimples*>(f.get()));
    Cardinal ident = 0;
    TypeChaineCourte<20> nom;
    Integer valeur = 0;
    f->LireCardinal(ident);
    GetSerialiseurType(InfoTypeDe<TypeChaineCourte<20>>(), sizeof(nom))(TypeModeSerialisation::mDeserialise, &nom,
                                                                        simples);
    f->LireInteger(valeur);
    positionActif = Flux.GetPosition();
  }
  Flux.Memory()[positionActif] = 2;
  TypeArticleEssai garde = ArticleEssai(u"garde", 2);
  EXPECT_THROW(Lire(articles, garde), EReadError);
  EXPECT_EQ(garde.Nom.Texte(), u"garde");

  // An enumeration beyond its last value.
  Ecrire(articles, a);
  Flux.Memory()[positionActif + 1] = 3;
  EXPECT_THROW(Lire(articles, garde), EReadError);

  // An array count larger than the bytes left.
  TypeAvecTableau t{1, {4}, 0};
  Ecrire(tableaux, t);
  Flux.Memory()[4] = 0xFF;
  Flux.Memory()[5] = 0xFF;
  TypeAvecTableau gardeTableau{9, {1}, 9};
  EXPECT_THROW(Lire(tableaux, gardeTableau), EReadError);
  EXPECT_EQ(gardeTableau.Ident, 9u);

  // A record cut short.
  Ecrire(tableaux, t);
  Flux.SetSize(Flux.GetSize() - 1);
  EXPECT_THROW(Lire(tableaux, gardeTableau), EReadError);
}

TEST_F(SerialisateurEnregistrementStocke, AFieldWithoutStoredFormRefusesTheRecordAtOnce)
{
  try
  {
    TSerialisateurEnregistrementStocke::Pour<TypeSansFormeStockee>();
    FAIL() << "refus attendu";
  }
  catch (const EInvalidOperation& e)
  {
    EXPECT_NE(e.Message().find(u"Classe"), String::npos);
  }
}
} // namespace
