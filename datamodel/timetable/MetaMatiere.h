// The meta-subjects that subjects may belong to ("LV1" ...). Declared here
// as far as the subjects need it; the grades model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_LibelleMetaMatiereLV1, u"LV1");

struct TypeMetaMatiere
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeMetaMatiere*);

class TXiMetaMatiere : public TXiFen<TypeMetaMatiere>
{
  XI_DECLARER_CLASSE(TXiMetaMatiere, TXiFen<TypeMetaMatiere>)

  TXiMetaMatiere();

  // The meta-subject of exactly that label, 0 when none.
  Cardinal MetaMatiereDeLibelle(const String& ALibelle);
  // Not 0 and the meta-subject labelled "LV1".
  Boolean EstMetaMatiereLV1(Cardinal ANumero);

  TIndexComparaison<TypeMetaMatiere>* IndexLibelle;
};
