// The towns. Declared here as far as the references of teachers and contact
// details need it; the people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeVille
{
  Cardinal Ident = 0;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeVille*);

class TXiVille : public TXiFen<TypeVille>
{
  XI_DECLARER_CLASSE(TXiVille, TXiFen<TypeVille>)

  TXiVille() { DeclarerTableDeMemeType<TXiVille>(); }
};
