// The students. Declared here as far as the memberships of classes, groups
// and parts and the purge of orphan medical files need it; the students
// model completes it.
#pragma once

#include "datamodel/resources/DossierMedical.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeEleve
{
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  // 0 for none.
  Cardinal NumeroDossierMedical = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeEleve*);

class TXiEleve : public TXiFen<TypeEleve>
{
  XI_DECLARER_CLASSE(TXiEleve, TXiFen<TypeEleve>)

  explicit TXiEleve(TXiDossierMedical* ADossiersMedicaux);

  // The students whose medical file it is.
  TCardinalDynArray ElevesDeDossierMedical(Cardinal ADossier);

  // Not unique.
  TIndexComparaison<TypeEleve>* IndexDossierMedical;
};
