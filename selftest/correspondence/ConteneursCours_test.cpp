// The courses through a school base: a document of courses (children,
// resources on some weeks, fortnights) written through the services'
// stand-in, read back and compared; documents refused before anything is
// written; the diagnostics' catalogue, helpers and XML form.
#include "selftest/correspondence/ConteneursCours.h"

#include "selftest/correspondence/ConteneursCours_test.h"
#include "services/interfaces/ServicesCours.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {

// Every kind of course this unit writes, in canonical form: resources of a
// course in the order a base gives them back (groups, then by kind and
// number), child courses numbered after their father.
constexpr const char* cCoursEssaiXML = R"(<?xml version="1.0" encoding="UTF-8"?>
<InfoORVO>
  <InfoBase joursouvres="0..4" premierjoursemaine="2" placesparsequence="2" sequencesparjour="4" dureesequence="1h00" joursparsemaine="5" nombresemaines="52" premieredate="01/09/2025" dernieredate="03/07/2026">
    <DemiPension debut="0" fin="0"/>
    <Calendrier libelle="Trimestres" modele="Trimestriel" rang="1">
      <Periode libelle="T1" domaine="[1..13]"/>
    </Calendrier>
    <InfoSite nombres="2" genreactivation="Aucune">
      <Site nom="Centre" couleur="255" id="1"/>
      <Site nom="Annexe" couleur="65280" id="2"/>
      <Trajet site1="1" site2="2" duree="0h15"/>
      <Trajet site1="2" site2="1" duree="0h15"/>
    </InfoSite>
  </InfoBase>
  <Matiere id="1" nom="MATH" libelle="Mathématiques" couleur="255"/>
  <Matiere id="2" nom="PHYS" libelle="Physique" couleur="0"/>
  <Classe id="1" nom="6A" effectif="28"/>
  <Classe id="2" nom="6B" effectif="27"/>
  <PartieDivision id="1" nom="6A1" classe="1" partition="1" effectif="14"/>
  <PartieDivision id="2" nom="6A2" classe="1" partition="1" effectif="14"/>
  <Partition id="1" nom="Demi-groupes" classe="1"/>
  <Groupe id="1" nom="Latin">
    <Classe ref="2"/>
    <PartieDivision ref="1"/>
  </Groupe>
  <Professeur id="1" nom="Martin" prenom="Anne"/>
  <Professeur id="2" nom="Durand" prenom="Paul"/>
  <GroupeSalle id="1" nom="Labos" nbocc="2"/>
  <Salle id="1" nom="L1" gref="1"/>
  <Salle id="2" nom="L2" gref="1"/>
  <Salle id="3" nom="S101" site="2"/>
  <Cours id="1" matiere="1" duree="2" avecinterclasse="true">
    <Professeur ref="1"/>
    <Classe ref="1"/>
    <GroupeSalle ref="1"/>
  </Cours>
  <Cours id="2" matiere="2" duree="1" semaines="Q" choixsemaines="S1">
    <Professeur ref="2"/>
    <PartieDivision ref="2"/>
    <Salle ref="1" domaine="[1..26]"/>
  </Cours>
  <Cours id="3" matiere="1" duree="4" domaine="[1..13]" calendrier="1" site="2" volatile="true">
    <Groupe ref="1"/>
    <Professeur ref="1" matiere="2"/>
    <Cours id="4" matiere="1" duree="2" domaine="[1..13]" calendrier="1">
      <Salle ref="3"/>
    </Cours>
    <Cours id="5" matiere="0" duree="2" domaine="[1..13]" calendrier="1" place="2" semaines="A"/>
  </Cours>
  <Cours id="6" matiere="2" duree="1" domaine="[14..52]">
    <Salle ref="2"/>
    <Professeur ref="2" domaine="[14..30]"/>
  </Cours>
</InfoORVO>
)";

TypeDomaine SemainesCoursEssai(Cardinal APremiere, Cardinal ADerniere)
{
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

} // namespace

