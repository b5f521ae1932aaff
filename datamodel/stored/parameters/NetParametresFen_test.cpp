#include "datamodel/stored/parameters/BaseParametresEssai_test.h"
#include "datamodel/stored/parameters/NetFichierParametresFenmor.h"
#include "datamodel/stored/parameters/NetParametresFen_Identite.h"
#include "datamodel/stored/parameters/NetParametresFen_Propriete.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/results/NetResultat.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

using namespace testing;

namespace {
// Values away from every default, so that a value dropped or misplaced by
// the stored form shows.
void ModifierToutNetParametresEssai(TBaseParametresEssai& B)
{
  B.Grille->ModifierSequencesParJour(9);
  B.Grille->ModifierPlacesParSequence(3);
  B.Grille->ModifierJourneeContinue(true);
  B.Grille->ModifierDemiPensionDebutFin(4, 7);
  B.Grille->ModifierDemiPensionServiceRemplissageCellule(2, 52, 6, 77);
  B.Grille->ModifierJoursLibres(ApresMidi, 3, true);
  B.Grille->ModifierPlaceDemiJourneeAbsence(5);
  B.Annee->ModifierNombreSemaines(40);
  B.Annee->ModifierCouleursFrequences(QZ2, 0x123456);
  B.Annee->ModifierAnneeScolaire(u"Année 2026-2027");
  // The labels follow the grid, as the callers that change the grid do.
  B.Libelle->InitialiserParDefaut();
  B.Libelle->ModifierLibelleSemaineA(u"Sem. A");
  B.Libelle->ModifierStrSequence(1, u"S2");
  B.Configuration->ModifierCommentaireBase(u"Commentaire & <base>");
  B.Configuration->ModifierDeconnexionAutomatique(true, 120);
  B.Configuration->ModifierMiseAJourBrevet(true);
  B.Configuration->ModifierTailleMinMotDePasse(12);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.SetValeurEnClair(u"secret");
  B.Monoposte->AffecterMonoposte(true);
  B.Monoposte->ModifierMotDePasseConsultation(motDePasse, 2);
  TypeFonctionnalitesConsultORVO complet;
  FonctionnalitesConsultCompletes(complet);
  B.Monoposte->ModifierFonctionnalitesConsult(1, complet);
  TypeParametresSauvegarde sauvegarde = B.TachesAuto->SauvegardeORVO(true);
  sauvegarde.RepertoireSauvegarde = u"/srv/sauvegardes";
  sauvegarde.FrequenceSauvegarde = 6;
  B.TachesAuto->ModifierSauvegardeORVO(true, sauvegarde);
  TypeParametresExportAutoICal ical = B.TachesAuto->GetParametresExportAutoICal(teiCal_Salle);
  ical.Activer = true;
  ical.HeureExport = 600;
  B.TachesAuto->SetParametresExportAutoICal(teiCal_Salle, ical);
  B.Identite->ModifierJpegCachet({0xFF, 0xD8, 0x01, 0x02});
  B.Contact->ModifierIndicatifTelephonique(u"+262");
  B.Impression->ModifierParamImpBulletin(false, 0x1FF, 0x3);
  B.Site->ModifierGenreActivation(SurPauses);
  B.Site->ModifierPositionPause(3, 8);
  B.Calculateur->ModifierOptionCalcul(TrouProf, -7);
  B.Calculateur->ModifierMaxContraintesParRessource(11);
  B.GEP->ModifierNumeroServiceGEPAGenerer(42);
  B.Previsionnel->ModifierTotalDGH(123.5);
  TypeNommageGroupe groupes = B.Ressources->NommageGroupes();
  groupes.SuffixeNom = u"-G";
  groupes.PatternNom = {eongNiveau, eongVide, eongNumABC, eongSuff};
  B.Ressources->ModifierNommageGroupes(groupes);
  B.Statistiques->ModifierCompterTrousAutourDPClasse(!B.Statistiques->CompterTrousAutourDPClasse());
  B.AbsenceEleve->ModifierSeuilDJAlerteAcademie(9);
  // Written as true: the option that would keep another value is off.
  B.AbsenceEleve->ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
  B.Notation->ModifierVerrouApresNbJours(5);
  B.Brevet->SetSeuilAffectationMaitrise(Aff_Auto_Avis, 999);
  B.ExportNotanet->ModifierOptionExportMMFacultative(true);
  B.DEP->ModifierNbDemiJourneesOuvrees(300);
  B.DEP->ModifierJourFermeture(Matin, 46000, true);
  B.Propriete->ModifierIdentifiantComplementaire(77);
}

Boolean MemesBlocsNetParametresEssai(const TBaseParametresEssai& A, const TBaseParametresEssai& B, StringView ATag)
{
  const String tag(ATag);
  if (tag == u"PROP")
    return A.Propriete->MemesValeurs(*B.Propriete);
  if (tag == u"GRL")
    return A.Grille->MemesValeurs(*B.Grille);
  if (tag == u"ANNEE")
    return A.Annee->MemesValeurs(*B.Annee);
  if (tag == u"LIBL")
    return A.Libelle->MemesValeurs(*B.Libelle);
  if (tag == u"PCF")
    return A.Configuration->MemesValeurs(*B.Configuration);
  if (tag == u"MON")
    return A.Monoposte->MemesValeurs(*B.Monoposte);
  if (tag == u"PTA")
    return A.TachesAuto->MemesValeurs(*B.TachesAuto);
  if (tag == u"PID")
    return A.Identite->MemesValeurs(*B.Identite);
  if (tag == u"CTCT")
    return A.Contact->MemesValeurs(*B.Contact);
  if (tag == u"IMP")
    return A.Impression->MemesValeurs(*B.Impression);
  if (tag == u"SIT")
    return A.Site->MemesValeurs(*B.Site);
  if (tag == u"CALC")
    return A.Calculateur->MemesValeurs(*B.Calculateur);
  if (tag == u"PGEP")
    return A.GEP->MemesValeurs(*B.GEP);
  if (tag == u"PRV")
    return A.Previsionnel->MemesValeurs(*B.Previsionnel);
  if (tag == u"RESS")
    return A.Ressources->MemesValeurs(*B.Ressources);
  if (tag == u"STAT")
    return A.Statistiques->MemesValeurs(*B.Statistiques);
  if (tag == u"ABS")
    return A.AbsenceEleve->MemesValeurs(*B.AbsenceEleve);
  if (tag == u"NOT")
    return A.Notation->MemesValeurs(*B.Notation);
  if (tag == u"BRE")
    return A.Brevet->MemesValeurs(*B.Brevet);
  if (tag == u"EXP")
    return A.ExportNotanet->MemesValeurs(*B.ExportNotanet);
  if (tag == u"DEP")
    return A.DEP->MemesValeurs(*B.DEP);
  ADD_FAILURE() << "bloc inconnu";
  return false;
}

std::vector<String> TousLesTagsNetParametresEssai()
{
  std::vector<String> tags = TNetFichierParametresFenmor::OrdreCourant();
  tags.push_back(u"DEP");
  return tags;
}

// One block written alone by base A, read alone by base B.
std::vector<Byte> EcrireBlocNetParametresEssai(TBaseParametresEssai& ABase, StringView ATag)
{
  TFluxParametresEssai flux;
  ABase.Serialiseur(ATag).Ecrire(flux.Formatter);
  return flux.Octets();
}
} // namespace

