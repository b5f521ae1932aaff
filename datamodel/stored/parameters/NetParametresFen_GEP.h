// "PGEP": the ministry service import settings.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresGEP : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresGEP, TNetParametresBaseFenmor)

  TNetParametresGEP(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                    TParametresGEP* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresGEP* FParametres;
};
