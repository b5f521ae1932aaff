// The grouping subjects of the reports. Declared here as far as the teaching
// services need it; the grades model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeSurMatiere
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeSurMatiere*);

class TXiSurMatiere : public TXiFen<TypeSurMatiere>
{
  XI_DECLARER_CLASSE(TXiSurMatiere, TXiFen<TypeSurMatiere>)

  TXiSurMatiere() { DeclarerTableDeMemeType<TXiSurMatiere>(); }
};
