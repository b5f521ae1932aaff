// The links of the description: subject constraints written into a base
// and read back as cliques, pairs and lists; the placements' XML form and
// their reading from a base.
#include "selftest/correspondence/ConteneursLiens.h"

#include "selftest/correspondence/ConteneursCours.h"
#include "selftest/correspondence/ConteneursCours_test.h"
#include "selftest/correspondence/GenerateurAleatoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using namespace testing;

namespace {

constexpr const char* cLiensEssaiXML = R"(<?xml version="1.0" encoding="UTF-8"?>
<InfoORVO>
  <InfoBase joursouvres="0..4" premierjoursemaine="2" placesparsequence="2" sequencesparjour="4" dureesequence="1h00" joursparsemaine="5" nombresemaines="52" premieredate="01/09/2025" dernieredate="03/07/2026">
    <DemiPension debut="0" fin="0"/>
  </InfoBase>
  <Matiere id="1" nom="MATH" libelle="Mathématiques" couleur="0"/>
  <Matiere id="2" nom="PHYS" libelle="Physique" couleur="0"/>
  <Matiere id="3" nom="SVT" libelle="Sciences" couleur="0"/>
  <Classe id="1" nom="6A"/>
  <Classe id="2" nom="6B"/>
  <Professeur id="1" nom="Martin" prenom="Anne"/>
  <Cours id="1" matiere="1" duree="2">
    <Professeur ref="1"/>
    <Classe ref="1"/>
  </Cours>
  <Cours id="2" matiere="2" duree="3">
    <Classe ref="2"/>
    <Cours id="3" matiere="2" duree="1"/>
  </Cours>
  <MemeJournee cliquematieres="1..3" classes="1"/>
  <SuccessionInterdite classes="1" matiere1="3" matiere2="1"/>
  <MaxHDemiJournee classes="2" matiere1="1" matiere2="3" maxheures="2"/>
  <MaxHJournee listematieres="2" classes="1..2" maxheures="3"/>
</InfoORVO>
)";

constexpr const char* cPlacementsEssai =
  R"(  <PlaceCours ref="1" jour="2" place="5" periode="AB" domaine="[1..52]" verrouille="true"/>
  <PlaceCoursFils ref="3" placerelative="1" periode="A" domaine="[1..13]"/>
</InfoORVO>)";

std::string AvecPlacementsLiens()
{
  return RemplacerCoursEssai(cLiensEssaiXML, "</InfoORVO>", cPlacementsEssai);
}

struct TypePlacementLuLiens
{
  String Nom;
  String Ref;
  String Position;
  friend bool operator==(const TypePlacementLuLiens&, const TypePlacementLuLiens&) = default;
  friend bool operator<(const TypePlacementLuLiens& A, const TypePlacementLuLiens& B)
  {
    return std::tie(A.Nom, A.Ref, A.Position) < std::tie(B.Nom, B.Ref, B.Position);
  }
};

// The placement elements of a document, whatever their order.
std::set<TypePlacementLuLiens> PlacementsLiens(TNoeudXML ARacine)
{
  std::set<TypePlacementLuLiens> lus;
  for (TNoeudXML e : ARacine.Enfants())
    if (e.Nom() == u"PlaceCours" || e.Nom() == u"PlaceCoursFils")
      lus.insert({e.Nom(), e.Attribut(u"ref"),
                  e.Attribut(u"jour") + u"/" + e.Attribut(u"place") + e.Attribut(u"placerelative") + u"/" +
                    e.Attribut(u"periode") + u"/" + e.Attribut(u"domaine") + u"/" + e.Attribut(u"verrouille")});
  return lus;
}

} // namespace

