// Per-type services: how a value of a type is written and read through a
// formatter, rendered as text and compared. A type may declare its own
// services; otherwise a registration or the kind of the type decides. Three
// process-wide caches remember each type's answer, none included.
//
// A type is known by its run-time description (TTypeInfo). The services a
// type declares (its "attributes") are constant data given by a
// specialisation of TDeclarationType<T>; InfoTypeDe<T>() hands out the
// type's description and records those declarations on first use, so no
// lookup can see the description before its declarations:
//
//   template <>
//   struct TDeclarationType<TypeSalle>
//   {
//     static constexpr TTypeInfo Info{TypeGenre::tkRecord, "TypeSalle"};
//     static constexpr DefaultComparer AttributComparateur{&TComparerSalle::InfoDecl};
//     static constexpr TAttributsType Attributs{nullptr, &AttributComparateur, nullptr};
//   };
//
//   TComparateur_ c = GetComparateurType(InfoTypeDe<TypeSalle>(), sizeof(TypeSalle));
#pragma once

#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Serialisation.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

// An 8-bit character of the system's ANSI code page.
using AnsiChar = char;

// An 8-bit string of at most 255 characters of the ANSI code page: its
// length, then its characters.
struct ShortString
{
  Byte Longueur = 0;
  AnsiChar Caracteres[255] = {};
};

// Text held in the ANSI code page (TEncoding::Default), and back. Characters
// the code page cannot hold become their nearest one or '?'; at most
// `capacite` characters are kept.
String AnsiVersChaine(const AnsiChar* caracteres, std::size_t nombre);
std::size_t ChaineVersAnsi(StringView texte, AnsiChar* destination, std::size_t capacite);

String ShortStringVersChaine(const ShortString& valeur);
void ChaineVersShortString(StringView texte, ShortString& valeur);

// Descriptions of the value types the registries know and the type
// descriptions do not give yet.
template <>
struct TInfoTypeScalaire<Char>
{
  static constexpr TTypeInfo Info{TypeGenre::tkWChar, "Char", TypeOrdinal::otUWord, 0, 65535};
};
template <>
struct TInfoTypeScalaire<AnsiChar>
{
  static constexpr TTypeInfo Info{TypeGenre::tkChar, "AnsiChar", TypeOrdinal::otUByte, 0, 255};
};
template <>
struct TInfoTypeScalaire<TGUID>
{
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, "TGUID"};
};
template <>
struct TInfoTypeScalaire<ShortString>
{
  static constexpr TTypeInfo Info{TypeGenre::tkString, "ShortString"};
};

enum class TypeModeSerialisation : Byte
{
  mSerialise,
  mDeserialise
};

// Writes the value at AContenu through the formatter (mSerialise) or reads
// one into it (mDeserialise); answers the formatter's result (bytes moved,
// or -1).
using TSerialiseur_ = Integer (*)(TypeModeSerialisation AMode, void* AContenu,
                                  const Intf<IFormatterTypesSimples>& AFormatter);
// -1, 0 or 1.
using TComparateur_ = Integer (*)(const void* a, const void* b);

