// A growable array of small values kept in blocks of a fixed size, each a
// ring: reading a position costs a shift and a mask, and inserting or
// removing in the middle shifts the elements of one block only, then passes
// one element from block to block by moving their ring starts. Random
// insertion into n elements thus costs about B + n / B moves instead of
// n / 2, so that filling a sorted index in random order is no longer
// quadratic. Every block but the last is full.
//
// Passing an element on visits each following block, scattered in memory,
// while a shift within a block is one move of memory: blocks of 2048 halve
// the visits of an insertion among a million elements, and the longer
// shifts cost less than the visits saved.
#pragma once

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

template <class T, unsigned ADecalageBloc = 11>
class TTableauParBlocs
{
  static_assert(std::is_trivially_copyable_v<T>, "values are moved byte-wise");

public:
  static constexpr std::size_t TailleBloc = std::size_t{1} << ADecalageBloc;

  TTableauParBlocs() = default;
  explicit TTableauParBlocs(const std::vector<T>& AValeurs) { Assigner(AValeurs); }

  Integer Nombre() const { return static_cast<Integer>(FNombre); }

  T operator[](Integer APos) const { return FValeurs[Physique(static_cast<std::size_t>(APos))]; }

  void Assigner(const std::vector<T>& AValeurs)
  {
    const std::size_t nbBlocs = (AValeurs.size() + TailleBloc - 1) / TailleBloc;
    FValeurs.assign(nbBlocs * TailleBloc, T{});
    FDebuts.assign(nbBlocs, 0);
    std::copy(AValeurs.begin(), AValeurs.end(), FValeurs.begin());
    FNombre = AValeurs.size();
  }

  // Keeps the room.
  void Vider()
  {
    FNombre = 0;
    std::fill(FDebuts.begin(), FDebuts.end(), 0);
  }

  // 0 <= APos <= Nombre().
  void Inserer(Integer APos, T AValeur)
  {
    const std::size_t pos = static_cast<std::size_t>(APos);
    XI_ASSERT(pos <= FNombre, "insertion hors du tableau par blocs");
    if (FNombre == FDebuts.size() * TailleBloc)
    {
      FValeurs.resize(FValeurs.size() + TailleBloc);
      FDebuts.push_back(0);
    }
    const std::size_t bloc = pos >> ADecalageBloc;
    const std::size_t dernier = FNombre >> ADecalageBloc;
    if (bloc == dernier)
    {
      // The last block has room on both sides of its ring: the shorter
      // side of the place moves (an array of one block, a small one, pays
      // half the moves).
      const std::size_t indice = pos & cMasque;
      const std::size_t nombre = FNombre & cMasque;
      if (indice < nombre - indice)
      {
        FDebuts[bloc] = static_cast<std::uint32_t>((FDebuts[bloc] - 1) & cMasque);
        DecalerAGauche(bloc, 0, indice);
      }
      else
        DecalerADroite(bloc, indice, nombre);
      Element(bloc, indice) = AValeur;
      ++FNombre;
      return;
    }
    // Within its full block the value takes its place and the block's last
    // one passes on.
    const std::size_t fin = TailleBloc - 1;
    T report = Element(bloc, TailleBloc - 1);
    DecalerADroite(bloc, pos & cMasque, fin);
    Element(bloc, pos & cMasque) = AValeur;
    // Each following block takes the value passed at its front, by moving
    // its ring start back, and passes its last one on; the last block has
    // room for it.
    for (std::size_t b = bloc + 1; b <= dernier; ++b)
    {
      const T suivant = Element(b, TailleBloc - 1);
      FDebuts[b] = static_cast<std::uint32_t>((FDebuts[b] - 1) & cMasque);
      Element(b, 0) = report;
      report = suivant;
    }
    ++FNombre;
  }

  // 0 <= APos < Nombre().
  void Supprimer(Integer APos)
  {
    const std::size_t pos = static_cast<std::size_t>(APos);
    XI_ASSERT(pos < FNombre, "retrait hors du tableau par blocs");
    const std::size_t bloc = pos >> ADecalageBloc;
    const std::size_t dernier = (FNombre - 1) >> ADecalageBloc;
    if (bloc == dernier)
    {
      // As for an insertion, the shorter side closes the gap.
      const std::size_t indice = pos & cMasque;
      const std::size_t fin = (FNombre - 1) & cMasque;
      if (indice < fin - indice)
      {
        DecalerADroite(bloc, 0, indice);
        FDebuts[bloc] = static_cast<std::uint32_t>((FDebuts[bloc] + 1) & cMasque);
      }
      else
        DecalerAGauche(bloc, indice, fin);
      --FNombre;
      return;
    }
    DecalerAGauche(bloc, pos & cMasque, TailleBloc - 1);
    // Each following block gives its front to the end of the one before.
    for (std::size_t b = bloc + 1; b <= dernier; ++b)
    {
      Element(b - 1, TailleBloc - 1) = Element(b, 0);
      FDebuts[b] = static_cast<std::uint32_t>((FDebuts[b] + 1) & cMasque);
    }
    --FNombre;
  }

