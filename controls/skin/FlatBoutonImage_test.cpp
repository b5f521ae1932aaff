#include "controls/skin/FlatBoutonImage.h"
#include "controls/skin/ImagesRessources.h"
#include "platform/widgets/ControlesStandard.h"

#include <gtest/gtest.h>

namespace {
// A strip of six 20 x 20 states, state i filled with colour i.
const TColor CouleursEtats[6] = {0x000010, 0x000020, 0x000030, 0x000040, 0x000050, 0x000060};

void RemplirBande(TBitmap& b)
{
  b.SetSize(120, 20);
  for (Integer i = 0; i < 6; ++i)
  {
    b.Canvas().Brush().Color = CouleursEtats[i];
    b.Canvas().FillRect(Rect(i * 20, 0, i * 20 + 20, 20));
  }
}

struct Boutons : ::testing::Test
{
  void SetUp() override
  {
    parent.reset(Creer<TCustomPanel>(nullptr));
    TBitmap bande;
    RemplirBande(bande);
    for (auto*& b : groupe)
    {
      b = Creer<TKwFlatBoutonImage>(parent.get());
      b->SetParent(parent.get());
      b->SetImage(&bande);
      b->GroupIndex = 1;
    }
  }
  TColor Etat(TKwFlatBoutonImage* b) { return b->ImageEtat()->Pixel(10, 10); }
  Possede<TCustomPanel> parent;
  TKwFlatBoutonImage* groupe[3] = {};
};
} // namespace

TEST_F(Boutons, LesSixEtatsViennentDeLaBonneCaseDeLaBande)
{
  TKwFlatBoutonImage* b = groupe[0];
  EXPECT_EQ(b->Width(), 20);
  EXPECT_EQ(b->Height(), 20);
  EXPECT_EQ(Etat(b), CouleursEtats[0]);
  b->SimulerEntreeSouris();
  EXPECT_EQ(Etat(b), CouleursEtats[4]);
  b->SimulerSourisEnfoncee(TMouseButton::mbLeft, {}, 5, 5);
  EXPECT_EQ(Etat(b), CouleursEtats[2]);
  b->SimulerSourisRelachee(TMouseButton::mbLeft, {}, 5, 5);
  // The click pushed it down; the mouse left the hot state on press.
  EXPECT_TRUE(b->GetDown());
  EXPECT_EQ(Etat(b), CouleursEtats[3]);
  b->SimulerEntreeSouris();
  EXPECT_EQ(Etat(b), CouleursEtats[5]);
  b->SetEnabled(false);
  EXPECT_EQ(Etat(b), CouleursEtats[1]);
}

TEST_F(Boutons, GroupeSansReleveTotale)
{
  Integer clics = 0;
  groupe[0]->OnClick = [&](TObject*) { ++clics; };
  groupe[0]->SimulerClic(5, 5);
  EXPECT_TRUE(groupe[0]->GetDown());
  groupe[1]->SimulerClic(5, 5);
  EXPECT_TRUE(groupe[1]->GetDown());
  EXPECT_FALSE(groupe[0]->GetDown());
  groupe[1]->SimulerClic(5, 5);
  EXPECT_TRUE(groupe[1]->GetDown());
  EXPECT_EQ(clics, 1);

  groupe[2]->SetAllowAllUp(true);
  EXPECT_TRUE(groupe[0]->AllowAllUp());
  EXPECT_TRUE(groupe[1]->AllowAllUp());
  groupe[1]->SimulerClic(5, 5);
  EXPECT_FALSE(groupe[1]->GetDown());
}

TEST_F(Boutons, VerrouilleEtSansGroupe)
{
  TKwFlatBoutonImage* b = groupe[0];
  Integer clics = 0, entrees = 0;
  b->OnClick = [&](TObject*) { ++clics; };
  b->OnMouseEnter = [&](TObject*) { ++entrees; };
  b->SetVerrouille(true);
  b->SimulerEntreeSouris();
  b->SimulerClic(5, 5);
  EXPECT_EQ(clics, 0);
  EXPECT_EQ(entrees, 0);
  EXPECT_EQ(Etat(b), CouleursEtats[0]);

  b->SetVerrouille(false);
  b->GroupIndex = 0;
  b->SetDown(true);
  EXPECT_FALSE(b->GetDown());
}

TEST_F(Boutons, UnPngTransparentLaisseVoirLeFondDuParent)
{
  Possede<TGraphic> png(ChargerImageRessource(&TKwPngImage::InfoClasse, u"FenetreTailleMaximiser"));
  ASSERT_EQ(png->Width(), 108);
  TKwFlatBoutonImage* b = groupe[0];
  groupe[1]->SetVisible(false);
  groupe[2]->SetVisible(false);
  b->SetImage(png.get());
  EXPECT_EQ(b->Width(), 18);
  parent->SetBounds(0, 0, 40, 40);
  parent->SetColor(clLime);
  parent->BevelOuter = TBevelCut::bvNone;
  b->SetBounds(0, 0, 18, 18);
  TBitmap rendu;
  parent->PeindreDans(rendu);
  EXPECT_EQ(rendu.Pixel(0, 0), clLime);
  EXPECT_EQ(rendu.Pixel(4, 4), clWhite);
}
