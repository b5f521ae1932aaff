// What each group is made of: one row per (group, component), a component
// being any resource given by kind and number (in practice classes and
// parts of classes).
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/CollectionsRessources.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeRelationGroupeComposante
{
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroComposante = 0;
  TypeGenreRessource GenreComposante = TypeGenreRessource::Professeur;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationGroupeComposante*);

class TXiRelationGroupeComposante_Base : public TXiFen<TypeRelationGroupeComposante>
{
  XI_DECLARER_CLASSE(TXiRelationGroupeComposante_Base, TXiFen<TypeRelationGroupeComposante>)

  // The base registers the resource tables by kind for NumeroComposante.
  TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties);

  // Emptied first; by kind then number.
  void ComposantesDuGroupe(Cardinal AGroupe, TypeEnsembleGenreRessourceEtNumero& AComposantes);
  void ListeComposantesDuGroupe(Cardinal AGroupe, TypeListeGenreRessourceEtNumero& AComposantes);
  TCardinalDynArray PartiesDuGroupe(Cardinal AGroupe)
  {
    return ComposantesDuGroupeDuGenre(TypeGenreRessource::PartieDivision, AGroupe);
  }
  TCardinalDynArray ComposantesDuGroupeDuGenre(TypeGenreRessource AGenre, Cardinal AGroupe);
  TCardinalDynArray GroupesDeLaComposante(TypeGenreRessource AGenre, Cardinal AComposante);

  TIndexComparaison<TypeRelationGroupeComposante>* IndexGroupeGenreComposante;
  TIndexComparaison<TypeRelationGroupeComposante>* IndexGenreComposanteGroupe;

protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base
{
  XI_DECLARER_CLASSE(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)

  using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

  // 0 when none.
  Cardinal RelationDuGroupeEtDeLaComposante(Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal AComposante);
  Boolean EstComposanteDuGroupe(Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal AComposante)
  {
    return RelationDuGroupeEtDeLaComposante(AGroupe, AGenre, AComposante) != 0;
  }
  TCardinalDynArray RelationsDuGroupe(Cardinal AGroupe);
  TCardinalDynArray RelationsDeLaComposante(Cardinal AComposante, TypeGenreRessource AGenre);
  // Emptied first, one list per kind.
  void ComposantesDuGroupeParGenre(Cardinal AGroupe, TypeListesRessources& AListes);
  TCardinalDynArray NumerosComposantesDuGroupe(Cardinal AGroupe);
  Integer NombreComposantesDuGroupe(Cardinal AGroupe)
  {
    return static_cast<Integer>(NumerosComposantesDuGroupe(AGroupe).size());
  }
  Integer NombreComposantesDuGroupeDuGenre(TypeGenreRessource AGenre, Cardinal AGroupe)
  {
    return static_cast<Integer>(ComposantesDuGroupeDuGenre(AGenre, AGroupe).size());
  }
  TCardinalDynArray ClassesComposantesDuGroupe(Cardinal AGroupe)
  {
    return ComposantesDuGroupeDuGenre(TypeGenreRessource::Classe, AGroupe);
  }
  // Its classes and the classes of its parts.
  TypeEnsembleCardinal ClassesDuGroupe(Cardinal AGroupe);
  TCardinalDynArray PartiesDuGroupeDansLaClasse(Cardinal AGroupe, Cardinal AClasse);
  // No two parts of the group in one class.
  Boolean PartiesDeClassesDistinctes(Cardinal AGroupe);
  Boolean GroupeSansComposante(Cardinal AGroupe) { return RelationsDuGroupe(AGroupe).empty(); }
  // The groups as (Groupe, number) pairs.
  TypeListeGenreRessourceEtNumero GroupesDeLaComposanteEnPaires(TypeGenreRessource AGenre, Cardinal AComposante);
  TypeEnsembleCardinal GroupesDesComposantes(TypeGenreRessource AGenre, TTableauOuvert<Cardinal> AComposantes);
  Boolean ComposanteEstDansUnGroupe(TypeGenreRessource AGenre, Cardinal AComposante)
  {
    return !RelationsDeLaComposante(AComposante, AGenre).empty();
  }
  Boolean GroupesOntComposanteCommune(Cardinal AGroupe1, Cardinal AGroupe2);
  // Adds the group's components to ARessourcesDuGroupe (not emptied); then
  // whether each of its classes and parts is among AAutorisees.
  Boolean ComposantesDuGroupeDansRessources(const TypeEnsemblesRessources& AAutorisees, Cardinal AGroupe,
                                            TypeEnsemblesRessources& ARessourcesDuGroupe);
};