  // The first of the first ANombre positions whose value AInferieur does
  // not hold below the sought one (ANombre when none), the values being in
  // ascending order: the block by the last values of the blocks, then the
  // place within it, each step choosing without a branch.
  template <class TInferieur>
  Integer PremierNonInferieur(Integer ANombre, TInferieur&& AInferieur) const
  {
    const std::size_t nombre = static_cast<std::size_t>(ANombre);
    XI_ASSERT(nombre <= FNombre, "recherche hors du tableau par blocs");
    if (nombre == 0)
      return 0;
    // The first block whose last value is not below; the last one when none.
    std::size_t bloc = 0;
    std::size_t nbBlocs = (nombre - 1) >> ADecalageBloc;
    while (nbBlocs > 0)
    {
      const std::size_t moitie = (nbBlocs + 1) / 2;
      const std::size_t candidat = bloc + moitie - 1;
      bloc = AInferieur(Element(candidat, TailleBloc - 1)) ? candidat + 1 : bloc;
      nbBlocs -= moitie;
    }
    const std::size_t debutBloc = bloc << ADecalageBloc;
    const T* valeurs = FValeurs.data() + debutBloc;
    const std::size_t debut = FDebuts[bloc];
    const std::size_t longueur = std::min(TailleBloc, nombre - debutBloc);
    // The ring's values run from its start to the block's end, then on from
    // the block's front: the place lies in one run or the other, searched
    // as a plain array, which spares each step the wrap of the ring.
    const std::size_t premiere = std::min(longueur, TailleBloc - debut);
    const std::size_t seconde = longueur - premiere;
    const std::size_t masque = std::size_t{0} -
                               static_cast<std::size_t>((seconde > 0) & AInferieur(valeurs[debut + premiere - 1]));
    const T* suite = valeurs + (debut & ~masque);
    std::size_t taille = (premiere & ~masque) | (seconde & masque);
    // Halving steps whose length does not depend on the values: the step
    // is a conditional move, never a branch the keys could mispredict.
    std::size_t base = 0;
    while (taille > 1)
    {
      const std::size_t moitie = taille / 2;
      base = AInferieur(suite[base + moitie]) ? base + moitie : base;
      taille -= moitie;
    }
    return static_cast<Integer>(debutBloc + (premiere & masque) + base + (AInferieur(suite[base]) ? 1 : 0));
  }

  // The values in order.
  std::vector<T> Valeurs() const
  {
    std::vector<T> v(FNombre);
    for (std::size_t i = 0; i < FNombre; ++i)
      v[i] = FValeurs[Physique(i)];
    return v;
  }

private:
  static constexpr std::size_t cMasque = TailleBloc - 1;

  std::size_t Physique(std::size_t APos) const
  {
    const std::size_t bloc = APos >> ADecalageBloc;
    return (bloc << ADecalageBloc) + ((FDebuts[bloc] + APos) & cMasque);
  }
  T& Element(std::size_t ABloc, std::size_t AIndice)
  {
    return FValeurs[(ABloc << ADecalageBloc) + ((FDebuts[ABloc] + AIndice) & cMasque)];
  }
  const T& Element(std::size_t ABloc, std::size_t AIndice) const
  {
    return FValeurs[(ABloc << ADecalageBloc) + ((FDebuts[ABloc] + AIndice) & cMasque)];
  }

  // Moves the block's elements ADebut .. AFin - 1 one place up (to
  // ADebut + 1 .. AFin), by at most two block moves and one element where
  // the ring wraps.
  void DecalerADroite(std::size_t ABloc, std::size_t ADebut, std::size_t AFin)
  {
    if (AFin <= ADebut)
      return;
    T* base = FValeurs.data() + (ABloc << ADecalageBloc);
    const std::size_t debut = (FDebuts[ABloc] + ADebut) & cMasque;
    const std::size_t fin = (FDebuts[ABloc] + AFin) & cMasque;
    if (debut < fin)
    {
      std::memmove(base + debut + 1, base + debut, (fin - debut) * sizeof(T));
      return;
    }
    // Wrapped: the low part up first, then the last slot to the first,
    // then the high part.
    std::memmove(base + 1, base, fin * sizeof(T));
    base[0] = base[cMasque];
    std::memmove(base + debut + 1, base + debut, (cMasque - debut) * sizeof(T));
  }

  // Moves the block's elements ADebut + 1 .. AFin one place down.
  void DecalerAGauche(std::size_t ABloc, std::size_t ADebut, std::size_t AFin)
  {
    if (AFin <= ADebut)
      return;
    T* base = FValeurs.data() + (ABloc << ADecalageBloc);
    const std::size_t debut = (FDebuts[ABloc] + ADebut) & cMasque;
    const std::size_t fin = (FDebuts[ABloc] + AFin) & cMasque;
    if (debut < fin)
    {
      std::memmove(base + debut, base + debut + 1, (fin - debut) * sizeof(T));
      return;
    }
    std::memmove(base + debut, base + debut + 1, (cMasque - debut) * sizeof(T));
    base[cMasque] = base[0];
    std::memmove(base, base + 1, fin * sizeof(T));
  }

  std::vector<T> FValeurs;
  // The ring start of each block.
  std::vector<std::uint32_t> FDebuts;
  std::size_t FNombre = 0;
};
