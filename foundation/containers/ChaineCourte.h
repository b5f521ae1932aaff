// Short strings of fixed capacity: the names, codes and short labels inside
// the tables' record types, which must stay flat values that can be copied,
// compared and allocated in blocks. A short string is a length and a fixed
// array of characters; it converts to and from String, truncating what does
// not fit, and declares its comparer, serialiser and text representation to
// the per-type registries, so that record fields of these types are handled
// like strings.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/SerialiseursTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

XI_DECLARER_RS(RS_MauvaiseTailleChaineCourte_DD,
               u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d");
XI_DECLARER_RS(RS_MauvaiseTailleChaineCourteAnsi_DD,
               u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi");

// Shared operations of every capacity.
// The first `longueur` characters; raises the capacity error when the length
// exceeds the capacity (a record filled from elsewhere than an assignment).
String TexteChaineCourte(Word longueur, const Char* caracteres, Integer capacite);
String TexteChaineCourteAnsi(Byte longueur, const AnsiChar* caracteres, Integer capacite);
// Copies at most `capacite` characters, then zeroes every position after the
// length; answers the length.
Word AffecterChaineCourte(StringView texte, Char* caracteres, Integer capacite);
Byte AffecterChaineCourteAnsi(StringView texte, AnsiChar* caracteres, Integer capacite);

// Names built at compile time: "TypeChaineCourte20", "TSerialisateurChaineCourte3Ansi" ...
template <std::size_t Taille>
struct TNomConstant
{
  std::array<char, Taille> Texte{};

  constexpr const char* c_str() const { return Texte.data(); }
};

template <int N>
constexpr auto NomAvecCapacite(const char* prefixe, const char* suffixe)
{
  TNomConstant<64> nom;
  std::size_t i = 0;
  for (const char* p = prefixe; *p; ++p)
    nom.Texte[i++] = *p;
  char chiffres[8] = {};
  int n = 0;
  for (int v = N; v > 0; v /= 10)
    chiffres[n++] = static_cast<char>('0' + v % 10);
  while (n > 0)
    nom.Texte[i++] = chiffres[--n];
  for (const char* p = suffixe; *p; ++p)
    nom.Texte[i++] = *p;
  return nom;
}

template <int N>
struct TypeChaineCourte;
template <int N>
struct TypeChaineCourteAnsi;

template <int N>
using TypeCaracteresChaineCourte = Char[N];
template <int N>
using TypeCaracteresChaineCourteAnsi = AnsiChar[N];

// --- Services declared by the short strings ---

// One comparer for every capacity: the texts ignoring case in the user's
// locale. It is instantiated per capacity so that a length beyond it is
// refused instead of read past.
class TComparerChaineCourte : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerChaineCourte, TComparerDecl)

  template <int N>
  static Integer ComparerChaineCourte(const void* a, const void* b);
  template <int N>
  static constexpr TComparateur_ GetComparateur()
  {
    return &ComparerChaineCourte<N>;
  }
  template <int N>
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur<N>};
};

class TComparerChaineCourteAnsi : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerChaineCourteAnsi, TComparerDecl)

  template <int N>
  static Integer ComparerChaineCourteAnsi(const void* a, const void* b);
  template <int N>
  static constexpr TComparateur_ GetComparateur()
  {
    return &ComparerChaineCourteAnsi<N>;
  }
  template <int N>
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur<N>};
};

// Declares the class description of a capacity's own class; names are
// written out with the capacity, as the program names them.
#define XI_DECLARER_CLASSE_CAPACITE(Prefixe, Suffixe, ClasseParente)                                                   \
public:                                                                                                                \
  using inherited = ClasseParente;                                                                                     \
  static constexpr auto NomClasseCapacite = NomAvecCapacite<N>(Prefixe, Suffixe);                                      \
  static constexpr TInfoClasse InfoClasse{NomClasseCapacite.c_str(), &ClasseParente::InfoClasse};                      \
  TClass ClassType() const override                                                                                    \
  {                                                                                                                    \
    return &InfoClasse;                                                                                                \
  }                                                                                                                    \
                                                                                                                       \
