// "PCF": base-wide switches; six stored layouts.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresConfiguration : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresConfiguration, TNetParametresBaseFenmor)

  TNetParametresConfiguration(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                              TParametresConfiguration* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresConfiguration* FParametres;
};
