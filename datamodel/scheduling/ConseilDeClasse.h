// The class councils of the sessions; each is placed in the session's grid
// through its own course row, which no other council shares.
#pragma once

#include "datamodel/scheduling/SessionConseil.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/Couleur.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

// The system's button-face colour, as the system colours are stored.
inline constexpr TColor cCouleurConseilParDefaut = static_cast<TColor>(0xFF00000Fu);

struct TypeConseilDeClasse
{
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  Cardinal NumeroCours = 0;
  // When grade entry closes.
  TDateTime ClotureNotes = 0;
  TColor CouleurConseil = 0;
  Boolean EstExtrait = false;
};

const TDescriptionRecord& DecrireRecord(const TypeConseilDeClasse*);

class TXiConseilDeClasse : public TXiFen<TypeConseilDeClasse>
{
  XI_DECLARER_CLASSE(TXiConseilDeClasse, TXiFen<TypeConseilDeClasse>)

  TXiConseilDeClasse(TXiCours* ACours, TXiSessionConseil* ASessions);

  void DefautContenu(TypeConseilDeClasse& AContenu) override;

  // 0 when none.
  Cardinal ConseilDuCours(Cardinal ACours);
  TCardinalDynArray ConseilsDeLaSession(Cardinal ASession);
  // 0 when the council does not exist.
  Cardinal SessionDuConseil(Cardinal AConseil) const
  {
    return ValeurChamp(AConseil, &TypeConseilDeClasse::NumeroSession);
  }

  TIndexComparaison<TypeConseilDeClasse>* IndexSessionCours;
  TIndexComparaison<TypeConseilDeClasse>* IndexCours;
  // Extracted councils first.
  TIndexComparaison<TypeConseilDeClasse>* IndexSessionExtrait;

protected:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
};
