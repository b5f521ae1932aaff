#include "datamodel/parameters/ParametresGrille.h"

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/parameters/PersistanceParametres_test.h"
#include "foundation/runtime/DateHeure.h"

#include "foundation/time/JourEssai_test.h"
#include <gtest/gtest.h>

namespace {
constexpr Double Heure = 1.0 / 24;

TypeDefautsGrille Defauts(Cardinal APlacesParSequence, Cardinal ASequencesParJour, Double ADureeHeures = 1)
{
  TypeDefautsGrille d;
  DefautsGrille(d);
  d.PlacesParSequence = APlacesParSequence;
  d.SequencesParJour = ASequencesParJour;
  d.DureeSequence = TypeDuree(ADureeHeures * Heure);
  return d;
}
} // namespace

TEST(ParametresGrille, FrenchDefaultsGiveTheDerivedSizesAndTheLunchBreak)
{
  TBlocEnregistre<TParametresGrille> g;
  const TParametresGrille& grille = *g.Bloc;
  EXPECT_EQ(grille.PlacesParJour(), 20u);
  EXPECT_DOUBLE_EQ(grille.DureePlace().FValeur, 0.5 * Heure);
  EXPECT_EQ(grille.DureePlaceEnMinutes(), 30);
  EXPECT_EQ(grille.DureeSequenceEnMinutes(), 60);
  EXPECT_EQ(grille.JoursParSemaine(), 6u);
  EXPECT_EQ(grille.PlacesParSemaine(), 120u);
  EXPECT_EQ(grille.BitsetsParSemaine(), 4u);
  EXPECT_EQ(grille.PlacesParSemaineDeSeptJours(), 140u);
  EXPECT_EQ(grille.DemiPension().FDebutDemiPension, 8u);
  EXPECT_EQ(grille.DemiPension().FFinDemiPension, 10u);
  EXPECT_EQ(grille.PlaceDemiJourneeAbsence(), 10u);
  EXPECT_FALSE(grille.JourneeContinue());
  EXPECT_EQ(grille.DemiPension().GetDebutService(3), 8u);
  EXPECT_EQ(grille.DemiPension().GetFinService(3), 9u);
  EXPECT_TRUE(grille.JoursLibres()[NombreJoursSemaine + 2]); // Wednesday afternoon
  EXPECT_EQ(grille.InterClasse().GetPlace(icApresMidi), PlaceInterClasseAucune);
  EXPECT_EQ(grille.NombreMaxSequencesParJour(), 24);
  EXPECT_EQ(grille.NombrePlacesDeDuree(TypeDuree(2 * Heure)), 4);
  EXPECT_EQ(grille.NombreSequencesDeDuree(TypeDuree(2.5 * Heure)), 2);
  EXPECT_EQ(g.Persistance->Modifications.size(), 0u) << "defaults are plain assignments";
}

TEST(ParametresGrille, SizesFollowPlacesSequencesAndDays)
{
  struct Cas
  {
    Cardinal Places, Sequences;
    Double DureeHeures;
    Cardinal PlacesParJour, PlacesParSemaine, Bitsets, DebutDP, FinDP;
    Boolean JourneeContinue;
  };
  const Cas cas[] = {
    {2, 10, 1, 20, 120, 4, 8, 10, false},     {4, 8, 1, 32, 192, 7, 16, 20, false}, // Germany
    {1, 3, 1, 3, 18, 1, 3, 3, true},                                                // the 4-hour point is past the day
    {3, 4, 1.5, 12, 72, 3, 8, 11, false},                                           // places of 30 minutes, 4 hours in
    {1, 32, 0.25, 32, 192, 7, 16, 17, false},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(testing::Message() << c.Places << " x " << c.Sequences);
    Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
    grille->AppliquerParametresDefaut(Defauts(c.Places, c.Sequences, c.DureeHeures));
    EXPECT_EQ(grille->PlacesParJour(), c.PlacesParJour);
    EXPECT_EQ(grille->PlacesParJourMoins1(), c.PlacesParJour - 1);
    EXPECT_EQ(grille->PlacesParSemaine(), c.PlacesParSemaine);
    EXPECT_EQ(grille->PlacesParSemaineMoins1(), c.PlacesParSemaine - 1);
    EXPECT_EQ(grille->BitsetsParSemaine(), c.Bitsets);
    EXPECT_EQ(grille->DemiPension().FDebutDemiPension, c.DebutDP);
    EXPECT_EQ(grille->DemiPension().FFinDemiPension, c.FinDP);
    EXPECT_EQ(grille->JourneeContinue(), c.JourneeContinue);
    EXPECT_EQ(grille->PlaceDemiJourneeAbsence(), c.FinDP);
  }
}

