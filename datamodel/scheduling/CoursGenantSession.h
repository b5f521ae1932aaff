// The timetable courses in the way of a council session's councils, each
// with its priority against them.
#pragma once

#include "datamodel/scheduling/PrioriteCoursGenant.h"
#include "datamodel/scheduling/SessionConseil.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeCoursGenantSession
{
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  Cardinal NumeroCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};

const TDescriptionRecord& DecrireRecord(const TypeCoursGenantSession*);

class TXiCoursGenantSession : public TXiFen<TypeCoursGenantSession>
{
  XI_DECLARER_CLASSE(TXiCoursGenantSession, TXiFen<TypeCoursGenantSession>)

  TXiCoursGenantSession(TXiCours* ACours, TXiSessionConseil* ASessions);

  // 0 when none.
  Cardinal CoursGenantDeLaSession(Cardinal ASession, Cardinal ACours);
  TCardinalDynArray RelationsGenantesDuCours(Cardinal ACours);
  // By priority, then course.
  TCardinalDynArray RelationsGenantesDeLaSession(Cardinal ASession);
  TCardinalDynArray CoursGenantsDeLaSession(Cardinal ASession);
  Cardinal RelationGenanteDuCoursDansLaSession(Cardinal ACours, Cardinal ASession);
  Cardinal RelationGenanteDePriorite(Cardinal ACours, Cardinal ASession, TypePrioriteCoursGenant APriorite);
  // pcgAnnule when the course has no row in the session.
  TypePrioriteCoursGenant PrioriteDuCoursDansLaSession(Cardinal ACours, Cardinal ASession);
  // The courses that may obstruct a session: neither councils nor fathers,
  // in number order.
  TCardinalDynArray CoursGenantsPotentiels();

  TIndexComparaison<TypeCoursGenantSession>* IndexSessionCours;
  TIndexComparaison<TypeCoursGenantSession>* IndexCoursSession;
  TIndexComparaison<TypeCoursGenantSession>* IndexSessionPrioriteCours;

protected:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
};
