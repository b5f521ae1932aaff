#include "invocation/formats/BinaryFormatter.h"

#include "foundation/runtime/Format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {
// Copies go in pieces, so that a large stream never needs one large buffer.
constexpr Integer TailleMorceau = 64 * 1024;

template <class T>
void EncoderLE(T valeur, Byte* octets)
{
  using U = std::make_unsigned_t<T>;
  auto u = static_cast<U>(valeur);
  for (std::size_t i = 0; i < sizeof(T); ++i)
    octets[i] = static_cast<Byte>(u >> (8 * i));
}

template <class T>
T DecoderLE(const Byte* octets)
{
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    u = static_cast<U>(u | (static_cast<U>(octets[i]) << (8 * i)));
  return static_cast<T>(u);
}

// The ordinal of an enumeration held in its storage size, as the unsigned
// 32-bit number that is written.
Cardinal LireOrdinal(const void* valeur, const TTypeInfo* typeInfo)
{
  switch (typeInfo->Ordinal)
  {
  case TypeOrdinal::otSByte:
    return static_cast<Cardinal>(static_cast<Integer>(*static_cast<const ShortInt*>(valeur)));
  case TypeOrdinal::otUByte:
    return *static_cast<const Byte*>(valeur);
  case TypeOrdinal::otSWord:
  {
    SmallInt v;
    std::memcpy(&v, valeur, sizeof v);
    return static_cast<Cardinal>(static_cast<Integer>(v));
  }
  case TypeOrdinal::otUWord:
  {
    Word v;
    std::memcpy(&v, valeur, sizeof v);
    return v;
  }
  case TypeOrdinal::otSLong:
  case TypeOrdinal::otULong:
    break;
  }
  Cardinal v;
  std::memcpy(&v, valeur, sizeof v);
  return v;
}

void EcrireOrdinal(void* valeur, const TTypeInfo* typeInfo, Cardinal ordinal)
{
  switch (typeInfo->TailleOrdinal())
  {
  case 1:
  {
    // A Boolean takes only 0 or 1; the bounds have been checked.
    const auto v = static_cast<Byte>(ordinal);
    std::memcpy(valeur, &v, 1);
    return;
  }
  case 2:
  {
    const auto v = static_cast<Word>(ordinal);
    std::memcpy(valeur, &v, 2);
    return;
  }
  default:
    std::memcpy(valeur, &ordinal, 4);
  }
}

Boolean OrdinalDansBornes(Cardinal ordinal, const TTypeInfo* typeInfo)
{
  return ordinal >= static_cast<Cardinal>(typeInfo->MinValue) && ordinal <= static_cast<Cardinal>(typeInfo->MaxValue);
}

// The byte count of a set's image; 0 when the element type cannot make one.
Integer TailleEnsemble(const TTypeInfo* typeInfo)
{
  const TTypeInfo* element = typeInfo->TypeElement;
  if (!element || element->MinValue < 0 || element->MaxValue > 255 || element->MinValue > element->MaxValue)
    return 0;
  return static_cast<Integer>(element->MaxValue / 8 - element->MinValue / 8 + 1);
}

// Whether every bit set in the image stands for an element of the type.
Boolean EnsembleDansBornes(const Byte* image, const TTypeInfo* typeInfo)
{
  const Int64 minimum = typeInfo->TypeElement->MinValue;
  const Int64 maximum = typeInfo->TypeElement->MaxValue;
  const Integer taille = TailleEnsemble(typeInfo);
  for (Integer i = 0; i < taille; ++i)
    for (Integer bit = 0; bit < 8; ++bit)
      if (image[i] & (1u << bit))
      {
        const Int64 e = (minimum / 8 + i) * 8 + bit;
        if (e < minimum || e > maximum)
          return false;
      }
  return true;
}

