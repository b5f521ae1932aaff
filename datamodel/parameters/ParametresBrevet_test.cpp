#include "datamodel/parameters/ParametresBrevet.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresBrevet, ThresholdsRecordOnlyWhenChanged)
{
  TBlocEnregistre<TParametresBrevet> b;
  TParametresBrevet& brevet = *b.Bloc;
  EXPECT_EQ(brevet.ArrondiGeneral(), DemiPointSuperieur);
  EXPECT_EQ(brevet.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u);
  brevet.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 28160);
  EXPECT_TRUE(b.Persistance->Modifications.empty()) << "the default threshold records nothing";

  brevet.SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, 3000);
  ASSERT_EQ(b.Persistance->Modifications.size(), 1u);
  EXPECT_EQ(b.Persistance->Modifications.back().Noms(), (std::vector<String>{u"GSAM", u"SAM"}));
  brevet.ModifierArrondiGeneral(PointLePlusProche);
  brevet.ModifierMasquerMatiereHistoireDesArts(true);
  EXPECT_THROW(brevet.SetSeuilAffectationMaitrise(static_cast<TypeGenreAffectationAuto>(2), 1), ERangeError);

  TBlocEnregistre<TParametresBrevet> autre;
  b.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(brevet));

  // A rounding or a kind of a later program is ignored.
  TDictionnaireParametres arrondi;
  arrondi.Add(u"", TParametresBase::CreerParametreCardinal(7));
  autre.Bloc->AppliquerModification(TParametresBrevet::iArrondiGeneral, arrondi);
  TDictionnaireParametres seuil;
  seuil.Add(u"GSAM", TParametresBase::CreerParametreCardinal(2));
  seuil.Add(u"SAM", TParametresBase::CreerParametreCardinal(1));
  autre.Bloc->AppliquerModification(TParametresBrevet::iSeuilAffectationMaitrise, seuil);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(brevet));

  autre.Bloc->InitialiserSeuils();
  EXPECT_EQ(autre.Bloc->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u);
}
