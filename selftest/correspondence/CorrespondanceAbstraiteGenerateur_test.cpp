#include "selftest/correspondence/CorrespondanceAbstraiteGenerateur.h"

#include "selftest/correspondence/CorrespondanceEssai_test.h"
#include "selftest/correspondence/GenerateurAleatoire.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {

std::string TexteFluxGenEssai(TMemoryStream& AFlux)
{
  AFlux.SetPosition(0);
  std::string texte(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.ReadBuffer(texte.data(), static_cast<Int64>(texte.size()));
  AFlux.SetPosition(0);
  return texte;
}

void RemplirFluxGenEssai(TMemoryStream& AFlux, const std::string& ATexte)
{
  AFlux.SetSize(0);
  AFlux.WriteBuffer(ATexte.data(), static_cast<Int64>(ATexte.size()));
  AFlux.SetPosition(0);
}

// The whole toy base (4 classes, 2 courses and their children) as a
// document: classes and courses read into one description.
std::string ExporterToutGenEssai(TBaseEssaiCorrespondance& ABase)
{
  Possede<TCorrespondanceBaseXML> c = CreerCorrespondanceEssai();
  TInfoBaseEssaiCorr d;
  d.LireBase(&ABase);
  c->SetInfoBase(&d);
  c->AjouterElements(&ABase, u"Classe", ABase.Numeros(u"Classe"));
  c->AjouterElements(&ABase, u"Cours", ABase.Numeros(u"Cours"));
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"InfoEssai");
  d.EcrireXML(racine.AjouterEnfant(u"InfoBase"));
  c->EcrireXML(racine);
  return document.TexteUtf8();
}

std::vector<String> IdsGenEssai(const std::string& ATexte, StringView AType)
{
  TDocumentXML document;
  document.ChargerTexte(ATexte);
  std::vector<String> ids;
  for (TNoeudXML e : document.Racine().Enfants(AType))
    ids.push_back(e.Attribut(u"id"));
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<String> NomsGenEssai(const std::string& ATexte, StringView AType)
{
  TDocumentXML document;
  document.ChargerTexte(ATexte);
  std::vector<String> noms;
  for (TNoeudXML e : document.Racine().Enfants(AType))
    noms.push_back(e.Attribut(u"nom"));
  std::sort(noms.begin(), noms.end());
  return noms;
}

} // namespace

TEST(CorrespondanceAbstraiteGenerateur, ExportWritesTheSelectionAndWhatItRefersTo)
{
  TBaseEssaiCorrespondance base;
  RemplirBaseEssaiCorr(base, false);
  base.FEtablissement = u"Collège Essai";
  TGenerateurCorrespondanceEssai generateur(&base);

  TMemoryStream vide;
  ExporterXML(u"Classe", {}, vide, generateur, false);
  TDocumentXML document;
  document.ChargerTexte(TexteFluxGenEssai(vide));
  EXPECT_EQ(document.Racine().Nom(), u"InfoEssai");
  ASSERT_EQ(document.Racine().Enfants().size(), 1u);
  EXPECT_EQ(document.Racine().PremierEnfant().Nom(), u"InfoBase");
  EXPECT_EQ(document.Racine().PremierEnfant().Attribut(u"etablissement"), u"Collège Essai");

  TypeEnsembleCardinal quatrieme;
  quatrieme.Add(4);
  TMemoryStream flux;
  ExporterXML(u"Classe", quatrieme, flux, generateur, true);
  EXPECT_EQ(generateur.FDernierTitre, u"Selectionnez les élément a enregistrer");
  const std::string texte = TexteFluxGenEssai(flux);
  EXPECT_EQ(IdsGenEssai(texte, u"Classe"), std::vector<String>{u"1"});
  EXPECT_EQ(IdsGenEssai(texte, u"Professeur"), std::vector<String>{u"1"});

  generateur.FAnnulerDialogue = true;
  TMemoryStream annule;
  ExporterXML(u"Classe", quatrieme, annule, generateur, true);
  EXPECT_EQ(annule.GetSize(), 0);
}

