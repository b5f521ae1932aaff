// The groups of the ministry's structure files that groups are matched to.
// Declared here as far as that reference needs it; the ministry tables
// complete it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeGroupeGEP
{
  Cardinal Ident = 0;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeGroupeGEP*);

class TXiGroupeGEP : public TXiFen<TypeGroupeGEP>
{
  XI_DECLARER_CLASSE(TXiGroupeGEP, TXiFen<TypeGroupeGEP>)

  TXiGroupeGEP() { DeclarerTableDeMemeType<TXiGroupeGEP>(); }
};
