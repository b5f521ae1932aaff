// Constraints between two subjects, for one class or for every class (class
// 0): not on the same half-day, a maximum of hours, an imposed succession ...
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/IncompatibiliteMatiereClasse.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeContrainteMatiereClasse
{
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroMatiere1 = 0;
  Cardinal NumeroMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  // For MaxHDemiJournee and MaxHJournee.
  Cardinal MaxHeures = 0;
  // For SuccessionImposee.
  TypeGenreSuccessionImposee GenreSuccessionImposee = gsiAucune;
};

const TDescriptionRecord& DecrireRecord(const TypeContrainteMatiereClasse*);

class TXiContrainteMatiereClasse : public TXiFen<TypeContrainteMatiereClasse>
{
  XI_DECLARER_CLASSE(TXiContrainteMatiereClasse, TXiFen<TypeContrainteMatiereClasse>)

  TXiContrainteMatiereClasse(TXiClasse* AClasses, TXiMatiere* AMatieres);

  void DefautContenu(TypeContrainteMatiereClasse& AContenu) override;

  Boolean ContrainteDe(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2,
                       TypeIncompatibiliteMatiereClasse AIncompatibilite, Cardinal& AContrainte);
  Boolean ExisteContrainte(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2,
                           TypeIncompatibiliteMatiereClasse AIncompatibilite);
  // For a symmetric kind between two different subjects: the same class
  // and kind already hold the pair the other way round.
  Boolean ContrainteSymetriqueExistante(const TypeContrainteMatiereClasse& AContrainte, Cardinal& ANumero);
  TCardinalDynArray ContraintesDeLaClasse(Cardinal AClasse);
  TCardinalDynArray ContraintesDeMatiere1(Cardinal AMatiere);
  TCardinalDynArray ContraintesDeMatiere2(Cardinal AMatiere);
  // First or second subject; increasing numbers.
  TCardinalDynArray ContraintesDeLaMatiere(Cardinal AMatiere);
  // Every class.
  TCardinalDynArray ContraintesDuCouple(Cardinal AMatiere1, Cardinal AMatiere2);
  // Increasing numbers, without repeats.
  TCardinalDynArray MatieresContraintesAvec(Cardinal AClasse, Cardinal AMatiere1);

  // Unique.
  TIndexComparaison<TypeContrainteMatiereClasse>* IndexClasseMatieresIncompatibilite;
  TIndexComparaison<TypeContrainteMatiereClasse>* IndexMatieresClasse;
  TIndexComparaison<TypeContrainteMatiereClasse>* IndexClasseMatiere2Incompatibilite;
  TIndexComparaison<TypeContrainteMatiereClasse>* IndexMatiere2;

private:
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
};
