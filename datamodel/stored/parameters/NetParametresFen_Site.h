// "SIT": how moves between sites are allowed; timetable bases before 16
// kept 40 raw bytes and no tag.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresSite : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresSite, TNetParametresBaseFenmor)

  TNetParametresSite(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                     TParametresSite* ABloc);

  // The 40-byte layout of timetable bases before 16, also read in place by
  // their flat layout. False, nothing read nor handed over, when the
  // stream holds fewer bytes.
  Boolean LireAncien(IFormatterTypesSimples& F);

protected:
  Boolean TagStocke() const override;
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresSite* FParametres;
};
