// One summary of the placement limits of any resource (teacher, group,
// class, class part, room), so that the placement engine, the violation
// lists and the resource windows read the teacher and class constraint
// tables one way. Nothing here raises: a missing resource gives a record
// of zeros, a missing constraints row the table's default row.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/ContraintesClasse.h"
#include "datamodel/resources/ContraintesProfesseur.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/values/GenreRessource.h"
#include "datamodel/values/JoursSemaine.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

struct TypeContraintesRessource
{
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  Cardinal NumeroArticle = 0;
  Cardinal NombreDOccurences = 0;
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

// Keeps the tables it is given (not owned).
class TRequetesContraintes : public TObject
{
  XI_DECLARER_CLASSE(TRequetesContraintes, TObject)

  TRequetesContraintes(TXiProfesseur* AProfesseurs, TXiContraintesProfesseur* AContraintesProfesseurs,
                       TXiClasse* AClasses, TXiContraintesClasse* AContraintesClasses, TXiGroupe* AGroupes,
                       TXiPartieDeClasse* AParties, TXiSalle* ASalles);

  // A class part gives its class's limits, with the part's number and
  // Genre Classe; a class never has guaranteed free days or half-days here.
  TypeContraintesRessource ContraintesRessource(TypeGenreRessource AGenre, Cardinal ANumero) const;
  TypeContraintesProfesseur ContraintesProfesseur(Cardinal AProfesseur) const;
  TypeContraintesClasse ContraintesClasse(Cardinal AClasse) const;

  // Each one field of ContraintesRessource.
  Boolean TravailEnDemiJournee(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal MaxHeuresParJour(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal MaxHeuresMatin(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal MaxHeuresApresMidi(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal MaxMatinsTravailles(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal MaxApresMidisTravailles(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal JoursLibresGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal DemiJoursLibresGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal JoursEcourtesAuPlusTotGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal NombreHeuresEcourteesAuPlusTot(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal JoursEcourtesAuPlusTardGarantis(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Cardinal NombreHeuresEcourteesAuPlusTard(TypeGenreRessource AGenre, Cardinal ANumero) const;
  TypeJoursSemaine JoursConcernesDemiPension(TypeGenreRessource AGenre, Cardinal ANumero) const;

private:
  void RemplirClasse(Cardinal AClasse, TypeContraintesRessource& AResultat) const;

  TXiProfesseur* FProfesseurs;
  TXiContraintesProfesseur* FContraintesProfesseurs;
  TXiClasse* FClasses;
  TXiContraintesClasse* FContraintesClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiSalle* FSalles;
};
