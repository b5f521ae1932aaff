// The relaxation settings of the timetabling product's flat parameter
// layout (files below 16): eleven 4-byte settings in entries that name
// their relaxation by a constraint code and a variant, then the maximum
// number of constraints per resource.
#pragma once

#include "datamodel/parameters/TypesCalculateur.h"
#include "foundation/runtime/Objet.h"
#include "foundation/serialisation/Serialisation.h"

class TOldParametresAssouplissements : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TOldParametresAssouplissements, TClasseNonInstanciable)

public:
  static constexpr Integer cTailleV14 = 196;
  static constexpr Integer cTailleV15 = 208;

  // The position 0 to 10 of a (code, variant) pair; only the low 7 bits of
  // the code count, and an unknown pair gives 0.
  static Integer Position(Byte ACode, Byte AVariante);

  // Entries of code 0 are empty; the code 48 is read as 47.
  static void LireV14(IFormatterTypesSimples& F, Integer& AMaximum, TypeTableauAssouplissements& AReglages);
  static void LireV15(IFormatterTypesSimples& F, Integer& AMaximum, TypeTableauAssouplissements& AReglages);
  static void EcrireV15(IFormatterTypesSimples& F, Integer AMaximum, const TypeTableauAssouplissements& AReglages);
};
