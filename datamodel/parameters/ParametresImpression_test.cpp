#include "datamodel/parameters/ParametresImpression.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresImpression, ReportCardOptionsSendOnlyWhatDiffers)
{
  TBlocEnregistre<TParametresImpression> i;
  TParametresImpression& impression = *i.Bloc;
  using CB = CodecEnsembleCardinal<TypeOptionsImpressionServiceBulletin>;
  using CR = CodecEnsembleCardinal<TypeOptionsImpressionServiceReleve>;
  EXPECT_EQ(CB::EnCardinal(impression.ParamImpBulletin().OptionsService), 511u);
  EXPECT_EQ(CR::EnCardinal(impression.ParamImpServicesReleve().OptionsSousService), 255u);
  impression.ModifierParamImpBulletin(true, 511, 511);
  EXPECT_TRUE(i.Persistance->Modifications.empty());
  impression.ModifierParamImpBulletin(true, 511, 3);
  ASSERT_EQ(i.Persistance->Modifications.size(), 1u);
  EXPECT_EQ(i.Persistance->Modifications[0].Noms(), (std::vector<String>{u"BOISS"}));
  impression.ModifierParamImpServicesReleve(false, 1, 255);
  impression.ModifierImprimerMoyenneGenerale(false);
  impression.ModifierImpressionAlarmeSurNombrePages(true);
  impression.ModifierImpressionSeuilAlarmeSurNombrePages(40);

  TBlocEnregistre<TParametresImpression> autre;
  i.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(impression));
  EXPECT_TRUE(autre.Bloc->ParamImpBulletin().ImprimerAnnotation);
  EXPECT_EQ(CB::EnCardinal(autre.Bloc->ParamImpBulletin().OptionsSousService), 3u);
}

TEST(ParametresImpression, OptionSetsHoldTheNamedSituations)
{
  TBlocEnregistre<TParametresImpression> i;
  i.Bloc->ModifierParamImpBulletin(true, (1u << OISB_Dispense) | (1u << OISB_SansAppreciation), 511);
  const TypeOptionsImpressionServiceBulletin& options = i.Bloc->ParamImpBulletin().OptionsService;
  EXPECT_TRUE(options.Contient(OISB_SansAppreciation));
  EXPECT_TRUE(options.Contient(OISB_Dispense));
  EXPECT_FALSE(options.Contient(OISB_Absent));
  EXPECT_EQ(TypeOptionsImpressionServiceReleve::NombreElementsPossibles, OISR_CoeffNul + 1);
}
