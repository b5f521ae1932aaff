#include "controls/skin/Arrondi.h"
#include "controls/skin/GroupBox.h"
#include "controls/skin/Skin_test.h"

#include <gtest/gtest.h>

TEST(Arrondi, RegionAvecRayonBorneParLePlusPetitCoteEtCoinsCarres)
{
  TRegion r;
  TKwCustomArrondi::CalculerRegion(r, Rect(0, 0, 100, 10), CoinsArrondisDefaut, 8);
  // Radius 10 on a 10-pixel high panel: fully rounded ends, even at the
  // top left, which is squared only over the radius's square.
  EXPECT_TRUE(r.Contient(0, 0));
  EXPECT_FALSE(r.Contient(99, 0));
  EXPECT_FALSE(r.Contient(0, 10));
  EXPECT_TRUE(r.Contient(50, 0));

  TKwCustomArrondi::CalculerRegion(r, Rect(0, 0, 40, 30), {}, 8);
  for (Integer y = 0; y < 30; ++y)
    for (Integer x = 0; x < 40; ++x)
      ASSERT_TRUE(r.Contient(x, y)) << x << "," << y;

  TKwCustomArrondi::CalculerRegion(r, Rect(0, 0, 40, 30), CoinsArrondisDefaut, 8);
  EXPECT_TRUE(r.Contient(0, 0));
  EXPECT_FALSE(r.Contient(39, 0));
  EXPECT_FALSE(r.Contient(0, 29));
  EXPECT_FALSE(r.Contient(39, 29));
}

TEST(Arrondi, HeritageDuRayonEtDesCoins)
{
  Possede<TKwPanelArrondi> parent(Creer<TKwPanelArrondi>(nullptr));
  auto* enfant = Creer<TKwPanelArrondi>(parent.get());
  enfant->SetParent(parent.get());
  parent->SetRayonCourbure(12);
  EXPECT_EQ(enfant->GetRayonCourbure(), 12);
  EXPECT_TRUE(enfant->GetParentRayonCourbure());
  // Set by code, even to the parent's value, the radius is the child's own.
  enfant->SetRayonCourbure(5);
  enfant->SetRayonCourbure(12);
  EXPECT_FALSE(enfant->GetParentRayonCourbure());
  parent->SetRayonCourbure(4);
  EXPECT_EQ(enfant->GetRayonCourbure(), 12);

  const TCoinsArrondis haut{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akHautDroit};
  parent->SetCoinsArrondis(haut);
  EXPECT_EQ(enfant->GetCoinsArrondis(), haut);
  // The parent's own corners keep the inheritance; others end it.
  enfant->SetCoinsArrondis(CoinsArrondisDefaut);
  enfant->SetCoinsArrondis(haut);
  EXPECT_FALSE(enfant->GetParentCoinsArrondis());
  enfant->SetParentCoinsArrondis(true);
  enfant->SetMAJRegion(false);
  enfant->SetCoinsArrondis(CoinsArrondisDefaut);
  EXPECT_FALSE(enfant->GetParentCoinsArrondis());
  EXPECT_TRUE(enfant->GetMAJRegion());
}

TEST(Arrondi, UnPanneauDesactiveEncadreAvecLaCouleurInactive)
{
  Possede<TKwPanelArrondi> p(Creer<TKwPanelArrondi>(nullptr));
  p->SetBounds(0, 0, 40, 30);
  p->SetParentColor(false);
  p->SetColor(clWhite);
  p->SetBordure(true);
  p->GetCouleurBordure().SetCouleurActive(clRed);
  p->GetCouleurBordure().SetCouleurInactive(clBlue);
  TBitmap b;
  p->PeindreDans(b);
  EXPECT_EQ(b.Pixel(20, 0), clRed);
  EXPECT_EQ(b.Pixel(20, 29), clRed);
  EXPECT_EQ(b.Pixel(20, 15), clWhite);
  EXPECT_FALSE(p->GetMAJRegion());
  EXPECT_FALSE(p->WindowRgn().Contient(39, 29));
  p->SetEnabled(false);
  p->PeindreDans(b);
  EXPECT_EQ(b.Pixel(20, 0), clBlue);
  p->SetBounds(0, 0, 50, 30);
  EXPECT_TRUE(p->GetMAJRegion());
}

TEST(GroupBox, LActivationDescendAuxControlesImbriques)
{
  Possede<TKwSkinGroupBox> g(Creer<TKwSkinGroupBox>(nullptr));
  auto* panneau = Creer<TCustomPanel>(g.get());
  panneau->SetParent(g.get());
  auto* profond = Creer<TCustomPanel>(g.get());
  profond->SetParent(panneau);
  auto* relais = Creer<TKwCustomGroupBox>(g.get());
  relais->SetParent(g.get());
  auto* sousRelais = Creer<TCustomPanel>(g.get());
  sousRelais->SetParent(relais);
  relais->GestionActivation = false;
  Integer activations = 0;
  g->SetSurActivation([&](TObject* ASender) {
    EXPECT_EQ(ASender, g.get());
    ++activations;
  });

  g->SetEnabled(false);
  EXPECT_FALSE(panneau->Enabled());
  EXPECT_FALSE(profond->Enabled());
  EXPECT_FALSE(relais->Enabled());
  // Left to the inner relay, which does not manage activation.
  EXPECT_TRUE(sousRelais->Enabled());
  EXPECT_EQ(activations, 0);
  profond->SetEnabled(false);
  g->SetEnabled(true);
  EXPECT_TRUE(profond->Enabled());
  EXPECT_TRUE(relais->Enabled());
  EXPECT_EQ(activations, 1);

  g->GestionActivation = false;
  g->SetEnabled(false);
  EXPECT_TRUE(panneau->Enabled());
}

TEST(GroupBox, BordureMinimaleEtZoneClientSousLeTitre)
{
  Possede<TKwCustomGroupBox> g(Creer<TKwCustomGroupBox>(nullptr));
  EXPECT_EQ(g->BorderWidth(), 10);
  g->SetBorderWidth(0);
  EXPECT_EQ(g->BorderWidth(), 3);
  EXPECT_GT(g->OrigineClient().Y, g->OrigineClient().X);
}

using GroupBoxSkinne = AvecGestionSkin;

TEST_F(GroupBoxSkinne, LeSkinDonneLaBordureEtLaPolice4EtLeTitreDesactiveEstGris)
{
  Possede<TKwSkinGroupBox> g(Creer<TKwSkinGroupBox>(nullptr));
  g->SetBounds(0, 0, 120, 60);
  g->SetKwSkinData(Skin);
  EXPECT_EQ(g->GetCouleurBordure().CouleurActive(), Skin->SkinJeuxCouleurs().CouleurMoyen1);
  EXPECT_TRUE(g->Font().Egale(Skin->GetFont(4)));
  g->Font().SetColor(clRed);
  g->SetCaption(u"WWWW");
  g->SetEnabled(false);
  TBitmap b;
  g->PeindreDans(b);
  Integer gris = 0, rouges = 0;
  for (Integer y = 0; y < 12; ++y)
    for (Integer x = 0; x < 30; ++x)
    {
      gris += b.Pixel(x, y) == 0xB3B3B3u;
      rouges += b.Pixel(x, y) == clRed;
    }
  EXPECT_GT(gris, 0);
  EXPECT_EQ(rouges, 0);
}
