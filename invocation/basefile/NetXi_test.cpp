#include "invocation/basefile/NetXi.h"

#include "invocation/basefile/NetXiEssai_test.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Counts the starts it is asked for.
class TSessionNetXiEssai : public TObjetInterfacable, public virtual ISessionDeTravail
{
  XI_DECLARER_CLASSE(TSessionNetXiEssai, TObjetInterfacable)

public:
  TSessionNetXiEssai() : TObjetInterfacable(true) {}
  void TerminerSession() override {}
  void DebuterSession() override { ++Debuts; }
  Boolean SessionOuverte() override { return false; }
  Integer Debuts = 0;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<ISessionDeTravail>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// Names are unique here.
class TXiArticlesUniquesEssai : public TXiArticlesEssai
{
  XI_DECLARER_CLASSE(TXiArticlesUniquesEssai, TXiArticlesEssai)

public:
  TXiArticlesUniquesEssai() { ParNomUnique = DeclarerIndex(true, {u"Nom"}); }
  TIndexComparaison<TypeArticleEssai>* ParNomUnique;
};

class NetXi : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    Source = CreerPossede<TXiArticlesEssai>();
    NetSource = CreerPossede<TNetXiEssai>(Source.get());
  }

  void Remplir(std::initializer_list<const Char*> ANoms)
  {
    Integer v = 1;
    for (const Char* nom : ANoms)
    {
      TypeArticleEssai a = ArticleEssai(nom, v++);
      Source->Creer(a);
    }
  }

  void Ecrire(TNetXiEssai& ANetXi)
  {
    Flux.Clear();
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&Flux, false);
    ANetXi.Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }

  void Lire(TNetXiEssai& ANetXi)
  {
    Flux.SetPosition(0);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&Flux, false);
    ANetXi.Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }

  Cardinal Mot(Int64 APosition)
  {
    Cardinal v = 0;
    std::memcpy(&v, Flux.Memory() + APosition, 4);
    return v;
  }

  static String Texte(const EResultat& e)
  {
    return FormaterResultatAvecDetail(const_cast<EResultat&>(e).GetResultat());
  }

  TMemoryStream Flux;
  Possede<TXiArticlesEssai> Source;
  Possede<TNetXiEssai> NetSource;
};

TEST_F(NetXi, ATableWrittenAndReadBackIsEqualWithItsLastIdent)
{
  Remplir({u"Alpha", u"Beta", u"Gamma"});
  Source->Supprimer(Source->NumeroDepuisIdent(3));
  EXPECT_EQ(Source->DernierIdent(), 3u);
  Ecrire(*NetSource);
  // The header: last ident, count; then the first canary.
  EXPECT_EQ(Mot(0), 3u);
  EXPECT_EQ(Mot(4), 2u);
  EXPECT_EQ(std::memcmp(Flux.Memory() + 8, "ArTi", 4), 0);

  auto copie = CreerPossede<TXiArticlesEssai>();
  auto netCopie = CreerPossede<TNetXiEssai>(copie.get());
  Lire(*netCopie);
  EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());
  EXPECT_TRUE(MemesTables(*Source, *copie));
  EXPECT_EQ(copie->DernierIdent(), 3u);
}

TEST_F(NetXi, AnEmptyTableIsTheHeaderAlone)
{
  Ecrire(*NetSource);
  ASSERT_EQ(Flux.GetSize(), 8);
  EXPECT_EQ(Mot(0), 0u);
  EXPECT_EQ(Mot(4), 0u);
}

