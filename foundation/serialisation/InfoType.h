// The program's own run-time type descriptions: what a formatter needs to
// write or read a value it knows only by address (its kind, its ordinal
// width and bounds, its float kind, the element type of a set or an array).
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <limits>
#include <type_traits>
#include <vector>

enum class TypeGenre : Byte
{
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure
};

// "tkRecord" and so on: the kind's name in error messages.
String NomGenre(TypeGenre genre);

// Width and sign of an ordinal value in memory.
enum class TypeOrdinal : Byte
{
  otSByte,
  otUByte,
  otSWord,
  otUWord,
  otSLong,
  otULong
};

enum class TypeFlottant : Byte
{
  ftSingle,
  ftDouble,
  ftExtended,
  ftComp,
  ftCurr
};

// How a dynamic array (a std::vector) is measured, resized and walked.
struct TOperationsTableauDynamique
{
  Integer (*Longueur)(const void* tableau);
  // Existing elements stay up to the new length; new ones are zeroed.
  void (*Redimensionner)(void* tableau, Integer longueur);
  void* (*Element)(void* tableau, Integer indice);
  // Bytes of one element.
  Integer TailleElement;
};

struct TTypeInfo
{
  TypeGenre Genre = TypeGenre::tkUnknown;
  const char* Nom = "";
  // Integers, enumerations and the element type of sets.
  TypeOrdinal Ordinal = TypeOrdinal::otSLong;
  Int64 MinValue = 0;
  Int64 MaxValue = 0;
  // tkFloat.
  TypeFlottant Flottant = TypeFlottant::ftDouble;
  // tkSet and tkDynArray: the element type; none when it has no description.
  const TTypeInfo* TypeElement = nullptr;
  // tkDynArray.
  const TOperationsTableauDynamique* Tableau = nullptr;

  String NomType() const { return AsciiVersChaine(Nom); }
  // Bytes of an ordinal in memory (1, 2 or 4).
  constexpr Integer TailleOrdinal() const
  {
    return Ordinal == TypeOrdinal::otSByte || Ordinal == TypeOrdinal::otUByte   ? 1
           : Ordinal == TypeOrdinal::otSWord || Ordinal == TypeOrdinal::otUWord ? 2
                                                                                : 4;
  }
};

// --- Building descriptions ---

template <class T>
constexpr TypeOrdinal OrdinalDe()
{
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "ordinal of 1, 2 or 4 bytes");
  if constexpr (sizeof(T) == 1)
    return std::is_signed_v<T> ? TypeOrdinal::otSByte : TypeOrdinal::otUByte;
  else if constexpr (sizeof(T) == 2)
    return std::is_signed_v<T> ? TypeOrdinal::otSWord : TypeOrdinal::otUWord;
  else
    return std::is_signed_v<T> ? TypeOrdinal::otSLong : TypeOrdinal::otULong;
}

// An enumeration E whose values run from minimum to maximum; its storage is
// that of its underlying type.
template <class E>
constexpr TTypeInfo InfoTypeEnumeration(const char* nom, Int64 minimum, Int64 maximum)
{
  TTypeInfo t;
  t.Genre = TypeGenre::tkEnumeration;
  t.Nom = nom;
  if constexpr (std::is_enum_v<E>)
    t.Ordinal = OrdinalDe<std::underlying_type_t<E>>();
  else
    t.Ordinal = OrdinalDe<E>();
  t.MinValue = minimum;
  t.MaxValue = maximum;
  return t;
}

// A set of the values of element (an enumeration or a sub-range): its value
// is the memory image of (MaxValue div 8) - (MinValue div 8) + 1 bytes.
constexpr TTypeInfo InfoTypeEnsemble(const char* nom, const TTypeInfo* element)
{
  TTypeInfo t;
  t.Genre = TypeGenre::tkSet;
  t.Nom = nom;
  t.TypeElement = element;
  return t;
}

template <class V>
struct TOperationsVector
{
  static Integer Longueur(const void* tableau) { return static_cast<Integer>(static_cast<const V*>(tableau)->size()); }
  static void Redimensionner(void* tableau, Integer longueur)
  {
    static_cast<V*>(tableau)->resize(static_cast<std::size_t>(longueur));
  }
  static void* Element(void* tableau, Integer indice)
  {
    return &(*static_cast<V*>(tableau))[static_cast<std::size_t>(indice)];
  }
  static constexpr TOperationsTableauDynamique Operations{&Longueur, &Redimensionner, &Element,
                                                          static_cast<Integer>(sizeof(typename V::value_type))};
};