TEST(CorrespondanceAbstraiteGenerateur, DocumentCreatesABaseThatComparesEqual)
{
  TBaseEssaiCorrespondance source;
  RemplirBaseEssaiCorr(source, false);
  source.FEtablissement = u"Lycée";
  const std::string texte = ExporterToutGenEssai(source);

  TBaseEssaiCorrespondance cible;
  TGenerateurCorrespondanceEssai generateur(&cible);
  TMemoryStream flux;
  RemplirFluxGenEssai(flux, texte);
  ASSERT_TRUE(CreerBaseDepuisXML(flux, u"nouvelle.essai", generateur));
  EXPECT_EQ(cible.FEtablissement, u"Lycée");
  EXPECT_EQ(cible.NombreArticles(u"Classe"), 4u);
  EXPECT_EQ(cible.NombreArticles(u"Cours"), 4u);
  EXPECT_EQ(cible.Article(u"Classe", 1).Nom, u"6A");

  // Written into a new base, read back and compared: no difference.
  TBaseEssaiCorrespondance autre;
  TGenerateurCorrespondanceEssai comparateur(&autre);
  RemplirFluxGenEssai(flux, texte);
  TDynErreurAbs erreurs;
  EXPECT_TRUE(ComparerXMLEtBase(flux, u"comparee.essai", comparateur, erreurs));
  EXPECT_TRUE(erreurs.empty());
  EXPECT_EQ(comparateur.FDernierTitre, u"Selectionnez les élément a comparer");

  // A teacher that writes no article is reported missing.
  TBaseEssaiCorrespondance avecZero;
  RemplirBaseEssaiCorr(avecZero, false);
  avecZero.Table(u"Professeur")[2].Nom = u"ZERO";
  RemplirFluxGenEssai(flux, ExporterToutGenEssai(avecZero));
  EXPECT_FALSE(ComparerXMLEtBase(flux, u"comparee.essai", comparateur, erreurs));
  ASSERT_EQ(erreurs.size(), 2u);
  EXPECT_EQ(erreurs[1].Genre, u"Professeur");
  EXPECT_EQ(erreurs[1].Erreur, u"Objet manquant");
  EXPECT_EQ(erreurs[1].Numero, 2u);

  // A cancelled choice compares nothing.
  comparateur.FAnnulerDialogue = true;
  RemplirFluxGenEssai(flux, texte);
  EXPECT_TRUE(ComparerXMLEtBase(flux, u"comparee.essai", comparateur, erreurs));
  EXPECT_TRUE(erreurs.empty());
}

TEST(CorrespondanceAbstraiteGenerateur, RefusedDocumentsAndDescriptionsWriteNothing)
{
  TBaseEssaiCorrespondance cible;
  RemplirBaseEssaiCorr(cible, false);
  TGenerateurCorrespondanceEssai generateur(&cible);
  TMemoryStream flux;

  // A dangling reference: refused before the base is even created.
  RemplirFluxGenEssai(flux, "<InfoEssai><InfoBase etablissement=\"x\"/><Classe id=\"1\" nom=\"6A\"/>"
                            "<Classe id=\"2\" professeur=\"5\"/></InfoEssai>");
  try
  {
    CreerBaseDepuisXML(flux, u"b.essai", generateur);
    ADD_FAILURE();
  }
  catch (const EDocumentCorrespondance& e)
  {
    EXPECT_NE(e.Message().find(u"Classe id 2"), String::npos) << ChaineVersUtf8(e.Message());
  }
  for (const char* texte : {"<Autre><InfoBase/></Autre>", "<InfoEssai><Classe id=\"1\"/></InfoEssai>", "<InfoEssai>"})
  {
    RemplirFluxGenEssai(flux, texte);
    EXPECT_THROW(CreerBaseDepuisXML(flux, u"b.essai", generateur), EErreurXML) << texte;
  }
  // A description that cannot create its base.
  RemplirFluxGenEssai(flux, "<InfoEssai><InfoBase etablissement=\"REFUS\"/><Classe id=\"1\"/></InfoEssai>");
  EXPECT_FALSE(CreerBaseDepuisXML(flux, u"b.essai", generateur));
  RemplirFluxGenEssai(flux, "<InfoEssai><InfoBase etablissement=\"REFUS\"/><Classe id=\"1\"/></InfoEssai>");
  TMemoryStream sortie;
  EXPECT_FALSE(ReduireEchecXML(flux, u"b.essai", sortie, generateur, false));
  EXPECT_EQ(sortie.GetSize(), 0);
  EXPECT_EQ(cible.NombreArticles(u"Classe"), 4u);
  EXPECT_EQ(cible.FNombreEcritures, 0);
  // An out-of-range value on import into the open base.
  RemplirFluxGenEssai(flux, "<InfoEssai><InfoBase/><Classe id=\"1\" effectif=\"300\"/></InfoEssai>");
  EXPECT_THROW(ImporterXMLDansBase(flux, generateur), EDocumentCorrespondance);
  EXPECT_EQ(cible.NombreArticles(u"Classe"), 4u);
}

