#include "platform/settings/Registre.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
class Registre : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FDossier = std::filesystem::temp_directory_path() /
               ("registre_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(FDossier);
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  String Dossier() const { return Utf8VersChaine(FDossier.string()); }

  std::filesystem::path FDossier;
};
} // namespace

TEST_F(Registre, ValuesReadBackUnderTheirRootPathAndKey)
{
  TRegistre ecriture(Dossier());
  const String chemin = u"Software\\Brovane\\ORVO\\6.1.0\\Session";
  const String valeur = u"/opt/é[1]=2\\\nfin";
  ecriture.EcrireUserClef(chemin, u"Chemin executable", valeur);
  ASSERT_FALSE(ecriture.WasError()) << ChaineVersUtf8(ecriture.ErrorMessage());
  ecriture.EcrireClef(chemin, u"Chemin executable", u"machine");

  TRegistre lecture(Dossier());
  EXPECT_EQ(lecture.LireUserClef(chemin, u"Chemin executable"), valeur);
  EXPECT_FALSE(lecture.WasError());
  EXPECT_EQ(ChaineVersUtf8(lecture.LireClef(chemin, u"Chemin executable")), "machine");
  ecriture.EcrireUserClef(chemin, u"Chemin executable", u"remplacée");
  EXPECT_EQ(ChaineVersUtf8(lecture.LireUserClef(chemin, u"Chemin executable")), "remplacée");
}

TEST_F(Registre, MissingPathsAndKeysAreReportedNotRaised)
{
  TRegistre registre(Dossier());
  EXPECT_EQ(registre.LireUserClef(u"A\\B", u"C"), u"");
  EXPECT_TRUE(registre.WasError());
  EXPECT_EQ(ChaineVersUtf8(registre.ErrorMessage()), "OpenKey failed for path \"A\\B\"");
  registre.EcrireUserClef(u"A\\B", u"D", u"1");
  EXPECT_EQ(registre.LireUserClef(u"A\\B", u"C"), u"");
  EXPECT_EQ(ChaineVersUtf8(registre.ErrorMessage()), "Key \"C\" not found in path \"A\\B\"");
}

TEST_F(Registre, TheSettingsFolderFollowsXdg)
{
  const char* avant = std::getenv("XDG_CONFIG_HOME");
  const std::string sauvegarde = avant ? avant : "";
  setenv("XDG_CONFIG_HOME", FDossier.c_str(), 1);
  EXPECT_EQ(ChaineVersUtf8(TRegistre::DossierReglages()), (FDossier / "EmploiDuTemps").string());
  if (avant)
    setenv("XDG_CONFIG_HOME", sauvegarde.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}
