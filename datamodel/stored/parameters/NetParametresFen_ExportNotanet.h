// "EXP": the diploma export options.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresExportNotanet : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresExportNotanet, TNetParametresBaseFenmor)

  TNetParametresExportNotanet(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                              TParametresExportNotanet* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresExportNotanet* FParametres;
};
