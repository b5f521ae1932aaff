// The modalities of the ministry's tables that the teaching modalities are
// tied to. Declared here as far as the modalities' reference needs it; the
// ministry tables complete it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeModaliteGEP
{
  Cardinal Ident = 0;
  String Code;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeModaliteGEP*);

class TXiModaliteGEP : public TXiFen<TypeModaliteGEP>
{
  XI_DECLARER_CLASSE(TXiModaliteGEP, TXiFen<TypeModaliteGEP>)

  TXiModaliteGEP() { DeclarerTableDeMemeType<TXiModaliteGEP>(); }
};
