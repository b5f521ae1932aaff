// GUIDs identify interfaces, value types and services, in memory, in files
// and on the wire; their byte image is the platform's 16-byte layout.
#pragma once

#include "foundation/runtime/Types.h"

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>

struct TGUID
{
  Cardinal D1 = 0;
  Word D2 = 0;
  Word D3 = 0;
  std::array<Byte, 8> D4{};

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
  friend constexpr auto operator<=>(const TGUID&, const TGUID&) = default;

  constexpr bool EstVide() const { return *this == TGUID{}; }

  // Parses "{9F05F894-1D75-4419-9290-49726A62FAA8}", as GUIDs are written in
  // interface declarations. Usable at compile time; throws on bad text.
  static constexpr TGUID Lire(std::string_view texte);

  // The upper-case braced form.
  String Texte() const;

  // A new random (version 4) GUID.
  static TGUID Nouveau();
};

// Fills the buffer from the system's cryptographic random source; raises
// EOSError when the system gives none.
void OctetsAleatoires(void* tampon, std::size_t nombre);

namespace guid_detail {
constexpr int ValeurHexa(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  throw std::invalid_argument("GUID: hexadecimal digit expected");
}

constexpr std::uint64_t LireHexa(std::string_view texte, std::size_t debut, std::size_t nombre)
{
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < nombre; ++i)
    v = (v << 4) | static_cast<std::uint64_t>(ValeurHexa(texte[debut + i]));
  return v;
}
} // namespace guid_detail

constexpr TGUID TGUID::Lire(std::string_view texte)
{
  using namespace guid_detail;
  if (texte.size() != 38 || texte[0] != '{' || texte[37] != '}' || texte[9] != '-' || texte[14] != '-' ||
      texte[19] != '-' || texte[24] != '-')
    throw std::invalid_argument("GUID: malformed text");
  TGUID g;
  g.D1 = static_cast<Cardinal>(LireHexa(texte, 1, 8));
  g.D2 = static_cast<Word>(LireHexa(texte, 10, 4));
  g.D3 = static_cast<Word>(LireHexa(texte, 15, 4));
  g.D4[0] = static_cast<Byte>(LireHexa(texte, 20, 2));
  g.D4[1] = static_cast<Byte>(LireHexa(texte, 22, 2));
  for (std::size_t i = 0; i < 6; ++i)
    g.D4[2 + i] = static_cast<Byte>(LireHexa(texte, 25 + 2 * i, 2));
  return g;
}

// Compile-time GUID literal: "{...}"_guid in interface declarations.
consteval TGUID operator""_guid(const char* texte, std::size_t longueur)
{
  return TGUID::Lire(std::string_view(texte, longueur));
}

template <>
struct std::hash<TGUID>
{
  std::size_t operator()(const TGUID& g) const noexcept
  {
    std::uint64_t a = (std::uint64_t(g.D1) << 32) | (std::uint64_t(g.D2) << 16) | g.D3;
    std::uint64_t b = 0;
    for (Byte x : g.D4)
      b = (b << 8) | x;
    return std::hash<std::uint64_t>{}(a * 0x9E3779B97F4A7C15ull ^ b);
  }
};
