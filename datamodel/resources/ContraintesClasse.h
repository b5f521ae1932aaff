// The classes' timetable constraints, one row per class (the class row holds
// its number): daily and weekly limits that the placement applies to the
// class's courses, counted in grid places.
#pragma once

#include "datamodel/resources/ContraintesProfesseur.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/JoursSemaine.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeContraintesClasse
{
  Cardinal Ident = 0;
  Boolean TravailEnDemiJournee = false;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension;
};

const TDescriptionRecord& DecrireRecord(const TypeContraintesClasse*);

class TXiContraintesClasse : public TXiFen<TypeContraintesClasse>
{
  XI_DECLARER_CLASSE(TXiContraintesClasse, TXiFen<TypeContraintesClasse>)

  // Without a grid, a sequence is one place and no day has a lunch break.
  explicit TXiContraintesClasse(TypeGrilleContraintes AGrille = {});

  // 8 mornings and 8 afternoons a week: more than a week has, so no limit.
  void DefautContenu(TypeContraintesClasse& AContenu) override;

private:
  TypeGrilleContraintes FGrille;
};
