// The staff's authorisation profiles. Declared here as far as the staff
// table needs it: a label and the number of the default profile; the
// people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeAutorisationPersonnel
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationPersonnel*);

class TXiAutorisationPersonnel : public TXiFen<TypeAutorisationPersonnel>
{
  XI_DECLARER_CLASSE(TXiAutorisationPersonnel, TXiFen<TypeAutorisationPersonnel>)

  static constexpr Integer cReserveProfilParDefaut = 0;

  TXiAutorisationPersonnel() : TXiFen<TypeAutorisationPersonnel>(1)
  {
    DeclarerTableDeMemeType<TXiAutorisationPersonnel>();
    ProtegerReserves(false, true);
  }

  // 0 until the initial rows exist.
  Cardinal ProfilParDefaut() const { return NumeroReserve(cReserveProfilParDefaut); }
  void NoterProfilParDefaut(Cardinal ANumero) { NoterReserve(cReserveProfilParDefaut, ANumero); }
};
