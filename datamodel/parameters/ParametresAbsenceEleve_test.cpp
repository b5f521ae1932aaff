#include "datamodel/parameters/ParametresAbsenceEleve.h"

#include "datamodel/parameters/OptionsFenmor.h"
#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresAbsenceEleve, ChangesRecordAndReplay)
{
  TBlocEnregistre<TParametresAbsenceEleve> a;
  TParametresAbsenceEleve& absences = *a.Bloc;
  EXPECT_TRUE(absences.DemiJourneeBruteBulletin());
  EXPECT_EQ(absences.DureeRetardDefaut(), 5u);
  EXPECT_EQ(absences.SeuilDJAlerteAcademie(), 13);

  absences.ModifierDemiJourneeBruteBulletin(false);
  absences.ModifierDureeRetardDefaut(10);
  absences.ModifierConvocationDossierVieScolaire(false);
  absences.ModifierSeuilDJAlerteFamille(4);
  TypeLettresEtSMSTypesMotifInconnu lettres = absences.LettresEtSMSTypesMotifInconnu();
  lettres.LettreTypeRetardDeMotifInconnu = 7;
  lettres.SMSTypeAbsenceDeMotifInconnu = 9;
  absences.ModifierLettresEtSMSTypesMotifInconnu(lettres);
  EXPECT_EQ(a.Persistance->Modifications.back().Noms(), (std::vector<String>{u"LTR", u"STA"}))
    << "only the numbers that differ";
  const std::size_t avant = a.Persistance->Modifications.size();
  absences.ModifierLettresEtSMSTypesMotifInconnu(lettres);
  absences.ModifierSeuilDJAlerteFamille(4);
  EXPECT_EQ(a.Persistance->Modifications.size(), avant) << "an equal value records nothing";

  TBlocEnregistre<TParametresAbsenceEleve> autre;
  TypeLettresEtSMSTypesMotifInconnu deja{1, 0, 0, 2};
  autre.Bloc->ModifierLettresEtSMSTypesMotifInconnu(deja);
  a.Persistance->Rejouer(*autre.Bloc);
  // The replayed group keeps the numbers its change did not carry.
  EXPECT_EQ(autre.Bloc->LettresEtSMSTypesMotifInconnu(), (TypeLettresEtSMSTypesMotifInconnu{1, 7, 9, 2}));
  autre.Bloc->ModifierLettresEtSMSTypesMotifInconnu(lettres);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(absences));
}

TEST(ParametresAbsenceEleve, InternshipSettingCountsOnlyUnderTheOption)
{
  TBlocEnregistre<TParametresAbsenceEleve> a;
  const Boolean option = OptionsFenmor().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
  OptionsFenmor().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
  EXPECT_TRUE(a.Bloc->PriseEnCompteAbsStageEffective());
  OptionsFenmor().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = true;
  EXPECT_FALSE(a.Bloc->PriseEnCompteAbsStageEffective());
  a.Bloc->ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
  EXPECT_TRUE(a.Bloc->PriseEnCompteAbsStageEffective());
  OptionsFenmor().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = option;
}
