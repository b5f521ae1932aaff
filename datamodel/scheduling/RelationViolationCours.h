// Which courses take part in a violation, through which accomplice, and what
// each contributes: one article per violation, course and accomplice.
#pragma once

#include "datamodel/scheduling/ContributionViolation.h"
#include "datamodel/scheduling/Violation.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

struct TypeRelationViolationCours
{
  Cardinal Ident = 0;
  Cardinal FNumeroCours = 0;
  Cardinal FNumeroViolation = 0;
  // The course's father, or the course when it is no son.
  Cardinal FNumeroCoursPere = 0;
  // The weeks still violated without this course.
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeContributionViolation FContribution;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationViolationCours*);

class TXiRelationViolationCours : public TXiFen<TypeRelationViolationCours>
{
  XI_DECLARER_CLASSE(TXiRelationViolationCours, TXiFen<TypeRelationViolationCours>)

  TXiRelationViolationCours(TXiCours* ACours, TXiViolation* AViolations);

  TCardinalDynArray RelationsDeViolation(Cardinal AViolation);
  TCardinalDynArray RelationsDuCours(Cardinal ACours);
  TCardinalDynArray RelationsDuComplice(Cardinal ACours);
  TCardinalDynArray RelationsDuCoursPere(Cardinal ACours);
  TCardinalDynArray RelationsDuPereDeComplice(Cardinal ACours);
  // Named in any role: course, accomplice, father, accomplice's father.
  Boolean CoursImpliqueDansViolation(Cardinal ACours);

  TIndexComparaison<TypeRelationViolationCours>* IndexViolation;
  TIndexComparaison<TypeRelationViolationCours>* IndexViolationCoursComplice;
  TIndexComparaison<TypeRelationViolationCours>* IndexCoursViolation;
  TIndexComparaison<TypeRelationViolationCours>* IndexCompliceViolation;
  TIndexComparaison<TypeRelationViolationCours>* IndexPereViolation;
  TIndexComparaison<TypeRelationViolationCours>* IndexPereCompliceViolation;

protected:
  TXiCours* FCours;
  TXiViolation* FViolations;
};
