#include "controls/skin/UtilitairesAffichage.h"
#include "controls/skin/UtilitairesDessinSkin.h"
#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

namespace {
struct Dessin : ::testing::Test
{
  void SetUp() override
  {
    b.SetSize(40, 12);
    b.Canvas().Brush().Color = clWhite;
    b.Canvas().FillRect(Rect(0, 0, 40, 12));
  }
  TBitmap b;
};
} // namespace

TEST_F(Dessin, TroncatureAvecSuffixe)
{
  TCanvas& c = b.Canvas();
  String s = u"abcdef";
  TKwEcrireTexte::Truncate(s, &c, 1000, u"...");
  EXPECT_EQ(s, u"abcdef");
  const Integer place = c.TextWidth(u"ab...") + 1;
  TKwEcrireTexte::Truncate(s, &c, place, u"...");
  EXPECT_EQ(s, u"ab...");
  String trop = u"abcdef";
  TKwEcrireTexte::Truncate(trop, &c, 2, u"...");
  EXPECT_EQ(trop, u"abcdef");
  TKwEcrireTexte::Truncate(trop, &c, 0, u"...");
  EXPECT_EQ(trop, u"");
  EXPECT_EQ(TKwEcrireTexte::DoublerEperluette(u"A&B&&"), u"A&&B&&&&");
}

TEST_F(Dessin, HachuresTroisPixelsSurQuatreDecalesDUnPixelParLigne)
{
  TKwDessinerObjet::DessinerHachures(b, Rect(0, 0, 12, 4), 3, 1, clBlack);
  for (Integer y = 0; y < 4; ++y)
    for (Integer x = 0; x < 12; ++x)
    {
      const Boolean trou = (x - y - 1 + 400) % 4 == 0;
      EXPECT_EQ(b.Pixel(x, y), trou ? clWhite : clBlack) << x << "," << y;
    }
  EXPECT_THROW(TKwDessinerObjet::DessinerHachures(b, Rect(-1, 0, 2, 2), 3, 1, clBlack), ERangeError);
}

TEST_F(Dessin, DegradeDeDeuxCouleursSurToutLeRectangle)
{
  TKwDessinerObjet::DrawGradient(b.Canvas(), Rect(0, 0, 40, 12), true, {clBlack, clRed});
  EXPECT_EQ(b.Pixel(0, 0), clBlack);
  EXPECT_EQ(b.Pixel(0, 11), clBlack);
  EXPECT_EQ(b.Pixel(39, 11), clRed);
  EXPECT_NE(b.Pixel(20, 6), clWhite);
}

TEST_F(Dessin, DispositionDuGlypheEtDuTexte)
{
  Integer tx, ty, gx, gy;
  CalculerDisposition(0, Rect(0, 0, 100, 20), 16, 16, 40, 12, 4, -1, tx, ty, gx, gy);
  EXPECT_EQ(gx, 20);
  EXPECT_EQ(tx, 40);
  EXPECT_EQ(gy, 2);
  CalculerDisposition(1, Rect(0, 0, 100, 20), 16, 16, 40, 12, 4, 2, tx, ty, gx, gy);
  EXPECT_EQ(gx, 82);
  EXPECT_EQ(tx, 38);
}

TEST_F(Dessin, CadrePointilleVisiteAussiLeCoinBasDroit)
{
  DessinerCadrePointille(b.Canvas(), Rect(0, 0, 4, 3), clBlack, true);
  Integer noirs = 0;
  for (Integer y = 0; y <= 3; ++y)
    for (Integer x = 0; x <= 4; ++x)
      noirs += b.Pixel(x, y) == clBlack;
  // 14 outline pixels of a 5 x 4 walk, one out of two.
  EXPECT_EQ(noirs, 7);
  EXPECT_EQ(b.Pixel(0, 0), clBlack);
  // The walk reaches the column x = right and the row y = bottom.
  EXPECT_EQ(b.Pixel(4, 0), clBlack);
  EXPECT_EQ(b.Pixel(3, 3), clBlack);
  EXPECT_EQ(b.Pixel(5, 0), clWhite);
}
