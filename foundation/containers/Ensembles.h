// Sorted sets without duplicates, the program's most used container (above
// all sets of article numbers). A set is a value: copies share one buffer
// until one of them changes (see SequencePartagee.h). The elements sit in a
// contiguous ascending array: lookups are binary searches, adding a value
// above the last one costs no search (numbers mostly come in ascending
// order), and the set operators are single passes over both operands.
#pragma once

#include "foundation/containers/SequencePartagee.h"

#include <functional>

template <class T, class TOrdre = TOrdreElements<T>>
class TypeEnsemble : public TSequencePartagee<T, TOrdre>
{
  using Base = TSequencePartagee<T, TOrdre>;
  using Base::Donnees;
  using Base::FCount;
  using Base::FItems;

public:
  using typename Base::TDynArray;
  using TypeMethodeFiltre = std::function<Boolean(const T& X)>;

  TypeEnsemble() = default;

  // Reading.

  // The elements at positions ADebut <= i < AApresFin that the filter keeps
  // (no filter keeps all), in ascending order, in an array of their count.
  TDynArray GetItems(const TypeMethodeFiltre& AFiltre = {}) const { return GetItems(0, 0, AFiltre); }
  TDynArray GetItems(Integer ADebut, Integer AApresFin, const TypeMethodeFiltre& AFiltre = {}) const;
  TypeEnsemble Extract(const TypeMethodeFiltre& AFiltre = {}) const { return Extract(0, 0, AFiltre); }
  TypeEnsemble Extract(Integer ADebut, Integer AApresFin, const TypeMethodeFiltre& AFiltre = {}) const;

  Boolean Contains(const T& X) const
  {
    Integer pos;
    return Dichotomy(X, pos, 0);
  }
  Boolean FindPos(const T& X, Integer& APos) const { return Dichotomy(X, APos, 0); }

  // Binary search among the positions from ABorneInf: True with the position
  // of X, else False with the position where X would be inserted.
  Boolean Dichotomy(const T& X, Integer& AOuInserer, Integer ABorneInf) const
  {
    if (ABorneInf < 0)
      LeverErreurEtendue();
    AOuInserer = BorneInferieure(Donnees(), ABorneInf, FCount, X);
    return AOuInserer < FCount && TOrdre::Egal(Donnees()[AOuInserer], X);
  }

  // True when one value of the argument is in the set.
  Boolean Intersects(const TypeEnsemble& AListe) const;
  Boolean Intersects(TTableauOuvert<T> AValeurs) const;

  // A total order on sets: the difference of the counts, else -1 or 1 at the
  // first differing element, 0 for equal sets.
  static Integer CompareTotal(const TypeEnsemble& AEns1, const TypeEnsemble& AEns2);

  // Changing.

  // False, changing nothing, when X is already there.
  Boolean Add(const T& X);
  // Returns the number of elements added.
  Integer Add(const TypeEnsemble& AListe);
  void Add(TTableauOuvert<T> AValeurs) { *this = *this + DepuisTableau(AValeurs); }
  // Adds the values as they come, one by one.
  void AddNotSorted(TTableauOuvert<T> AValeurs);
  // The set becomes the set of the values; its capacity their number.
  void Assign(TTableauOuvert<T> AValeurs) { *this = DepuisTableau(AValeurs); }

  Boolean Remove(const T& X);
  // Returns the number of elements removed.
  Integer Remove(const TypeEnsemble& AListe);
  void Remove(TTableauOuvert<T> AValeurs) { *this = *this - DepuisTableau(AValeurs); }

  void Intersect(const TypeEnsemble& AListe) { *this = *this * AListe; }
  void Intersect(TTableauOuvert<T> AValeurs) { *this = *this * DepuisTableau(AValeurs); }

  // Union, difference, intersection and symmetric difference.
  friend TypeEnsemble operator+(const TypeEnsemble& A1, const TypeEnsemble& A2) { return Fusion<true>(A1, A2); }
  friend TypeEnsemble operator-(const TypeEnsemble& A1, const TypeEnsemble& A2) { return Difference(A1, A2); }
  friend TypeEnsemble operator*(const TypeEnsemble& A1, const TypeEnsemble& A2) { return Intersection(A1, A2); }
  friend TypeEnsemble operator^(const TypeEnsemble& A1, const TypeEnsemble& A2) { return Fusion<false>(A1, A2); }

