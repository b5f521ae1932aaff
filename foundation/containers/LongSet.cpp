#include "foundation/containers/LongSet.h"

#include <bit>

namespace {
constexpr int BitsParMot = 32;

// The number of words a bit count touches, checked against every array the
// operation reads or writes.
std::size_t NombreMots(Integer ANombreBits, std::initializer_list<std::size_t> ATailles)
{
  if (ANombreBits < 0)
    LeverErreurEtendue();
  const std::size_t mots = (static_cast<std::size_t>(ANombreBits) + BitsParMot - 1) / BitsParMot;
  for (std::size_t taille : ATailles)
    if (mots > taille)
      LeverErreurEtendue();
  return mots;
}

std::size_t MotDuBit(Word ABit, std::size_t ATaille)
{
  const std::size_t mot = ABit / BitsParMot;
  if (mot >= ATaille)
    LeverErreurEtendue();
  return mot;
}

constexpr Cardinal MasqueDuBit(Word ABit)
{
  return Cardinal{1} << (ABit % BitsParMot);
}

template <class TOperation>
void Combiner(std::span<const Cardinal> A, std::span<const Cardinal> B, std::span<Cardinal> AResultat,
              Integer ANombreBits, TOperation AOperation)
{
  const std::size_t mots = NombreMots(ANombreBits, {A.size(), B.size(), AResultat.size()});
  for (std::size_t i = 0; i < mots; ++i)
    AResultat[i] = AOperation(A[i], B[i]);
}
} // namespace

void TMethodesBitSet::Clear(std::span<Cardinal> ASet, Integer ANombreBits)
{
  const std::size_t mots = NombreMots(ANombreBits, {ASet.size()});
  for (std::size_t i = 0; i < mots; ++i)
    ASet[i] = 0;
}

Boolean TMethodesBitSet::IsEmpty(std::span<const Cardinal> ASet, Integer ANombreBits)
{
  const std::size_t mots = NombreMots(ANombreBits, {ASet.size()});
  for (std::size_t i = 0; i < mots; ++i)
    if (ASet[i] != 0)
      return false;
  return true;
}

void TMethodesBitSet::Fill(Word APremierBit, Word ADernierBit, std::span<Cardinal> ASet, Integer ANombreBits)
{
  // Checked before anything changes, so a bad range leaves the set as it was.
  if (ADernierBit >= APremierBit)
    MotDuBit(ADernierBit, ASet.size());
  Clear(ASet, ANombreBits);
  if (ADernierBit < APremierBit)
    return;
  const std::size_t premierMot = APremierBit / BitsParMot;
  const std::size_t dernierMot = ADernierBit / BitsParMot;
  const Cardinal depuisPremier = ~Cardinal{0} << (APremierBit % BitsParMot);
  const Cardinal jusquAuDernier = ~Cardinal{0} >> (BitsParMot - 1 - ADernierBit % BitsParMot);
  if (premierMot == dernierMot)
  {
    ASet[premierMot] |= depuisPremier & jusquAuDernier;
    return;
  }
  ASet[premierMot] |= depuisPremier;
  for (std::size_t i = premierMot + 1; i < dernierMot; ++i)
    ASet[i] = ~Cardinal{0};
  ASet[dernierMot] |= jusquAuDernier;
}

void TMethodesBitSet::IncludeBit(Word ABit, std::span<Cardinal> ASet)
{
  ASet[MotDuBit(ABit, ASet.size())] |= MasqueDuBit(ABit);
}

void TMethodesBitSet::ExcludeBit(Word ABit, std::span<Cardinal> ASet)
{
  ASet[MotDuBit(ABit, ASet.size())] &= ~MasqueDuBit(ABit);
}

void TMethodesBitSet::IncludeOrExcludeBit(Boolean AInclure, Word ABit, std::span<Cardinal> ASet)
{
  if (AInclure)
    IncludeBit(ABit, ASet);
  else
    ExcludeBit(ABit, ASet);
}

Boolean TMethodesBitSet::BitIsIncluded(Word ABit, std::span<const Cardinal> ASet)
{
  return (ASet[MotDuBit(ABit, ASet.size())] & MasqueDuBit(ABit)) != 0;
}

