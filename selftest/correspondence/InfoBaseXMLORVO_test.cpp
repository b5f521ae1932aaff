#include "selftest/correspondence/InfoBaseXMLORVO.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Exceptions.h"
#include "selftest/correspondence/ConversionsORVO.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {

// A description holding something of every kind.
void RemplirInfoBaseEssaiORVO(TInfoBaseXMLORVO& AInfo)
{
  AInfo.FJoursOuvres = {true, true, true, true, true, false, false};
  AInfo.FPremierJourSemaine = 2;
  AInfo.FPlacesParSequence = 2;
  AInfo.FSequencesParJour = 9;
  AInfo.FDureeSequence = TypeDuree(55 / 1440.0);
  AInfo.FJoursParSemaine = 5;
  AInfo.FNombreSemaines = 44;
  AInfo.FPremiereDate = EncodeDateTime(2026, 9, 1, 0, 0, 0, 0);
  AInfo.FDerniereDate = EncodeDateTime(2027, 7, 3, 0, 0, 0, 0);
  AInfo.FLimiteMax = 12;
  AInfo.FTrouQuinzaine = 3;
  AInfo.FMaxHoraireProfStrictChaqueQuinzaine = true;
  AInfo.FDomaineQz1 = TypeDomaine();
  AInfo.FDomaineQz1.AjouterIntervalle(1, 3);
  AInfo.FDemiJoursLibres[NombreJoursSemaine + 2] = true; // Wednesday afternoon
  AInfo.FJoursFeries.push_back(
    {7, EncodeDateTime(2026, 11, 11, 0, 0, 0, 0), EncodeDateTime(2026, 11, 11, 0, 0, 0, 0), u"Armistice"});
  AInfo.FActivation = true;
  AInfo.FDebutDemiPension = 8;
  AInfo.FFinDemiPension = 11;
  AInfo.FJoursConcernesDemiPension = {true, true, false, true, true, false, false};
  AInfo.FRepartitionServicesDP = true;
  AInfo.FServices[0] = {8, 9, 250, {}, true};
  AInfo.FServices[1] = {9, 11, 0, {}, true};
  AInfo.FActiveInterClasse[1] = true;
  AInfo.FPlaceInterClasse[1] = 12;
  TypeDomaine premier;
  premier.AjouterIntervalle(1, 14);
  AInfo.FCalendriers.push_back({TypeModeleCalendrier::Trimestriel, u"Trimestres", 1, {{u"T1", premier, true}}});
  AInfo.FCalendriers.push_back({TypeModeleCalendrier::Personnalise, u"Vide", 2, {}});
  AInfo.FGenreActivation = SurPauses;
  AInfo.FMaxChangementsProfs = 2;
  AInfo.FNomSite = {u"Centre", u"Stade"};
  AInfo.FCouleurs = {255, 65280};
  AInfo.FHasTrajet = {{false, true}, {true, false}};
  AInfo.FTrajetSites = {{TypeDuree(), TypeDuree(20 / 1440.0)}, {TypeDuree(20 / 1440.0), TypeDuree()}};
}

std::string XMLInfoBaseEssaiORVO(TInfoBaseXMLORVO& AInfo)
{
  TDocumentXML document;
  AInfo.EcrireXML(document.CreerRacine(u"InfoBase"));
  return document.TexteUtf8();
}

Possede<TInfoBaseXMLORVO> RelireInfoBaseEssaiORVO(const std::string& ATexte)
{
  TDocumentXML document;
  document.ChargerTexte(ATexte);
  Possede<TInfoBaseXMLORVO> info = CreerPossede<TInfoBaseXMLORVO>();
  info->LireXML(document.Racine());
  return info;
}

} // namespace

