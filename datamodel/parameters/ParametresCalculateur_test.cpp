#include "datamodel/parameters/ParametresCalculateur.h"

#include "datamodel/parameters/PersistanceParametres_test.h"
#include "foundation/runtime/DateHeure.h"

#include "foundation/time/JourEssai_test.h"
#include <gtest/gtest.h>

namespace {
struct TCalculateur
{
  Possede<TParametresGrille> Grille = [] {
    Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
    grille->InitialiserParDefaut();
    return grille;
  }();
  TBlocEnregistre<TParametresCalculateur> Calculateur{Grille.get()};
};
} // namespace

TEST(ParametresCalculateur, Defaults)
{
  TCalculateur c;
  const TParametresCalculateur& calc = *c.Calculateur.Bloc;
  EXPECT_EQ(calc.OptionsCalcul()[Regroupement], 30);
  EXPECT_EQ(calc.OptionsCalcul()[DemiHeureStupide], 0);
  EXPECT_EQ(calc.InfosPoids().LimiteMax, 100u);
  EXPECT_TRUE(calc.RepartitionServicesDP());
  EXPECT_TRUE(calc.RegroupementRencontres().Contient(rrResponsables));
  EXPECT_FALSE(calc.RegroupementRencontres().Contient(rrProfs));
  EXPECT_EQ(calc.PrioritesOptimisation(ttoClasses), (TypeListePrioOptim{tcoDJLibres, tcoTrous, tcoIsoles}));
  EXPECT_EQ(calc.EtatEtalementCoursSurSemaine(), 0);
}

TEST(ParametresCalculateur, GroupsRecordTheirKeyAndOnlyWhatDiffers)
{
  TCalculateur c;
  TParametresCalculateur& calc = *c.Calculateur.Bloc;
  TPersistanceEssai& p = *c.Calculateur.Persistance;
  calc.ModifierOptionMultiCalcul(3, 0, 0, 0);
  EXPECT_EQ(p.NbPreparations, 0);
  EXPECT_TRUE(p.Modifications.empty());
  calc.ModifierOptionMultiCalcul(3, 0, 5, 0);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"CR", u"FN"}));
  TypeAssouplissement a = calc.Assouplissements()[aspSuccessionMatiere];
  a.Seuil2 = -3;
  calc.ModifierAssouplissement(aspSuccessionMatiere, a);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"GR", u"S2"}));
  calc.ModifierInfosPoids(100, 4, 0, 0);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"MAT"}));
  calc.ModifierPrioritesOptimisation(ttoProfs, {tcoTrous, tcoTrous, tcoIsoles});
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"GO", u"P1"}));
  calc.ModifierOptionCalcul(VoeuCours, 31);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"GR", u"VL"}));
  EXPECT_THROW(calc.ModifierOptionMultiCalcul(10, 0, 0, 0), ERangeError);
  EXPECT_THROW(calc.ModifierOptionCalcul(static_cast<TypeGenreOption>(11), 0), ERangeError);
}

TEST(ParametresCalculateur, EverySetterRecordsWhatReplaysIntoAnEqualBlock)
{
  TCalculateur c;
  TParametresCalculateur& calc = *c.Calculateur.Bloc;
  calc.ModifierOptionsCalcul({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  TypeOptionsMultiCalcul multi{};
  multi[8] = {1, 9, 2};
  calc.ModifierOptionsMultiCalcul(multi);
  calc.ModifierRegrouperAutourDemiPension(true);
  calc.ModifierOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines{oqMaxHoraireProfStrictChaqueQuinzaine});
  calc.ModifierInfosPoids(50, 10, 30, 20);
  calc.ModifierJourneesAIgnorer(TypeJoursSemaine{2, 5});
  calc.ModifierRepartitionServicesDP(false);
  calc.ModifierRegroupementRencontres(TypeRegroupementRencontre{rrProfs});
  calc.ModifierMaxContraintesParRessource(12);
  calc.ModifierIndispANePasAppliquer(TypeDiagnostics{DiagRecreation, DiagIndisponibiliteSoupleSalle});
  calc.ModifierAssouplissement(aspJoursEcourtesGarantisClasse, {true, 3, -2, 7});
  calc.ModifierViolationsActives(true);
  calc.ModifierEtalerCoursSurSemaine_Optim(true);
  calc.ModifierAutoriserDepassementSeuils(true);
  calc.ModifierPrioritesOptimisation(ttoClasses, {tcoIsoles, tcoAucun, tcoDJLibres});

  TCalculateur d;
  EXPECT_FALSE(d.Calculateur.Bloc->MemesValeurs(calc));
  c.Calculateur.Persistance->Rejouer(*d.Calculateur.Bloc);
  EXPECT_TRUE(d.Calculateur.Bloc->MemesValeurs(calc));
}

TEST(ParametresCalculateur, DiagnosticsTravelAsFiveBits)
{
  const TypeDiagnostics d{DiagRecreation, DiagIndisponibiliteSoupleSalle};
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(d), 20);
  EXPECT_TRUE(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(52) == d);
  EXPECT_TRUE(TMethodesDiagnosticsANePasAppliquer::CheckValue(31));
  EXPECT_FALSE(TMethodesDiagnosticsANePasAppliquer::CheckValue(32));
  EXPECT_EQ(
    TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(0xFF)),
    15u);
  EXPECT_FALSE(TMethodesRegroupementRencontre::CheckValue(4));
}

TEST(ParametresCalculateur, SpreadingCoursesOverTheWeek)
{
  TCalculateur c;
  TParametresCalculateur& calc = *c.Calculateur.Bloc;
  calc.ModifierEtalerCoursSurSemaine_Auto(true);
  EXPECT_EQ(calc.OptionsCalcul()[Regroupement], -10);
  EXPECT_EQ(calc.OptionsCalcul()[JourneeLibre], -50);
  EXPECT_EQ(calc.EtatEtalementCoursSurSemaine(), 1);
  calc.ModifierEtalerCoursSurSemaine_Auto(false);
  EXPECT_EQ(calc.OptionsCalcul()[Regroupement], 30);
  EXPECT_EQ(calc.OptionsCalcul()[JourneeLibre], 50);
  calc.ModifierOptionCalcul(JourneeLibre, 1);
  EXPECT_EQ(calc.EtatEtalementCoursSurSemaine(), 2);
}

TEST(ParametresCalculateur, WeeksToLock)
{
  const TypeParametresVerrouSemaines verrou;
  const TDateTime lundi = Jour(2023, 9, 4), fin = Jour(2024, 7, 6);
  EXPECT_TRUE(verrou.DomaineACloturer(lundi, lundi, fin, Jour(2023, 9, 1)).EstVide());
  EXPECT_TRUE(verrou.DomaineACloturer(lundi, lundi, fin, Jour(2023, 9, 8)).EstVide());
  TypeDomaine neuf;
  neuf.AjouterIntervalle(1, 9);
  EXPECT_TRUE(verrou.DomaineACloturer(lundi, lundi, fin, lundi + 7 * 9 + 2) == neuf);
  TypeDomaine avantDerniere;
  avantDerniere.AjouterIntervalle(1, 43);
  EXPECT_TRUE(verrou.DomaineACloturer(lundi, lundi, fin, Jour(2024, 8, 20)) == avantDerniere);
}
