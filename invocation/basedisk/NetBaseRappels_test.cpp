// What the base asks of the layers above and tells them: the current
// articles kept across a write, the file chosen for a save-as, the files
// that belong to the base outside its name, the open modes tried, and the
// opening and closing announced to the application.
#include "invocation/basedisk/NetBase.h"

#include "invocation/basedisk/FichiersCompagnons_test.h"
#include "invocation/basedisk/NetBaseEssai_test.h"

#include <gtest/gtest.h>

#include "invocation/results/NetResultat.h"

namespace {

// A base whose user, file list and write-time code the test scripts.
class TNetBaseRappelsEssai : public TNetBaseDisqueEssai
{
  XI_DECLARER_CLASSE(TNetBaseRappelsEssai, TNetBaseDisqueEssai)

public:
  using TNetBaseDisqueEssai::TNetBaseDisqueEssai;

  // Each question to the user takes the next answer (a refusal when none
  // is left).
  Boolean ChoisirNomFichier(const String& AInitialDir, String& ANomFichier) override
  {
    DossiersInitiaux.push_back(AInitialDir);
    ANomFichier.clear();
    if (Reponses.empty())
      return false;
    const auto [accepte, nom] = Reponses.front();
    Reponses.erase(Reponses.begin());
    ANomFichier = nom;
    return accepte;
  }
  std::vector<String> ListeFichiersComplementaires() const override { return Complementaires; }
  void SauverCourants() override
  {
    Appels.push_back(u"sauver");
    TNetBaseDisqueEssai::SauverCourants();
  }
  void RestaurerCourants(Integer ANiveaux) override
  {
    Appels.push_back(u"restaurer " + IntToStr(ANiveaux));
    TNetBaseDisqueEssai::RestaurerCourants(ANiveaux);
  }

  std::vector<std::pair<Boolean, String>> Reponses;
  std::vector<String> DossiersInitiaux;
  std::vector<String> Complementaires;
  std::vector<String> Appels;
  // Code of the layers above run by the write: it walks the rooms and
  // changes the current one.
  Boolean DeplacerPendantEcriture = false;

protected:
  void NotifierEtape(Integer AEtape, Intf<IErreur>& AErreur) override
  {
    AErreur = nullptr;
    if (AEtape != 8 || !DeplacerPendantEcriture)
      return;
    TGestionCourant<TypeArticleEssai>* salles = BaseXi->Salles->GestionCourant();
    const Cardinal courant = salles->Numero();
    TypeArticleEssai a;
    BaseXi->Salles->LireArticle(courant, a);
    a.Valeur = 333;
    BaseXi->Salles->Modifier(courant, a);
    salles->AccederAuDernier(BaseXi->Salles->ParNom);
    BaseXi->Cours->GestionCourant()->Acceder(0);
    ResultatDernierAcces = -7;
  }
};

struct TBaseRappelsEssai
{
  explicit TBaseRappelsEssai(TGestionnaireInvocateursMultiples* AInvocateurs = nullptr)
    : Instanciateur(Creer<TInstanciateurDisqueEssai>()), BaseXi(CreerPossede<TBaseXiDisqueEssai>()),
      NetBase(CreerPossede<TNetBaseRappelsEssai>(Intf<IPersonnalisationNetBase>(Instanciateur), BaseXi.get(),
                                                 cVersionProgrammeEssai, nullptr, 0, AInvocateurs))
  {
  }
  ~TBaseRappelsEssai() { NetBase.reset(); }

  TNetBaseRappelsEssai* operator->() { return NetBase.get(); }

  Intf<TInstanciateurDisqueEssai> Instanciateur;
  Possede<TBaseXiDisqueEssai> BaseXi;
  Possede<TNetBaseRappelsEssai> NetBase;
};

class TEcouteurOuvertureRappelsEssai : public TObjetInterfacable, public virtual IEcouteurOuvertureNetBase
{
  XI_DECLARER_CLASSE(TEcouteurOuvertureRappelsEssai, TObjetInterfacable)

public:
  TEcouteurOuvertureRappelsEssai() : TObjetInterfacable(false) {}