void TMethodesBitSet::DoUnionWith(std::span<const Cardinal> A, std::span<const Cardinal> B,
                                  std::span<Cardinal> AResultat, Integer ANombreBits)
{
  Combiner(A, B, AResultat, ANombreBits, [](Cardinal a, Cardinal b) { return a | b; });
}

void TMethodesBitSet::SubstractWith(std::span<const Cardinal> A, std::span<const Cardinal> B,
                                    std::span<Cardinal> AResultat, Integer ANombreBits)
{
  Combiner(A, B, AResultat, ANombreBits, [](Cardinal a, Cardinal b) { return a & ~b; });
}

void TMethodesBitSet::DoIntersectionWith(std::span<const Cardinal> A, std::span<const Cardinal> B,
                                         std::span<Cardinal> AResultat, Integer ANombreBits)
{
  Combiner(A, B, AResultat, ANombreBits, [](Cardinal a, Cardinal b) { return a & b; });
}

void TMethodesBitSet::DoXORWith(std::span<const Cardinal> A, std::span<const Cardinal> B, std::span<Cardinal> AResultat,
                                Integer ANombreBits)
{
  Combiner(A, B, AResultat, ANombreBits, [](Cardinal a, Cardinal b) { return a ^ b; });
}

Boolean TMethodesBitSet::IntersectWith(std::span<const Cardinal> A, std::span<const Cardinal> B, Integer ANombreBits)
{
  const std::size_t mots = NombreMots(ANombreBits, {A.size(), B.size()});
  for (std::size_t i = 0; i < mots; ++i)
    if ((A[i] & B[i]) != 0)
      return true;
  return false;
}

Boolean TMethodesBitSet::IsEqualTo(std::span<const Cardinal> A, std::span<const Cardinal> B, Integer ANombreBits)
{
  const std::size_t mots = NombreMots(ANombreBits, {A.size(), B.size()});
  for (std::size_t i = 0; i < mots; ++i)
    if (A[i] != B[i])
      return false;
  return true;
}

Boolean TMethodesBitSet::IsSubsetOf(std::span<const Cardinal> A, std::span<const Cardinal> B, Integer ANombreBits)
{
  const std::size_t mots = NombreMots(ANombreBits, {A.size(), B.size()});
  for (std::size_t i = 0; i < mots; ++i)
    if ((A[i] & ~B[i]) != 0)
      return false;
  return true;
}

Integer TMethodesBitSet::BitCount(std::span<const Cardinal> ASet, Integer ANombreBits)
{
  const std::size_t mots = NombreMots(ANombreBits, {ASet.size()});
  Integer n = 0;
  for (std::size_t i = 0; i < mots; ++i)
    n += std::popcount(ASet[i]);
  return n;
}

Integer TMethodesBitSet::FirstBit(std::span<const Cardinal> ASet)
{
  for (std::size_t i = 0; i < ASet.size(); ++i)
    if (ASet[i] != 0)
      return static_cast<Integer>(i * BitsParMot) + std::countr_zero(ASet[i]);
  return 0;
}

Integer TMethodesBitSet::LastBit(std::span<const Cardinal> ASet)
{
  for (std::size_t i = ASet.size(); i-- > 0;)
    if (ASet[i] != 0)
      return static_cast<Integer>(i * BitsParMot) + BitsParMot - 1 - std::countl_zero(ASet[i]);
  return 0;
}

String TMethodesBitSet::TraceDebug(const BitSet& ABitSet)
{
  String texte = u"[";
  int e = 0;
  while (e < 32)
  {
    if (!ABitSet.Contient(e))
    {
      ++e;
      continue;
    }
    int fin = e;
    while (fin + 1 < 32 && ABitSet.Contient(fin + 1))
      ++fin;
    if (texte.size() > 1)
      texte += u',';
    texte += AsciiVersChaine(std::to_string(e));
    if (fin > e)
      texte += u".." + AsciiVersChaine(std::to_string(fin));
    e = fin + 1;
  }
  texte += u']';
  return texte;
}

Cardinal TMethodesBitSet::BitSetEnCardinal(const BitSet& AValeur)
{
  return AValeur.Mots()[0];
}

BitSet TMethodesBitSet::CardinalEnBitSet(Cardinal AValeur)
{
  BitSet ensemble;
  ensemble.Mots()[0] = AValeur;
  return ensemble;
}
