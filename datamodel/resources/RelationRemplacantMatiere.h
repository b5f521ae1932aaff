// The subjects in which each teacher may replace an absent colleague.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationRemplacantMatiere
{
  Cardinal Ident = 0;
  Cardinal NumeroRemplacant = 0;
  Cardinal NumeroMatiere = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationRemplacantMatiere*);

class TXiRelationRemplacantMatiere_Base : public TXiFen<TypeRelationRemplacantMatiere>
{
  XI_DECLARER_CLASSE(TXiRelationRemplacantMatiere_Base, TXiFen<TypeRelationRemplacantMatiere>)

  TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);

  TIndexComparaison<TypeRelationRemplacantMatiere>* IndexRemplacantMatiere;
  TIndexComparaison<TypeRelationRemplacantMatiere>* IndexMatiereRemplacant;

protected:
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
};

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base
{
  XI_DECLARER_CLASSE(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base)

  using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;

  // 0 when none.
  Cardinal RelationRemplacantMatiere(Cardinal AProfesseur, Cardinal AMatiere);
  TCardinalDynArray RelationsDuRemplacant(Cardinal AProfesseur);
  TCardinalDynArray RelationsDeMatiere(Cardinal AMatiere);
  // Increasing subject numbers.
  TCardinalDynArray MatieresDuRemplacant(Cardinal AProfesseur);
  // The teacher may be proposed as a substitute, and in that subject.
  Boolean PeutRemplacerEnMatiere(Cardinal AProfesseur, Cardinal AMatiere);
  // False for no teacher.
  Boolean TousPeuventRemplacerEnMatiere(TTableauOuvert<Cardinal> AProfesseurs, Cardinal AMatiere);
  Boolean UnPeutRemplacerEnMatiere(TTableauOuvert<Cardinal> AProfesseurs, Cardinal AMatiere);
};
