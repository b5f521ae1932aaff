#include "foundation/serialisation/SerialiseursTypes.h"

#include "foundation/runtime/ComparerValeurs.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>

// --- ANSI text ---

String AnsiVersChaine(const AnsiChar* caracteres, std::size_t nombre)
{
  return TEncoding::Default()->GetString(reinterpret_cast<const Byte*>(caracteres), nombre);
}

std::size_t ChaineVersAnsi(StringView texte, AnsiChar* destination, std::size_t capacite)
{
  if (texte.empty() || capacite == 0)
    return 0;
  const TBytes octets = TEncoding::Default()->GetBytes(texte);
  const std::size_t nombre = std::min(octets.size(), capacite);
  std::memcpy(destination, octets.data(), nombre);
  return nombre;
}

String ShortStringVersChaine(const ShortString& valeur)
{
  return AnsiVersChaine(valeur.Caracteres, valeur.Longueur);
}

void ChaineVersShortString(StringView texte, ShortString& valeur)
{
  ShortString nouvelle;
  nouvelle.Longueur = static_cast<Byte>(ChaineVersAnsi(texte, nouvelle.Caracteres, sizeof nouvelle.Caracteres));
  valeur = nouvelle;
}

// --- Serialisers ---

namespace {
using TypeFormatter = Intf<IFormatterTypesSimples>;

// One value of type T through the formatter pair Ecrire/Lire.
template <class T, auto Ecrire, auto Lire>
Integer Transferer(TypeModeSerialisation mode, void* contenu, const TypeFormatter& formatter)
{
  T& valeur = *static_cast<T*>(contenu);
  if (mode == TypeModeSerialisation::mSerialise)
    return std::invoke(Ecrire, *formatter, valeur);
  return std::invoke(Lire, *formatter, valeur);
}

using F = IFormatterTypesSimples;
} // namespace

