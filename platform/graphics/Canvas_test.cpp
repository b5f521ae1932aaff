#include "foundation/runtime/Exceptions.h"
#include "platform/graphics/Canvas.h"

#include "platform/graphics/Region.h"
#include "platform/graphics/UtilitairesCouleur.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {
// Fonts need the GUI application object.
[[maybe_unused]] void AssurerApplication()
{
  static int argc = 1;
  static char nom[] = "test";
  static char* argv[] = {nom, nullptr};
  if (!QGuiApplication::instance())
    new QGuiApplication(argc, argv);
}

struct Toile : ::testing::Test
{
  void SetUp() override
  {
    b.SetSize(10, 10);
    b.Canvas().Brush().Color = clWhite;
    b.Canvas().FillRect(Rect(0, 0, 10, 10));
  }
  TBitmap b;
};
} // namespace

TEST_F(Toile, RectanglesEtLignesLaissentDeCoteLeurBordDroitEtBas)
{
  b.Canvas().Brush().Color = clRed;
  b.Canvas().FillRect(Rect(2, 2, 5, 4));
  EXPECT_EQ(b.Pixel(2, 2), clRed);
  EXPECT_EQ(b.Pixel(4, 3), clRed);
  EXPECT_EQ(b.Pixel(5, 3), clWhite);
  EXPECT_EQ(b.Pixel(4, 4), clWhite);

  b.Canvas().Pen().Color = clBlue;
  b.Canvas().MoveTo(0, 8);
  b.Canvas().LineTo(6, 8);
  EXPECT_EQ(b.Pixel(0, 8), clBlue);
  EXPECT_EQ(b.Pixel(5, 8), clBlue);
  EXPECT_EQ(b.Pixel(6, 8), clWhite);
  EXPECT_EQ(b.Canvas().PenPos(), (TPoint{6, 8}));
}

TEST_F(Toile, LesOctetsDUnPixelSontBleuVertRouge)
{
  b.SetPixel(1, 0, RGB(0x11, 0x22, 0x33));
  const Byte* p = b.ScanLine(0) + 4;
  EXPECT_EQ(p[0], 0x33);
  EXPECT_EQ(p[1], 0x22);
  EXPECT_EQ(p[2], 0x11);
  EXPECT_THROW(b.ScanLine(10), ERangeError);
}

TEST_F(Toile, LOrigineEtLeDecoupageSeSauventEtSeRestaurent)
{
  TCanvas& c = b.Canvas();
  const Integer etat = c.SaveDC();
  c.SetViewportOrigin({3, 3});
  c.IntersectClipRect(Rect(0, 0, 2, 2));
  c.Brush().Color = clGreen;
  c.FillRect(Rect(0, 0, 10, 10));
  c.RestoreDC(etat);
  EXPECT_EQ(b.Pixel(3, 3), clGreen);
  EXPECT_EQ(b.Pixel(4, 4), clGreen);
  EXPECT_EQ(b.Pixel(5, 5), clWhite);
  EXPECT_EQ(b.Pixel(2, 2), clWhite);
  c.FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(b.Pixel(0, 0), clGreen);
}

TEST_F(Toile, UnBitmapTransparentLaisseVoirCeQuIlRecouvre)
{
  TBitmap motif(2, 1);
  motif.SetPixel(0, 0, clFuchsia);
  motif.SetPixel(1, 0, clBlack);
  motif.SetTransparent(true);
  motif.SetTransparentColor(clFuchsia);
  b.Canvas().Draw(4, 4, motif);
  EXPECT_EQ(b.Pixel(4, 4), clWhite);
  EXPECT_EQ(b.Pixel(5, 4), clBlack);
}

TEST_F(Toile, LeDegradeVaDeLaPremiereALaDerniereCouleur)
{
  b.Canvas().GradientFill({{{0, 0}, clBlack}, {{10, 10}, clWhite}}, {{0, 1}}, true);
  EXPECT_EQ(b.Pixel(0, 5), clBlack);
  EXPECT_EQ(b.Pixel(9, 5), clWhite);
  EXPECT_GT(GetRValue(b.Pixel(5, 5)), 0);
  EXPECT_LT(GetRValue(b.Pixel(5, 5)), 255);
}

TEST(Region, RectangleArrondiEtContour)
{
  const TRegion r = TRegion::RectangleArrondi(Rect(0, 0, 20, 10), 9, 9);
  EXPECT_FALSE(r.Contient(0, 0));
  EXPECT_FALSE(r.Contient(19, 9));
  EXPECT_TRUE(r.Contient(10, 0));
  EXPECT_TRUE(r.Contient(0, 5));
  EXPECT_FALSE(r.Contient(20, 5));
  const TRegion plein = TRegion::Rectangle(Rect(0, 0, 6, 4));
  const TRegion bord = plein.Contour(1, 1);
  EXPECT_EQ(bord.Aire(), 6 * 4 - 4 * 2);
  EXPECT_FALSE(bord.Contient(2, 2));
  EXPECT_TRUE(bord.Contient(5, 3));
}

TEST(UtilitairesCouleur, ConversionsHSVEtHSL)
{
  struct Cas
  {
    TColor Couleur;
    Integer H, S, V;
  };
  const Cas cas[] = {{RGB(255, 0, 0), 0, 100, 100},
                     {RGB(0, 128, 0), 120, 100, 50},
                     {RGB(128, 128, 128), 0, 0, 50},
                     {0xE5FFFE, 62, 10, 100}};
  for (const Cas& c : cas)
  {
    Integer h, s, v;
    TUtilitairesCouleur::RGBtoHSV(c.Couleur, h, s, v);
    EXPECT_EQ(h, c.H) << std::hex << c.Couleur;
    EXPECT_EQ(s, c.S) << std::hex << c.Couleur;
    EXPECT_EQ(v, c.V) << std::hex << c.Couleur;
  }
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(0, 100, 100), RGB(255, 0, 0));
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(200, 0, 50), RGB(128, 128, 128));
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(120, 100, 25), RGB(0, 128, 0));
  EXPECT_EQ(TUtilitairesCouleur::GetRGB(0x00112233), 0x00332211u);
  EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris(0x737373));
  EXPECT_TRUE(TUtilitairesCouleur::CouleursIdentique(0xFF123456, 0x00123456));
}

TEST(UtilitairesCouleur, CouleurDominanteEtEgalite)
{
  TBitmap b(3, 1);
  b.SetPixel(0, 0, clRed);
  b.SetPixel(1, 0, clBlue);
  b.SetPixel(2, 0, clBlue);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(b), clBlue);
  // On a tie the colour that first reached the highest count wins.
  b.SetPixel(2, 0, clRed);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(b), clRed);
  TBitmap vide;
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(vide), clBlack);
}
