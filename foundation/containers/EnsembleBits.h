// Small sets of consecutive integers 0 to N-1 held as bits, one bit per
// element, element e at bit e mod W of storage word e div W (W the width of
// the word type). The layout is the one the byte formats store, so a set of
// 8 elements is one byte and a set of 32 elements one 32-bit word.
#pragma once

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Types.h"

#include <array>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <type_traits>

template <class TMot, int N>
class TEnsembleBits
{
  static_assert(std::is_unsigned_v<TMot>, "the storage word is an unsigned integer");
  static_assert(N >= 1, "a set has at least one possible element");

public:
  static constexpr int NombreElementsPossibles = N;
  static constexpr int BitsParMot = std::numeric_limits<TMot>::digits;
  static constexpr int NombreMots = (N + BitsParMot - 1) / BitsParMot;
  using TypeMots = std::array<TMot, NombreMots>;

  constexpr TEnsembleBits() = default;

  // Out-of-range elements are refused, as an element of the wrong range
  // would land outside the set's storage.
  constexpr TEnsembleBits(std::initializer_list<int> elements)
  {
    for (int e : elements)
      Inclure(e);
  }

  constexpr void Inclure(int e)
  {
    VerifierElement(e);
    FMots[Mot(e)] |= Masque(e);
  }
  constexpr void Exclure(int e)
  {
    VerifierElement(e);
    FMots[Mot(e)] &= static_cast<TMot>(~Masque(e));
  }
  // Membership test: a value outside 0..N-1 is simply not a member.
  constexpr Boolean Contient(int e) const { return e >= 0 && e < N && (FMots[Mot(e)] & Masque(e)) != 0; }

  constexpr Boolean EstVide() const
  {
    for (TMot m : FMots)
      if (m != 0)
        return false;
    return true;
  }
  constexpr int NombreElements() const
  {
    int n = 0;
    for (TMot m : FMots)
      n += std::popcount(m);
    return n;
  }

  constexpr const TypeMots& Mots() const { return FMots; }
  constexpr TypeMots& Mots() { return FMots; }

  friend constexpr TEnsembleBits operator+(const TEnsembleBits& a, const TEnsembleBits& b)
  {
    TEnsembleBits r;
    for (int i = 0; i < NombreMots; ++i)
      r.FMots[i] = static_cast<TMot>(a.FMots[i] | b.FMots[i]);
    return r;
  }
  friend constexpr TEnsembleBits operator*(const TEnsembleBits& a, const TEnsembleBits& b)
  {
    TEnsembleBits r;
    for (int i = 0; i < NombreMots; ++i)
      r.FMots[i] = static_cast<TMot>(a.FMots[i] & b.FMots[i]);
    return r;
  }
  friend constexpr TEnsembleBits operator-(const TEnsembleBits& a, const TEnsembleBits& b)
  {
    TEnsembleBits r;
    for (int i = 0; i < NombreMots; ++i)
      r.FMots[i] = static_cast<TMot>(a.FMots[i] & ~b.FMots[i]);
    return r;
  }
  // Inclusion: every member of a is a member of b.
  friend constexpr Boolean operator<=(const TEnsembleBits& a, const TEnsembleBits& b) { return (a - b).EstVide(); }
  friend constexpr Boolean operator==(const TEnsembleBits& a, const TEnsembleBits& b) = default;

private:
  static constexpr int Mot(int e) { return e / BitsParMot; }
  static constexpr TMot Masque(int e) { return static_cast<TMot>(TMot{1} << (e % BitsParMot)); }
  static constexpr void VerifierElement(int e)
  {
    if (e < 0 || e >= N)
      LeverErreurEtendue();
  }

  TypeMots FMots{};
};
