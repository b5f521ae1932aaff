// The teachers' timetable constraints, one row per teacher (the teacher row
// holds its number): maxima of hours and of worked half-days, guaranteed
// free or shortened days, and the days with a lunch break.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/JoursSemaine.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

#include <functional>

struct TypeContraintesProfesseur
{
  Cardinal Ident = 0;
  Boolean TravailEnDemiJournee = false;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursLibresGarantis = 0;
  Cardinal DemiJoursLibresGarantis = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension;
};

const TDescriptionRecord& DecrireRecord(const TypeContraintesProfesseur*);

// What a new row takes from the grid block, read when a row is prepared.
struct TypeGrilleContraintes
{
  // Places in one sequence.
  std::function<Cardinal()> PlacesParSequence;
  // The days with a lunch break.
  std::function<TypeJoursSemaine()> JoursDemiPension;
};

// The defaults teachers' and classes' constraints share: 8 worked mornings
// and afternoons, shortened days by one sequence, the grid's lunch days.
template <class C>
void RemplirContraintesParDefaut(C& AContenu, const TypeGrilleContraintes& AGrille)
{
  AContenu.MaxMatinsTravailles = 8;
  AContenu.MaxApresMidisTravailles = 8;
  const Cardinal sequence = AGrille.PlacesParSequence ? AGrille.PlacesParSequence() : 1;
  AContenu.NombreHeuresEcourteesAuPlusTot = sequence;
  AContenu.NombreHeuresEcourteesAuPlusTard = sequence;
  AContenu.JoursConcernesDemiPension = AGrille.JoursDemiPension ? AGrille.JoursDemiPension() : TypeJoursSemaine{};
}

class TXiContraintesProfesseur : public TXiFen<TypeContraintesProfesseur>
{
  XI_DECLARER_CLASSE(TXiContraintesProfesseur, TXiFen<TypeContraintesProfesseur>)

  // Without a grid, a sequence is one place and no day has a lunch break.
  explicit TXiContraintesProfesseur(TypeGrilleContraintes AGrille = {});

  void DefautContenu(TypeContraintesProfesseur& AContenu) override;

private:
  TypeGrilleContraintes FGrille;
};