public:

// Writes the text with the formatter's string writer; reads a string and
// assigns it (truncated to N). Answers the formatter's result.
template <int N>
class TSerialisateurChaineCourte : public TSerializerDecl
{
  XI_DECLARER_CLASSE_CAPACITE("TSerialisateurChaineCourte", "", TSerializerDecl)

  static Integer SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                        const Intf<IFormatterTypesSimples>& AFormatter);
  static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
  static constexpr TInfoSerializerDecl InfoDecl{&InfoClasse, &GetSerialiseur};
};

template <int N>
class TSerialisateurChaineCourteAnsi : public TSerializerDecl
{
  XI_DECLARER_CLASSE_CAPACITE("TSerialisateurChaineCourte", "Ansi", TSerializerDecl)

  static Integer SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                        const Intf<IFormatterTypesSimples>& AFormatter);
  static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
  static constexpr TInfoSerializerDecl InfoDecl{&InfoClasse, &GetSerialiseur};
};

// The text representation shared by every capacity: the text itself.
template <class TypeChaine>
class TAuxStringReprChaineCourte : public TStringReprDecl
{
  XI_DECLARER_CLASSE(TAuxStringReprChaineCourte, TStringReprDecl)

  static String ToStringRepr(void* AContenu) { return static_cast<const TypeChaine*>(AContenu)->Texte(); }
};

// From a text: assignment (truncated to N), always accepted.
template <int N>
class TStringReprChaineCourte : public TAuxStringReprChaineCourte<TypeChaineCourte<N>>
{
  XI_DECLARER_CLASSE_CAPACITE("TStringReprChaineCourte", "", TAuxStringReprChaineCourte<TypeChaineCourte<N>>)

  static Boolean FromStrinRepr(void* AContenu, StringView ARepr);
  static constexpr TInfoStringReprDecl InfoDecl{&InfoClasse, &inherited::ToStringRepr, &FromStrinRepr};
};

template <int N>
class TStringReprChaineCourteAnsi : public TAuxStringReprChaineCourte<TypeChaineCourteAnsi<N>>
{
  XI_DECLARER_CLASSE_CAPACITE("TStringReprChaineCourte", "Ansi", TAuxStringReprChaineCourte<TypeChaineCourteAnsi<N>>)

  static Boolean FromStrinRepr(void* AContenu, StringView ARepr);
  static constexpr TInfoStringReprDecl InfoDecl{&InfoClasse, &inherited::ToStringRepr, &FromStrinRepr};
};

// --- The short strings ---

// N UTF-16 characters. Positions beyond the length hold 0 once the value has
// been assigned, so that two values of the same text are equal byte for
// byte.
template <int N>
struct TypeChaineCourte
{
  static_assert(N >= 1 && N <= 65535, "the length is a Word");

  Word FLongueur = 0;
  TypeCaracteresChaineCourte<N> FCaracteres = {};

  TypeChaineCourte() = default;
  TypeChaineCourte(StringView texte) { Affecter(texte); }
  TypeChaineCourte(const String& texte) { Affecter(texte); }
  TypeChaineCourte(const Char* texte) { Affecter(texte); }

  TypeChaineCourte& operator=(StringView texte)
  {
    Affecter(texte);
    return *this;
  }
  TypeChaineCourte& operator=(const String& texte) { return *this = StringView(texte); }
  TypeChaineCourte& operator=(const Char* texte) { return *this = StringView(texte); }

  // Raises the capacity error when the length exceeds N.
  String Texte() const { return TexteChaineCourte(FLongueur, FCaracteres, N); }
  operator String() const { return Texte(); }

