#include "foundation/Associations.h"

template class TAssociationGenerique<Cardinal, Cardinal>;
template class TAssociationGenerique<String, Cardinal>;
template class TAssociationGenerique<TClass, TClass>;
template class TAssociationGenerique<TObject*, TClass>;
template class TAssociationGenerique<String, TObject*, TLiberationObjet>;
template class TAssociationGenerique<Cardinal, TObject*, TLiberationObjet>;
template class TAssociationGenerique<Cardinal, TypeDomaine>;
template class TAssociationGenerique<TClass, TObject*, TLiberationObjet>;

Boolean TAssociationStringObject_BASE::Extraire(const String& ACle, TObject* AValeur)
{
  Integer pos;
  if (!ChercherCouple(ACle, AValeur, pos))
    return false;
  const Boolean proprietaire = FProprietaire;
  FProprietaire = false;
  try
  {
    RetirerCouple(pos);
  }
  catch (...)
  {
    FProprietaire = proprietaire;
    throw;
  }
  FProprietaire = proprietaire;
  return true;
}

Boolean TAssociationCardinalObjet_BASE::AjouterAssociation(TAssociationCardinalObjet_BASE& ASource)
{
  if (!Egales(ASource.FValeurDefaut, FValeurDefaut))
    return false;
  // Taking objects from an association that owns them would give them two owners.
  if (FProprietaire && ASource.FProprietaire && &ASource != this)
    throw EInvalidOperation(RS_AssociationDeuxProprietaires);
  return !ASource.Parcourir(
      [this](Cardinal ACle, TObject* AValeur, void*) {
        if (!FClefsUniques)
        {
          SetAssocies(ACle, AValeur, true);
          return false;
        }
        Integer pos;
        if (!ChercherClef(ACle, pos))
        {
          InsererCouple(ACle, AValeur, pos);
          return false;
        }
        // A key holding another object stops the walk.
        return !Egales(CoupleParClef(pos).Valeur, AValeur);
      },
      nullptr);
}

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