// A dynamic array held as a std::vector V; element may be none for an
// element type without description.
template <class V>
constexpr TTypeInfo InfoTypeTableauDynamique(const char* nom, const TTypeInfo* element)
{
  TTypeInfo t;
  t.Genre = TypeGenre::tkDynArray;
  t.Nom = nom;
  t.TypeElement = element;
  t.Tableau = &TOperationsVector<V>::Operations;
  return t;
}

// Descriptions of the scalar types; an enumeration, a set or an array gets
// its own constant built with the functions above.
template <class T>
struct TInfoTypeScalaire;

template <class T>
constexpr TTypeInfo InfoTypeEntier(const char* nom)
{
  TTypeInfo t;
  t.Genre = TypeGenre::tkInteger;
  t.Nom = nom;
  t.Ordinal = OrdinalDe<T>();
  t.MinValue = std::numeric_limits<T>::min();
  t.MaxValue = std::numeric_limits<T>::max();
  return t;
}

template <>
struct TInfoTypeScalaire<ShortInt>
{
  static constexpr TTypeInfo Info = InfoTypeEntier<ShortInt>("ShortInt");
};
template <>
struct TInfoTypeScalaire<Byte>
{
  static constexpr TTypeInfo Info = InfoTypeEntier<Byte>("Byte");
};
template <>
struct TInfoTypeScalaire<SmallInt>
{
  static constexpr TTypeInfo Info = InfoTypeEntier<SmallInt>("SmallInt");
};
template <>
struct TInfoTypeScalaire<Word>
{
  static constexpr TTypeInfo Info = InfoTypeEntier<Word>("Word");
};
template <>
struct TInfoTypeScalaire<Integer>
{
  static constexpr TTypeInfo Info = InfoTypeEntier<Integer>("Integer");
};
template <>
struct TInfoTypeScalaire<Cardinal>
{
  static constexpr TTypeInfo Info = InfoTypeEntier<Cardinal>("Cardinal");
};

template <>
struct TInfoTypeScalaire<Int64>
{
  static constexpr TTypeInfo Info{TypeGenre::tkInt64, "Int64"};
};
template <>
struct TInfoTypeScalaire<Single>
{
  static constexpr TTypeInfo Info{TypeGenre::tkFloat, "Single", TypeOrdinal::otSLong, 0, 0, TypeFlottant::ftSingle};
};
template <>
struct TInfoTypeScalaire<Double>
{
  static constexpr TTypeInfo Info{TypeGenre::tkFloat, "Double", TypeOrdinal::otSLong, 0, 0, TypeFlottant::ftDouble};
};
template <>
struct TInfoTypeScalaire<String>
{
  static constexpr TTypeInfo Info{TypeGenre::tkUString, "string"};
};
template <>
struct TInfoTypeScalaire<Boolean>
{
  static constexpr TTypeInfo Info = InfoTypeEnumeration<Boolean>("Boolean", 0, 1);
};
// A class reference.
template <>
struct TInfoTypeScalaire<TClass>
{
  static constexpr TTypeInfo Info{TypeGenre::tkClass, "TClass"};
};

// The description of a scalar type: TypeInfo<Integer>().
template <class T>
constexpr const TTypeInfo* TypeInfo()
{
  return &TInfoTypeScalaire<T>::Info;
}

// The 80-bit real (its value is held as a Double), the date-time, and the
// float kinds that formatters leave aside.
inline constexpr TTypeInfo InfoTypeExtended{TypeGenre::tkFloat,      "Extended", TypeOrdinal::otSLong, 0, 0,
                                            TypeFlottant::ftExtended};
inline constexpr TTypeInfo InfoTypeTDateTime{TypeGenre::tkFloat,    "TDateTime", TypeOrdinal::otSLong, 0, 0,
                                             TypeFlottant::ftDouble};
inline constexpr TTypeInfo InfoTypeCurrency{TypeGenre::tkFloat,  "Currency", TypeOrdinal::otSLong, 0, 0,
                                            TypeFlottant::ftCurr};
inline constexpr TTypeInfo InfoTypeComp{TypeGenre::tkFloat, "Comp", TypeOrdinal::otSLong, 0, 0, TypeFlottant::ftComp};
