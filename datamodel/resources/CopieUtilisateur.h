// The copies of user accounts. Declared here as far as the staff references
// need it; the people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeCopieUtilisateur
{
  Cardinal Ident = 0;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeCopieUtilisateur*);

class TXiCopieUtilisateur : public TXiFen<TypeCopieUtilisateur>
{
  XI_DECLARER_CLASSE(TXiCopieUtilisateur, TXiFen<TypeCopieUtilisateur>)

  TXiCopieUtilisateur() { DeclarerTableDeMemeType<TXiCopieUtilisateur>(); }
};
