// The composition of room groups: each row puts one room (which may itself
// be a group) into a group, with a priority of use. The questions walk up
// from a room to its enclosing groups and down from a group to its rooms.
// The table does not refuse a membership that closes a cycle; the walks
// stop on one and raise ECycleGroupesSalles rather than loop.
#pragma once

#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <vector>

XI_DECLARER_RS(RS_CycleGroupesSalles_D, u"Les groupes de salles forment un cycle (salle %0:d)");

// The nesting of room groups comes back to a room: the relations are
// corrupt.
class ECycleGroupesSalles : public Exception
{
  XI_DECLARER_CLASSE(ECycleGroupesSalles, Exception)

  explicit ECycleGroupesSalles(Cardinal ASalle);

  Cardinal Salle() const { return FSalle; }

private:
  Cardinal FSalle;
};

struct TypeRelationSalles
{
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroSalle = 0;
  Cardinal PrioriteSalle = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationSalles*);

// Options of the walks down a group, combined with |.
inline constexpr Integer cMembresSallesSimples = 1;
inline constexpr Integer cMembresSousGroupes = 2;
inline constexpr Integer cMembresDeveloppes = 4;

// Bits of GenreDeSalle.
inline constexpr Integer cGenreSalleSimple = 1;
inline constexpr Integer cGenreGroupeDeSalles = 2;
inline constexpr Integer cGenreMembreDUnGroupe = 4;
inline constexpr Integer cGenreMembreDUnSousGroupe = 8;

class TXiRelationSalles_Base : public TXiFen<TypeRelationSalles>
{
  XI_DECLARER_CLASSE(TXiRelationSalles_Base, TXiFen<TypeRelationSalles>)

  explicit TXiRelationSalles_Base(TXiSalle* ASalles);

  TIndexComparaison<TypeRelationSalles>* IndexGroupeSalle;
  TIndexComparaison<TypeRelationSalles>* IndexSalleGroupe;
  TIndexComparaison<TypeRelationSalles>* IndexGroupePriorite;

protected:
  TXiSalle* FSalles;
};

class TXiRelationSalles : public TXiRelationSalles_Base
{
  XI_DECLARER_CLASSE(TXiRelationSalles, TXiRelationSalles_Base)

  using TXiRelationSalles_Base::TXiRelationSalles_Base;

  Cardinal RelationDeGroupeEtSalle(Cardinal AGroupe, Cardinal ASalle);
  TCardinalDynArray RelationsDuGroupeParPriorite(Cardinal AGroupe);
  TCardinalDynArray RelationsDeLaSalle(Cardinal ASalle);
  // In room-number order.
  TCardinalDynArray MembresDuGroupe(Cardinal AGroupe);
  // The group of the room's first relation in group order; 0 when none.
  Cardinal GroupeDeSallesDeLaSalle(Cardinal ASalle);
  // The outermost enclosing group, 0 when the room is in no group.
  Cardinal GroupeDeSallesRacine(Cardinal ASalle);
  // The same, the room itself when it is in no group.
  Cardinal GroupeRacineOuSalle(Cardinal ASalle);
  // The group is the room or one of its enclosing groups.
  Boolean EstDansLeGroupe(Cardinal ASalle, Cardinal AGroupe);
  // Appends the room (when asked) then the enclosing groups, nearest
  // first; False without an array.
  Boolean AjouterGroupesEnglobants(TCardinalDynArray* ANumeros, Cardinal ASalle, Boolean AAvecSalle);
  // The group's relations selected by the options (cMembres...).
  TCardinalDynArray RelationsDesMembres(Cardinal AGroupe, Integer AOptions);
  TCardinalDynArray SallesDuGroupe(Cardinal AGroupe, Integer AOptions);
  // A member without a row raises EExceptionArticleInexistant.
  Integer NombreOccurrencesDuGroupe(Cardinal AGroupe, Integer AOptions);
  Cardinal PrioriteMaximale(Cardinal AGroupe);
  // cGenre... bits; 0 for a missing room.
  Integer GenreDeSalle(Cardinal ASalle);

private:
  // The enclosing groups, nearest first.
  TCardinalDynArray GroupesEnglobants(Cardinal ASalle);
  void AjouterRelationsDesMembres(Cardinal AGroupe, Integer AOptions, std::vector<Cardinal>& AChemin,
                                  TCardinalDynArray& AResultat);
};
