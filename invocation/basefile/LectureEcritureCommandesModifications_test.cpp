#include "invocation/basefile/LectureEcritureCommandesModifications.h"

#include "invocation/basefile/CommandesEssai_test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class LectureEcritureCommandesModifications : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserCommandesEssai(); }

  // The bytes of a command on the server's article ANumero, made after (a
  // creation, a modification) or before (a deletion) the change.
  void Ajouter(Integer AOperation, Cardinal ANumero)
  {
    TCommandeModificationArticle commande;
    commande.Preparer(Serveur.NetXi.get(), AOperation, ANumero);
    AjouterCommande(commande);
  }
  void AjouterCommande(TCommandeModification& ACommande)
  {
    TypeCommandeSerialisee s;
    Serveur.Commandes->SerialiserCommande(&ACommande, s);
    Octets.insert(Octets.end(), s.Flux.begin(), s.Flux.end());
  }

  TCoteEssai Serveur;
  TCoteEssai Client;
  TBytes Octets;
};

TEST_F(LectureEcritureCommandesModifications, ReplayedCommandsReproduceCreationsChangesDeletionsAndParameters)
{
  // Changes on the server, each recorded as it is made.
  for (Integer i = 0; i < 3; ++i)
  {
    TypeArticleEssai a = ArticleEssai(i == 0 ? u"Alpha" : i == 1 ? u"Beta" : u"Gamma", i + 1);
    Ajouter(cOperationCreation, Serveur.Table->Creer(a));
  }
  const Cardinal beta = Serveur.Table->NumeroDepuisIdent(2);
  TypeArticleEssai b;
  Serveur.Table->LireArticle(beta, b);
  b.Valeur = 42;
  b.Commentaire = u"changé";
  Serveur.Table->Modifier(beta, b);
  Ajouter(cOperationModification, beta);
  const Cardinal alpha = Serveur.Table->NumeroDepuisIdent(1);
  Ajouter(cOperationSuppression, alpha);
  Serveur.Table->Supprimer(alpha);

  TCommandeModificationParametreBase parametre;
  parametre.SetNetDonnee(Serveur.NetParametres.get());
  parametre.Preparer(
    u"TParametresEssai", 1,
    {TParametresBase::CreerParametreInteger(7, u"VAL"), TParametresBase::CreerParametreString(u"sept", u"LIB")});
  AjouterCommande(parametre);

  // The alias travels, not the class name.
  const std::string texte(Octets.begin(), Octets.end());
  EXPECT_NE(texte.find("MA"), std::string::npos);
  EXPECT_NE(texte.find("MP"), std::string::npos);
  EXPECT_EQ(texte.find("TCOMMANDE"), std::string::npos);

  Client.Commandes->LireCommandes(Octets);
  EXPECT_TRUE(MemesTables(*Serveur.Table, *Client.Table));
  EXPECT_EQ(Client.Table->NbArticles(), 2);
  EXPECT_EQ(Client.Table->DernierIdent(), 3u);
  EXPECT_EQ(Client.Parametres->Valeur, 7);
  EXPECT_EQ(Client.Parametres->Libelle, u"sept");
}

// The client's copy must not drift silently: every command that cannot be
// applied is reported, the others still are.
TEST_F(LectureEcritureCommandesModifications, ACommandThatCannotBeAppliedIsReported)
{
  TypeArticleEssai a = ArticleEssai(u"Alpha", 1);
  const Cardinal n = Serveur.Table->Creer(a);
  Ajouter(cOperationModification, n); // the client never saw its creation
  Ajouter(cOperationCreation, n);
  Ajouter(cOperationCreation, n); // twice the same ident
  try
  {
    Client.Commandes->LireCommandes(Octets);
    FAIL() << "erreur attendue";
  }
  catch (const EExceptionApplicationCommandes& e)
  {
    Intf<IResultat> r = const_cast<EExceptionApplicationCommandes&>(e).GetResultat();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetNombreResultats(), 2);
    const String texte = FormaterResultatAvecDetail(r);
    EXPECT_NE(texte.find(u"Ident = 1"), String::npos);
    EXPECT_NE(texte.find(u"Impossible de créer un article (ARTICLE)"), String::npos);
  }
  EXPECT_EQ(Client.Table->NbArticles(), 1);
}

TEST_F(LectureEcritureCommandesModifications, AnEmptyBufferAppliesNothingAndTwoCommandsSerialiseApart)
{
  Client.Commandes->LireCommandes({});
  EXPECT_EQ(Client.Table->NbArticles(), 0);

  TypeArticleEssai a = ArticleEssai(u"Alpha", 1);
  const Cardinal n = Serveur.Table->Creer(a);
  TCommandeModificationArticle commande;
  commande.Preparer(Serveur.NetXi.get(), cOperationCreation, n);
  commande.SetActions({TypeActionCommandeSerialisee::ACS_DiffusionClient});
  TypeCommandeSerialisee premiere;
  TypeCommandeSerialisee seconde;
  Serveur.Commandes->SerialiserCommande(&commande, premiere);
  Serveur.Commandes->SerialiserCommande(&commande, seconde);
  EXPECT_EQ(premiere.Flux, seconde.Flux);
  EXPECT_TRUE(premiere.Actions.Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient));
}

TEST_F(LectureEcritureCommandesModifications, ACommandOnASectionTheClientDoesNotKnowStopsTheReplay)
{
  TypeArticleEssai a = ArticleEssai(u"Alpha", 1);
  Ajouter(cOperationCreation, Serveur.Table->Creer(a));
  Client.Contexte->SetObjetNomme(u"ARTICLE", nullptr);
  EXPECT_THROW(Client.Commandes->LireCommandes(Octets), Exception);
  EXPECT_EQ(Client.Table->NbArticles(), 0);
}
} // namespace
