#include "invocation/basedisk/NetBase.h"

#include "invocation/basedisk/NetBaseEssai_test.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class NetBase : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserBaseDisqueEssai(); }

  static String Texte(const Intf<IErreur>& AErreur)
  {
    return AErreur ? FormaterResultatAvecDetail(Intf<IResultat>(AErreur)) : String();
  }
  static String Texte(const EExceptionNet& AException)
  {
    Intf<IResultat> r = const_cast<EExceptionNet&>(AException).GetResultat();
    return r ? FormaterResultatAvecDetail(r) : AException.Message();
  }

  static void Remplir(TXiArticlesEssai& ATable, Integer ANombre, Integer ADebut = 1)
  {
    for (Integer i = ADebut; i < ADebut + ANombre; ++i)
    {
      TypeArticleEssai a = ArticleEssai(u"Article " + Utf8VersChaine(std::to_string(i)), i);
      ATable.Creer(a);
    }
  }

  static void Ouvrir(TBaseDisqueEssai& ABase, const String& ANom, Intf<IErreur>& AErreur,
                     TypeModeOuvertureFichier AMode = TypeModeOuvertureFichier::GOF_LectureEcriture)
  {
    ABase->Ouvrir(ANom, {AMode}, AErreur);
  }

  TDossierEssai Dossier;
  String Fichier = Dossier.Nom("essai.fen");
};

