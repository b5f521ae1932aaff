#include "datamodel/stored/parameters/NetParametresFen_Brevet.h"

#include "datamodel/parameters/ParametresBrevet.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresBrevet::TNetParametresBrevet(const TypeContexteNetParametres& AContexte,
                                           const TypeBlocsParametresFen& ABlocs, TParametresBrevet* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"BRE", ABloc), FParametres(ABloc)
{
}

void TNetParametresBrevet::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresBrevet;
  EcrireDecriteEnum<TypeArrondiBrevet>(F, *FParametres, T::iArrondiGeneral);
  EcrireCanary(F);
  EcrireStocke(F, FParametres->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2));
  EcrireStocke(F, FParametres->GetSeuilAffectationMaitrise(Aff_Auto_Avis));
  EcrireCanary(F);
  EcrireDecrite<Boolean>(F, *FParametres, T::iMasquerMatiereHistoireDesArts);
}

void TNetParametresBrevet::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresBrevet;
  LireDecriteEnum<TypeArrondiBrevet>(F, *FParametres, T::iArrondiGeneral);
  LireCanary(F);
  const Cardinal maitrise = LireStocke<Cardinal>(F);
  const Cardinal avis = LireStocke<Cardinal>(F);
  LireCanary(F);
  FParametres->SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, maitrise);
  FParametres->SetSeuilAffectationMaitrise(Aff_Auto_Avis, avis);
  LireDecrite<Boolean>(F, *FParametres, T::iMasquerMatiereHistoireDesArts);
}
