#include "datamodel/schoolbase/ArticlesSupprimes.h"

#include "datamodel/resources/Civilite.h"
#include "datamodel/schoolbase/ParametresQuorvel.h"

#include <gtest/gtest.h>

namespace {

TypeCivilite CiviliteArticlesSupprimes(const String& ALibelle)
{
  TypeCivilite c;
  c.Libelle = ALibelle;
  return c;
}

class ArticlesSupprimes : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (const Char* libelle : {u"M.", u"Mme", u"Dr"})
    {
      TypeCivilite c = CiviliteArticlesSupprimes(libelle);
      Numeros.push_back(Civilites->Creer(c));
    }
  }

  String Libelle(TXiClientServeur_* ATable, Cardinal AIdent)
  {
    TypeCivilite c;
    const Cardinal numero = ATable->NumeroDepuisIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    ATable->LireArticle(numero, &c);
    return c.Libelle;
  }

  Possede<TXiCivilite> Civilites = CreerPossede<TXiCivilite>();
  std::vector<Cardinal> Numeros;
};

TEST_F(ArticlesSupprimes, ADeletedArticleIsCopiedIntoATableOfItsClassAndRemovedByIdent)
{
  TArticlesSupprimes supprimes;
  EXPECT_EQ(supprimes.GetArticles(Civilites.get()), nullptr);
  const Cardinal identMme = Civilites->IdentDepuisNumero(Numeros[1]);
  const Cardinal identDr = Civilites->IdentDepuisNumero(Numeros[2]);
  supprimes.AjouterArticleSupprime(Civilites.get(), Numeros[1]);
  supprimes.AjouterArticleSupprime(Civilites.get(), Numeros[2]);

  TXiClientServeur_* copies = supprimes.GetArticles(Civilites.get());
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->ClassType(), &TXiCivilite::InfoClasse);
  EXPECT_NE(copies, Civilites.get());
  EXPECT_EQ(copies->NbArticles(), 2);
  EXPECT_EQ(Libelle(copies, identMme), u"Mme");
  EXPECT_EQ(Libelle(copies, identDr), u"Dr");

  supprimes.EnleverArticleSupprime(TArticlesSupprimes::NomDonnee(Civilites.get()), identMme);
  EXPECT_EQ(copies->NumeroDepuisIdent(identMme), 0u);
  EXPECT_EQ(copies->NbArticles(), 1);
  EXPECT_THROW(supprimes.EnleverArticleSupprime(TArticlesSupprimes::NomDonnee(Civilites.get()), identMme),
               EExceptionArticleInexistant);
  // A kind without copies: nothing to remove, nothing raised.
  EXPECT_NO_THROW(supprimes.EnleverArticleSupprime(u"TXiAutre", identDr));
  EXPECT_EQ(copies->NbArticles(), 1);
}

TEST_F(ArticlesSupprimes, ANumberTheTableDoesNotHoldMakesTheKindsTableOnly)
{
  TArticlesSupprimes supprimes;
  supprimes.AjouterArticleSupprime(Civilites.get(), 999);
  TXiClientServeur_* copies = supprimes.GetArticles(Civilites.get());
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->NbArticles(), 0);
}

TEST_F(ArticlesSupprimes, TheTeacherEditionBlockStartsEmptyAgainOnItsDefaults)
{
  TParametresQuorvel* bloc = Creer<TParametresQuorvel>();
  Possede<TParametresQuorvel> garde(bloc);
  bloc->GetCompteurIdentBaseDOrigine().SetCompteurIdent(u"TXiCivilite", 12);
  bloc->GetArticlesSupprimes().AjouterArticleSupprime(Civilites.get(), Numeros[0]);
  ASSERT_NE(bloc->GetArticlesSupprimes().GetArticles(Civilites.get()), nullptr);

  bloc->InitialiserParDefaut();
  EXPECT_TRUE(bloc->GetCompteurIdentBaseDOrigine().Compteurs().empty());
  EXPECT_EQ(bloc->GetArticlesSupprimes().GetArticles(Civilites.get()), nullptr);
}

} // namespace
