// When each resource's timetable was last changed, week by week, so that
// timetables published or sent can be flagged as changed. Declared here as
// far as its stored form needs it; the timetable model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/RessourceEx.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

enum TypeGenreModificationRessource : Byte
{
  // The timetable itself.
  gmrOrvo,
  // The updated timetable, with the week's changes.
  gmrOrvoActualise
};
XI_DECRIRE_ENUMERATION(TypeGenreModificationRessource, u"gmrOrvo", u"gmrOrvoActualise")

struct TypeModificationRessource
{
  Cardinal Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = ProfesseurEx;
  // In the table of GenreRessourceEx.
  Cardinal NumeroRessource = 0;
  TypeGenreModificationRessource GenreModification = gmrOrvo;
  // By week 1 to 52; 0 when unchanged.
  TypeDatesParSemaine DatesModification;
};

const TDescriptionRecord& DecrireRecord(const TypeModificationRessource*);

class TXiModificationRessource : public TXiFen<TypeModificationRessource>
{
  XI_DECLARER_CLASSE(TXiModificationRessource, TXiFen<TypeModificationRessource>)

  TXiModificationRessource();

  // Unique: kind, resource, kind of modification.
  TIndexComparaison<TypeModificationRessource>* IndexRessource;
};
