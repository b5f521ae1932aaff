// "ABS": the pupil-absence settings; older layouts hold fewer values.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresAbsenceEleve : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresAbsenceEleve, TNetParametresBaseFenmor)

  TNetParametresAbsenceEleve(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                             TParametresAbsenceEleve* ABloc);

  // The program option that keeps the block's value of value kind 8 on
  // writing (true is written otherwise).
  void SetOptionValeurStage(Boolean AValeur) { FOptionValeurStage = AValeur; }

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresAbsenceEleve* FParametres;
  Boolean FOptionValeurStage = false;
};
