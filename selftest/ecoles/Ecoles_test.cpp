// The schools kept in the repository: each is what its generator writes;
// each loads into a new base file, compares equal with its document,
// exports the same document again (placements left out), and reads back
// equal from its saved file.
#include "selftest/ecoles/BaseEcole.h"
#include "selftest/ecoles/GenerateurEcole.h"

#include "invocation/results/NetResultat.h"
#include "platform/xml/DocumentXML.h"
#include "selftest/correspondence/CorrespondanceORVO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace testing;

namespace {

std::string LireFichierEcoles(const std::string& ANom)
{
  std::ifstream entree(std::filesystem::path(XI_DOSSIER_ECOLES) / ANom, std::ios::binary);
  std::ostringstream texte;
  texte << entree.rdbuf();
  return texte.str();
}

// A folder removed with its content at the end.
struct TDossierEcolesEssai
{
  TDossierEcolesEssai()
  {
    std::string modele = (std::filesystem::temp_directory_path() / "ecoles-XXXXXX").string();
    Chemin = ::mkdtemp(modele.data()) ? modele : std::string();
  }
  ~TDossierEcolesEssai()
  {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
  String Nom(const char* AFichier) const { return Utf8VersChaine((std::filesystem::path(Chemin) / AFichier).string()); }

  std::string Chemin;
};

String DifferencesEcolesEssai(const TDynErreurAbs& AErreurs)
{
  String texte;
  for (const TypeErreurAbs& e : AErreurs)
    texte += e.Genre + u" " + IntToStr(static_cast<Int64>(e.Numero)) + u" : " + e.Erreur + u"\n";
  return texte;
}

String MessageEcolesEssai(const Exception& AException)
{
  if (const auto* refus = dynamic_cast<const EConteneurBase*>(&AException))
    return refus->FType + u" " + IntToStr(static_cast<Int64>(refus->FNum)) + u" : " + refus->Message();
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException))
    if (Intf<IResultat> r = const_cast<EExceptionNet*>(net)->GetResultat())
      return FormaterResultatAvecDetail(r);
  return AException.Message();
}

// The document as a base made from it writes it again: its placements
// left out.
std::string SansPlacementsEcolesEssai(const std::string& ADocument)
{
  TDocumentXML document;
  document.ChargerTexte(ADocument);
  for (TNoeudXML e : document.Racine().Enfants())
    if (e.Nom() == u"PlaceCours" || e.Nom() == u"PlaceCoursFils")
      e.Supprimer();
  return document.TexteUtf8();
}

// The base compared with what wrote it (this base or the one saved into
// its file), then written as a document: the document again, its
// placements left out.
void VerifierBaseEcolesEssai(TBaseEcole& ABase, const TypeEcritureBaseXML& AEcriture, const std::string& ADocument)
{
  ASSERT_TRUE(AEcriture.Correspondance && AEcriture.Info);
  TInfoBaseXMLORVO infoBase;
  infoBase.LireBase(&ABase.Acces());
  EXPECT_TRUE(infoBase.ComparerParametres(AEcriture.Info.get()));
  TCorrespondanceBaseXMLORVO relue(ParametresBaseEcole());
  relue.SetInfoBase(&infoBase);
  const TDynErreurAbs differences = relue.ComparerCorrespondance(AEcriture.Correspondance.get(), &ABase.Acces());
  EXPECT_TRUE(differences.empty()) << ChaineVersUtf8(DifferencesEcolesEssai(differences));

  TDocumentXML export_;
  TNoeudXML racine = export_.CreerRacine(u"InfoORVO");
  infoBase.EcrireXML(racine.AjouterEnfant(u"InfoBase"));
  relue.EcrireXML(racine);
  EXPECT_EQ(export_.TexteUtf8(), SansPlacementsEcolesEssai(ADocument));
}

// Load, compare and export; reopen the saved file, compare and export
// again.
void ChargerEnregistrerRelireEcolesEssai(const std::string& ADocument)
{
  TDossierEcolesEssai dossier;
  const String fichier = dossier.Nom("ecole.orvo");
  TBaseEcole base;
  try
  {
    base.CreerDepuisXML(ADocument, fichier);
  }
  catch (const Exception& e)
  {
    FAIL() << ChaineVersUtf8(MessageEcolesEssai(e));
  }
  {
    SCOPED_TRACE("base créée");
    VerifierBaseEcolesEssai(base, base.Ecriture(), ADocument);
  }
  // The file is locked while its base is open.
  base.Fermer();
  TBaseEcole relue;
  try
  {
    relue.Ouvrir(fichier);
  }
  catch (const Exception& e)
  {
    FAIL() << ChaineVersUtf8(MessageEcolesEssai(e));
  }
  SCOPED_TRACE("base relue");
  VerifierBaseEcolesEssai(relue, base.Ecriture(), ADocument);
}