TEST(ContraintesMatieres, ConstraintsWrittenIntoABaseReadBackAsTheyWere)
{
  TDocumentCoursEssai document(cLiensEssaiXML);
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"liens"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  ASSERT_FALSE(document.Correspondance->HasException()) << ChaineVersUtf8(document.Correspondance->MessageException());
  // The clique's three pairs and the pair between 1 and 3 are kept both
  // ways round, the forbidden succession one way, the subject with itself
  // once per class.
  EXPECT_EQ(cible.Base->ContrainteMatiereClasse->NbArticles(), 6 + 2 + 1 + 2);

  Possede<TCorrespondanceBaseXMLORVO> relue = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(false));
  relue->SetInfoBase(document.Info.get());
  const TDynErreurAbs differences = relue->ComparerCorrespondance(document.Correspondance.get(), &cible.Acces);
  EXPECT_TRUE(differences.empty()) << DifferencesCoursEssai(differences);
  TInfoBaseXMLORVO infoRelue;
  infoRelue.LireBase(&cible.Acces);
  const std::string attendu = XMLCoursEssai(*document.Correspondance, *document.Info);
  EXPECT_EQ(XMLCoursEssai(*relue, infoRelue), attendu);
  EXPECT_NE(attendu.find(R"(<MaxHJournee listematieres="2" classes="1..2" maxheures="3"/>)"), std::string::npos)
    << attendu;
}

TEST(ContraintesMatieres, ComparisonFailsOnAConstraintTheBaseLost)
{
  TDocumentCoursEssai document(cLiensEssaiXML);
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"liens"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  TXiContrainteMatiereClasse& table = *cible.Base->ContrainteMatiereClasse;
  for (Cardinal n : table.GetNumerosArticles())
    if (table.Contenu(n)->Incompatibilite == SuccessionInterdite)
      table.Supprimer(n);
  Possede<TCorrespondanceBaseXMLORVO> relue = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(false));
  relue->SetInfoBase(document.Info.get());
  const std::string differences = DifferencesCoursEssai(
    relue->ComparerCorrespondance(document.Correspondance.get(), &cible.Acces));
  EXPECT_NE(differences.find("TContraintesMatieres"), std::string::npos) << differences;
}

TEST(ContraintesMatieres, PairsAreKeptOnceAndSubjectsWithThemselvesGathered)
{
  TContraintesMatieres liens;
  liens.AjouterContrainte(MaxHJournee, 3, 7, 4, 1);
  liens.AjouterContrainte(MaxHJournee, 7, 3, 4, 1);
  liens.AjouterContrainte(SuccessionInterdite, 3, 7, 9, 1);
  liens.AjouterContrainte(SuccessionInterdite, 7, 3, 9, 1);
  liens.AjouterContrainte(MaxHJournee, 3, 7, 4, 2);
  ASSERT_EQ(liens.FContraintes2.size(), 3u);
  EXPECT_EQ(liens.FContraintes2[0].Classes.Count(), 2);
  // A kind without a maximum keeps none.
  EXPECT_EQ(liens.FContraintes2[1].MaxHeures, 0u);
  EXPECT_EQ(liens.FContraintes2[2].Matiere1, 7u);

  liens.AjouterContrainte(MaxHJournee, 2, 2, 3, 1);
  liens.AjouterContrainte(MaxHJournee, 5, 5, 3, 1);
  liens.InsererContrainteClasse(1);
  liens.AjouterContrainte(MaxHJournee, 2, 2, 3, 2);
  liens.AjouterContrainte(MaxHJournee, 5, 5, 3, 2);
  liens.InsererContrainteClasse(2);
  ASSERT_EQ(liens.FContraintes3.size(), 1u);
  EXPECT_EQ(EnsembleVersTexte(liens.FContraintes3[0].Matieres), u"2,5");
  EXPECT_EQ(EnsembleVersTexte(liens.FContraintes3[0].Classes), u"1..2");
  EXPECT_TRUE(liens.FContraintesClasse.empty());

  // The same clique for another class adds the class.
  liens.FCurContrainte = MemeJournee;
  liens.FCurClass = 4;
  EXPECT_FALSE(liens.AjouterClique({1, 2, 3}));
  liens.FCurClass = 5;
  liens.AjouterClique({1, 2, 3});
  liens.AjouterClique({8});
  ASSERT_EQ(liens.FContraintes.size(), 1u);
  EXPECT_EQ(EnsembleVersTexte(liens.FContraintes[0].Classes), u"4..5");
}

