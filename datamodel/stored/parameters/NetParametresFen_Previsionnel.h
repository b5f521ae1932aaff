// "PRV": the forecast settings.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresPrevisionnel : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresPrevisionnel, TNetParametresBaseFenmor)

  TNetParametresPrevisionnel(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                             TParametresPrevisionnel* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresPrevisionnel* FParametres;
};
