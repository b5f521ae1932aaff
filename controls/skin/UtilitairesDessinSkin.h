// Drawing shared by the controls built on skin-pack controls: parent
// background behind a button, glyph and caption layout, dotted focus
// frames, button regions and combo widths.
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Region.h"
#include "platform/widgets/Controles.h"

#include <vector>

void DessinerFondParent(TCanvas& ACanvas, TControl* AControle, Boolean APeindre);

// The caption's and the glyph's top-left corners; dispositions 0 glyph
// left, 1 right, 2 top, 3 bottom; a margin of -1 centres the whole block.
void CalculerDisposition(Integer ADisposition, const TRect& ARect, Integer ALargeurGlyphe, Integer AHauteurGlyphe,
                         Integer ALargeurTexte, Integer AHauteurTexte, Integer AEspacement, Integer AMarge,
                         Integer& ATexteX, Integer& ATexteY, Integer& AGlypheX, Integer& AGlypheY);

// The glyph is frame AIndiceGlyphe of a horizontal strip of ANombreGlyphes.
void DessinerGlypheEtTexte(TCanvas& ACanvas, const TRect& ARect, Integer AMarge, Integer AEspacement,
                           Integer ADisposition, StringView ATexte, const TBitmap* AGlyphe, Integer ANombreGlyphes,
                           Integer AIndiceGlyphe, Boolean AEnfonce);

// One pixel out of two along the outline, right and bottom edges included.
void DessinerCadrePointille(TCanvas& ACanvas, const TRect& ARect, TColor ACouleur, Boolean ACommencerPlein);

// The window region of a button of that style (0 rounded, 1 cut corners,
// others the plain rectangle).
TRegion RegionBouton(const TControl* AControle, Integer AStyle);

// The width that fits the widest of the texts in the font, plus 10.
Integer LargeurComboAjustee(const TFont& AFont, const std::vector<String>& ATextes);
