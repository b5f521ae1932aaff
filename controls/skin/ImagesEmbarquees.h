// The pictures the program carries, generated at build time from
// controls/skin/images (scripts/dessiner-images draws them).
#pragma once

#include "platform/graphics/ModuleRessources.h"

#include <cstddef>

struct TypeImageEmbarquee
{
  TypeRessource Type;
  const char16_t* Nom;
  const unsigned char* Octets;
  std::size_t Taille;
};

extern const TypeImageEmbarquee ImagesEmbarquees[];
extern const std::size_t NombreImagesEmbarquees;
