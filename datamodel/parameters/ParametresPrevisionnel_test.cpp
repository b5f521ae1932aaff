#include "datamodel/parameters/ParametresPrevisionnel.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresPrevisionnel, PreferencesSendTheirChangedPartsAndReplay)
{
  TBlocEnregistre<TParametresPrevisionnel> p;
  TParametresPrevisionnel& prev = *p.Bloc;
  EXPECT_EQ(prev.NombreElevesParClasseParDefaut(), 30u);
  TypePreferencesPrev preferences = prev.PreferencesPrev();
  preferences.DateDerniereRecup = 45000.5;
  prev.ModifierPreferences(preferences);
  EXPECT_EQ(p.Persistance->Modifications.back().Noms(), (std::vector<String>{u"DATERECUP"}));
  prev.ModifierPreferences(preferences);
  EXPECT_EQ(p.Persistance->Modifications.size(), 1u);
  preferences.ColsMasquees.Inclure(ColServiceHeuresGEP);
  prev.ModifierPreferences(preferences);
  prev.ModifierAffecterServicesSansDiscipline(true);
  prev.ModifierTenirCompteIndisposRepartition(false);
  prev.ModifierTotalDGH(20.5);
  prev.ModifierTotalHS(1.25);
  prev.ModifierNombreElevesParClasseParDefaut(28);
  prev.ModifierNombreElevesParGroupeParDefaut(12);
  EXPECT_DOUBLE_EQ(prev.GetTotalDGH().FValeur, 20.5);

  TBlocEnregistre<TParametresPrevisionnel> autre;
  p.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(prev));
}
