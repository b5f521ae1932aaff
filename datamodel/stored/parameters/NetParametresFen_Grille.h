// "GRL": the shape of the weekly grid, the lunch break and its services.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresGrille : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresGrille, TNetParametresBaseFenmor)

  TNetParametresGrille(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                       TParametresGrille* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresGrille* FParametres;
};
