// Small stateless helpers used across the program: saturating arithmetic
// in which the two largest magnitudes stand for plus and minus infinity (the
// values of the placement and meeting evaluations), real to integer
// conversions with a chosen rounding, checksums, bit counting, fractions
// with an infinite state, argument lists copied into dynamic arrays.
#pragma once

#include "foundation/runtime/TableauxDynamiques.h"

#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

// Integer and floating-point faults, raised where the processor would trap.
XI_DECLARER_EXCEPTION(EDivByZero, Exception);
XI_DECLARER_EXCEPTION(EIntOverflow, Exception);
XI_DECLARER_EXCEPTION(EMathError, Exception);
XI_DECLARER_EXCEPTION(EInvalidOp, EMathError);
XI_DECLARER_EXCEPTION(EOverflow, EMathError);
XI_DECLARER_EXCEPTION(EUnderflow, EMathError);
XI_DECLARER_EXCEPTION(EInexactResult, EMathError);

XI_DECLARER_RS(RS_DivisionParZero, u"Division par zéro");
XI_DECLARER_RS(RS_DebordementEntier, u"Débordement d'entier");
XI_DECLARER_RS(RS_OperationFlottanteIncorrecte, u"Opération en virgule flottante incorrecte");
XI_DECLARER_RS(RS_DebordementFlottant, u"Débordement en virgule flottante");
XI_DECLARER_RS(RS_SousDebordementFlottant, u"Sous-débordement en virgule flottante");
XI_DECLARER_RS(RS_ResultatFlottantInexact, u"Résultat inexact en virgule flottante");

// The infinities of the saturating operations. -2147483648 and -32768 are
// never produced; the smallest finite value saturation gives is one above -∞.
inline constexpr Integer PlusInfiniEntier = 2147483647;
inline constexpr Integer MoinsInfiniEntier = -2147483647;
inline constexpr SmallInt PlusInfiniSmallInt = 32767;
inline constexpr SmallInt MoinsInfiniSmallInt = -32767;

enum TypeArrondi : Byte
{
  ArrondiParDefaut,    // towards -∞
  ArrondiAuPlusProche, // to nearest, halves upwards
  ArrondiParExces      // towards +∞
};

enum TypeMinOuMax : Byte
{
  MM_ValMin,
  MM_ValMax
};

// A denominator of 0 marks an infinite value with the numerator's sign.
struct TypeFraction
{
  Integer Numerateur;
  Cardinal Denominateur;
};

// Element n is bit n mod 8 of byte n div 8.
using TypeByteSet = TEnsembleBits<Byte, 256>;

class TMethodesMathematique
{
public:
  TMethodesMathematique() = delete;

  // Adds with saturation: an infinite value stays, an infinite increment
  // replaces the value, a sum reaching 2147483647 becomes +∞ and one
  // reaching -2147483647 becomes -2147483646. True when the result is -∞
  // or the sum went below the smallest finite value.
  static Boolean IncrementerSansDebordement(Integer& AResultat, Integer AIncrement);
  static Boolean IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement);
  // The same, except that an infinite increment wins over an infinite value.
  static Boolean DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement);
  // The product, or +∞ / -∞ when it would not fit.
  static Integer ProduitSansDebordement(Integer AVal1, Integer AVal2);
  // AValeur × AMultiplicateur / AValeur100 truncated towards 0. EDivByZero
  // for AValeur100 = 0, ERangeError when the result does not fit.
  static Integer PourcentageValeur(Integer AValeur, Integer AMultiplicateur, Integer AValeur100);
  // Trial division; 1 counts as prime.
  static Boolean EstNombrePremier(Cardinal ANombre);

  // The integer part towards -∞, taking a value within 1e-12 (relative) of
  // the next integer as that integer; beyond ±2147483647 gives ±∞.
  static Integer PartieEntiere(Double AReel);
  static Integer ReelEnEntier(Double AReel, TypeArrondi AArrondi);
  // ±2147483647 become ±infinity.
  static Double EntierEnReel(Integer AEntier);

  // CRC-16/ARC.
  static Word Crc16(const void* ABuffer, std::size_t ATaille);
  // The reflected CRC-32 polynomial, starting from 0 with no final
  // inversion: not the usual CRC-32 value.
  static Cardinal Crc32(const void* ABuffer, std::size_t ATaille);
  // Over the UTF-16 code units, little-endian.
  static Cardinal Crc32(StringView AChaine);

  // The set bits of a block: the member count of a set stored there.
  static Integer CompterElements(const void* AEnsemble, std::size_t ATaille);

  static void Permuter(Cardinal& AVal1, Cardinal& AVal2);
  static void Permuter(Integer& AVal1, Integer& AVal2);

  // Truncating division minus 1 when ANum is negative and leaves a
  // remainder (the floor for a positive ADenom); DivModExact keeps
  // ANum = ADiv × ADenom + AMod.
  static Integer DivExact(Integer ANum, Integer ADenom);
  static void DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod);
};

// Conversions that report overflow, underflow, an inexact result or an
// invalid operand as EMathError descendants instead of rounding silently.
// The caller's floating-point status is left as it was.
Single ExtendedEnSingle(long double AValeur);
Double ExtendedEnDouble(long double AValeur);

// True when ADelai is 0 or not more than ADelai milliseconds have passed
// since ADebut; the unsigned difference survives a wrapped tick counter.
Boolean DelaiNonEcoule(Cardinal AMaintenant, Cardinal ADebut, Cardinal ADelai);

// Greatest common divisor; PGCD(A, 0) = A and PGCD(0, B) = B.
Cardinal PGCD(Cardinal A, Cardinal B);

// Infinite values absorb finite ones; finite ones are put over a common
// denominator without further reduction. EIntOverflow when the numerator
// or the denominator no longer fits.
TypeFraction AdditionnerFractions(const TypeFraction& A, const TypeFraction& B);
// 0 for an infinite value.
long double FractionEnReel(const TypeFraction& A);

TCardinalDynArray TableauOuvertVersCardinalDynArray(std::initializer_list<Cardinal> AValeurs);
TCardinalDynArray TableauOuvertVersDynArray(std::initializer_list<Cardinal> AValeurs);
TIntegerDynArray TableauOuvertVersDynArray(std::initializer_list<Integer> AValeurs);
TStringDynArray TableauOuvertVersDynArray(std::initializer_list<String> AValeurs);
TByteDynArray TableauOuvertVersDynArray(std::initializer_list<Byte> AValeurs);

// "1, 4294967295"; the empty string for no value.
String TableauCardinalEnTexte(std::span<const Cardinal> AValeurs);