  // From a fixed-length ANSI string, read up to its first 0.
  template <std::size_t M>
  void DepuisChaineFixeAnsi(const AnsiChar (&AChaine)[M])
  {
    Affecter(AnsiVersChaine(AChaine, static_cast<std::size_t>(std::find(AChaine, AChaine + M, 0) - AChaine)));
  }

  // The whole records, byte for byte: the positions beyond the length count.
  friend bool operator==(const TypeChaineCourte& a, const TypeChaineCourte& b)
  {
    return std::memcmp(&a, &b, sizeof(TypeChaineCourte)) == 0;
  }
  // The text, exactly: case and accents count.
  friend bool operator==(const TypeChaineCourte& a, StringView b) { return a.Texte() == b; }
  friend bool operator==(const TypeChaineCourte& a, const String& b) { return a.Texte() == b; }
  friend bool operator==(const TypeChaineCourte& a, const Char* b) { return a.Texte() == StringView(b); }

  friend String operator+(const TypeChaineCourte& a, StringView b) { return a.Texte().append(b); }
  friend String operator+(StringView a, const TypeChaineCourte& b) { return String(a).append(b.Texte()); }
  friend String operator+(const TypeChaineCourte& a, const String& b) { return a + StringView(b); }
  friend String operator+(const String& a, const TypeChaineCourte& b) { return StringView(a) + b; }
  friend String operator+(const TypeChaineCourte& a, const Char* b) { return a + StringView(b); }
  friend String operator+(const Char* a, const TypeChaineCourte& b) { return StringView(a) + b; }

private:
  void Affecter(StringView texte) { FLongueur = AffecterChaineCourte(texte, FCaracteres, N); }
};

// N 8-bit characters of the ANSI code page; strings are converted on the way
// in and out.
template <int N>
struct TypeChaineCourteAnsi
{
  static_assert(N >= 1 && N <= 255, "the length is a Byte");

  Byte FLongueur = 0;
  TypeCaracteresChaineCourteAnsi<N> FCaracteres = {};

  TypeChaineCourteAnsi() = default;
  TypeChaineCourteAnsi(StringView texte) { Affecter(texte); }
  TypeChaineCourteAnsi(const String& texte) { Affecter(texte); }
  TypeChaineCourteAnsi(const Char* texte) { Affecter(texte); }

  TypeChaineCourteAnsi& operator=(StringView texte)
  {
    Affecter(texte);
    return *this;
  }
  TypeChaineCourteAnsi& operator=(const String& texte) { return *this = StringView(texte); }
  TypeChaineCourteAnsi& operator=(const Char* texte) { return *this = StringView(texte); }

  String Texte() const { return TexteChaineCourteAnsi(FLongueur, FCaracteres, N); }
  operator String() const { return Texte(); }

  template <std::size_t M>
  void DepuisChaineFixeAnsi(const AnsiChar (&AChaine)[M])
  {
    Affecter(AnsiVersChaine(AChaine, static_cast<std::size_t>(std::find(AChaine, AChaine + M, 0) - AChaine)));
  }

  friend bool operator==(const TypeChaineCourteAnsi& a, const TypeChaineCourteAnsi& b)
  {
    return std::memcmp(&a, &b, sizeof(TypeChaineCourteAnsi)) == 0;
  }
  friend bool operator==(const TypeChaineCourteAnsi& a, StringView b) { return a.Texte() == b; }
  friend bool operator==(const TypeChaineCourteAnsi& a, const String& b) { return a.Texte() == b; }
  friend bool operator==(const TypeChaineCourteAnsi& a, const Char* b) { return a.Texte() == StringView(b); }

