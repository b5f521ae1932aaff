#include "datamodel/stored/parameters/NetParametresFen_GEP.h"

#include "datamodel/parameters/ParametresGEP.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresGEP::TNetParametresGEP(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                                     TParametresGEP* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"PGEP", ABloc), FParametres(ABloc)
{
}

void TNetParametresGEP::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresGEP;
  EcrireDecrite<Boolean>(F, *FParametres, T::iConformiteMEFSDepuisGEP);
  EcrireDecrite<Cardinal>(F, *FParametres, T::iNumeroServiceGEPAGenerer);
  EcrireDecrite<Boolean>(F, *FParametres, T::iBaseCreeeAPartirDePROECO);
}

void TNetParametresGEP::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresGEP;
  LireDecrite<Boolean>(F, *FParametres, T::iConformiteMEFSDepuisGEP);
  LireDecrite<Cardinal>(F, *FParametres, T::iNumeroServiceGEPAGenerer);
  LireDecrite<Boolean>(F, *FParametres, T::iBaseCreeeAPartirDePROECO);
  // The version of the import, no longer used.
  if (Avant({22}))
    LireStocke<Cardinal>(F);
}
