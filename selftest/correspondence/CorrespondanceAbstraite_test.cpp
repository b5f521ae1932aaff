#include "selftest/correspondence/CorrespondanceAbstraite.h"

#include "selftest/correspondence/CorrespondanceEssai_test.h"
#include "selftest/correspondence/GenerateurAleatoire.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {

// The description of the whole toy base, read from it.
Possede<TCorrespondanceBaseXML> LireBaseCorrEssai(TBaseEssaiCorrespondance& ABase)
{
  Possede<TCorrespondanceBaseXML> c = CreerCorrespondanceEssai();
  c->AjouterElements(&ABase, u"Classe", ABase.Numeros(u"Classe"));
  c->AjouterElements(&ABase, u"Cours", ABase.Numeros(u"Cours"));
  return c;
}

std::string XMLCorrEssai(TCorrespondanceBaseXML& ACorr)
{
  TDocumentXML document;
  ACorr.EcrireXML(document.CreerRacine(u"InfoORVO"));
  return document.TexteUtf8();
}

// The ids of the elements of a type directly under the root, in order.
std::vector<String> IdsCorrEssai(const TDocumentXML& ADocument, StringView AType)
{
  std::vector<String> ids;
  for (TNoeudXML e : ADocument.Racine().Enfants(AType))
    ids.push_back(e.Attribut(u"id"));
  return ids;
}

} // namespace

TEST(CorrespondanceAbstraite, ReadingAnArticlePullsInWhatItRefersToOnce)
{
  TBaseEssaiCorrespondance base;
  RemplirBaseEssaiCorr(base, false);
  Possede<TCorrespondanceBaseXML> c = CreerCorrespondanceEssai();
  c->AjouterElements(&base, u"Classe", {4, 2});
  // Class 4 first: teacher 2 becomes 1, then class 2 brings teacher 1.
  ASSERT_EQ(c->NombreConteneurs(u"Classe"), 2u);
  ASSERT_EQ(c->NombreConteneurs(u"Professeur"), 2u);
  auto* classe = dynamic_cast<TConteneurClasseEssai*>(c->GetConteneur(u"Classe", 1));
  ASSERT_TRUE(classe);
  EXPECT_EQ(classe->FNom, u"5B");
  EXPECT_EQ(classe->FProfesseur, 1u);
  EXPECT_EQ(dynamic_cast<TConteneurProfesseurEssai*>(c->GetConteneur(u"Professeur", 1))->FNom, u"Durand");
  EXPECT_EQ(c->NumeroEquivalentBaseRessource(u"Professeur", 2, 0), 1u);
  EXPECT_EQ(c->NumeroEquivalentBaseRessource(u"Professeur", 1, 0), 2u);
  EXPECT_EQ(c->GetKeys(u"Professeur"), (TCardinalDynArray{1, 2}));
  EXPECT_TRUE(c->HasKey(u"Classe", 4));
  EXPECT_FALSE(c->HasKey(u"Classe", 1));
  ASSERT_EQ(classe->Depend().size(), 1u);
  EXPECT_EQ(classe->Depend()[0].Genre, u"Professeur");
  // Foreign types and 0 give nothing.
  EXPECT_EQ(c->NumeroEquivalentBaseRessource(u"Salle", 1, 0), 0u);
  EXPECT_EQ(c->NumeroEquivalentBaseRessource(u"Classe", 0, 0), 0u);
  EXPECT_FALSE(c->GetConteneur(u"Classe", 3));
  EXPECT_THROW(c->CreerRessource(u"Salle"), EArgumentException);
}

