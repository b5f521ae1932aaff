// Which alternance applies to which period of which calendar. The protected
// relation (the empty alternance on the whole year, no calendar) may be
// changed but not deleted.
#pragma once

#include "datamodel/timetable/Alternance.h"
#include "datamodel/timetable/Calendrier.h"
#include "datamodel/timetable/PeriodeCalendrier.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

enum TypeOrigineCreationRAPCC : Byte
{
  OCRAPCC_Utilisateur,
  OCRAPCC_Vide,
  OCRAPCC_Pre_AltVidePeAnnuelle,
  OCRAPCC_Pre_AltVidePeriode,
  OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
  OCRAPCC_Expl_Trimestrielles,
  OCRAPCC_Expl_Semestrielles,
  OCRAPCC_Expl_Hebdo
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationRAPCC, u"OCRAPCC_Utilisateur", u"OCRAPCC_Vide",
                       u"OCRAPCC_Pre_AltVidePeAnnuelle", u"OCRAPCC_Pre_AltVidePeriode",
                       u"OCRAPCC_Expl_AltAnnuellesPeAnnuelle", u"OCRAPCC_Expl_Trimestrielles",
                       u"OCRAPCC_Expl_Semestrielles", u"OCRAPCC_Expl_Hebdo")

// The answer of AlternanceDeLaPeriode when no single alternance fits.
inline constexpr Cardinal cAlternanceIndeterminee = 0x7FFFFFFF;

// How PeriodesDuCalendrier treats the whole-year period.
enum class TypeModePeriodesCalendrier : Byte
{
  // Left out when the calendar has other periods.
  SansAnneeSiAutres,
  SansAnnee,
  AvecAnnee
};

struct TypeRelationAlternancePeriodeCalendrierCalendrier
{
  Cardinal Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation = OCRAPCC_Utilisateur;
  Cardinal NumeroAlternance = 0;
  Cardinal NumeroPeriodeCalendrier = 0;
  Cardinal NumeroCalendrier = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationAlternancePeriodeCalendrierCalendrier*);

class TXiRelationAlternancePeriodeCalendrierCalendrier
  : public TXiFen<TypeRelationAlternancePeriodeCalendrierCalendrier>
{
  XI_DECLARER_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier,
                     TXiFen<TypeRelationAlternancePeriodeCalendrierCalendrier>)

  using TypeRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;
  static constexpr Integer cReserveRelationVide = 0;

  TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                                                   TXiPeriodeCalendrier* APeriodes);

  void DefautContenu(TypeRelation& AContenu) override;

  Cardinal RelationVide() const { return NumeroReserve(cReserveRelationVide); }
  void NoterRelationVide(Cardinal ANumero) { NoterReserve(cReserveRelationVide, ANumero); }

  Cardinal RelationDe(Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode);
  TCardinalDynArray RelationsDeLAlternance(Cardinal AAlternance);
  TCardinalDynArray RelationsDuCalendrier(Cardinal ACalendrier);
  TCardinalDynArray RelationsDeLaPeriode(Cardinal APeriode);
  TCardinalDynArray RelationsDeLAlternanceDansCalendrier(Cardinal AAlternance, Cardinal ACalendrier);
  Integer NombreRelationsDeLAlternanceDansCalendrier(Cardinal AAlternance, Cardinal ACalendrier);
  TCardinalDynArray RelationsDeLaPeriodeDansCalendrier(Cardinal APeriode, Cardinal ACalendrier);
  Boolean ExisteRelationPeriodeCalendrier(Cardinal APeriode, Cardinal ACalendrier);
  Cardinal RelationDOrigine(TypeOrigineCreationRAPCC AOrigine);
  // The weeks of the periods of the alternance's relations.
  void DomaineDeLAlternance(Cardinal AAlternance, TypeDomaine& ADomaine);
  // Gives the calendar (0: no calendar) the empty alternance on the
  // whole-year period, and the whole-year period to each of "H", "Q", "Q1",
  // "Q2" whose weeks are none or the whole year; a triple already there is
  // kept. One transaction of the table. An unknown calendar, or a missing
  // empty alternance or whole-year period, raises EExceptionArticleInexistant.
  void CreerAnnuellesCalendrier(Cardinal ACalendrier);
  // Increasing, without repeats.
  TCardinalDynArray PeriodesDuCalendrier(Cardinal ACalendrier, TypeModePeriodesCalendrier AMode);
  Integer NombrePeriodesDuCalendrier(Cardinal ACalendrier, TypeModePeriodesCalendrier AMode);
  TCardinalDynArray CalendriersDeLaPeriode(Cardinal APeriode);
  TCardinalDynArray PeriodesPropresAuCalendrier(Cardinal ACalendrier);
  Cardinal PeriodeDuCalendrierContenantSemaine(Cardinal ACalendrier, Cardinal ASemaine);
  TCardinalDynArray AlternancesPropresALaPeriode(Cardinal APeriode, Cardinal ACalendrier);
  // The one proper alternance; else "H" when the proper ones are those of
  // the whole year without calendar, else cAlternanceIndeterminee.
  Cardinal AlternanceDeLaPeriode(Cardinal APeriode, Cardinal ACalendrier);

  TIndexComparaison<TypeRelation>* IndexAlternanceCalendrierPeriode;
  TIndexComparaison<TypeRelation>* IndexCalendrierPeriode;
  TIndexComparaison<TypeRelation>* IndexPeriodeCalendrier;
  TIndexComparaison<TypeRelation>* IndexOrigine;

private:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodes;
};
