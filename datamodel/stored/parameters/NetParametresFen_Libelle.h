// "LIBL": the fortnight names, the hour labels of the places and the sequence labels.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresLibelle : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresLibelle, TNetParametresBaseFenmor)

  TNetParametresLibelle(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                        TParametresLibelle* ABloc);

  // The two older parts of the timetabling product's flat layout (files
  // below 16): the names of the fortnight weeks; then ANombre texts the
  // program no longer uses, read and dropped. False when the stream ends
  // first; the names are handed over only when both were read.
  Boolean LireAncienNomsQuinzaines(IFormatterTypesSimples& F);
  Boolean LireAncienTextes(IFormatterTypesSimples& F, Integer ANombre);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  void LireAncienDalmire(IFormatterTypesSimples& F);

  TParametresLibelle* FParametres;
};