TEST(ConteneursCours, CoursesWrittenIntoABaseReadBackEqual)
{
  TDocumentCoursEssai document(cCoursEssaiXML);
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"cours"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  ASSERT_FALSE(document.Correspondance->HasException()) << ChaineVersUtf8(document.Correspondance->MessageException());

  // What the services wrote.
  TBaseXiFen& b = *cible.Base;
  EXPECT_EQ(b.Cours->NbArticles(), 6);
  auto* pere = dynamic_cast<TConteneurCoursORVO*>(document.Correspondance->GetConteneur(u"Cours", 3));
  ASSERT_NE(pere, nullptr);
  TypeCours cours;
  b.Cours->LireArticle(pere->FRes, cours);
  EXPECT_EQ(cours.Parente, TypeParenteCours::CoursPere);
  EXPECT_EQ(cours.DomaineCours, SemainesCoursEssai(1, 13));
  EXPECT_TRUE(cours.CoursFilsVolatiles);
  EXPECT_EQ(b.Calendrier->RangCalendrier(cours.NumeroCalendrier), 1u);
  EXPECT_NE(cours.NumeroSite, b.Site->SitePrincipal());
  EXPECT_EQ(b.Cours->CoursFils(pere->FRes).size(), 2u);
  // The child's room is its own: its father does not get it too.
  const Cardinal s101 = b.Salle->SalleDeNom(u"S101");
  EXPECT_TRUE(
    b.RelationCoursRessource->RelationsDuCoursEtRessource(pere->FRes, TypeGenreRessource::Salle, s101).empty());
  auto* quinzaine = dynamic_cast<TConteneurCoursORVO*>(document.Correspondance->GetConteneur(u"Cours", 2));
  b.Cours->LireArticle(quinzaine->FRes, cours);
  EXPECT_EQ(cours.Periode, SemaineQ);
  EXPECT_EQ(cours.ChoixSemaine, TypeChoixSemaine{TypeSemaineFrequence::S1});
  const TCardinalDynArray salle = b.RelationCoursRessource->RelationsDuCoursEtRessource(
    quinzaine->FRes, TypeGenreRessource::Salle, b.Salle->SalleDeNom(u"L1"));
  ASSERT_EQ(salle.size(), 1u);
  EXPECT_EQ(b.RelationCoursRessource->Contenu(salle[0])->DomaineRelation, SemainesCoursEssai(1, 26));

  // Read back: no difference, and the same document again.
  Possede<TCorrespondanceBaseXMLORVO> relue = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(false));
  relue->SetInfoBase(document.Info.get());
  const TDynErreurAbs differences = relue->ComparerCorrespondance(document.Correspondance.get(), &cible.Acces);
  EXPECT_TRUE(differences.empty()) << DifferencesCoursEssai(differences);
  TInfoBaseXMLORVO infoRelue;
  infoRelue.LireBase(&cible.Acces);
  const std::string relu = XMLCoursEssai(*relue, infoRelue);
  EXPECT_EQ(relu, XMLCoursEssai(*document.Correspondance, *document.Info));
  for (const char* attendu : {R"(<Salle ref="1" domaine="[1..26]"/>)", R"(semaines="Q" choixsemaines="S1">)",
                              R"(calendrier="1" place="2" semaines="A"/>)", R"(<Professeur ref="1" matiere="2"/>)",
                              R"(calendrier="1" site="2" volatile="true">)"})
    EXPECT_NE(relu.find(attendu), std::string::npos) << attendu << "\n" << relu;
}

