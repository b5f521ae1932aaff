#include "platform/xml/DocumentXML.h"

#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace testing;

TEST(DocumentXML, BuiltDocumentReadsBackWithEveryTextIntact)
{
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"InfoORVO");
  TNoeudXML classe = racine.AjouterEnfant(u"Classe");
  classe.EcrireAttribut(u"id", u"1");
  classe.EcrireAttribut(u"nom", u"6e A & \"B\" <élèves> 'ça'\ttab\nligne");
  classe.EcrireAttribut(u"vide", u"");
  racine.AjouterEnfantTexte(u"Note", u"a < b && c > d; &amp; reste tel quel 😀");
  racine.AjouterEnfant(u"Classe").EcrireAttribut(u"id", u"2");

  for (Boolean indenter : {true, false})
  {
    TDocumentXML relu;
    relu.ChargerTexte(document.TexteUtf8(indenter));
    TNoeudXML r = relu.Racine();
    ASSERT_TRUE(r);
    EXPECT_EQ(r.Nom(), u"InfoORVO");
    std::vector<TNoeudXML> classes = r.Enfants(u"Classe");
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].Attribut(u"nom"), u"6e A & \"B\" <élèves> 'ça'\ttab\nligne");
    EXPECT_EQ(classes[1].Attribut(u"id"), u"2");
    String valeur = u"inchangée";
    EXPECT_TRUE(classes[0].LireAttribut(u"vide", valeur));
    EXPECT_EQ(valeur, u"");
    valeur = u"inchangée";
    EXPECT_FALSE(classes[1].LireAttribut(u"nom", valeur));
    EXPECT_EQ(valeur, u"inchangée");
    EXPECT_EQ(r.Enfant(u"Note").Texte(), u"a < b && c > d; &amp; reste tel quel 😀");
    EXPECT_EQ(r.Enfants().size(), 3u);
    EXPECT_FALSE(r.Enfant(u"Absent"));
    EXPECT_EQ(classes[0].Parent(), r);
  }
  EXPECT_TRUE(document.TexteUtf8().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST(DocumentXML, MalformedTextIsRefusedWithItsLineAndColumnAndTheDocumentKept)
{
  struct TCasMalForme
  {
    const char* Texte;
    Integer Ligne;
  };
  const TCasMalForme cas[] = {
    {"<a>\n<b>\n</a>", 3},                 // mismatched end tag
    {"<a x=\"1\" x=\"2\"/>", 1},           // attribute twice
    {"<a>\n\n  <b attr=sans></b></a>", 3}, // unquoted attribute
    {"<a>&inconnue;</a>", 1},              // undeclared entity
    {"", 1},                               // nothing
    {"<a></a><b/>", 1},                    // two roots
  };
  for (const TCasMalForme& c : cas)
  {
    TDocumentXML document;
    document.CreerRacine(u"Gardee");
    try
    {
      document.ChargerTexte(c.Texte, u"essai.xml");
      ADD_FAILURE() << "accepté : " << c.Texte;
    }
    catch (const EErreurXML& e)
    {
      EXPECT_EQ(e.Ligne(), c.Ligne) << c.Texte;
      EXPECT_NE(e.Message().find(u"essai.xml"), String::npos);
      EXPECT_NE(e.Message().find(u"ligne " + IntToStr(c.Ligne)), String::npos) << ChaineVersUtf8(e.Message());
    }
    EXPECT_EQ(document.Racine().Nom(), u"Gardee") << c.Texte;
  }
}

TEST(DocumentXML, DeclaredEntitiesAndExternalResourcesAreNeverRead)
{
  const std::filesystem::path secret = std::filesystem::temp_directory_path() / "DocumentXML_secret.txt";
  std::ofstream(secret) << "SECRET";
  const std::string documents[] = {
    // Exponential expansion.
    "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;\">"
    "<!ENTITY z \"&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;\">]><a v=\"&z;\">&z;</a>",
    // A local file through an external entity.
    "<!DOCTYPE a [<!ENTITY s SYSTEM \"file://" + secret.string() + "\">]><a>&s;</a>",
    // A parameter entity reaching the network.
    "<!DOCTYPE a [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x.dtd\"> %p;]><a/>",
  };
  for (const std::string& texte : documents)
  {
    TDocumentXML document;
    try
    {
      document.ChargerTexte(texte);
      ADD_FAILURE() << "accepté : " << texte;
    }
    catch (const EErreurXML& e)
    {
      EXPECT_EQ(ChaineVersUtf8(e.Message()).find("SECRET"), std::string::npos);
    }
    EXPECT_FALSE(document.Racine());
  }
  // A document type without entities is read.
  TDocumentXML document;
  document.ChargerTexte("<!DOCTYPE a><a>texte</a>");
  EXPECT_EQ(document.Racine().Texte(), u"texte");
  std::filesystem::remove(secret);
}

TEST(DocumentXML, NamesAndTextsThatCouldNotBeReadBackAreRefused)
{
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"racine");
  EXPECT_THROW(racine.AjouterEnfant(u"1nom"), EErreurXML);
  EXPECT_THROW(racine.AjouterEnfant(u""), EErreurXML);
  EXPECT_THROW(racine.EcrireAttribut(u"a b", u"x"), EErreurXML);
  EXPECT_THROW(racine.EcrireAttribut(u"a", String(u"x\x01y")), EErreurXML);
  EXPECT_THROW(racine.EcrireAttribut(u"a", String(1, Char(0xD800))), EErreurXML);
  EXPECT_THROW(racine.AjouterEnfantTexte(u"t", String(u"\x0B")), EErreurXML);
  EXPECT_THROW(document.CreerRacine(u"<x>"), EErreurXML);
  EXPECT_EQ(racine.Enfants().size(), 0u);
  EXPECT_FALSE(racine.AAttribut(u"a"));
  TNoeudXML vide;
  EXPECT_THROW(vide.AjouterEnfant(u"x"), EErreurXML);
  EXPECT_EQ(vide.Attribut(u"x"), u"");
  EXPECT_FALSE(vide.PremierEnfant());
}

