// The rooms, each on a site. A row whose number of occurrences is above 1
// stands for a group of interchangeable rooms, composed in the room
// relations. The blank room (empty name) is protected.
#pragma once

#include "datamodel/timetable/Site.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeSalle
{
  Cardinal Ident = 0;
  String Nom;
  // 1 for one room, above 1 for a room group.
  Integer NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal NumeroSite = 0;
  Boolean EstExtraite = false;
  String Infos;
  String EmailResponsable;
};

const TDescriptionRecord& DecrireRecord(const TypeSalle*);

class TXiSalle_Base : public TXiFen<TypeSalle>
{
  XI_DECLARER_CLASSE(TXiSalle_Base, TXiFen<TypeSalle>)

  static constexpr Integer cReserveSalleVide = 0;

  explicit TXiSalle_Base(TXiSite* ASites);

  TIndexComparaison<TypeSalle>* IndexNom;
  TIndexComparaison<TypeSalle>* IndexExtraiteNom;
  TIndexComparaison<TypeSalle>* IndexSite;

protected:
  TXiSite* FSites;
};

class TXiSalle : public TXiSalle_Base
{
  XI_DECLARER_CLASSE(TXiSalle, TXiSalle_Base)

  using TXiSalle_Base::TXiSalle_Base;

  void DefautContenu(TypeSalle& AContenu) override;

  Cardinal SalleVide() const { return NumeroReserve(cReserveSalleVide); }
  void NoterSalleVide(Cardinal ANumero) { NoterReserve(cReserveSalleVide, ANumero); }

  // Exactly that name; 0 when none.
  Cardinal SalleDeNom(const String& ANom);
  TCardinalDynArray SallesDuSite(Cardinal ASite);
  // In name order, the blank room left out.
  TCardinalDynArray SallesReelles();
  TCardinalDynArray SallesExtraites();
  // Never on the blank room; True when written.
  Boolean SetEstExtrait(Cardinal ANumero, Boolean AValeur);
  Boolean AOccurrencesMultiples(Cardinal ANumero) const { return NombreDOccurencesDeLaSalle(ANumero) > 1; }
  // The count when above 1; False and 0 otherwise.
  Boolean OccurrencesMultiples(Cardinal ANumero, Integer& ANombre) const;
  Integer NombreDOccurencesDeLaSalle(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeSalle::NombreDOccurences);
  }
  Cardinal SiteDeLaSalle(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeSalle::NumeroSite); }
};