TEST(ConteneursCours, BaseCoursesExportedByThemselvesBringWhatTheyReferTo)
{
  TDocumentCoursEssai document(cCoursEssaiXML);
  TBaseCoursXMLEssai source;
  ASSERT_TRUE(document.Info->CreerBase(&source.Acces, u"source"));
  document.Correspondance->EcrireBase(&source.Acces, u"");
  ASSERT_FALSE(document.Correspondance->HasException());

  // The child courses come through their father only.
  TInfoBaseXMLORVO info;
  info.LireBase(&source.Acces);
  Possede<TCorrespondanceBaseXMLORVO> export_ = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(false));
  export_->SetInfoBase(&info);
  export_->AjouterElements(&source.Acces, u"Cours", source.Base->Cours->GetNumerosArticles());
  EXPECT_EQ(export_->NombreConteneurs(u"Cours"), 6u);
  Cardinal peres = 0;
  for (Cardinal n = 1; n <= 6; ++n)
    if (export_->ListeFils(u"Cours", n).Count() == 2)
      ++peres;
  EXPECT_EQ(peres, 1u);
  EXPECT_EQ(export_->NombreConteneurs(u"Professeur"), 2u);
  EXPECT_EQ(export_->NombreConteneurs(u"GroupeSalle"), 1u);
  EXPECT_EQ(export_->NombreConteneurs(u"Groupe"), 1u);

  TDocumentCoursEssai relu(XMLCoursEssai(*export_, info));
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(relu.Info->CreerBase(&cible.Acces, u"cible"));
  relu.Correspondance->EcrireBase(&cible.Acces, u"");
  ASSERT_FALSE(relu.Correspondance->HasException()) << ChaineVersUtf8(relu.Correspondance->MessageException());
  EXPECT_EQ(cible.Base->Cours->NbArticles(), 6);
  EXPECT_EQ(cible.Base->RelationCoursRessource->NbArticles(), source.Base->RelationCoursRessource->NbArticles());
  Possede<TCorrespondanceBaseXMLORVO> comparee = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(false));
  comparee->SetInfoBase(relu.Info.get());
  const TDynErreurAbs differences = comparee->ComparerCorrespondance(relu.Correspondance.get(), &cible.Acces);
  EXPECT_TRUE(differences.empty()) << DifferencesCoursEssai(differences);
}

TEST(ConteneursCours, ComparisonReportsACourseChangedBehindTheDescription)
{
  TDocumentCoursEssai document(cCoursEssaiXML);
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"cours"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  TBaseXiFen& b = *cible.Base;
  auto* premier = dynamic_cast<TConteneurCoursORVO*>(document.Correspondance->GetConteneur(u"Cours", 1));
  TypeCours cours;
  b.Cours->LireArticle(premier->FRes, cours);
  cours.Duree = 3;
  b.Cours->Modifier(premier->FRes, cours);
  // Its room group swapped for a room: a resource the document has is missing.
  for (Cardinal r : b.RelationCoursRessource->RelationsDuCoursDeGenre(premier->FRes, TypeGenreRessource::Salle))
  {
    TypeRelationCoursRessource relation = *b.RelationCoursRessource->Contenu(r);
    relation.NumeroRessource = b.Salle->SalleDeNom(u"S101");
    b.RelationCoursRessource->Modifier(r, relation);
  }
  Possede<TCorrespondanceBaseXMLORVO> relue = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(false));
  relue->SetInfoBase(document.Info.get());
  const std::string differences = DifferencesCoursEssai(
    relue->ComparerCorrespondance(document.Correspondance.get(), &cible.Acces));
  EXPECT_NE(differences.find("Cours 1 : Erreur Duree : 2 <> 3"), std::string::npos) << differences;
  EXPECT_NE(differences.find("Cours 1 : Ressource manquante"), std::string::npos) << differences;
}

