// The disciplines of the ministry's staff data, which the school's
// disciplines are tied to. Declared here as far as the disciplines'
// reference needs it; the ministry tables complete it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeDisciplineGEP
{
  Cardinal Ident = 0;
  String Nom;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeDisciplineGEP*);

class TXiDisciplineGEP : public TXiFen<TypeDisciplineGEP>
{
  XI_DECLARER_CLASSE(TXiDisciplineGEP, TXiFen<TypeDisciplineGEP>)

  TXiDisciplineGEP()
  {
    DeclarerTableDeMemeType<TXiDisciplineGEP>();
    IndexNom = DeclarerIndex(true, {u"Nom"});
  }

  TIndexComparaison<TypeDisciplineGEP>* IndexNom;
};
