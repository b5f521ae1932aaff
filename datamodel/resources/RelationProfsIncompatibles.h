// Pairs of teachers declared incompatible. The pair is ordered: (A, B) and
// (B, A) are two rows, and both may exist.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationProfsIncompatibles
{
  Cardinal Ident = 0;
  Cardinal NumeroProf1 = 0;
  Cardinal NumeroProf2 = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationProfsIncompatibles*);

class TXiRelationProfsIncompatibles_Base : public TXiFen<TypeRelationProfsIncompatibles>
{
  XI_DECLARER_CLASSE(TXiRelationProfsIncompatibles_Base, TXiFen<TypeRelationProfsIncompatibles>)

  explicit TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs);

  TIndexComparaison<TypeRelationProfsIncompatibles>* IndexProf1Prof2;
  TIndexComparaison<TypeRelationProfsIncompatibles>* IndexProf2Prof1;

protected:
  TXiProfesseur* FProfesseurs;
};

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base
{
  XI_DECLARER_CLASSE(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base)

  using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;

  // By second teacher.
  TCardinalDynArray RelationsCommeProf1(Cardinal AProfesseur);
  // By first teacher.
  TCardinalDynArray RelationsCommeProf2(Cardinal AProfesseur);
  // Both lists one after the other, nothing removed: a pair of a teacher
  // with himself appears twice.
  TCardinalDynArray RelationsDuProf(Cardinal AProfesseur);
};
