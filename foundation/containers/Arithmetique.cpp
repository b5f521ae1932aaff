#include "foundation/containers/Arithmetique.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
// Adds two finite values: the sum saturates at +∞ above, and at one above
// -∞ below, which is reported.
template <class TEntier, TEntier PlusInfini, TEntier MoinsInfini>
Boolean AjouterFinis(TEntier& AResultat, TEntier AIncrement)
{
  const Int64 somme = Int64{AResultat} + Int64{AIncrement};
  if (AResultat >= 0)
  {
    AResultat = somme >= PlusInfini ? PlusInfini : static_cast<TEntier>(somme);
    return false;
  }
  if (AIncrement >= 0)
  {
    AResultat = static_cast<TEntier>(somme);
    return false;
  }
  if (somme <= MoinsInfini)
  {
    AResultat = static_cast<TEntier>(MoinsInfini + 1);
    return true;
  }
  AResultat = static_cast<TEntier>(somme);
  return false;
}

template <class TEntier, TEntier PlusInfini, TEntier MoinsInfini>
Boolean Incrementer(TEntier& AResultat, TEntier AIncrement)
{
  if (AResultat == PlusInfini || AResultat == MoinsInfini)
    return AResultat == MoinsInfini;
  if (AIncrement == PlusInfini || AIncrement == MoinsInfini)
  {
    AResultat = AIncrement;
    return AResultat == MoinsInfini;
  }
  return AjouterFinis<TEntier, PlusInfini, MoinsInfini>(AResultat, AIncrement);
}

constexpr std::array<Word, 256> TableCrc16()
{
  std::array<Word, 256> table{};
  for (unsigned i = 0; i < 256; ++i)
  {
    unsigned crc = i;
    for (int b = 0; b < 8; ++b)
      crc = (crc & 1) ? (crc >> 1) ^ 0xA001u : crc >> 1;
    table[i] = static_cast<Word>(crc);
  }
  return table;
}

constexpr std::array<Cardinal, 256> TableCrc32()
{
  std::array<Cardinal, 256> table{};
  for (Cardinal i = 0; i < 256; ++i)
  {
    Cardinal crc = i;
    for (int b = 0; b < 8; ++b)
      crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    table[i] = crc;
  }
  return table;
}

constexpr std::array<Word, 256> Crc16Table = TableCrc16();
constexpr std::array<Cardinal, 256> Crc32Table = TableCrc32();

Cardinal AjouterCrc32(Cardinal ACrc, Byte AOctet)
{
  return (ACrc >> 8) ^ Crc32Table[(ACrc ^ AOctet) & 0xFF];
}

// Converts with the floating-point status cleared, then reports what the
// conversion raised; the caller's status flags are put back either way.
template <class TReel>
TReel ConvertirExtended(long double AValeur)
{
  std::fexcept_t sauvegarde;
  std::fegetexceptflag(&sauvegarde, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  // volatile keeps the conversion at run time, between the two status reads.
  volatile long double source = AValeur;
  volatile TReel resultat = static_cast<TReel>(source);
  const int levees = std::fetestexcept(FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
  std::fesetexceptflag(&sauvegarde, FE_ALL_EXCEPT);
  if (levees & FE_INVALID)
    throw EInvalidOp(RS_OperationFlottanteIncorrecte);
  if (levees & FE_OVERFLOW)
    throw EOverflow(RS_DebordementFlottant);
  if (levees & FE_UNDERFLOW)
    throw EUnderflow(RS_SousDebordementFlottant);
  if (levees & FE_INEXACT)
    throw EInexactResult(RS_ResultatFlottantInexact);
  return resultat;
}

template <class T>
std::vector<T> Copier(std::initializer_list<T> AValeurs)
{
  return std::vector<T>(AValeurs.begin(), AValeurs.end());
}
} // namespace

Boolean TMethodesMathematique::IncrementerSansDebordement(Integer& AResultat, Integer AIncrement)
{
  return Incrementer<Integer, PlusInfiniEntier, MoinsInfiniEntier>(AResultat, AIncrement);
}

Boolean TMethodesMathematique::IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement)
{
  return Incrementer<SmallInt, PlusInfiniSmallInt, MoinsInfiniSmallInt>(AResultat, AIncrement);
}

Boolean TMethodesMathematique::DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement)
{
  if (AIncrement == PlusInfiniSmallInt || AIncrement == MoinsInfiniSmallInt)
    AResultat = AIncrement;
  if (AResultat == PlusInfiniSmallInt || AResultat == MoinsInfiniSmallInt)
    return AResultat == MoinsInfiniSmallInt;
  return AjouterFinis<SmallInt, PlusInfiniSmallInt, MoinsInfiniSmallInt>(AResultat, AIncrement);
}

