// The school examinations a class prepares. Declared here as far as the
// classes' reference needs it; the grades model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeExamenScolaire
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeExamenScolaire*);

class TXiExamenScolaire : public TXiFen<TypeExamenScolaire>
{
  XI_DECLARER_CLASSE(TXiExamenScolaire, TXiFen<TypeExamenScolaire>)

  TXiExamenScolaire() { DeclarerTableDeMemeType<TXiExamenScolaire>(); }
};