  void OuvertureReussie(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) override
  {
    Bases.push_back(ANetBase);
    Recus.push_back("ok " + std::to_string(static_cast<int>(AMode)));
  }
  void OuvertureEchouee(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TFichierNetBase* AFichier,
                        TypeModeOuvertureFichier AModeSuivant) override
  {
    Bases.push_back(ANetBase);
    Fichiers.push_back(AFichier);
    // The file is closed before the listener hears of the failure.
    Recus.push_back("échec " + std::to_string(static_cast<int>(AMode)) + " puis " +
                    std::to_string(static_cast<int>(AModeSuivant)) + (AFichier->GetFichierOuvert() ? " ouvert" : ""));
  }

  std::vector<std::string> Recus;
  std::vector<TNetBase*> Bases;
  std::vector<TFichierNetBase*> Fichiers;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IEcouteurOuvertureNetBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// What an application listener sees of each announcement: the operation,
// the base of tables, and whether the base was then loaded.
struct TEcouteurOpenCloseRappelsEssai
{
  void Notifier(TBaseXi* ABase, TypeOperationOuverture AOperation)
  {
    Recus.push_back(String(cTexteOperationOuverture[AOperation]) + (ABase == Attendue ? u"" : u" autre base") +
                    (NetBase && NetBase->EstChargee() ? u" chargée" : u""));
  }

  TBaseXi* Attendue = nullptr;
  TNetBase* NetBase = nullptr;
  std::vector<String> Recus;
};

class NetBaseRappels : public DossierBasesTest
{
protected:
  void SetUp() override
  {
    DossierBasesTest::SetUp();
    InitialiserBaseDisqueEssai();
  }

  static String Texte(const Intf<IErreur>& AErreur)
  {
    return AErreur ? FormaterResultatAvecDetail(Intf<IResultat>(AErreur)) : String();
  }

