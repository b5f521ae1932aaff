// The divisions of the ministry's structure files that classes and parts
// are matched to. Declared here as far as those references need it; the
// ministry tables complete it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeDivisionGEP
{
  Cardinal Ident = 0;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeDivisionGEP*);

class TXiDivisionGEP : public TXiFen<TypeDivisionGEP>
{
  XI_DECLARER_CLASSE(TXiDivisionGEP, TXiFen<TypeDivisionGEP>)

  TXiDivisionGEP() { DeclarerTableDeMemeType<TXiDivisionGEP>(); }
};
