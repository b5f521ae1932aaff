// The streams a class belongs to. Declared here as far as the classes'
// reference needs it; the grades model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeFiliere
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeFiliere*);

class TXiFiliere : public TXiFen<TypeFiliere>
{
  XI_DECLARER_CLASSE(TXiFiliere, TXiFen<TypeFiliere>)

  TXiFiliere() { DeclarerTableDeMemeType<TXiFiliere>(); }
};
