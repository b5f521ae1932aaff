// The parts of classes. Declared here as far as the staff relations need it;
// the school model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypePartieDeClasse
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypePartieDeClasse*);

class TXiPartieDeClasse : public TXiFen<TypePartieDeClasse>
{
  XI_DECLARER_CLASSE(TXiPartieDeClasse, TXiFen<TypePartieDeClasse>)

  TXiPartieDeClasse() = default;
};
