#include "foundation/containers/ChaineCourte.h"

#include "foundation/runtime/Format.h"

#include <algorithm>
#include <string>

String TexteChaineCourte(Word longueur, const Char* caracteres, Integer capacite)
{
  if (longueur > capacite)
    throw Exception(Format(RS_MauvaiseTailleChaineCourte_DD, {Integer(longueur), capacite}));
  return String(caracteres, longueur);
}

String TexteChaineCourteAnsi(Byte longueur, const AnsiChar* caracteres, Integer capacite)
{
  if (longueur > capacite)
    throw Exception(Format(RS_MauvaiseTailleChaineCourteAnsi_DD, {Integer(longueur), capacite}));
  return AnsiVersChaine(caracteres, longueur);
}

Word AffecterChaineCourte(StringView texte, Char* caracteres, Integer capacite)
{
  const std::size_t longueur = std::min(texte.size(), static_cast<std::size_t>(capacite));
  // The text may be a view of the destination's own characters.
  std::char_traits<Char>::move(caracteres, texte.data(), longueur);
  std::fill(caracteres + longueur, caracteres + capacite, Char(0));
  return static_cast<Word>(longueur);
}

Byte AffecterChaineCourteAnsi(StringView texte, AnsiChar* caracteres, Integer capacite)
{
  // Converted whole first, then cut: the text may be a view of the
  // destination's own characters.
  AnsiChar tampon[255];
  const std::size_t longueur = ChaineVersAnsi(texte, tampon, static_cast<std::size_t>(capacite));
  std::copy_n(tampon, longueur, caracteres);
  std::fill(caracteres + longueur, caracteres + capacite, AnsiChar(0));
  return static_cast<Byte>(longueur);
}

#define INSTANCIER_CHAINE_COURTE(N) template struct TypeChaineCourte<N>
#define INSTANCIER_CHAINE_COURTE_ANSI(N) template struct TypeChaineCourteAnsi<N>

INSTANCIER_CHAINE_COURTE(1);
INSTANCIER_CHAINE_COURTE(2);
INSTANCIER_CHAINE_COURTE(3);
INSTANCIER_CHAINE_COURTE(4);
INSTANCIER_CHAINE_COURTE(5);
INSTANCIER_CHAINE_COURTE(6);
INSTANCIER_CHAINE_COURTE(8);
INSTANCIER_CHAINE_COURTE(10);
INSTANCIER_CHAINE_COURTE(11);
INSTANCIER_CHAINE_COURTE(12);
INSTANCIER_CHAINE_COURTE(13);
INSTANCIER_CHAINE_COURTE(15);
INSTANCIER_CHAINE_COURTE(16);
INSTANCIER_CHAINE_COURTE(20);
INSTANCIER_CHAINE_COURTE(25);
INSTANCIER_CHAINE_COURTE(28);
INSTANCIER_CHAINE_COURTE(30);
INSTANCIER_CHAINE_COURTE(31);
INSTANCIER_CHAINE_COURTE(32);
INSTANCIER_CHAINE_COURTE(40);
INSTANCIER_CHAINE_COURTE(45);
INSTANCIER_CHAINE_COURTE(46);
INSTANCIER_CHAINE_COURTE(50);
INSTANCIER_CHAINE_COURTE(60);
INSTANCIER_CHAINE_COURTE(65);
INSTANCIER_CHAINE_COURTE(80);
INSTANCIER_CHAINE_COURTE(100);
INSTANCIER_CHAINE_COURTE(127);
INSTANCIER_CHAINE_COURTE(128);
INSTANCIER_CHAINE_COURTE(150);
INSTANCIER_CHAINE_COURTE(160);
INSTANCIER_CHAINE_COURTE(200);
INSTANCIER_CHAINE_COURTE(254);
INSTANCIER_CHAINE_COURTE(255);

INSTANCIER_CHAINE_COURTE_ANSI(3);
INSTANCIER_CHAINE_COURTE_ANSI(30);
INSTANCIER_CHAINE_COURTE_ANSI(31);
INSTANCIER_CHAINE_COURTE_ANSI(40);
INSTANCIER_CHAINE_COURTE_ANSI(50);
INSTANCIER_CHAINE_COURTE_ANSI(255);
