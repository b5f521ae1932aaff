// The program's resources: named byte blocks of a kind (bitmaps and PNG
// pictures stored as PNG bytes, raw data), registered once by the library
// that embeds them and looked up by name, without regard to case.
#pragma once

#include "foundation/runtime/ObjetInterfacable.h"

#include <span>

enum class TypeRessource : Byte
{
  trBitmap,
  trPng,
  trDonnees
};

class TModuleRessources : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TModuleRessources, TClasseNonInstanciable)

  // The bytes must live as long as the program (embedded data).
  static void Ajouter(TypeRessource AType, StringView ANom, std::span<const Byte> AOctets);
  // False when no resource of that kind has that name.
  static Boolean Trouver(TypeRessource AType, StringView ANom, std::span<const Byte>& AOctets);
  static void Retirer(TypeRessource AType, StringView ANom);
};
