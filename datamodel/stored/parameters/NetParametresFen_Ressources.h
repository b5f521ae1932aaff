// "RESS": how class parts and groups are named, and the default teacher quota.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

class TNetParametresRessources : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresRessources, TNetParametresBaseFenmor)

  TNetParametresRessources(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                           TParametresRessources* ABloc);

  // The two older parts of the timetabling product's flat layout (files
  // below 16), without canaries: the naming of class parts (the values
  // of this block's first group, in its order), then the naming of groups
  // (four bytes of pattern and the suffix). Texts converted as every
  // layout before 22. Each answers false at its first short read and then
  // hands nothing over.
  Boolean LireAncienNommageParties(IFormatterTypesSimples& F);
  Boolean LireAncienNommageGroupes(IFormatterTypesSimples& F);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresRessources* FParametres;
};