TEST(NetParametresFen, EveryBlockRoundTripsAndConsumesExactlyItsBytes)
{
  TBaseParametresEssai ecrite;
  ModifierToutNetParametresEssai(ecrite);
  for (const String& tag : TousLesTagsNetParametresEssai())
  {
    SCOPED_TRACE(std::string(tag.begin(), tag.end()));
    TBaseParametresEssai relue;
    EXPECT_FALSE(MemesBlocsNetParametresEssai(ecrite, relue, tag)) << "le bloc modifié doit différer";
    // The grid comes before the blocks whose sizes follow it, as in a base.
    TFluxParametresEssai grille(EcrireBlocNetParametresEssai(ecrite, u"GRL"));
    relue.Serialiseur(u"GRL").Lire(grille.Formatter);
    TFluxParametresEssai flux(EcrireBlocNetParametresEssai(ecrite, tag));
    relue.Serialiseur(tag).Lire(flux.Formatter);
    EXPECT_TRUE(flux.ToutLu());
    EXPECT_TRUE(MemesBlocsNetParametresEssai(ecrite, relue, tag));
  }
}

TEST(NetParametresFen, NewBaseSmallBlocksMatchTheirImageByHand)
{
  TBaseParametresEssai base;
  struct TCas
  {
    const Char* Tag;
    TImageParametresEssai Image;
  };
  const std::vector<TCas> cas{
    {u"STAT", TImageParametresEssai()
                .Chaine("STAT")
                .Booleen(base.Statistiques->CompterTrousAutourDPProf())
                .Booleen(base.Statistiques->CompterTrousAutourDPClasse())},
    {u"CTCT", TImageParametresEssai().Chaine("CTCT").Chaine(ChaineVersUtf8(base.Contact->IndicatifTelephonique()))},
    {u"EXP", TImageParametresEssai().Chaine("EXP").Mot32(0).Booleen(false)},
    {u"PGEP", TImageParametresEssai().Chaine("PGEP").Booleen(false).Mot32(0).Booleen(false)},
    {u"BRE", TImageParametresEssai()
               .Chaine("BRE")
               .Mot32(base.Brevet->ArrondiGeneral())
               .Canari()
               .Mot32(2560)
               .Mot32(28160)
               .Canari()
               .Booleen(false)},
    // Genre, then the three breaks (flag, place) at 1, the middle and the
    // last place of the day, then the two maxima.
    {u"SIT", TImageParametresEssai()
               .Chaine("SIT")
               .Mot32(0)
               .Booleen(false)
               .Mot32(base.Site->PositionPause(1))
               .Booleen(false)
               .Mot32(base.Site->PositionPause(2))
               .Booleen(false)
               .Mot32(base.Site->PositionPause(3))
               .Mot32(static_cast<Cardinal>(base.Site->MaxChangementsProfs()))
               .Mot32(static_cast<Cardinal>(base.Site->MaxChangementsEleves()))},
    {u"DEP", TImageParametresEssai().Chaine("DEP").Reel(2.0 / 24).Canari().Mot32(0).Mot32(0).Canari().Mot32(0)},
    {u"NOT", TImageParametresEssai()
               .Chaine("NOT")
               .Mot32(base.Notation->GenreHyperNoteParDefaut())
               .Mot32(2)
               .Mot32(2)
               .Mot32(base.Notation->NotationParDefaut())
               .Booleen(true)
               .Booleen(false)
               .Mot32(5120)
               .Canari()
               .Mot32(base.Notation->GetTailleMaxAppreciation(GA_Bulletin_Professeur))
               .Canari()
               .Canari()
               .Mot32(base.Notation->GetTailleMaxAppreciation(GA_Bulletin_Generale))
               .Canari()
               .Canari()
               .Mot32(base.Notation->GetTailleMaxAppreciation(GA_Bulletin_CPE))
               .Canari()
               .Canari()
               .Mot32(base.Notation->GetTailleMaxAppreciation(GA_Releve_Professeur))
               .Canari()
               .Canari()
               .Mot32(base.Notation->GetTailleMaxAppreciation(GA_Releve_Generale))
               .Canari()
               .Canari()
               .Mot32(base.Notation->GetTailleMaxAppreciation(GA_BilanAnnuel_Professeur))
               .Canari()
               .Canari()
               .Mot32(base.Notation->GetTailleMaxAppreciation(GA_BilanAnnuel_Generale))
               .Canari()
               .Booleen(false)
               .Booleen(true)
               .Booleen(false)
               .Booleen(true)
               .Booleen(false)
               .Mot32(1)},
  };
  for (const TCas& c : cas)
  {
    SCOPED_TRACE(std::string(c.Tag, c.Tag + std::char_traits<Char>::length(c.Tag)));
    EXPECT_EQ(EcrireBlocNetParametresEssai(base, c.Tag), c.Image.Octets);
  }
}

