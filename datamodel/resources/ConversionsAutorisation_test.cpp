#include "datamodel/resources/ConversionsAutorisation.h"

#include <gtest/gtest.h>

namespace {
// Older forms as a reader would declare them: a few fields, some of them
// gone from the current records.
struct TypeAbsenceAncienne
{
  Boolean AccederToutesAbsences = false;
  Cardinal NbSemainesAvant = 0;
  Boolean AutoriserSaisie = false;
  Boolean SaisieSimplifiee = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAbsenceAncienne*)
{
  using A = TypeAbsenceAncienne;
  static const TDescriptionRecord d{
    "TypeAbsenceAncienne",
    {Champ(u"AccederToutesAbsences", &A::AccederToutesAbsences), Champ(u"NbSemainesAvant", &A::NbSemainesAvant),
     Champ(u"AutoriserSaisie", &A::AutoriserSaisie), Champ(u"SaisieSimplifiee", &A::SaisieSimplifiee)}};
  return d;
}

// The eleven fields of the competences before version 20.
struct TypeCompetenceORVOAvant20
{
  Boolean SaisirCompetences = false, SaisirPilier1 = false, SaisirNiveauA2 = false, SaisirPilier3 = false,
          SaisirPilier4 = false, SaisirPilier5 = false, SaisirPilier6 = false, SaisirPilier7 = false,
          SaisirPilierPerso = false, SaisirGrille = false, SaisirSousItems = false;
};

const TDescriptionRecord& DecrireRecord(const TypeCompetenceORVOAvant20*)
{
  using C = TypeCompetenceORVOAvant20;
  static const TDescriptionRecord d{
    "TypeCompetenceORVOAvant20",
    {Champ(u"SaisirCompetences", &C::SaisirCompetences), Champ(u"SaisirPilier1", &C::SaisirPilier1),
     Champ(u"SaisirNiveauA2", &C::SaisirNiveauA2), Champ(u"SaisirPilier3", &C::SaisirPilier3),
     Champ(u"SaisirPilier4", &C::SaisirPilier4), Champ(u"SaisirPilier5", &C::SaisirPilier5),
     Champ(u"SaisirPilier6", &C::SaisirPilier6), Champ(u"SaisirPilier7", &C::SaisirPilier7),
     Champ(u"SaisirPilierPerso", &C::SaisirPilierPerso), Champ(u"SaisirGrille", &C::SaisirGrille),
     Champ(u"SaisirSousItems", &C::SaisirSousItems)}};
  return d;
}

struct TypeModeEnseignantAncien
{
  Boolean SaisieNotes = false;
  TypeAutorisationDossier AutDossierVieScolaire;
  TypeAbsenceAncienne AutAbsence;
  TypeCompetenceORVOAvant20 AutCompetence;
  Boolean AccesVacances = false;
};

const TDescriptionRecord& DecrireRecord(const TypeModeEnseignantAncien*)
{
  using M = TypeModeEnseignantAncien;
  static const TDescriptionRecord d{"TypeModeEnseignantAncien",
                                    {Champ(u"SaisieNotes", &M::SaisieNotes),
                                     Champ(u"AutDossierVieScolaire", &M::AutDossierVieScolaire),
                                     Champ(u"AutAbsence", &M::AutAbsence), Champ(u"AutCompetence", &M::AutCompetence),
                                     Champ(u"AccesVacances", &M::AccesVacances)}};
  return d;
}

TEST(ConversionsAutorisation, AbsenceEntryRightsFollowAutoriserSaisie)
{
  for (const Boolean saisie : {false, true})
  {
    const TypeAbsenceAncienne ancien{true, 3, saisie, true};
    const TypeAutorisationAbsence a = ConvertirAutorisationAbsence(ancien);
    EXPECT_TRUE(a.AccederToutesAbsences);
    EXPECT_EQ(a.NbSemainesAvant, 3u);
    EXPECT_EQ(a.SaisieObservation, saisie);
    EXPECT_EQ(a.SaisiePassageInfirmerie, saisie);
    EXPECT_EQ(a.AfficherSaisieCreneau, saisie);
    EXPECT_EQ(a.AfficherSaisieJournee, saisie);
    EXPECT_FALSE(a.SaisieSimplifiee) << "even where the older record had it";
    EXPECT_FALSE(a.SaisieDispense) << "absent from the older record";
  }
}

TEST(ConversionsAutorisation, CompetencesDropTheOlderGridFields)
{
  TypeCompetenceORVOAvant20 ancien{};
  ancien.SaisirCompetences = true;
  ancien.SaisirPilier3 = true;
  ancien.SaisirGrille = true;
  ancien.SaisirPilierPerso = false;
  const TypeAutorisationCompetence c = ConvertirAutorisationCompetence(ancien);
  EXPECT_TRUE(c.SaisirPilier3);
  EXPECT_TRUE(c.SaisirPilierPerso) << "takes SaisirCompetences";
  EXPECT_TRUE(c.SaisirEvaluations);
  EXPECT_FALSE(c.CreerGrille);
  EXPECT_FALSE(c.ModifierGrille);
}

TEST(ConversionsAutorisation, WholeRecordsAlwaysGrantTheLaterRights)
{
  TypeModeEnseignantAncien ancien{};
  ancien.SaisieNotes = true;
  ancien.AutDossierVieScolaire.ModifierDossierVieScolaire = true;
  ancien.AutAbsence.AutoriserSaisie = true;
  ancien.AutCompetence.SaisirCompetences = true;

  const TypeAutorisationModeEnseignant avant22 = ConvertirModeEnseignant(ancien, FAME_Avant22);
  EXPECT_TRUE(avant22.SaisieNotes);
  EXPECT_TRUE(avant22.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
  EXPECT_TRUE(avant22.AutAbsence.SaisieObservation);
  EXPECT_TRUE(avant22.AccesIdentifiantConnexion);
  EXPECT_TRUE(avant22.AccesVacances);
  EXPECT_FALSE(avant22.AccesExportICAL);
  EXPECT_FALSE(avant22.AutCompetence.SaisirEvaluations) << "no competence conversion for this form";

  const TypeAutorisationModeEnseignant orvo = ConvertirModeEnseignant(ancien, FAME_ORVOAvant20);
  EXPECT_TRUE(orvo.AccesExportICAL);
  EXPECT_FALSE(orvo.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
  EXPECT_TRUE(orvo.AutCompetence.SaisirEvaluations);
}
} // namespace
