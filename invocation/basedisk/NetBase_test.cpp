#include "invocation/basedisk/NetBase.h"

#include "invocation/basedisk/NetBaseEssai_test.h"

#include <gtest/gtest.h>

#include "engine/base/Verifiable.h"
#include "foundation/runtime/ThreadPrincipal.h"
#include "invocation/results/NetResultat.h"

#include <fstream>

namespace {

// Records what a progress display is told; can cancel at a given step.
class TProgressionNetBaseEssai : public TObjetInterfacable, public virtual IProgression
{
  XI_DECLARER_CLASSE(TProgressionNetBaseEssai, TObjetInterfacable)

public:
  TProgressionNetBaseEssai() : TObjetInterfacable(false) {}

  void SetTitre(const String& ATitre) override { Titres.push_back(ATitre); }
  void Initialiser(Integer AMaximum) override
  {
    Maximum = AMaximum;
    Position = 0;
  }
  void Avancer() override
  {
    ++Position;
    if (Position == AnnulerA)
      throw EAbort(u"annulé par l'utilisateur");
  }
  void Terminer() override { ++Terminaisons; }

  std::vector<String> Titres;
  Integer Maximum = -1;
  Integer Position = 0;
  Integer AnnulerA = -1;
  Integer Terminaisons = 0;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IProgression>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// A controller of both kinds that refuses when told to.
class TControleurNetBaseEssai : public TObjetInterfacable,
                                public virtual IControleurPostLecture,
                                public virtual IControleurPreEcriture
{
  XI_DECLARER_CLASSE(TControleurNetBaseEssai, TObjetInterfacable)

public:
  TControleurNetBaseEssai() : TObjetInterfacable(true) {}

  void ControlerApresLecture(TNetBase*) override
  {
    ++Lectures;
    if (RefuserLecture)
      throw EExceptionControlePostLecture(Intf<IResultat>(Creer<TErreur>(u"base refusée après lecture")));
  }
  void ControlerAvantEcriture(TNetBase*) override
  {
    ++Ecritures;
    if (RefuserEcriture)
      throw EExceptionControlePreEcriture(Intf<IResultat>(Creer<TErreur>(u"écriture refusée")));
  }

  Boolean RefuserLecture = false;
  Boolean RefuserEcriture = false;
  Integer Lectures = 0;
  Integer Ecritures = 0;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IControleurPostLecture, IControleurPreEcriture>(this, iid, objet) ||
           inherited::TrouverInterface(iid, objet);
  }
};

class TJournalNetBaseEssai : public TObjetInterfacable, public virtual IJournauxEvenements
{
  XI_DECLARER_CLASSE(TJournalNetBaseEssai, TObjetInterfacable)

public:
  TJournalNetBaseEssai() : TObjetInterfacable(true) {}

  void EcrireEntree(const String& ACategorie, const String& ATitre, TypeNiveauJournal, const String& ATexte,
                    const String& ADetail) override
  {
    Entrees.push_back(ACategorie + u"|" + ATitre + u"|" + ATexte + u"|" + ADetail);
  }

