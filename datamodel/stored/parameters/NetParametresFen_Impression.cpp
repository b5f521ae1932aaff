#include "datamodel/stored/parameters/NetParametresFen_Impression.h"

#include "datamodel/parameters/ParametresImpression.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresImpression::TNetParametresImpression(const TypeContexteNetParametres& AContexte,
                                                   const TypeBlocsParametresFen& ABlocs, TParametresImpression* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"IMP", ABloc), FParametres(ABloc)
{
}

namespace {
template <class S>
void EcrireParamImpService(IFormatterTypesSimples& F, const TypeParamImpService<S>& AParam)
{
  EcrireStocke(F, AParam.ImprimerAnnotation);
  EcrireStocke(F, EnsembleEnCardinal(AParam.OptionsService));
  EcrireStocke(F, EnsembleEnCardinal(AParam.OptionsSousService));
}
} // namespace

void TNetParametresImpression::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresImpression;
  EcrireDecrite<Boolean>(F, *FParametres, T::iImprimerMoyenneGenerale);
  EcrireDecrite<Boolean>(F, *FParametres, T::iImpressionAlarmeSurNombrePages);
  EcrireDecrite<Cardinal>(F, *FParametres, T::iImpressionSeuilAlarmeSurNombrePages);
  EcrireCanary(F);
  EcrireParamImpService(F, FParametres->ParamImpServicesReleve());
  EcrireCanary(F);
  EcrireCanary(F);
  EcrireParamImpService(F, FParametres->ParamImpBulletin());
  EcrireCanary(F);
}

void TNetParametresImpression::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresImpression;
  LireDecrite<Boolean>(F, *FParametres, T::iImprimerMoyenneGenerale);
  LireDecrite<Boolean>(F, *FParametres, T::iImpressionAlarmeSurNombrePages);
  LireDecrite<Cardinal>(F, *FParametres, T::iImpressionSeuilAlarmeSurNombrePages);
  LireCanary(F);
  // The setters keep only the bits of existing members.
  {
    const Boolean annotation = LireBooleen(F);
    const Cardinal service = LireStocke<Cardinal>(F);
    const Cardinal sousService = LireStocke<Cardinal>(F);
    LireCanary(F);
    FParametres->ModifierParamImpServicesReleve(annotation, service, sousService);
  }
  LireCanary(F);
  const Boolean annotation = LireBooleen(F);
  const Cardinal service = LireStocke<Cardinal>(F);
  const Cardinal sousService = LireStocke<Cardinal>(F);
  LireCanary(F);
  FParametres->ModifierParamImpBulletin(annotation, service, sousService);
}
