// The identity card of a school base, filled from its tables: what the
// property block stores, as XML, each time the base is written.
#pragma once

#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/stored/parameters/CarteIdentiteFen.h"

class TCarteIdentiteBaseFen : public TCarteIdentiteFen
{
  XI_DECLARER_CLASSE(TCarteIdentiteBaseFen, TCarteIdentiteFen)

  // The counts of the base's tables (a table the base does not hold yet
  // counts 0), no date of building (the base-information table does not
  // exist yet), AMaintenant as the date of writing unless there is none,
  // and the name.
  void Remplir(TBaseXiFen& ABase, const String& ANomSource, Boolean ASansDateEcriture, TDateTime AMaintenant);

  // The card's text as the property block keeps it.
  static String TexteDeBase(TBaseXiFen& ABase, const String& ANomSource, Boolean ASansDateEcriture,
                            TDateTime AMaintenant);
};