TEST_F(NetBase, ABaseCreatedWrittenReadBackAndWrittenAgainReopensEqual)
{
  TBaseDisqueEssai source;
  Intf<IErreur> erreur;
  source->Creer(Fichier, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_TRUE(source->EstChargee());
  EXPECT_EQ(source->GetIdentifiant().size(), 38u);
  Remplir(*source.BaseXi->Salles, 40);
  Remplir(*source.BaseXi->Cours, 7, 100);
  source->Enregistrer(erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));

  // Read back by a second base, sharing the file for reading only.
  {
    TBaseDisqueEssai lue;
    Ouvrir(lue, Fichier, erreur, TypeModeOuvertureFichier::GOF_LectureSeule);
    ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
    EXPECT_TRUE(MemesTables(*source.BaseXi->Salles, *lue.BaseXi->Salles));
    EXPECT_TRUE(MemesTables(*source.BaseXi->Cours, *lue.BaseXi->Cours));
    EXPECT_EQ(lue->GetIdentifiant(), source->GetIdentifiant());
    EXPECT_EQ(lue->VersionFichier(), cVersionProgrammeEssai);
  }

  // Changed and written again: the new content replaces the old whole.
  TypeArticleEssai a;
  const Cardinal n = source.BaseXi->Salles->NumeroDepuisIdent(3);
  source.BaseXi->Salles->LireArticle(n, a);
  a.Valeur = 333;
  source.BaseXi->Salles->Modifier(n, a);
  source.BaseXi->Cours->Supprimer(source.BaseXi->Cours->NumeroDepuisIdent(2));
  source->Enregistrer(erreur);
  ASSERT_FALSE(erreur);
  source->FermerBase();
  EXPECT_FALSE(source->EstChargee());
  EXPECT_EQ(source.BaseXi->Salles->NbArticles(), 0);

  TBaseDisqueEssai rouverte;
  Ouvrir(rouverte, Fichier, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(rouverte.BaseXi->Salles->NbArticles(), 40);
  EXPECT_EQ(rouverte.BaseXi->Cours->NbArticles(), 6);
  TypeArticleEssai relu;
  rouverte.BaseXi->Salles->LireArticle(rouverte.BaseXi->Salles->NumeroDepuisIdent(3), relu);
  EXPECT_EQ(relu.Valeur, 333);
  // Nothing left beside the file.
  EXPECT_EQ(Dossier.NombreFichiers(), 1u);
}

TEST_F(NetBase, CommandsAppendedBetweenSavesSurviveAReopen)
{
  std::vector<TypeArticleEssai> attendus;
  {
    TBaseDisqueEssai base;
    Intf<IErreur> erreur;
    base->Creer(Fichier, erreur);
    Remplir(*base.BaseXi->Salles, 3);
    base->Enregistrer(erreur);
    ASSERT_FALSE(erreur);
    const auto taille = std::filesystem::file_size(ChaineVersUtf8(Fichier));

    base->CreerArticle(base->NetSalles(), ArticleEssai(u"Nouvelle", 50));
    base->ModifierValeur(base->NetSalles(), 2, 222);
    base->SupprimerArticle(base->NetSalles(), 1);
    base->CreerArticle(base->NetCours(), ArticleEssai(u"Maths", 7));
    EXPECT_FALSE(base->Fichier()->EcrituresEnAttente());
    EXPECT_GT(std::filesystem::file_size(ChaineVersUtf8(Fichier)), taille);
    attendus = ArticlesParIdent(*base.BaseXi->Salles);
    // Closed without saving: the commands are all the file has of them.
    base->FermerBase();
  }
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  Ouvrir(base, Fichier, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(base->Fichier()->NombreCommandesLues(), 4);
  const auto relus = ArticlesParIdent(*base.BaseXi->Salles);
  ASSERT_EQ(relus.size(), attendus.size());
  for (std::size_t i = 0; i < relus.size(); ++i)
    EXPECT_TRUE(MemesArticles(relus[i], attendus[i])) << i;
  EXPECT_EQ(base.BaseXi->Cours->NbArticles(), 1);

  // A save folds them into the image: none is left to replay.
  base->Enregistrer(erreur);
  base->FermerBase();
  TBaseDisqueEssai apres;
  Ouvrir(apres, Fichier, erreur);
  EXPECT_EQ(apres->Fichier()->NombreCommandesLues(), 0);
  const auto resauves = ArticlesParIdent(*apres.BaseXi->Salles);
  ASSERT_EQ(resauves.size(), attendus.size());
  for (std::size_t i = 0; i < resauves.size(); ++i)
    EXPECT_TRUE(MemesArticles(resauves[i], attendus[i])) << i;
}

TEST_F(NetBase, ATornLastCommandIsLeftOutWithAMessageAndCutOffTheFile)
{
  {
    TBaseDisqueEssai base;
    Intf<IErreur> erreur;
    base->Creer(Fichier, erreur);
    Remplir(*base.BaseXi->Salles, 3);
    base->Enregistrer(erreur);
    base->ModifierValeur(base->NetSalles(), 1, 101);
    base->ModifierValeur(base->NetSalles(), 2, 202);
    base->FermerBase();
  }
  // A crash in the middle of the second append.
  const auto complet = std::filesystem::file_size(ChaineVersUtf8(Fichier));
  std::filesystem::resize_file(ChaineVersUtf8(Fichier), complet - 9);
  {
    TBaseDisqueEssai base;
    Intf<IErreur> erreur;
    Ouvrir(base, Fichier, erreur);
    ASSERT_TRUE(erreur);
    EXPECT_NE(Texte(erreur).find(u"incomplète"), String::npos) << ChaineVersUtf8(Texte(erreur));
    EXPECT_EQ(base->Fichier()->NombreCommandesLues(), 1);
    TypeArticleEssai a;
    base.BaseXi->Salles->LireArticle(base.BaseXi->Salles->NumeroDepuisIdent(1), a);
    EXPECT_EQ(a.Valeur, 101);
    base.BaseXi->Salles->LireArticle(base.BaseXi->Salles->NumeroDepuisIdent(2), a);
    EXPECT_EQ(a.Valeur, 2);
    // The next change goes after the complete ones and is read back.
    base->ModifierValeur(base->NetSalles(), 3, 303);
    base->FermerBase();
  }
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  Ouvrir(base, Fichier, erreur);
  EXPECT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(base->Fichier()->NombreCommandesLues(), 2);
  TypeArticleEssai a;
  base.BaseXi->Salles->LireArticle(base.BaseXi->Salles->NumeroDepuisIdent(3), a);
  EXPECT_EQ(a.Valeur, 303);
}

TEST_F(NetBase, AFileOfALaterVersionIsRefused)
{
  {
    TBaseDisqueEssai future(TypeVersion{{23, 0, 0, 0}, u"Essai"});
    Intf<IErreur> erreur;
    future->Creer(Fichier, erreur);
    ASSERT_FALSE(erreur);
    future->FermerBase();
  }
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  try
  {
    Ouvrir(base, Fichier, erreur);
    FAIL() << "refus attendu";
  }
  catch (const EExceptionNet& e)
  {
    EXPECT_EQ(Texte(e).find(u"Lecture de base ultérieure impossible"), 0u) << ChaineVersUtf8(Texte(e));
  }
  EXPECT_FALSE(base->EstChargee());
}

TEST_F(NetBase, AnOlderFileHoldingCommandsIsRefusedAfterItsSectionsWereRead)
{
  {
    TBaseDisqueEssai ancienne(TypeVersion{{21, 0, 0, 0}, u"Essai"});
    Intf<IErreur> erreur;
    ancienne->Creer(Fichier, erreur);
    Remplir(*ancienne.BaseXi->Salles, 2);
    ancienne->Enregistrer(erreur);
    ancienne->ModifierValeur(ancienne->NetSalles(), 1, 11);
    ancienne->FermerBase();
  }
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  EXPECT_THROW(Ouvrir(base, Fichier, erreur), EExceptionAbandonLecture);
  EXPECT_FALSE(base->EstChargee());
  EXPECT_EQ(base.BaseXi->Salles->NbArticles(), 0);
  EXPECT_FALSE(base->Fichier()->GetFichierOuvert());

  // Without commands the same older file opens, converted.
  {
    TBaseDisqueEssai ancienne(TypeVersion{{21, 0, 0, 0}, u"Essai"});
    Ouvrir(ancienne, Fichier, erreur);
    ancienne->Enregistrer(erreur);
    ancienne->FermerBase();
  }
  Ouvrir(base, Fichier, erreur);
  EXPECT_TRUE(base->EstChargee());
  EXPECT_EQ(base.BaseXi->Salles->NbArticles(), 2);
  EXPECT_EQ(base->VersionFichier(), (TypeVersion{21, 0, 0, 0}));
  EXPECT_EQ(base->Version(), cVersionProgrammeEssai);
  EXPECT_FALSE(base->AEtat(TypeEtatNetBase::enbDonneesAnciennes));
}

TEST_F(NetBase, AWriteWhoseSectionFailedLeavesTheGoodFileAsItWas)
{
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  Remplir(*base.BaseXi->Salles, 4);
  base->Enregistrer(erreur);
  const auto avant = ContenuFichier(Fichier);

  base->NetSalles()->IdentEnEchec = 2;
  try
  {
    base->Enregistrer(erreur);
    FAIL() << "échec attendu";
  }
  catch (const EExceptionEcritureFichier& e)
  {
    EXPECT_NE(Texte(e).find(u"n'a pas été remplacé"), String::npos) << ChaineVersUtf8(Texte(e));
  }
  EXPECT_EQ(ContenuFichier(Fichier), avant);
  EXPECT_EQ(Dossier.NombreFichiers(), 1u);
  // The base stays usable: its commands still go to the file.
  base->NetSalles()->IdentEnEchec = 0;
  base->ModifierValeur(base->NetSalles(), 1, 9);
  EXPECT_GT(ContenuFichier(Fichier).size(), avant.size());
}

TEST_F(NetBase, OpeningAMissingFileOrALockedOneFails)
{
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  try
  {
    Ouvrir(base, Dossier.Nom("absent.fen"), erreur);
    FAIL() << "échec attendu";
  }
  catch (const EExceptionNet& e)
  {
    EXPECT_EQ(Texte(e), u"Le fichier n'existe pas !");
  }
  EXPECT_EQ(Dossier.NombreFichiers(), 0u);

  TBaseDisqueEssai premiere;
  premiere->Creer(Fichier, erreur);
  // Every mode refused: the file stays closed and the read says so.
  try
  {
    Ouvrir(base, Fichier, erreur, TypeModeOuvertureFichier::GOF_LectureEcriture);
    FAIL() << "échec attendu";
  }
  catch (const EExceptionAbandonLecture& e)
  {
    EXPECT_NE(Texte(e).find(u"non verrouillé"), String::npos) << ChaineVersUtf8(Texte(e));
  }
  EXPECT_FALSE(base->EstChargee());
  EXPECT_TRUE(premiere->EstChargee());
}

TEST_F(NetBase, StatesAndEventsFollowTheLifeCycle)
{
  // Before the base: its destruction is announced too.
  std::vector<TypeEvenementNetBase> evenements;
  TBaseDisqueEssai base;
  base->AbonnerEvenements([&](TNetBase*, TypeEvenementNetBase AEvenement) { evenements.push_back(AEvenement); });
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  using E = TypeEvenementNetBase;
  EXPECT_NE(std::find(evenements.begin(), evenements.end(), E::evt_NomBaseChange), evenements.end());
  EXPECT_NE(std::find(evenements.begin(), evenements.end(), E::evt_FinLectureBase), evenements.end());
  EXPECT_EQ(evenements.back(), E::evt_FinLectureParametresUtilisateurs);

  base->AjouterEtat(TypeEtatNetBase::enbEcriturePourEnvoi);
  EXPECT_TRUE(base->GetIdentifiant().empty());
  base->RetirerEtat(TypeEtatNetBase::enbEcriturePourEnvoi);
  EXPECT_EQ(base->GetIdentifiant().size(), 38u);

  // A base sent as a stream reads back the same.
  Remplir(*base.BaseXi->Salles, 3);
  TMemoryStream flux;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  base->Ecrire(Intf<IBinaryFormatter>(static_cast<IBinaryFormatter*>(f.get())), erreur);
  ASSERT_FALSE(erreur);
  flux.SetPosition(0);
  TBaseDisqueEssai copie;
  copie->LireBaseDepuisStream(Intf<IBinaryFormatter>(static_cast<IBinaryFormatter*>(f.get())), erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_TRUE(MemesTables(*base.BaseXi->Salles, *copie.BaseXi->Salles));
  EXPECT_TRUE(copie->EstChargee());

  evenements.clear();
  base->FermerBase();
  ASSERT_FALSE(evenements.empty());
  EXPECT_EQ(evenements.front(), E::evt_AvantFermetureBase);
  EXPECT_TRUE(base->NomFichier().empty());
}

TEST_F(NetBase, TheBaseOfTablesUsesTheClientProxiesUnlessInAServerSection)
{
  TBaseDisqueEssai base;
  auto* locaux = Creer<TListeProxiesServicesInvocables>();
  auto* client = Creer<TListeProxiesServicesInvocables>();
  base->SetProxiesLocaux(locaux);
  EXPECT_EQ(base.BaseXi->Proxies(), locaux);
  base->SetProxiesClient(client);
  EXPECT_EQ(base.BaseXi->Proxies(), client);
  EXPECT_EQ(base->GetListeProxies(), client);
  base->EntrerSectionServeur();
  EXPECT_EQ(base.BaseXi->Proxies(), locaux);
  base->SortirSectionServeur();
  base->SortirSectionServeur();
  EXPECT_EQ(base.BaseXi->Proxies(), client);
}

TEST_F(NetBase, WrittenUnderAnotherNameTheBaseMovesOrLeavesACopy)
{
  const String autre = Dossier.Nom("autre.fen");
  const String copie = Dossier.Nom("copie.fen");
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  Remplir(*base.BaseXi->Salles, 5);
  base->Enregistrer(erreur);
  {
    std::ofstream(ChaineVersUtf8(autre), std::ios::binary) << "une autre base";
  }

  // A section in error: the file already at the new name is kept.
  base->NetSalles()->IdentEnEchec = 4;
  EXPECT_THROW(base->EcrireSous(autre, false), EExceptionEcritureFichier);
  EXPECT_EQ(ContenuFichier(autre).size(), 14u);
  EXPECT_EQ(base->NomFichier(), Fichier);
  base->NetSalles()->IdentEnEchec = 0;

  base->EcrireSous(copie, true);
  EXPECT_EQ(base->NomFichier(), Fichier);
  base->EcrireSous(Dossier.Nom("autre.txt"), false);
  EXPECT_EQ(base->NomFichier(), autre);
  EXPECT_EQ(Dossier.NombreFichiers(), 3u);
  // The old file is let go, the new one held.
  EXPECT_NO_THROW(TFichierReseau(Fichier, false, false, false, TypeModeOuvertureFichier::GOF_LectureEcriture));
  EXPECT_THROW(TFichierReseau(autre, false, false, false, TypeModeOuvertureFichier::GOF_LectureEcriture), EFOpenError);
  // Changes now go to the new file.
  base->ModifierValeur(base->NetSalles(), 5, 55);
  base->FermerBase();

  for (const String& nom : {autre, copie})
  {
    TBaseDisqueEssai lue;
    Ouvrir(lue, nom, erreur);
    ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
    EXPECT_EQ(lue.BaseXi->Salles->NbArticles(), 5);
    TypeArticleEssai a;
    lue.BaseXi->Salles->LireArticle(lue.BaseXi->Salles->NumeroDepuisIdent(5), a);
    EXPECT_EQ(a.Valeur, nom == autre ? 55 : 5);
  }
}

} // namespace
