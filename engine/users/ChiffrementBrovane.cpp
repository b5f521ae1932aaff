#include "engine/users/ChiffrementBrovane.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/Guid.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {
// The generator's constants are part of every stored value: changing one
// makes every value already written unreadable.
constexpr unsigned TailleTable = 97;
constexpr Word InitialA1 = 0x6A09;
constexpr Word InitialB1 = 0xBB67;
constexpr Word InitialA2 = 0x3C6E;
constexpr Word InitialB2 = 0xA54F;
constexpr Word InitialCompteur1 = 0x510E;
constexpr Word InitialCompteur2 = 0x9B05;

constexpr std::size_t TailleCle = 4;
constexpr std::size_t TailleBloc = 16;

// The low 16 bits of `v` with their two bytes exchanged.
Word Permuter(unsigned v)
{
  return static_cast<Word>(((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu));
}

struct TGenerateurAdditif
{
  Word A;
  Word B;
  Word Compteur;

  Word Pas()
  {
    const Word somme = Permuter(unsigned(A) + B + Compteur);
    A = B;
    B = somme;
    ++Compteur;
    return somme;
  }
};

class TFluxCle
{
public:
  explicit TFluxCle(Cardinal cle)
  {
    Word* registres[4] = {&FPremier.A, &FPremier.B, &FSecond.A, &FSecond.B};
    // The key's bytes in stored order (little-endian).
    for (unsigned i = 0; i < TailleCle; ++i)
    {
      const Byte octet = static_cast<Byte>(cle >> (8 * i));
      for (unsigned j = 0; j < 4; ++j)
      {
        const unsigned somme = unsigned(*registres[(j + 1) % 4]) + *registres[(j + 2) % 4] + *registres[(j + 3) % 4] +
                               FPremier.Compteur;
        *registres[j] = static_cast<Word>(Permuter(somme) + octet);
        ++FPremier.Compteur;
      }
    }
    for (Word& mot : FTable)
      mot = FPremier.Pas();
  }

  Word Suivant()
  {
    const unsigned indice = FSecond.Pas() % TailleTable;
    const Word mot = FTable[indice];
    FTable[indice] = FPremier.Pas();
    return mot;
  }

private:
  TGenerateurAdditif FPremier{InitialA1, InitialB1, InitialCompteur1};
  TGenerateurAdditif FSecond{InitialA2, InitialB2, InitialCompteur2};
  Word FTable[TailleTable];
};

Cardinal LireCle(const Byte* octets)
{
  return Cardinal(octets[0]) | Cardinal(octets[1]) << 8 | Cardinal(octets[2]) << 16 | Cardinal(octets[3]) << 24;
}

// The key of a new value: from the system's cryptographic source, so that
// keys cannot be guessed from the time the value was written.
void TirerCle(Byte* octets)
{
  OctetsAleatoires(octets, TailleCle);
}

[[noreturn]] void LeverErreurDechiffrement()
{
  throw Exception(RS_ErreurDechiffrement);
}
} // namespace

void Combiner(const void* source, void* destination, std::size_t taille, Cardinal cle)
{
  if (taille % 2 != 0)
    throw ERangeError(RS_TamponChiffrementImpair);
  if (taille == 0)
    return;
  TFluxCle flux(cle);
  const Byte* s = static_cast<const Byte*>(source);
  Byte* d = static_cast<Byte*>(destination);
  for (std::size_t i = 0; i < taille; i += 2)
  {
    const Word mot = static_cast<Word>((s[i] | s[i + 1] << 8) ^ flux.Suivant());
    d[i] = static_cast<Byte>(mot);
    d[i + 1] = static_cast<Byte>(mot >> 8);
  }
}

TBytes ChiffrerOctets(const TBytes& clair)
{
  const std::size_t longueur = clair.size();
  const std::size_t bloc = (longueur | (TailleBloc - 1)) + 1;
  TBytes chiffre(TailleCle + bloc);
  TirerCle(chiffre.data());
  if (longueur != 0)
    std::memcpy(chiffre.data() + TailleCle, clair.data(), longueur);
  std::memset(chiffre.data() + TailleCle + longueur, static_cast<int>(bloc - longueur), bloc - longueur);
  Combiner(chiffre.data() + TailleCle, chiffre.data() + TailleCle, bloc, LireCle(chiffre.data()));
  return chiffre;
}

Boolean EssayerDechiffrerOctets(const TBytes& chiffre, TBytes& clair)
{
  clair.clear();
  if (chiffre.size() <= TailleCle || (chiffre.size() - TailleCle) % TailleBloc != 0)
    return false;
  const std::size_t bloc = chiffre.size() - TailleCle;
  TBytes dechiffre(bloc);
  Combiner(chiffre.data() + TailleCle, dechiffre.data(), bloc, LireCle(chiffre.data()));
  const Byte remplissage = dechiffre.back();
  if (remplissage == 0 || remplissage > TailleBloc || remplissage > bloc)
    return false;
  for (std::size_t i = bloc - remplissage; i < bloc; ++i)
    if (dechiffre[i] != remplissage)
      return false;
  dechiffre.resize(bloc - remplissage);
  clair = std::move(dechiffre);
  return true;
}

TBytes DechiffrerOctets(const TBytes& chiffre)
{
  TBytes clair;
  if (!EssayerDechiffrerOctets(chiffre, clair))
    LeverErreurDechiffrement();
  return clair;
}

TBytes ChiffrerTexte(StringView texte)
{
  const std::string utf8 = ChaineVersUtf8(texte);
  return ChiffrerOctets(TBytes(utf8.begin(), utf8.end()));
}

Boolean EssayerDechiffrerTexte(const TBytes& chiffre, String& texte)
{
  TBytes clair;
  if (!EssayerDechiffrerOctets(chiffre, clair))
  {
    texte.clear();
    return false;
  }
  texte = Utf8VersChaine(std::string_view(reinterpret_cast<const char*>(clair.data()), clair.size()));
  return true;
}

String DechiffrerTexte(const TBytes& chiffre)
{
  String texte;
  if (!EssayerDechiffrerTexte(chiffre, texte))
    LeverErreurDechiffrement();
  return texte;
}

Integer ComparerChiffres(const TBytes& a, const TBytes& b, TypeOptionsComparaison options)
{
  if (a == b)
    return 0;
  return ComparerChaines(DechiffrerTexte(a), DechiffrerTexte(b), options);
}

void DechiffrerAncienTampon(const void* tampon, std::size_t taille, String& texte)
{
  if (taille < TailleCle)
    LeverErreurEtendue();
  const Byte* octets = static_cast<const Byte*>(tampon);
  const std::size_t longueur = taille - TailleCle;
  TBytes dechiffre(longueur);
  Combiner(octets + TailleCle, dechiffre.data(), longueur, LireCle(octets));
  String resultat;
  resultat.reserve(longueur / 2);
  for (std::size_t i = 0; i + 1 < longueur; i += 2)
  {
    const Char c = static_cast<Char>(dechiffre[i] | dechiffre[i + 1] << 8);
    if (c == 0)
      break;
    resultat += c;
  }
  texte = std::move(resultat);
}
