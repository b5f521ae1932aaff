// Interface pictures loaded by name from the program's resources, with
// their colour-blind variants; image treatments that derive a picture on
// demand; the program's PNG class.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Police.h"

// The PNG picture class of the program.
class TKwPngImage : public TPngImage
{
  XI_DECLARER_CLASSE(TKwPngImage, TPngImage)

  TKwPngImage() = default;

  // The bitmap takes the PNG's size, is filled with the transparent
  // colour, gets the PNG drawn over it and becomes transparent in that
  // colour.
  void InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const;
  TGraphic* Cloner() const override;
};

// Registers the pictures the program carries (once; every loader calls it).
void EnregistrerImagesProgramme();

void DefinirModeDaltonien(Boolean AModeDaltonien);
Boolean ModeDaltonien();
void DeclarerVarianteDaltonien(TClass AClasseGraphique, StringView ANom);
Boolean VarianteDaltonienDeclaree(TClass AClasseGraphique, StringView ANom);

// A new picture of that class (TBitmap, TPngImage, TKwPngImage) read from
// the resource of that name; a missing resource gives a 2 x 2 picture, not
// an error. The caller owns the result.
TGraphic* ChargerImageRessource(TClass AClasseGraphique, StringView ANom);

// Writes a text centred on the picture (through a fuchsia work bitmap for
// pictures other than bitmaps; a PNG then keeps fuchsia as its transparent
// colour).
void EcrireTexteSurImage(TGraphic& AImage, StringView ATexte, const String& AFontName, Integer AFontSize,
                         TColor AFontColor, TFontStyles AFontStyle);

// Draws the picture centred in the rectangle, never scaled.
void DessinerImageCentree(const TGraphic& AImage, TCanvas& ACanvas, const TRect& ARect);

class TTraitementImage : public TObject
{
  XI_DECLARER_CLASSE(TTraitementImage, TObject)

  // A new picture owned by the caller, or nil.
  virtual TGraphic* Traitement() = 0;

protected:
  TTraitementImage() = default;
};

class TTraitementImageEcriture : public TTraitementImage
{
  XI_DECLARER_CLASSE(TTraitementImageEcriture, TTraitementImage)

  TTraitementImageEcriture(TClass AClassGraphic, const String& ANomRessource, const String& ATexte,
                           const String& AFontName, Cardinal AFontSize, TColor AFontColor, TFontStyles AFontStyle);

  TGraphic* Traitement() override;

private:
  TClass FClassGraphic;
  String FTexte;
  String FNomRessource;
  String FFontName;
  Cardinal FFontSize;
  TColor FFontColor;
  TFontStyles FFontStyle;
};
