#include "datamodel/stored/parameters/NetParametresFen_Previsionnel.h"

#include "datamodel/parameters/ParametresPrevisionnel.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresPrevisionnel::TNetParametresPrevisionnel(const TypeContexteNetParametres& AContexte,
                                                       const TypeBlocsParametresFen& ABlocs,
                                                       TParametresPrevisionnel* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"PRV", ABloc), FParametres(ABloc)
{
}

void TNetParametresPrevisionnel::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresPrevisionnel;
  const TypePreferencesPrev& preferences = FParametres->PreferencesPrev();
  EcrireStocke(F, preferences.CalculParClassePrev);
  EcrireStocke(F, EnsembleEnCardinal(preferences.ColsMasquees));
  EcrireStocke(F, preferences.DateDerniereRecup);
  EcrireDecrite<Boolean>(F, *FParametres, T::iAffecterServicesSansDiscipline);
  EcrireDecrite<Boolean>(F, *FParametres, T::iTenirCompteIndisposRepartition);
  EcrireDecrite<Double>(F, *FParametres, T::iTotalDGH);
  EcrireDecrite<Double>(F, *FParametres, T::iTotalHS);
  EcrireDecrite<Cardinal>(F, *FParametres, T::iNombreElevesParClasseParDefaut);
  EcrireDecrite<Cardinal>(F, *FParametres, T::iNombreElevesParGroupeParDefaut);
}

void TNetParametresPrevisionnel::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresPrevisionnel;
  TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = LireBooleen(F);
  preferences.ColsMasquees = EnsembleDepuisCardinal<TypeOptionsColService>(LireStocke<Cardinal>(F));
  preferences.DateDerniereRecup = LireStocke<Double>(F);
  FParametres->ModifierPreferences(preferences);
  LireDecrite<Boolean>(F, *FParametres, T::iAffecterServicesSansDiscipline);
  LireDecrite<Boolean>(F, *FParametres, T::iTenirCompteIndisposRepartition);
  LireDecrite<Double>(F, *FParametres, T::iTotalDGH);
  LireDecrite<Double>(F, *FParametres, T::iTotalHS);
  LireDecrite<Cardinal>(F, *FParametres, T::iNombreElevesParClasseParDefaut);
  LireDecrite<Cardinal>(F, *FParametres, T::iNombreElevesParGroupeParDefaut);
}
