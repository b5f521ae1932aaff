#include "datamodel/stored/parameters/NetParametresFen_Contact.h"

#include "datamodel/parameters/ParametresContact.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresContact::TNetParametresContact(const TypeContexteNetParametres& AContexte,
                                             const TypeBlocsParametresFen& ABlocs, TParametresContact* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"CTCT", ABloc), FParametres(ABloc)
{
}

void TNetParametresContact::EcrireValeurs(IFormatterTypesSimples& F)
{
  EcrireDecrite<String>(F, *FParametres, TParametresContact::iIndicatifTelephonique);
}

void TNetParametresContact::LireValeurs(IFormatterTypesSimples& F)
{
  LireDecrite<String>(F, *FParametres, TParametresContact::iIndicatifTelephonique);
}
