// The medical information items each medical file carries, with the date of
// the reminder (a vaccination's booster). Declared here as far as the school
// base's purge of orphan files needs it; the health model completes it.
#pragma once

#include "datamodel/resources/DossierMedical.h"
#include "datamodel/resources/InfoMedicale.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationDossierInfoMedical
{
  Cardinal Ident = 0;
  Cardinal NumeroDossierMedical = 0;
  Cardinal NumeroInfoMedicale = 0;
  // 0 when none.
  TDateTime DateRappel = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationDossierInfoMedical*);

class TXiRelationDossierInfoMedical : public TXiFen<TypeRelationDossierInfoMedical>
{
  XI_DECLARER_CLASSE(TXiRelationDossierInfoMedical, TXiFen<TypeRelationDossierInfoMedical>)

  TXiRelationDossierInfoMedical(TXiDossierMedical* ADossiers, TXiInfoMedicale* AInfos);

  // The link, 0 when none.
  Cardinal RelationDuDossierEtDeLInfo(Cardinal ADossier, Cardinal AInfo);
  // The file's links, by item.
  TCardinalDynArray RelationsDuDossierMedical(Cardinal ADossier);

  // Unique: a file carries an item once.
  TIndexComparaison<TypeRelationDossierInfoMedical>* IndexDossierInfo;
  TIndexComparaison<TypeRelationDossierInfoMedical>* IndexInfoDossier;
};