TEST(InfoBaseXMLORVO, DescriptionReadsBackAndComparesEqual)
{
  TInfoBaseXMLORVO info;
  RemplirInfoBaseEssaiORVO(info);
  const std::string texte = XMLInfoBaseEssaiORVO(info);
  TDocumentXML document;
  document.ChargerTexte(texte);
  TNoeudXML racine = document.Racine();
  EXPECT_EQ(racine.Attribut(u"joursouvres"), u"0..4");
  EXPECT_EQ(racine.Attribut(u"dureesequence"), u"0h55");
  EXPECT_EQ(racine.Attribut(u"premieredate"), u"01/09/2026");
  EXPECT_EQ(racine.Attribut(u"semainesa"), u"[1..3]");
  // Whole-year domains and defaults stay out.
  EXPECT_FALSE(racine.AAttribut(u"semainesb"));
  EXPECT_FALSE(racine.AAttribut(u"demiheurevide"));
  EXPECT_FALSE(racine.AAttribut(u"poidsmatin"));
  EXPECT_EQ(racine.Enfant(u"DemiPension").Enfants(u"Service").size(), 2u);
  EXPECT_FALSE(racine.Enfant(u"DemiPension").Enfants(u"Service")[1].AAttribut(u"effectif"));
  EXPECT_EQ(racine.Enfant(u"InterClasse").Attribut(u"demijournee"), u"2");
  EXPECT_EQ(racine.Enfant(u"InfoSite").Enfants(u"Trajet").size(), 2u);
  EXPECT_EQ(racine.Enfant(u"InfoSite").Enfant(u"Trajet").Attribut(u"duree"), u"0h20");
  EXPECT_EQ(racine.Enfant(u"ApresMidiLibre").Attribut(u"jour"), u"2");
  EXPECT_EQ(racine.Enfants(u"Calendrier")[1].Enfants().size(), 0u);

  Possede<TInfoBaseXMLORVO> relu = RelireInfoBaseEssaiORVO(texte);
  EXPECT_EQ(XMLInfoBaseEssaiORVO(*relu), texte);
  EXPECT_TRUE(relu->ComparerParametres(&info));
  EXPECT_TRUE(relu->FDomaineQz2 == TInfoBaseXMLORVO::ToutesLesSemainesXMLORVO());
  EXPECT_EQ(relu->FServices[0].FEffectifService, 250u);
  ASSERT_EQ(relu->FCalendriers.size(), 2u);
  EXPECT_TRUE(relu->FCalendriers[0].Periode[0].EstCloturee);
  // Labels of holidays are not carried.
  EXPECT_EQ(relu->FJoursFeries[0].Libelle, u"");

  // Each kind of difference is found.
  const std::function<void(TInfoBaseXMLORVO&)> changements[] = {
    [](TInfoBaseXMLORVO& i) { i.FPlacesParSequence = 1; },
    [](TInfoBaseXMLORVO& i) { i.FDureeSequence = TypeDuree(1 / 24.0); },
    [](TInfoBaseXMLORVO& i) { i.FJoursFeries[0].DateFin += 1; },
    [](TInfoBaseXMLORVO& i) { i.FServices[1].FFinService = 12; },
    [](TInfoBaseXMLORVO& i) { i.FNomSite[1] = u"Piscine"; },
    [](TInfoBaseXMLORVO& i) { i.FTrajetSites[0][1] = TypeDuree(30 / 1440.0); },
    [](TInfoBaseXMLORVO& i) { i.FCalendriers[0].Periode[0].Domaine.AjouterSemaine(20); },
    [](TInfoBaseXMLORVO& i) { i.FCalendriers.pop_back(); },
  };
  for (size_t k = 0; k < std::size(changements); ++k)
  {
    TInfoBaseXMLORVO autre;
    RemplirInfoBaseEssaiORVO(autre);
    changements[k](autre);
    EXPECT_FALSE(relu->ComparerParametres(&autre)) << k;
  }
  EXPECT_FALSE(relu->CreerBase(nullptr, u"x"));
}

