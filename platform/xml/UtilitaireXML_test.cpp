#include "platform/xml/UtilitaireXML.h"

#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace testing;

namespace {

// A folder of its own for each test, removed afterwards.
class TDossierUtilitaireXML
{
public:
  explicit TDossierUtilitaireXML(const char* nom) : FChemin(std::filesystem::temp_directory_path() / nom)
  {
    std::filesystem::remove_all(FChemin);
    std::filesystem::create_directories(FChemin);
  }
  ~TDossierUtilitaireXML() { std::filesystem::remove_all(FChemin); }
  String Fichier(const char* nom, const std::string& contenu) const
  {
    std::ofstream(FChemin / nom, std::ios::binary) << contenu;
    return Utf8VersChaine((FChemin / nom).string());
  }

private:
  std::filesystem::path FChemin;
};

} // namespace

TEST(UtilitaireXML, LoadingAnswersAStatusAndTracesInsteadOfRaising)
{
  TDossierUtilitaireXML dossier("UtilitaireXML_chargement");
  TTraceurTexte traceur;
  TDocumentXML document;
  document.CreerRacine(u"avant");

  TStatutXML absent = TUtilitaireXML::ChargerXML(u"/aucun/dossier/absent.xml", document, &traceur);
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->Statut, TUtilitaireXML::cStatutFichier);
  EXPECT_EQ(absent->Message,
            u"Le fichier /aucun/dossier/absent.xml n'existe pas ou ne se trouve pas dans ce répertoire.");
  EXPECT_EQ(document.Racine().Nom(), u"avant");

  TStatutXML malForme = TUtilitaireXML::ChargerXML(dossier.Fichier("m.xml", "<a>\n<b></a>"), document, &traceur);
  ASSERT_TRUE(malForme);
  EXPECT_EQ(malForme->Statut, TUtilitaireXML::cStatutErreur);
  EXPECT_TRUE(malForme->Message.starts_with(u"Erreur lors du chargement du fichier : "));
  EXPECT_TRUE(malForme->Message.ends_with(u" à la ligne 2"));
  EXPECT_EQ(document.Racine().Nom(), u"avant");

  EXPECT_FALSE(TUtilitaireXML::ChargerXML(dossier.Fichier("b.xml", "<bon/>"), document, nullptr));
  EXPECT_EQ(document.Racine().Nom(), u"bon");

  traceur.Stream()->SetPosition(0);
  std::string trace(static_cast<size_t>(traceur.Stream()->GetSize()), '\0');
  traceur.Stream()->ReadBuffer(trace.data(), static_cast<Int64>(trace.size()));
  EXPECT_NE(trace.find("n'existe pas"), std::string::npos);
  EXPECT_NE(trace.find("ErreurStatut ligne 2"), std::string::npos);
  EXPECT_NE(trace.find("Raison "), std::string::npos);
}

TEST(UtilitaireXML, ValidationAgainstASchemaNamesTheLineOfTheFault)
{
  TDossierUtilitaireXML dossier("UtilitaireXML_schema");
  const String schema = dossier.Fichier("s.xsd", R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="ecole">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="classe" maxOccurs="unbounded">
          <xs:complexType><xs:attribute name="effectif" type="xs:nonNegativeInteger" use="required"/></xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>)");
  TDocumentXML document;
  TNoeudXML ecole = document.CreerRacine(u"ecole");
  ecole.AjouterEnfant(u"classe").EcrireAttribut(u"effectif", u"28");
  EXPECT_FALSE(TUtilitaireXML::ValiderXML(document, schema, nullptr));

  ecole.AjouterEnfant(u"classe").EcrireAttribut(u"effectif", u"-3");
  TStatutXML invalide = TUtilitaireXML::ValiderXML(document, schema, nullptr);
  ASSERT_TRUE(invalide);
  EXPECT_EQ(invalide->Statut, TUtilitaireXML::cStatutFichier);
  EXPECT_TRUE(invalide->Message.starts_with(u"Le fichier n'est pas valide : ")) << ChaineVersUtf8(invalide->Message);
  // The declaration, the root, then the second class.
  EXPECT_TRUE(invalide->Message.ends_with(u" à la ligne 4")) << ChaineVersUtf8(invalide->Message);

  TStatutXML sansSchema = TUtilitaireXML::ValiderXML(document, schema + u".absent", nullptr);
  ASSERT_TRUE(sansSchema);
  EXPECT_EQ(sansSchema->Statut, TUtilitaireXML::cStatutFichier);
  TStatutXML schemaFaux = TUtilitaireXML::ValiderXML(document, dossier.Fichier("f.xsd", "<pas-un-schema/>"), nullptr);
  ASSERT_TRUE(schemaFaux);
  EXPECT_EQ(schemaFaux->Statut, TUtilitaireXML::cStatutErreur);
}

