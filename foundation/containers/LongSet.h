// Long bit sets: arrays of 32-bit words given by the caller, bit b standing
// for element b (word b div 32, bit b mod 32). They hold sets of places or
// slots too large for one machine word. Also the 32-element set and its
// conversions.
#pragma once

#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Types.h"

#include <span>

// The integers 0 to 31 and their set, held in one 32-bit word.
using TypeBitSetInterval = Byte;
using BitSet = TEnsembleBits<Cardinal, 32>;

// The integers 0 to 7 and their set, held in one byte.
using TypeBitsInterval = Byte;
using TypeSmallSet = TEnsembleBits<Byte, 8>;

// The operations taking a bit count n touch the (n + 31) div 32 words that
// hold it, whole: bits of the last word beyond n take part in comparisons,
// counts and copies. Every argument is checked against the words the caller
// passes, so a bit or a count beyond them raises ERangeError instead of
// reaching memory the set does not own; n = 0 touches no word.
class TMethodesBitSet : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TMethodesBitSet, TClasseNonInstanciable)

  static void Clear(std::span<Cardinal> ASet, Integer ANombreBits);
  static Boolean IsEmpty(std::span<const Cardinal> ASet, Integer ANombreBits);
  // Clear, then every bit from the first to the last inclusive; nothing is
  // set when the last comes before the first.
  static void Fill(Word APremierBit, Word ADernierBit, std::span<Cardinal> ASet, Integer ANombreBits);

  static void IncludeBit(Word ABit, std::span<Cardinal> ASet);
  static void ExcludeBit(Word ABit, std::span<Cardinal> ASet);
  static void IncludeOrExcludeBit(Boolean AInclure, Word ABit, std::span<Cardinal> ASet);
  static Boolean BitIsIncluded(Word ABit, std::span<const Cardinal> ASet);
  // The same on a set of one word, the form most callers hold.
  static void IncludeBit(Word ABit, Cardinal& ASet) { IncludeBit(ABit, std::span<Cardinal>(&ASet, 1)); }
  static void ExcludeBit(Word ABit, Cardinal& ASet) { ExcludeBit(ABit, std::span<Cardinal>(&ASet, 1)); }
  static Boolean BitIsIncluded(Word ABit, const Cardinal& ASet)
  {
    return BitIsIncluded(ABit, std::span<const Cardinal>(&ASet, 1));
  }

  // Word by word; AResultat may be A or B itself.
  static void DoUnionWith(std::span<const Cardinal> A, std::span<const Cardinal> B, std::span<Cardinal> AResultat,
                          Integer ANombreBits);
  static void SubstractWith(std::span<const Cardinal> A, std::span<const Cardinal> B, std::span<Cardinal> AResultat,
                            Integer ANombreBits);
  static void DoIntersectionWith(std::span<const Cardinal> A, std::span<const Cardinal> B,
                                 std::span<Cardinal> AResultat, Integer ANombreBits);
  static void DoXORWith(std::span<const Cardinal> A, std::span<const Cardinal> B, std::span<Cardinal> AResultat,
                        Integer ANombreBits);

  static Boolean IntersectWith(std::span<const Cardinal> A, std::span<const Cardinal> B, Integer ANombreBits);
  static Boolean IsEqualTo(std::span<const Cardinal> A, std::span<const Cardinal> B, Integer ANombreBits);
  static Boolean IsSubsetOf(std::span<const Cardinal> A, std::span<const Cardinal> B, Integer ANombreBits);
  static Integer BitCount(std::span<const Cardinal> ASet, Integer ANombreBits);

  // Over all the words passed. Both answer 0 for an empty set: callers test
  // IsEmpty first when element 0 matters.
  static Integer FirstBit(std::span<const Cardinal> ASet);
  static Integer LastBit(std::span<const Cardinal> ASet);

  // The members as runs, for traces: [0..3,5,7..8].
  static String TraceDebug(const BitSet& ABitSet);
  static Cardinal BitSetEnCardinal(const BitSet& AValeur);
  static BitSet CardinalEnBitSet(Cardinal AValeur);
};