TEST(DocumentXML, RemovedElementsAndAttributesDisappearFromTheText)
{
  TDocumentXML document;
  document.ChargerTexte("<a><b id=\"1\" n=\"x\"/><c/><b id=\"2\"/></a>");
  TNoeudXML racine = document.Racine();
  TNoeudXML c = racine.Enfant(u"c");
  c.Supprimer();
  EXPECT_FALSE(c);
  racine.PremierEnfant().SupprimerAttribut(u"n");
  EXPECT_EQ(document.TexteUtf8(false),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><b id=\"1\"/><b id=\"2\"/></a>\n");
  std::vector<TypeAttributXML> attributs = racine.PremierEnfant().Attributs();
  ASSERT_EQ(attributs.size(), 1u);
  EXPECT_EQ(attributs[0].Nom, u"id");
}

TEST(DocumentXML, FilesAndStreamsCarryTheDocument)
{
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "DocumentXML_fichiers";
  std::filesystem::create_directories(dossier);
  const String chemin = Utf8VersChaine((dossier / "école.xml").string());
  TDocumentXML document;
  document.CreerRacine(u"r").EcrireAttribut(u"v", u"é");
  document.EnregistrerFichier(chemin);
  TDocumentXML relu;
  relu.ChargerFichier(chemin);
  EXPECT_EQ(relu.Racine().Attribut(u"v"), u"é");
  EXPECT_FALSE(std::filesystem::exists(dossier / "école.xml.tmp-xml"));

  TMemoryStream flux;
  flux.WriteBuffer("xx", 2);
  relu.EnregistrerFlux(flux);
  flux.SetPosition(2);
  TDocumentXML depuisFlux;
  depuisFlux.ChargerFlux(flux);
  EXPECT_EQ(depuisFlux.Racine().Attribut(u"v"), u"é");

  try
  {
    relu.ChargerFichier(chemin + u".absent");
    ADD_FAILURE();
  }
  catch (const EErreurXML& e)
  {
    EXPECT_NE(e.Message().find(u".absent"), String::npos);
  }
  EXPECT_EQ(relu.Racine().Attribut(u"v"), u"é");
  EXPECT_THROW(document.EnregistrerFichier(Utf8VersChaine((dossier / "absent" / "x.xml").string())), EErreurXML);
  std::filesystem::remove_all(dossier);
}

TEST(DocumentXML, LinesOfElementsAreThoseOfTheText)
{
  TDocumentXML document;
  document.ChargerTexte("<a>\n  <b/>\n\n  <c/>\n</a>");
  EXPECT_EQ(document.Racine().Enfant(u"b").Ligne(), 2);
  EXPECT_EQ(document.Racine().Enfant(u"c").Ligne(), 4);
}
