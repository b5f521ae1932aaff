#include "datamodel/parameters/ParametresIdentite.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresIdentite, ImagesReplayByteForByte)
{
  TBlocEnregistre<TParametresIdentite> i;
  TParametresIdentite& identite = *i.Bloc;
  const TypeImage jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0xFF, 0xD9};
  const TypeImage bitmap{'B', 'M', 0x3A, 0x00, 0x00, 0x00};
  identite.ModifierJpegCachet(jpeg);
  identite.ModifierBitmapSignature(bitmap);
  identite.ModifierBitmapSignature(bitmap);
  EXPECT_EQ(i.Persistance->Modifications.size(), 3u) << "images are not compared";
  identite.ModifierBitmapSignatureAdj(bitmap);
  identite.ModifierBitmapSignatureAdj({});

  TBlocEnregistre<TParametresIdentite> autre;
  i.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(identite));
  EXPECT_EQ(autre.Bloc->JpegCachet(), jpeg);
  EXPECT_TRUE(autre.Bloc->BitmapSignatureAdj().empty());

  // A change without its image is ignored.
  TDictionnaireParametres vide;
  autre.Bloc->AppliquerModification(TParametresIdentite::iJpegCachet, vide);
  EXPECT_EQ(autre.Bloc->JpegCachet(), jpeg);
  i.Persistance->EchecEnregistrement = true;
  EXPECT_THROW(identite.ModifierJpegCachet({1, 2, 3}), Exception);
  EXPECT_EQ(identite.JpegCachet(), jpeg);
}

TEST(ParametresIdentite, ABitmapStampIsRecordedUnderTheStampAndReplayed)
{
  TBlocEnregistre<TParametresIdentite> i;
  const TypeImage bitmap{'B', 'M', 0x3A, 0x00, 0x00, 0x00, 0x7F};
  i.Bloc->ModifierBitmapCachet(bitmap);
  ASSERT_EQ(i.Persistance->Modifications.size(), 1u);
  EXPECT_EQ(i.Persistance->Modifications[0].Indice, Cardinal{TParametresIdentite::iJpegCachet});
  EXPECT_EQ(i.Bloc->JpegCachet(), bitmap);
  EXPECT_TRUE(i.Bloc->BitmapSignature().empty());

  TBlocEnregistre<TParametresIdentite> autre;
  i.Persistance->Rejouer(*autre.Bloc);
  EXPECT_EQ(autre.Bloc->JpegCachet(), bitmap);
  EXPECT_TRUE(autre.Bloc->BitmapSignatureAdj().empty());
}
