// The medical information items a medical file can carry: vaccinations,
// allergies, dietary restrictions. Declared here as far as the links of the
// medical files need it; the health model completes it (the predefined
// items, their origin and their protection).
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeGenreInfoMedicale : Byte
{
  IFM_Vaccination,
  IFM_Allergie,
  IFM_Restriction
};
XI_DECRIRE_ENUMERATION(TypeGenreInfoMedicale, u"IFM_Vaccination", u"IFM_Allergie", u"IFM_Restriction")

struct TypeInfoMedicale
{
  Cardinal Ident = 0;
  // Unique within its kind.
  String Libelle;
  TypeGenreInfoMedicale TypeInfo = IFM_Vaccination;
  // A food allergy.
  Boolean Alimentaire = false;
};

const TDescriptionRecord& DecrireRecord(const TypeInfoMedicale*);

class TXiInfoMedicale : public TXiFen<TypeInfoMedicale>
{
  XI_DECLARER_CLASSE(TXiInfoMedicale, TXiFen<TypeInfoMedicale>)

  TXiInfoMedicale();

  // Unique: kind, label.
  TIndexComparaison<TypeInfoMedicale>* IndexTypeLibelle;
};