  // A base in "essai.fen" with rooms 1..ANombre (room i worth i).
  static void CreerAvecSalles(TBaseRappelsEssai& ABase, const String& ANom, Integer ANombre)
  {
    Intf<IErreur> erreur;
    ABase->Creer(ANom, erreur);
    ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
    for (Integer i = 1; i <= ANombre; ++i)
    {
      TypeArticleEssai a = ArticleEssai(u"Salle " + IntToStr(i), i);
      ABase.BaseXi->Salles->Creer(a);
    }
  }
};

TEST_F(NetBaseRappels, AWriteLeavesTheCurrentArticlesAndTheLastAccessAsItFoundThem)
{
  TBaseRappelsEssai base;
  CreerAvecSalles(base, Chemin("essai.fen"), 5);
  TypeArticleEssai cours = ArticleEssai(u"Cours", 1);
  const Cardinal numeroCours = base.BaseXi->Cours->Creer(cours);
  TGestionCourant<TypeArticleEssai>* salles = base.BaseXi->Salles->GestionCourant();
  TGestionCourant<TypeArticleEssai>* gestionCours = base.BaseXi->Cours->GestionCourant();
  // A walk saved its position at room 1 and went on to room 3.
  salles->Acceder(1);
  salles->Sauver();
  salles->Acceder(3);
  gestionCours->Acceder(numeroCours);
  base->DeplacerPendantEcriture = true;

  struct TCasEcriture
  {
    const char* Nom;
    Integer SectionEnEchec;
    Boolean Reussie;
  };
  for (const TCasEcriture& cas : {TCasEcriture{"réussie", 0, true}, TCasEcriture{"section en erreur", 2, false}})
  {
    SCOPED_TRACE(cas.Nom);
    ResultatDernierAcces = 1;
    base->NetSalles()->IdentEnEchec = cas.SectionEnEchec;
    Intf<IErreur> erreur;
    if (cas.Reussie)
      base->Enregistrer(erreur);
    else
      EXPECT_THROW(base->Enregistrer(erreur), EExceptionEcritureFichier);
    EXPECT_EQ(salles->Numero(), 3u);
    // The window shows the room as the write left it.
    EXPECT_EQ(salles->Contenu.Valeur, 333);
    EXPECT_EQ(gestionCours->Numero(), numeroCours);
    EXPECT_EQ(gestionCours->Contenu.Nom, cours.Nom);
    EXPECT_EQ(ResultatDernierAcces, 1);
  }
  base->NetSalles()->IdentEnEchec = 0;

  // A save-as keeps them too, and the walk's own level is still there.
  base->DeplacerPendantEcriture = false;
  base->Appels.clear();
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(Chemin("autre.fen"));
  Intf<IErreur> erreur;
  base->EnregistrerSous(&infos, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(base->Appels, (std::vector<String>{u"sauver", u"restaurer 1"}));
  EXPECT_EQ(salles->Numero(), 3u);
  EXPECT_TRUE(salles->Restaurer());
  EXPECT_EQ(salles->Numero(), 1u);
}

TEST_F(NetBaseRappels, CurrentArticlesComeBackAsManyLevelsAsAsked)
{
  TBaseRappelsEssai base;
  CreerAvecSalles(base, Chemin("essai.fen"), 4);
  TGestionCourant<TypeArticleEssai>* salles = base.BaseXi->Salles->GestionCourant();
  TGestionCourant<TypeArticleEssai>* cours = base.BaseXi->Cours->GestionCourant();
  salles->Acceder(1);
  base->SauverCourants();
  salles->Acceder(2);
  base->SauverCourants();
  salles->Acceder(4);

  base->RestaurerCourants(2);
  EXPECT_EQ(salles->Numero(), 1u);
  EXPECT_EQ(salles->Contenu.Valeur, 1);
  EXPECT_EQ(cours->Numero(), 0u);
  // Nothing left to restore: the current articles stay.
  salles->Acceder(4);
  base->RestaurerCourants(1);
  EXPECT_EQ(salles->Numero(), 4u);
  // Saved as none (no current article), restored as none.
  salles->Acceder(0);
  base->SauverCourants();
  salles->Acceder(2);
  base->RestaurerCourants(1);
  EXPECT_EQ(salles->Numero(), 0u);
  EXPECT_EQ(salles->Contenu.Valeur, 0);
}

TEST_F(NetBaseRappels, SaveAsAsksTheBaseForTheFileAndARefusalChangesNothing)
{
  // Before the base, which announces its destruction.
  std::vector<TypeEvenementNetBase> evenements;
  TBaseRappelsEssai base;
  CreerAvecSalles(base, Chemin("essai.fen"), 3);
  Intf<IErreur> erreur;
  base->Enregistrer(erreur);
  const std::vector<std::string> avant = TousLesFichiers();
  const std::string contenu = Lire("essai.fen");
  base->AbonnerEvenements([&](TNetBase*, TypeEvenementNetBase AEvenement) { evenements.push_back(AEvenement); });

  // Refused, asked in the folder given, or in none without information.
  TInfosFichierEnregistrerSous choix;
  choix.InitChoixUtilisateur(Chemin("depart"));
  for (const TInfosFichierEnregistrerSous* infos : std::vector<const TInfosFichierEnregistrerSous*>{&choix, nullptr})
  {
    base->DossiersInitiaux.clear();
    base->Appels.clear();
    EXPECT_THROW(base->EnregistrerSous(infos, erreur), EExceptionAbandonUtilisateur);
    EXPECT_EQ(base->DossiersInitiaux, std::vector<String>{infos ? Chemin("depart") : String()});
    EXPECT_EQ(base->NomFichier(), Chemin("essai.fen"));
    EXPECT_EQ(TousLesFichiers(), avant);
    EXPECT_EQ(Lire("essai.fen"), contenu);
    EXPECT_TRUE(evenements.empty());
    EXPECT_TRUE(base->Appels.empty());
    EXPECT_FALSE(base->AEtat(TypeEtatNetBase::enbEnregistrementSous));
  }
  // The base still lives in its file.
  base->ModifierValeur(base->NetSalles(), 1, 11);

  // A name that cannot be written is asked again; the next one is taken.
  Ecrire("bloque", "un fichier, pas un dossier");
  base->Reponses = {{true, Chemin("bloque/neuve.fen")}, {true, Chemin("neuve.fen")}};
  base->DossiersInitiaux.clear();
  base->EnregistrerSous(&choix, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(base->DossiersInitiaux.size(), 2u);
  EXPECT_EQ(base->NomFichier(), Chemin("neuve.fen"));

  // An imposed name asks nobody.
  base->DossiersInitiaux.clear();
  TInfosFichierEnregistrerSous impose;
  impose.InitChoixImpose(Chemin("imposee.fen"));
  base->EnregistrerSous(&impose, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_TRUE(base->DossiersInitiaux.empty());
  EXPECT_EQ(base->NomFichier(), Chemin("imposee.fen"));

  // The base holds its file for writing; a shared read sees it.
  TBaseDisqueEssai lue;
  lue->Ouvrir(Chemin("imposee.fen"), {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  TypeArticleEssai a;
  lue.BaseXi->Salles->LireArticle(lue.BaseXi->Salles->NumeroDepuisIdent(1), a);
  EXPECT_EQ(a.Valeur, 11);
}

TEST_F(NetBaseRappels, ComplementaryFilesAreListedAndGoWithASaveAsOrACopy)
{
  Ecrire("ecole/essai.ini", "ini");
  Ecrire("ecole/essai_photos.dat", "photos");
  Ecrire("annexes/plan.dat", "plan");
  std::filesystem::create_directories(FDossier / "copie");
  std::filesystem::create_directories(FDossier / "neuve");
  TBaseRappelsEssai base;
  CreerAvecSalles(base, Chemin("ecole/essai.fen"), 2);
  base->Complementaires = {Chemin("ecole/essai_photos.dat"), Chemin("annexes/plan.dat"), Chemin("annexes/absent.dat"),
                           Chemin("ecole/essai.ini")};

  // Listed once each, the missing one too (it is the base's to say).
  EXPECT_EQ(
    Relatifs(base->ListeFichiersAssocies()),
    (std::vector<std::string>{"annexes/absent.dat", "annexes/plan.dat", "ecole/essai.ini", "ecole/essai_photos.dat"}));

  Intf<IErreur> erreur;
  base->EnregistrerUneCopieSous(Chemin("copie/double.fen"), false, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(Chemin("neuve/neuve.fen"));
  base->EnregistrerSous(&infos, erreur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));

  // One bearing the base's name takes the new one; another keeps its own
  // name beside the new base; a missing one is no error.
  for (const std::string& dossier : {std::string("copie/"), std::string("neuve/")})
  {
    const std::string nom = dossier == "copie/" ? "double" : "neuve";
    SCOPED_TRACE(dossier);
    EXPECT_EQ(Lire(dossier + nom + "_photos.dat"), "photos");
    EXPECT_EQ(Lire(dossier + "plan.dat"), "plan");
    EXPECT_EQ(Lire(dossier + nom + ".ini"), "ini");
    EXPECT_FALSE(Existe(dossier + "absent.dat"));
  }
  EXPECT_EQ(Lire("annexes/plan.dat"), "plan");
  EXPECT_EQ(base->NomFichier(), Chemin("neuve/neuve.fen"));
}

TEST_F(NetBaseRappels, TheOpenListenerHearsEveryModeTriedUntilOneSucceeds)
{
  TBaseRappelsEssai premiere;
  CreerAvecSalles(premiere, Chemin("essai.fen"), 2);
  Intf<IErreur> erreur;
  premiere->Enregistrer(erreur);
  using M = TypeModeOuvertureFichier;

  // Held for writing by the first base: only a shared read opens it.
  TBaseRappelsEssai seconde;
  TEcouteurOuvertureRappelsEssai ecouteur;
  seconde->Ouvrir(Chemin("essai.fen"), {M::GOF_LectureEcriture, M::GOF_LectureEcritureExclusive, M::GOF_LectureSeule},
                  erreur, nullptr, &ecouteur);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(ecouteur.Recus, (std::vector<std::string>{"échec 2 puis 3", "échec 3 puis 1", "ok 1"}));
  EXPECT_EQ(ecouteur.Bases, (std::vector<TNetBase*>(3, seconde.NetBase.get())));
  EXPECT_EQ(ecouteur.Fichiers, (std::vector<TFichierNetBase*>(2, seconde->Fichier())));
  EXPECT_EQ(seconde->ModeOuverture(), M::GOF_LectureSeule);
  EXPECT_EQ(seconde.BaseXi->Salles->NbArticles(), 2);
  seconde->FermerBase();

  // Every mode refused: the last failure names no next mode.
  TEcouteurOuvertureRappelsEssai refus;
  EXPECT_THROW(seconde->Ouvrir(Chemin("essai.fen"), {M::GOF_LectureEcriture}, erreur, nullptr, &refus),
               EExceptionAbandonLecture);
  EXPECT_EQ(refus.Recus, std::vector<std::string>{"échec 2 puis 0"});

  // A new base's file: created in the first mode.
  TBaseRappelsEssai nouvelle;
  TEcouteurOuvertureRappelsEssai creation;
  nouvelle->CreerBaseVide(false, erreur);
  nouvelle->CreerBase(Chemin("nouvelle.fen"), {M::GOF_LectureEcritureExclusive}, erreur, nullptr, &creation);
  ASSERT_FALSE(erreur) << ChaineVersUtf8(Texte(erreur));
  EXPECT_EQ(creation.Recus, std::vector<std::string>{"ok 3"});
}

TEST_F(NetBaseRappels, OpeningAndClosingAreAnnouncedToTheApplication)
{
  Possede<TGestionnaireInvocateursMultiples> application = CreerPossede<TGestionnaireInvocateursMultiples>();
  TEcouteurOpenCloseRappelsEssai ecouteur;
  TNetBase::InvocateurOpenClose(application.get())
    ->Ajouter(MethodeDe<&TEcouteurOpenCloseRappelsEssai::Notifier>(&ecouteur));
  {
    TBaseRappelsEssai base(application.get());
    ecouteur.Attendue = base.BaseXi.get();
    ecouteur.NetBase = base.NetBase.get();
    EXPECT_EQ(base->InvocateursApplication(), application.get());
    EXPECT_EQ(base->Fichier()->Invocateurs(), application.get());

    // Created: the file written is read back, which opens the base.
    CreerAvecSalles(base, Chemin("essai.fen"), 2);
    EXPECT_EQ(ecouteur.Recus, (std::vector<String>{u"NotifAvantOuverture", u"NotifApresOuverture chargée"}));
    ecouteur.Recus.clear();
    base->FermerBase();
    EXPECT_EQ(ecouteur.Recus, (std::vector<String>{u"NotifAvantFermeture chargée", u"NotifApresFermeture"}));
    EXPECT_EQ(base.BaseXi->Salles->NbArticles(), 0);

    // An open that fails while reading closes the base again.
    TBaseRappelsEssai detenteur;
    CreerAvecSalles(detenteur, Chemin("autre.fen"), 1);
    ecouteur.Recus.clear();
    Intf<IErreur> erreur;
    EXPECT_THROW(base->Ouvrir(Chemin("autre.fen"), {TypeModeOuvertureFichier::GOF_LectureEcriture}, erreur),
                 EExceptionAbandonLecture);
    EXPECT_EQ(ecouteur.Recus,
              (std::vector<String>{u"NotifAvantOuverture", u"NotifAvantFermeture", u"NotifApresFermeture"}));

    // A working copy announces to the same application.
    Possede<TNetBase> copie(base->CreerCopie());
    EXPECT_EQ(copie->InvocateursApplication(), application.get());
    EXPECT_EQ(copie->Fichier()->Invocateurs(), application.get());
    ecouteur.NetBase = nullptr;
  }

  // Without application invokers nobody is told.
  ecouteur.Recus.clear();
  TBaseRappelsEssai seule;
  CreerAvecSalles(seule, Chemin("seule.fen"), 1);
  seule->FermerBase();
  EXPECT_TRUE(ecouteur.Recus.empty());
}

} // namespace
