// Recolours a bitmap in place: listed colours map exactly, every other one
// keeps its place between them in value and saturation and takes the
// destination's hue.
#pragma once

#include "controls/skin/DroitesParMorceaux.h"
#include "platform/graphics/Bitmap.h"

#include <map>

class TBitmapChangeColor : public TObject
{
  XI_DECLARER_CLASSE(TBitmapChangeColor, TObject)

  TBitmapChangeColor() = default;

  // A later pair for the same source replaces the earlier one.
  void AjouterCouleursEnCorrespondance(TColor ACouleurSource, TColor ACouleurDestination);
  // False for an empty bitmap or on any failure (pixels already changed
  // stay changed).
  Boolean ChangeImage(TBitmap& ABitmap);

  TColor TransparentColor() const;
  void SetTransparentColor(TColor AColor);

  Boolean FTransparent = true;
  Boolean FIgnoreGris = true;
  Boolean FChangeSeulementCouleursDuJeuDeCouleur = false;

private:
  void ConstruireCourbes();
  // False when the pixel keeps its colour.
  Boolean NouvelleCouleur(TColor AColor, TColor& ANouvelle);

  Byte FColorTransparent[3] = {255, 0, 255};
  Double FTeinte = 0;
  TDroitesParMorceaux FCourbeValeur;
  TDroitesParMorceaux FCourbeSaturation;
  // Source to destination; also remembers every colour computed.
  std::map<TColor, TColor> FAssociationCouleurs;
};