TEST(NetParametresFen, SectionWritesTheBlocksInTheirOrderWithoutDEP)
{
  TBaseParametresEssai base;
  TNetFichierParametresFenmor section(base.Donnee.get());
  TFluxParametresEssai flux;
  section.EcrireParametres(flux.Formatter);
  // Each block after the one before: reading them one by one in the order
  // given finds every tag where it is expected and nothing after.
  flux.Flux.SetPosition(0);
  TBaseParametresEssai relue;
  for (const String& tag : TNetFichierParametresFenmor::OrdreCourant())
    relue.Serialiseur(tag).Lire(flux.Formatter);
  EXPECT_TRUE(flux.ToutLu());
  EXPECT_EQ(TNetFichierParametresFenmor::OrdreCourant().size(), 20u);
}

TEST(NetParametresFen, OldTagsAreTranslatedOnlyForOlderGradesBases)
{
  struct TCas
  {
    Byte Produit;
    TypeVersion Version;
    const Char* Lu;
    const Char* Attendu;
  };
  const TCas cas[] = {
    {pbDalmire, {11, 9, 0, 0}, u"TPS", u"ANNEE"},
    {pbDalmire, {12, 0, 0, 0}, u"TPS", u"TPS"},
    {pbORVO, {11, 9, 0, 0}, u"TPS", u"TPS"},
    {pbDalmire, {19, 9}, u"LIBH", u"LIBL"},
    {pbDalmire, {19}, u"CFG", u"PCF"},
    {pbDalmire, {19}, u"IDN", u"PID"},
    {pbDalmire, {20, 0, 0, 0}, u"IDN", u"IDN"},
    {pbDalmire, {11}, u"tps", u"tps"},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(TNetParametresBaseFenmor::TagTraduit(c.Lu, c.Produit, c.Version), String(c.Attendu));
}

TEST(NetParametresFen, YearBlockReadsUnderItsOldTagOrAnyCaseAndRefusesAnother)
{
  TBaseParametresEssai ecrite;
  ecrite.Annee->ModifierAnneeScolaire(u"2011-2012");
  std::vector<Byte> octets = EcrireBlocNetParametresEssai(ecrite, u"ANNEE");
  auto avecTag = [&octets](const std::string& ATag) {
    TImageParametresEssai image;
    image.Chaine(ATag);
    image.Octets.insert(image.Octets.end(), octets.begin() + 4 + 5, octets.end());
    return image.Octets;
  };
  {
    TBaseParametresEssai relue;
    TFluxParametresEssai flux(avecTag("annee"));
    relue.Serialiseur(u"ANNEE").Lire(flux.Formatter);
    EXPECT_EQ(relue.Annee->AnneeScolaire(), u"2011-2012");
  }
  {
    TBaseParametresEssai relue(pbFenmor, TypeVersion{12, 0, 0, 0});
    TFluxParametresEssai flux(avecTag("TPS"));
    EXPECT_THROW(relue.Serialiseur(u"ANNEE").Lire(flux.Formatter), EExceptionLectureFichier);
  }
}

TEST(NetParametresFen, WrongCanaryIsRefusedAndBlocksKeepTheirValues)
{
  TBaseParametresEssai ecrite;
  ecrite.Impression->ModifierImpressionSeuilAlarmeSurNombrePages(7);
  const Boolean trousParDefaut = ecrite.Statistiques->CompterTrousAutourDPProf();
  ecrite.Statistiques->ModifierCompterTrousAutourDPProf(!trousParDefaut);
  TNetFichierParametresFenmor section(ecrite.Donnee.get());
  TFluxParametresEssai image;
  section.EcrireParametres(image.Formatter);
  std::vector<Byte> octets = image.Octets();
  // The canary after the printing number of "IMP".
  const std::vector<Byte> debutImp{3, 0, 0, 0, 'I', 'M', 'P'};
  auto it = std::search(octets.begin(), octets.end(), debutImp.begin(), debutImp.end());
  ASSERT_NE(it, octets.end());
  const std::size_t canari = static_cast<std::size_t>(it - octets.begin()) + debutImp.size() + 1 + 1 + 4;
  ASSERT_EQ(octets[canari], 0xAB);
  octets[canari] = 0xAC;

  TBaseParametresEssai relue;
  relue.Impression->ModifierImprimerMoyenneGenerale(false);
  relue.Impression->ModifierImpressionSeuilAlarmeSurNombrePages(55);
  TNetFichierParametresFenmor lecture(relue.Donnee.get());
  TFluxParametresEssai flux(octets);
  try
  {
    lecture.LireParametres(flux.Formatter, TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0});
    FAIL() << "un canari faux doit être refusé";
  }
  catch (const EExceptionLectureFichier& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur lors de la lecture des paramètres de la base: Canary non vérifié (décalage ?)");
  }
  // The printing block is as before the reading, not half read; the blocks
  // before it were read, those after it untouched.
  EXPECT_FALSE(ValeurDecrite<Boolean>(*relue.Impression, TParametresImpression::iImprimerMoyenneGenerale));
  EXPECT_EQ(relue.Impression->ImpressionSeuilAlarmeSurNombrePages(), 55u);
  EXPECT_EQ(relue.Propriete->IdentifiantBase(), 1234u);
  EXPECT_EQ(relue.Statistiques->CompterTrousAutourDPProf(), trousParDefaut);
}

