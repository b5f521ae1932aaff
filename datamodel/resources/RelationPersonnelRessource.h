// Which classes, groups or parts of classes each staff member follows.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Personnel.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <map>

struct TypeRelationPersonnelRessource
{
  Cardinal Ident = 0;
  Cardinal NumeroPersonnel = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  Cardinal NumeroRessource = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationPersonnelRessource*);

// A level's followed classes, in increasing numbers.
using TClassesParNiveau = std::map<Cardinal, TCardinalDynArray>;

class TXiRelationPersonnelRessource_Base : public TXiFen<TypeRelationPersonnelRessource>
{
  XI_DECLARER_CLASSE(TXiRelationPersonnelRessource_Base, TXiFen<TypeRelationPersonnelRessource>)

  // The base registers the classes, groups and parts as the tables of
  // their resource kinds.
  TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                     TXiPersonnel* APersonnels);

  TIndexComparaison<TypeRelationPersonnelRessource>* IndexPersonnelGenreRessource;
  TIndexComparaison<TypeRelationPersonnelRessource>* IndexPersonnelGenre;
  TIndexComparaison<TypeRelationPersonnelRessource>* IndexPersonnel;
  TIndexComparaison<TypeRelationPersonnelRessource>* IndexRessourceGenre;

protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiPersonnel* FPersonnels;
};

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base
{
  XI_DECLARER_CLASSE(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base)

  using TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base;

  // 0 when none.
  Cardinal RelationDePersonnelEtRessource(Cardinal APersonnel, TypeGenreRessource AGenre, Cardinal ARessource);
  TCardinalDynArray RelationsDeLaRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  TCardinalDynArray RelationsDuPersonnel(Cardinal APersonnel);
  // Increasing numbers.
  TCardinalDynArray RessourcesDuPersonnel(Cardinal APersonnel, TypeGenreRessource AGenre);
  // The followed classes that exist, by level, and all of them.
  void ClassesDuPersonnelParNiveau(Cardinal APersonnel, TClassesParNiveau& ANiveaux, TCardinalDynArray& AClasses);
  // The levels all of whose classes are followed, and the followed classes
  // those levels do not cover.
  void NiveauxEtClassesDuPersonnel(Cardinal APersonnel, TCardinalDynArray& ANiveaux, TCardinalDynArray& AClasses);
};
