// Which teachers belong to which subject pole.
#pragma once

#include "datamodel/resources/PoleDisciplinaire.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationProfPoleDisciplinaire
{
  Cardinal Ident = 0;
  Cardinal NumeroProf = 0;
  Cardinal NumeroPole = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationProfPoleDisciplinaire*);

class TXiRelationProfPoleDisciplinaire_Base : public TXiFen<TypeRelationProfPoleDisciplinaire>
{
  XI_DECLARER_CLASSE(TXiRelationProfPoleDisciplinaire_Base, TXiFen<TypeRelationProfPoleDisciplinaire>)

  TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles, TXiProfesseur* AProfesseurs);

  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* IndexPoleProf;
  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* IndexProfPole;

protected:
  TXiPoleDisciplinaire* FPoles;
  TXiProfesseur* FProfesseurs;
};

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base
{
  XI_DECLARER_CLASSE(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base)

  using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;

  TCardinalDynArray RelationsDuPole(Cardinal APole);
  TCardinalDynArray RelationsDuProf(Cardinal AProfesseur);
  // Increasing teacher numbers.
  TCardinalDynArray ProfsDuPole(Cardinal APole);
};