TEST(NetParametresFen, LaterVersionIsRefusedBeforeAnyBlock)
{
  TBaseParametresEssai base;
  TNetFichierParametresFenmor section(base.Donnee.get());
  TFluxParametresEssai flux;
  EXPECT_THROW(section.LireParametres(flux.Formatter, TypeVersion{22, 0, 1}, TypeVersion{22, 0, 0, 9}),
               EExceptionAbandonLectureVersionUlterieure);
  EXPECT_EQ(flux.Flux.GetPosition(), 0);
}

TEST(NetParametresFen, UnknownBitsOfStoredSetsAreDropped)
{
  TBaseParametresEssai base;
  TFluxParametresEssai flux(TImageParametresEssai()
                              .Chaine("IMP")
                              .Booleen(true)
                              .Booleen(false)
                              .Mot32(100)
                              .Canari()
                              .Booleen(true)
                              .Mot32(0x201)
                              .Mot32(0xFFFFFFFF)
                              .Canari()
                              .Canari()
                              .Booleen(true)
                              .Mot32(0xFFFFFFFF)
                              .Mot32(0)
                              .Canari()
                              .Octets);
  base.Serialiseur(u"IMP").Lire(flux.Formatter);
  using CR = CodecEnsembleCardinal<TypeOptionsImpressionServiceReleve>;
  using CB = CodecEnsembleCardinal<TypeOptionsImpressionServiceBulletin>;
  EXPECT_EQ(CR::EnCardinal(base.Impression->ParamImpServicesReleve().OptionsService), 0x1u);
  EXPECT_EQ(CR::EnCardinal(base.Impression->ParamImpServicesReleve().OptionsSousService), 0xFFu);
  EXPECT_EQ(CB::EnCardinal(base.Impression->ParamImpBulletin().OptionsService), 0x1FFu);
}

