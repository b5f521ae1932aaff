// The association of 32-bit unsigned keys to sets of elements 0 to 255 (32
// bytes, element e at bit e mod 8 of byte e div 8), a member of the family
// of associations. It may tell a descendant of the values it lets go of.
#pragma once

#include "foundation/containers/Associations.h"
#include "foundation/containers/EnsembleBits.h"

using TypeEnsembleOctets = TEnsembleBits<Byte, 256>;

// Equal when all 256 bits are; otherwise the lowest element held by one
// set only decides, and the set that holds it sorts first.
template <>
struct TOrdreAssociation<TypeEnsembleOctets>
{
  static Integer Comparer(const TypeEnsembleOctets& A, const TypeEnsembleOctets& B);
};

using TAssociationGeneriqueCardinalSet = TAssociationGenerique<Cardinal, TypeEnsembleOctets>;

class TAssociationCardinalSet_BASE : public TAssociationGeneriqueCardinalSet
{
  XI_DECLARER_CLASSE(TAssociationCardinalSet_BASE, TAssociationGeneriqueCardinalSet)

  // The empty set stands for none; one value per key; no value order; no
  // removal told.
  TAssociationCardinalSet_BASE();
  // AValeursTriees: keeps the value order (needed to walk distinct values).
  // ANotifierSuppressions: SurSuppressionValeur hears of the values let go.
  TAssociationCardinalSet_BASE(const TypeEnsembleOctets& ADefaut, Boolean AValeursTriees, Boolean ANotifierSuppressions,
                               Boolean AClesUniques);

  using inherited::GetValeur;
  void GetValeur(Cardinal ACle, TypeEnsembleOctets& AValeur) const { AValeur = GetValeur(ACle); }
  // The key's value united with AElements, stored and answered.
  TypeEnsembleOctets AjouterElements(Cardinal ACle, const TypeEnsembleOctets& AElements);

protected:
  // Told of a value other than the default that no couple holds any more,
  // and of each distinct value when the association is emptied; nothing here.
  virtual void SurSuppressionValeur(const TypeEnsembleOctets& AValeur);

private:
  void LibererValeur(TypeEnsembleOctets& AValeur) override { SurSuppressionValeur(AValeur); }
};

class TAssociationCardinalSet : public TAssociationCardinalSet_BASE
{
  XI_DECLARER_CLASSE(TAssociationCardinalSet, TAssociationCardinalSet_BASE)
  using inherited::inherited;
};

extern template class TAssociationGenerique<Cardinal, TypeEnsembleOctets>;