// An inconsistent document is refused with its container and reason before
// anything reaches a base.
TEST(ConteneursCours, InconsistentCoursesAreRefusedWithTheirContainer)
{
  struct TypeCasRefusCours
  {
    const char* Remplace;
    const char* Par;
    const char16_t* Raison;
  };
  const TypeCasRefusCours cas[] = {
    {R"(<Professeur ref="2" domaine="[14..30]"/>)", R"(<Professeur ref="7"/>)", u"Professeur id 7"},
    {R"(<Salle ref="1" domaine="[1..26]"/>)", R"(<Salle ref="1" domaine="[1..60]"/>)", u"domaine"},
    {R"(<Cours id="6" matiere="2" duree="1" domaine="[14..52]">)",
     R"(<Cours id="6" matiere="2" duree="1" domaine="[0..52]">)", u"domaine"},
    {R"(<Cours id="1" matiere="1" duree="2" avecinterclasse="true">)",
     R"(<Cours id="1" matiere="1" duree="9" avecinterclasse="true">)", u"durée 9 au-delà de la journée"},
    {R"(<Cours id="1" matiere="1" duree="2" avecinterclasse="true">)",
     R"(<Cours id="1" matiere="1" duree="0" avecinterclasse="true">)", u"durée nulle"},
    {R"(place="2" semaines="A"/>)", R"(place="7" semaines="A"/>)", u"place 7 hors de la journée"},
    {R"(semaines="Q" choixsemaines="S1">)", R"(semaines="C" choixsemaines="S1">)", u"\"semaines\""},
    {R"(semaines="Q" choixsemaines="S1">)", R"(semaines="Q" choixsemaines="S3">)", u"\"choixsemaines\""},
    {R"(calendrier="1" site="2")", R"(calendrier="4" site="2")", u"calendrier de rang 4"},
    {R"(calendrier="1" site="2")", R"(calendrier="1" site="3")", u"site 3"},
    {R"(<Salle ref="3"/>)", R"(<Salle ref="3" alternance="2"/>)", u"Alternance 2"},
    {R"(<Cours id="2" matiere="2")", R"(<Cours id="2" matiere="5")", u"Matiere id 5"},
  };
  for (const TypeCasRefusCours& c : cas)
  {
    const std::string texte = RemplacerCoursEssai(cCoursEssaiXML, c.Remplace, c.Par);
    ASSERT_FALSE(texte.empty()) << c.Remplace;
    try
    {
      TDocumentCoursEssai document(texte);
      ADD_FAILURE() << "accepté : " << c.Par;
    }
    catch (const EDocumentCorrespondance& e)
    {
      EXPECT_EQ(e.FType, u"Cours") << c.Par;
      EXPECT_NE(e.FRaison.find(c.Raison), String::npos) << ChaineVersUtf8(e.Message());
    }
  }
}

// What only the base can refuse fails the course and writes nothing.
TEST(ConteneursCours, CourseTheServiceRefusesWritesNothing)
{
  struct TypeCasEcritureCours
  {
    const char* Remplace;
    const char* Par;
    Cardinal Cours;
    const char16_t* Raison;
  };
  const TypeCasEcritureCours cas[] = {
    // No resource to create it with.
    {R"(<Salle ref="2"/>
    <Professeur ref="2" domaine="[14..30]"/>)",
     "", 6, u"au moins une ressource"},
    // The same teacher twice on the same weeks.
    {R"(<Salle ref="2"/>)", R"(<Professeur ref="2" domaine="[20..21]"/>)", 6, u"ressource Professeur 2 refusée"},
  };
  for (const TypeCasEcritureCours& c : cas)
  {
    const std::string texte = RemplacerCoursEssai(cCoursEssaiXML, c.Remplace, c.Par);
    ASSERT_FALSE(texte.empty()) << c.Remplace;
    TDocumentCoursEssai document(texte);
    TBaseCoursXMLEssai cible;
    ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"cours"));
    const Integer avant = cible.ArticlesEcrits();
    document.Correspondance->EcrireBase(&cible.Acces, u"");
    ASSERT_TRUE(document.Correspondance->HasException()) << c.Par;
    EXPECT_EQ(document.Correspondance->GetException().FType, u"Cours");
    EXPECT_EQ(document.Correspondance->GetException().FNum, c.Cours);
    EXPECT_NE(document.Correspondance->MessageException().find(c.Raison), String::npos)
      << ChaineVersUtf8(document.Correspondance->MessageException());
    EXPECT_EQ(cible.ArticlesEcrits(), avant);
  }
}

