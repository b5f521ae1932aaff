// The groups of the school. Declared here as far as the references of
// services and staff need it; the school model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeGroupe
{
  Cardinal Ident = 0;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeGroupe*);

class TXiGroupe : public TXiFen<TypeGroupe>
{
  XI_DECLARER_CLASSE(TXiGroupe, TXiFen<TypeGroupe>)

  TXiGroupe() = default;
};