// The fewest bytes a value of the type takes (without the sized variant's
// prefix): bounds the element count of an array against what is left.
Integer TailleMinimale(const TTypeInfo* typeInfo)
{
  switch (typeInfo->Genre)
  {
  case TypeGenre::tkInteger:
    return typeInfo->TailleOrdinal();
  case TypeGenre::tkFloat:
    switch (typeInfo->Flottant)
    {
    case TypeFlottant::ftSingle:
      return 4;
    case TypeFlottant::ftDouble:
      return 8;
    case TypeFlottant::ftExtended:
      return 10;
    default:
      return 0;
    }
  case TypeGenre::tkInt64:
    return 8;
  case TypeGenre::tkSet:
    return TailleEnsemble(typeInfo);
  default:
    // Strings, class names, enumerations and array counts: 4 at least.
    return 4;
  }
}

[[noreturn]] void LeverTypeElementsInconnu(const TTypeInfo* typeInfo)
{
  throw Exception(Format(RS_TypeElementsInconnu_S, {typeInfo->NomType()}));
}
} // namespace

// --- The 80-bit extended real ---

void DoubleVersExtended(Double valeur, Byte image[10])
{
  const auto bits = std::bit_cast<UInt64>(valeur);
  const auto signe = static_cast<Word>((bits >> 63) << 15);
  const auto exposant = static_cast<Integer>((bits >> 52) & 0x7FF);
  const UInt64 fraction = bits & ((UInt64(1) << 52) - 1);
  UInt64 mantisse = 0;
  Integer exposantEtendu = 0;
  if (exposant == 0x7FF)
  {
    // Infinities and NaNs keep their payload; the integer bit is set.
    exposantEtendu = 0x7FFF;
    mantisse = (UInt64(1) << 63) | (fraction << 11);
  }
  else if (exposant == 0)
  {
    if (fraction != 0)
    {
      // A denormal double is a normal extended.
      const int haut = 63 - std::countl_zero(fraction);
      mantisse = fraction << (63 - haut);
      exposantEtendu = haut - 1074 + 16383;
    }
  }
  else
  {
    mantisse = (UInt64(1) << 63) | (fraction << 11);
    exposantEtendu = exposant - 1023 + 16383;
  }
  EncoderLE(mantisse, image);
  EncoderLE(static_cast<Word>(signe | exposantEtendu), image + 8);
}

Double ExtendedVersDouble(const Byte image[10])
{
  UInt64 mantisse = DecoderLE<UInt64>(image);
  const auto se = DecoderLE<Word>(image + 8);
  const UInt64 signe = UInt64(se >> 15) << 63;
  const Integer exposant = se & 0x7FFF;
  constexpr UInt64 Infini = UInt64(0x7FF) << 52;
  if (exposant == 0x7FFF)
  {
    if ((mantisse & ~(UInt64(1) << 63)) == 0)
      return std::bit_cast<Double>(signe | Infini);
    UInt64 fraction = (mantisse >> 11) & ((UInt64(1) << 52) - 1);
    if (fraction == 0)
      fraction = UInt64(1) << 51;
    return std::bit_cast<Double>(signe | Infini | fraction);
  }
  if (mantisse == 0)
    return std::bit_cast<Double>(signe);
  // value = mantisse * 2^e2; denormal extendeds use the exponent 1.
  Int64 e2 = static_cast<Int64>(exposant == 0 ? 1 : exposant) - 16383 - 63;
  const int decalage = std::countl_zero(mantisse);
  mantisse <<= decalage;
  e2 -= decalage;
  Int64 tete = e2 + 63; // exponent of the leading bit
  if (tete > 1023)
    return std::bit_cast<Double>(signe | Infini);
  if (tete >= -1022)
  {
    UInt64 q = mantisse >> 11;
    const UInt64 reste = mantisse & 0x7FF;
    if (reste > 0x400 || (reste == 0x400 && (q & 1)))
      ++q;
    if (q == (UInt64(1) << 53))
    {
      q >>= 1;
      ++tete;
      if (tete > 1023)
        return std::bit_cast<Double>(signe | Infini);
    }
    return std::bit_cast<Double>(signe | (UInt64(tete + 1023) << 52) | (q & ((UInt64(1) << 52) - 1)));
  }
  // Denormal result, counted in units of 2^-1074 (a carry into 2^52 makes
  // the smallest normal, which the same bits encode).
  const Int64 droite = -(e2 + 1074);
  if (droite > 64)
    return std::bit_cast<Double>(signe);
  const UInt64 q0 = droite == 64 ? 0 : mantisse >> droite;
  const UInt64 reste = droite == 64 ? mantisse : mantisse & ((UInt64(1) << droite) - 1);
  const UInt64 moitie = UInt64(1) << (droite - 1);
  UInt64 q = q0;
  if (reste > moitie || (reste == moitie && (q & 1)))
    ++q;
  return std::bit_cast<Double>(signe | q);
}