// The stand-in's course operations, as the containers rely on them.
TEST(ConteneursCours, CourseServiceKeepsChildrenAndResourcesTogether)
{
  TDocumentCoursEssai document(cCoursEssaiXML);
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"cours"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  TBaseXiFen& b = *cible.Base;
  Intf<IServiceCours> service;
  b.GetService(service);
  ASSERT_TRUE(service);
  const Cardinal classes[] = {b.Classe->ClasseDeNom(u"6B")};
  const Cardinal pere = service->Creer(SemaineAB, DomaineComplet, 2, 0, TypeGenreRessource::Classe, classes, 0, 0);
  ASSERT_NE(pere, 0u);
  const Cardinal fils = service->CreerFils(pere, SemaineA, 0, 1, 0, 0, 0);
  EXPECT_EQ(b.Cours->Contenu(pere)->Parente, TypeParenteCours::CoursPere);
  // Added to a child, a resource joins its father too unless told not to.
  const Cardinal martin = b.Professeur->GetNumerosArticles().front();
  EXPECT_TRUE(service->AjouterRessource(fils, TypeGenreRessource::Professeur, 0, martin, DomaineComplet, {}).EstVide());
  EXPECT_EQ(b.RelationCoursRessource->RelationsDuCoursEtRessource(pere, TypeGenreRessource::Professeur, martin).size(),
            1u);
  // The same resource again on the same weeks is refused, not added.
  EXPECT_TRUE(service
                ->AjouterRessource(fils, TypeGenreRessource::Professeur, 0, martin, SemainesCoursEssai(3, 4),
                                   {cSansAjouterAuPere})
                .Contient(CODE_REFUS_RESSOURCE_DEJA_DANS_COURS));
  // A child of a child, a duration beyond the day, a resource that does not exist.
  EXPECT_THROW(service->CreerFils(fils, SemaineAB, 0, 1, 0, 0, 0), EArgumentException);
  EXPECT_THROW(service->CreerFils(pere, SemaineAB, 0, 9, 0, 0, 0), EArgumentException);
  const Cardinal absent[] = {999};
  EXPECT_THROW(service->Creer(SemaineAB, DomaineComplet, 1, 0, TypeGenreRessource::Salle, absent, 0, 0),
               EArgumentException);

  // A locked course stays unless its deletion is allowed; then it goes with
  // its child and their relations.
  const Integer cours = b.Cours->NbArticles();
  const Integer relations = b.RelationCoursRessource->NbArticles();
  TypeCours contenu = *b.Cours->Contenu(pere);
  contenu.Etat = TypeEtatCours::Impose;
  b.Cours->Modifier(pere, contenu);
  TypeRefus refus;
  service->SupprimerCours(pere, {}, refus);
  EXPECT_TRUE(refus.Contient(CODE_REFUS_COURS_VERROUILLE));
  EXPECT_EQ(b.Cours->NbArticles(), cours);
  service->SupprimerCours(pere, {cAutoriserSuppressionVerrouilles}, refus);
  EXPECT_EQ(refus, TypeRefus{CODE_REFUS_OK});
  EXPECT_EQ(b.Cours->NbArticles(), cours - 2);
  EXPECT_EQ(b.RelationCoursRessource->NbArticles(), relations - 3);
}

TEST(ConteneursCours, WholeYearResourceIsWrittenFirst)
{
  // The third resource is the only whole-year one: it goes first, then the
  // first and the second in their order.
  TConteneurCoursORVO cours(1, nullptr);
  cours.AjouterRessourceCours(u"Professeur", 1, SemainesCoursEssai(1, 10), 0, 0, 0, 0, 0);
  cours.AjouterRessourceCours(u"Classe", 2, SemainesCoursEssai(5, 20), 0, 0, 0, 0, 0);
  cours.AjouterRessourceCours(u"Salle", 3, TInfoBaseXMLORVO::ToutesLesSemainesXMLORVO(), 0, 0, 0, 0, 0);
  cours.AjouterRessourceCours(u"Salle", 4, TInfoBaseXMLORVO::ToutesLesSemainesXMLORVO(), 0, 0, 0, 0, 0);
  ASSERT_TRUE(cours.FHasPremierElement);
  EXPECT_EQ(cours.FPremierElement, 2u);
  const Cardinal attendu[] = {2, 0, 1, 3};
  for (Cardinal n = 1; n <= 4; ++n)
    EXPECT_EQ(cours.IndiceRessourceEcrite(n), attendu[n - 1]) << n;
  TConteneurCoursORVO sansAnnee(2, nullptr);
  sansAnnee.AjouterRessourceCours(u"Professeur", 1, SemainesCoursEssai(1, 10), 0, 0, 0, 0, 0);
  EXPECT_FALSE(sansAnnee.FHasPremierElement);
  EXPECT_EQ(sansAnnee.IndiceRessourceEcrite(1), 0u);
}