std::string GenererEcoleDemoEssai()
{
  return GenererEcoleDemoXML(TypeOptionsEcoleDemo{});
}

struct TypeEcoleStockee
{
  const char* Fichier;
  std::string (*Generer)();
};

void PrintTo(const TypeEcoleStockee& AEcole, std::ostream* ASortie)
{
  *ASortie << AEcole.Fichier;
}

class Ecoles : public TestWithParam<TypeEcoleStockee>
{
protected:
  static void SetUpTestSuite() { InitialiserBasesEcole(); }
};

class BaseEcole : public Test
{
protected:
  static void SetUpTestSuite() { InitialiserBasesEcole(); }
};

} // namespace

TEST_P(Ecoles, StoredFileIsWhatTheGeneratorWrites)
{
  const std::string stockee = LireFichierEcoles(GetParam().Fichier);
  ASSERT_FALSE(stockee.empty()) << GetParam().Fichier;
  EXPECT_EQ(stockee, GetParam().Generer());
}

TEST_P(Ecoles, LoadCompareExportSaveAndReload)
{
  const std::string document = LireFichierEcoles(GetParam().Fichier);
  ASSERT_FALSE(document.empty()) << GetParam().Fichier;
  ChargerEnregistrerRelireEcolesEssai(document);
}

INSTANTIATE_TEST_SUITE_P(Ecoles, Ecoles,
                         Values(TypeEcoleStockee{"EcoleTest.xml", &GenererEcoleTestXML},
                                TypeEcoleStockee{"EcoleDemo.xml", &GenererEcoleDemoEssai}),
                         [](const TestParamInfo<TypeEcoleStockee>& AInfo) {
                           return std::filesystem::path(AInfo.param.Fichier).stem().string();
                         });

// A course placed in the document: the course is written, its placement
// left out.
TEST_F(BaseEcole, PlacementsAreLeftOutOfTheBase)
{
  std::string document = LireFichierEcoles("EcoleTest.xml");
  const std::string fin = "</InfoORVO>";
  const std::size_t position = document.rfind(fin);
  ASSERT_NE(position, std::string::npos);
  document.insert(position, R"(  <Cours id="1" matiere="1" duree="2">
    <Professeur ref="1"/>
    <Classe ref="1"/>
  </Cours>
  <PlaceCours ref="1" jour="2" place="5" periode="AB" domaine="[1..52]" verrouille="true"/>
)");
  ChargerEnregistrerRelireEcolesEssai(document);
}

// A refused document raises with its container and writes nothing: the
// file holds a base without the school (its protected rows only).
TEST_F(BaseEcole, RefusedDocumentLeavesTheBaseEmpty)
{
  std::string document = LireFichierEcoles("EcoleTest.xml");
  const std::string partition = R"(<Partition id="3" nom="_TAILLE2" classe="2"/>)";
  const std::size_t position = document.find(partition);
  ASSERT_NE(position, std::string::npos);
  document.replace(position, partition.size(), R"(<Partition id="3" nom="_TAILLE2" classe="9"/>)");
  TDossierEcolesEssai dossier;
  const String fichier = dossier.Nom("refus.orvo");
  {
    TBaseEcole base;
    try
    {
      base.CreerDepuisXML(document, fichier);
      ADD_FAILURE() << "document accepted";
    }
    catch (const EDocumentCorrespondance& e)
    {
      EXPECT_EQ(e.FType, u"Partition");
      EXPECT_NE(e.Message().find(u"Classe id 9"), String::npos) << ChaineVersUtf8(e.Message());
    }
  }
  TBaseEcole relue;
  relue.Ouvrir(fichier);
  EXPECT_EQ(BilanBaseEcole(relue.Base()), "classes : 0\npartitions : 0\nparties de classe : 0\ngroupes : 0\n"
                                          "matières : 0\ndisciplines : 0\nprofesseurs : 0\nsalles : 0\nsites : 1\n"
                                          "calendriers : 0\ndisponibilités : 0\ncours : 0\n");
}
