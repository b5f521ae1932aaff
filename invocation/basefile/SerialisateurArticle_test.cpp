#include "invocation/basefile/SerialisateurArticle.h"

#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/NetXiEssai_test.h"
#include "invocation/formats/BinaryFormatter.h"

#include <gtest/gtest.h>

namespace {
class SerialisateurArticle : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserSerialisateurArticle();
  }

  Intf<ISerialisateurParametre> RelireSerialisateur(const Intf<ISerialisateurParametre>& ASerialisateur,
                                                    const Intf<IContexteSerialisation>& AContexte)
  {
    TMemoryStream flux;
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    f->EcrireObjet(Intf<IInterface>(ASerialisateur), &TFSComplet::InfoFormat);
    flux.SetPosition(0);
    f->SetContexteSerialisation(AContexte);
    return f->LireObjet(&TFSComplet::InfoFormat).As<ISerialisateurParametre>();
  }

  Possede<TXiArticlesEssai> Table = CreerPossede<TXiArticlesEssai>();
  Possede<TNetXiEssai> NetXi = CreerPossede<TNetXiEssai>(Table.get());
};

TEST_F(SerialisateurArticle, AnArticleTravelsInItsStoredForm)
{
  Intf<ISerialisateurParametre> s = TSerialisateurArticle::CreerAvec(NetXi.get());
  TypeArticleEssai a = ArticleEssai(u"Alpha", 3, TypeGenreEssai::geGymnase);
  a.Ident = 9;
  TMemoryStream flux;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  s->EcrireValeur(&a, *f, false, nullptr);
  // The same bytes as the table serialiser's stored record.
  TMemoryStream attendu;
  Possede<TBinaryFormatter> g = CreerPossede<TBinaryFormatter>(&attendu, false);
  NetXi->Serialisateur()->EcrireValeur(&a, *g, false, nullptr);
  ASSERT_EQ(flux.GetSize(), attendu.GetSize());
  EXPECT_EQ(std::memcmp(flux.Memory(), attendu.Memory(), static_cast<std::size_t>(flux.GetSize())), 0);

  flux.SetPosition(0);
  TypeArticleEssai relu;
  s->LireValeur(&relu, *f, false, nullptr);
  EXPECT_TRUE(MemesArticles(a, relu));
}

// The serialiser travels as its size and the table serialiser's name; the
// reader finds the table serialiser again by that name.
TEST_F(SerialisateurArticle, ItsDescriptionFindsTheTableAgainThroughTheContext)
{
  Intf<ISerialisateurParametre> s = TSerialisateurArticle::CreerAvec(NetXi.get());
  Intf<TContexteSerialisation> contexte(Creer<TContexteSerialisation>());
  contexte->SetObjetNomme(u"ARTICLE", NetXi.get());
  Intf<ISerialisateurParametre> relu = RelireSerialisateur(s, Intf<IContexteSerialisation>(contexte));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->TailleMemoire(), s->TailleMemoire());
  EXPECT_EQ(relu->Signature(), s->Signature());
  TypeArticleEssai a = ArticleEssai(u"Beta", 2);
  TMemoryStream flux;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  relu->EcrireValeur(&a, *f, false, nullptr);
  EXPECT_GT(flux.GetSize(), 0);

  // Without a context it only describes; with one that lacks the name the
  // read fails.
  Intf<ISerialisateurParametre> description = RelireSerialisateur(s, nullptr);
  EXPECT_THROW(description->EcrireValeur(&a, *f, false, nullptr), EInvalidOperation);
  Intf<TContexteSerialisation> vide(Creer<TContexteSerialisation>());
  EXPECT_THROW(RelireSerialisateur(s, Intf<IContexteSerialisation>(vide)), EListError);
}
} // namespace
