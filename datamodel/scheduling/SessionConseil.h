// The sessions of class councils: a span of dates closing a grading period,
// with its own day grid, in which the councils of many classes are placed.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <functional>

struct TypeSessionConseil
{
  Cardinal Ident = 0;
  String Libelle;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  // The place of the timetable's day grid the session's day relates to.
  Cardinal PlaceRelativeAOrvo = 0;
  Cardinal PlacesParSequence = 0;
  // In places.
  Cardinal DureeParJour = 0;
  Cardinal JoursDansSession = 0;
  Cardinal PlacesDansSession = 0;
  // The default length of a council, in places.
  Cardinal DureeParDefaut = 0;
  Cardinal NumeroPeriodeNotation = 0;
  // The most councils held at once.
  Cardinal NbMaxConseils = 0;
  Boolean ProfsObligatoiresSurAjoutConseil = false;
};

const TDescriptionRecord& DecrireRecord(const TypeSessionConseil*);

// What a new session takes from the year and grid blocks and from the
// grading periods, read when a session is prepared.
struct TypeCadreSessionsConseil
{
  std::function<TDateTime()> PremiereDate;
  std::function<TDateTime()> DerniereDate;
  std::function<Cardinal()> PlacesParJour;
  std::function<Cardinal()> PlacesParSequence;
  // The year-long grading period.
  std::function<Cardinal()> PeriodeNotationAnnuelle;
  // Now, unless a test fixes the day.
  std::function<TDateTime()> Maintenant;
};

class TXiSessionConseil : public TXiFen<TypeSessionConseil>
{
  XI_DECLARER_CLASSE(TXiSessionConseil, TXiFen<TypeSessionConseil>)

  // APeriodesNotation: the grading periods, the target of the sessions'
  // references.
  TXiSessionConseil(TypeCadreSessionsConseil ACadre, TXiClientServeur_* APeriodesNotation);

  // Starts today within the school year, else on its first day; lasts a
  // week; two sequences a day; a council of one sequence.
  void DefautContenu(TypeSessionConseil& AContenu) override;

  TCardinalDynArray SessionsDeLaPeriodeNotation(Cardinal APeriode);

  TIndexComparaison<TypeSessionConseil>* IndexLibelle;
  // The session that ends last first.
  TIndexComparaison<TypeSessionConseil>* IndexFinDecroissante;
  TIndexComparaison<TypeSessionConseil>* IndexPeriodeNotation;

private:
  TypeCadreSessionsConseil FCadre;
};
