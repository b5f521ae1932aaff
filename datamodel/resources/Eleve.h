// The students. Declared here as far as the memberships of classes, groups
// and parts need it; the students model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeEleve
{
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
};

const TDescriptionRecord& DecrireRecord(const TypeEleve*);

class TXiEleve : public TXiFen<TypeEleve>
{
  XI_DECLARER_CLASSE(TXiEleve, TXiFen<TypeEleve>)

  TXiEleve() { DeclarerTableDeMemeType<TXiEleve>(); }
};
