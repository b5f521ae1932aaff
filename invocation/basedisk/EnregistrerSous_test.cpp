#include "invocation/basedisk/EnregistrerSous.h"

#include "invocation/basedisk/FichiersCompagnons_test.h"
#include "invocation/results/NetResultat.h"

#include <cstring>

namespace {
using Liste = std::vector<std::string>;

// A stream that fails after some bytes: a write torn half way.
class TFluxDefaillant : public TMemoryStream
{
public:
  explicit TFluxDefaillant(Int64 ALimite) : FLimite(ALimite) {}
  Int64 Read(void* tampon, Int64 nombre) override
  {
    if (GetPosition() + nombre > FLimite)
      throw EReadError(u"panne d'écriture");
    return TMemoryStream::Read(tampon, nombre);
  }

private:
  Int64 FLimite;
};

// A base whose content is a string, written through the safe file writer;
// a failure can be injected half way through the write.
class EnregistrerSousTest : public DossierBasesTest
{
protected:
  TypeBaseEnregistrable Base()
  {
    TypeBaseEnregistrable base;
    base.NomFichier = NomFichier;
    base.Ecrire = [this](const String& ANom, Boolean ACopie) {
      Possede<TMemoryStream> flux = Echec ? Possede<TMemoryStream>(Creer<TFluxDefaillant>(3))
                                          : CreerPossede<TMemoryStream>();
      const std::string octets = Contenu;
      flux->SetSize(static_cast<Int64>(octets.size()));
      std::memcpy(flux->Memory(), octets.data(), octets.size());
      TFichiersCompagnons::EcrireFichier(ANom, flux.get());
      if (!ACopie)
        NomFichier = ANom;
      Ecritures.push_back(ANom);
    };
    base.NomFichierParametresUtilisateur = [](const String& ABase) {
      return TFichiersCompagnons::NomFichierUtilisateur(ABase, 1, 2, 3, u"util");
    };
    base.SauverParametresUtilisateur = [this](const String& ANom, Intf<IErreur>& AErreur) {
      Possede<TMemoryStream> flux = CreerPossede<TMemoryStream>();
      flux->WriteBuffer("nouveaux", 8);
      TFichiersCompagnons::EcrireFichier(ANom, flux.get());
      AErreur = nullptr;
    };
    return base;
  }

  String NomFichier;
  std::string Contenu = "contenu de la base";
  Boolean Echec = false;
  std::vector<String> Ecritures;
};

TEST_F(EnregistrerSousTest, SaveAsWritesTheBaseAndCopiesItsCompanionsAndUsersFolder)
{
  CreerEcole();
  NomFichier = Chemin("Ecole.xb");
  Intf<IErreur> erreur;
  EXPECT_TRUE(TEnregistrementSous::EnregistrerSous(Base(), Chemin("autre/Neuve.xb"),
                                                   TFichiersCompagnons::SelectionParDefaut(), erreur));
  EXPECT_FALSE(erreur) << (erreur ? ChaineVersUtf8(erreur->GetMessage()) : "");
  EXPECT_EQ(NomFichier, Chemin("autre/Neuve.xb"));
  EXPECT_EQ(Lire("autre/Neuve.xb"), "contenu de la base");
  EXPECT_EQ(Lire("autre/Neuve.ini"), "ini");
  EXPECT_EQ(Lire("autre/Neuve.notes"), "notes");
  EXPECT_EQ(Lire("autre/Neuve/UTILISATEURS/01_00000002_03.imp"), "imp");
  // Written anew for the new name, not copied over.
  EXPECT_EQ(Lire("autre/Neuve/UTILISATEURS/01_00000002_03.util"), "nouveaux");
  EXPECT_FALSE(Existe("autre/Neuve.sem"));
  EXPECT_FALSE(Existe("autre/Neuve.BAK"));
  // The old base and its files stay as they were.
  EXPECT_EQ(Lire("Ecole.xb"), "base");
  EXPECT_EQ(Lire("Ecole/UTILISATEURS/01_00000002_03.util"), "util");
}

TEST_F(EnregistrerSousTest, FailedWriteOntoAnExistingBaseKeepsItAndItsPerUserFiles)
{
  CreerEcole();
  Ecrire("Cible.xb", "base cible");
  Ecrire("Cible/UTILISATEURS/09_00000009_09.util", "utilisateur cible");
  NomFichier = Chemin("Ecole.xb");
  const Liste avant = TousLesFichiers();

  Echec = true;
  Intf<IErreur> erreur;
  EXPECT_FALSE(TEnregistrementSous::EnregistrerSous(Base(), Chemin("Cible.xb"),
                                                    TFichiersCompagnons::SelectionParDefaut(), erreur));
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->GetMessage().find(u"panne d'écriture"), String::npos);
  EXPECT_EQ(NomFichier, Chemin("Ecole.xb"));
  // Not a file more or less (no temporary file left), none changed.
  EXPECT_EQ(TousLesFichiers(), avant);
  EXPECT_EQ(Lire("Cible.xb"), "base cible");
  EXPECT_EQ(Lire("Cible/UTILISATEURS/09_00000009_09.util"), "utilisateur cible");

  // Once the write succeeds, the replaced base's per-user files go.
  Echec = false;
  EXPECT_TRUE(TEnregistrementSous::EnregistrerSous(Base(), Chemin("Cible.xb"),
                                                   TFichiersCompagnons::SelectionParDefaut(), erreur));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Lire("Cible.xb"), "contenu de la base");
  EXPECT_FALSE(Existe("Cible/UTILISATEURS/09_00000009_09.util"));
  EXPECT_EQ(Lire("Cible/UTILISATEURS/01_00000002_03.imp"), "imp");
}

