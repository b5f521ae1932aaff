// Logins and passwords as tables, records and settings keep them: the
// ciphered UTF-8 bytes of the clear text, with the way two values compare.
// These values are obscured, not protected: never rely on them as a secret.
#pragma once

#include "engine/users/ChiffrementBrovane.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TexteLocal.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/SerialiseursTypes.h"

#include <array>

XI_DECLARER_RS(RS_ValeurHexadecimaleIncorrecte, u"Valeur héxadécimale incorrecte");
XI_DECLARER_RS(RS_ValeurChiffreeIncorrecte, u"Valeur chiffrée incorrecte : elle ne peut pas être déchiffrée");
XI_DECLARER_RS(RS_ModeComparaisonIncorrect_D, u"Mode de comparaison incorrect (%0:d)");

// The comparison mode stored with a value is made of these flags; the
// numbers are part of the stored data (0 exact, 1 ignore case, 3 ignore case
// and accents).
static_assert(ocIgnorerCasse == 1 && ocIgnorerAccents == 2);

// Older stored forms, read only to be converted: a 4-byte key then a
// ciphered buffer of 12 (password) or 32 (login) UTF-16 characters.
using TypeMotDePasseChiffreV1 = std::array<Cardinal, 7>;
using TypeLoginChiffreV1 = std::array<Cardinal, 17>;

// What a ciphered login and a ciphered password share. A value is written
// only in a well-formed state: its stored form deciphers (or is empty, the
// state of a value never set) and its mode is made of the flags above.
template <class TDerive>
class TypeValeurChiffree
{
public:
  const TBytes& ValeurChiffree() const { return FValeurChiffree; }
  Cardinal ModeComparaison() const { return FModeComparaison; }
  // A stored form as files and the server give it; EConvertError, the value
  // unchanged, when it is malformed.
  void DefinirValeurChiffree(TBytes valeur, Cardinal modeComparaison);

  // Exception RS_ErreurDechiffrement on a value never set.
  String GetValeurEnClair() const;
  // Ciphers the text without the characters below code 33 at both ends,
  // under a new key; the mode becomes the type's own.
  void SetValeurEnClair(StringView clair);

  // The stored bytes in upper-case hexadecimal, then the mode's four bytes
  // least significant first.
  String EnChaineHexa() const;
  // The inverse; EConvertError, the value unchanged, on a text that is not
  // such a form (RS_ValeurHexadecimaleIncorrecte) or holds a malformed value.
  void DepuisChaineHexa(StringView texte);

  // The clear value in the canonical form of its mode.
  String ValeurNormalisee() const;

  Boolean MemeValeurQue(const TDerive& autre) const;
  // The clear text, trimmed, against the value under the value's own mode.
  Boolean MemeValeurQue(StringView clair) const;

  static Integer ComparerPourIndex(const TDerive& gauche, const TDerive& droite, Cardinal modeComparaison);
  // Under the two modes combined.
  static Integer Comparer(const TDerive& gauche, const TDerive& droite);

protected:
  TypeValeurChiffree() = default;
  // A value from an older fixed form; it compares without regard to case.
  explicit TypeValeurChiffree(const TBytes& ancienneForme);

private:
  TBytes FValeurChiffree;
  Cardinal FModeComparaison = 0;
};

struct TypeLoginChiffre : TypeValeurChiffree<TypeLoginChiffre>
{
  static constexpr Cardinal ModeInitial = ocIgnorerCasse;

  TypeLoginChiffre() = default;
  explicit TypeLoginChiffre(const TypeLoginChiffreV1& ancien);

  // The comparator of the tables' login fields: two logins that differ only
  // by case or accents are the same login.
  static Integer ComparateurLogin(const TypeLoginChiffre& gauche, const TypeLoginChiffre& droite);
};

struct TypeMotDePasseChiffre : TypeValeurChiffree<TypeMotDePasseChiffre>
{
  static constexpr Cardinal ModeInitial = 0;

  TypeMotDePasseChiffre() = default;
  explicit TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& ancien);
};

extern template class TypeValeurChiffree<TypeLoginChiffre>;
extern template class TypeValeurChiffree<TypeMotDePasseChiffre>;

// The comparers of the two types, for the fields that hold them: Comparer,
// under the two values' modes combined. A copy holds the same bytes and is
// equal at once, without deciphering.
class TComparerLoginChiffre : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerLoginChiffre, TComparerDecl)

  static Integer ComparerLogins(const void* a, const void* b);
  static constexpr TComparateur_ GetComparateur() { return &ComparerLogins; }
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur};
};

class TComparerMotDePasseChiffre : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerMotDePasseChiffre, TComparerDecl)

  static Integer ComparerMotsDePasse(const void* a, const void* b);
  static constexpr TComparateur_ GetComparateur() { return &ComparerMotsDePasse; }
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur};
};

template <>
struct TDeclarationType<TypeLoginChiffre>
{
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, "TypeLoginChiffre"};
  static constexpr DefaultComparer AttributComparateur{&TComparerLoginChiffre::InfoDecl};
  static constexpr TAttributsType Attributs{nullptr, &AttributComparateur, nullptr};
};

template <>
struct TDeclarationType<TypeMotDePasseChiffre>
{
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, "TypeMotDePasseChiffre"};
  static constexpr DefaultComparer AttributComparateur{&TComparerMotDePasseChiffre::InfoDecl};
  static constexpr TAttributsType Attributs{nullptr, &AttributComparateur, nullptr};
};
