// A block's single values go to and come from the file as its value table
// describes them: the stored form names the value index, the member and
// its type follow from the table, and a value read goes through the
// block's generic setter (which compares, records and derives).
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/stored/parameters/NetParametresBase.h"

template <class M, class B>
M B::*MembreDecrit(Cardinal AIndice)
{
  const auto* valeur = dynamic_cast<const TValeurParametreTypee<B, M>*>(B::Description().Trouver(AIndice));
  XI_VERIFIE(valeur, "valeur stockée absente de la table du bloc, ou d'un autre type");
  return valeur->Membre;
}

template <class M, class B>
void EcrireDecrite(IFormatterTypesSimples& F, const B& ABloc, Cardinal AIndice)
{
  EcrireStocke(F, ABloc.*MembreDecrit<M, B>(AIndice));
}

template <class M, class B>
void LireDecrite(IFormatterTypesSimples& F, B& ABloc, Cardinal AIndice)
{
  const M valeur = LireStocke<M>(F);
  ABloc.ModifierValeur(AIndice, MembreDecrit<M, B>(AIndice), valeur);
}

template <class M, class B>
const M& ValeurDecrite(const B& ABloc, Cardinal AIndice)
{
  return ABloc.*MembreDecrit<M, B>(AIndice);
}

// A set stored as a cardinal, bit n for the member of ordinal n: only the
// bits of existing members are kept.
template <class S>
S EnsembleDepuisCardinal(Cardinal AValeur)
{
  return CodecEnsembleCardinal<S>::DepuisCardinal(AValeur);
}

template <class S>
Cardinal EnsembleEnCardinal(const S& AValeur)
{
  return CodecEnsembleCardinal<S>::EnCardinal(AValeur);
}

// An enumeration stored as a cardinal of which only the low byte counts.
template <class E, class B>
void EcrireDecriteEnum(IFormatterTypesSimples& F, const B& ABloc, Cardinal AIndice)
{
  EcrireStocke(F, static_cast<Cardinal>(ValeurDecrite<E>(ABloc, AIndice)));
}

template <class E, class B>
void LireDecriteEnum(IFormatterTypesSimples& F, B& ABloc, Cardinal AIndice)
{
  const E valeur = static_cast<E>(LireStocke<Cardinal>(F) & 0xFF);
  ABloc.ModifierValeur(AIndice, MembreDecrit<E, B>(AIndice), valeur);
}

// A set of up to 64 members stored as bits of a 64-bit value: only the
// bits of existing members are kept.
template <class S>
S EnsembleDepuisBits(UInt64 AValeur)
{
  S ensemble;
  for (int e = 0; e < S::NombreElementsPossibles && e < 64; ++e)
    if (AValeur & (UInt64{1} << e))
      ensemble.Inclure(e);
  return ensemble;
}

template <class S>
UInt64 EnsembleEnBits(const S& AValeur)
{
  UInt64 bits = 0;
  for (int e = 0; e < S::NombreElementsPossibles && e < 64; ++e)
    if (AValeur.Contient(e))
      bits |= UInt64{1} << e;
  return bits;
}