// The older layouts, each against the block's value it changes.
TEST(NetParametresFen, OlderLayoutsReadAsTheirVersionSays)
{
  {
    // A grid of a version 19 base has no final canary and place: the place
    // that splits the day is the end of the lunch break.
    TBaseParametresEssai ecrite;
    ecrite.Grille->ModifierDemiPensionDebutFin(3, 6);
    std::vector<Byte> octets = EcrireBlocNetParametresEssai(ecrite, u"GRL");
    octets.resize(octets.size() - 8);
    TBaseParametresEssai relue(pbORVO, TypeVersion{19, 0, 0, 0});
    TFluxParametresEssai flux(octets);
    relue.Serialiseur(u"GRL").Lire(flux.Formatter);
    EXPECT_TRUE(flux.ToutLu());
    EXPECT_EQ(relue.Grille->PlaceDemiJourneeAbsence(), 6u);
  }
  {
    // A notation block ending on 0 reads as 1.
    TBaseParametresEssai ecrite;
    std::vector<Byte> octets = EcrireBlocNetParametresEssai(ecrite, u"NOT");
    std::fill(octets.end() - 4, octets.end(), Byte(0));
    TBaseParametresEssai relue;
    relue.Notation->ModifierVerrouApresNbJours(8);
    TFluxParametresEssai flux(octets);
    relue.Serialiseur(u"NOT").Lire(flux.Formatter);
    EXPECT_EQ(relue.Notation->VerrouApresNbJours(), 1);
  }
  {
    // Version 20 pupil absences: kinds 0 to 6, thresholds 3 and 4.
    TBaseParametresEssai ecrite;
    std::vector<Byte> octets = EcrireBlocNetParametresEssai(ecrite, u"ABS");
    octets.resize(octets.size() - (2 + 3 + 8));
    TBaseParametresEssai relue(pbFenmor, TypeVersion{20, 0, 0, 0});
    TFluxParametresEssai flux(octets);
    relue.Serialiseur(u"ABS").Lire(flux.Formatter);
    EXPECT_TRUE(flux.ToutLu());
    EXPECT_EQ(relue.AbsenceEleve->SeuilDJAlerteFamille(), 3);
    EXPECT_EQ(relue.AbsenceEleve->SeuilDJAlerteAcademie(), 4);
  }
  {
    // A GEP block of version 21 holds one more cardinal.
    TBaseParametresEssai ecrite;
    std::vector<Byte> octets = EcrireBlocNetParametresEssai(ecrite, u"PGEP");
    octets.insert(octets.end(), {9, 0, 0, 0});
    TBaseParametresEssai relue(pbFenmor, TypeVersion{21});
    TFluxParametresEssai flux(octets);
    relue.Serialiseur(u"PGEP").Lire(flux.Formatter);
    EXPECT_TRUE(flux.ToutLu());
  }
  {
    // Version 21 naming: "Gr#" becomes "Gr&#", "x&" becomes "x&&".
    TBaseParametresEssai ecrite;
    TypeNommagePartie parties = ecrite.Ressources->NommageParties();
    parties.FPrefixeStd = u"Gr#";
    parties.FSuffixePartiesDbl = u"x&";
    ecrite.Ressources->ModifierNommageParties(parties);
    TBaseParametresEssai relue(pbFenmor, TypeVersion{21, 5});
    TFluxParametresEssai flux(EcrireBlocNetParametresEssai(ecrite, u"RESS"));
    relue.Serialiseur(u"RESS").Lire(flux.Formatter);
    EXPECT_EQ(relue.Ressources->NommageParties().FPrefixeStd, u"Gr&#");
    EXPECT_EQ(relue.Ressources->NommageParties().FSuffixePartiesDbl, u"x&&");
  }
  {
    // A version 15 timetable site block: 40 bytes, no tag.
    TImageParametresEssai image;
    image.Octet(SurPauses).Octet(0).Octet(0).Octet(0);
    for (Cardinal pause = 1; pause <= 3; ++pause)
      image.Booleen(pause == 2).Octet(0).Octet(0).Octet(0).Mot32(pause + 10);
    image.Mot32(0xDEAD).Mot32(4).Mot32(5);
    TBaseParametresEssai relue(pbORVO, TypeVersion{15, 0, 0, 0});
    TFluxParametresEssai flux(image.Octets);
    relue.Serialiseur(u"SIT").Lire(flux.Formatter);
    EXPECT_TRUE(flux.ToutLu());
    EXPECT_EQ(relue.Site->GenreActivation(), SurPauses);
    EXPECT_TRUE(relue.Site->ActivationPause(2));
    EXPECT_EQ(relue.Site->PositionPause(3), 13u);
    EXPECT_EQ(relue.Site->MaxChangementsEleves(), 5);
  }
  {
    // Version 21 configuration: kind 25 reads false whatever was stored.
    TBaseParametresEssai ecrite;
    ecrite.Configuration->ModifierMiseAJourBrevet(true);
    std::vector<Byte> octets = EcrireBlocNetParametresEssai(ecrite, u"PCF");
    octets.resize(octets.size() - 4);
    // The dropped cardinal and integer after the first flag.
    octets.insert(octets.begin() + 4 + 3 + 1, 8, Byte(0));
    TBaseParametresEssai relue(pbFenmor, TypeVersion{21});
    relue.Configuration->ModifierMiseAJourBrevet(true);
    TFluxParametresEssai flux(octets);
    relue.Serialiseur(u"PCF").Lire(flux.Formatter);
    EXPECT_TRUE(flux.ToutLu());
    EXPECT_FALSE(ValeurDecrite<Boolean>(*relue.Configuration, TParametresConfiguration::iMiseAJourBrevet));
  }
}

