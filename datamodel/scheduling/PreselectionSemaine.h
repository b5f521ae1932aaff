// Named sets of weeks offered wherever weeks are chosen; names are unique.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

struct TypePreselectionSemaine
{
  Cardinal Ident = 0;
  String Libelle;
  TypeDomaine Domaine;
};

const TDescriptionRecord& DecrireRecord(const TypePreselectionSemaine*);

class TXiPreselectionSemaine : public TXiFen<TypePreselectionSemaine>
{
  XI_DECLARER_CLASSE(TXiPreselectionSemaine, TXiFen<TypePreselectionSemaine>)

  TXiPreselectionSemaine();

  TIndexComparaison<TypePreselectionSemaine>* IndexLibelle;
};
