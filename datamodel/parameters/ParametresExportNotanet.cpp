#include "datamodel/parameters/ParametresExportNotanet.h"

const TDescriptionParametres<TParametresExportNotanet>& TParametresExportNotanet::Description()
{
  using T = TParametresExportNotanet;
  static const TDescriptionParametres<TParametresExportNotanet> d{
    Valeur<CodecEnumCardinal<TypeOptionExportMMNonCalculees>>(iOptionExportMMNonCalculees,
                                                              &T::FOptionExportMMNonCalculees, PasDExport),
    Valeur(iOptionExportMMFacultative, &T::FOptionExportMMFacultative, false)};
  return d;
}

void TParametresExportNotanet::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  // An option this program does not know is ignored, as an unknown change is.
  if (AIndice == iOptionExportMMNonCalculees && AParametres.GetCardinal(u"") > ExportSouple)
    return;
  AppliquerValeurDecrite(AIndice, AParametres);
}

void TParametresExportNotanet::ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption)
{
  ModifierValeur(iOptionExportMMNonCalculees, &TParametresExportNotanet::FOptionExportMMNonCalculees, AOption);
}

void TParametresExportNotanet::ModifierOptionExportMMFacultative(Boolean AFacultative)
{
  ModifierValeur(iOptionExportMMFacultative, &TParametresExportNotanet::FOptionExportMMFacultative, AFacultative);
}
