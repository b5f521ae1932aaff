// Texts shown to users are resource strings: a named constant holding the
// French text. The translation layer can answer another text for the name.
#pragma once

#include "foundation/runtime/Types.h"

struct TChaineRessource
{
  const char* Nom;
  StringView Texte;

  // The text in the interface's language: the translation when the layer
  // has one, else the French text.
  String Charger() const;
  operator String() const { return Charger(); }
};

// The translation layer installs its lookup here; it answers false when it
// has no text for a name.
using TFonctionTraduction = bool (*)(const TChaineRessource& chaine, String& traduction);
void DefinirTraductionRessources(TFonctionTraduction fonction);

#define XI_DECLARER_RS(NomRS, TexteFrancais)                                                                           \
  inline constexpr TChaineRessource NomRS                                                                              \
  {                                                                                                                    \
#NomRS, TexteFrancais                                                                                              \
  }
