#include "datamodel/stored/parameters/NetParametresFen_Statistiques.h"

#include "datamodel/parameters/ParametresStatistiques.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresStatistiques::TNetParametresStatistiques(const TypeContexteNetParametres& AContexte,
                                                       const TypeBlocsParametresFen& ABlocs,
                                                       TParametresStatistiques* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"STAT", ABloc), FParametres(ABloc)
{
}

void TNetParametresStatistiques::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresStatistiques;
  EcrireDecrite<Boolean>(F, *FParametres, T::iCompterTrousAutourDPProf);
  EcrireDecrite<Boolean>(F, *FParametres, T::iCompterTrousAutourDPClasse);
}

void TNetParametresStatistiques::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresStatistiques;
  LireDecrite<Boolean>(F, *FParametres, T::iCompterTrousAutourDPProf);
  LireDecrite<Boolean>(F, *FParametres, T::iCompterTrousAutourDPClasse);
}
