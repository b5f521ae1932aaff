#include "datamodel/stored/parameters/LectureParametresBaseORVOAvantFenmor.h"

#include "datamodel/stored/parameters/BaseParametresEssai_test.h"
#include "datamodel/stored/parameters/NetFichierParametresFenmor.h"
#include "datamodel/stored/parameters/NetParametresFen_Identite.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {
// A flat parameter section of version 15 built by hand, step by step, with
// the byte offset at which each step begins (step n at Debuts[n]).
struct TImagePlateEssai
{
  TImagePlateEssai();

  TImageParametresEssai& Etape(Integer ANumero)
  {
    Debuts[static_cast<std::size_t>(ANumero)] = I.Octets.size();
    return I;
  }
  TImageParametresEssai& Zeros(Integer ANombre)
  {
    for (Integer i = 0; i < ANombre; ++i)
      I.Octet(0);
    return I;
  }
  // The image up to (not including) step ANumero.
  std::vector<Byte> Jusqua(Integer ANumero) const
  {
    return {I.Octets.begin(),
            I.Octets.begin() + static_cast<std::ptrdiff_t>(Debuts[static_cast<std::size_t>(ANumero)])};
  }

  TImageParametresEssai I;
  std::array<std::size_t, 40> Debuts{};
};

TImagePlateEssai::TImagePlateEssai()
{
  Etape(2).Booleen(true).Reel(11).Reel(12);
  Etape(3);
  Zeros(16);
  // Password 1, features of mode 1 (flag 0, weeks 3 and 4, printing),
  // password 2, features of mode 2 (weeks after 9).
  Etape(4);
  Zeros(28).Octet(1);
  Zeros(11).Mot32(3).Mot32(4).Octet(1);
  Zeros(7);
  Zeros(28);
  Zeros(16).Mot32(9);
  Zeros(8);
  Etape(5);
  Zeros(30);
  // 8 sequences of 2 places of an hour, first day 1, 40 weeks.
  Etape(6).Mot32(8).Mot32(2).Reel(1.0 / 24).Mot32(6).Mot32(1).Mot32(40);
  Etape(7).Reel(45170.75).Reel(45480.5);
  // Working days, free half-days (Wednesday morning, Thursday afternoon),
  // half-board (on, places 4 to 6, service 0 on places 4 to 5 for 100 with
  // a first cell of 7), half-board days, inter-class (morning on, place 3).
  Etape(8);
  for (Byte jour : {1, 1, 1, 1, 1, 0, 0})
    I.Octet(jour);
  Zeros(2).Octet(1);
  Zeros(5 + 3).Octet(1);
  Zeros(4);
  I.Octet(1).Octet(0).Octet(0).Octet(0).Mot32(4).Mot32(6);
  I.Mot32(4).Mot32(5).Mot32(100).Mot32(7);
  Zeros(363 * 4).Octet(1);
  Zeros(3 + 3 * 1472);
  for (Byte jour : {1, 1, 0, 1, 1, 0, 0})
    I.Octet(jour);
  I.Octet(1).Octet(0).Octet(3).Octet(255);
  // The sites, in place: on pauses, pause 1 at place 5, maxima 3 and 4.
  I.Octet(2);
  Zeros(3);
  I.Octet(1);
  Zeros(3).Mot32(5);
  Zeros(16 + 4).Mot32(3).Mot32(4);
  Etape(9).Chaine("0123456A");
  // Week sets H, Q1, Q2, four colours, active.
  Etape(10).Mot64(0x1FFFFFFFFFFFFEull).Mot64(0x0AAAAAAAAAAAAAull).Mot64(0x15555555555554ull);
  I.Mot32(111).Mot32(222).Mot32(333).Mot32(444).Booleen(true);
  Etape(11);
  for (Cardinal poids = 1; poids <= 11; ++poids)
    I.Mot32(poids);
  for (Cardinal borne = 0; borne < 27; ++borne)
    I.Mot32(100 + borne);
  I.Booleen(true).Octet(0b0101).Booleen(true).Mot32(10).Mot32(20).Mot32(30).Mot32(40).Octet(0b1000001);
  I.Booleen(true).Booleen(true);
  // Soft unavailabilities of classes and rooms not applied.
  Etape(12).Mot32((1u << 11) | (1u << 13));
  // Relaxations V15: entry 0 is (13, 2), position 4; the maximum 12.
  Etape(13);
  for (Integer entree = 0; entree < 11; ++entree)
  {
    Zeros(8);
    if (entree == 0)
      I.Octet(2).Octet(13).Octet(1).Octet(5).Octet(0xFE).Octet(3);
    else
      Zeros(6);
    Zeros(3);
  }
  Zeros(17).Mot32(12);
  Etape(14).Booleen(true).Booleen(false);
  Etape(15).Booleen(true).Mot32(77).Booleen(true).Octet(3);
  Etape(16).Booleen(true).Booleen(false).Reel(12.5).Reel(3.5).Mot32(28).Mot32(14);
  Etape(17);
  Zeros(8);
  Etape(18).Reel(18);
  Etape(19).Booleen(true).Booleen(true);
  Etape(20).Chaine("Sem A").Chaine("Sem B");
  for (Integer i = 0; i < 7; ++i)
    I.Chaine("x");
  // 17 hour labels per kind (16 places a day), the hour p / 48.
  Etape(21);
  for (Integer genre = 0; genre < 2; ++genre)
    for (Integer place = 0; place <= 16; ++place)
    {
      I.Reel(place / 48.0).Booleen(true).Booleen(genre == 1);
      Zeros(6);
    }
  Etape(22);
  for (Byte sequence = 1; sequence <= 8; ++sequence)
    I.Octet(2).Octet('M').Octet(static_cast<Byte>('0' + sequence)).Octet(0).Booleen(true).Booleen(false);
  // Backups of the client and the server.
  Etape(23);
  for (Integer copie = 0; copie < 2; ++copie)
    I.Booleen(true).Mot32(12).Chaine("C:\\Sauve").Mot32(3).Reel(44000);
  Etape(24).Chaine("Commentaire");
  // The header: logo shown 100 x 50, three flags, five texts, their flags,
  // two fonts, heights, styles, colours, alignment 2.
  Etape(25).Booleen(true).Mot32(100).Mot32(50).Booleen(true).Booleen(false).Booleen(true);
  for (const char* texte : {"L1", "L2", "L3", "L4", "L5"})
    I.Chaine(texte);
  I.Octet(1).Octet(0).Octet(1).Octet(0).Octet(1).Chaine("Arial").Chaine("Times");
  for (Byte hauteur = 10; hauteur < 15; ++hauteur)
    I.Octet(hauteur).Octet(0);
  Zeros(10 + 20).Octet(2);
  Etape(26).Octet(0b10);
  Etape(27).Octet(1).Octet(0b011);
  Zeros(6).Reel(45000);
  // Archives of the client (on) and the server.
  Etape(28);
  for (Byte copie = 0; copie < 2; ++copie)
    I.Booleen(copie == 0).Octet(0b010).Mot32(780).Chaine("D:\\Archives").Mot32(15);
  Etape(29).Reel(45100);
  Etape(30).Chaine("index.html");
  Etape(31).Mot32(350);
  {
    Etape(32);
    TArrayDemiJourOfTDateTime jours;
    jours.Ajouter(Matin, 45200);
    TFluxParametresEssai flux;
    jours.Serialiser(Intf<IFormatter>(&flux.Formatter), &TFSComplet::InfoFormat);
    const std::vector<Byte> octets = flux.Octets();
    I.Octets.insert(I.Octets.end(), octets.begin(), octets.end());
  }
  // Part and group naming.
  Etape(33).Booleen(true).Booleen(false).Chaine("Gr#").Chaine("");
  for (const char* texte : {"F", "G", "1/3", "2/3", "Ddt", "Tiers", "GF", "Arb"})
    I.Chaine(texte);
  I.Booleen(true).Chaine("x&").Octet(1).Octet(2).Octet(0).Octet(0).Chaine("grp");
  Etape(34).Reel(0.125);
  // The printing alert under "Impression": on, limit 250.
  Etape(35);
  auto magie = [this] {
    for (char c : std::string("TLVtlv"))
      I.Octet(static_cast<Byte>(c));
  };
  magie();
  I.Mot32(1).Mot32(10);
  for (char c : std::string("Impression"))
    I.Octet(static_cast<Byte>(c));
  I.Octet(6);
  magie();
  I.Mot32(2).Mot32(26);
  for (char c : std::string("DeclencherAlerteImpression"))
    I.Octet(static_cast<Byte>(c));
  I.Octet(5).Mot32(1).Octet(1).Mot32(22);
  for (char c : std::string("LimiteAlerteImpression"))
    I.Octet(static_cast<Byte>(c));
  I.Octet(0).Mot32(4).Mot32(250);
  // Weeks 1 to 3 locked, automatic closing.
  Etape(36).Mot64(0b1110).Booleen(true);
  Etape(37).Booleen(true);
  Etape(38).Mot32(3).Octet(1).Octet(2).Octet(3);
  Etape(39);
}

