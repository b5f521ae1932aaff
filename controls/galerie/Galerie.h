// The gallery: each control of the kit built in a typical state and
// rendered off-screen, for a person to look at and for the reference
// images the tests compare with.
#pragma once

#include "controls/skin/GestionSkin.h"
#include "platform/graphics/Bitmap.h"

#include <functional>
#include <string>
#include <vector>

struct TypeEchantillonGalerie
{
  std::string Nom;
  std::function<void(TBitmap& ABitmap, TKwbsSkinData* ASkin)> Rendre;
};

// The skin manager of the gallery (skins 0 and 1, skin 1 in "Souris").
Intf<IGestionSkin> CreerGestionSkinGalerie();

std::vector<TypeEchantillonGalerie> EchantillonsGalerie();

// The skinned rounded form kept as a reference image.
void RendreFormeReference(TBitmap& ABitmap, TKwbsSkinData* ASkin);
// The six states of a title button, side by side.
void RendreEtatsBouton(TBitmap& ABitmap, TKwbsSkinData* ASkin);

// Writes every sample as NAME.png into the folder; answers the number
// written.
Integer EcrireGalerie(const std::string& ADossier);