TEST(ParametresGrille, AZeroCountLeavesNoStaleSizesAndNothingDividesByZero)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  grille.ModifierSequencesParJour(0);
  EXPECT_EQ(grille.JoursParSemaine(), 6u);
  EXPECT_EQ(grille.PlacesParJour(), 0u);
  EXPECT_EQ(grille.PlacesParSemaine(), 0u);
  EXPECT_EQ(grille.PlacesParSemaineMoins1(), 0u);
  EXPECT_FALSE(grille.EstDemiJourLibre(5));
  EXPECT_FALSE(grille.EstPlaceDemiJourneeFermee(5));
  grille.ModifierPlacesParSequence(0);
  EXPECT_EQ(grille.DureePlace().FValeur, 0.0);
  EXPECT_EQ(grille.NombrePlacesDeDuree(TypeDuree(Heure)), 2147483647);
  grille.ModifierDureeSequence(TypeDuree(0));
  EXPECT_EQ(grille.NombreSequencesDeDuree(TypeDuree(Heure)), 2147483647);
  EXPECT_EQ(grille.NombreMaxSequencesParJour(), 24);
  grille.ModifierJourneeContinue(true);
  EXPECT_EQ(grille.DemiPension().FDebutDemiPension, 0u);
  grille.ModifierSequencesParJour(10);
  grille.ModifierPlacesParSequence(2);
  grille.ModifierDureeSequence(TypeDuree(Heure));
  EXPECT_EQ(grille.PlacesParSemaine(), 120u);
  EXPECT_THROW(grille.ModifierDureeSequence(TypeDuree(-Heure)), ERangeError);
}

TEST(ParametresGrille, IndexesAreCheckedBeforeAnythingChanges)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  EXPECT_THROW(grille.ModifierDemiPensionServiceActif(4, true), ERangeError);
  EXPECT_THROW(grille.ModifierDemiPensionServiceActif(-1, true), ERangeError);
  EXPECT_THROW(grille.ModifierDemiPensionServiceRemplissageCellule(0, 0, 0, 1), ERangeError);
  EXPECT_THROW(grille.ModifierDemiPensionServiceRemplissageCellule(0, 53, 0, 1), ERangeError);
  EXPECT_THROW(grille.ModifierDemiPensionServiceRemplissageCellule(0, 1, 7, 1), ERangeError);
  EXPECT_THROW(grille.ModifierJoursConcernesDemiPension(7, true), ERangeError);
  EXPECT_THROW(grille.ModifierJoursLibres(static_cast<TypeDemiJournee>(2), 0, true), ERangeError);
  EXPECT_THROW(grille.ModifierJoursLibres(ApresMidi, -1, true), ERangeError);
  EXPECT_THROW(grille.ModifierInterClassePlace(static_cast<TypeInterClasseDemiJournee>(0), 3), ERangeError);
  EXPECT_THROW(grille.ModifierPremierJourSemaine(8), ERangeError);
  EXPECT_THROW(grille.MettreDemiPensionServicesInactifFrom(4), ERangeError);
  EXPECT_EQ(g.Persistance->NbPreparations, 0);
  EXPECT_TRUE(g.Persistance->Modifications.empty());
}

