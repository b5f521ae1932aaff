// The establishments of the base: the school itself (the principal one) and
// the others it shares the base with. Declared here as far as the classes
// need it: a rank, the establishment a row stands for, and the lookup by
// rank; the students model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeRangEtablissement : Byte
{
  Et_Principal,
  Et_Secondaire
};
XI_DECRIRE_ENUMERATION(TypeRangEtablissement, u"Et_Principal", u"Et_Secondaire")

struct TypeEtablissementBase
{
  Cardinal Ident = 0;
  TypeRangEtablissement Rang = Et_Secondaire;
  // The school's row in the establishments' table (not built yet).
  Cardinal NumeroEtablissement = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeEtablissementBase*);

class TXiEtablissementBase : public TXiFen<TypeEtablissementBase>
{
  XI_DECLARER_CLASSE(TXiEtablissementBase, TXiFen<TypeEtablissementBase>)

  TXiEtablissementBase();

  // The one row of the principal rank; 0 when none, and for any other rank.
  Cardinal EtablissementDeRang(TypeRangEtablissement ARang);
  Cardinal NumeroEtablissementDe(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeEtablissementBase::NumeroEtablissement);
  }

  // The principal establishment only, unique.
  TIndexComparaison<TypeEtablissementBase>* IndexRang;
};
