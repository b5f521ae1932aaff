// "BRE": the national-diploma settings.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresBrevet : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresBrevet, TNetParametresBaseFenmor)

  TNetParametresBrevet(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                       TParametresBrevet* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresBrevet* FParametres;
};