// The library of elementary serialisers, each over the formatter pair of
// its value type.
class TBaseSerialiseur : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TBaseSerialiseur, TClasseNonInstanciable)

  using TypeFormatter = Intf<IFormatterTypesSimples>;

  static Integer SerialiserBool(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserChar(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserByte(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserWord(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  // The value is held as a Double.
  static Integer SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserReal(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  // Reading clears the variable first.
  static Integer SerialiserString(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  // A ShortString goes as a string; a longer text read back keeps its first
  // 255 characters.
  static Integer SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
  static Integer SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, const TypeFormatter& AFormatter);
};

// The library of elementary comparers.
class TBaseComparer : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TBaseComparer, TClasseNonInstanciable)

  // Unsigned, 8 bits.
  static Integer ComparerAnsiChar(const void* a, const void* b);
  static Integer ComparerBoolean(const void* a, const void* b);
  static Integer ComparerByte(const void* a, const void* b);
  // Signed, 8 and 16 bits: what the integer kinds of those widths get when
  // signed.
  static Integer ComparerShortInt(const void* a, const void* b);
  static Integer ComparerSmallInt(const void* a, const void* b);
  // Unsigned, 16 bits.
  static Integer ComparerWord(const void* a, const void* b);
  static Integer ComparerChar(const void* a, const void* b);
  // 32 bits.
  static Integer ComparerCardinal(const void* a, const void* b);
  static Integer ComparerInteger(const void* a, const void* b);
  static Integer ComparerLongInt(const void* a, const void* b);
  static Integer ComparerInt64(const void* a, const void* b);
  // Exact: -1 unless a >= b.
  static Integer ComparerDouble(const void* a, const void* b);
  static Integer ComparerDate(const void* a, const void* b);
  // Equal when bit-for-bit equal or within the relative tolerance 1e-12
  // (never below 1e-12 absolute).
  static Integer ComparerReal(const void* a, const void* b);
  // Year and month of two dates; the day is ignored. A date that is not a
  // number or lies after 9999 raises EConvertError.
  static Integer ComparerMois(const void* a, const void* b);
  // ShortStrings in the user's locale, with case, then ignoring case.
  static Integer ComparerShortString(const void* a, const void* b);
  static Integer ComparerShortTexte(const void* a, const void* b);
  // Strings in the user's locale, with case, then ignoring case.
  static Integer ComparerString(const void* a, const void* b);
  static Integer ComparerTexte(const void* a, const void* b);
  // The 16 bytes in memory order, unsigned.
  static Integer ComparerTGUID(const void* a, const void* b);
  // The references as unsigned addresses.
  static Integer ComparerTObject(const void* a, const void* b);
};

// --- Declarations of a type's own services ---

// The class reference of a serialiser declaration: what its class-level
// GetSerialiseur answers.
struct TInfoSerializerDecl
{
  TClass Classe;
  TSerialiseur_ (*FGetSerialiseur)();

  constexpr TSerialiseur_ GetSerialiseur() const { return FGetSerialiseur(); }
};
using TClassSerializerDecl = const TInfoSerializerDecl*;

struct TInfoComparerDecl
{
  TClass Classe;
  TComparateur_ (*FGetComparateur)();

  constexpr TComparateur_ GetComparateur() const { return FGetComparateur(); }
};
using TClassComparerDecl = const TInfoComparerDecl*;

// The class reference of a text-representation declaration: its two
// class-level operations on a value known by address.
struct TInfoStringReprDecl
{
  TClass Classe;
  String (*FToStringRepr)(void* AContenu);
  Boolean (*FFromStrinRepr)(void* AContenu, StringView ARepr);

  String ToStringRepr(void* AContenu) const { return FToStringRepr(AContenu); }
  Boolean FromStrinRepr(void* AContenu, StringView ARepr) const { return FFromStrinRepr(AContenu, ARepr); }
};
using TClassStringReprDecl = const TInfoStringReprDecl*;

// Bases of the declaration classes a type names in its attributes. Each
// descendant gives its InfoDecl.
class TSerializerDecl : public TBaseSerialiseur
{
  XI_DECLARER_CLASSE(TSerializerDecl, TBaseSerialiseur)
};

class TComparerDecl : public TBaseComparer
{
  XI_DECLARER_CLASSE(TComparerDecl, TBaseComparer)
};

class TStringReprDecl : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TStringReprDecl, TClasseNonInstanciable)

  // A descendant that can read its text back answers it; here nothing is read.
  static Boolean FromStrinRepr(void*, StringView) { return false; }
};

// The attributes a type's declaration carries; each holds one field.
struct DefaultSerializer
{
  TSerialiseur_ FSerialiseur_;

  constexpr explicit DefaultSerializer(TClassSerializerDecl ADeclSerializer)
    : FSerialiseur_(ADeclSerializer->GetSerialiseur())
  {
  }
};

struct DefaultComparer
{
  TComparateur_ FComparateur_;

  constexpr explicit DefaultComparer(TClassComparerDecl ADeclComparateur)
    : FComparateur_(ADeclComparateur->GetComparateur())
  {
  }
};

struct DefaultStringRepr
{
  TClassStringReprDecl FStringRepr_;

  constexpr explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr) : FStringRepr_(ADeclStringRepr) {}
};

// The attributes of one type; none where it declares none.
struct TAttributsType
{
  const DefaultSerializer* Serialiseur = nullptr;
  const DefaultComparer* Comparateur = nullptr;
  const DefaultStringRepr* StringRepr = nullptr;

  friend constexpr bool operator==(const TAttributsType&, const TAttributsType&) = default;
};

XI_DECLARER_RS(RS_AttributsTypeTardifs_S,
               u"Les attributs du type %s sont déclarés après que ses services ont été demandés");
XI_DECLARER_RS(RS_AttributsTypeContradictoires_S, u"Les attributs du type %s sont déclarés deux fois différemment");

// Records the attributes of a type; answers its description. Declaring the
// same attributes again changes nothing. Raises EInvalidOperation when the
// type already has other attributes, or when a registry has already answered
// for it (the answer would silently ignore the declaration).
const TTypeInfo* DeclarerAttributsType(const TTypeInfo* AInfos, const TAttributsType& AAttributs);
// None when the type declares nothing.
const TAttributsType* GetAttributsType(const TTypeInfo* AInfos);

// The declarations of a type that has its own services: Info, its
// description, and Attributs. None by default.
template <class T>
struct TDeclarationType
{
};

template <class T>
concept TypeAvecDeclaration = requires
{
  {
    &TDeclarationType<T>::Info
    } -> std::convertible_to<const TTypeInfo*>;
  {
    TDeclarationType<T>::Attributs
    } -> std::convertible_to<TAttributsType>;
};

// The description of a value type, its declarations recorded on first use.
template <class T>
const TTypeInfo* InfoTypeDe()
{
  if constexpr (TypeAvecDeclaration<T>)
  {
    static const TTypeInfo* const info = DeclarerAttributsType(&TDeclarationType<T>::Info,
                                                               TDeclarationType<T>::Attributs);
    return info;
  }
  else
    return TypeInfo<T>();
}

