// "LIBL": the fortnight names, the hour labels of the places and the sequence labels.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresLibelle : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresLibelle, TNetParametresBaseFenmor)

  TNetParametresLibelle(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                        TParametresLibelle* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  void LireAncienDalmire(IFormatterTypesSimples& F);

  TParametresLibelle* FParametres;
};
