// "STAT": the two statistics flags.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresStatistiques : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresStatistiques, TNetParametresBaseFenmor)

  TNetParametresStatistiques(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                             TParametresStatistiques* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresStatistiques* FParametres;
};