TEST(ContraintesMatieres, MaximalCliquesOfAGraph)
{
  // A triangle with a tail, a separate edge, and a square with a diagonal.
  const std::vector<std::pair<Cardinal, Cardinal>> aretes = {{1, 2},   {2, 3},   {3, 1},   {3, 4},   {8, 9},
                                                             {10, 11}, {11, 12}, {12, 13}, {13, 10}, {10, 12}};
  std::set<std::vector<Integer>> cliques;
  EnumererCliquesMaximales(aretes, [&](const TIntegerDynArray& c) {
    std::vector<Integer> triee(c.begin(), c.end());
    std::sort(triee.begin(), triee.end());
    EXPECT_TRUE(cliques.insert(triee).second) << "deux fois";
  });
  const std::set<std::vector<Integer>> attendu = {{1, 2, 3}, {3, 4}, {8, 9}, {10, 11, 12}, {10, 12, 13}};
  EXPECT_EQ(cliques, attendu);
}

TEST(ContraintesMatieres, UnknownSubjectOrClassIsRefused)
{
  const std::pair<const char*, const char*> cas[] = {
    {R"(<MemeJournee cliquematieres="1..3" classes="1"/>)", R"(<MemeJournee cliquematieres="1..4" classes="1"/>)"},
    {R"(<MaxHJournee listematieres="2" classes="1..2" maxheures="3"/>)",
     R"(<MaxHJournee listematieres="2" classes="1..3" maxheures="3"/>)"},
    {R"(matiere1="3" matiere2="1"/>)", R"(matiere1="3"/>)"},
  };
  for (const auto& [remplace, par] : cas)
  {
    const std::string texte = RemplacerCoursEssai(cLiensEssaiXML, remplace, par);
    ASSERT_FALSE(texte.empty()) << remplace;
    EXPECT_THROW(TDocumentCoursEssai document(texte), EDocumentCorrespondance) << par;
  }
}

// --- Placements ---

TEST(PlacementsCours, PlacementsRoundTripThroughXMLInAnyOrder)
{
  const std::string texte = AvecPlacementsLiens();
  TDocumentCoursEssai document(texte, true);
  const std::string ecrit = XMLCoursEssai(*document.Correspondance, *document.Info);
  TDocumentXML attendu;
  attendu.ChargerTexte(texte);
  TDocumentXML obtenu;
  obtenu.ChargerTexte(ecrit);
  const std::set<TypePlacementLuLiens> placements = PlacementsLiens(attendu.Racine());
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(PlacementsLiens(obtenu.Racine()), placements);
  EXPECT_NE(ecrit.find(R"(<PlaceCours ref="1" jour="2" place="5" periode="AB" domaine="[1..52]" verrouille="true"/>)"),
            std::string::npos)
    << ecrit;

  // Shuffled, as a failure document writes them: the same placements.
  FixerGraineAleatoire(7);
  TDocumentXML melange;
  TNoeudXML racine = melange.CreerRacine(u"InfoORVO");
  TContraitesPlacements lien;
  lien.LireXML(document.Correspondance.get(), document.Document.Racine());
  lien.EcrireXML(document.Correspondance.get(), racine, true);
  EXPECT_EQ(PlacementsLiens(racine), placements);
}

