// The students' contracts, which groups are tied to. Declared here as far as
// the groups need it: a name and the protected contract with an empty name,
// the default of a new group; the students model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeContrat
{
  Cardinal Ident = 0;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeContrat*);

class TXiContrat : public TXiFen<TypeContrat>
{
  XI_DECLARER_CLASSE(TXiContrat, TXiFen<TypeContrat>)

  static constexpr Integer cReserveContratVide = 0;

  TXiContrat();

  // 0 while the initial articles have not run.
  Cardinal ContratVide() const { return NumeroReserve(cReserveContratVide); }
  void NoterContratVide(Cardinal ANumero) { NoterReserve(cReserveContratVide, ANumero); }
  // Exactly that name; 0 when none.
  Cardinal ContratDeNom(const String& ANom);

  TIndexComparaison<TypeContrat>* IndexNom;
};