TEST(CorrespondanceAbstraite, DocumentRoundTripKeepsIdsChildrenAndData)
{
  TBaseEssaiCorrespondance base;
  RemplirBaseEssaiCorr(base, false);
  Possede<TCorrespondanceBaseXML> c = LireBaseCorrEssai(base);
  // Course 1 and its two children, course 2: children are read through
  // their father only.
  ASSERT_EQ(c->NombreConteneurs(u"Cours"), 4u);
  EXPECT_EQ(c->ListeFils(u"Cours", 1).Count(), 2);
  const std::string texte = XMLCorrEssai(*c);

  TDocumentXML document;
  document.ChargerTexte(texte);
  EXPECT_EQ(IdsCorrEssai(document, u"Classe"), (std::vector<String>{u"1", u"2", u"3", u"4"}));
  std::vector<TNoeudXML> cours = document.Racine().Enfants(u"Cours");
  ASSERT_EQ(cours.size(), 2u);
  ASSERT_EQ(cours[0].Enfants(u"Cours").size(), 2u);
  EXPECT_EQ(cours[0].Enfants(u"Cours")[1].Attribut(u"nom"), u"Maths groupe 2");
  EXPECT_EQ(document.Racine().Enfants(u"Classe")[0].Attribut(u"effectif"), u"28");
  EXPECT_EQ(document.Racine().Enfants(u"Classe")[0].Attribut(u"jours"), u"0..1");
  EXPECT_FALSE(document.Racine().Enfants(u"Classe")[3].AAttribut(u"effectif"));

  Possede<TCorrespondanceBaseXML> relu = CreerCorrespondanceEssai();
  relu->LireXML(document.Racine());
  EXPECT_EQ(relu->NombreConteneurs(u"Cours"), 4u);
  const Cardinal pere = relu->Pere(u"Cours", 3);
  EXPECT_NE(pere, 0u);
  EXPECT_TRUE(relu->ListeFils(u"Cours", pere).Contains(3));
  EXPECT_EQ(XMLCorrEssai(*relu), texte);
}

TEST(CorrespondanceAbstraite, IdsOfADocumentAreMappedWhateverTheirOrder)
{
  // Ids out of order, a reference forward to a teacher listed later.
  TDocumentXML document;
  document.ChargerTexte(R"(<InfoORVO>
      <Classe id="7" nom="A" professeur="3"/>
      <Classe id="2" nom="B"/>
      <Autre/>
      <Professeur id="3" nom="P"/>
    </InfoORVO>)");
  Possede<TCorrespondanceBaseXML> c = CreerCorrespondanceEssai();
  c->LireXML(document.Racine());
  EXPECT_EQ(c->NumeroEquivalentXMLRessource(u"Classe", 7), 1u);
  EXPECT_EQ(c->NumeroEquivalentXMLRessource(u"Classe", 2), 2u);
  EXPECT_EQ(c->NumeroEquivalentXMLRessource(u"Classe", 5), 0u);
  EXPECT_EQ(dynamic_cast<TConteneurClasseEssai*>(c->GetConteneur(u"Classe", 1))->FProfesseur, 1u);
  // Written again, ids are the containers' own numbers.
  TDocumentXML ecrit;
  ecrit.ChargerTexte(XMLCorrEssai(*c));
  EXPECT_EQ(IdsCorrEssai(ecrit, u"Classe"), (std::vector<String>{u"1", u"2"}));
  EXPECT_EQ(ecrit.Racine().Enfant(u"Classe").Attribut(u"professeur"), u"1");

  // An empty description writes a bare root and reads back as empty.
  Possede<TCorrespondanceBaseXML> vide = CreerCorrespondanceEssai();
  TDocumentXML documentVide;
  documentVide.ChargerTexte(XMLCorrEssai(*vide));
  EXPECT_FALSE(documentVide.Racine().PremierEnfant());
  Possede<TCorrespondanceBaseXML> reluVide = CreerCorrespondanceEssai();
  reluVide->LireXML(documentVide.Racine());
  EXPECT_EQ(XMLCorrEssai(*reluVide), XMLCorrEssai(*vide));
}

