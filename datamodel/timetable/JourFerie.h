// The public holidays of the school year: date ranges with a label. Two
// holidays may neither start nor end on the same date.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/IntervalDateTime.h"

#include <vector>

struct TypeJourFerie
{
  Cardinal Ident = 0;
  TDateTime DateDebut = 0;
  // Included.
  TDateTime DateFin = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeJourFerie*);

class TXiJourFerie : public TXiFen<TypeJourFerie>
{
  XI_DECLARER_CLASSE(TXiJourFerie, TXiFen<TypeJourFerie>)

  TXiJourFerie();

  Cardinal JourFerieDeDebut(TDateTime ADate);
  Cardinal JourFerieDeFin(TDateTime ADate);
  // The holiday that holds the date; 0 when none.
  Cardinal JourFerieContenant(TDateTime ADate);
  Boolean EstJourFerie(TDateTime ADate) { return JourFerieContenant(ADate) != 0; }
  // Increasing: the holidays that meet the closed interval.
  TCardinalDynArray JoursFeriesRencontrantIntervalle(TDateTime ADebut, TDateTime AFin);
  // Sorted by start; a holiday that leaves at most one free day after the
  // current interval extends it.
  std::vector<TypeIntervalDateTime> IntervallesDesJoursFeries(TTableauOuvert<Cardinal> AJoursFeries) const;

  TIndexComparaison<TypeJourFerie>* IndexDebut;
  TIndexComparaison<TypeJourFerie>* IndexFin;
};