  friend bool operator==(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A1.MemesElements(A2); }
  // Inclusion: A1 <= A2 when every element of A1 is in A2; < when proper.
  friend bool operator<=(const TypeEnsemble& A1, const TypeEnsemble& A2) { return EstInclus(A1, A2); }
  friend bool operator<(const TypeEnsemble& A1, const TypeEnsemble& A2)
  {
    return A1.FCount < A2.FCount && EstInclus(A1, A2);
  }
  friend bool operator>=(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A2 <= A1; }
  friend bool operator>(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A2 < A1; }

private:
  TypeEnsemble(Integer count, TTamponPartage<T> elements) : Base(count, std::move(elements)) {}

  // Where one operand is this much larger than the other, searching its
  // elements beats walking them.
  static constexpr Int64 RapportRecherche = 16;

  // The first position in lo .. hi whose element is not below x (hi when
  // none); written without a branch on the comparison.
  static Integer BorneInferieure(const T* d, Integer lo, Integer hi, const T& x)
  {
    Integer n = hi - lo;
    if (n <= 0)
      return lo;
    const T* base = d + lo;
    while (n > 1)
    {
      const Integer moitie = n / 2;
      base = TOrdre::Inferieur(base[moitie], x) ? base + moitie : base;
      n -= moitie;
    }
    return static_cast<Integer>(base - d) + (TOrdre::Inferieur(*base, x) ? 1 : 0);
  }

  // The set of an array's values, at a capacity of their number, sorted once
  // instead of inserted one by one; among equal values the first one is
  // kept, as successive Add would.
  static TypeEnsemble DepuisTableau(TTableauOuvert<T> valeurs);
  static Integer TrierSansDoublons(T* debut, T* fin);

  // A result written up to `fin` in its own buffer, which it keeps
  // untrimmed; an empty result keeps no buffer.
  static TypeEnsemble Resultat(const T* fin, TTamponPartage<T>&& elements)
  {
    const Integer count = static_cast<Integer>(fin - elements.Donnees());
    return count == 0 ? TypeEnsemble() : TypeEnsemble(count, std::move(elements));
  }
  static Integer TailleSomme(Integer n1, Integer n2) { return TailleTableau(std::size_t(n1) + std::size_t(n2)); }

  // Union (common values kept once) and symmetric difference (dropped):
  // one walk over both operands.
  template <bool GarderCommuns>
  static TypeEnsemble Fusion(const TypeEnsemble& A1, const TypeEnsemble& A2);
  static TypeEnsemble Difference(const TypeEnsemble& A1, const TypeEnsemble& A2);
  static TypeEnsemble Intersection(const TypeEnsemble& A1, const TypeEnsemble& A2);
  static bool EstInclus(const TypeEnsemble& A1, const TypeEnsemble& A2);
};

using TypeEnsembleCardinal = TypeEnsemble<Cardinal>;
using TypeEnsembleInteger = TypeEnsemble<Integer>;
using TypeEnsembleString = TypeEnsemble<String>;

template <class T, class TOrdre>
auto TypeEnsemble<T, TOrdre>::GetItems(Integer ADebut, Integer AApresFin, const TypeMethodeFiltre& AFiltre) const
  -> TDynArray
{
  TDynArray resultat;
  if (!this->NormaliserPlage(ADebut, AApresFin))
    return resultat;
  const T* d = Donnees();
  if (!AFiltre)
    return TDynArray(d + ADebut, d + AApresFin);
  for (Integer i = ADebut; i < AApresFin; ++i)
    if (AFiltre(d[i]))
    {
      if (resultat.size() == resultat.capacity())
        resultat.reserve(static_cast<std::size_t>(CapaciteSuivante(static_cast<Integer>(resultat.size()))));
      resultat.push_back(d[i]);
    }
  resultat.shrink_to_fit();
  return resultat;
}

template <class T, class TOrdre>
TypeEnsemble<T, TOrdre> TypeEnsemble<T, TOrdre>::Extract(Integer ADebut, Integer AApresFin,
                                                         const TypeMethodeFiltre& AFiltre) const
{
  const TDynArray elements = GetItems(ADebut, AApresFin, AFiltre);
  const Integer count = static_cast<Integer>(elements.size());
  return TypeEnsemble(count, TTamponPartage<T>::Copie(elements.data(), count, count));
}