Integer TMethodesMathematique::ProduitSansDebordement(Integer AVal1, Integer AVal2)
{
  if (AVal1 == 0)
    return 0;
  // Magnitudes in 64 bits: |-2147483648| does not fit 32.
  const Int64 abs1 = std::llabs(AVal1);
  const Int64 abs2 = std::llabs(AVal2);
  if (abs2 < PlusInfiniEntier / abs1)
    return AVal1 * AVal2;
  return (AVal1 >= 0) == (AVal2 >= 0) ? PlusInfiniEntier : MoinsInfiniEntier;
}

Integer TMethodesMathematique::PourcentageValeur(Integer AValeur, Integer AMultiplicateur, Integer AValeur100)
{
  if (AValeur100 == 0)
    throw EDivByZero(RS_DivisionParZero);
  // The 64-bit product is exact and its division truncates towards 0.
  const Int64 resultat = Int64{AValeur} * AMultiplicateur / AValeur100;
  if (resultat < std::numeric_limits<Integer>::min() || resultat > std::numeric_limits<Integer>::max())
    LeverErreurEtendue();
  return static_cast<Integer>(resultat);
}

Boolean TMethodesMathematique::EstNombrePremier(Cardinal ANombre)
{
  if (ANombre % 2 == 0)
    return ANombre == 2;
  const Cardinal limite = static_cast<Cardinal>(std::sqrt(static_cast<Double>(ANombre)));
  Cardinal diviseur = 1;
  while (limite > diviseur)
  {
    diviseur += 2;
    if (ANombre % diviseur == 0)
      return false;
  }
  return true;
}

Integer TMethodesMathematique::PartieEntiere(Double AReel)
{
  if (std::isnan(AReel))
    throw EInvalidOp(RS_OperationFlottanteIncorrecte);
  if (AReel > PlusInfiniEntier)
    return PlusInfiniEntier;
  if (AReel < MoinsInfiniEntier)
    return MoinsInfiniEntier;
  const Integer n = static_cast<Integer>(std::floor(AReel));
  const Double suivant = static_cast<Double>(n) + 1.0;
  const Double tolerance = std::max(std::min(std::fabs(suivant), std::fabs(AReel)) * 1e-12, 1e-12);
  return std::fabs(suivant - AReel) <= tolerance ? n + 1 : n;
}

Integer TMethodesMathematique::ReelEnEntier(Double AReel, TypeArrondi AArrondi)
{
  switch (AArrondi)
  {
  case ArrondiParDefaut:
    return PartieEntiere(AReel);
  case ArrondiAuPlusProche:
    return PartieEntiere(AReel + 0.5);
  case ArrondiParExces:
    return -PartieEntiere(-AReel);
  }
  LeverErreurEtendue();
}

Double TMethodesMathematique::EntierEnReel(Integer AEntier)
{
  if (AEntier == MoinsInfiniEntier)
    return -std::numeric_limits<Double>::infinity();
  if (AEntier == PlusInfiniEntier)
    return std::numeric_limits<Double>::infinity();
  return AEntier;
}

Word TMethodesMathematique::Crc16(const void* ABuffer, std::size_t ATaille)
{
  const Byte* octets = static_cast<const Byte*>(ABuffer);
  Word crc = 0;
  for (std::size_t i = 0; i < ATaille; ++i)
    crc = static_cast<Word>((crc >> 8) ^ Crc16Table[(crc ^ octets[i]) & 0xFF]);
  return crc;
}

Cardinal TMethodesMathematique::Crc32(const void* ABuffer, std::size_t ATaille)
{
  const Byte* octets = static_cast<const Byte*>(ABuffer);
  Cardinal crc = 0;
  for (std::size_t i = 0; i < ATaille; ++i)
    crc = AjouterCrc32(crc, octets[i]);
  return crc;
}

Cardinal TMethodesMathematique::Crc32(StringView AChaine)
{
  // Byte order fixed here rather than taken from memory, so the value is
  // the same on any host.
  Cardinal crc = 0;
  for (Char c : AChaine)
  {
    crc = AjouterCrc32(crc, static_cast<Byte>(c & 0xFF));
    crc = AjouterCrc32(crc, static_cast<Byte>(c >> 8));
  }
  return crc;
}

Integer TMethodesMathematique::CompterElements(const void* AEnsemble, std::size_t ATaille)
{
  const Byte* octets = static_cast<const Byte*>(AEnsemble);
  Integer n = 0;
  for (std::size_t i = 0; i < ATaille; ++i)
    n += std::popcount(octets[i]);
  return n;
}

void TMethodesMathematique::Permuter(Cardinal& AVal1, Cardinal& AVal2)
{
  std::swap(AVal1, AVal2);
}

void TMethodesMathematique::Permuter(Integer& AVal1, Integer& AVal2)
{
  std::swap(AVal1, AVal2);
}