TEST(ParametresGrille, EverySetterRecordsWhatReplaysIntoAnEqualBlock)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  grille.ModifierPlacesParSequence(3);
  grille.ModifierSequencesParJour(9);
  grille.ModifierDureeSequence(TypeDuree(55.0 / 1440));
  grille.ModifierPremierJourSemaine(1);
  grille.ModifierJoursOuvres({true, true, false, true, true, true, true});
  TypeRemplissage remplissage{};
  remplissage[0] = 5;
  remplissage[363] = 7;
  grille.ModifierDemiPensionServiceRemplissage(1, remplissage);
  grille.ModifierDemiPensionServiceRemplissageCellule(2, 10, 3, 12);
  grille.ModifierDemiPensionServiceActif(2, true);
  grille.ModifierDemiPensionServiceActif(3, true);
  grille.MettreDemiPensionServicesInactifFrom(3);
  grille.ModifierDemiPensionServiceEffectif(0, 120);
  grille.ModifierDemiPensionServiceDebutFin(1, 9, 11);
  grille.ModifierDemiPensionDebutFin(9, 12);
  grille.ModifierDemiPensionActivations(true, true);
  grille.ModifierJoursConcernesDemiPension(6, true);
  grille.ModifierInterClasseActive(icMatin, true);
  grille.ModifierInterClassePlace(icApresMidi, 14);
  grille.ModifierJoursLibres(Matin, 0, true);
  grille.ModifierAvecHeuresPleinesApresMidi(true);
  grille.ModifierGrilleImposeeparORVO(true);
  grille.ModifierPlaceDemiJourneeAbsence(11);

  Possede<TParametresGrille> relue = CreerPossede<TParametresGrille>();
  relue->InitialiserParDefaut();
  EXPECT_FALSE(relue->MemesValeurs(grille));
  g.Persistance->Rejouer(*relue);
  EXPECT_TRUE(relue->MemesValeurs(grille));
  TypeInfoGrilleCalcul a, b;
  grille.GetInfoGrille(a);
  relue->GetInfoGrille(b);
  EXPECT_EQ(a.PlacesParSemaine, b.PlacesParSemaine);
  EXPECT_EQ(a.PlacesParSemaine, 6u * 27u);

  // The filling: one command per changed cell.
  Integer cellules = 0;
  for (const TypeModificationEnregistree& m : g.Persistance->Modifications)
    cellules += m.Indice == TParametresGrille::iRemplissageCellule ? 1 : 0;
  EXPECT_EQ(cellules, 3);
}

TEST(ParametresGrille, UnchangedValuesRecordNothingAndGroupsCarryTheirTags)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  TPersistanceEssai& p = *g.Persistance;
  grille.ModifierPlacesParSequence(2);
  grille.ModifierDureeSequence(TypeDuree(1.0 / 24 + 1e-15));
  grille.ModifierJoursOuvres(grille.JoursOuvres());
  grille.MettreDemiPensionServicesInactifFrom(2);
  grille.ModifierDemiPensionServiceRemplissage(0, TypeRemplissage{});
  EXPECT_EQ(p.NbPreparations, 0);
  EXPECT_TRUE(p.Modifications.empty());

  TypeTableauJours jours = grille.JoursOuvres();
  jours[6] = true;
  jours[2] = false;
  grille.ModifierJoursOuvres(jours);
  ASSERT_EQ(p.Modifications.size(), 1u);
  EXPECT_EQ(p.Modifications[0].Indice, TParametresGrille::iJoursOuvres);
  EXPECT_EQ(p.Modifications[0].Noms(), (std::vector<String>{u"JO2", u"JO6"}));
  EXPECT_EQ(p.Modifications[0].IndiceMax, 1);
  EXPECT_FALSE(p.Modifications[0].Option);

  grille.ModifierDemiPensionServiceDebutFin(0, 8, 10);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"NS", u"DE", u"FI"}));
  grille.ModifierPlacesParSequence(4);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u""}));
  EXPECT_EQ(p.NbPreparations, 3);
}

