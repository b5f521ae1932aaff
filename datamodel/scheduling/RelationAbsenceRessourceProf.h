// The teachers who accompany an absence of pupils (a class, a part of a
// class or a group going out).
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/scheduling/AbsenceRessource.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationAbsenceRessourceProf
{
  Cardinal Ident = 0;
  Cardinal NumeroAbsenceRessource = 0;
  Cardinal NumeroProf = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationAbsenceRessourceProf*);

class TXiRelationAbsenceRessourceProf : public TXiFen<TypeRelationAbsenceRessourceProf>
{
  XI_DECLARER_CLASSE(TXiRelationAbsenceRessourceProf, TXiFen<TypeRelationAbsenceRessourceProf>)

  TXiRelationAbsenceRessourceProf(TXiAbsenceRessource* AAbsences, TXiProfesseur* AProfesseurs);

  // 0 when none.
  Cardinal RelationDeAbsenceEtProf(Cardinal AAbsence, Cardinal AProfesseur);
  TCardinalDynArray RelationsDeLAbsence(Cardinal AAbsence);
  TCardinalDynArray RelationsDuProfesseur(Cardinal AProfesseur);
  // Empty unless the absence is one of pupils; the absence must exist.
  void ProfesseursDeLAbsence(Cardinal AAbsence, TCardinalDynArray& AProfesseurs);

  TIndexComparaison<TypeRelationAbsenceRessourceProf>* IndexAbsenceProf;
  TIndexComparaison<TypeRelationAbsenceRessourceProf>* IndexProfAbsence;

protected:
  TXiAbsenceRessource* FAbsences;
  TXiProfesseur* FProfesseurs;
};