// The article whose conversion raised is its "AnEc" canary alone: the
// reader reports it and reads the next one where it is.
TEST_F(NetXi, AnArticleNotWrittenDoesNotShiftTheNextOne)
{
  Remplir({u"Alpha", u"Beta", u"Gamma"});
  NetSource->IdentEnEchec = 2;
  try
  {
    Ecrire(*NetSource);
    FAIL() << "erreur de sérialisation attendue";
  }
  catch (const EExceptionSerializationNetDonnee& e)
  {
    EXPECT_NE(Texte(e).find(u"conversion refusée"), String::npos);
  }
  EXPECT_EQ(Mot(4), 3u);

  auto copie = CreerPossede<TXiArticlesEssai>();
  auto netCopie = CreerPossede<TNetXiEssai>(copie.get());
  try
  {
    Lire(*netCopie);
    FAIL() << "erreur de désérialisation attendue";
  }
  catch (const EExceptionDeserializationNetDonnee& e)
  {
    EXPECT_NE(Texte(e).find(u"ARTICLE - Article non écrit"), String::npos);
  }
  EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());
  Source->Supprimer(Source->NumeroDepuisIdent(2));
  EXPECT_TRUE(MemesTables(*Source, *copie));
}

TEST_F(NetXi, DamagedSectionsAreRefused)
{
  Remplir({u"Alpha", u"Beta"});
  Ecrire(*NetSource);
  const TBytes intacts(Flux.Memory(), Flux.Memory() + Flux.GetSize());
  struct TypeCas
  {
    const char* Quoi;
    Int64 Position;
    Byte Valeur;
    Int64 Taille;
    Boolean Canari;
  };
  const TypeCas cas[] = {
    {"canari faux", 8, 'X', -1, true},
    {"nombre d'articles négatif", 7, 0x80, -1, false},
    {"nombre d'articles au-delà des octets", 6, 0x10, -1, false},
    {"entête coupée", 0, 0, 5, false},
  };
  for (const TypeCas& c : cas)
  {
    SCOPED_TRACE(c.Quoi);
    Flux.Clear();
    Flux.Write(intacts.data(), static_cast<Int64>(intacts.size()));
    if (c.Taille >= 0)
      Flux.SetSize(c.Taille);
    else
      Flux.Memory()[c.Position] = c.Valeur;
    auto copie = CreerPossede<TXiArticlesEssai>();
    auto netCopie = CreerPossede<TNetXiEssai>(copie.get());
    if (c.Canari)
      EXPECT_THROW(Lire(*netCopie), EExceptionLectureFichier);
    else
      EXPECT_THROW(Lire(*netCopie), EExceptionLectureStream);
  }
}

TEST_F(NetXi, AFileWithoutCanariesIsReadWhenTheSectionSaysSo)
{
  // Two articles of the same stored size.
  Remplir({u"Alpha", u"Gamma"});
  Ecrire(*NetSource);
  TBytes sans(Flux.Memory(), Flux.Memory() + 8);
  const Int64 tailleArticle = (Flux.GetSize() - 8) / 2;
  for (Int64 position = 8; position < Flux.GetSize(); position += tailleArticle)
    sans.insert(sans.end(), Flux.Memory() + position + 4, Flux.Memory() + position + tailleArticle);
  Flux.Clear();
  Flux.Write(sans.data(), static_cast<Int64>(sans.size()));
  auto copie = CreerPossede<TXiArticlesEssai>();
  auto netCopie = CreerPossede<TNetXiEssai>(copie.get(), nullptr, u"ARTICLE", false);
  Lire(*netCopie);
  EXPECT_TRUE(MemesTables(*Source, *copie));
}

// The serialiser is the table's persistence: changes through the table get
// their idents from it and are announced; a deletion whose before-hook
// raised does not happen.
TEST_F(NetXi, ChangesThroughTheTableAreNumberedAndADeletionRefusedByItsHookDoesNotHappen)
{
  Remplir({u"Alpha", u"Beta"});
  const Cardinal n = Source->NumeroDepuisIdent(2);
  ASSERT_NE(n, 0u);
  ASSERT_EQ(NetSource->Notifications.size(), 2u);
  EXPECT_EQ(NetSource->Notifications[1], std::make_pair(cOperationCreation, n));

  NetSource->HookAvantLeve = true;
  EXPECT_THROW(Source->Supprimer(n), EInvalidOperation);
  EXPECT_TRUE(Source->ArticleExiste(n));
  EXPECT_EQ(NetSource->Notifications.size(), 2u);

  NetSource->HookAvantLeve = false;
  Source->Supprimer(n);
  EXPECT_FALSE(Source->ArticleExiste(n));
  EXPECT_EQ(NetSource->Notifications.back(), std::make_pair(cOperationSuppression, n));
}

