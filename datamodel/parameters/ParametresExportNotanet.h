// How marks go to the ministry's diploma system: what to do with the
// averages that could not be computed, and whether optional subjects go too.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

enum TypeOptionExportMMNonCalculees : Byte
{
  PasDExport,
  ExportObligatoire,
  ExportSouple
};

class TParametresExportNotanet : public TParametresDecrits<TParametresExportNotanet>
{
  XI_DECLARER_CLASSE(TParametresExportNotanet, TParametresDecrits<TParametresExportNotanet>)

  enum : Cardinal
  {
    iOptionExportMMNonCalculees = 0,
    iOptionExportMMFacultative = 1
  };

  TParametresExportNotanet() = default;

  static const TDescriptionParametres<TParametresExportNotanet>& Description();

  void InitialiserParDefaut() override { InitialiserValeursDecrites(); }
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresExportNotanet& AAutre) const { return ValeursDecritesEgales(AAutre); }

  // Recorded as a Cardinal.
  void ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption);
  void ModifierOptionExportMMFacultative(Boolean AFacultative);

  TypeOptionExportMMNonCalculees OptionExportMMNonCalculees() const { return FOptionExportMMNonCalculees; }
  Boolean OptionExportMMFacultative() const { return FOptionExportMMFacultative; }

private:
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = PasDExport;
  Boolean FOptionExportMMFacultative = false;
};