TEST(ParametresGrille, AFailedRecordingKeepsTheOldValues)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  grille.ModifierDemiPensionServiceActif(1, true);
  g.Persistance->EchecEnregistrement = true;
  EXPECT_THROW(grille.ModifierSequencesParJour(4), Exception);
  EXPECT_EQ(grille.SequencesParJour(), 10u);
  EXPECT_EQ(grille.PlacesParJour(), 20u);
  EXPECT_THROW(grille.ModifierJourneeContinue(true), Exception);
  EXPECT_FALSE(grille.JourneeContinue());
  EXPECT_TRUE(grille.DemiPension().GetServiceActif(1));
  EXPECT_THROW(grille.ModifierJoursOuvres({true, false, false, false, false, false, false}), Exception);
  EXPECT_EQ(grille.JoursParSemaine(), 6u);
}

TEST(ParametresGrille, WithoutAStoredFormChangesAreKeptAndNothingIsRecorded)
{
  TBlocEnregistre<TParametresGrille> g;
  g.Persistance->Inhibe = true;
  TypeRemplissage remplissage{};
  remplissage[5] = 1;
  g.Bloc->ModifierDemiPensionServiceRemplissage(0, remplissage);
  g.Bloc->ModifierSequencesParJour(8);
  EXPECT_EQ(g.Bloc->DemiPension().GetRemplissage(0)[5], 1u);
  EXPECT_EQ(g.Bloc->PlacesParJour(), 16u);
  EXPECT_TRUE(g.Persistance->Modifications.empty());
  EXPECT_EQ(g.Persistance->NbPreparations, 2);

  Possede<TParametresGrille> seul = CreerPossede<TParametresGrille>();
  seul->InitialiserParDefaut();
  seul->ModifierSequencesParJour(6);
  EXPECT_EQ(seul->PlacesParJour(), 12u);
}

TEST(ParametresGrille, JourneeContinueResetsTheServices)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  grille.ModifierDemiPensionServiceEffectif(2, 80);
  grille.ModifierDemiPensionActivations(true, false);
  grille.ModifierJourneeContinue(true);
  EXPECT_EQ(grille.DemiPension().GetEffectifService(2), 0u);
  EXPECT_FALSE(grille.DemiPension().FActivation);
  EXPECT_EQ(grille.DemiPension().FDebutDemiPension, 20u);
  EXPECT_EQ(grille.DemiPension().FFinDemiPension, 20u);
  grille.ModifierJourneeContinue(false);
  EXPECT_EQ(grille.DemiPension().FDebutDemiPension, 8u);
}

