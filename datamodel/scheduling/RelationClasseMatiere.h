// The pedagogical weight of a subject in a class; one weight per class and
// subject.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationClasseMatiere
{
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal Poids = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationClasseMatiere*);

class TXiRelationClasseMatiere : public TXiFen<TypeRelationClasseMatiere>
{
  XI_DECLARER_CLASSE(TXiRelationClasseMatiere, TXiFen<TypeRelationClasseMatiere>)

  TXiRelationClasseMatiere(TXiClasse* AClasses, TXiMatiere* AMatieres);

  // A weight of 1.
  void DefautContenu(TypeRelationClasseMatiere& AContenu) override;

  // 0 when none.
  Cardinal RelationClasseMatiere(Cardinal AClasse, Cardinal AMatiere);
  // By subject.
  TCardinalDynArray RelationsDeClasse(Cardinal AClasse);
  // By class.
  TCardinalDynArray RelationsDeMatiere(Cardinal AMatiere);

  TIndexComparaison<TypeRelationClasseMatiere>* IndexClasseMatiere;
  TIndexComparaison<TypeRelationClasseMatiere>* IndexMatiereClasse;

protected:
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
};
