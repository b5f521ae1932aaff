// "CTCT": the contact text.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresContact : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresContact, TNetParametresBaseFenmor)

  TNetParametresContact(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                        TParametresContact* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresContact* FParametres;
};
