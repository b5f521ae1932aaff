#include "foundation/time/AssociationsDomaines.h"

template class TAssociationGenerique<Cardinal, TypeDomaine>;
template class TypeMapping<Cardinal, TypeDomaine, TOrdreMapping<Cardinal>, void>;

TypeDomaine TAssociationCardinalDomaine_BASE::AjouterSemaine(Cardinal ACle, Cardinal ASemaine)
{
  TypeDomaine domaine = GetValeur(ACle);
  domaine.AjouterSemaine(ASemaine);
  SetValeur(ACle, domaine);
  return domaine;
}

TypeDomaine TAssociationCardinalDomaine_BASE::AjouterDomaine(Cardinal ACle, const TypeDomaine& ADomaine)
{
  TypeDomaine domaine = GetValeur(ACle);
  domaine.AjouterDomaine(ADomaine);
  SetValeur(ACle, domaine);
  return domaine;
}

TypeDomaine TAssociationCardinalDomaine_BASE::EnleverDomaine(Cardinal ACle, const TypeDomaine& ADomaine)
{
  TypeDomaine domaine = GetValeur(ACle);
  domaine.EnleverDomaine(ADomaine);
  SetValeur(ACle, domaine);
  return domaine;
}

TypeNumerosEtDomaines TAssociationCardinalDomaine_BASE::NumerosEtDomaines() const
{
  TypeListeNumerosEtDomaines liste;
  liste.Clear();
  for (Integer i = 0; i < FNbCouples; ++i)
  {
    const TypeCouple& c = CoupleParClef(i);
    liste.Ajouter(c.Cle, c.Valeur, 0);
  }
  return liste.Items();
}
