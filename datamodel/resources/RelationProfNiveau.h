// The class levels each teacher takes, with an order of preference and
// limits.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Niveau.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Duree.h"

struct TypeRelationProfNiveau
{
  Cardinal Ident = 0;
  Cardinal NumeroProf = 0;
  Cardinal NumeroNiveau = 0;
  Integer Ordre = 0;
  Integer NombreMaxClasses = 0;
  Integer NombreClasses = 0;
  TypeDuree DureeNiveau;
  Boolean CreationManuelle = false;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationProfNiveau*);

// The order the services give to the relations they create or lower by
// themselves.
inline constexpr Integer OrdreRelationProfNiveauAutomatique()
{
  return 2;
}

class TXiRelationProfNiveau_Base : public TXiFen<TypeRelationProfNiveau>
{
  XI_DECLARER_CLASSE(TXiRelationProfNiveau_Base, TXiFen<TypeRelationProfNiveau>)

  TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);

  TIndexComparaison<TypeRelationProfNiveau>* IndexProfNiveau;
  TIndexComparaison<TypeRelationProfNiveau>* IndexNiveauOrdreProf;
  TIndexComparaison<TypeRelationProfNiveau>* IndexProfOrdreNiveau;

protected:
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
};

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base
{
  XI_DECLARER_CLASSE(TXiRelationProfNiveau, TXiRelationProfNiveau_Base)

  using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;

  // 0 when none.
  Cardinal RelationProfNiveau(Cardinal AProfesseur, Cardinal ANiveau);
  Cardinal ChercherRelationProfNiveau(Cardinal AProfesseur, Cardinal ANiveau)
  {
    return RelationProfNiveau(AProfesseur, ANiveau);
  }
  // By order, then teacher number.
  TCardinalDynArray RelationsDuNiveau(Cardinal ANiveau);
  // By order, then level number.
  TCardinalDynArray RelationsDuProf(Cardinal AProfesseur);
};
