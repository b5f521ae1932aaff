// The sub-subjects of the reports, each under its mother subject. Declared
// here as far as the teaching services need it; the grades model completes
// it.
#pragma once

#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeSousMatiere
{
  Cardinal Ident = 0;
  String Libelle;
  Cardinal NumeroMatiereMere = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeSousMatiere*);

class TXiSousMatiere : public TXiFen<TypeSousMatiere>
{
  XI_DECLARER_CLASSE(TXiSousMatiere, TXiFen<TypeSousMatiere>)

  explicit TXiSousMatiere(TXiMatiere* AMatieres);

  // 0 for a missing sub-subject.
  Cardinal MatiereMere(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeSousMatiere::NumeroMatiereMere); }
};
