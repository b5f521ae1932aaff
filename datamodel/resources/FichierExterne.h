// The external files (photos ...). Declared here as far as the photo references
// of teachers and staff need it; the people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeFichierExterne
{
  Cardinal Ident = 0;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeFichierExterne*);

class TXiFichierExterne : public TXiFen<TypeFichierExterne>
{
  XI_DECLARER_CLASSE(TXiFichierExterne, TXiFen<TypeFichierExterne>)

  TXiFichierExterne() { DeclarerTableDeMemeType<TXiFichierExterne>(); }
};