TEST(CorrespondanceAbstraite, InconsistentDocumentsAreRefusedNamingTheContainer)
{
  struct TCasDocumentRefuse
  {
    const char* Texte;
    StringView Conteneur;
    StringView Raison;
  };
  const TCasDocumentRefuse cas[] = {
    {R"(<r><Classe id="1"/><Classe id="1"/></r>)", u"conteneur Classe id 1 (ligne 1)", u"en double"},
    {R"(<r><Professeur nom="x"/></r>)", u"conteneur Professeur id  (ligne 1)", u"\"id\" absent"},
    {R"(<r><Professeur id="a1"/></r>)", u"conteneur Professeur id a1", u"entier positif"},
    {R"(<r><Professeur id="0"/></r>)", u"conteneur Professeur id 0", u"aucun conteneur"},
    {"<r>\n<Classe id=\"1\" professeur=\"9\"/></r>", u"conteneur Classe id 1 (ligne 2)",
     u"référence inconnue : Professeur id 9"},
    {R"(<r><Classe id="1" effectif="61"/></r>)", u"conteneur Classe id 1", u"effectif hors de 0..60"},
    {R"(<r><Classe id="1" jours="1" effectif="x"/></r>)", u"conteneur Classe id 1", u"\"effectif\""},
    {R"(<r><Cours id="1"><Cours id="2"><Cours id="3"/></Cours></Cours></r>)", u"conteneur Cours id 2",
     u"enfant ne peut avoir d'enfants"},
    {R"(<r><Cours id="1"><Cours id="1"/></Cours></r>)", u"conteneur Cours id 1", u"en double"},
  };
  for (const TCasDocumentRefuse& c : cas)
  {
    TDocumentXML document;
    document.ChargerTexte(c.Texte);
    Possede<TCorrespondanceBaseXML> corr = CreerCorrespondanceEssai();
    try
    {
      corr->LireXML(document.Racine());
      ADD_FAILURE() << "accepté : " << c.Texte;
    }
    catch (const EDocumentCorrespondance& e)
    {
      EXPECT_NE(e.Message().find(c.Conteneur), String::npos) << ChaineVersUtf8(e.Message());
      EXPECT_NE(e.Message().find(c.Raison), String::npos) << ChaineVersUtf8(e.Message());
    }
  }
}

TEST(CorrespondanceAbstraite, WritingIsLazyMemoisedAndOnceEach)
{
  TBaseEssaiCorrespondance source;
  RemplirBaseEssaiCorr(source, false);
  source.Table(u"Professeur")[2].Nom = u"ZERO Durand";
  Possede<TCorrespondanceBaseXML> c = LireBaseCorrEssai(source);

  TBaseEssaiCorrespondance cible;
  const TDynErreurAbs erreurs = c->EcrireBase(&cible, u"_");
  EXPECT_TRUE(erreurs.empty());
  EXPECT_FALSE(c->HasException());
  // 1 teacher (the other answered 0), 4 classes, 4 courses, each once.
  EXPECT_EQ(cible.FNombreEcritures, 9);
  EXPECT_EQ(cible.NombreArticles(u"Professeur"), 1u);
  EXPECT_EQ(cible.Article(u"Classe", 1).Nom, u"_6A");
  EXPECT_EQ(cible.Article(u"Classe", 1).Effectif, 28);
  // The class of the teacher not written refers to none.
  EXPECT_EQ(cible.Article(u"Classe", 4).Ref, 0u);
  const Cardinal ecrit = c->NumeroEcritDansBaseRessource(u"Classe", 2, 0);
  EXPECT_EQ(c->NumeroEcritDansBaseRessource(u"Classe", 2, 0), ecrit);
  EXPECT_EQ(c->NumeroEcritDansBaseRessource(u"Professeur", 2, 0), 0u);
  EXPECT_EQ(cible.FNombreEcritures, 9);
  EXPECT_TRUE(c->EstDejaUtiliseParConteneur(u"Classe", ecrit));
  EXPECT_FALSE(c->EstDejaUtiliseParConteneur(u"Classe", 0));
  // Child courses point to their father's article.
  EXPECT_EQ(cible.Article(u"Cours", 2).Pere, 1u);
  EXPECT_EQ(cible.Article(u"Cours", 2).Nom, u"_Maths groupe 1");
}

