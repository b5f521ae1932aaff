#include "platform/zip/CompresseurZip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

class CompresseurZipTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FDossier = fs::temp_directory_path() / ("zip_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "Base" / "UTILISATEURS");
  }
  void TearDown() override { fs::remove_all(FDossier); }

  String Chemin(const std::string& ARelatif) const { return Utf8VersChaine((FDossier / ARelatif).string()); }
  void EcrireFichier(const std::string& ARelatif, const std::string& AContenu) const
  {
    std::ofstream(FDossier / ARelatif, std::ios::binary) << AContenu;
  }
  static std::string Texte(const std::vector<Byte>& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

  fs::path FDossier;
};

TEST_F(CompresseurZipTest, WrittenArchiveReadsBackWithNamesAndContents)
{
  EcrireFichier("Base.xb", std::string(100000, 'x') + "fin");
  EcrireFichier("Base/UTILISATEURS/01_00000002_03.util", "réglages");
  Possede<TMemoryStream> flux = CreerPossede<TMemoryStream>();
  flux->WriteBuffer("abc", 3);
  {
    Possede<TCompresseurZipLib> zip = CreerPossede<TCompresseurZipLib>(Chemin("Archive.sav"), true);
    EXPECT_EQ(zip->NomArchive(), Chemin("Archive.zip"));
    EXPECT_TRUE(zip->AjouterFichier(Chemin("Base.xb"), false));
    EXPECT_TRUE(zip->AjouterFichier(Chemin("Base/UTILISATEURS/01_00000002_03.util"), true));
    EXPECT_EQ(zip->AjouterFichierDepuisStream(Chemin("memoire.bin"), flux.get(), false), 3);
    zip->Fermer();
  }
  TLecteurZip lecteur(Chemin("Archive.zip"));
  ASSERT_EQ(lecteur.Nombre(), 3);
  EXPECT_EQ(Texte(lecteur.Lire(u"Base.xb")), std::string(100000, 'x') + "fin");
  EXPECT_EQ(Texte(lecteur.Lire(u"Base/UTILISATEURS/01_00000002_03.util")), "réglages");
  EXPECT_EQ(Texte(lecteur.Lire(u"memoire.bin")), "abc");
  EXPECT_FALSE(lecteur.Contient(u"01_00000002_03.util"));
  EXPECT_THROW(lecteur.Lire(u"absent"), EArchiveZip);
}

TEST_F(CompresseurZipTest, MissingFileIsRefusedAndLeavesTheArchiveUsable)
{
  EcrireFichier("a.txt", "A");
  Possede<TCompresseurZipLib> zip = CreerPossede<TCompresseurZipLib>(Chemin("x.zip"));
  EXPECT_FALSE(zip->AjouterFichier(Chemin("absent.txt"), false));
  EXPECT_FALSE(zip->DerniereErreur().empty());
  EXPECT_TRUE(zip->AjouterFichier(Chemin("a.txt"), false));
  EcrireFichier("vide.txt", "");
  EXPECT_TRUE(zip->AjouterFichier(Chemin("vide.txt"), false));
  zip->Fermer();
  TLecteurZip lecteur(Chemin("x.zip"));
  EXPECT_EQ(lecteur.Nombre(), 2);
  EXPECT_TRUE(lecteur.Lire(u"vide.txt").empty());
}

TEST_F(CompresseurZipTest, UnclosedArchiveWritesNothingAndKeepsAnOldOne)
{
  EcrireFichier("a.txt", "A");
  {
    Possede<TCompresseurZipLib> zip = CreerPossede<TCompresseurZipLib>(Chemin("x.zip"));
    zip->AjouterFichier(Chemin("a.txt"), false);
    zip->Fermer();
  }
  {
    Possede<TCompresseurZipLib> zip = CreerPossede<TCompresseurZipLib>(Chemin("x.zip"));
    EXPECT_EQ(zip->AjouterFichierDepuisStream(u"b.txt", CreerPossede<TMemoryStream>().get(), false), 0);
    EXPECT_EQ(zip->AjouterFichierDepuisStream(u"", CreerPossede<TMemoryStream>().get(), false), -1);
  }
  TLecteurZip lecteur(Chemin("x.zip"));
  ASSERT_EQ(lecteur.Nombre(), 1);
  EXPECT_EQ(lecteur.Nom(0), u"a.txt");
}

TEST_F(CompresseurZipTest, UnwritableOrDamagedArchivesRaise)
{
  Possede<TCompresseurZipLib> zip = CreerPossede<TCompresseurZipLib>(Chemin("absent/sous/x.zip"));
  zip->AjouterFichierDepuisStream(u"b.txt", CreerPossede<TMemoryStream>().get(), false);
  EXPECT_THROW(zip->Fermer(), EArchiveZip);
  EcrireFichier("faux.zip", "PK pas une archive");
  EXPECT_THROW(TLecteurZip(Chemin("faux.zip")), EArchiveZip);
  Possede<TCompresseurZipLib> sansArchive = CreerPossede<TCompresseurZipLib>();
  EXPECT_THROW(sansArchive->AjouterFichier(Chemin("a.txt"), false), EArchiveZip);
}
} // namespace