TEST(NetParametresFen, YearBlockTruncatesDaysAndKeepsWeeksWhenStoredOnesAreEmpty)
{
  TBaseParametresEssai ecrite;
  ecrite.Annee->ModifierPremiereEtDerniereDate(41153.0 + 14.5 / 24, 41455.0, false);
  std::vector<Byte> octets = EcrireBlocNetParametresEssai(ecrite, u"ANNEE");
  Double premiere;
  std::memcpy(&premiere, octets.data() + 4 + 5, sizeof(premiere));
  EXPECT_EQ(premiere, 41153.0);
  // The three week sets follow the first canary.
  const std::size_t domaines = 4 + 5 + 8 + 8 + 4 + 4;
  std::fill(octets.begin() + domaines, octets.begin() + domaines + 24, Byte(0));
  TBaseParametresEssai relue;
  const TypeDomainesFrequences avant = relue.Annee->DomainesFrequences();
  TFluxParametresEssai flux(octets);
  relue.Serialiseur(u"ANNEE").Lire(flux.Formatter);
  EXPECT_EQ(relue.Annee->DomainesFrequences(), avant);
  EXPECT_EQ(relue.Annee->PremiereDate(), 41153.0);
}

TEST(NetParametresFen, ParameterCommandGoesToTheBlockOfItsTag)
{
  TBaseParametresEssai base;
  Possede<TCommandeModificationParametreBase> commande = CreerPossede<TCommandeModificationParametreBase>();
  commande->Preparer(u"stat", TParametresStatistiques::iCompterTrousAutourDPProf,
                     {TParametresBase::CreerParametreBooleen(true)});
  Intf<IErreur> erreur;
  base.Donnee->AppliquerCommande(commande.get(), erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(base.Statistiques->CompterTrousAutourDPProf());

  Possede<TCommandeModificationParametreBase> inconnue = CreerPossede<TCommandeModificationParametreBase>();
  inconnue->Preparer(u"XYZ", 0, {TParametresBase::CreerParametreBooleen(true)});
  base.Donnee->AppliquerCommande(inconnue.get(), erreur);
  EXPECT_TRUE(erreur);
}

TEST(NetParametresFen, FailedPropertyReadLeavesItsDatesAndCardAlone)
{
  TBaseParametresEssai base;
  auto* propriete = base.Donnee->SerialiseurDe<TNetParametresPropriete>(u"PROP");
  Integer cartes = 0;
  propriete->SetSourceCarte([&cartes](const String&, Boolean) {
    ++cartes;
    return String(u"<carte/>");
  });
  base.Propriete->AffecterDateEcriture(123);
  base.Propriete->AffecterDatesReservees(1, 2);
  TFluxParametresEssai flux(TImageParametresEssai().Chaine("PROP").Reel(7).Reel(8).Mot32(0x12345678).Octets);
  EXPECT_THROW(propriete->Lire(flux.Formatter), EExceptionLectureFichier);
  EXPECT_EQ(cartes, 0);
  EXPECT_EQ(base.Propriete->DateEcriture(), 123);
  EXPECT_EQ(base.Propriete->DatesReservees()[0], 1);
}

TEST(NetParametresFen, ChangedGridAloneRoundTripsThroughTheSection)
{
  TBaseParametresEssai ecrite;
  ecrite.Grille->ModifierSequencesParJour(9);
  TNetFichierParametresFenmor section(ecrite.Donnee.get());
  TFluxParametresEssai flux;
  section.EcrireParametres(flux.Formatter);
  flux.Flux.SetPosition(0);
  TBaseParametresEssai relue;
  TNetFichierParametresFenmor lecture(relue.Donnee.get());
  lecture.LireParametres(flux.Formatter, TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0});
  EXPECT_TRUE(flux.ToutLu());
  EXPECT_EQ(relue.Grille->SequencesParJour(), 9u);
}
