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