TEST(CorrespondanceAbstraiteGenerateur, DuplicationAndImportAddPrefixedArticles)
{
  TBaseEssaiCorrespondance base;
  RemplirBaseEssaiCorr(base, false);
  TGenerateurCorrespondanceEssai generateur(&base);
  TypeEnsembleCardinal premiere;
  premiere.Add(1);
  DupliquerSelection(u"Classe", premiere, generateur);
  ASSERT_EQ(base.NombreArticles(u"Classe"), 5u);
  EXPECT_EQ(base.Article(u"Classe", 5).Nom, u"_6A");
  EXPECT_EQ(base.Article(u"Classe", 5).Effectif, 28);
  EXPECT_EQ(base.Article(u"Professeur", 3).Nom, u"_Martin");
  EXPECT_EQ(base.Article(u"Classe", 5).Ref, 3u);

  TMemoryStream flux;
  RemplirFluxGenEssai(flux, "<InfoEssai><InfoBase/><Professeur id=\"4\" nom=\"Petit\"/></InfoEssai>");
  ImporterXMLDansBase(flux, generateur);
  EXPECT_EQ(base.Article(u"Professeur", 4).Nom, u"_Petit");

  generateur.FAnnulerDialogue = true;
  DupliquerSelection(u"Classe", premiere, generateur);
  EXPECT_EQ(base.NombreArticles(u"Classe"), 5u);
}

TEST(CorrespondanceAbstraiteGenerateur, CopiesKeepTheDocumentAndAnonymiseNames)
{
  TBaseEssaiCorrespondance source;
  RemplirBaseEssaiCorr(source, false);
  source.FEtablissement = u"Collège";
  TGenerateurCorrespondanceEssai generateur(&source);
  const std::string texte = ExporterToutGenEssai(source);
  TMemoryStream entree;
  RemplirFluxGenEssai(entree, texte);
  TMemoryStream copie;
  RecopierXML(entree, copie, generateur);
  EXPECT_EQ(TexteFluxGenEssai(copie), texte);

  RemplirFluxGenEssai(entree, texte);
  TMemoryStream anonyme;
  AnonymiserXML(entree, anonyme, generateur);
  TDocumentXML document;
  document.ChargerTexte(TexteFluxGenEssai(anonyme));
  std::vector<TNoeudXML> professeurs = document.Racine().Enfants(u"Professeur");
  ASSERT_EQ(professeurs.size(), 2u);
  EXPECT_EQ(professeurs[0].Attribut(u"nom"), u"Znegva");
  EXPECT_EQ(professeurs[1].Attribut(u"nom"), u"Qhenaq");
  EXPECT_EQ(document.Racine().Enfant(u"Classe").Attribut(u"nom"), u"6A");
  EXPECT_EQ(document.Racine().Enfant(u"InfoBase").Attribut(u"etablissement"), u"Collège");
}