void LirePlatEssai(TBaseParametresEssai& ABase, const std::vector<Byte>& AOctets)
{
  TNetFichierParametresORVO section(ABase.Donnee.get());
  TFluxParametresEssai flux(AOctets);
  section.LireParametres(flux.Formatter, TypeVersion{15, 0, 0, 0}, TypeVersion{22, 0, 0, 0});
  EXPECT_TRUE(flux.ToutLu());
}
} // namespace

TEST(LectureParametresBaseORVOAvantFenmor, Version15SectionFillsEveryBlockFromItsFlatLayout)
{
  const TImagePlateEssai image;
  TBaseParametresEssai base(pbORVO, TypeVersion{15, 0, 0, 0});
  LirePlatEssai(base, image.I.Octets);

  EXPECT_TRUE(base.Monoposte->Monoposte());
  EXPECT_EQ(base.Propriete->DatesReservees()[1], 12.0);
  EXPECT_TRUE(base.Monoposte->FonctionnalitesConsult(0).FStructuresTRMD);
  EXPECT_EQ(base.Monoposte->FonctionnalitesConsult(0).FNbSemainesApres, 4u);
  EXPECT_TRUE(base.Monoposte->FonctionnalitesConsult(0).FImpression);
  EXPECT_EQ(base.Monoposte->FonctionnalitesConsult(1).FNbSemainesApres, 9u);

  EXPECT_EQ(base.Grille->SequencesParJour(), 8u);
  EXPECT_EQ(base.Grille->PlacesParSequence(), 2u);
  EXPECT_EQ(base.Annee->NombreSemaines(), 40u);
  EXPECT_EQ(base.Annee->PremiereDate(), 45170.0);
  EXPECT_EQ(base.Annee->DerniereDate(), 45480.0);
  EXPECT_FALSE(base.Grille->JoursOuvres()[5]);
  EXPECT_TRUE(base.Grille->JoursLibres()[2]);
  EXPECT_TRUE(base.Grille->JoursLibres()[NombreJoursSemaine + 3]);
  EXPECT_EQ(base.Grille->DemiPension().FFinDemiPension, 6u);
  EXPECT_EQ(base.Grille->DemiPension().FServices[0].FEffectifService, 100u);
  EXPECT_EQ(base.Grille->DemiPension().FServices[0].FRemplissage[0], 7u);
  EXPECT_TRUE(base.Grille->DemiPension().FServices[0].FServiceActif);
  EXPECT_FALSE(base.Grille->JoursConcernesDemiPension()[2]);
  EXPECT_EQ(base.Grille->InterClasse().GetPlace(icMatin), 3);
  EXPECT_EQ(base.Site->PositionPause(1), 5u);
  EXPECT_EQ(base.Site->MaxChangementsEleves(), 4);
  EXPECT_EQ(base.Annee->CouleursFrequences()[QZ2], 222);
  EXPECT_EQ(base.Annee->DomainesFrequences()[QZ1].Valeur(), 0x0AAAAAAAAAAAAAull);

  EXPECT_EQ(base.Calculateur->OptionsCalcul()[10], 11);
  EXPECT_EQ(base.Calculateur->OptionsMultiCalcul()[8].Pas, 126);
  EXPECT_TRUE(base.Grille->AvecHeuresPleinesApresMidi());
  EXPECT_EQ(base.Calculateur->InfosPoids().LimiteApMidi, 40u);
  EXPECT_TRUE(base.Calculateur->IndispANePasAppliquer().Contient(DiagIndisponibiliteSoupleSalle));
  EXPECT_FALSE(base.Calculateur->IndispANePasAppliquer().Contient(DiagIndisponibiliteSoupleProf));
  EXPECT_EQ(base.Calculateur->MaxContraintesParRessource(), 12u);
  EXPECT_EQ(base.Calculateur->Assouplissements()[4].Seuil1, -2);
  EXPECT_TRUE(base.Calculateur->RegroupementRencontres().Contient(1));

  EXPECT_TRUE(base.Statistiques->CompterTrousAutourDPProf());
  EXPECT_EQ(base.GEP->NumeroServiceGEPAGenerer(), 77u);
  EXPECT_EQ(base.Previsionnel->GetTotalHS().FValeur, 3.5);
  EXPECT_EQ(base.Previsionnel->NombreElevesParGroupeParDefaut(), 14u);
  EXPECT_EQ(base.Previsionnel->PreferencesPrev().DateDerniereRecup, 45000.0);
  EXPECT_EQ(base.Ressources->GetQuotiteProfesseurParDefaut().FValeur, 18.0);

  EXPECT_EQ(base.Libelle->LibelleSemaineB(), u"Sem B");
  ASSERT_EQ(base.Libelle->LibellesHoraires()[H_Fin].size(), 17u);
  EXPECT_EQ(base.Libelle->LibellesHoraires()[H_Fin][16].Heure, 16 / 48.0);
  EXPECT_TRUE(base.Libelle->LibellesHoraires()[H_Fin][16].AffichageHeure[Imprimante]);
  ASSERT_EQ(base.Libelle->Sequences().size(), 8u);
  EXPECT_EQ(base.Libelle->Sequences()[7].StrSequence, u"M8");

  // Before 16 a backup folder that is not the old default is cleared.
  EXPECT_EQ(base.TachesAuto->SauvegardeORVO(true).FrequenceSauvegarde, 12);
  EXPECT_TRUE(base.TachesAuto->SauvegardeORVO(true).RepertoireSauvegarde.empty());
  EXPECT_EQ(base.TachesAuto->ArchivageORVO(false).Repertoire, u"D:\\Archives");
  EXPECT_TRUE(base.TachesAuto->ArchivageORVO(true).Repertoire.empty());
  EXPECT_EQ(ValeurDecrite<String>(*base.Configuration, TParametresConfiguration::iCommentaireBase), u"Commentaire");
  EXPECT_EQ(ValeurDecrite<String>(*base.Configuration, TParametresConfiguration::iFichierRacineHTML), u"index.html");
  const auto* identite = base.Donnee->SerialiseurDe<TNetParametresIdentite>(u"PID");
  ASSERT_TRUE(identite->EnteteLu());
  EXPECT_EQ(identite->EnteteLu()->Texte[4], u"L5");
  EXPECT_EQ(identite->EnteteLu()->Police[1], u"Times");
  EXPECT_EQ(identite->EnteteLu()->Height[4], 14);
  EXPECT_EQ(identite->EnteteLu()->AlignementTexte, 2u);
  EXPECT_EQ(identite->EnteteLu()->Logo, (std::vector<Byte>{1, 2, 3}));
  EXPECT_EQ(base.Propriete->DateDerniereMAJSMS(), 45100.0);

  EXPECT_EQ(base.DEP->NbDemiJourneesOuvrees(), 350);
  EXPECT_TRUE(base.DEP->JoursFermeture().Contient(Matin, 45200));
  EXPECT_EQ(base.DEP->GetSeuilDEP(), 0.125);
  EXPECT_EQ(base.Ressources->NommageParties().FPrefixeStd, u"Gr&#");
  EXPECT_EQ(base.Ressources->NommageParties().FPartitionArbitraire, u"Arb");
  EXPECT_EQ(base.Ressources->NommageGroupes().SuffixeNom, u"grp");
  EXPECT_TRUE(ValeurDecrite<Boolean>(*base.Impression, TParametresImpression::iImpressionAlarmeSurNombrePages));
  EXPECT_EQ(base.Impression->ImpressionSeuilAlarmeSurNombrePages(), 250u);
  EXPECT_TRUE(base.Configuration->VerrouSemaines().FClotureAutomatique);
  EXPECT_EQ(base.Configuration->VerrouSemaines().FDomaineVerrouillage.Valeur(), 0b1110u);
  EXPECT_TRUE(base.Grille->JourneeContinue());
}

