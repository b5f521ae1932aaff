#include "controls/skin/BitmapChangeColor.h"
#include "controls/skin/JeuxCouleurs.h"
#include "platform/graphics/UtilitairesCouleur.h"

#include <gtest/gtest.h>

TEST(DroitesParMorceaux, PremierPointGagneEtExtrapolationParLesSegmentsDExtremite)
{
  TDroitesParMorceaux d;
  Double y = -1;
  EXPECT_FALSE(d.CalculeYFromX(5, y));
  d.AjoutePoint(10, 1);
  d.AjoutePoint(10, 5);
  EXPECT_EQ(d.NombrePoints(), 1);
  EXPECT_FALSE(d.CalculeYFromX(10, y));

  TDroitesParMorceaux c;
  c.AjoutePoint(50, 60);
  c.AjoutePoint(0, 0);
  c.AjoutePoint(100, 100);
  struct Cas
  {
    Double X, Y;
  };
  for (const Cas& k : {Cas{25, 30}, Cas{75, 80}, Cas{50, 60}, Cas{-10, -12}, Cas{120, 116}})
  {
    ASSERT_TRUE(c.CalculeYFromX(k.X, y));
    EXPECT_DOUBLE_EQ(y, k.Y) << k.X;
  }
}

namespace {
TJeuxCouleurs Jeu(StringView ANom)
{
  for (const TJeuxCouleurs& j : JeuxCouleursPredefinis())
    if (j.Nom == ANom)
      return j;
  return {};
}

void AjouterJeux(TBitmapChangeColor& AChangeur, const TJeuxCouleurs& A, const TJeuxCouleurs& B)
{
  for (auto f : {TypeEnumFlagCouleurs::fcSombre, TypeEnumFlagCouleurs::fcFoncee, TypeEnumFlagCouleurs::fcMoyen2,
                 TypeEnumFlagCouleurs::fcMoyen1, TypeEnumFlagCouleurs::fcClaire, TypeEnumFlagCouleurs::fcLegere,
                 TypeEnumFlagCouleurs::fcLight})
    AChangeur.AjouterCouleursEnCorrespondance(A.GetCouleur(f), B.GetCouleur(f));
}

// A picture of the Olive set, a shade between two of its colours, and the
// colours that never change.
struct Recoloriage : ::testing::Test
{
  void SetUp() override
  {
    olive = Jeu(u"Olive");
    fraise = Jeu(u"Fraise");
    image.SetSize(7, 1);
    image.SetPixel(0, 0, olive.CouleurFoncee);
    image.SetPixel(1, 0, olive.CouleurLight);
    // Between Moyen1 and Moyen2 in value.
    entre = TUtilitairesCouleur::HSVtoRGB(178, 67, 75);
    image.SetPixel(2, 0, entre);
    image.SetPixel(3, 0, clWhite);
    image.SetPixel(4, 0, clBlack);
    image.SetPixel(5, 0, 0x808080);
    image.SetPixel(6, 0, clFuchsia);
  }
  TJeuxCouleurs olive, fraise;
  TBitmap image;
  TColor entre = 0;
};
} // namespace

TEST_F(Recoloriage, CouleursDuJeuExactesEtNuancesInterpoleesDansLaTeinteDuJeuDestination)
{
  TBitmapChangeColor c;
  AjouterJeux(c, olive, fraise);
  ASSERT_TRUE(c.ChangeImage(image));
  EXPECT_EQ(image.Pixel(0, 0), fraise.CouleurFoncee);
  EXPECT_EQ(image.Pixel(1, 0), fraise.CouleurLight);
  Integer h, s, v, hd, sd, vd;
  TUtilitairesCouleur::RGBtoHSV(image.Pixel(2, 0), h, s, v);
  TUtilitairesCouleur::RGBtoHSV(fraise.CouleurSombre, hd, sd, vd);
  EXPECT_NEAR(h, hd, 2);
  Integer h1, s1, v1, h2, s2, v2;
  TUtilitairesCouleur::RGBtoHSV(fraise.CouleurMoyen1, h1, s1, v1);
  TUtilitairesCouleur::RGBtoHSV(fraise.CouleurMoyen2, h2, s2, v2);
  EXPECT_GE(v, std::min(v1, v2));
  EXPECT_LE(v, std::max(v1, v2));
  const TColor inchangees[] = {clWhite, clBlack, 0x808080, clFuchsia};
  for (Integer x = 3; x <= 6; ++x)
    EXPECT_EQ(image.Pixel(x, 0), inchangees[x - 3]) << x;
}

TEST_F(Recoloriage, SeulementLesCouleursDuJeuEtImageVide)
{
  TBitmapChangeColor c;
  AjouterJeux(c, olive, fraise);
  c.FChangeSeulementCouleursDuJeuDeCouleur = true;
  ASSERT_TRUE(c.ChangeImage(image));
  EXPECT_EQ(image.Pixel(0, 0), fraise.CouleurFoncee);
  EXPECT_EQ(image.Pixel(2, 0), entre);
  TBitmap vide;
  EXPECT_FALSE(c.ChangeImage(vide));
}

TEST_F(Recoloriage, LesGrisChangentQuandOnNeLesIgnorePas)
{
  TBitmapChangeColor c;
  AjouterJeux(c, olive, fraise);
  c.FIgnoreGris = false;
  c.FTransparent = false;
  ASSERT_TRUE(c.ChangeImage(image));
  EXPECT_NE(image.Pixel(5, 0), 0x808080u);
  EXPECT_NE(image.Pixel(6, 0), clFuchsia);
  EXPECT_EQ(image.Pixel(3, 0), clWhite);
}
