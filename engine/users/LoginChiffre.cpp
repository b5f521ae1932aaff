#include "engine/users/LoginChiffre.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

namespace {
constexpr Cardinal ModesConnus = ocIgnorerCasse | ocIgnorerAccents;
constexpr std::size_t ChiffresMode = 8;

// Without the characters below code 33 at both ends.
StringView Rogner(StringView texte)
{
  std::size_t debut = 0;
  std::size_t fin = texte.size();
  while (debut < fin && texte[debut] < 33)
    ++debut;
  while (fin > debut && texte[fin - 1] < 33)
    --fin;
  return texte.substr(debut, fin - debut);
}

int ValeurChiffre(Char c)
{
  if (c >= u'0' && c <= u'9')
    return c - u'0';
  if (c >= u'A' && c <= u'F')
    return c - u'A' + 10;
  if (c >= u'a' && c <= u'f')
    return c - u'a' + 10;
  return -1;
}

// The bytes of an even run of hexadecimal digits.
TBytes LireHexa(StringView chiffres)
{
  TBytes octets(chiffres.size() / 2);
  for (std::size_t i = 0; i < octets.size(); ++i)
  {
    const int fort = ValeurChiffre(chiffres[2 * i]);
    const int faible = ValeurChiffre(chiffres[2 * i + 1]);
    if (fort < 0 || faible < 0)
      throw EConvertError(RS_ValeurHexadecimaleIncorrecte);
    octets[i] = static_cast<Byte>(fort << 4 | faible);
  }
  return octets;
}

// The memory image of an older form's 32-bit words.
template <std::size_t N>
TBytes OctetsAncienneForme(const std::array<Cardinal, N>& mots)
{
  TBytes octets;
  octets.reserve(4 * N);
  for (Cardinal mot : mots)
    for (unsigned i = 0; i < 4; ++i)
      octets.push_back(static_cast<Byte>(mot >> (8 * i)));
  return octets;
}
} // namespace

template <class TDerive>
void TypeValeurChiffree<TDerive>::DefinirValeurChiffree(TBytes valeur, Cardinal modeComparaison)
{
  if ((modeComparaison & ~ModesConnus) != 0)
    throw EConvertError(Format(RS_ModeComparaisonIncorrect_D, {modeComparaison}));
  TBytes clair;
  if (!valeur.empty() && !EssayerDechiffrerOctets(valeur, clair))
    throw EConvertError(RS_ValeurChiffreeIncorrecte);
  FValeurChiffree = std::move(valeur);
  FModeComparaison = modeComparaison;
}

template <class TDerive>
String TypeValeurChiffree<TDerive>::GetValeurEnClair() const
{
  return DechiffrerTexte(FValeurChiffree);
}

template <class TDerive>
void TypeValeurChiffree<TDerive>::SetValeurEnClair(StringView clair)
{
  FValeurChiffree = ChiffrerTexte(Rogner(clair));
  FModeComparaison = TDerive::ModeInitial;
}

template <class TDerive>
String TypeValeurChiffree<TDerive>::EnChaineHexa() const
{
  String texte;
  texte.reserve(2 * FValeurChiffree.size() + ChiffresMode);
  for (Byte octet : FValeurChiffree)
    texte += IntToHex(Cardinal(octet), 2);
  for (unsigned i = 0; i < 4; ++i)
    texte += IntToHex(Cardinal(Byte(FModeComparaison >> (8 * i))), 2);
  return texte;
}

template <class TDerive>
void TypeValeurChiffree<TDerive>::DepuisChaineHexa(StringView texte)
{
  if (texte.size() < ChiffresMode || (texte.size() - ChiffresMode) % 2 != 0)
    throw EConvertError(RS_ValeurHexadecimaleIncorrecte);
  const std::size_t finValeur = texte.size() - ChiffresMode;
  TBytes valeur = LireHexa(texte.substr(0, finValeur));
  const TBytes mode = LireHexa(texte.substr(finValeur));
  DefinirValeurChiffree(std::move(valeur),
                        Cardinal(mode[0]) | Cardinal(mode[1]) << 8 | Cardinal(mode[2]) << 16 | Cardinal(mode[3]) << 24);
}

template <class TDerive>
String TypeValeurChiffree<TDerive>::ValeurNormalisee() const
{
  return TransformerChaine(GetValeurEnClair(), static_cast<Integer>(FModeComparaison));
}

template <class TDerive>
Boolean TypeValeurChiffree<TDerive>::MemeValeurQue(const TDerive& autre) const
{
  return Comparer(static_cast<const TDerive&>(*this), autre) == 0;
}

template <class TDerive>
Boolean TypeValeurChiffree<TDerive>::MemeValeurQue(StringView clair) const
{
  return ComparerChaines(GetValeurEnClair(), Rogner(clair), FModeComparaison) == 0;
}

template <class TDerive>
Integer TypeValeurChiffree<TDerive>::ComparerPourIndex(const TDerive& gauche, const TDerive& droite,
                                                       Cardinal modeComparaison)
{
  return ComparerChiffres(gauche.FValeurChiffree, droite.FValeurChiffree, modeComparaison);
}

template <class TDerive>
Integer TypeValeurChiffree<TDerive>::Comparer(const TDerive& gauche, const TDerive& droite)
{
  return ComparerPourIndex(gauche, droite, gauche.FModeComparaison | droite.FModeComparaison);
}

template <class TDerive>
TypeValeurChiffree<TDerive>::TypeValeurChiffree(const TBytes& ancienneForme)
{
  String clair;
  DechiffrerAncienTampon(ancienneForme.data(), ancienneForme.size(), clair);
  FValeurChiffree = ChiffrerTexte(Rogner(clair));
  FModeComparaison = ocIgnorerCasse;
}

template class TypeValeurChiffree<TypeLoginChiffre>;
template class TypeValeurChiffree<TypeMotDePasseChiffre>;

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV1& ancien) : TypeValeurChiffree(OctetsAncienneForme(ancien))
{
}

Integer TypeLoginChiffre::ComparateurLogin(const TypeLoginChiffre& gauche, const TypeLoginChiffre& droite)
{
  return ComparerPourIndex(gauche, droite, ocIgnorerCasse | ocIgnorerAccents);
}

TypeMotDePasseChiffre::TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& ancien)
  : TypeValeurChiffree(OctetsAncienneForme(ancien))
{
}

Integer TComparerLoginChiffre::ComparerLogins(const void* a, const void* b)
{
  return TypeLoginChiffre::Comparer(*static_cast<const TypeLoginChiffre*>(a), *static_cast<const TypeLoginChiffre*>(b));
}

Integer TComparerMotDePasseChiffre::ComparerMotsDePasse(const void* a, const void* b)
{
  return TypeMotDePasseChiffre::Comparer(*static_cast<const TypeMotDePasseChiffre*>(a),
                                         *static_cast<const TypeMotDePasseChiffre*>(b));
}
