// The grade-sheet templates. Declared here as far as the classes need it:
// a label and the protected template "Standard", the default of a new
// class; the grades model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_MaquetteReleveStandard, u"Standard");

struct TypeMaquetteReleve
{
  Cardinal Ident = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeMaquetteReleve*);

class TXiMaquetteReleve : public TXiFen<TypeMaquetteReleve>
{
  XI_DECLARER_CLASSE(TXiMaquetteReleve, TXiFen<TypeMaquetteReleve>)

  static constexpr Integer cReserveStandard = 0;

  TXiMaquetteReleve();

  // 0 while the initial articles have not run.
  Cardinal MaquetteStandard() const { return NumeroReserve(cReserveStandard); }
  void NoterMaquetteStandard(Cardinal ANumero) { NoterReserve(cReserveStandard, ANumero); }
  // Exactly that label; 0 when none.
  Cardinal MaquetteDeLibelle(const String& ALibelle);

  TIndexComparaison<TypeMaquetteReleve>* IndexLibelle;
};