// Byte arrays (TBytes) are values: two arrays holding the same bytes are
// equal, whatever their storage. They order byte by byte as unsigned
// numbers, a proper prefix before the longer array.
class TComparerTBytes : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerTBytes, TComparerDecl)

  static Integer ComparerOctets(const void* a, const void* b);
  static constexpr TComparateur_ GetComparateur() { return &ComparerOctets; }
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur};
};

template <>
struct TDeclarationType<TBytes>
{
  static constexpr TTypeInfo Info = InfoTypeTableauDynamique<TBytes>("TBytes", &TInfoTypeScalaire<Byte>::Info);
  static constexpr DefaultComparer AttributComparateur{&TComparerTBytes::InfoDecl};
  static constexpr TAttributsType Attributs{nullptr, &AttributComparateur, nullptr};
};

// --- The caches ---

// One process-wide dictionary from a type description to the service T of
// that type, over the class-level CalculerInfo of Instance. Created on first
// use with Instance's registrations; freed by the foundation's finalisation.
// Used from the main thread: no locking.
template <class T, class Instance>
class TSingletonInfosGlobales : public TClasseFinalisable
{
public:
  using TypeDictionnaire = std::unordered_map<const TTypeInfo*, T>;

  // The cached answer when the type is known (even when it is none);
  // otherwise CalculerInfo's, which is cached.
  static T GetInfo(const TTypeInfo* AInfos, Integer ASize)
  {
    TypeDictionnaire& d = Dictionnaire();
    auto it = d.find(AInfos);
    if (it != d.end())
      return it->second;
    T info = Instance::CalculerInfo(AInfos, ASize);
    d.emplace(AInfos, info);
    return info;
  }

  // A registration: takes precedence over the attributes and the kind rules
  // as long as the type has not been answered yet.
  static void Enregistrer(const TTypeInfo* AInfos, T AInfo) { Dictionnaire().insert_or_assign(AInfos, AInfo); }

  // Whether the cache already holds an answer for the type.
  static Boolean Connait(const TTypeInfo* AInfos) { return FDictionnaire && FDictionnaire->contains(AInfos); }

  static void Finaliser()
  {
    delete FDictionnaire;
    FDictionnaire = nullptr;
  }

private:
  static TypeDictionnaire& Dictionnaire()
  {
    if (!FDictionnaire)
    {
      FDictionnaire = new TypeDictionnaire;
      Instance::EnregistrerTypes(*FDictionnaire);
      TClasseFinalisable::EnregistrerFinalisation(&Instance::InfoFinalisation);
    }
    return *FDictionnaire;
  }

  static inline constinit TypeDictionnaire* FDictionnaire = nullptr;
};

class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>
{
  XI_DECLARER_CLASSE(TInfosGlobalesSerialiseurs, TClasseFinalisable)

  // Declared serialiser, else by kind: a 32-bit integer, a 16-bit
  // character, a 64-bit real, a ShortString, a string; other kinds and
  // other widths get none.
  static TSerialiseur_ CalculerInfo(const TTypeInfo* AInfos, Integer ASize);
  static void EnregistrerTypes(TypeDictionnaire& ADictionnaire);

  static constexpr TInfoClasseFinalisable InfoFinalisation{"TInfosGlobalesSerialiseurs", &Finaliser};
};

class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>
{
  XI_DECLARER_CLASSE(TInfosGlobalesComparateurs, TClasseFinalisable)

  // Declared comparer, else by kind: integers by size (of 1 and 2 bytes by
  // sign too, of 4 bytes signed whatever their sign), characters
  // of 16 bits, enumerations and sets of one byte, 64-bit reals with
  // tolerance, ShortStrings and strings ignoring case, object references;
  // other kinds and other widths get none.
  static TComparateur_ CalculerInfo(const TTypeInfo* AInfos, Integer ASize);
  static void EnregistrerTypes(TypeDictionnaire& ADictionnaire);

  static constexpr TInfoClasseFinalisable InfoFinalisation{"TInfosGlobalesComparateurs", &Finaliser};
};

class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>
{
  XI_DECLARER_CLASSE(TInfosGlobalesStringRepr, TClasseFinalisable)

  // Only a declared text representation; no kind has one.
  static TClassStringReprDecl CalculerInfo(const TTypeInfo* AInfos, Integer ASize);
  static void EnregistrerTypes(TypeDictionnaire&) {}

  static constexpr TInfoClasseFinalisable InfoFinalisation{"TInfosGlobalesStringRepr", &Finaliser};
};

// The service of a type of ASize bytes; none when it has none.
TSerialiseur_ GetSerialiseurType(const TTypeInfo* AInfos, Integer ASize);
TClassStringReprDecl GetStringReprType(const TTypeInfo* AInfos, Integer ASize);
TComparateur_ GetComparateurType(const TTypeInfo* AInfos, Integer ASize);
