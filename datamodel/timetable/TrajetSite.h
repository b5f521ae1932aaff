// The travel time from one site to another; a journey A to B says nothing
// of B to A.
#pragma once

#include "datamodel/timetable/Site.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Duree.h"

struct TypeTrajetSite
{
  Cardinal Ident = 0;
  Cardinal NumeroSiteA = 0;
  Cardinal NumeroSiteB = 0;
  TypeDuree DureeTrajet;
};

const TDescriptionRecord& DecrireRecord(const TypeTrajetSite*);

class TXiTrajetSite : public TXiFen<TypeTrajetSite>
{
  XI_DECLARER_CLASSE(TXiTrajetSite, TXiFen<TypeTrajetSite>)

  explicit TXiTrajetSite(TXiSite* ASites);

  // By destination.
  TCardinalDynArray TrajetsDepuisSite(Cardinal ASite);
  // By origin.
  TCardinalDynArray TrajetsVersSite(Cardinal ASite);
  // True with the time of the journey from A to B; a zero duration
  // otherwise.
  Boolean DureeTrajet(Cardinal ASiteA, Cardinal ASiteB, TypeDuree& ADuree);

  TIndexComparaison<TypeTrajetSite>* IndexAB;
  TIndexComparaison<TypeTrajetSite>* IndexBA;
};
