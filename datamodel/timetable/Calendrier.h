// Named, ranked calendars of a model (by terms, by half-years, weekly,
// customised); a course may belong to one.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_ModeleTrimestriel, u"Trimestriel");
XI_DECLARER_RS(RS_ModeleSemestriel, u"Semestriel");
XI_DECLARER_RS(RS_ModeleHebdomadaire, u"Hebdomadaire");
XI_DECLARER_RS(RS_ModelePersonnalise, u"Personnalisé");
XI_DECLARER_RS(RS_ModelePathologique, u"(pathologique)");

enum class TypeModeleCalendrier : Byte
{
  Trimestriel,
  Semestriel,
  Hebdomadaire,
  Personnalise,
  PourTestAuto
};
XI_DECRIRE_ENUMERATION(TypeModeleCalendrier, u"Trimestriel", u"Semestriel", u"Hebdomadaire", u"Personnalise",
                       u"PourTestAuto")

// Empty for a value out of the enumeration.
String LibelleModeleCalendrier(TypeModeleCalendrier AModele);

struct TypeCalendrier
{
  Cardinal Ident = 0;
  String Libelle;
  TypeModeleCalendrier ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  Cardinal Rang = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeCalendrier*);

class TXiCalendrier : public TXiFen<TypeCalendrier>
{
  XI_DECLARER_CLASSE(TXiCalendrier, TXiFen<TypeCalendrier>)

  TXiCalendrier();

  Boolean ExisteCalendrier() const { return NbArticles() > 0; }
  // Lowest rank first; 0 when none.
  Cardinal PremierCalendrier();
  Cardinal AutreCalendrier(Cardinal ACalendrier);
  Cardinal RangCalendrier(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeCalendrier::Rang); }
  String LibelleCalendrier(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeCalendrier::Libelle); }
  Boolean EstCalendrierPersonnalise(Cardinal ANumero) const;
  // The n-th (from 1) in rank order; 0 past the last.
  Cardinal NumeroCalendrierDeRang(Cardinal ARang);
  Boolean ExisteCalendrierDeRang(Cardinal ARang) { return NumeroCalendrierDeRang(ARang) != 0; }
  TypeModeleCalendrier ModeleDuCalendrierDeRang(Cardinal ARang);
  // The calendar of that model when exactly one exists; 0 otherwise.
  Cardinal CalendrierDeModele(TypeModeleCalendrier AModele);
  Boolean ExisteCalendrierDeModele(TypeModeleCalendrier AModele);

  TIndexComparaison<TypeCalendrier>* IndexModeleLibelle;
  TIndexComparaison<TypeCalendrier>* IndexRang;
};
