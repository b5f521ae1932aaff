// A set of the values of an enumeration (a Delphi set), held as bits: bit v
// for value v, on the one bit-set template. Its byte image is the one stored
// in files and sent on the wire.
#pragma once

#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

template <class E, std::size_t Nombre>
class TEnsembleEnum
{
  using TBits = TEnsembleBits<Byte, static_cast<int>(Nombre)>;

public:
  constexpr TEnsembleEnum() = default;
  constexpr TEnsembleEnum(std::initializer_list<E> valeurs)
  {
    for (E v : valeurs)
      Inclure(v);
  }

  static constexpr TEnsembleEnum Tout()
  {
    TEnsembleEnum e;
    for (std::size_t i = 0; i < Nombre; ++i)
      e.FBits.Inclure(static_cast<int>(i));
    return e;
  }

  constexpr bool Contient(E v) const { return FBits.Contient(Position(v)); }
  constexpr void Inclure(E v) { FBits.Inclure(Position(v)); }
  constexpr void Exclure(E v) { FBits.Exclure(Position(v)); }
  constexpr bool EstVide() const { return FBits.EstVide(); }
  constexpr std::size_t Cardinal() const { return static_cast<std::size_t>(FBits.NombreElements()); }

  friend constexpr TEnsembleEnum operator+(const TEnsembleEnum& a, const TEnsembleEnum& b)
  {
    return TEnsembleEnum(a.FBits + b.FBits);
  }
  friend constexpr TEnsembleEnum operator*(const TEnsembleEnum& a, const TEnsembleEnum& b)
  {
    return TEnsembleEnum(a.FBits * b.FBits);
  }
  friend constexpr TEnsembleEnum operator-(const TEnsembleEnum& a, const TEnsembleEnum& b)
  {
    return TEnsembleEnum(a.FBits - b.FBits);
  }
  // a <= b: every value of a is in b.
  friend constexpr bool operator<=(const TEnsembleEnum& a, const TEnsembleEnum& b) { return a.FBits <= b.FBits; }
  friend constexpr bool operator==(const TEnsembleEnum&, const TEnsembleEnum&) = default;

  // Size of the stored image: 1, 2 or 4 bytes up to 32 values, else one byte
  // per 8 values.
  static constexpr std::size_t TailleOctets()
  {
    return Nombre <= 8 ? 1 : Nombre <= 16 ? 2 : Nombre <= 32 ? 4 : (Nombre + 7) / 8;
  }

  std::vector<Byte> Octets() const
  {
    std::vector<Byte> octets(TailleOctets(), 0);
    const auto& mots = FBits.Mots();
    for (std::size_t i = 0; i < mots.size(); ++i)
      octets[i] = mots[i];
    return octets;
  }

  // Bits beyond the enumeration's values are ignored.
  static TEnsembleEnum DepuisOctets(const Byte* octets, std::size_t taille)
  {
    TEnsembleEnum e;
    for (std::size_t i = 0; i < Nombre && i / 8 < taille; ++i)
      if (octets[i / 8] & (1u << (i % 8)))
        e.FBits.Inclure(static_cast<int>(i));
    return e;
  }

private:
  constexpr explicit TEnsembleEnum(const TBits& bits) : FBits(bits) {}
  static constexpr int Position(E v) { return static_cast<int>(v); }
  TBits FBits;
};