TEST(UtilitaireXML, BuildingOperationsAnswerTheirStatus)
{
  TDocumentXML document;
  TNoeudXML racine = TUtilitaireXML::InitialiserEnteteFichierExport(document, u"Export");
  TNoeudXML enfant;
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNode(racine, u"Eleve", enfant));
  EXPECT_EQ(enfant.Parent(), racine);
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeAttribut(enfant, u"nom", u"Durand"));
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeElement(enfant, u"Prenom", u"Léa"));
  EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(enfant, u"nom"), u"Durand");
  EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(enfant, u"absent"), u"");

  TStatutXML refuse = TUtilitaireXML::AjouterXMLNode(racine, u"mauvais nom", enfant);
  ASSERT_TRUE(refuse);
  EXPECT_EQ(refuse->Message, u"L'ajout du noeud mauvais nom à échoué");
  EXPECT_EQ(refuse->Statut, TUtilitaireXML::cStatutErreur);
  EXPECT_FALSE(enfant);
  EXPECT_TRUE(TUtilitaireXML::AjouterXMLNodeAttribut(racine, u"", u"x"));
  EXPECT_TRUE(TUtilitaireXML::AjouterXMLNodeElement(racine, u"e", String(u"\x01")));

  TNoeudXML eleve = racine.Enfant(u"Eleve");
  EXPECT_FALSE(TUtilitaireXML::SupprimerNode(eleve));
  EXPECT_FALSE(racine.Enfant(u"Eleve"));
  TStatutXML deuxFois = TUtilitaireXML::SupprimerNode(eleve);
  ASSERT_TRUE(deuxFois);
  EXPECT_EQ(deuxFois->Message, u"La suppression de l'element  à échoué");
}

TEST(UtilitaireXML, CountOfNodesTakesAttributesAndChildrenRecursively)
{
  TDocumentXML document;
  document.ChargerTexte("<a x=\"1\"><b p=\"1\" q=\"2\">texte</b><c><d/><e r=\"1\"/></c></a>");
  TNoeudXML racine = document.Racine();
  Integer nombre = 0;
  TUtilitaireXML::GetNombreTotalNoeudFils(racine.Enfant(u"b"), nombre);
  EXPECT_EQ(nombre, 2); // two attributes; the lone text is not counted
  nombre = 10;
  TUtilitaireXML::GetNombreTotalNoeudFils(racine, nombre);
  // a: 1 attribute + 2 children; b: 2; c: 2 children; d: 0; e: 1 attribute.
  EXPECT_EQ(nombre, 10 + 3 + 2 + 2 + 1);
}

TEST(UtilitaireXML, FileNamesBecomeFileUrls)
{
  const std::pair<StringView, StringView> cas[] = {
    {u"C:\\Dossier\\Emploi du temps.xsd", u"file:///C:/Dossier/Emploi%20du%20temps.xsd"},
    {u"\\\\serveur\\partage\\a.xsd", u"file:////serveur/partage/a.xsd"},
    {u"C:\\a.xsdx\\b.xsd", u"file:///C:/a.xsdx/b.xsd"},
    {u"/srv/écoles//100%/plan.xsd", u"file:///srv/%C3%A9coles/100%25/plan.xsd"},
    {u"/srv/sans-extension", u"file:///srv/sans-extension"},
  };
  for (const auto& [nom, url] : cas)
    EXPECT_EQ(TUtilitaireXML::Fichier2Url(nom), url) << ChaineVersUtf8(nom);
  const String relatif = TUtilitaireXML::Fichier2Url(u"relatif.xsd");
  EXPECT_TRUE(relatif.starts_with(u"file:///")) << ChaineVersUtf8(relatif);
  EXPECT_TRUE(relatif.ends_with(u"/relatif.xsd")) << ChaineVersUtf8(relatif);
}

TEST(UtilitaireXML, UrlEncodingEscapesBlanksPercentAndNonAscii)
{
  EXPECT_EQ(EncoderUrl(u"a b%c/é", 0), u"a%20b%c/%C3%A9");
  EXPECT_EQ(EncoderUrl(u"a b%c", cUrlEscapePercent), u"a%20b%25c");
  EXPECT_EQ(EncoderSegmentUrl(u"x/y%"), u"x%2Fy%25");
  EXPECT_EQ(EncoderSegmentUrl(u"-._~"), u"-._~");
}
