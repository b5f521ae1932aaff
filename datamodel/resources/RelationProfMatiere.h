// The subjects each teacher can teach, one of them the main subject.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationProfMatiere
{
  Cardinal Ident = 0;
  Cardinal NumeroProf = 0;
  Cardinal NumeroMatiere = 0;
  Boolean MatierePrincipale = false;
  // Entered by a user, not derived.
  Boolean CreationManuelle = false;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationProfMatiere*);

class TXiRelationProfMatiere_Base : public TXiFen<TypeRelationProfMatiere>
{
  XI_DECLARER_CLASSE(TXiRelationProfMatiere_Base, TXiFen<TypeRelationProfMatiere>)

  TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);

  // The main subject first.
  TIndexComparaison<TypeRelationProfMatiere>* IndexProfPrincipaleMatiere;
  TIndexComparaison<TypeRelationProfMatiere>* IndexMatiereProf;

protected:
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
};

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base
{
  XI_DECLARER_CLASSE(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)

  using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

  // 0 when none.
  Cardinal RelationProfMatiere(Cardinal AMatiere, Cardinal AProfesseur);
  Cardinal ChercherRelationProfMatiere(Cardinal AProfesseur, Cardinal AMatiere)
  {
    return RelationProfMatiere(AMatiere, AProfesseur);
  }
  // Increasing teacher numbers.
  TCardinalDynArray RelationsDeMatiere(Cardinal AMatiere);
  // The main subject first, then by subject number.
  TCardinalDynArray RelationsDuProf(Cardinal AProfesseur);
  TCardinalDynArray MatieresDuProf(Cardinal AProfesseur);
};
