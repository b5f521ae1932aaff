// The disciplines that subjects and teachers belong to. Declared here as
// far as the subjects' reference needs it; the teacher reference tables
// complete it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeDiscipline
{
  Cardinal Ident = 0;
  // Unique short name.
  String Nom;
  Cardinal NumeroDisciplineGEP = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeDiscipline*);

class TXiDiscipline_Base : public TXiFen<TypeDiscipline>
{
  XI_DECLARER_CLASSE(TXiDiscipline_Base, TXiFen<TypeDiscipline>)

  TXiDiscipline_Base();

  TIndexComparaison<TypeDiscipline>* IndexNom;
  TIndexComparaison<TypeDiscipline>* IndexDisciplineGEP;
};

class TXiDiscipline : public TXiDiscipline_Base
{
  XI_DECLARER_CLASSE(TXiDiscipline, TXiDiscipline_Base)

  TXiDiscipline() = default;
};
