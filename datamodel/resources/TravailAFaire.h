// The homework of the lesson book: a lesson to learn or work to do, for a
// date. Declared here as far as the school base's purge needs it; the
// lesson-book model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeGenreTravailAFaire : Byte
{
  // Every kind, when choosing.
  G0_Tous,
  G1_AApprendre,
  G2_AFaire
};
XI_DECRIRE_ENUMERATION(TypeGenreTravailAFaire, u"G0_Tous", u"G1_AApprendre", u"G2_AFaire")

struct TypeTravailAFaire
{
  Cardinal Ident = 0;
  TDateTime Date = 0;
  String Libelle;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
  String Titre;
};

const TDescriptionRecord& DecrireRecord(const TypeTravailAFaire*);

class TXiTravailAFaire : public TXiFen<TypeTravailAFaire>
{
  XI_DECLARER_CLASSE(TXiTravailAFaire, TXiFen<TypeTravailAFaire>)

  TXiTravailAFaire();

  // Not unique.
  TIndexComparaison<TypeTravailAFaire>* IndexDate;
};