// --- TBinaryFormatter ---

TBinaryFormatter::TBinaryFormatter(TStream* flux, Boolean proprietaireFlux)
  : TBinaryFormatter(TEncoding::UTF8(), true, flux, proprietaireFlux)
{
}

TBinaryFormatter::TBinaryFormatter(const TEncoding* encodage, Boolean exceptionsSurErreur, TStream* flux,
                                   Boolean proprietaireFlux)
  : TCustomFormatter(encodage, exceptionsSurErreur, flux, proprietaireFlux)
{
}

Boolean TBinaryFormatter::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IBinaryFormatter>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

Integer TBinaryFormatter::EchecLecture()
{
  if (FExceptionsSurErreur)
    throw ErreurLecture();
  return -1;
}

Integer TBinaryFormatter::EchecEcriture()
{
  if (FExceptionsSurErreur)
    throw ErreurEcriture();
  return -1;
}

Integer TBinaryFormatter::EcrireTampon(const void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EArgumentException(RS_NombreOctetsNegatif);
  TStream* flux = GetFlux();
  const auto* octets = static_cast<const Byte*>(tampon);
  Integer ecrits = 0;
  while (ecrits < nombre)
  {
    const auto n = static_cast<Integer>(flux->Write(octets + ecrits, nombre - ecrits)); // never more than asked
    if (n <= 0)
      return EchecEcriture();
    ecrits += n;
  }
  return nombre;
}

Integer TBinaryFormatter::LireTampon(void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EArgumentException(RS_NombreOctetsNegatif);
  TStream* flux = GetFlux();
  auto* octets = static_cast<Byte*>(tampon);
  Integer lus = 0;
  while (lus < nombre)
  {
    const auto n = static_cast<Integer>(flux->Read(octets + lus, nombre - lus)); // never more than asked
    if (n <= 0)
      return EchecLecture();
    lus += n;
  }
  return nombre;
}

Integer TBinaryFormatter::LireTaille(Integer& taille)
{
  Byte octets[4];
  if (LireTampon(octets, 4) < 0)
    return -1;
  const auto n = DecoderLE<Integer>(octets);
  // A count that the rest of the stream cannot hold is corrupt: believing
  // it would mean a huge allocation or a read past the data.
  if (n < 0 || n > GetFlux()->Restant())
    return EchecLecture();
  taille = n;
  return 4;
}

Integer TBinaryFormatter::EcrireOctets(const void* tampon, Integer nombre)
{
  return EcrireTampon(tampon, nombre);
}

Integer TBinaryFormatter::LireOctets(void* tampon, Integer nombre)
{
  return LireTampon(tampon, nombre);
}

#define XI_ECRIRE_LE(T, valeur)                                                                                        \
  Byte octets[sizeof(T)];                                                                                              \
  EncoderLE<T>(valeur, octets);                                                                                        \
  return EcrireOctets(octets, sizeof(T))

#define XI_LIRE_LE(T, variable, conversion)                                                                            \
  Byte octets[sizeof(T)];                                                                                              \
  const Integer r = LireOctets(octets, sizeof(T));                                                                     \
  if (r >= 0)                                                                                                          \
    variable = conversion(DecoderLE<T>(octets));                                                                       \
  return r

Integer TBinaryFormatter::EcrireBool(Boolean valeur)
{
  XI_ECRIRE_LE(Byte, valeur ? 1 : 0);
}

