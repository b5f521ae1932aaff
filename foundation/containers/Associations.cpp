#include "foundation/containers/Associations.h"

template class TAssociationGenerique<Cardinal, Cardinal>;
template class TAssociationGenerique<String, Cardinal>;
template class TAssociationGenerique<TClass, TClass>;
template class TAssociationGenerique<TObject*, TClass>;
template class TAssociationGenerique<String, TObject*, TLiberationObjet>;
template class TAssociationGenerique<Cardinal, TObject*, TLiberationObjet>;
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
