// The father/son course relation: the son courses split from a father.
// A course is the son of one father at most.
#pragma once

#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationCours
{
  Cardinal Ident = 0;
  Cardinal NumeroCoursPere = 0;
  Cardinal NumeroCoursFils = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationCours*);

class TXiRelationCours : public TXiFen<TypeRelationCours>
{
  XI_DECLARER_CLASSE(TXiRelationCours, TXiFen<TypeRelationCours>)

  explicit TXiRelationCours(TXiCours* ACours);

  Cardinal RelationDuFils(Cardinal ACours);
  TCardinalDynArray RelationsDuFils(Cardinal ACours);
  // By increasing son.
  TCardinalDynArray RelationsDuPere(Cardinal ACours);
  TCardinalDynArray CoursFilsDuPere(Cardinal ACours);
  Cardinal CoursPereOuLuiMeme(Cardinal ACours);
  Integer NombreDeFils(Cardinal ACours);
  // 2 a son (first), 1 a father, 0 neither.
  Integer GenreDansRelation(Cardinal ACours);

  TIndexComparaison<TypeRelationCours>* IndexPereFils;
  TIndexComparaison<TypeRelationCours>* IndexFils;
};
