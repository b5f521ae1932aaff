// The civilities ("M.", "Mme" ...). Declared here as far as the references of
// teachers, staff and inspectors need it; the people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeCivilite
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeCivilite*);

class TXiCivilite : public TXiFen<TypeCivilite>
{
  XI_DECLARER_CLASSE(TXiCivilite, TXiFen<TypeCivilite>)

  TXiCivilite() { DeclarerTableDeMemeType<TXiCivilite>(); }
};
