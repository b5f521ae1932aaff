// The fixed headers of a base file. They are blocks of fixed size in the
// file; each field is placed at its offset explicitly, little-endian, never
// by copying a C++ struct.
#pragma once

#include "foundation/runtime/Types.h"
#include "foundation/runtime/Version.h"

#include <array>

// The version of the program that wrote a file: 272 bytes.
struct TypeNetVersion
{
  static constexpr Integer Taille = 272;
  // An ANSI short string: 1 length byte, then 255 characters.
  String NomApplication;
  Cardinal NoVersion = 0;
  Cardinal NoSousVersion = 0;
  Cardinal NoRelease = 0;
  Cardinal NoSousRelease = 0;

  // The four numbers, each cut to a byte, and the name.
  TypeVersion VersVersion() const;
  // The version extended to four numbers.
  static TypeNetVersion DepuisVersion(const TypeVersion& AVersion);

  void Encoder(Byte* AOctets) const;
  static TypeNetVersion Decoder(const Byte* AOctets);
};

// The file header: 276 bytes.
struct TypeEnteteNetFichier
{
  static constexpr Integer Taille = 276;
  Word Signature = 0;
  Byte VersionFichier = 0;
  Byte SousVersionFichier = 0;
  TypeNetVersion VersionBase;

  std::array<Byte, Taille> Encoder() const;
  static TypeEnteteNetFichier Decoder(const Byte* AOctets);
};

// The base header that follows the file header when the class manages it:
// 44 bytes.
struct TypeEnteteNetBase
{
  static constexpr Integer Taille = 44;
  static constexpr Integer LongueurIdentifiant = 38;
  Integer NombreNetDonnees = 0;
  // An ANSI short string of at most 38 characters (a braced GUID).
  String IdentifiantBase;

  std::array<Byte, Taille> Encoder() const;
  static TypeEnteteNetBase Decoder(const Byte* AOctets);
};

// An ANSI short string of capacity ACapacite at AOctets: the length byte,
// then the characters. Writing cuts the text to the capacity and zeroes the
// rest; reading clamps a length byte beyond the capacity.
void EncoderChaineCourteAnsi(StringView ATexte, Byte* AOctets, Integer ACapacite);
String DecoderChaineCourteAnsi(const Byte* AOctets, Integer ACapacite);
