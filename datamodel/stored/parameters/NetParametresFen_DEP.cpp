#include "datamodel/stored/parameters/NetParametresFen_DEP.h"

#include "datamodel/parameters/ParametresDEP.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresDEP::TNetParametresDEP(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                                     TParametresDEP* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"DEP", ABloc), FParametres(ABloc)
{
}

void TNetParametresDEP::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresDEP;
  EcrireDecrite<Double>(F, *FParametres, T::iSeuilDEP);
  EcrireCanary(F);
  TArrayDemiJourOfTDateTime jours;
  jours.Assign(FParametres->JoursFermeture());
  jours.Serialiser(Intf<IFormatter>(&dynamic_cast<IFormatter&>(F)), &TFSComplet::InfoFormat);
  EcrireCanary(F);
  EcrireDecrite<Integer>(F, *FParametres, T::iNbDemiJourneesOuvrees);
}

void TNetParametresDEP::LireValeurs(IFormatterTypesSimples& F)
{
  // Before 20 the values came with the year block.
  if (Avant({20, 0, 0, 0}))
    return;
  using T = TParametresDEP;
  LireDecrite<Double>(F, *FParametres, T::iSeuilDEP);
  LireCanary(F);
  TArrayDemiJourOfTDateTime jours;
  jours.Deserialiser(Intf<IFormatter>(&dynamic_cast<IFormatter&>(F)), &TFSComplet::InfoFormat);
  LireCanary(F);
  FParametres->SetJoursFermeture(jours);
  LireDecrite<Integer>(F, *FParametres, T::iNbDemiJourneesOuvrees);
}
