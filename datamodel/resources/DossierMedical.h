// The students' medical files: a student points to his through
// NumeroDossierMedical, and the medical information items he carries hang
// on it. Declared here as far as the school base's purge of orphan files
// needs it; the students model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeDossierMedical
{
  Cardinal Ident = 0;
  String NomMedecin;
  String TelephoneMedecin;
  // Spelt as the stored field is.
  Boolean HospitatlisationAutorise = false;
  String Commentaire;
  String CommentaireParent;
};

const TDescriptionRecord& DecrireRecord(const TypeDossierMedical*);

class TXiDossierMedical : public TXiFen<TypeDossierMedical>
{
  XI_DECLARER_CLASSE(TXiDossierMedical, TXiFen<TypeDossierMedical>)

  TXiDossierMedical() { DeclarerTableDeMemeType<TXiDossierMedical>(); }
};