  friend String operator+(const TypeChaineCourteAnsi& a, StringView b) { return a.Texte().append(b); }
  friend String operator+(StringView a, const TypeChaineCourteAnsi& b) { return String(a).append(b.Texte()); }
  friend String operator+(const TypeChaineCourteAnsi& a, const String& b) { return a + StringView(b); }
  friend String operator+(const String& a, const TypeChaineCourteAnsi& b) { return StringView(a) + b; }
  friend String operator+(const TypeChaineCourteAnsi& a, const Char* b) { return a + StringView(b); }
  friend String operator+(const Char* a, const TypeChaineCourteAnsi& b) { return StringView(a) + b; }

private:
  void Affecter(StringView texte) { FLongueur = AffecterChaineCourteAnsi(texte, FCaracteres, N); }
};

// --- Their declarations to the registries ---

template <int N>
struct TDeclarationType<TypeChaineCourte<N>>
{
  static constexpr auto Nom = NomAvecCapacite<N>("TypeChaineCourte", "");
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, Nom.c_str()};
  static constexpr DefaultComparer AttributComparateur{&TComparerChaineCourte::InfoDecl<N>};
  static constexpr DefaultSerializer AttributSerialiseur{&TSerialisateurChaineCourte<N>::InfoDecl};
  static constexpr DefaultStringRepr AttributStringRepr{&TStringReprChaineCourte<N>::InfoDecl};
  static constexpr TAttributsType Attributs{&AttributSerialiseur, &AttributComparateur, &AttributStringRepr};
};

template <int N>
struct TDeclarationType<TypeChaineCourteAnsi<N>>
{
  static constexpr auto Nom = NomAvecCapacite<N>("TypeChaineCourte", "Ansi");
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, Nom.c_str()};
  static constexpr DefaultComparer AttributComparateur{&TComparerChaineCourteAnsi::InfoDecl<N>};
  static constexpr DefaultSerializer AttributSerialiseur{&TSerialisateurChaineCourteAnsi<N>::InfoDecl};
  static constexpr DefaultStringRepr AttributStringRepr{&TStringReprChaineCourteAnsi<N>::InfoDecl};
  static constexpr TAttributsType Attributs{&AttributSerialiseur, &AttributComparateur, &AttributStringRepr};
};

// --- Out-of-line members ---

template <int N>
Integer TComparerChaineCourte::ComparerChaineCourte(const void* a, const void* b)
{
  const String x = static_cast<const TypeChaineCourte<N>*>(a)->Texte();
  const String y = static_cast<const TypeChaineCourte<N>*>(b)->Texte();
  return TBaseComparer::ComparerTexte(&x, &y);
}

template <int N>
Integer TComparerChaineCourteAnsi::ComparerChaineCourteAnsi(const void* a, const void* b)
{
  const String x = static_cast<const TypeChaineCourteAnsi<N>*>(a)->Texte();
  const String y = static_cast<const TypeChaineCourteAnsi<N>*>(b)->Texte();
  return TBaseComparer::ComparerTexte(&x, &y);
}

// Shared by both families: the text through the string pair, assigned only
// when the read succeeded.
template <class TypeChaine>
Integer SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                               const Intf<IFormatterTypesSimples>& AFormatter)
{
  TypeChaine& valeur = *static_cast<TypeChaine*>(AContenu);
  if (AMode == TypeModeSerialisation::mSerialise)
    return AFormatter->EcrireString(valeur.Texte());
  String texte;
  const Integer resultat = AFormatter->LireString(texte);
  if (resultat >= 0)
    valeur = texte;
  return resultat;
}

template <int N>
Integer TSerialisateurChaineCourte<N>::SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                                              const Intf<IFormatterTypesSimples>& AFormatter)
{
  return ::SerialiserChaineCourte<TypeChaineCourte<N>>(AMode, AContenu, AFormatter);
}

template <int N>
Integer TSerialisateurChaineCourteAnsi<N>::SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                                                  const Intf<IFormatterTypesSimples>& AFormatter)
{
  return ::SerialiserChaineCourte<TypeChaineCourteAnsi<N>>(AMode, AContenu, AFormatter);
}

template <int N>
Boolean TStringReprChaineCourte<N>::FromStrinRepr(void* AContenu, StringView ARepr)
{
  *static_cast<TypeChaineCourte<N>*>(AContenu) = ARepr;
  return true;
}