TEST(ConteneursCours, TextFormsOfPlacementAndVariability)
{
  EXPECT_EQ(PlacementAbsVersTexte(Abs_Verouille), u"ver");
  EXPECT_EQ(TexteVersPlacementAbs(u"implacable"), Abs_Implacable);
  EXPECT_EQ(TexteVersPlacementAbs(u"autre"), Abs_NonPlace);
  EXPECT_EQ(VariabiliteAbsVersTexte(Abs_FixMobile), u"fixmobile");
  EXPECT_EQ(TexteVersVariabiliteAbs(u"cumulable"), Abs_Cumulable);
  EXPECT_EQ(TexteVersMoment(u"deuxjours"), ICDeuxJours);
  EXPECT_EQ(TexteVersMoment(u"?"), ICJournee);
  EXPECT_EQ(SitesVersTexte(IS_Interdiction), u"");
  EXPECT_EQ(TexteVersSites(u"dureetrajet"), IS_DureeTrajet);
  EXPECT_EQ(TexteVersSites(u""), IS_HeureTransition);
}

// --- Diagnostics ---

TEST(DiagnosticsCours, CatalogueGivesEachDetailedDiagnosticItsAbstractForm)
{
  using G = TypeGenreDiagnostic;
  struct TypeCasCatalogue
  {
    Cardinal Ordinal;
    G Diag;
    TypeMomentIncompatibilite Moment;
    TypeSemaineAbs Semaines;
    const char16_t* Genre;
    // IndiceDiagnosticAbs of the entry: the first equal one.
    Cardinal Indice;
  };
  const TypeCasCatalogue cas[] = {
    {0, G::Aucun, ICJournee, Abs_AB, u"Professeur", 0},
    {3, G::RepartitionQuinzaine, ICJournee, Abs_AB, u"Professeur", 3},
    {5, G::MaximumHoraireRessource, ICMatin, Abs_AB, u"Professeur", 5},
    {11, G::MaximumHoraireRessource, ICMatinOuSoir, Abs_Q, u"Professeur", 11},
    {19, G::MatieresIncompatibles, ICDeuxJours, Abs_AB, u"Professeur", 19},
    {27, G::MaximumHoraireMatiere, ICSoir, Abs_Q, u"Professeur", 27},
    {29, G::IndisponibiliteSouple, ICJournee, Abs_AB, u"Classe", 29},
    {32, G::IndisponibiliteSouple, ICJournee, Abs_AB, u"Cours", 32},
    {36, G::PoidsPedagogiques, ICMatinOuSoir, Abs_AB, u"Professeur", 36},
    {47, G::Occupe, ICJournee, Abs_AB, u"Professeur", 47},
    {48, G::OrdreHebdo, ICJournee, Abs_AB, u"Professeur", 48},
    {55, G::AbsenceRessource, ICJournee, Abs_AB, u"Professeur", 55},
    {58, G::Remplacement, ICJournee, Abs_AB, u"Professeur", 56},
    {61, G::JourFerie, ICJournee, Abs_AB, u"Professeur", 61},
    {64, G::Aucun, ICJournee, Abs_AB, u"Professeur", 0},
  };
  ASSERT_EQ(DiagnosticsAbs().size(), NombreDiagnosticsDetailles);
  for (const TypeCasCatalogue& c : cas)
  {
    const TypeDiagnosticAbs d = DiagnosticsAbs()[c.Ordinal];
    EXPECT_EQ(d.Diag, c.Diag) << c.Ordinal;
    EXPECT_EQ(d.Moment, c.Moment) << c.Ordinal;
    EXPECT_EQ(d.Semaines, c.Semaines) << c.Ordinal;
    EXPECT_EQ(d.Genre, c.Genre) << c.Ordinal;
    EXPECT_EQ(IndiceDiagnosticAbs(d), c.Indice) << c.Ordinal;
  }
  // Incompatible sites are told apart by their sites only.
  TypeDiagnosticAbs sites{TypeGenreDiagnostic::SitesIncompatibles, u"Classe", ICSoir, Abs_Q, IS_DureeTrajet};
  EXPECT_EQ(IndiceDiagnosticAbs(sites), 38u);
  // A soft unavailability without its kind is the teacher's.
  TypeDiagnosticAbs souple{TypeGenreDiagnostic::IndisponibiliteSouple, u"Professeur"};
  EXPECT_EQ(IndiceDiagnosticAbs(souple), 30u);
  // Not in the catalogue.
  TypeDiagnosticAbs absent{TypeGenreDiagnostic::GroupeSature, u"Professeur"};
  EXPECT_EQ(IndiceDiagnosticAbs(absent), 0u);
}

