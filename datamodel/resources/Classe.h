// The classes of the school. Declared here as far as the services, staff
// relations and subject constraints need it: a name, a level, and the
// protected empty class; the school model completes it.
#pragma once

#include "datamodel/timetable/Niveau.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeClasse
{
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroNiveau = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeClasse*);

class TXiClasse : public TXiFen<TypeClasse>
{
  XI_DECLARER_CLASSE(TXiClasse, TXiFen<TypeClasse>)

  static constexpr Integer cReserveClasseVide = 0;

  explicit TXiClasse(TXiNiveau* ANiveaux);

  Cardinal ClasseVide() const { return NumeroReserve(cReserveClasseVide); }
  void NoterClasseVide(Cardinal ANumero) { NoterReserve(cReserveClasseVide, ANumero); }
  // Exactly that name; 0 when none.
  Cardinal ClasseDeNom(const String& ANom);
  TCardinalDynArray ClassesDuNiveau(Cardinal ANiveau);
  Cardinal NiveauDeLaClasse(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeClasse::NumeroNiveau); }

  TIndexComparaison<TypeClasse>* IndexNom;
  TIndexComparaison<TypeClasse>* IndexNiveau;
};