// A section that ends inside step 11: the steps after it keep their
// blocks' values, except those always handed over, which take what was
// read, or nothing; the reading then fails.
TEST(LectureParametresBaseORVOAvantFenmor, SectionEndingEarlyStopsLaterStepsAndFails)
{
  const TImagePlateEssai image;
  std::vector<Byte> octets = image.Jusqua(11);
  octets.resize(octets.size() + 20, 0);
  TBaseParametresEssai base(pbORVO, TypeVersion{15, 0, 0, 0});
  base.GEP->ModifierNumeroServiceGEPAGenerer(55);
  base.Calculateur->ModifierMaxContraintesParRessource(9);
  base.Calculateur->ModifierOptionCalcul(TrouProf, -7);
  base.DEP->ModifierSeuilDEP(0.5);
  TypeParametresVerrouSemaines verrou;
  verrou.FClotureAutomatique = true;
  base.Configuration->ModifierVerrouSemaines(verrou);

  TNetFichierParametresORVO section(base.Donnee.get());
  TFluxParametresEssai flux(octets);
  try
  {
    section.LireParametres(flux.Formatter, TypeVersion{15, 0, 0, 0}, TypeVersion{22, 0, 0, 0});
    FAIL() << "a short flat section must be refused";
  }
  catch (const EExceptionLectureFichier& e)
  {
    EXPECT_NE(e.Message().find(String(RS_ErreurLectureParametres)), String::npos);
  }
  // Read before the end.
  EXPECT_EQ(base.Grille->SequencesParJour(), 8u);
  EXPECT_EQ(base.Annee->PremiereDate(), 45170.0);
  EXPECT_EQ(base.Annee->CouleursFrequences()[QZ2], 222);
  // Not read: the blocks keep their values.
  EXPECT_EQ(base.Calculateur->OptionsCalcul()[TrouProf], -7);
  EXPECT_EQ(base.GEP->NumeroServiceGEPAGenerer(), 55u);
  EXPECT_EQ(ValeurDecrite<String>(*base.Configuration, TParametresConfiguration::iCommentaireBase),
            String(RS_CommentaireBaseDefaut));
  // Always handed over, from values never read.
  EXPECT_EQ(base.Calculateur->MaxContraintesParRessource(), 0u);
  EXPECT_EQ(base.DEP->GetSeuilDEP(), 0.0);
  EXPECT_FALSE(base.Configuration->VerrouSemaines().FClotureAutomatique);
}