Integer TBinaryFormatter::LireBool(Boolean& valeur)
{
  // Any byte other than 0 is True, as the platform's Boolean tests it.
  XI_LIRE_LE(Byte, valeur, Boolean);
}

Integer TBinaryFormatter::EcrireChar(Char valeur)
{
  XI_ECRIRE_LE(Word, valeur);
}

Integer TBinaryFormatter::LireChar(Char& valeur)
{
  XI_LIRE_LE(Word, valeur, Char);
}

Integer TBinaryFormatter::EcrireShortInt(ShortInt valeur)
{
  XI_ECRIRE_LE(ShortInt, valeur);
}

Integer TBinaryFormatter::LireShortInt(ShortInt& valeur)
{
  XI_LIRE_LE(ShortInt, valeur, ShortInt);
}

Integer TBinaryFormatter::EcrireSmallInt(SmallInt valeur)
{
  XI_ECRIRE_LE(SmallInt, valeur);
}

Integer TBinaryFormatter::LireSmallInt(SmallInt& valeur)
{
  XI_LIRE_LE(SmallInt, valeur, SmallInt);
}

Integer TBinaryFormatter::EcrireLongInt(Integer valeur)
{
  XI_ECRIRE_LE(Integer, valeur);
}

Integer TBinaryFormatter::LireLongInt(Integer& valeur)
{
  XI_LIRE_LE(Integer, valeur, Integer);
}

Integer TBinaryFormatter::EcrireInt64(Int64 valeur)
{
  XI_ECRIRE_LE(Int64, valeur);
}

Integer TBinaryFormatter::LireInt64(Int64& valeur)
{
  XI_LIRE_LE(Int64, valeur, Int64);
}

Integer TBinaryFormatter::EcrireByte(Byte valeur)
{
  XI_ECRIRE_LE(Byte, valeur);
}

Integer TBinaryFormatter::LireByte(Byte& valeur)
{
  XI_LIRE_LE(Byte, valeur, Byte);
}

Integer TBinaryFormatter::EcrireWord(Word valeur)
{
  XI_ECRIRE_LE(Word, valeur);
}

Integer TBinaryFormatter::LireWord(Word& valeur)
{
  XI_LIRE_LE(Word, valeur, Word);
}

Integer TBinaryFormatter::EcrireLongWord(Cardinal valeur)
{
  XI_ECRIRE_LE(Cardinal, valeur);
}

Integer TBinaryFormatter::LireLongWord(Cardinal& valeur)
{
  XI_LIRE_LE(Cardinal, valeur, Cardinal);
}

Integer TBinaryFormatter::EcrireSingle(Single valeur)
{
  XI_ECRIRE_LE(Cardinal, std::bit_cast<Cardinal>(valeur));
}

Integer TBinaryFormatter::LireSingle(Single& valeur)
{
  XI_LIRE_LE(Cardinal, valeur, std::bit_cast<Single>);
}

Integer TBinaryFormatter::EcrireDouble(Double valeur)
{
  XI_ECRIRE_LE(UInt64, std::bit_cast<UInt64>(valeur));
}

Integer TBinaryFormatter::LireDouble(Double& valeur)
{
  XI_LIRE_LE(UInt64, valeur, std::bit_cast<Double>);
}

#undef XI_ECRIRE_LE
#undef XI_LIRE_LE

Integer TBinaryFormatter::EcrireExtended(Double valeur)
{
  Byte image[10];
  DoubleVersExtended(valeur, image);
  return EcrireOctets(image, 10);
}

Integer TBinaryFormatter::LireExtended(Double& valeur)
{
  Byte image[10];
  const Integer r = LireOctets(image, 10);
  if (r >= 0)
    valeur = ExtendedVersDouble(image);
  return r;
}

Integer TBinaryFormatter::EcrireTDateTime(TDateTime valeur)
{
  return EcrireDouble(valeur);
}

Integer TBinaryFormatter::LireTDateTime(TDateTime& valeur)
{
  return LireDouble(valeur);
}