TEST(DiagnosticsCours, FailuresGatherByDiagnosticThenDay)
{
  FixerGrilleDiag(8, 5);
  TEchecCoursDynArray echecs;
  AjouterEchec(13, 5, echecs);
  AjouterEchec(14, 5, echecs);
  AjouterEchec(0, 7, echecs);
  AjouterEchec(39, 5, echecs);
  ASSERT_EQ(echecs.size(), 2u);
  EXPECT_EQ(echecs[0].Diagnostic, 5u);
  ASSERT_EQ(echecs[0].Places.size(), 5u);
  EXPECT_EQ(EnsemblesVersTexte(echecs[0].Places), u"(1; 5..6), (4; 7)");
  EXPECT_EQ(EnsemblesVersTexte(echecs[1].Places), u"(0; 0)");
}

namespace {

// The engine's answers, given: place 9 fails for the course (ordinals 5
// and 30), place 2 for its teacher (47).
class TDiagnosticCoursEssai : public TConteneurDiagnostic
{
  XI_DECLARER_CLASSE(TDiagnosticCoursEssai, TConteneurDiagnostic)

public:
  using TConteneurDiagnostic::TConteneurDiagnostic;

  TypeDomaine DomaineApplicationCours(TAccesBaseCorrespondance*, Cardinal, const TypeDomaine& ADomaineEval) override
  {
    return ADomaineEval;
  }
  void EvaluerCours(TAccesBaseCorrespondance*, Cardinal ANumeroCours, const TypeDomaine&) override
  {
    FEvalue = ANumeroCours;
  }
  TCardinalDynArray DiagnosticsCoursPlace(TAccesBaseCorrespondance*, Cardinal APlace, const TypeDomaine&) override
  {
    return APlace == 9 ? TCardinalDynArray{5, 30} : TCardinalDynArray{};
  }
  TCardinalDynArray DiagnosticsRessourcePlace(TAccesBaseCorrespondance*, const TypeRessourceCours& ARessource,
                                              Cardinal APlace, const TypeDomaine&) override
  {
    return ARessource.Genre == u"Professeur" && APlace == 2 ? TCardinalDynArray{47} : TCardinalDynArray{};
  }

  Cardinal FEvalue = 0;
};

} // namespace

