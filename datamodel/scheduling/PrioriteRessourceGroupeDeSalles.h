// Per room group, the priority of each resource to get one of its rooms;
// one priority per room group and resource.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypePrioriteRessourceGroupeDeSalles
{
  Cardinal Ident = 0;
  // A row of the rooms that stands for several rooms.
  Cardinal NumeroGroupeDeSalles = 0;
  Cardinal NumeroRessource = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Classe;
  Cardinal PrioriteRessource = 0;
};

const TDescriptionRecord& DecrireRecord(const TypePrioriteRessourceGroupeDeSalles*);

class TXiPrioriteRessourceGroupeDeSalles : public TXiFen<TypePrioriteRessourceGroupeDeSalles>
{
  XI_DECLARER_CLASSE(TXiPrioriteRessourceGroupeDeSalles, TXiFen<TypePrioriteRessourceGroupeDeSalles>)

  // The base registers the tables of the resource kinds.
  TXiPrioriteRessourceGroupeDeSalles(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                     TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // A class.
  void DefautContenu(TypePrioriteRessourceGroupeDeSalles& AContenu) override;

  // By room group.
  TCardinalDynArray PrioritesDeRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // By kind, then priority.
  TCardinalDynArray PrioritesDuGroupeDeSalles(Cardinal AGroupeDeSalles);

  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* IndexGroupeRessource;
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* IndexGroupeGenrePriorite;
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* IndexRessource;

protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
};
