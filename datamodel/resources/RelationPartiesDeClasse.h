// The links between two parts of classes: the two parts may not have
// courses at the same time (they have students in common). A link is
// stored once, in one direction; (A, B) and (B, A) are two links.
#pragma once

#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationPartiesDeClasse
{
  Cardinal Ident = 0;
  Cardinal NumeroPartie1 = 0;
  Cardinal NumeroPartie2 = 0;
  Boolean Obligatoire = false;
  Boolean CreationManuelle = false;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationPartiesDeClasse*);

class TXiRelationPartiesDeClasse_Base : public TXiFen<TypeRelationPartiesDeClasse>
{
  XI_DECLARER_CLASSE(TXiRelationPartiesDeClasse_Base, TXiFen<TypeRelationPartiesDeClasse>)

  explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties);

  // The link stored as (APartie1, APartie2); 0 when none.
  Cardinal RelationEntreParties(Cardinal APartie1, Cardinal APartie2);
  // Only that order is looked at.
  Boolean PartiesSontLiees(Cardinal APartie1, Cardinal APartie2)
  {
    return RelationEntreParties(APartie1, APartie2) != 0;
  }

  TIndexComparaison<TypeRelationPartiesDeClasse>* IndexPartie1Partie2;
  TIndexComparaison<TypeRelationPartiesDeClasse>* IndexPartie2Partie1;

protected:
  TXiPartieDeClasse* FParties;
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base
{
  XI_DECLARER_CLASSE(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)

  using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

  // The link (1, 2) if any, then the link (2, 1) if any.
  TCardinalDynArray RelationsEntrePartiesDansLesDeuxSens(Cardinal APartie1, Cardinal APartie2);
  TCardinalDynArray RelationsOuPartieEstPremiere(Cardinal APartie);
  TCardinalDynArray RelationsOuPartieEstSeconde(Cardinal APartie);
  // The first list, then the second.
  TCardinalDynArray RelationsDeLaPartie(Cardinal APartie);
  // The second parts of the links whose first part is APartie.
  TCardinalDynArray PartiesLieesEnSecond(Cardinal APartie);
};