TEST(CorrespondanceAbstraiteGenerateur, ReductionKeepsTheLastDocumentThatStillFails)
{
  TBaseEssaiCorrespondance source;
  RemplirBaseEssaiCorr(source, true);
  const std::string entier = ExporterToutGenEssai(source);

  TBaseEssaiCorrespondance travail;
  TGenerateurCorrespondanceEssai generateur(&travail);
  TMemoryStream flux;
  RemplirFluxGenEssai(flux, entier);
  TMemoryStream reduit;
  ASSERT_TRUE(ReduireEchecXML(flux, u"", reduit, generateur, false));
  const std::string texteReduit = TexteFluxGenEssai(reduit);
  EXPECT_EQ(IdsGenEssai(texteReduit, u"Classe"), (std::vector<String>{u"1", u"3"}));
  EXPECT_EQ(IdsGenEssai(texteReduit, u"Professeur"), std::vector<String>{u"1"});
  EXPECT_TRUE(IdsGenEssai(texteReduit, u"Cours").empty());

  // One pass: the input itself. Several: the reduced document.
  FixerGraineAleatoire(3);
  TMemoryStream unePasse;
  flux.SetPosition(flux.GetSize());
  EXPECT_TRUE(MinimiserEchecXML(flux, u"", unePasse, 1, generateur));
  EXPECT_EQ(TexteFluxGenEssai(unePasse), entier);
  TMemoryStream plusieurs;
  EXPECT_TRUE(MinimiserEchecXML(flux, u"", plusieurs, 4, generateur));
  // Ids are renumbered from pass to pass: the names tell what is left.
  const std::string minimise = TexteFluxGenEssai(plusieurs);
  const std::vector<String> classes = NomsGenEssai(minimise, u"Classe");
  EXPECT_TRUE(classes.size() <= 2 && std::find(classes.begin(), classes.end(), u"ECHEC") != classes.end());
  EXPECT_EQ(NomsGenEssai(minimise, u"Professeur"), std::vector<String>{u"Martin"});
  EXPECT_TRUE(IdsGenEssai(minimise, u"Cours").empty());
  EXPECT_LT(minimise.size(), texteReduit.size() + 1);
  EXPECT_EQ(generateur.FFermetures, 5);

  // A document that does not fail is returned as it is.
  TBaseEssaiCorrespondance sain;
  RemplirBaseEssaiCorr(sain, false);
  const std::string texteSain = ExporterToutGenEssai(sain);
  RemplirFluxGenEssai(flux, texteSain);
  TMemoryStream sortieSaine;
  EXPECT_FALSE(ReduireEchecXML(flux, u"", sortieSaine, generateur, true));
  EXPECT_EQ(sortieSaine.GetSize(), 0);
  TMemoryStream minimiseSain;
  EXPECT_TRUE(MinimiserEchecXML(flux, u"", minimiseSain, 3, generateur));
  EXPECT_EQ(TexteFluxGenEssai(minimiseSain), texteSain);
}

TEST(CorrespondanceAbstraiteGenerateur, CoursesOfABaseFileAreExported)
{
  TBaseEssaiCorrespondance courante;
  TGenerateurCorrespondanceEssai generateur(&courante);
  RemplirBaseEssaiCorr(generateur.FFichiers[u"a.essai"], false);
  TMemoryStream flux;
  EXPECT_FALSE(ExporterCoursDeBase(u"absente.essai", flux, generateur));
  EXPECT_EQ(flux.GetSize(), 0);
  ASSERT_TRUE(ExporterCoursDeBase(u"a.essai", flux, generateur));
  EXPECT_EQ(generateur.IBase(), &courante);
  const std::string texte = TexteFluxGenEssai(flux);
  // The two courses (the children, 2 and 3, nest under the first) and their
  // classes.
  EXPECT_EQ(IdsGenEssai(texte, u"Cours"), (std::vector<String>{u"1", u"4"}));
  EXPECT_EQ(IdsGenEssai(texte, u"Classe"), (std::vector<String>{u"1", u"2"}));
}
