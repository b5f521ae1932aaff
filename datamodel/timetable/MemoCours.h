// Short texts attached to a course for a set of weeks; one memo at most per
// course and exact set of weeks.
#pragma once

#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

struct TypeMemoCours
{
  Cardinal Ident = 0;
  String Libelle;
  Cardinal NumeroCours = 0;
  TypeDomaine Domaine;
};

const TDescriptionRecord& DecrireRecord(const TypeMemoCours*);

class TXiMemoCours : public TXiFen<TypeMemoCours>
{
  XI_DECLARER_CLASSE(TXiMemoCours, TXiFen<TypeMemoCours>)

  explicit TXiMemoCours(TXiCours* ACours);

  Cardinal MemoDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine);
  // In label order.
  TCardinalDynArray MemosDuCours(Cardinal ACours);
  // The memos sharing a week (1 to 52) with the domain.
  TypeEnsembleCardinal MemosDuCoursCouvrantDomaine(Cardinal ACours, const TypeDomaine& ADomaine);
  // The first memo, in course-and-weeks order, holding the week; empty
  // when none (and for a week above 55).
  String LibelleMemoSemaine(Cardinal ACours, Cardinal ASemaine);

  TIndexComparaison<TypeMemoCours>* IndexCoursDomaine;
  TIndexComparaison<TypeMemoCours>* IndexCoursLibelle;
};