namespace {
// Plain ASCII is its own UTF-8: the names and labels of a base, nearly all
// of its strings, go without a conversion or an allocation.
constexpr std::size_t cLongueurChaineCourte = 252;

bool CopierAscii(StringView AValeur, Byte* ACible)
{
  for (std::size_t i = 0; i < AValeur.size(); ++i)
  {
    if (AValeur[i] >= 0x80)
      return false;
    ACible[i] = static_cast<Byte>(AValeur[i]);
  }
  return true;
}

bool EstAscii(const Byte* AOctets, std::size_t ANombre)
{
  for (std::size_t i = 0; i < ANombre; ++i)
    if (AOctets[i] >= 0x80)
      return false;
  return true;
}
} // namespace

Integer TBinaryFormatter::EcrireString(StringView valeur)
{
  if (FEncodage == TEncoding::UTF8() && valeur.size() <= cLongueurChaineCourte)
  {
    Byte image[4 + cLongueurChaineCourte];
    if (CopierAscii(valeur, image + 4))
    {
      const auto nombre = static_cast<Integer>(valeur.size());
      EncoderLE(nombre, image);
      return EcrireTampon(image, 4 + nombre);
    }
  }
  const std::vector<Byte> octets = FEncodage->GetBytes(valeur);
  if (octets.size() > static_cast<std::size_t>(std::numeric_limits<Integer>::max() - 4))
    return EchecEcriture();
  const auto nombre = static_cast<Integer>(octets.size());
  Byte taille[4];
  EncoderLE(nombre, taille);
  Integer total = EcrireTampon(taille, 4);
  if (nombre > 0)
    total = Cumuler(total, EcrireTampon(octets.data(), nombre));
  return total;
}

Integer TBinaryFormatter::LireString(String& valeur)
{
  Integer nombre = 0;
  if (LireTaille(nombre) < 0)
    return -1;
  if (FEncodage == TEncoding::UTF8() && static_cast<std::size_t>(nombre) <= cLongueurChaineCourte)
  {
    Byte image[cLongueurChaineCourte];
    if (nombre > 0 && LireTampon(image, nombre) < 0)
      return -1;
    const auto n = static_cast<std::size_t>(nombre);
    if (EstAscii(image, n))
      valeur.assign(image, image + n);
    else
      valeur = FEncodage->GetString(image, n);
    return 4 + nombre;
  }
  std::vector<Byte> octets(static_cast<std::size_t>(nombre));
  if (nombre > 0 && LireTampon(octets.data(), nombre) < 0)
    return -1;
  valeur = FEncodage->GetString(octets);
  return 4 + nombre;
}

Integer TBinaryFormatter::EcrireGUID(const TGUID& valeur)
{
  Byte image[16];
  EncoderLE(valeur.D1, image);
  EncoderLE(valeur.D2, image + 4);
  EncoderLE(valeur.D3, image + 6);
  std::copy(valeur.D4.begin(), valeur.D4.end(), image + 8);
  return EcrireOctets(image, 16);
}

Integer TBinaryFormatter::LireGUID(TGUID& valeur)
{
  Byte image[16];
  const Integer r = LireOctets(image, 16);
  if (r < 0)
    return r;
  valeur.D1 = DecoderLE<Cardinal>(image);
  valeur.D2 = DecoderLE<Word>(image + 4);
  valeur.D3 = DecoderLE<Word>(image + 6);
  std::copy(image + 8, image + 16, valeur.D4.begin());
  return r;
}

Integer TBinaryFormatter::EcrireFlux(TStream* flux)
{
  const Int64 taille = flux->GetSize();
  // Its low 32 bits would announce a size the bytes do not match.
  if (taille > std::numeric_limits<Integer>::max())
    return EchecEcriture();
  const auto nombre = static_cast<Integer>(taille);
  Byte octets[4];
  EncoderLE(nombre, octets);
  Integer total = EcrireTampon(octets, 4);
  if (nombre < 1)
    return total;
  flux->SetPosition(0);
  std::vector<Byte> tampon(static_cast<std::size_t>(std::min(nombre, TailleMorceau)));
  Integer reste = nombre;
  while (reste > 0)
  {
    const Integer n = std::min(reste, TailleMorceau);
    if (flux->Read(tampon.data(), n) != n)
      return EchecEcriture();
    total = Cumuler(total, EcrireTampon(tampon.data(), n));
    reste -= n;
  }
  return total;
}

