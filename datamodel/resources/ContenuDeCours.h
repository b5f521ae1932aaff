// The course contents of the lesson book: what was done in a lesson, under a
// category. Declared here as far as the school base's purge needs it; the
// lesson-book model completes it (the categories are not built yet).
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeContenuDeCours
{
  Cardinal Ident = 0;
  // 0 for none.
  Cardinal NumeroCategorie = 0;
  String Titre;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeContenuDeCours*);

class TXiContenuDeCours : public TXiFen<TypeContenuDeCours>
{
  XI_DECLARER_CLASSE(TXiContenuDeCours, TXiFen<TypeContenuDeCours>)

  // The categories; nil while their table is not built.
  explicit TXiContenuDeCours(TXiClientServeur_* ACategories);

  // Not unique.
  TIndexComparaison<TypeContenuDeCours>* IndexCategorie;
};