template <class T, class TOrdre>
Boolean TypeEnsemble<T, TOrdre>::Intersects(const TypeEnsemble& AListe) const
{
  // Searching each value of the smaller operand costs little when the other
  // is much larger; otherwise one walk over both.
  const TypeEnsemble& petit = FCount <= AListe.FCount ? *this : AListe;
  const TypeEnsemble& grand = FCount <= AListe.FCount ? AListe : *this;
  if (petit.FCount * RapportRecherche < grand.FCount)
  {
    Integer pos = 0;
    for (Integer i = 0; i < petit.FCount && pos < grand.FCount; ++i)
      if (grand.Dichotomy(petit.Donnees()[i], pos, pos))
        return true;
    return false;
  }
  const T* a = Donnees();
  const T* const finA = a + FCount;
  const T* b = AListe.Donnees();
  const T* const finB = b + AListe.FCount;
  while (a != finA && b != finB)
  {
    if (TOrdre::Inferieur(*a, *b))
      ++a;
    else if (TOrdre::Inferieur(*b, *a))
      ++b;
    else
      return true;
  }
  return false;
}

template <class T, class TOrdre>
Boolean TypeEnsemble<T, TOrdre>::Intersects(TTableauOuvert<T> AValeurs) const
{
  for (const T& x : AValeurs)
    if (Contains(x))
      return true;
  return false;
}

template <class T, class TOrdre>
Integer TypeEnsemble<T, TOrdre>::CompareTotal(const TypeEnsemble& AEns1, const TypeEnsemble& AEns2)
{
  if (AEns1.FCount != AEns2.FCount)
    return AEns1.FCount - AEns2.FCount;
  const T* a = AEns1.Donnees();
  const T* b = AEns2.Donnees();
  for (Integer i = 0; i < AEns1.FCount; ++i)
    if (!TOrdre::Egal(a[i], b[i]))
      return TOrdre::Inferieur(a[i], b[i]) ? -1 : 1;
  return 0;
}

// Inline: the hottest change, worth inlining in callers.
template <class T, class TOrdre>
inline Boolean TypeEnsemble<T, TOrdre>::Add(const T& X)
{
  Integer pos = FCount;
  if (FCount > 0 && !TOrdre::Inferieur(Donnees()[FCount - 1], X) && Dichotomy(X, pos, 0))
    return false;
  T* d = this->OuvrirBreche(pos, 1);
  d[pos] = X;
  ++FCount;
  return true;
}

template <class T, class TOrdre>
Integer TypeEnsemble<T, TOrdre>::Add(const TypeEnsemble& AListe)
{
  const Integer avant = FCount;
  *this = *this + AListe;
  return FCount - avant;
}

template <class T, class TOrdre>
void TypeEnsemble<T, TOrdre>::AddNotSorted(TTableauOuvert<T> AValeurs)
{
  // A few values go in one by one; more are sorted first, with the same result.
  if (AValeurs.size() > 8)
  {
    Add(AValeurs);
    return;
  }
  for (const T& x : AValeurs)
    Add(x);
}

template <class T, class TOrdre>
Boolean TypeEnsemble<T, TOrdre>::Remove(const T& X)
{
  Integer pos;
  if (!Dichotomy(X, pos, 0))
    return false;
  this->Retirer(pos, 1);
  return true;
}

template <class T, class TOrdre>
Integer TypeEnsemble<T, TOrdre>::Remove(const TypeEnsemble& AListe)
{
  const Integer avant = FCount;
  *this = *this - AListe;
  return avant - FCount;
}

template <class T, class TOrdre>
Integer TypeEnsemble<T, TOrdre>::TrierSansDoublons(T* debut, T* fin)
{
  // Equal numbers are the same number; other equal values keep their order.
  if constexpr (std::is_integral_v<T>)
    std::sort(debut, fin, typename Base::TInferieurs());
  else
    std::stable_sort(debut, fin, typename Base::TInferieurs());
  return static_cast<Integer>(std::unique(debut, fin, typename Base::TEgaux()) - debut);
}

template <class T, class TOrdre>
TypeEnsemble<T, TOrdre> TypeEnsemble<T, TOrdre>::DepuisTableau(TTableauOuvert<T> valeurs)
{
  const Integer n = TailleTableau(valeurs.size());
  TTamponPartage<T> elements = TTamponPartage<T>::Copie(valeurs.data(), n, n);
  T* d = n > 0 ? elements.DonneesPrivees() : nullptr;
  const Integer count = TrierSansDoublons(d, d + n);
  std::fill(d + count, d + n, T{});
  return Resultat(d + count, std::move(elements));
}