Integer TBaseSerialiseur::SerialiserBool(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Boolean, &F::EcrireBool, &F::LireBool>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserChar(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Char, &F::EcrireChar, &F::LireChar>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<ShortInt, &F::EcrireShortInt, &F::LireShortInt>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<SmallInt, &F::EcrireSmallInt, &F::LireSmallInt>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserLongInt(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Integer, &F::EcrireLongInt, &F::LireLongInt>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserInt64(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Int64, &F::EcrireInt64, &F::LireInt64>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Integer, &F::EcrireInteger, &F::LireInteger>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserByte(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Byte, &F::EcrireByte, &F::LireByte>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserWord(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Word, &F::EcrireWord, &F::LireWord>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserLongWord(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Cardinal, &F::EcrireLongWord, &F::LireLongWord>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Cardinal, &F::EcrireCardinal, &F::LireCardinal>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Single, &F::EcrireSingle, &F::LireSingle>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Double, &F::EcrireDouble, &F::LireDouble>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserExtended(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Double, &F::EcrireExtended, &F::LireExtended>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserReal(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<Double, &F::EcrireReal, &F::LireReal>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<TDateTime, &F::EcrireTDateTime, &F::LireTDateTime>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserString(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  String& valeur = *static_cast<String*>(c);
  if (m == TypeModeSerialisation::mSerialise)
    return f->EcrireString(valeur);
  valeur.clear();
  return f->LireString(valeur);
}

Integer TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  ShortString& valeur = *static_cast<ShortString*>(c);
  if (m == TypeModeSerialisation::mSerialise)
    return f->EcrireString(ShortStringVersChaine(valeur));
  String texte;
  const Integer resultat = f->LireString(texte);
  // A failed read leaves the value as it was rather than half a text.
  if (resultat >= 0)
    ChaineVersShortString(texte, valeur);
  return resultat;
}

Integer TBaseSerialiseur::SerialiserTClass(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<TClass, &F::EcrireTClass, &F::LireTClass>(m, c, f);
}

Integer TBaseSerialiseur::SerialiserGUID(TypeModeSerialisation m, void* c, const TypeFormatter& f)
{
  return Transferer<TGUID, &F::EcrireGUID, &F::LireGUID>(m, c, f);
}

// --- Comparers ---

namespace {
template <class T>
Integer ComparerValeursDe(const void* a, const void* b)
{
  const T x = *static_cast<const T*>(a);
  const T y = *static_cast<const T*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

Integer ComparerExact(const void* a, const void* b)
{
  const Double x = *static_cast<const Double*>(a);
  const Double y = *static_cast<const Double*>(b);
  if (!(x >= y))
    return -1;
  return x > y ? 1 : 0;
}
} // namespace

Integer TBaseComparer::ComparerAnsiChar(const void* a, const void* b)
{
  return ComparerValeursDe<Byte>(a, b);
}

Integer TBaseComparer::ComparerBoolean(const void* a, const void* b)
{
  return ComparerValeursDe<Byte>(a, b);
}

Integer TBaseComparer::ComparerByte(const void* a, const void* b)
{
  return ComparerValeursDe<Byte>(a, b);
}

Integer TBaseComparer::ComparerShortInt(const void* a, const void* b)
{
  return ComparerValeursDe<ShortInt>(a, b);
}

Integer TBaseComparer::ComparerSmallInt(const void* a, const void* b)
{
  return ComparerValeursDe<SmallInt>(a, b);
}

Integer TBaseComparer::ComparerWord(const void* a, const void* b)
{
  return ComparerValeursDe<Word>(a, b);
}

Integer TBaseComparer::ComparerChar(const void* a, const void* b)
{
  return ComparerValeursDe<Word>(a, b);
}

Integer TBaseComparer::ComparerCardinal(const void* a, const void* b)
{
  return ComparerValeursDe<Cardinal>(a, b);
}

Integer TBaseComparer::ComparerInteger(const void* a, const void* b)
{
  return ComparerValeursDe<Integer>(a, b);
}

Integer TBaseComparer::ComparerLongInt(const void* a, const void* b)
{
  return ComparerValeursDe<Integer>(a, b);
}

Integer TBaseComparer::ComparerInt64(const void* a, const void* b)
{
  return ComparerValeursDe<Int64>(a, b);
}

Integer TBaseComparer::ComparerDouble(const void* a, const void* b)
{
  return ComparerExact(a, b);
}

Integer TBaseComparer::ComparerDate(const void* a, const void* b)
{
  return ComparerExact(a, b);
}

Integer TBaseComparer::ComparerReal(const void* a, const void* b)
{
  Integer r;
  ComparerValeursAvecTolerance(*static_cast<const Double*>(a), *static_cast<const Double*>(b), r);
  return r;
}

Integer TBaseComparer::ComparerMois(const void* a, const void* b)
{
  Integer r;
  ::ComparerMois(*static_cast<const TDateTime*>(a), *static_cast<const TDateTime*>(b), r);
  return r;
}

Integer TBaseComparer::ComparerShortString(const void* a, const void* b)
{
  return ComparerChaines(ShortStringVersChaine(*static_cast<const ShortString*>(a)),
                         ShortStringVersChaine(*static_cast<const ShortString*>(b)));
}

Integer TBaseComparer::ComparerShortTexte(const void* a, const void* b)
{
  return ComparerChaines(ShortStringVersChaine(*static_cast<const ShortString*>(a)),
                         ShortStringVersChaine(*static_cast<const ShortString*>(b)), ocIgnorerCasse);
}

Integer TBaseComparer::ComparerString(const void* a, const void* b)
{
  return ComparerChaines(*static_cast<const String*>(a), *static_cast<const String*>(b));
}

Integer TBaseComparer::ComparerTexte(const void* a, const void* b)
{
  return ComparerChaines(*static_cast<const String*>(a), *static_cast<const String*>(b), ocIgnorerCasse);
}

Integer TBaseComparer::ComparerTGUID(const void* a, const void* b)
{
  const int c = std::memcmp(a, b, sizeof(TGUID));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Integer TBaseComparer::ComparerTObject(const void* a, const void* b)
{
  return ComparerValeursDe<std::uintptr_t>(a, b);
}

Integer TComparerTBytes::ComparerOctets(const void* a, const void* b)
{
  const TBytes& x = *static_cast<const TBytes*>(a);
  const TBytes& y = *static_cast<const TBytes*>(b);
  const auto ordre = std::lexicographical_compare_three_way(x.begin(), x.end(), y.begin(), y.end());
  return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
}

// --- Declared attributes ---

namespace {
// Holds only addresses of constant declarations, so it outlives the caches:
// a type declared once stays declared when the caches are rebuilt.
std::unordered_map<const TTypeInfo*, TAttributsType>& Attributs()
{
  static std::unordered_map<const TTypeInfo*, TAttributsType> table;
  return table;
}
} // namespace

const TTypeInfo* DeclarerAttributsType(const TTypeInfo* AInfos, const TAttributsType& AAttributs)
{
  auto& table = Attributs();
  auto it = table.find(AInfos);
  if (it != table.end())
  {
    if (it->second != AAttributs)
      throw EInvalidOperation(Format(RS_AttributsTypeContradictoires_S, {AInfos->NomType()}));
    return AInfos;
  }
  if (TInfosGlobalesSerialiseurs::Connait(AInfos) || TInfosGlobalesComparateurs::Connait(AInfos) ||
      TInfosGlobalesStringRepr::Connait(AInfos))
    throw EInvalidOperation(Format(RS_AttributsTypeTardifs_S, {AInfos->NomType()}));
  table.emplace(AInfos, AAttributs);
  return AInfos;
}

const TAttributsType* GetAttributsType(const TTypeInfo* AInfos)
{
  auto& table = Attributs();
  auto it = table.find(AInfos);
  return it == table.end() ? nullptr : &it->second;
}

// --- Caches ---

namespace {
// A real the 64-bit float serialisers and comparers can take as it is.
Boolean EstReel64(const TTypeInfo* infos, Integer taille)
{
  return infos->Flottant == TypeFlottant::ftDouble && taille == Integer(sizeof(Double));
}
} // namespace

// The kind rules assume the width of the service they pick: a type of
// another width gets none rather than a service that reads past it.
TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TTypeInfo* AInfos, Integer ASize)
{
  if (!AInfos)
    return nullptr;
  if (const TAttributsType* attributs = GetAttributsType(AInfos); attributs && attributs->Serialiseur)
    return attributs->Serialiseur->FSerialiseur_;
  switch (AInfos->Genre)
  {
  case TypeGenre::tkInteger:
    return ASize == Integer(sizeof(Integer)) ? &TBaseSerialiseur::SerialiserInteger : nullptr;
  case TypeGenre::tkChar:
  case TypeGenre::tkWChar:
    return ASize == Integer(sizeof(Char)) ? &TBaseSerialiseur::SerialiserChar : nullptr;
  case TypeGenre::tkFloat:
    return EstReel64(AInfos, ASize) ? &TBaseSerialiseur::SerialiserReal : nullptr;
  case TypeGenre::tkString:
    return ASize == Integer(sizeof(ShortString)) ? &TBaseSerialiseur::SerialiserShortString : nullptr;
  case TypeGenre::tkUString:
    return ASize == Integer(sizeof(String)) ? &TBaseSerialiseur::SerialiserString : nullptr;
  default:
    return nullptr;
  }
}

void TInfosGlobalesSerialiseurs::EnregistrerTypes(TypeDictionnaire& d)
{
  d[TypeInfo<Cardinal>()] = &TBaseSerialiseur::SerialiserCardinal;
  d[&InfoTypeTDateTime] = &TBaseSerialiseur::SerialiserTDateTime;
  d[TypeInfo<Boolean>()] = &TBaseSerialiseur::SerialiserBool;
  d[TypeInfo<Integer>()] = &TBaseSerialiseur::SerialiserInteger;
  d[TypeInfo<Double>()] = &TBaseSerialiseur::SerialiserReal;
  d[TypeInfo<Word>()] = &TBaseSerialiseur::SerialiserWord;
  d[TypeInfo<Char>()] = &TBaseSerialiseur::SerialiserChar;
  d[TypeInfo<String>()] = &TBaseSerialiseur::SerialiserString;
}

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TTypeInfo* AInfos, Integer ASize)
{
  if (!AInfos)
    return nullptr;
  if (const TAttributsType* attributs = GetAttributsType(AInfos); attributs && attributs->Comparateur)
    return attributs->Comparateur->FComparateur_;
  switch (AInfos->Genre)
  {
  case TypeGenre::tkInteger:
    // By size. The narrow signed types keep their sign (compared unsigned,
    // their negative values would follow the positive ones); every 32-bit
    // type but the registered Cardinal compares signed, so that a key field
    // of its own 32-bit type puts the all-ones "none" value first.
    switch (ASize)
    {
    case 1:
      return AInfos->Ordinal == TypeOrdinal::otSByte ? &TBaseComparer::ComparerShortInt : &TBaseComparer::ComparerByte;
    case 2:
      return AInfos->Ordinal == TypeOrdinal::otSWord ? &TBaseComparer::ComparerSmallInt : &TBaseComparer::ComparerWord;
    case 4:
      return &TBaseComparer::ComparerInteger;
    default:
      return nullptr;
    }
  case TypeGenre::tkChar:
  case TypeGenre::tkWChar:
    return ASize == Integer(sizeof(Char)) ? &TBaseComparer::ComparerChar : nullptr;
  case TypeGenre::tkEnumeration:
  case TypeGenre::tkSet:
    return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
  case TypeGenre::tkFloat:
    return EstReel64(AInfos, ASize) ? &TBaseComparer::ComparerReal : nullptr;
  case TypeGenre::tkString:
    return &TBaseComparer::ComparerShortTexte;
  case TypeGenre::tkClass:
    return ASize == Integer(sizeof(void*)) ? &TBaseComparer::ComparerTObject : nullptr;
  case TypeGenre::tkUString:
    return ASize == Integer(sizeof(String)) ? &TBaseComparer::ComparerTexte : nullptr;
  default:
    return nullptr;
  }
}

void TInfosGlobalesComparateurs::EnregistrerTypes(TypeDictionnaire& d)
{
  d[TypeInfo<Cardinal>()] = &TBaseComparer::ComparerCardinal;
  d[&InfoTypeTDateTime] = &TBaseComparer::ComparerDate;
  d[TypeInfo<Boolean>()] = &TBaseComparer::ComparerBoolean;
  d[TypeInfo<Integer>()] = &TBaseComparer::ComparerInteger;
  d[TypeInfo<Double>()] = &TBaseComparer::ComparerReal;
  d[TypeInfo<Word>()] = &TBaseComparer::ComparerWord;
  d[TypeInfo<Char>()] = &TBaseComparer::ComparerChar;
  d[TypeInfo<AnsiChar>()] = &TBaseComparer::ComparerAnsiChar;
  d[TypeInfo<Int64>()] = &TBaseComparer::ComparerInt64;
  d[TypeInfo<TGUID>()] = &TBaseComparer::ComparerTGUID;
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TTypeInfo* AInfos, Integer)
{
  if (!AInfos)
    return nullptr;
  const TAttributsType* attributs = GetAttributsType(AInfos);
  return attributs && attributs->StringRepr ? attributs->StringRepr->FStringRepr_ : nullptr;
}

TSerialiseur_ GetSerialiseurType(const TTypeInfo* AInfos, Integer ASize)
{
  return TInfosGlobalesSerialiseurs::GetInfo(AInfos, ASize);
}

TClassStringReprDecl GetStringReprType(const TTypeInfo* AInfos, Integer ASize)
{
  return TInfosGlobalesStringRepr::GetInfo(AInfos, ASize);
}

TComparateur_ GetComparateurType(const TTypeInfo* AInfos, Integer ASize)
{
  return TInfosGlobalesComparateurs::GetInfo(AInfos, ASize);
}
