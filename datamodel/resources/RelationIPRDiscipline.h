// Which pedagogical inspectors look after which disciplines.
#pragma once

#include "datamodel/resources/CorpsIPR.h"
#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationInspecteurDiscipline
{
  Cardinal Ident = 0;
  Cardinal NumeroInspecteur = 0;
  Cardinal NumeroDiscipline = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationInspecteurDiscipline*);

class TXiRelationInspecteurDiscipline : public TXiFen<TypeRelationInspecteurDiscipline>
{
  XI_DECLARER_CLASSE(TXiRelationInspecteurDiscipline, TXiFen<TypeRelationInspecteurDiscipline>)

  TXiRelationInspecteurDiscipline(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs);

  TCardinalDynArray RelationsDeLInspecteur(Cardinal AInspecteur);
  TCardinalDynArray RelationsDeLaDiscipline(Cardinal ADiscipline);
  TCardinalDynArray DisciplinesDeLInspecteur(Cardinal AInspecteur);

  TIndexComparaison<TypeRelationInspecteurDiscipline>* IndexInspecteurDiscipline;
  TIndexComparaison<TypeRelationInspecteurDiscipline>* IndexDisciplineInspecteur;
};