  std::vector<String> Entrees;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IJournauxEvenements>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class TObservateurControleNetBaseEssai : public TObjetInterfacable, public virtual IObservateurControleBase
{
  XI_DECLARER_CLASSE(TObservateurControleNetBaseEssai, TObjetInterfacable)

public:
  TObservateurControleNetBaseEssai() : TObjetInterfacable(true) {}
  void BaseControlee(TNetBase*) override { ++Notifications; }
  Integer Notifications = 0;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IObservateurControleBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// A verifier that the verifiers service can hold.
class TVerificateurNetBaseEssai : public TCustomVerifiable, public virtual IVerificateurNetBase
{
  XI_DECLARER_CLASSE(TVerificateurNetBaseEssai, TCustomVerifiable)

public:
  TVerificateurNetBaseEssai() : TCustomVerifiable({}, true) {}
  Intf<IResultat> Verifier() override { return nullptr; }
  using TCustomVerifiable::Verifier;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IVerificateurNetBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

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

TEST_F(NetBase, SaveAsAnnouncesItsStartAndEndInOrderAndOnlyTheStartOfAFailure)
{
  // Before the base, which announces its destruction.
  std::vector<TypeEvenementNetBase> evenements;
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  Remplir(*base.BaseXi->Salles, 4);
  base->AbonnerEvenements([&](TNetBase*, TypeEvenementNetBase AEvenement) { evenements.push_back(AEvenement); });
  using E = TypeEvenementNetBase;
  const auto saveAs = [](const std::vector<E>& AEvenements) {
    std::vector<E> r;
    for (E e : AEvenements)
      if (e == E::evt_DebutEnregistrerSous || e == E::evt_FinEnregistrerSous)
        r.push_back(e);
    return r;
  };

  // A section in error: the base stays in its file, no end announced.
  const String nouveau = Dossier.Nom("nouveau.fen");
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(nouveau);
  base->NetSalles()->IdentEnEchec = 2;
  base->EnregistrerSous(&infos, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(saveAs(evenements), std::vector<E>{E::evt_DebutEnregistrerSous});
  EXPECT_EQ(base->NomFichier(), Fichier);
  EXPECT_FALSE(std::filesystem::exists(ChaineVersUtf8(nouveau)));
  EXPECT_TRUE(base->EnregistrementsSous.empty());

  base->NetSalles()->IdentEnEchec = 0;
  evenements.clear();
  base->EnregistrerSous(&infos, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(saveAs(evenements), (std::vector<E>{E::evt_DebutEnregistrerSous, E::evt_FinEnregistrerSous}));
  EXPECT_EQ(base->NomFichier(), nouveau);
  EXPECT_EQ(base->EnregistrementsSous, std::vector<String>{Fichier});
  EXPECT_FALSE(base->AEtat(TypeEtatNetBase::enbEnregistrementSous));

  // Chosen by the user, whom this base does not ask: refused before
  // anything is written.
  evenements.clear();
  TInfosFichierEnregistrerSous choix;
  choix.InitChoixUtilisateur(Utf8VersChaine(Dossier.Chemin));
  EXPECT_THROW(base->EnregistrerSous(&choix, erreur), EExceptionAbandonUtilisateur);
  EXPECT_TRUE(saveAs(evenements).empty());

  // A copy never moves the base, and its own name is refused.
  base->EnregistrerUneCopieSous(nouveau, false, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(Texte(erreur).find(RS_CopieSurMemeFichier), 0u);
  base->EnregistrerUneCopieSous(Dossier.Nom("copie.fen"), false, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(base->NomFichier(), nouveau);
  TBaseDisqueEssai copie;
  Ouvrir(copie, Dossier.Nom("copie.fen"), erreur);
  ASSERT_FALSE(erreur);
  EXPECT_TRUE(MemesTables(*base.BaseXi->Salles, *copie.BaseXi->Salles));
}

TEST_F(NetBase, AWorkingCopyHasTheSourcesClassStateAndSections)
{
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  const Intf<IPersistanceXi> persistance = base.BaseXi->Salles->GetGestionnaireModifications();
  Possede<TNetBase> copie(base->CreerCopie());
  EXPECT_EQ(base.BaseXi->Salles->GetGestionnaireModifications().Get(), persistance.Get());
  auto* essai = dynamic_cast<TNetBaseDisqueEssai*>(copie.get());
  ASSERT_NE(essai, nullptr);
  EXPECT_EQ(copie->Source(), base.NetBase.get());
  EXPECT_TRUE(copie->AEtat(TypeEtatNetBase::enbCopieDeTravail));
  EXPECT_EQ(copie->GetIdentifiant(), base->GetIdentifiant());
  EXPECT_EQ(copie->Version(), base->Version());
  EXPECT_EQ(copie->CodeProduit(), base->CodeProduit());
  EXPECT_EQ(copie->Fichier()->GetExtension(), u".fen");
  ASSERT_EQ(copie->NombreNetTables(), base->NombreNetTables());
  for (Integer i = 0; i < base->NombreNetTables(); ++i)
  {
    EXPECT_EQ(copie->GetNetTableParNum(i)->NomDonnee(), base->GetNetTableParNum(i)->NomDonnee());
    EXPECT_EQ(copie->GetNetTableParNum(i)->Table(), base->GetNetTableParNum(i)->Table());
  }
  // The copy is no persistence of the tables: they stay the base's.
  copie.reset();
  EXPECT_EQ(base.BaseXi->Salles->GetGestionnaireModifications().Get(), persistance.Get());
  EXPECT_TRUE(persistance);
}

TEST_F(NetBase, ControllersRefuseAReadOrAWriteAndNothingIsLost)
{
  {
    TBaseDisqueEssai base;
    Intf<IErreur> erreur;
    base->Creer(Fichier, erreur);
    Remplir(*base.BaseXi->Salles, 3);
    base->Enregistrer(erreur);
  }
  const std::vector<Byte> avant = ContenuFichier(Fichier);
  Intf<TControleurNetBaseEssai> controleur(Creer<TControleurNetBaseEssai>());

  TBaseDisqueEssai base;
  base->SetControleursPostLecture({Intf<IControleurPostLecture>(controleur)});
  base->SetControleursPreEcriture({Intf<IControleurPreEcriture>(controleur)});
  controleur->RefuserLecture = true;
  Intf<IErreur> erreur;
  EXPECT_THROW(Ouvrir(base, Fichier, erreur), EExceptionControlePostLecture);
  EXPECT_FALSE(base->EstChargee());
  EXPECT_EQ(base.BaseXi->Salles->NbArticles(), 0);
  EXPECT_EQ(base->Fichier()->GetFichierOuvert(), nullptr);

  controleur->RefuserLecture = false;
  Ouvrir(base, Fichier, erreur);
  ASSERT_TRUE(base->EstChargee());
  controleur->RefuserEcriture = true;
  Remplir(*base.BaseXi->Salles, 2, 50);
  EXPECT_THROW(base->Enregistrer(erreur), EExceptionControlePreEcriture);
  base->EnregistrerUneCopieSous(Dossier.Nom("copie.fen"), false, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Texte(erreur).find(u"écriture refusée"), String::npos);
  EXPECT_FALSE(std::filesystem::exists(ChaineVersUtf8(Dossier.Nom("copie.fen"))));
  EXPECT_EQ(ContenuFichier(Fichier), avant);
  controleur->RefuserEcriture = false;
  base->Enregistrer(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_NE(ContenuFichier(Fichier), avant);
}

TEST_F(NetBase, AFailedFlushIsJournalledClosesTheBaseAndLeavesTheFileReadable)
{
  DefinirThreadPrincipal();
  Intf<TJournalNetBaseEssai> journal(Creer<TJournalNetBaseEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, Intf<IInterface>(journal));
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  Remplir(*base.BaseXi->Salles, 5);
  base->Enregistrer(erreur);
  static_cast<TFichierNetBaseEssai*>(base->Fichier())->FlushEnEchec = true;
  try
  {
    base->ModifierValeur(base->NetSalles(), 2, 22);
    FAIL() << "arrêt attendu";
  }
  catch (const EExceptionArretServeurNecessaire& e)
  {
    EXPECT_NE(Texte(e).find(RS_ErreurEcritureFichierFlush), String::npos);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  ASSERT_EQ(journal->Entrees.size(), 1u);
  EXPECT_EQ(journal->Entrees[0].find(u"Base|Anomalie|Flush en erreur|Erreur écriture fichier : fermeture base"), 0u)
    << ChaineVersUtf8(journal->Entrees[0]);
  EXPECT_FALSE(base->EstChargee());

  TBaseDisqueEssai lue;
  Ouvrir(lue, Fichier, erreur);
  ASSERT_TRUE(lue->EstChargee()) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(lue.BaseXi->Salles->NbArticles(), 5);
}

TEST_F(NetBase, ProgressReachesItsEndAndACancelStopsCleanly)
{
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  Remplir(*base.BaseXi->Salles, 3);

  Possede<TProgressionNetBaseEssai> ecriture = CreerPossede<TProgressionNetBaseEssai>();
  base->Enregistrer(erreur, ecriture.get());
  ASSERT_FALSE(erreur);
  EXPECT_EQ(ecriture->Titres, std::vector<String>{String(RS_EnregistrementBaseEnCours)});
  EXPECT_EQ(ecriture->Maximum, 3);
  EXPECT_EQ(ecriture->Position, ecriture->Maximum);
  const std::vector<Byte> avant = ContenuFichier(Fichier);

  // Cancelled during the write: the file is as it was.
  Remplir(*base.BaseXi->Salles, 2, 10);
  Possede<TProgressionNetBaseEssai> annulee = CreerPossede<TProgressionNetBaseEssai>();
  annulee->AnnulerA = 1;
  EXPECT_THROW(base->Enregistrer(erreur, annulee.get()), EExceptionEcritureFichier);
  EXPECT_EQ(ContenuFichier(Fichier), avant);
  EXPECT_FALSE(base->AEtat(TypeEtatNetBase::enbEcriture));
  base->FermerBase();

  Possede<TProgressionNetBaseEssai> lecture = CreerPossede<TProgressionNetBaseEssai>();
  base->Ouvrir(Fichier, {}, erreur, lecture.get());
  ASSERT_FALSE(erreur);
  ASSERT_EQ(lecture->Titres.size(), 1u);
  EXPECT_EQ(lecture->Titres[0], Format(RS_LectureBase_S, {Fichier}));
  EXPECT_EQ(lecture->Position, lecture->Maximum);
  EXPECT_EQ(lecture->Terminaisons, 1);
  base->FermerBase();

  // Cancelled during the read: the base is empty and closed, the display too.
  Possede<TProgressionNetBaseEssai> lectureAnnulee = CreerPossede<TProgressionNetBaseEssai>();
  lectureAnnulee->AnnulerA = 2;
  EXPECT_THROW(base->Ouvrir(Fichier, {}, erreur, lectureAnnulee.get()), EExceptionAbandonLecture);
  EXPECT_FALSE(base->EstChargee());
  EXPECT_EQ(base.BaseXi->Salles->NbArticles(), 0);
  EXPECT_EQ(lectureAnnulee->Terminaisons, 1);
  Ouvrir(base, Fichier, erreur);
  EXPECT_EQ(base.BaseXi->Salles->NbArticles(), 3);

  // A base received as a stream knows its sections once its header is read.
  TMemoryStream flux;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  base->Ecrire(Intf<IBinaryFormatter>(static_cast<IBinaryFormatter*>(f.get())), erreur);
  flux.SetPosition(0);
  TBaseDisqueEssai recue;
  Possede<TProgressionNetBaseEssai> reception = CreerPossede<TProgressionNetBaseEssai>();
  recue->LireBaseDepuisStream(Intf<IBinaryFormatter>(static_cast<IBinaryFormatter*>(f.get())), erreur, nullptr,
                              reception.get());
  ASSERT_FALSE(erreur);
  EXPECT_EQ(reception->Maximum, 3);
  EXPECT_EQ(reception->Position, reception->Maximum);
  EXPECT_EQ(reception->Terminaisons, 1);
  EXPECT_TRUE(MemesTables(*base.BaseXi->Salles, *recue.BaseXi->Salles));
}

TEST_F(NetBase, UserParametersFollowTheBaseAndABadFileFallsBackToTheInitialOnes)
{
  TBaseDisqueEssai base;
  base->AvecParametres = true;
  base->SetNumerosUtilisateur({1, 0x1234, 2});
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  const String parametres = base->NomFichierParametresUtilisateur(base->NumerosUtilisateur());
  EXPECT_NE(parametres.find(u"UTILISATEURS/01_00001234_02.util"), String::npos) << ChaineVersUtf8(parametres);
  base->ParametreUtilisateur = 41;
  base->Fermer(true);

  std::vector<TypeEvenementNetBase> evenements;
  TBaseDisqueEssai lue;
  lue->AvecParametres = true;
  lue->SetNumerosUtilisateur({1, 0x1234, 2});
  lue->AbonnerEvenements([&](TNetBase*, TypeEvenementNetBase AEvenement) { evenements.push_back(AEvenement); });
  Ouvrir(lue, Fichier, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(lue->ParametreUtilisateur, 41);
  EXPECT_NE(std::find(evenements.begin(), evenements.end(), TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs),
            evenements.end());
  lue->FermerBase();

  // Unreadable parameters: the base opens with the initial ones.
  {
    std::ofstream(ChaineVersUtf8(parametres), std::ios::binary | std::ios::trunc) << std::string("\xff\xff\xff\xff", 4);
  }
  lue->ParametreUtilisateur = 99;
  Ouvrir(lue, Fichier, erreur);
  EXPECT_TRUE(lue->EstChargee());
  EXPECT_EQ(lue->ParametreUtilisateur, 7);

  // Saved as another base, the parameters go with it.
  lue->ParametreUtilisateur = 5;
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(Dossier.Nom("autre.fen"));
  lue->EnregistrerSous(&infos, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_TRUE(std::filesystem::exists(ChaineVersUtf8(lue->NomFichierParametresUtilisateur(lue->NumerosUtilisateur()))));
  lue->FermerBase();
  TBaseDisqueEssai autre;
  autre->AvecParametres = true;
  autre->SetNumerosUtilisateur({1, 0x1234, 2});
  Ouvrir(autre, Dossier.Nom("autre.fen"), erreur);
  EXPECT_EQ(autre->ParametreUtilisateur, 5);
}

TEST_F(NetBase, TheBaseAnswersTheListAndControlInterfacesAndRegistersItsVerifier)
{
  TBaseDisqueEssai base;
  Intf<TVerificateurNetBaseEssai> verificateur(Creer<TVerificateurNetBaseEssai>());
  base.Instanciateur->Verificateur = Intf<IVerificateurNetBase>(verificateur);
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);

  {
    // Held only in this block: the base goes at the end of the test.
    Intf<IInterface> moi(static_cast<IInfosNetBase*>(base.NetBase.get()));
    Intf<INetBaseListee> listee = moi.Query<INetBaseListee>();
    ASSERT_TRUE(listee);
    EXPECT_EQ(listee->GetNomAffiche(), u"essai.fen");
    EXPECT_EQ(listee->GetSessionDeTravail().Get(), base->SessionDeTravail().Get());
    base->SetNomAffichage(u"Emploi du temps 2027");
    EXPECT_EQ(listee->GetNomAffiche(), u"Emploi du temps 2027");
    EXPECT_TRUE(moi.Query<IParametresUtilisateurNetBase>());
    Intf<IBaseDeDonnees> bd = moi.Query<IBaseDeDonnees>();
    ASSERT_TRUE(bd);
    EXPECT_FALSE(bd->EstSecondaire());
    EXPECT_TRUE(bd->DebuterTransaction());
    EXPECT_FALSE(bd->DebuterTransaction());
    bd->TerminerTransaction();

    Intf<IControleBase> controle = moi.Query<IControleBase>();
    ASSERT_TRUE(controle);
    Intf<TObservateurControleNetBaseEssai> observateur(Creer<TObservateurControleNetBaseEssai>());
    base->SetObservateurControle(Intf<IObservateurControleBase>(observateur));
    controle->SetControle(true);
    controle->SetControle(true);
    EXPECT_EQ(observateur->Notifications, 1);
    base->Enregistrer(erreur);
    EXPECT_EQ(observateur->Notifications, 2);
    controle->SetControle(false);
    base->Enregistrer(erreur);
    EXPECT_EQ(observateur->Notifications, 2);
  }

  // The open file is shown to whoever asks, with its stream.
  Int64 taille = -1;
  EXPECT_TRUE(base->Fichier()->Signaler([&](const String& ANom, TStream* AFlux) {
    EXPECT_EQ(ANom, Fichier);
    taille = AFlux->GetSize();
  }));
  EXPECT_EQ(taille, static_cast<Int64>(ContenuFichier(Fichier).size()));

  // The verifier is in the service while the base holds it.
  Intf<IInterface> commeVerifiable(static_cast<IVerifiable*>(verificateur.Get()));
  EXPECT_TRUE(TSingletonVerifiables::Enlever(commeVerifiable));
  TSingletonVerifiables::Ajouter(commeVerifiable);
  base.NetBase.reset();
  EXPECT_FALSE(TSingletonVerifiables::Enlever(commeVerifiable));
}

} // namespace