Integer TBinaryFormatter::LireFlux(TStream* flux)
{
  Integer nombre = 0;
  if (LireTaille(nombre) < 0)
    return -1;
  std::vector<Byte> tampon(static_cast<std::size_t>(std::min(nombre, TailleMorceau)));
  Integer reste = nombre;
  while (reste > 0)
  {
    const Integer n = std::min(reste, TailleMorceau);
    if (LireTampon(tampon.data(), n) < 0)
      return -1;
    if (flux->Write(tampon.data(), n) != n)
      return EchecEcriture();
    reste -= n;
  }
  return 4 + nombre;
}

Integer TBinaryFormatter::EcrireValeur(const void* valeur, const TTypeInfo* typeInfo)
{
  if (!typeInfo)
    return inherited::EcrireValeur(valeur, typeInfo);
  switch (typeInfo->Genre)
  {
  case TypeGenre::tkEnumeration:
  {
    const Cardinal ordinal = LireOrdinal(valeur, typeInfo);
    if (!OrdinalDansBornes(ordinal, typeInfo) && FExceptionsSurErreur)
      throw ERangeError(RS_ErreurEcritureFlux);
    return EcrireLongWord(ordinal);
  }
  case TypeGenre::tkSet:
  {
    const Integer taille = TailleEnsemble(typeInfo);
    if (taille == 0)
      break;
    if (!EnsembleDansBornes(static_cast<const Byte*>(valeur), typeInfo) && FExceptionsSurErreur)
      throw ERangeError(RS_ErreurEcritureFlux);
    return EcrireOctets(valeur, taille);
  }
  case TypeGenre::tkDynArray:
  {
    if (!typeInfo->TypeElement || !typeInfo->Tableau)
      LeverTypeElementsInconnu(typeInfo);
    void* tableau = const_cast<void*>(valeur);
    const Integer longueur = typeInfo->Tableau->Longueur(tableau);
    Integer total = EcrireLongInt(longueur);
    for (Integer i = 0; i < longueur; ++i)
      total = Cumuler(total, EcrireValeur(typeInfo->Tableau->Element(tableau, i), typeInfo->TypeElement));
    return total;
  }
  default:
    break;
  }
  return inherited::EcrireValeur(valeur, typeInfo);
}

Integer TBinaryFormatter::LireValeur(void* valeur, const TTypeInfo* typeInfo)
{
  if (!typeInfo)
    return inherited::LireValeur(valeur, typeInfo);
  switch (typeInfo->Genre)
  {
  case TypeGenre::tkEnumeration:
  {
    Cardinal ordinal = 0;
    const Integer r = LireLongWord(ordinal);
    if (r < 0)
      return r;
    if (!OrdinalDansBornes(ordinal, typeInfo))
      throw ERangeError(RS_ErreurLectureFlux);
    EcrireOrdinal(valeur, typeInfo, ordinal);
    return r;
  }
  case TypeGenre::tkSet:
  {
    const Integer taille = TailleEnsemble(typeInfo);
    if (taille == 0)
      break;
    Byte image[32];
    const Integer r = LireOctets(image, taille);
    if (r < 0)
      return r;
    if (!EnsembleDansBornes(image, typeInfo))
      throw ERangeError(RS_ErreurLectureFlux);
    std::memcpy(valeur, image, static_cast<std::size_t>(taille));
    return r;
  }
  case TypeGenre::tkDynArray:
  {
    if (!typeInfo->TypeElement || !typeInfo->Tableau)
      LeverTypeElementsInconnu(typeInfo);
    // Each element takes some bytes: a count the rest of the stream cannot
    // hold is corrupt, and must not size the array.
    Integer longueur = 0;
    const Integer r = LireNombreElements(CommeFormatter(), longueur, TailleMinimale(typeInfo->TypeElement));
    if (r < 0)
      return r;
    typeInfo->Tableau->Redimensionner(valeur, longueur);
    Integer total = r;
    for (Integer i = 0; i < longueur; ++i)
      total = Cumuler(total, LireValeur(typeInfo->Tableau->Element(valeur, i), typeInfo->TypeElement));
    return total;
  }
  default:
    break;
  }
  return inherited::LireValeur(valeur, typeInfo);
}

