#include "application/client/LanceurEmploiDuTemps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace testing;

namespace {

const std::string cEcoleTestLanceur = std::string(XI_DOSSIER_ECOLES) + "/EcoleTest.xml";

// A folder removed with its content at the end.
struct TDossierLanceurEssai
{
  TDossierLanceurEssai()
  {
    std::string modele = (std::filesystem::temp_directory_path() / "lanceur-XXXXXX").string();
    Chemin = ::mkdtemp(modele.data()) ? modele : std::string();
  }
  ~TDossierLanceurEssai()
  {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
  std::filesystem::path Chemin;
};

std::string LireLanceurEssai(const std::filesystem::path& AFichier)
{
  std::ifstream entree(AFichier, std::ios::binary);
  std::ostringstream texte;
  texte << entree.rdbuf();
  return texte.str();
}

struct TypeSortieLanceur
{
  int Code;
  std::string Sortie;
  std::string Erreurs;
};

TypeSortieLanceur LancerEssai(const std::vector<std::string>& AArguments)
{
  std::ostringstream sortie;
  std::ostringstream erreurs;
  const int code = LancerEmploiDuTemps(AArguments, cEcoleTestLanceur, sortie, erreurs);
  return {code, sortie.str(), erreurs.str()};
}

} // namespace

TEST(LanceurEmploiDuTemps, ArgumentsGiveTheFolderAndTheSchool)
{
  struct TypeCasArguments
  {
    std::vector<std::string> Arguments;
    bool Accepte;
    std::string Dossier;
    std::string Ecole;
  };
  const TypeCasArguments cas[] = {
    {{}, true, "", "defaut.xml"},
    {{"bases"}, true, "bases", "defaut.xml"},
    {{"bases", "--ecole", "e.xml"}, true, "bases", "e.xml"},
    {{"--ecole", "e.xml", "bases"}, true, "bases", "e.xml"},
    {{"--ecole"}, false, "", ""},
    {{"--ecole", ""}, false, "", ""},
    {{"--ecole", "a.xml", "--ecole", "b.xml"}, false, "", ""},
    {{"a", "b"}, false, "", ""},
    {{"-v"}, false, "", ""},
    {{""}, false, "", ""},
  };
  for (const TypeCasArguments& c : cas)
  {
    TypeArgumentsEmploiDuTemps lus;
    const bool accepte = LireArgumentsEmploiDuTemps(c.Arguments, "defaut.xml", lus);
    EXPECT_EQ(accepte, c.Accepte) << ::testing::PrintToString(c.Arguments);
    if (accepte && c.Accepte)
    {
      EXPECT_EQ(lus.Dossier, c.Dossier);
      EXPECT_EQ(lus.Ecole, c.Ecole);
    }
  }
  const TypeSortieLanceur usage = LancerEssai({"a", "b"});
  EXPECT_EQ(usage.Code, 2);
  EXPECT_NE(usage.Erreurs.find("Usage : emploi-du-temps"), std::string::npos);
}

// The school loaded into a new folder, its summary printed; the base file
// is never replaced by a second run.
TEST(LanceurEmploiDuTemps, LoadsTheSchoolIntoANewBaseAndSaysWhatItHolds)
{
  TDossierLanceurEssai dossier;
  const std::filesystem::path bases = dossier.Chemin / "bases" / "annee";
  const TypeSortieLanceur premier = LancerEssai({bases.string()});
  ASSERT_EQ(premier.Code, 0) << premier.Erreurs;
  EXPECT_TRUE(premier.Erreurs.empty()) << premier.Erreurs;
  const std::filesystem::path fichier = bases / "EcoleTest.orvo";
  EXPECT_NE(premier.Sortie.find("Base enregistrée : " + fichier.string()), std::string::npos) << premier.Sortie;
  // What the standard test school holds, the protected rows left out (the
  // teachers' count still holds two predefined rows: not checked).
  for (const char* ligne : {"\nclasses : 4\n", "\npartitions : 3\n", "\nparties de classe : 6\n", "\ngroupes : 1\n",
                            "\nmatières : 4\n", "\nsalles : 2\n", "\ncours : 0\n"})
    EXPECT_NE(premier.Sortie.find(ligne), std::string::npos) << ligne << premier.Sortie;
  EXPECT_EQ(premier.Sortie.find("placements"), std::string::npos) << premier.Sortie;

  const std::string avant = LireLanceurEssai(fichier);
  ASSERT_FALSE(avant.empty());
  const TypeSortieLanceur second = LancerEssai({bases.string()});
  EXPECT_EQ(second.Code, 1);
  EXPECT_NE(second.Erreurs.find("existe déjà"), std::string::npos) << second.Erreurs;
  EXPECT_EQ(LireLanceurEssai(fichier), avant);
}

// A document that cannot be read leaves no base file.
TEST(LanceurEmploiDuTemps, MissingDocumentIsSaidAndMakesNoBase)
{
  TDossierLanceurEssai dossier;
  const std::filesystem::path bases = dossier.Chemin / "bases";
  const TypeSortieLanceur r = LancerEssai({bases.string(), "--ecole", (dossier.Chemin / "Absente.xml").string()});
  EXPECT_EQ(r.Code, 1);
  EXPECT_NE(r.Erreurs.find("Impossible de lire le document"), std::string::npos) << r.Erreurs;
  EXPECT_TRUE(r.Sortie.empty()) << r.Sortie;
  EXPECT_FALSE(std::filesystem::exists(bases));
}

// A document that is refused leaves no base file.
TEST(LanceurEmploiDuTemps, RefusedDocumentLeavesNoBaseFile)
{
  TDossierLanceurEssai dossier;
  std::string texte = LireLanceurEssai(cEcoleTestLanceur);
  const std::string partition = R"(<Partition id="3" nom="_TAILLE2" classe="2"/>)";
  const std::size_t position = texte.find(partition);
  ASSERT_NE(position, std::string::npos);
  texte.replace(position, partition.size(), R"(<Partition id="3" nom="_TAILLE2" classe="9"/>)");
  const std::filesystem::path refuse = dossier.Chemin / "Refusee.xml";
  std::ofstream(refuse, std::ios::binary) << texte;
  const std::filesystem::path malForme = dossier.Chemin / "MalFormee.xml";
  std::ofstream(malForme, std::ios::binary) << "<InfoORVO><Classe id=\"1\"";

  struct TypeCasRefus
  {
    std::filesystem::path Ecole;
    const char* Message;
  };
  for (const TypeCasRefus& c : {TypeCasRefus{refuse, "Partition"}, TypeCasRefus{malForme, "MalFormee.xml"}})
  {
    const std::filesystem::path bases = dossier.Chemin / "bases";
    const TypeSortieLanceur r = LancerEssai({bases.string(), "--ecole", c.Ecole.string()});
    EXPECT_EQ(r.Code, 1) << c.Ecole;
    EXPECT_NE(r.Erreurs.find(c.Message), std::string::npos) << r.Erreurs;
    EXPECT_FALSE(std::filesystem::exists(bases / (c.Ecole.stem().string() + ".orvo"))) << c.Ecole;
  }
}