template <int N>
Boolean TStringReprChaineCourteAnsi<N>::FromStrinRepr(void* AContenu, StringView ARepr)
{
  *static_cast<TypeChaineCourteAnsi<N>*>(AContenu) = ARepr;
  return true;
}

// --- The members of the family ---

#define XI_DECLARER_CHAINE_COURTE(N)                                                                                   \
  extern template struct TypeChaineCourte<N>;                                                                          \
  using TypeChaineCourte##N = TypeChaineCourte<N>;                                                                     \
  using TypeCaracteresChaineCourte##N = TypeCaracteresChaineCourte<N>;                                                 \
  using TSerialisateurChaineCourte##N = TSerialisateurChaineCourte<N>;                                                 \
  using TStringReprChaineCourte##N = TStringReprChaineCourte<N>

#define XI_DECLARER_CHAINE_COURTE_ANSI(N)                                                                              \
  extern template struct TypeChaineCourteAnsi<N>;                                                                      \
  using TypeChaineCourte##N##Ansi = TypeChaineCourteAnsi<N>;                                                           \
  using TypeCaracteresChaineCourte##N##Ansi = TypeCaracteresChaineCourteAnsi<N>;                                       \
  using TSerialisateurChaineCourte##N##Ansi = TSerialisateurChaineCourteAnsi<N>;                                       \
  using TStringReprChaineCourte##N##Ansi = TStringReprChaineCourteAnsi<N>

XI_DECLARER_CHAINE_COURTE(1);
XI_DECLARER_CHAINE_COURTE(2);
XI_DECLARER_CHAINE_COURTE(3);
XI_DECLARER_CHAINE_COURTE(4);
XI_DECLARER_CHAINE_COURTE(5);
XI_DECLARER_CHAINE_COURTE(6);
XI_DECLARER_CHAINE_COURTE(8);
XI_DECLARER_CHAINE_COURTE(10);
XI_DECLARER_CHAINE_COURTE(11);
XI_DECLARER_CHAINE_COURTE(12);
XI_DECLARER_CHAINE_COURTE(13);
XI_DECLARER_CHAINE_COURTE(15);
XI_DECLARER_CHAINE_COURTE(16);
XI_DECLARER_CHAINE_COURTE(20);
XI_DECLARER_CHAINE_COURTE(25);
XI_DECLARER_CHAINE_COURTE(28);
XI_DECLARER_CHAINE_COURTE(30);
XI_DECLARER_CHAINE_COURTE(31);
XI_DECLARER_CHAINE_COURTE(32);
XI_DECLARER_CHAINE_COURTE(40);
XI_DECLARER_CHAINE_COURTE(45);
XI_DECLARER_CHAINE_COURTE(46);
XI_DECLARER_CHAINE_COURTE(50);
XI_DECLARER_CHAINE_COURTE(60);
XI_DECLARER_CHAINE_COURTE(65);
XI_DECLARER_CHAINE_COURTE(80);
XI_DECLARER_CHAINE_COURTE(100);
XI_DECLARER_CHAINE_COURTE(127);
XI_DECLARER_CHAINE_COURTE(128);
XI_DECLARER_CHAINE_COURTE(150);
XI_DECLARER_CHAINE_COURTE(160);
XI_DECLARER_CHAINE_COURTE(200);
XI_DECLARER_CHAINE_COURTE(254);
XI_DECLARER_CHAINE_COURTE(255);

XI_DECLARER_CHAINE_COURTE_ANSI(3);
XI_DECLARER_CHAINE_COURTE_ANSI(30);
XI_DECLARER_CHAINE_COURTE_ANSI(31);
XI_DECLARER_CHAINE_COURTE_ANSI(40);
XI_DECLARER_CHAINE_COURTE_ANSI(50);
XI_DECLARER_CHAINE_COURTE_ANSI(255);
