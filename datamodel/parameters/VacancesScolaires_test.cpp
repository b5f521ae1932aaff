#include "datamodel/parameters/VacancesScolaires.h"

#include "foundation/runtime/DateHeure.h"

#include <gtest/gtest.h>

#include "foundation/time/JourEssai_test.h"
#include <filesystem>
#include <fstream>
#include <string>

namespace {
// Zone A around 2019-2020 and 2023-2024, and one southern zone.
const char* const CalendrierEssai = R"(<?xml version="1.0" encoding="UTF-8"?>
<calendrier>
  <zone libelle="A">
    <vacances debut="2019-07-06" fin="2019-09-02"/>
    <vacances debut="2019-10-19" fin="2019-11-04"/>
    <vacances debut="2019-12-21" fin="2020-01-06"/>
    <vacances debut="2020-02-22" fin="2020-03-09"/>
    <vacances debut="2020-04-18" fin="2020-05-04"/>
    <vacances debut="2020-07-04" fin="2020-09-01"/>
    <vacances debut="2023-07-08" fin="2023-09-04"/>
    <vacances debut="2023-10-21" fin="2023-11-06"/>
    <vacances debut="2023-12-23" fin="2024-01-08"/>
    <vacances debut="2024-02-10" fin="2024-02-26"/>
    <vacances debut="2024-04-06" fin="2024-04-22"/>
    <vacances debut="2024-07-06" fin="2024-09-02"/>
  </zone>
  <zone libelle="B">
    <vacances debut="2023-10-21" fin="2023-11-06"/>
    <vacances debut="2023-12-23" fin="2024-01-08"/>
  </zone>
  <zone libelle="Calédonie">
    <vacances debut="2023-12-16" fin="2024-02-19"/>
    <vacances debut="2024-04-13" fin="2024-04-29"/>
    <vacances debut="2024-06-15" fin="2024-07-01"/>
    <vacances debut="2024-08-17" fin="2024-09-02"/>
    <vacances debut="2024-12-14" fin="2025-02-17"/>
  </zone>
</calendrier>
)";

class VacancesScolaires : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FDossier = std::filesystem::temp_directory_path() /
               ("vacances_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  String Ecrire(const std::string& AContenu)
  {
    const std::filesystem::path chemin = FDossier / "vacances.xml";
    std::ofstream(chemin) << AContenu;
    return Utf8VersChaine(chemin.string());
  }

  std::filesystem::path FDossier;
};
} // namespace

TEST_F(VacancesScolaires, TheYearOfAZoneRunsFromTheSummerHolidayToTheNext)
{
  const String chemin = Ecrire(CalendrierEssai);
  struct Cas
  {
    TDateTime Depart, Debut, Fin;
  };
  const Cas cas[] = {{Jour(2019, 9, 1), Jour(2019, 9, 2), Jour(2020, 7, 4)},
                     {Jour(2023, 9, 1), Jour(2023, 9, 4), Jour(2024, 7, 6)}};
  for (const Cas& c : cas)
  {
    const TRecuperateurDatesAnneeScolaireZone r(ZoneA, c.Depart + 363, c.Depart, chemin);
    ASSERT_TRUE(r.LesVacancesScolairesSontDefinies());
    ASSERT_EQ(r.Vacances().size(), 6u);
    EXPECT_EQ(r.GetDateDebutAnneeScolaire(), c.Debut);
    EXPECT_EQ(r.GetDateFinAnneeScolaire(), c.Fin);
    // The summers are cut to the year.
    EXPECT_EQ(r.Vacances().front().DateDebut,
              EncodeDateTime(static_cast<Word>(r.AnneePourCalcul()), 7, 31, 0, 0, 0, 0));
    EXPECT_EQ(r.Vacances().back().DateFin,
              EncodeDateTime(static_cast<Word>(r.AnneePourCalcul() + 1), 8, 31, 0, 0, 0, 0));
  }
  const TRecuperateurDatesAnneeScolaireZone r(ZoneA, Jour(2024, 8, 29), Jour(2023, 9, 1), chemin);
  const TIntervalDatetimeDynArray feries = r.VacancesFeries();
  ASSERT_EQ(feries.size(), 6u);
  EXPECT_EQ(feries[1], IntervalDateTime(Jour(2023, 10, 22), Jour(2023, 11, 5)));
  // A limit before 1 August makes the year the one before.
  EXPECT_EQ(TRecuperateurDatesAnneeScolaireZone(ZoneA, Jour(2024, 7, 1), Jour(2024, 3, 1), chemin).AnneePourCalcul(),
            2023);
}

