// The violations of the placed timetable, one article per identity, with
// the weeks violated and the quantity and number of accomplices of each
// week. The placement engine fills them; the table only holds them.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/ContrainteMatiereClasse.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/scheduling/IdentiteViolation.h"
#include "datamodel/scheduling/QuantiteViolation.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

// Indexed by week 1 to 52: entry w - 1 is week w.
using TypeQuantiteViolationHebdo = TypeQuantiteViolation[NombreSemainesAnnee];
using TypeValeursHebdomadaires = Integer[NombreSemainesAnnee];

struct TypeViolation
{
  Cardinal Ident = 0;
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo = {};
  TypeValeursHebdomadaires FNbComplicesHebdo = {};
  // The half-board range concerned, in grid places.
  Cardinal FDebutDP = 0;
  Cardinal FDureeDP = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeViolation*);

class TXiViolation : public TXiFen<TypeViolation>
{
  XI_DECLARER_CLASSE(TXiViolation, TXiFen<TypeViolation>)

  // The base registers the teachers, groups, classes, parts and rooms as
  // the tables of their resource kinds.
  TXiViolation(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatieres, TXiPartieDeClasse* AParties,
               TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // 0 when none.
  Cardinal ViolationDIdentite(const TypeIdentiteViolation& AIdentite);
  TCardinalDynArray ViolationsDeRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  TCardinalDynArray ViolationsDeContrainteMatiere(Cardinal AContrainte);

  // Unique: one article per identity.
  TIndexComparaison<TypeViolation>* IndexIdentite;
  TIndexComparaison<TypeViolation>* IndexRessourceDiagnostic;
  TIndexComparaison<TypeViolation>* IndexDiagnostic;
  TIndexComparaison<TypeViolation>* IndexContrainteMatiere;

protected:
  TXiClasse* FClasses;
  TXiContrainteMatiereClasse* FContraintesMatieres;
  TXiPartieDeClasse* FParties;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
};
