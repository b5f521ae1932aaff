#include "queries/authentification/ChaineAleatoire.h"

#include "foundation/runtime/Guid.h"

#include <limits>

namespace {
constexpr char16_t cMajuscules[] = u"ABCDEFHJKMNPQRSTUVWXYZ";
constexpr char16_t cChiffres[] = u"2345789";
constexpr char16_t cMinuscules[] = u"abcdefhjkmnpqrstuvwxyz";
} // namespace

String AlphabetAleatoire(Boolean AAvecChiffres, Boolean AMajusculesEtMinuscules)
{
  String alphabet = cMajuscules;
  if (AAvecChiffres)
    alphabet += cChiffres;
  if (AMajusculesEtMinuscules)
    alphabet += cMinuscules;
  return alphabet;
}

Cardinal EntierAleatoire(Cardinal AMax)
{
  if (AMax == std::numeric_limits<Cardinal>::max())
  {
    Cardinal valeur = 0;
    OctetsAleatoires(&valeur, sizeof valeur);
    return valeur;
  }
  const std::uint64_t taille = std::uint64_t(AMax) + 1;
  // Draws at or above the last whole multiple are dropped: no value is
  // favoured.
  const std::uint64_t limite = (std::uint64_t(1) << 32) - (std::uint64_t(1) << 32) % taille;
  for (;;)
  {
    Cardinal valeur = 0;
    OctetsAleatoires(&valeur, sizeof valeur);
    if (valeur < limite)
      return static_cast<Cardinal>(valeur % taille);
  }
}

String ChaineAleatoire(Integer ALongueur, Boolean ASansRepetition, Boolean AAvecChiffres,
                       Boolean AMajusculesEtMinuscules)
{
  const String alphabet = AlphabetAleatoire(AAvecChiffres, AMajusculesEtMinuscules);
  const Boolean unique = ASansRepetition && ALongueur < static_cast<Integer>(alphabet.size());
  String texte;
  while (static_cast<Integer>(texte.size()) < ALongueur)
  {
    const Char c = alphabet[EntierAleatoire(static_cast<Cardinal>(alphabet.size() - 1))];
    if (unique && texte.find(c) != String::npos)
      continue;
    texte += c;
  }
  return texte;
}