TEST_F(VacancesScolaires, SouthernZonesFollowTheCalendarYear)
{
  const TRecuperateurDatesAnneeScolaireZone r(ZoneCaledonie, 0, Jour(2024, 2, 1), Ecrire(CalendrierEssai));
  EXPECT_EQ(r.AnneePourCalcul(), 2024);
  ASSERT_EQ(r.Vacances().size(), 5u);
  EXPECT_EQ(r.GetDateDebutAnneeScolaire(), Jour(2024, 2, 19));
  EXPECT_EQ(r.GetDateFinAnneeScolaire(), Jour(2024, 12, 14));
  EXPECT_EQ(r.Vacances().back().DateFin, Jour(2025, 1, 31));
}

TEST_F(VacancesScolaires, NoHolidaysWithoutAFileAZoneOrEnoughOfThem)
{
  const String chemin = Ecrire(CalendrierEssai);
  EXPECT_FALSE(
    TRecuperateurDatesAnneeScolaireZone(ZoneB, 0, Jour(2023, 9, 1), chemin).LesVacancesScolairesSontDefinies());
  EXPECT_FALSE(
    TRecuperateurDatesAnneeScolaireZone(ZoneC, 0, Jour(2023, 9, 1), chemin).LesVacancesScolairesSontDefinies());
  EXPECT_FALSE(
    TRecuperateurDatesAnneeScolaireZone(ZoneNulle, 0, Jour(2023, 9, 1), chemin).LesVacancesScolairesSontDefinies());
  const TRecuperateurDatesAnneeScolaireZone absent(ZoneA, 0, Jour(2023, 9, 1), chemin + u".absent");
  EXPECT_FALSE(absent.LesVacancesScolairesSontDefinies());
  EXPECT_EQ(absent.GetDateDebutAnneeScolaire(), 0);
}

TEST_F(VacancesScolaires, ABadFileGivesAClearErrorAndNothingHalfLoaded)
{
  const std::string debut = R"(<calendrier><zone libelle="A">)"
                            R"(<vacances debut="2023-07-08" fin="2023-09-04"/>)"
                            R"(<vacances debut="2023-10-21" fin="2023-11-06"/>)";
  struct Cas
  {
    std::string Contenu;
    std::string Message;
  };
  const Cas cas[] = {
    {debut + R"(<vacances debut="2023-12-23" fin="2024-13-08"/></zone></calendrier>)",
     "contient une date incorrecte (fin=\"2024-13-08\")"},
    {debut + R"(<vacances debut="2023-12-23" fin="2024-1-08"/></zone></calendrier>)",
     "contient une date incorrecte (fin=\"2024-1-08\")"},
    {debut + R"(<vacances debut="" fin="2024-01-08"/></zone></calendrier>)",
     "contient une date incorrecte (debut=\"\")"},
    {debut + R"(<vacances debut="2023-12-23" fin="2024-01-08"/></zone>)", "est illisible"},
    // Entities are refused outright, never fetched nor expanded.
    {R"(<!DOCTYPE c [<!ENTITY e SYSTEM "file:///etc/passwd">]><calendrier>&e;</calendrier>)", "entités"},
  };
  for (const Cas& c : cas)
  {
    const String chemin = Ecrire(c.Contenu);
    try
    {
      TRecuperateurDatesAnneeScolaireZone r(ZoneA, 0, Jour(2023, 9, 1), chemin);
      ADD_FAILURE() << "read: " << c.Contenu;
    }
    catch (const EVacancesScolaires& e)
    {
      EXPECT_NE(ChaineVersUtf8(e.Message()).find(c.Message), std::string::npos) << ChaineVersUtf8(e.Message());
    }
  }
}