template <class T, class TOrdre>
template <bool GarderCommuns>
TypeEnsemble<T, TOrdre> TypeEnsemble<T, TOrdre>::Fusion(const TypeEnsemble& A1, const TypeEnsemble& A2)
{
  if (A2.FCount == 0)
    return A1;
  if (A1.FCount == 0)
    return A2;
  TTamponPartage<T> r(TailleSomme(A1.FCount, A2.FCount));
  const T* a = A1.Donnees();
  const T* const finA = a + A1.FCount;
  const T* b = A2.Donnees();
  const T* const finB = b + A2.FCount;
  T* o = r.DonneesPrivees();
  while (a != finA && b != finB)
  {
    if (TOrdre::Inferieur(*a, *b))
      *o++ = *a++;
    else if (TOrdre::Inferieur(*b, *a))
      *o++ = *b++;
    else
    {
      if constexpr (GarderCommuns)
        *o++ = *a;
      ++a;
      ++b;
    }
  }
  o = std::copy(a, finA, o);
  o = std::copy(b, finB, o);
  return Resultat(o, std::move(r));
}

template <class T, class TOrdre>
TypeEnsemble<T, TOrdre> TypeEnsemble<T, TOrdre>::Difference(const TypeEnsemble& A1, const TypeEnsemble& A2)
{
  if (A1.FCount == 0 || A2.FCount == 0)
    return A1;
  TTamponPartage<T> r(A1.FCount);
  const T* a = A1.Donnees();
  const T* const finA = a + A1.FCount;
  const T* b = A2.Donnees();
  const T* const finB = b + A2.FCount;
  T* o = r.DonneesPrivees();
  if (A1.FCount * RapportRecherche < A2.FCount)
  {
    // Each search starts where the previous one ended.
    Integer pos = 0;
    for (; a != finA; ++a)
      if (!A2.Dichotomy(*a, pos, pos))
        *o++ = *a;
  }
  else
  {
    while (a != finA && b != finB)
    {
      if (TOrdre::Inferieur(*a, *b))
        *o++ = *a++;
      else if (TOrdre::Inferieur(*b, *a))
        ++b;
      else
      {
        ++a;
        ++b;
      }
    }
    o = std::copy(a, finA, o);
  }
  return Resultat(o, std::move(r));
}

template <class T, class TOrdre>
TypeEnsemble<T, TOrdre> TypeEnsemble<T, TOrdre>::Intersection(const TypeEnsemble& A1, const TypeEnsemble& A2)
{
  if (A1.FCount == 0 || A2.FCount == 0)
    return TypeEnsemble();
  // The result can hold no more than the smaller operand.
  TTamponPartage<T> r(std::min(A1.FCount, A2.FCount));
  T* o = r.DonneesPrivees();
  if (A1.FCount * RapportRecherche < A2.FCount || A2.FCount * RapportRecherche < A1.FCount)
  {
    const bool premierPetit = A1.FCount < A2.FCount;
    const TypeEnsemble& petit = premierPetit ? A1 : A2;
    const TypeEnsemble& grand = premierPetit ? A2 : A1;
    Integer pos = 0;
    for (Integer i = 0; i < petit.FCount && pos < grand.FCount; ++i)
      if (grand.Dichotomy(petit.Donnees()[i], pos, pos))
        *o++ = premierPetit ? petit.Donnees()[i] : grand.Donnees()[pos];
  }
  else
  {
    const T* a = A1.Donnees();
    const T* const finA = a + A1.FCount;
    const T* b = A2.Donnees();
    const T* const finB = b + A2.FCount;
    while (a != finA && b != finB)
    {
      if (TOrdre::Inferieur(*a, *b))
        ++a;
      else if (TOrdre::Inferieur(*b, *a))
        ++b;
      else
      {
        *o++ = *a++;
        ++b;
      }
    }
  }
  return Resultat(o, std::move(r));
}

template <class T, class TOrdre>
bool TypeEnsemble<T, TOrdre>::EstInclus(const TypeEnsemble& A1, const TypeEnsemble& A2)
{
  if (A2.FCount < A1.FCount)
    return false;
  const T* a = A1.Donnees();
  const T* const finA = a + A1.FCount;
  if (A1.FCount * RapportRecherche < A2.FCount)
  {
    Integer pos = 0;
    for (; a != finA; ++a)
      if (!A2.Dichotomy(*a, pos, pos))
        return false;
    return true;
  }
  const T* b = A2.Donnees();
  const T* const finB = b + A2.FCount;
  while (a != finA)
  {
    if (b == finB || TOrdre::Inferieur(*a, *b))
      return false;
    if (!TOrdre::Inferieur(*b, *a))
      ++a;
    ++b;
  }
  return true;
}

extern template class TypeEnsemble<Cardinal>;
extern template class TypeEnsemble<Integer>;
extern template class TypeEnsemble<String>;
