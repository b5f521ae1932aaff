// "NOT": the grading settings; older layouts hold fewer values.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresNotation : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresNotation, TNetParametresBaseFenmor)

  TNetParametresNotation(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                         TParametresNotation* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresNotation* FParametres;
};
