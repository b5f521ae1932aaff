// A set of the values of an enumeration, held as bits (bit v for value v):
// the form the program's small sets of kinds, options and flags take. Its
// byte image is the one stored in files and sent on the wire.
#pragma once

#include "foundation/Types.h"

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <vector>

template <class E, std::size_t Nombre>
class TEnsembleEnum
{
public:
  TEnsembleEnum() = default;
  TEnsembleEnum(std::initializer_list<E> valeurs)
  {
    for (E v : valeurs)
      Inclure(v);
  }

  static TEnsembleEnum Tout()
  {
    TEnsembleEnum e;
    e.FBits.set();
    return e;
  }

  bool Contient(E v) const { return FBits.test(Position(v)); }
  void Inclure(E v) { FBits.set(Position(v)); }
  void Exclure(E v) { FBits.reset(Position(v)); }
  bool EstVide() const { return FBits.none(); }
  std::size_t Cardinal() const { return FBits.count(); }

  friend TEnsembleEnum operator+(TEnsembleEnum a, const TEnsembleEnum& b)
  {
    a.FBits |= b.FBits;
    return a;
  }
  friend TEnsembleEnum operator*(TEnsembleEnum a, const TEnsembleEnum& b)
  {
    a.FBits &= b.FBits;
    return a;
  }
  friend TEnsembleEnum operator-(TEnsembleEnum a, const TEnsembleEnum& b)
  {
    a.FBits &= ~b.FBits;
    return a;
  }
  // a <= b: every value of a is in b.
  friend bool operator<=(const TEnsembleEnum& a, const TEnsembleEnum& b) { return (a.FBits & ~b.FBits).none(); }
  friend bool operator==(const TEnsembleEnum& a, const TEnsembleEnum& b) { return a.FBits == b.FBits; }

  // Size of the stored image: 1, 2 or 4 bytes up to 32 values, else one byte
  // per 8 values.
  static constexpr std::size_t TailleOctets()
  {
    return Nombre <= 8 ? 1 : Nombre <= 16 ? 2 : Nombre <= 32 ? 4 : (Nombre + 7) / 8;
  }

  std::vector<Byte> Octets() const
  {
    std::vector<Byte> octets(TailleOctets(), 0);
    for (std::size_t i = 0; i < Nombre; ++i)
      if (FBits.test(i))
        octets[i / 8] |= static_cast<Byte>(1u << (i % 8));
    return octets;
  }

  // Bits beyond the enumeration's values are ignored.
  static TEnsembleEnum DepuisOctets(const Byte* octets, std::size_t taille)
  {
    TEnsembleEnum e;
    for (std::size_t i = 0; i < Nombre && i / 8 < taille; ++i)
      if (octets[i / 8] & (1u << (i % 8)))
        e.FBits.set(i);
    return e;
  }

private:
  static constexpr std::size_t Position(E v) { return static_cast<std::size_t>(v); }
  std::bitset<Nombre> FBits;
};
