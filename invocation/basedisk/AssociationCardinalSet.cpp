#include "invocation/basedisk/AssociationCardinalSet.h"

#include <bit>

template class TAssociationGenerique<Cardinal, TypeEnsembleOctets>;

Integer TOrdreAssociation<TypeEnsembleOctets>::Comparer(const TypeEnsembleOctets& A, const TypeEnsembleOctets& B)
{
  const auto& a = A.Mots();
  const auto& b = B.Mots();
  for (std::size_t i = 0; i < a.size(); ++i)
  {
    const unsigned difference = static_cast<unsigned>(a[i] ^ b[i]);
    if (difference != 0)
    {
      const unsigned plusBas = difference & (~difference + 1u);
      return (a[i] & plusBas) != 0 ? -1 : 1;
    }
  }
  return 0;
}

// The removal hook of the design is its release of owned values: the
// association "owns" its values exactly when removals are told.
TAssociationCardinalSet_BASE::TAssociationCardinalSet_BASE() : inherited(TypeEnsembleOctets(), true, false, false)
{
}

TAssociationCardinalSet_BASE::TAssociationCardinalSet_BASE(const TypeEnsembleOctets& ADefaut, Boolean AValeursTriees,
                                                           Boolean ANotifierSuppressions, Boolean AClesUniques)
  : inherited(ADefaut, AClesUniques, ANotifierSuppressions, AValeursTriees)
{
}

TypeEnsembleOctets TAssociationCardinalSet_BASE::AjouterElements(Cardinal ACle, const TypeEnsembleOctets& AElements)
{
  const TypeEnsembleOctets valeur = GetValeur(ACle) + AElements;
  SetValeur(ACle, valeur);
  return valeur;
}

void TAssociationCardinalSet_BASE::SurSuppressionValeur(const TypeEnsembleOctets&)
{
}