// Before 16 a backup record cut short ends quietly at its canary: its other
// fields are zero and the next records read as stored.
TEST(LectureParametresBaseORVOAvantFenmor, OldAutomaticTasksStopQuietlyOnShortBackup)
{
  TImageParametresEssai image;
  image.Chaine("PTA");
  for (Integer copie = 0; copie < 2; ++copie)
  {
    for (Integer i = 0; i < 24; ++i)
      image.Octet(0);
    image.Canari();
  }
  image.Booleen(true).Mot32(12).Canari();
  image.Booleen(true).Mot32(6).Chaine("").Mot32(2).Reel(44000).Canari();
  for (Integer copie = 0; copie < 2; ++copie)
    image.Booleen(true).Octet(0b001).Mot32(600).Chaine("").Mot32(5).Canari();
  TBaseParametresEssai base(pbORVO, TypeVersion{15, 0, 0, 0});
  TFluxParametresEssai flux(image.Octets);
  base.Serialiseur(u"PTA").Lire(flux.Formatter);
  EXPECT_TRUE(flux.ToutLu());
  const TypeParametresSauvegarde client = base.TachesAuto->SauvegardeORVO(false);
  EXPECT_TRUE(client.SauvegardeActive);
  EXPECT_EQ(client.FrequenceSauvegarde, 12);
  EXPECT_EQ(client.CompteurDerniereSauvegarde, 0);
  EXPECT_EQ(client.DateDerniereSauvegarde, 0.0);
  EXPECT_EQ(base.TachesAuto->SauvegardeORVO(true).CompteurDerniereSauvegarde, 2);
  EXPECT_EQ(base.TachesAuto->ArchivageORVO(true).NombreMax, 5u);
}
