// The French departments that contact details and towns point to. Declared
// here as far as their stored form needs it; the people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeDepartement
{
  Cardinal Ident = 0;
  // Upper case; a numeric code on three digits ("075"), "2A" as it is.
  String Code;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeDepartement*);

class TXiDepartement : public TXiFen<TypeDepartement>
{
  XI_DECLARER_CLASSE(TXiDepartement, TXiFen<TypeDepartement>)

  TXiDepartement();

  // Trimmed, in capitals, and a whole number left-padded with "0" to three
  // characters: " 5" gives "005", "2a" gives "2A".
  static String NormaliserCode(StringView ACode);

  // Unique.
  TIndexComparaison<TypeDepartement>* IndexCode;
};