TEST(InfoBaseXMLORVO, SparseDocumentsReadTheirDefaults)
{
  TDocumentXML document;
  document.ChargerTexte(R"(<InfoBase premierjoursemaine="2" placesparsequence="1" sequencesparjour="8"
      dureesequence="1h00" joursparsemaine="5" nombresemaines="52" premieredate="01/09/2026" dernieredate="30/06/2027">
      <DemiPension debut="4" fin="5"/>
      <Calendrier libelle="X" rang="1"/>
      <Calendrier libelle="Y" rang="2" modele="Inconnu"/>
      <MatinLibre jour="9"/>
    </InfoBase>)");
  TInfoBaseXMLORVO info;
  info.LireXML(document.Racine());
  EXPECT_FALSE(info.FActivation);
  EXPECT_EQ(info.FDebutDemiPension, 4u);
  EXPECT_EQ(info.FJoursOuvres, TypeTableauJours{});
  EXPECT_EQ(info.FCalendriers[0].Modele, TypeModeleCalendrier::PourTestAuto);
  EXPECT_EQ(info.FCalendriers[1].Modele, TypeModeleCalendrier::Personnalise);
  EXPECT_TRUE(info.FNomSite.empty());
  EXPECT_EQ(info.FTrouQuinzaine, -1);
  EXPECT_TRUE(info.FDomaineH == TInfoBaseXMLORVO::ToutesLesSemainesXMLORVO());
  EXPECT_EQ(info.FDemiJoursLibres, TypeDemiJoursLibres{});
  // Written again: no site, half-board with its bounds only.
  TDocumentXML ecrit;
  info.EcrireXML(ecrit.CreerRacine(u"InfoBase"));
  EXPECT_FALSE(ecrit.Racine().Enfant(u"InfoSite"));
  EXPECT_EQ(ecrit.Racine().Enfant(u"DemiPension").Attributs().size(), 2u);
}

TEST(InfoBaseXMLORVO, OutOfFormatDocumentsAreRefused)
{
  const std::string entete = R"(<InfoBase premierjoursemaine="2" placesparsequence="1" sequencesparjour="8"
      dureesequence="1h00" joursparsemaine="5" nombresemaines="52" premieredate="01/09/2026" dernieredate="30/06/2027">)";
  struct TCasInfoBaseRefusee
  {
    std::string Texte;
    const char* Raison;
  };
  const TCasInfoBaseRefusee cas[] = {
    {"<InfoBase placesparsequence=\"1\"/>", "\"premierjoursemaine\" est requis"},
    {R"(<InfoBase premierjoursemaine="2" placesparsequence="1" sequencesparjour="8" dureesequence="60"
         joursparsemaine="5" nombresemaines="52" premieredate="01/09/2026" dernieredate="30/06/2027"/>)",
     "\"dureesequence\""},
    {R"(<InfoBase premierjoursemaine="2" placesparsequence="1" sequencesparjour="8" dureesequence="1h00"
         joursparsemaine="5" nombresemaines="52" premieredate="2026-09-01" dernieredate="30/06/2027"/>)",
     "\"premieredate\""},
    {entete + R"(<InfoSite nombres="2"><Site id="3" nom="x"/></InfoSite></InfoBase>)", "site \"id\" hors limites"},
    {entete + R"(<InfoSite nombres="2"><Trajet site1="1" site2="0" duree="0h10"/></InfoSite></InfoBase>)",
     "trajet \"site2\""},
    {entete + R"(<InfoSite nombres="100000"/></InfoBase>)", "sites \"nombres\""},
    {entete + R"(<DemiPension joursdemipension="0"><Service numero="4"/></DemiPension></InfoBase>)",
     "service \"numero\""},
    {entete + R"(<InterClasse demijournee="3" place="1"/></InfoBase>)", "inter-classe"},
    {entete + R"(<JourFerie debut="01/11/2026"/></InfoBase>)", "\"fin\" est requis"},
  };
  for (const TCasInfoBaseRefusee& c : cas)
  {
    TDocumentXML document;
    document.ChargerTexte(c.Texte);
    TInfoBaseXMLORVO info;
    try
    {
      info.LireXML(document.Racine());
      ADD_FAILURE() << "accepté : " << c.Texte;
    }
    catch (const EConvertError& e)
    {
      EXPECT_NE(ChaineVersUtf8(e.Message()).find(c.Raison), std::string::npos) << ChaineVersUtf8(e.Message());
    }
  }
}