TEST_F(EnregistrerSousTest, SaveAsOntoItsOwnNameIsAPlainWrite)
{
  CreerEcole();
  NomFichier = Chemin("Ecole.xb");
  Intf<IErreur> erreur;
  EXPECT_TRUE(TEnregistrementSous::EnregistrerSous(Base(), Chemin("./Ecole.xb"),
                                                   TFichiersCompagnons::SelectionParDefaut(), erreur));
  EXPECT_EQ(Ecritures, (std::vector<String>{Chemin("Ecole.xb")}));
  EXPECT_EQ(Lire("Ecole.xb"), "contenu de la base");
  EXPECT_EQ(Lire("Ecole/UTILISATEURS/01_00000002_03.util"), "util");
}

TEST_F(EnregistrerSousTest, CopyUnderItsOwnNameIsRefusedAndWritesNothing)
{
  CreerEcole();
  NomFichier = Chemin("Ecole.xb");
  Intf<IErreur> erreur;
  TEnregistrementSous::EnregistrerUneCopieSous(Base(), Chemin("Ecole.xb"), true,
                                               TFichiersCompagnons::SelectionParDefaut(), erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Appel EnregistrerUneCopieSous avec même fichier que la base source");
  EXPECT_TRUE(Ecritures.empty());
  EXPECT_EQ(Lire("Ecole.xb"), "base");
}

TEST_F(EnregistrerSousTest, CopyLeavesTheBaseInItsFileAndReportsAFailedCompanionCopy)
{
  CreerEcole();
  NomFichier = Chemin("Ecole.xb");
  Ecrire("copie/Double", "un fichier où doit aller le dossier de la base");
  Intf<IErreur> erreur;
  TEnregistrementSous::EnregistrerUneCopieSous(Base(), Chemin("copie/Double.xb"), false,
                                               TFichiersCompagnons::SelectionParDefaut(), erreur);
  EXPECT_EQ(NomFichier, Chemin("Ecole.xb"));
  EXPECT_EQ(Lire("copie/Double.xb"), "contenu de la base");
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->GetMessage().find(u"Erreur de copie du fichier"), String::npos);
}

TEST_F(EnregistrerSousTest, UserIsAskedAgainAfterAFailedWriteUntilRefusing)
{
  NomFichier = Chemin("Ecole.xb");
  Ecrire("Ecole.xb", "base");
  Ecrire("bloque", "un fichier, pas un dossier");
  std::vector<String> proposes{Chemin("bloque/Neuve.xb"), Chemin("Neuve.xb")};
  std::vector<String> dossiers;
  std::size_t tour = 0;
  auto choisir = [&](const String& ADossier, String& ANom) {
    dossiers.push_back(ADossier);
    if (tour >= proposes.size())
      return false;
    ANom = proposes[tour++];
    return true;
  };
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixUtilisateur(Chemin("depart"));
  Intf<IErreur> erreur;
  TEnregistrementSous::EnregistrerSous(Base(), &infos, choisir, TFichiersCompagnons::SelectionParDefaut(), erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(tour, 2u);
  EXPECT_EQ(dossiers, (std::vector<String>{Chemin("depart"), Chemin("depart")}));
  EXPECT_EQ(NomFichier, Chemin("Neuve.xb"));
  EXPECT_THROW(
    TEnregistrementSous::EnregistrerSous(Base(), &infos, choisir, TFichiersCompagnons::SelectionParDefaut(), erreur),
    EExceptionAbandonUtilisateur);

  // An imposed name is not asked for, and a failure there is final.
  infos.InitChoixImpose(Chemin("bloque/Imposee.xb"), true);
  TEnregistrementSous::EnregistrerSous(Base(), &infos, choisir, TFichiersCompagnons::SelectionParDefaut(), erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(dossiers.size(), 3u);
}
} // namespace

namespace {
TEST_F(EnregistrerSousTest, ASiblingWithTheNewExtensionNeverOverwritesTheNewBase)
{
  CreerEcole();
  Ecrire("Ecole.fen", "une autre base du même nom");
  NomFichier = Chemin("Ecole.xb");
  Intf<IErreur> erreur;
  // Elsewhere: the sibling "Ecole.fen" maps onto the new base's name.
  EXPECT_TRUE(TEnregistrementSous::EnregistrerSous(Base(), Chemin("autre/Neuve.fen"),
                                                   TFichiersCompagnons::SelectionParDefaut(), erreur));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Lire("autre/Neuve.fen"), "contenu de la base");
  EXPECT_EQ(Lire("autre/Neuve.ini"), "ini");

  // Beside itself, another extension: the base folder is shared and its
  // per-user files stay.
  NomFichier = Chemin("Ecole.xb");
  EXPECT_TRUE(TEnregistrementSous::EnregistrerSous(Base(), Chemin("Ecole.fen"),
                                                   TFichiersCompagnons::SelectionParDefaut(), erreur));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Lire("Ecole.fen"), "contenu de la base");
  EXPECT_EQ(Lire("Ecole/UTILISATEURS/01_00000002_03.imp"), "imp");
  EXPECT_EQ(Lire("Ecole/UTILISATEURS/01_00000002_03.util"), "nouveaux");
}
} // namespace
