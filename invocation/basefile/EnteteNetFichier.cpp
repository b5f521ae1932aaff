#include "invocation/basefile/EnteteNetFichier.h"

#include "foundation/runtime/Encodages.h"

#include <algorithm>
#include <cstring>

namespace {

void EcrireMot(Byte* p, Word v)
{
  p[0] = static_cast<Byte>(v);
  p[1] = static_cast<Byte>(v >> 8);
}

void EcrireCardinal(Byte* p, Cardinal v)
{
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<Byte>(v >> (8 * i));
}

Word LireMot(const Byte* p)
{
  return static_cast<Word>(p[0] | (p[1] << 8));
}

Cardinal LireCardinal(const Byte* p)
{
  return static_cast<Cardinal>(p[0]) | (static_cast<Cardinal>(p[1]) << 8) | (static_cast<Cardinal>(p[2]) << 16) |
         (static_cast<Cardinal>(p[3]) << 24);
}

} // namespace

void EncoderChaineCourteAnsi(StringView ATexte, Byte* AOctets, Integer ACapacite)
{
  std::memset(AOctets, 0, static_cast<std::size_t>(ACapacite) + 1);
  TBytes octets = TEncoding::Default()->GetBytes(ATexte);
  const std::size_t longueur = std::min<std::size_t>(octets.size(), static_cast<std::size_t>(ACapacite));
  AOctets[0] = static_cast<Byte>(longueur);
  if (longueur > 0)
    std::memcpy(AOctets + 1, octets.data(), longueur);
}

String DecoderChaineCourteAnsi(const Byte* AOctets, Integer ACapacite)
{
  const std::size_t longueur = std::min<std::size_t>(AOctets[0], static_cast<std::size_t>(ACapacite));
  return TEncoding::Default()->GetString(AOctets + 1, longueur);
}

// --- TypeNetVersion ---

TypeVersion TypeNetVersion::VersVersion() const
{
  return TypeVersion({static_cast<Byte>(NoVersion), static_cast<Byte>(NoSousVersion), static_cast<Byte>(NoRelease),
                      static_cast<Byte>(NoSousRelease)},
                     NomApplication);
}

TypeNetVersion TypeNetVersion::DepuisVersion(const TypeVersion& AVersion)
{
  const TypeVersion quatre(AVersion, 4);
  TypeNetVersion v;
  v.NomApplication = AVersion.NomApplication;
  v.NoVersion = quatre.Numeros[0];
  v.NoSousVersion = quatre.Numeros[1];
  v.NoRelease = quatre.Numeros[2];
  v.NoSousRelease = quatre.Numeros[3];
  return v;
}

void TypeNetVersion::Encoder(Byte* AOctets) const
{
  EncoderChaineCourteAnsi(NomApplication, AOctets, 255);
  EcrireCardinal(AOctets + 256, NoVersion);
  EcrireCardinal(AOctets + 260, NoSousVersion);
  EcrireCardinal(AOctets + 264, NoRelease);
  EcrireCardinal(AOctets + 268, NoSousRelease);
}

TypeNetVersion TypeNetVersion::Decoder(const Byte* AOctets)
{
  TypeNetVersion v;
  v.NomApplication = DecoderChaineCourteAnsi(AOctets, 255);
  v.NoVersion = LireCardinal(AOctets + 256);
  v.NoSousVersion = LireCardinal(AOctets + 260);
  v.NoRelease = LireCardinal(AOctets + 264);
  v.NoSousRelease = LireCardinal(AOctets + 268);
  return v;
}

// --- TypeEnteteNetFichier ---

std::array<Byte, TypeEnteteNetFichier::Taille> TypeEnteteNetFichier::Encoder() const
{
  std::array<Byte, Taille> octets{};
  EcrireMot(octets.data(), Signature);
  octets[2] = VersionFichier;
  octets[3] = SousVersionFichier;
  VersionBase.Encoder(octets.data() + 4);
  return octets;
}

TypeEnteteNetFichier TypeEnteteNetFichier::Decoder(const Byte* AOctets)
{
  TypeEnteteNetFichier e;
  e.Signature = LireMot(AOctets);
  e.VersionFichier = AOctets[2];
  e.SousVersionFichier = AOctets[3];
  e.VersionBase = TypeNetVersion::Decoder(AOctets + 4);
  return e;
}

// --- TypeEnteteNetBase ---

std::array<Byte, TypeEnteteNetBase::Taille> TypeEnteteNetBase::Encoder() const
{
  std::array<Byte, Taille> octets{};
  EcrireCardinal(octets.data(), static_cast<Cardinal>(NombreNetDonnees));
  EncoderChaineCourteAnsi(IdentifiantBase, octets.data() + 4, LongueurIdentifiant);
  return octets;
}

TypeEnteteNetBase TypeEnteteNetBase::Decoder(const Byte* AOctets)
{
  TypeEnteteNetBase e;
  e.NombreNetDonnees = static_cast<Integer>(LireCardinal(AOctets));
  e.IdentifiantBase = DecoderChaineCourteAnsi(AOctets + 4, LongueurIdentifiant);
  return e;
}