Integer TBinaryFormatter::OuvrirBlocEcriture(StringView)
{
  return 0;
}

Integer TBinaryFormatter::OuvrirBlocLecture(StringView)
{
  return 0;
}

Integer TBinaryFormatter::FermerBlocEcriture()
{
  return 0;
}

Integer TBinaryFormatter::FermerBlocLecture()
{
  return 0;
}

// --- TBinaryFormatterWithSize ---

TBinaryFormatterWithSize::TBinaryFormatterWithSize(TStream* flux, Boolean proprietaireFlux)
  : TBinaryFormatter(flux, proprietaireFlux)
{
}

TBinaryFormatterWithSize::TBinaryFormatterWithSize(const TEncoding* encodage, Boolean exceptionsSurErreur,
                                                   TStream* flux, Boolean proprietaireFlux)
  : TBinaryFormatter(encodage, exceptionsSurErreur, flux, proprietaireFlux)
{
}

TStream* TBinaryFormatterWithSize::GetFlux()
{
  if (FProfondeur == 0)
    return FFlux;
  return FFluxNiveaux[static_cast<std::size_t>(FProfondeur - 1)].get();
}

Integer TBinaryFormatterWithSize::EcrireOctets(const void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EArgumentException(RS_NombreOctetsNegatif);
  Byte taille[4];
  EncoderLE(nombre, taille);
  const Integer total = EcrireTampon(taille, 4);
  return Cumuler(total, EcrireTampon(tampon, nombre));
}

Integer TBinaryFormatterWithSize::LireOctets(void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EArgumentException(RS_NombreOctetsNegatif);
  Byte octets[4];
  if (LireTampon(octets, 4) < 0)
    return -1;
  const auto stockee = DecoderLE<Integer>(octets);
  if (stockee == nombre)
  {
    if (LireTampon(tampon, nombre) < 0)
      return -1;
    return 4 + nombre;
  }
  if (FExceptionsSurErreur)
    throw ErreurLecture();
  // Skips the unexpected value so that the next read starts after it; a
  // size the stream cannot hold leaves nothing sound to read.
  TStream* flux = GetFlux();
  if (stockee < 0 || stockee > flux->Restant())
    flux->Seek(0, TSeekOrigin::soEnd);
  else
    flux->Seek(stockee, TSeekOrigin::soCurrent);
  return -1;
}

TMemoryStream* TBinaryFormatterWithSize::FluxNiveau()
{
  const auto niveau = static_cast<std::size_t>(FProfondeur);
  if (FFluxNiveaux.size() == niveau)
    FFluxNiveaux.push_back(CreerPossede<TMemoryStream>());
  TMemoryStream* flux = FFluxNiveaux[niveau].get();
  flux->Clear();
  return flux;
}

Integer TBinaryFormatterWithSize::OuvrirBlocEcriture(StringView)
{
  FluxNiveau();
  ++FProfondeur;
  return 0;
}

Integer TBinaryFormatterWithSize::FermerBlocEcriture()
{
  if (FProfondeur == 0)
    return -1;
  --FProfondeur;
  return EcrireFlux(FFluxNiveaux[static_cast<std::size_t>(FProfondeur)].get());
}

Integer TBinaryFormatterWithSize::OuvrirBlocLecture(StringView)
{
  TMemoryStream* niveau = FluxNiveau();
  const Integer r = LireFlux(niveau);
  if (r >= 0)
  {
    niveau->SetPosition(0);
    ++FProfondeur;
  }
  return r;
}

Integer TBinaryFormatterWithSize::FermerBlocLecture()
{
  if (FProfondeur == 0)
    return -1;
  --FProfondeur;
  return 0;
}