TEST(CorrespondanceAbstraite, FailureWritesNothingAndItsDocumentHoldsExactlyWhatFailed)
{
  TBaseEssaiCorrespondance source;
  RemplirBaseEssaiCorr(source, true);
  Possede<TCorrespondanceBaseXML> c = LireBaseCorrEssai(source);

  TBaseEssaiCorrespondance cible;
  cible.Ajouter(u"Professeur", {u"déjà là"});
  c->EcrireBase(&cible, u"");
  ASSERT_TRUE(c->HasException());
  EXPECT_EQ(c->GetException().FType, u"Classe");
  EXPECT_EQ(c->GetException().FNum, 3u);
  EXPECT_EQ(c->MessageException(), u"classe refusée");
  EXPECT_EQ(cible.FNombreAnnulations, 1);
  EXPECT_EQ(cible.NombreArticles(u"Professeur"), 1u);
  EXPECT_EQ(cible.NombreArticles(u"Classe"), 0u);

  for (Boolean melanger : {false, true})
  {
    FixerGraineAleatoire(7);
    TDocumentXML echec;
    c->EcrireEchecXML(echec.CreerRacine(u"InfoORVO"), melanger);
    // Class 3 failed, class 1 was named with it; both depend on teacher 1.
    std::vector<String> classes = IdsCorrEssai(echec, u"Classe");
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<String>{u"1", u"3"}));
    EXPECT_EQ(IdsCorrEssai(echec, u"Professeur"), (std::vector<String>{u"1"}));
    EXPECT_TRUE(IdsCorrEssai(echec, u"Cours").empty());
    // The reduced document reads back and fails the same way.
    Possede<TCorrespondanceBaseXML> reduit = CreerCorrespondanceEssai();
    reduit->LireXML(echec.Racine());
    TBaseEssaiCorrespondance autre;
    reduit->EcrireBase(&autre, u"");
    EXPECT_TRUE(reduit->HasException());
  }
  // Outside the failure document every container counts as selected.
  EXPECT_TRUE(c->IsSelected(u"Cours", 1));
  EXPECT_FALSE(c->IsSelected(u"Cours", 0));
}

TEST(CorrespondanceAbstraite, ComparisonOfWhatWasWrittenReportsEachDifference)
{
  TBaseEssaiCorrespondance source;
  RemplirBaseEssaiCorr(source, false);
  Possede<TCorrespondanceBaseXML> ecrite = LireBaseCorrEssai(source);
  TBaseEssaiCorrespondance cible;
  ecrite->EcrireBase(&cible, u"");

  Possede<TCorrespondanceBaseXML> relue = CreerCorrespondanceEssai();
  EXPECT_TRUE(relue->ComparerCorrespondance(ecrite.get(), &cible).empty());

  // A class changed in the base, a teacher that was not written.
  source.Table(u"Professeur")[2].Nom = u"ZERO";
  Possede<TCorrespondanceBaseXML> ecrite2 = LireBaseCorrEssai(source);
  TBaseEssaiCorrespondance cible2;
  ecrite2->EcrireBase(&cible2, u"");
  cible2.Table(u"Classe")[2].Nom = u"autre";
  Possede<TCorrespondanceBaseXML> relue2 = CreerCorrespondanceEssai();
  const TDynErreurAbs erreurs = relue2->ComparerCorrespondance(ecrite2.get(), &cible2);
  ASSERT_EQ(erreurs.size(), 3u);
  EXPECT_EQ(erreurs[0].Genre, u"Professeur");
  EXPECT_EQ(erreurs[0].Numero, 0u);
  EXPECT_EQ(erreurs[0].Erreur, u"Nombre de conteneur différents");
  EXPECT_EQ(erreurs[1].Genre, u"Professeur");
  EXPECT_EQ(erreurs[1].Erreur, u"Objet manquant");
  const Cardinal manquant = erreurs[1].Numero;
  EXPECT_EQ(dynamic_cast<TConteneurProfesseurEssai*>(ecrite2->GetConteneur(u"Professeur", manquant))->FNom, u"ZERO");
  EXPECT_EQ(erreurs[1].NumeroEcrit, 0u);
  // The class's difference names the written description's number and article.
  EXPECT_EQ(erreurs[2].Genre, u"Classe");
  EXPECT_EQ(erreurs[2].Erreur, u"Classe différente");
  EXPECT_EQ(erreurs[2].NumeroEcrit, 2u);
  EXPECT_EQ(ecrite2->NumeroEcritDansBaseRessource(u"Classe", erreurs[2].Numero, 0), 2u);
}