TEST(ParametresGrille, DaysOfTheGridWeek)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  const TDateTime mercredi = Jour(2024, 1, 10);
  EXPECT_EQ(grille.JourGrilleDeDate(mercredi), 2);
  EXPECT_EQ(grille.DebutSemaineGrille(mercredi + 0.5), Jour(2024, 1, 8));
  EXPECT_EQ(grille.FinSemaineGrille(mercredi), Jour(2024, 1, 14));
  EXPECT_EQ(grille.AjouterJoursOuvres(4, mercredi), Jour(2024, 1, 15)); // Sunday skipped
  EXPECT_EQ(grille.RetirerJoursOuvres(3, Jour(2024, 1, 15)), Jour(2024, 1, 11));
  EXPECT_EQ(grille.NombreJoursOuvresEntre(mercredi, mercredi), 1);
  EXPECT_EQ(grille.NombreJoursOuvresEntre(Jour(2024, 1, 14), Jour(2024, 1, 14)), 0);
  EXPECT_EQ(grille.NombreJoursOuvresEntre(Jour(2024, 1, 8), Jour(2024, 1, 24)), 15);
  EXPECT_EQ(grille.NombreJoursOuvresEntre(Jour(2024, 1, 9), Jour(2024, 1, 8)), 0);
  EXPECT_EQ(grille.DernierJourOuvre(), 5);
  EXPECT_EQ(grille.JourSemaineDernierJourOuvre(), 7);
  EXPECT_EQ(grille.JourAncienFormatEnJourGrille(0), 0);
  grille.ModifierJoursOuvres({true, false, true, false, true, false, false});
  EXPECT_EQ(grille.JourOuvreDeRang(2), 4);
  EXPECT_EQ(grille.JourOuvreDeRang(5), 5) << "fewer open days than the rank";
  EXPECT_EQ(grille.NombreJoursOuvres(4), 2);
  grille.ModifierPremierJourSemaine(1); // Sunday first
  EXPECT_EQ(grille.JourGrilleDeDate(mercredi), 3);
  EXPECT_EQ(grille.DebutSemaineGrille(mercredi), Jour(2024, 1, 7));
  EXPECT_EQ(grille.FinSemaineGrille(mercredi), Jour(2024, 1, 13));
  EXPECT_EQ(grille.JourGrilleEnJourSemaine(6), 7);
  EXPECT_EQ(grille.JourAncienFormatEnJourGrille(0), 1);
}

TEST(ParametresGrille, FreeAndClosedHalfDays)
{
  TBlocEnregistre<TParametresGrille> g;
  TParametresGrille& grille = *g.Bloc;
  const Cardinal mercredi = 2 * 20;
  EXPECT_FALSE(grille.EstDemiJourLibre(mercredi + 9));
  EXPECT_TRUE(grille.EstDemiJourLibre(mercredi + 10));
  EXPECT_FALSE(grille.EstPlaceDemiJourneeFermee(mercredi + 9)) << "lunch is not the afternoon";
  EXPECT_TRUE(grille.EstPlaceDemiJourneeFermee(mercredi + 10));
  grille.ModifierJoursLibres(Matin, 2, true);
  EXPECT_TRUE(grille.EstPlaceDemiJourneeFermee(mercredi + 9)) << "the whole day is free";
  EXPECT_EQ(grille.JoursConcernesDemiPensionEnEnsemble().NombreElements(), 6);
  TypeInfoGrilleCalcul a, b;
  grille.GetInfoGrille(a);
  b = a;
  b.SequencesParJour = 99;
  b.PlacesParSemaine = 1;
  EXPECT_TRUE(a == b);
  b.PlacesParJour = 1;
  EXPECT_FALSE(a == b);
}

TEST(ParametresGrille, CountryDefaults)
{
  TypeParametresSelonPays allemagne, italie, maroc;
  ParametresDefautSelonPays(allemagne, ALLEMAGNE);
  ParametresDefautSelonPays(italie, ITALIE);
  ParametresDefautSelonPays(maroc, MAROC);
  EXPECT_EQ(allemagne.PlacesParSequenceDef, 4u);
  EXPECT_EQ(allemagne.SequencesParJourDef, 8u);
  EXPECT_EQ(allemagne.NombreSemainesParDefaut, 36);
  EXPECT_EQ(allemagne.OptionsCalculDef[TrouProf], -10);
  EXPECT_EQ(italie.PlacesParSequenceDef, 1u);
  EXPECT_FALSE(italie.JoursLibresDef[NombreJoursSemaine + 2]);
  EXPECT_TRUE(italie.JoursLibresDef[NombreJoursSemaine + 5]);
  EXPECT_EQ(italie.OptionsCalculDef[Regroupement], -10);
  EXPECT_EQ(ChaineVersUtf8(maroc.IndicatifTelephoniqueDef), "+212");
  EXPECT_EQ(maroc.SequencesParJourDef, 10u);
  TypeDefautsGrille d;
  DefautsGrille(d, allemagne);
  EXPECT_EQ(d.PlacesParSequence, 4u);
  EXPECT_FALSE(d.JoursOuvres[6]);
}