Integer TMethodesMathematique::DivExact(Integer ANum, Integer ADenom)
{
  if (ADenom == 0)
    throw EDivByZero(RS_DivisionParZero);
  if (ANum == std::numeric_limits<Integer>::min() && ADenom == -1)
    throw EIntOverflow(RS_DebordementEntier);
  const Integer quotient = ANum / ADenom;
  return ANum < 0 && ANum % ADenom != 0 ? quotient - 1 : quotient;
}

void TMethodesMathematique::DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod)
{
  const Integer quotient = DivExact(ANum, ADenom);
  Int64 reste = ANum % ADenom;
  if (ANum < 0 && reste != 0)
  {
    reste += ADenom;
    // Only a negative divisor near -2^31 can push the adjusted remainder
    // out of range.
    if (reste < std::numeric_limits<Integer>::min())
      throw EIntOverflow(RS_DebordementEntier);
  }
  ADiv = quotient;
  AMod = static_cast<Integer>(reste);
}

Single ExtendedEnSingle(long double AValeur)
{
  return ConvertirExtended<Single>(AValeur);
}

Double ExtendedEnDouble(long double AValeur)
{
  return ConvertirExtended<Double>(AValeur);
}

Boolean DelaiNonEcoule(Cardinal AMaintenant, Cardinal ADebut, Cardinal ADelai)
{
  return ADelai == 0 || ADelai >= static_cast<Cardinal>(AMaintenant - ADebut);
}

Cardinal PGCD(Cardinal A, Cardinal B)
{
  if (A == 0)
    return B;
  if (B == 0)
    return A;
  Cardinal facteurCommun = 1;
  while (A % 2 == 0 && B % 2 == 0)
  {
    A /= 2;
    B /= 2;
    facteurCommun *= 2;
  }
  while (A % 2 == 0)
    A /= 2;
  while (B % 2 == 0)
    B /= 2;
  // Both odd: their difference is even and shares their odd divisors.
  while (A != B)
  {
    if (A > B)
    {
      A = (A - B) / 2;
      while (A % 2 == 0)
        A /= 2;
    }
    else
    {
      B = (B - A) / 2;
      while (B % 2 == 0)
        B /= 2;
    }
  }
  return A * facteurCommun;
}

TypeFraction AdditionnerFractions(const TypeFraction& A, const TypeFraction& B)
{
  const auto numerateur = [](Int64 valeur) {
    if (valeur < std::numeric_limits<Integer>::min() || valeur > std::numeric_limits<Integer>::max())
      throw EIntOverflow(RS_DebordementEntier);
    return static_cast<Integer>(valeur);
  };
  if (A.Denominateur == 0 && B.Denominateur == 0)
    return {numerateur(Int64{A.Numerateur} + B.Numerateur), 0};
  if (A.Denominateur == 0)
    return A;
  if (B.Denominateur == 0)
    return B;
  const Cardinal g = PGCD(A.Denominateur, B.Denominateur);
  const Int64 facteurA = B.Denominateur / g;
  const Int64 facteurB = A.Denominateur / g;
  // Each product fits 64 bits: |numerator| <= 2^31, factor < 2^32.
  const Int64 somme = facteurA * A.Numerateur + facteurB * B.Numerateur;
  const UInt64 denominateur = static_cast<UInt64>(facteurB) * B.Denominateur;
  if (denominateur > std::numeric_limits<Cardinal>::max())
    throw EIntOverflow(RS_DebordementEntier);
  return {numerateur(somme), static_cast<Cardinal>(denominateur)};
}

long double FractionEnReel(const TypeFraction& A)
{
  if (A.Denominateur == 0)
    return 0;
  return static_cast<long double>(A.Numerateur) / static_cast<long double>(A.Denominateur);
}

TCardinalDynArray TableauOuvertVersCardinalDynArray(std::initializer_list<Cardinal> AValeurs)
{
  return Copier(AValeurs);
}

TCardinalDynArray TableauOuvertVersDynArray(std::initializer_list<Cardinal> AValeurs)
{
  return Copier(AValeurs);
}

TIntegerDynArray TableauOuvertVersDynArray(std::initializer_list<Integer> AValeurs)
{
  return Copier(AValeurs);
}

TStringDynArray TableauOuvertVersDynArray(std::initializer_list<String> AValeurs)
{
  return Copier(AValeurs);
}

TByteDynArray TableauOuvertVersDynArray(std::initializer_list<Byte> AValeurs)
{
  return Copier(AValeurs);
}

String TableauCardinalEnTexte(std::span<const Cardinal> AValeurs)
{
  String texte;
  for (std::size_t i = 0; i < AValeurs.size(); ++i)
  {
    if (i > 0)
      texte += u", ";
    texte += AsciiVersChaine(std::to_string(AValeurs[i]));
  }
  return texte;
}