TEST_F(NetXi, AWorkingCopyGivesTheTableNoPersistenceAndTheSerialiserTakesItsOwnAway)
{
  auto infos = Intf<TInfosBaseEssai>(Creer<TInfosBaseEssai>());
  infos->Options = 1u << static_cast<Byte>(TypeEtatNetBase::enbCopieDeTravail);
  auto table = CreerPossede<TXiArticlesEssai>();
  {
    auto net = CreerPossede<TNetXiEssai>(table.get(), Intf<IInfosNetBase>(infos));
    EXPECT_FALSE(table->GetGestionnaireModifications());
  }
  {
    auto net = CreerPossede<TNetXiEssai>(table.get());
    EXPECT_TRUE(table->GetGestionnaireModifications());
  }
  EXPECT_FALSE(table->GetGestionnaireModifications());
}
TEST_F(NetXi, EveryChangeMadeStartsTheWorkSessionARefusedOneDoesNot)
{
  Intf<TSessionNetXiEssai> session(Creer<TSessionNetXiEssai>());
  NetSource->SetSessionDeTravail(Intf<ISessionDeTravail>(session));
  Remplir({u"Alpha", u"Beta"});
  EXPECT_EQ(session->Debuts, 2);
  const Cardinal n = Source->NumeroDepuisIdent(1);
  TypeArticleEssai a;
  Source->LireArticle(n, a);
  a.Valeur = 10;
  Source->Modifier(n, a);
  EXPECT_EQ(session->Debuts, 3);
  NetSource->HookAvantLeve = true;
  EXPECT_THROW(Source->Supprimer(n), EInvalidOperation);
  EXPECT_EQ(session->Debuts, 3);
  NetSource->HookAvantLeve = false;
  Source->Supprimer(n);
  EXPECT_EQ(session->Debuts, 4);
}

TEST_F(NetXi, ARefusedCreationNamesTheIndexThatRefusedIt)
{
  auto uniques = CreerPossede<TXiArticlesUniquesEssai>();
  auto netUniques = CreerPossede<TNetXiEssai>(uniques.get());
  const String texteIndex = uniques->ParNomUnique->ToString();
  ASSERT_FALSE(texteIndex.empty());

  TypeArticleEssai a = ArticleEssai(u"Alpha", 1);
  uniques->Creer(a);
  TypeArticleEssai doublon = ArticleEssai(u"Alpha", 2);
  try
  {
    uniques->Creer(doublon);
    FAIL() << "création refusée attendue";
  }
  catch (const EResultat& e)
  {
    auto* resultat = dynamic_cast<TResultatBaseCreationImpossible*>(const_cast<EResultat&>(e).GetResultat().Get());
    ASSERT_NE(resultat, nullptr);
    EXPECT_EQ(resultat->InfosIndex(), texteIndex);
  }
  EXPECT_EQ(uniques->NbArticles(), 1);

  // Read into that table, a section holding the name twice says which
  // index refused the second article.
  Remplir({u"Beta", u"Beta"});
  Ecrire(*NetSource);
  uniques->Vider();
  Flux.SetPosition(0);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&Flux, false);
  try
  {
    netUniques->Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
    FAIL() << "erreur de lecture attendue";
  }
  catch (const EResultat& e)
  {
    const String texte = Texte(e);
    EXPECT_NE(texte.find(u"Erreur de création - " + texteIndex), String::npos) << ChaineVersUtf8(texte);
  }
  EXPECT_EQ(uniques->NbArticles(), 1);
}
} // namespace
