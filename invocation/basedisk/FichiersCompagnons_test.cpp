#include "invocation/basedisk/FichiersCompagnons.h"

#include "invocation/basedisk/FichiersCompagnons_test.h"
#include "invocation/basedisk/FluxFichierPartage.h"

namespace {
using Liste = std::vector<std::string>;

class FichiersCompagnons : public DossierBasesTest
{
};

TEST_F(FichiersCompagnons, ListsSameNameFilesAndTheUsersFolderBySelection)
{
  CreerEcole();
  const String base = Chemin("Ecole.xb");
  EXPECT_EQ(Relatifs(TFichiersCompagnons::ListeFichiersAssocies(base, TFichiersCompagnons::SelectionParDefaut(), base)),
            (Liste{"Ecole.ini", "Ecole.notes", "Ecole/UTILISATEURS/01_00000002_03.imp",
                   "Ecole/UTILISATEURS/01_00000002_03.util"}));
  // Without the open file excluded, the base file is its own companion.
  EXPECT_EQ(Relatifs(TFichiersCompagnons::ListeFichiersAssocies(base, {{u".xb"}, true, false})),
            (Liste{"Ecole.BAK", "Ecole.ini", "Ecole.notes", "Ecole.sem"}));
  EXPECT_EQ(Relatifs(TFichiersCompagnons::ListeFichiersAssocies(base, {{u".SEM", u".bak"}, false, false})),
            (Liste{"Ecole.BAK", "Ecole.sem"}));
  EXPECT_EQ(Relatifs(TFichiersCompagnons::ListeFichiersAssocies(base, {{}, false, true})),
            (Liste{"Ecole/UTILISATEURS/01_00000002_03.imp", "Ecole/UTILISATEURS/01_00000002_03.util"}));
  EXPECT_TRUE(TFichiersCompagnons::ListeFichiersAssocies(Chemin("Absente.xb"), {{}, true, true}).empty());
}

TEST_F(FichiersCompagnons, PerUserFileNamesFollowTheBaseFolder)
{
  EXPECT_EQ(TFichiersCompagnons::DossierBase(Chemin("Mon Ecole .xb")), Chemin("Mon Ecole"));
  EXPECT_EQ(TFichiersCompagnons::NomFichierUtilisateur(Chemin("Ecole.xb"), 1, 0xABCD, 255, u"util"),
            Chemin("Ecole/UTILISATEURS/01_0000ABCD_FF.util"));
  EXPECT_EQ(TFichiersCompagnons::NomCompagnonCible(Chemin("Ecole/UTILISATEURS/x.imp"), Chemin("Ecole.xb"),
                                                   Chemin("copies/Neuve.xb")),
            Chemin("copies/Neuve/UTILISATEURS/x.imp"));
}

TEST_F(FichiersCompagnons, CopiesCompanionsBesideTheTargetAndReportsAFailedCopy)
{
  CreerEcole();
  Ecrire("copies/Neuve.ini", "ancien");
  const String base = Chemin("Ecole.xb");
  std::vector<String> liste = TFichiersCompagnons::ListeFichiersAssocies(
    base, TFichiersCompagnons::SelectionParDefaut(), base);
  liste.push_back(Chemin("Ecole.disparu"));
  Intf<IErreur> erreur;
  EXPECT_TRUE(TFichiersCompagnons::CopierFichiersAssocies(base, Chemin("copies/Neuve.xb"), liste, erreur));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Lire("copies/Neuve.ini"), "ini");
  EXPECT_EQ(Lire("copies/Neuve/UTILISATEURS/01_00000002_03.util"), "util");
  EXPECT_EQ(TousLesFichiers().size(), 8u + 4u);

  // A file stands where the users folder must go: the copy fails, and says so.
  Ecrire("bloque/Neuve", "fichier");
  EXPECT_FALSE(TFichiersCompagnons::CopierFichiersAssocies(base, Chemin("bloque/Neuve.xb"), liste, erreur));
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->GetMessage().find(u"Erreur de copie du fichier"), String::npos);
}

TEST_F(FichiersCompagnons, BaseFileCopyNeverReplacesATargetOpenForWriting)
{
  Ecrire("Ecole.xb", "nouvelle base");
  Ecrire("Cible.xb", "ancienne");
  Intf<IErreur> erreur;
  {
    TFluxFichierPartage ouverte(Chemin("Cible.xb"), TypeModeOuvertureFichier::GOF_LectureEcriture, false);
    EXPECT_FALSE(TFichiersCompagnons::CopierFichierBase(Chemin("Ecole.xb"), Chemin("Cible.xb"), nullptr, erreur));
    EXPECT_TRUE(erreur);
  }
  EXPECT_EQ(Lire("Cible.xb"), "ancienne");
  EXPECT_TRUE(TFichiersCompagnons::CopierFichierBase(Chemin("Ecole.xb"), Chemin("Cible.xb"), nullptr, erreur));
  EXPECT_EQ(Lire("Cible.xb"), "nouvelle base");

  // From the open stream, whose position is kept.
  Possede<TMemoryStream> flux = CreerPossede<TMemoryStream>();
  flux->WriteBuffer("en memoire", 10);
  flux->SetPosition(3);
  EXPECT_TRUE(TFichiersCompagnons::CopierFichierBase(Chemin("Ecole.xb"), Chemin("sous/Cible.xb"), flux.get(), erreur));
  EXPECT_EQ(Lire("sous/Cible.xb"), "en memoire");
  EXPECT_EQ(flux->GetPosition(), 3);
  EXPECT_FALSE(TFichiersCompagnons::CopierFichierBase(Chemin("Ecole.xb"), Chemin("./Ecole.xb"), nullptr, erreur));
  EXPECT_EQ(Lire("Ecole.xb"), "nouvelle base");
}

