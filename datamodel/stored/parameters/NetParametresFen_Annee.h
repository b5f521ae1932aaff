// "ANNEE": the school year, its week alternations and notation periods; older layouts also carried grid and "DEP"
// values.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresAnnee : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresAnnee, TNetParametresBaseFenmor)

  TNetParametresAnnee(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                      TParametresAnnee* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  void LireAncienDalmire(IFormatterTypesSimples& F);

  TParametresAnnee* FParametres;
};
