#include "controls/galerie/Galerie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
// Pixels may differ by a few levels (font rendering); a few may differ more.
void ComparerAvecReference(const TBitmap& ARendu, const std::string& ANom)
{
  TBitmap reference;
  const std::string chemin = std::string(XI_DOSSIER_REFERENCES) + "/" + ANom;
  std::span<const Byte> vide;
  (void)vide;
  TPngImage png;
  FILE* f = std::fopen(chemin.c_str(), "rb");
  ASSERT_NE(f, nullptr) << chemin << " : lancer scripts/regenerer-references";
  std::vector<Byte> octets;
  Byte tampon[4096];
  for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;)
    octets.insert(octets.end(), tampon, tampon + n);
  std::fclose(f);
  ASSERT_TRUE(reference.ChargerPng(octets));
  ASSERT_EQ(ARendu.Width(), reference.Width());
  ASSERT_EQ(ARendu.Height(), reference.Height());
  Integer differents = 0;
  for (Integer y = 0; y < ARendu.Height(); ++y)
    for (Integer x = 0; x < ARendu.Width(); ++x)
    {
      const TColor a = ARendu.Pixel(x, y), b = reference.Pixel(x, y);
      const Integer ecart = std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                                      std::abs(GetBValue(a) - GetBValue(b))});
      differents += ecart > 24;
    }
  // Under 1 % of the pixels.
  EXPECT_LE(differents, ARendu.Width() * ARendu.Height() / 100) << ANom;
}
} // namespace

TEST(References, FormeArrondieSkinneeEtEtatsDUnBoutonDeTitre)
{
  Intf<IGestionSkin> gestion = CreerGestionSkinGalerie();
  TBitmap forme, boutons;
  RendreFormeReference(forme, gestion->GetSkinData(1));
  RendreEtatsBouton(boutons, gestion->GetSkinData(1));
  // The rounded corner outside the window keeps the white ground.
  EXPECT_EQ(forme.Pixel(forme.Width() - 1, forme.Height() - 1), clWhite);
  EXPECT_EQ(forme.Pixel(forme.Width() / 2, forme.Height() - 1),
            gestion->GetSkinData(1)->SkinJeuxCouleurs().CouleurFoncee);
  ComparerAvecReference(forme, "forme_arrondie.png");
  ComparerAvecReference(boutons, "bouton_image_etats.png");
}

TEST(Galerie, ChaqueEchantillonSeRend)
{
  Intf<IGestionSkin> gestion = CreerGestionSkinGalerie();
  for (const auto& e : EchantillonsGalerie())
  {
    TBitmap b;
    e.Rendre(b, gestion->GetSkinData(1));
    EXPECT_GT(b.Width(), 0) << e.Nom;
    EXPECT_GT(b.Height(), 0) << e.Nom;
  }
}