TEST_F(FichiersCompagnons, DeletingABaseTakesItsPerUserFilesOnly)
{
  CreerEcole();
  Intf<IErreur> erreur;
  EXPECT_TRUE(TFichiersCompagnons::SupprimerFichiers(Chemin("Ecole.xb"), erreur));
  EXPECT_FALSE(erreur);
  EXPECT_FALSE(Existe("Ecole.xb"));
  EXPECT_FALSE(Existe("Ecole/UTILISATEURS/01_00000002_03.util"));
  EXPECT_TRUE(Existe("Ecole.ini"));
  EXPECT_TRUE(TFichiersCompagnons::SupprimerFichiers(Chemin("Absente.xb"), erreur));
}

TEST_F(FichiersCompagnons, CompanionsGoIntoAZipUnderTheirFolders)
{
  CreerEcole();
  const String base = Chemin("Ecole.xb");
  Possede<TCompresseurZipLib> zip = CreerPossede<TCompresseurZipLib>(Chemin("Ecole.zip"));
  EXPECT_TRUE(TFichiersCompagnons::ZipperFichiersAssocies(
    zip.get(), TFichiersCompagnons::ListeFichiersAssocies(base, TFichiersCompagnons::SelectionParDefaut())));
  EXPECT_FALSE(TFichiersCompagnons::ZipperFichiersAssocies(zip.get(), {Chemin("absent.ini")}));
  zip->Fermer();
  TLecteurZip lecteur(Chemin("Ecole.zip"));
  EXPECT_EQ(lecteur.Nombre(), 5);
  const std::vector<Byte> util = lecteur.Lire(u"Ecole/UTILISATEURS/01_00000002_03.util");
  EXPECT_EQ(std::string(util.begin(), util.end()), "util");
}

// User parameters: one string.
class TParametresEssai : public TObjetInterfacable, public virtual IParametresUtilisateurNetBase
{
public:
  TParametresEssai() : TObjetInterfacable(false) {}
  void LireParametresUtilisateur(TBinaryFormatter* AFormatter) override { AFormatter->LireString(Valeur); }
  void EcrireParametresUtilisateur(TBinaryFormatter* AFormatter) override
  {
    if (EchecEcriture)
      throw EWriteError(u"disque plein");
    AFormatter->EcrireString(Valeur);
  }
  void InitialiserParametresUtilisateur() override { Valeur = u"initial"; }
  void ApresLectureParametresUtilisateur() override { ++Lectures; }

  String Valeur;
  Integer Lectures = 0;
  Boolean EchecEcriture = false;
};

TEST_F(FichiersCompagnons, UserParametersRoundTripAndFallBackToInitialOnes)
{
  const String fichier = TFichiersCompagnons::NomFichierUtilisateur(Chemin("Ecole.xb"), 1, 2, 3, u"util");
  Possede<TParametresEssai> p = CreerPossede<TParametresEssai>();
  Intf<IErreur> erreur;
  std::vector<String> etapes;
  auto progression = [&](const String& ATexte) { etapes.push_back(ATexte); };
  p->Valeur = u"réglages é";
  EXPECT_TRUE(TParametresUtilisateurFichier::Sauver(p.get(), fichier, erreur, progression));
  p->Valeur.clear();
  TParametresUtilisateurFichier::Charger(p.get(), fichier, erreur, progression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(p->Valeur, u"réglages é");
  EXPECT_EQ(etapes, (std::vector<String>{u"Enregistrement des paramètres utilisateurs",
                                         u"Chargement des paramètres utilisateur"}));

  // A failed write leaves the former file whole.
  p->EchecEcriture = true;
  EXPECT_FALSE(TParametresUtilisateurFichier::Sauver(p.get(), fichier, erreur));
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->GetMessage().find(u"disque plein"), String::npos);
  TParametresUtilisateurFichier::Charger(p.get(), fichier, erreur);
  EXPECT_EQ(p->Valeur, u"réglages é");

  // A damaged file: the initial parameters, and the error says why.
  Ecrire("Ecole/UTILISATEURS/01_00000002_03.util", std::string("\xff\xff\xff\x7f", 4));
  TParametresUtilisateurFichier::Charger(p.get(), fichier, erreur);
  EXPECT_EQ(p->Valeur, u"initial");
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->GetMessage().find(u"en lisant le flux des paramètres utilisateurs"), String::npos);

  // No file: the initial parameters, no error.
  TParametresUtilisateurFichier::Charger(p.get(), Chemin("absent.util"), erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(p->Lectures, 4);
}
} // namespace