TEST(InfoBaseXMLORVO, SchoolBaseIsReadAndItsDocumentComparesEqual)
{
  Possede<TBaseXiFen> base = CreerPossede<TBaseXiFen>();
  base->InitialiserParametresParDefaut();
  TypeJourFerie ferie{};
  ferie.DateDebut = EncodeDateTime(2026, 12, 25, 0, 0, 0, 0);
  ferie.DateFin = ferie.DateDebut;
  ferie.Libelle = u"Noël";
  base->JourFerie->Creer(ferie);
  TypeSite centre = base->Site->ContenuParDefaut();
  centre.Nom = u"Centre";
  const Cardinal site1 = base->Site->Creer(centre);
  TypeSite stade = base->Site->ContenuParDefaut();
  stade.Nom = u"Stade";
  const Cardinal site2 = base->Site->Creer(stade);
  TypeTrajetSite trajet = base->TrajetSite->ContenuParDefaut();
  trajet.NumeroSiteA = site1;
  trajet.NumeroSiteB = site2;
  trajet.DureeTrajet = TypeDuree(15 / 1440.0);
  base->TrajetSite->Creer(trajet);

  TAccesBaseXiFen acces(base.get());
  TInfoBaseXMLORVO lue;
  lue.LireBase(&acces);
  EXPECT_EQ(lue.FPlacesParSequence, base->ParametresGrille->PlacesParSequence());
  EXPECT_EQ(lue.FNombreSemaines, base->ParametresAnnee->NombreSemaines());
  ASSERT_EQ(lue.FJoursFeries.size(), 1u);
  EXPECT_EQ(lue.FJoursFeries[0].Libelle, u"Noël");
  ASSERT_EQ(lue.FNomSite.size(), 2u);
  EXPECT_TRUE(lue.FHasTrajet[0][1] && lue.FHasTrajet[1][0]);

  Possede<TInfoBaseXMLORVO> relue = RelireInfoBaseEssaiORVO(XMLInfoBaseEssaiORVO(lue));
  EXPECT_TRUE(lue.ComparerParametres(relue.get()));
  relue->FJoursFeries[0].DateDebut -= 1;
  EXPECT_FALSE(lue.ComparerParametres(relue.get()));

  TAccesBaseCorrespondance autre;
  EXPECT_THROW(lue.LireBase(&autre), EInvalidCast);
}

TEST(ConversionsORVO, TextsOfDaysModelsFortnightsAndKinds)
{
  TypeTableauJours jours{};
  jours[0] = jours[2] = jours[3] = true;
  EXPECT_EQ(JoursOuvresVersTexte(jours), u"0,2..3");
  TypeTableauJours lus{};
  lus[6] = true;
  TexteVersJoursOuvres(u"0,2..3,9", lus);
  EXPECT_EQ(lus, (TypeTableauJours{true, false, true, true, false, false, true}));
  TexteVersTableauJours(u"0,2..3", lus);
  EXPECT_EQ(lus, jours);

  const std::pair<TypeModeleCalendrier, StringView> modeles[] = {{TypeModeleCalendrier::Trimestriel, u"Trimestriel"},
                                                                 {TypeModeleCalendrier::Semestriel, u"Semestriel"},
                                                                 {TypeModeleCalendrier::Hebdomadaire, u"Hebdomadaire"},
                                                                 {TypeModeleCalendrier::Personnalise, u"Personnalise"},
                                                                 {TypeModeleCalendrier::PourTestAuto, u""}};
  for (const auto& [modele, texte] : modeles)
  {
    EXPECT_EQ(ModeleVersTexte(modele), texte);
    EXPECT_EQ(TexteVersModele(texte), modele);
  }
  EXPECT_EQ(TexteVersModele(u"trimestriel"), TypeModeleCalendrier::Personnalise);

  for (TypeGenrePeriode periode : {SemaineA, SemaineB, SemaineAB, SemaineQ})
    EXPECT_EQ(TexteVersPeriode(PeriodeVersTexte(periode)), periode);
  EXPECT_EQ(TexteVersPeriode(u""), SemaineAB);
  EXPECT_EQ(TexteVersPeriode(u"C"), SemaineAB);

  EXPECT_EQ(JoursVersTexte(0x8B), u"0..1,3,7");
  EXPECT_EQ(TexteVersJours(u"0..1,3,7,12"), 0x8B);

  for (TypeGenreRessource genre : GenresRessource)
    EXPECT_EQ(GenreRessourceDeNom(NomGenreRessource(genre)), static_cast<Integer>(genre));
  EXPECT_EQ(GenreRessourceDeNom(u"GroupeSalle"), static_cast<Integer>(TypeGenreRessource::Salle));
  EXPECT_EQ(GenreRessourceDeNom(u"Cours"), -1);
  EXPECT_TRUE(EstNoeudRessource(u"GroupeSalle"));
  EXPECT_TRUE(EstNoeudRessource(u"PartieDivision"));
  EXPECT_FALSE(EstNoeudRessource(u"Cours"));
}
