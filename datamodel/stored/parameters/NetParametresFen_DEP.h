// "DEP": the absenteeism survey; never in the parameter section (older bases carried its values in other blocks), but
// reached by commands and snapshots.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresDEP : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresDEP, TNetParametresBaseFenmor)

  TNetParametresDEP(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                    TParametresDEP* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresDEP* FParametres;
};
