// "IMP": the options of the statement and report-card printing services.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresImpression : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresImpression, TNetParametresBaseFenmor)

  TNetParametresImpression(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                           TParametresImpression* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresImpression* FParametres;
};