TEST(DiagnosticsCours, DiagnosticsReadFromTheEngineRoundTripThroughXML)
{
  // The course 1 of a written base, its diagnostics given by the engine.
  TDocumentCoursEssai document(cCoursEssaiXML);
  TBaseCoursXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"cours"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  auto* cours = dynamic_cast<TConteneurCoursORVO*>(document.Correspondance->GetConteneur(u"Cours", 1));
  ASSERT_NE(cours, nullptr);
  auto* diag = Creer<TDiagnosticCoursEssai>(1, document.Correspondance.get());
  cours->AjouteConteneur(diag);
  FixerGrilleDiag(8, 5);
  diag->LectureBase(&cible.Acces, cours->FRes);
  EXPECT_EQ(diag->FEvalue, cours->FRes);
  ASSERT_EQ(diag->FEchecCours.size(), 2u);
  EXPECT_EQ(EnsemblesVersTexte(diag->FEchecCours[1].Places), u"(1; 1)");
  ASSERT_EQ(diag->FEchecRessource.size(), 1u);
  EXPECT_EQ(diag->FEchecRessource[0].Genre, u"Professeur");

  TDocumentXML sortie;
  TNoeudXML element = sortie.CreerRacine(u"Cours");
  diag->LectureEcritureXML(true, element);
  TNoeudXML noeud = element.Enfant(u"Diagnostic");
  ASSERT_TRUE(noeud);
  EXPECT_EQ(noeud.Enfant(u"Professeur").Attribut(u"ref"), u"1");
  EXPECT_EQ(noeud.Enfant(u"Professeur").Enfant(u"Occupe").Attribut(u"places"), u"(0; 2)");
  EXPECT_EQ(noeud.Enfant(u"MaximumHoraireRessource").Attribut(u"moment"), u"matin");
  EXPECT_EQ(noeud.Enfant(u"IndisponibiliteSouple").Attribut(u"genre"), u"Professeur");

  auto* relu = Creer<TDiagnosticCoursEssai>(1, document.Correspondance.get());
  cours->AjouteConteneur(relu);
  relu->LectureEcritureXML(false, element);
  const std::size_t avant = document.Correspondance->Erreurs().size();
  EXPECT_TRUE(relu->ComparerEchecs(relu->FEchecCours, diag->FEchecCours));
  EXPECT_EQ(document.Correspondance->Erreurs().size(), avant);
  ASSERT_EQ(relu->FEchecRessource.size(), 1u);
  EXPECT_EQ(relu->FEchecRessource[0].Num, 1u);
  ASSERT_EQ(relu->FEchecRessource[0].Diagnostics.size(), 1u);
  EXPECT_EQ(relu->FEchecRessource[0].Diagnostics[0].Diagnostic, 47u);
  EXPECT_EQ(EnsemblesVersTexte(relu->FEchecRessource[0].Diagnostics[0].Places), u"(0; 2)");

  // A place moved is reported, with the diagnostic's name.
  relu->FEchecCours[0].Places[1].Add(3);
  EXPECT_FALSE(relu->ComparerEchecs(relu->FEchecCours, diag->FEchecCours));
  ASSERT_GT(document.Correspondance->Erreurs().size(), avant);
  EXPECT_NE(document.Correspondance->Erreurs()[avant].Erreur.find(u"Diagnostic divergent: MaximumHoraireRessource"),
            String::npos);
}

TEST(DiagnosticsCours, UnknownElementsInsideDiagnosticAreSkipped)
{
  TDocumentXML document;
  document.ChargerTexte(R"x(<Cours id="1"><Diagnostic><Inconnu places="(0; 1)"/>
    <Salle ref="4"><HorsGrille places="(2; 0..1)"/><Autre/></Salle>
    <IndisponibiliteSouple places="(0; 3)" genre="Salle"/></Diagnostic></Cours>)x");
  TDiagnosticCoursEssai diag(1, nullptr);
  diag.LectureEcritureXML(false, document.Racine());
  ASSERT_EQ(diag.FEchecCours.size(), 1u);
  EXPECT_EQ(diag.FEchecCours[0].Diagnostic, 31u);
  ASSERT_EQ(diag.FEchecRessource.size(), 1u);
  EXPECT_EQ(diag.FEchecRessource[0].Num, 4u);
  ASSERT_EQ(diag.FEchecRessource[0].Diagnostics.size(), 1u);
  EXPECT_EQ(diag.FEchecRessource[0].Diagnostics[0].Diagnostic, 53u);
  // Without its element, a course has no failures.
  TDocumentXML vide;
  vide.ChargerTexte(R"(<Cours id="1"/>)");
  diag.LectureEcritureXML(false, vide.Racine());
  EXPECT_TRUE(diag.FEchecCours.empty());
  EXPECT_TRUE(diag.FEchecRessource.empty());
}