TEST(PlacementsCours, PlacementsOutsideTheGridOrOfNoCourseAreRefused)
{
  const std::pair<const char*, const char16_t*> cas[] = {
    {R"(<PlaceCours ref="1" jour="5" place="5" periode="AB" domaine="[1..52]"/>)", u"hors de la grille (5)"},
    // The course lasts two places: from 7 it leaves the day.
    {R"(<PlaceCours ref="1" jour="2" place="7" periode="AB" domaine="[1..52]"/>)", u"hors de la grille (7)"},
    {R"(<PlaceCours ref="9" jour="2" place="5" periode="AB" domaine="[1..52]"/>)", u"Cours id 9"},
    {R"(<PlaceCours ref="1" place="5" periode="AB" domaine="[1..52]"/>)", u"\"jour\""},
    {R"(<PlaceCours ref="1" jour="2" place="5" periode="C" domaine="[1..52]"/>)", u"période"},
    {R"(<PlaceCours ref="1" jour="2" place="5" periode="AB" domaine="[0..3]"/>)", u"[0..3]"},
  };
  for (const auto& [element, raison] : cas)
  {
    const std::string texte = RemplacerCoursEssai(cLiensEssaiXML, "</InfoORVO>",
                                                  (std::string(element) + "</InfoORVO>").c_str());
    try
    {
      TDocumentCoursEssai document(texte, true);
      ADD_FAILURE() << "accepté : " << element;
    }
    catch (const EDocumentCorrespondance& e)
    {
      EXPECT_EQ(e.FType, u"TContraitesPlacements") << element;
      EXPECT_NE(e.FRaison.find(raison), String::npos) << ChaineVersUtf8(e.Message());
    }
  }
}

TEST(PlacementsCours, PlacementsAreNotYetWrittenIntoABase)
{
  TDocumentCoursEssai document(AvecPlacementsLiens(), true);
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"placements"));
  const Integer avant = cible.ArticlesEcrits();
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  ASSERT_TRUE(document.Correspondance->HasException());
  EXPECT_NE(document.Correspondance->MessageException().find(u"moteur de placement"), String::npos);
  EXPECT_EQ(cible.ArticlesEcrits(), avant);
}

TEST(PlacementsCours, PlacedCoursesOfABaseAreReadAsPlacements)
{
  TDocumentCoursEssai document(cLiensEssaiXML);
  TBaseCoursXMLEssai source;
  ASSERT_TRUE(document.Info->CreerBase(&source.Acces, u"source"));
  document.Correspondance->EcrireBase(&source.Acces, u"");
  ASSERT_FALSE(document.Correspondance->HasException());
  TBaseXiFen& b = *source.Base;
  auto placer = [&](Cardinal ACoursAbs, Cardinal APlace, TypeEtatCours AEtat) {
    const Cardinal n = dynamic_cast<TConteneurCours*>(document.Correspondance->GetConteneur(u"Cours", ACoursAbs))->FRes;
    TypeCours cours;
    b.Cours->LireArticle(n, cours);
    cours.Place = APlace;
    cours.Etat = AEtat;
    b.Cours->Modifier(n, cours);
  };
  // Locked at day 2, place 5; the father placed on day 1; its child follows it.
  placer(1, 2 * 8 + 5, TypeEtatCours::Impose);
  placer(2, 8, TypeEtatCours::Pose);
  placer(3, 1, TypeEtatCours::Pose);

  TInfoBaseXMLORVO info;
  info.LireBase(&source.Acces);
  Possede<TCorrespondanceBaseXMLORVO> export_ = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(true));
  export_->SetInfoBase(&info);
  export_->AjouterElements(&source.Acces, u"Cours", b.Cours->GetNumerosArticles());
  TDocumentXML sortie;
  sortie.ChargerTexte(XMLCoursEssai(*export_, info));
  const std::set<TypePlacementLuLiens> attendu = {{u"PlaceCours", u"1", u"2/5/AB/[1..52]/true"},
                                                  {u"PlaceCours", u"2", u"1/0/AB/[1..52]/"}};
  EXPECT_EQ(PlacementsLiens(sortie.Racine()), attendu);
}
