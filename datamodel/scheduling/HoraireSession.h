// The clock times shown at the start and end of each place of a council
// session's day, and on which outputs.
#pragma once

#include "datamodel/parameters/ParametresLibelle.h"
#include "datamodel/scheduling/SessionConseil.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

// The positions and outputs are the hour-labels block's; their descriptions
// live here, where a table's fields need them.
XI_DECRIRE_ENUMERATION(TypePositionPlage, u"H_Debut", u"H_Fin")
XI_DECRIRE_ENUMERATION(TypeSortie, u"Ecran", u"Imprimante")

struct TypeHoraireSession
{
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  Cardinal PlaceDansJour = 0;
  TypePositionPlage PositionPlage = H_Debut;
  // The time of day only.
  TDateTime Horaire = 0;
  // Indexed by TypeSortie.
  Boolean AffichageHeure[2] = {};
};

const TDescriptionRecord& DecrireRecord(const TypeHoraireSession*);

class TXiHoraireSession : public TXiFen<TypeHoraireSession>
{
  XI_DECLARER_CLASSE(TXiHoraireSession, TXiFen<TypeHoraireSession>)

  explicit TXiHoraireSession(TXiSessionConseil* ASessions);

  // Shown on screen and on paper.
  void DefautContenu(TypeHoraireSession& AContenu) override;

  TCardinalDynArray HorairesDeLaSession(Cardinal ASession);
  // 0 when none.
  Cardinal HoraireSessionDeLaPlace(Cardinal ASession, Cardinal APlace, TypePositionPlage APosition);
  // 0 without row.
  TDateTime HeureDeLaPlace(Cardinal ASession, Cardinal APlace, TypePositionPlage APosition);
  // False without row.
  Boolean AffichageDeLHeure(Cardinal ASession, Cardinal APlace, TypePositionPlage APosition, TypeSortie ASortie);

  TIndexComparaison<TypeHoraireSession>* IndexSessionPlacePosition;

protected:
  TXiSessionConseil* FSessions;
};
