#include "datamodel/stored/parameters/NetParametresFen_ExportNotanet.h"

#include "datamodel/parameters/ParametresExportNotanet.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresExportNotanet::TNetParametresExportNotanet(const TypeContexteNetParametres& AContexte,
                                                         const TypeBlocsParametresFen& ABlocs,
                                                         TParametresExportNotanet* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"EXP", ABloc), FParametres(ABloc)
{
}

void TNetParametresExportNotanet::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresExportNotanet;
  EcrireDecriteEnum<TypeOptionExportMMNonCalculees>(F, *FParametres, T::iOptionExportMMNonCalculees);
  EcrireDecrite<Boolean>(F, *FParametres, T::iOptionExportMMFacultative);
}

void TNetParametresExportNotanet::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresExportNotanet;
  LireDecriteEnum<TypeOptionExportMMNonCalculees>(F, *FParametres, T::iOptionExportMMNonCalculees);
  LireDecrite<Boolean>(F, *FParametres, T::iOptionExportMMFacultative);
}
