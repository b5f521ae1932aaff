// "CALC": the calculator options, weights, relaxations and priorities.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresCalculateur : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresCalculateur, TNetParametresBaseFenmor)

  TNetParametresCalculateur(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                            TParametresCalculateur* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresCalculateur* FParametres;
};
