// "RESS": how class parts and groups are named, and the default teacher quota.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresRessources : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresRessources, TNetParametresBaseFenmor)

  TNetParametresRessources(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                           TParametresRessources* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresRessources* FParametres;
};
