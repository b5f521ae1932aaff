// Ordered lists that keep the order of insertion and allow duplicates:
// sequences of article numbers (index contents, ordered selections, query
// results), of integers, of strings and of object references. A list is a
// value: copies share one buffer until one of them changes (see
// SequencePartagee.h). Searches are linear; appending is amortised constant.
#pragma once

#include "foundation/containers/SequencePartagee.h"

#include <concepts>
#include <functional>

// The lists' quicksort, on positions L .. R. The pivot is a position that
// follows its element through the swaps. `acces.Avant(i, p)` and
// `acces.Apres(i, p)` tell whether the entry at i comes before or after the
// one at p; `acces.Echanger(i, j)` swaps two entries. The scans stay within
// L .. R even under a comparison that is not an order. Not stable.
template <class TAcces>
void TriRapideListe(Integer L, Integer R, TAcces& acces)
{
  while (L < R)
  {
    Integer I = L;
    Integer J = R;
    Integer P = L + (R - L) / 2;
    do
    {
      while (I < R && acces.Avant(I, P))
        ++I;
      while (J > L && acces.Apres(J, P))
        --J;
      if (I <= J)
      {
        if (I != J)
          acces.Echanger(I, J);
        if (P == I)
          P = J;
        else if (P == J)
          P = I;
        ++I;
        --J;
      }
    } while (I <= J);
    // The two parts are disjoint: sorting the smaller one first bounds the
    // recursion depth and gives the same result.
    if (J - L < R - I)
    {
      if (L < J)
        TriRapideListe(L, J, acces);
      L = I;
    }
    else
    {
      if (I < R)
        TriRapideListe(I, R, acces);
      R = J;
    }
  }
}

template <class T, class TOrdre = TOrdreElements<T>, Boolean AvecEcritureVerifiee = true>
class TypeListe : public TSequencePartagee<T, TOrdre>
{
  using Base = TSequencePartagee<T, TOrdre>;
  using Base::Donnees;
  using Base::FCount;
  using Base::FItems;

public:
  using typename Base::TDynArray;
  // Negative when X comes before Y, positive when after, 0 when equivalent.
  // Absent: the list's default order.
  using TypeMethodeComparaisonListe = std::function<Integer(const T& X, const T& Y)>;

  TypeListe() = default;

  // The list becomes an independent copy of the values.
  void SetItems(TTableauOuvert<T> ASource);
  // An independent copy of the other list, at its capacity.
  void Assign(const TypeListe& AListe);
  // The values appended in order to an emptied list without buffer.
  void Assign(TTableauOuvert<T> AValeurs);

  // The first position from ADebut (a start position) holding X, else -(Count + 1).
  Integer IndexOf(const T& X, Integer ADebut = 0) const;
  // The last position before AApresFin (an after-end bound) holding X, else -(Count + 1).
  Integer LastIndexOf(const T& X, Integer AApresFin = 0) const;
  Boolean Contains(const T& X) const { return IndexOf(X, 0) >= 0; }
  Boolean Find(const T& X, Integer& AIndex) const
  {
    AIndex = IndexOf(X, 0);
    return AIndex >= 0;
  }

  void SetValChecked(Integer N, T X) requires AvecEcritureVerifiee;

  void Append(T X);
  void Append(TTableauOuvert<T> AValeurs);
  // A list appended to itself is doubled.
  void Append(const TypeListe& AListe);
  // Appends, in ascending order, the values that were not in the list before
  // the call; a value repeated in the argument and absent from the list comes
  // as many times.
  void AddNoDup(TTableauOuvert<T> AValeurs);

  // Inserts before the element at APos (a start position; Count appends).
  void Insert(Integer APos, T X);
  void Insert(Integer APos, TTableauOuvert<T> AValeurs);
  void Insert(Integer APos, const TypeListe& AListe);
  // Moves the element at APos1 to APos2; positions as given, not normalised.
  void MovePos(Integer APos1, Integer APos2);

  using Base::Delete;
  // Removes the elements at the listed positions, which are taken while they
  // ascend strictly: the first one not above its predecessor ends the list.
  void Delete(TTableauOuvert<Integer> APositions);
  // Removes the first occurrence of X (the last one with AFromEnd) and
  // returns its position, else -(Count + 1).
  Integer RemoveOnce(const T& X, Boolean AFromEnd = false);
  // One occurrence removed per value listed.
  void RemoveEvery(TTableauOuvert<T> AValeurs, Boolean AFromEnd = false);
  // Returns the number of occurrences removed.
  Integer RemoveAll(const T& X);

  void SortInPlace(const TypeMethodeComparaisonListe& AComp = {});
  // The positions of the elements in sorted order; the list is left as it is.
  TIntegerDynArray GetSort(const TypeMethodeComparaisonListe& AComp = {}) const;
  // The list becomes the elements at the listed positions, in that order.
  void ApplyIndex(TTableauOuvert<Integer> APositions);

  // The elements joined; the separator goes before an element only when the
  // text built so far is not empty.
  String EnChaine(StringView ASeparateur = u", ") const requires std::same_as<T, String>;

  friend bool operator==(const TypeListe& A1, const TypeListe& A2) { return A1.MemesElements(A2); }
  // The first list followed by the second.
  friend TypeListe operator+(const TypeListe& A1, const TypeListe& A2)
  {
    const Integer n = TailleTableau(std::size_t(A1.FCount) + std::size_t(A2.FCount));
    TTamponPartage<T> elements = TTamponPartage<T>::Copie(A1.Donnees(), A1.FCount, n);
    if (A2.FCount > 0)
      std::copy(A2.Donnees(), A2.Donnees() + A2.FCount, elements.DonneesPrivees() + A1.FCount);
    return TypeListe(n, std::move(elements));
  }

private:
  // A list of the first `count` entries of the buffer.
  TypeListe(Integer count, TTamponPartage<T> elements) : Base(count, std::move(elements)) {}

  // Sorting accesses: the elements themselves, or a permutation of their
  // positions; with the default order or a comparison.
  struct TAccesElements
  {
    T* d;
    const TypeMethodeComparaisonListe* comp;
    bool Avant(Integer i, Integer p) const { return *comp ? (*comp)(d[i], d[p]) < 0 : TOrdre::Inferieur(d[i], d[p]); }
    bool Apres(Integer i, Integer p) const { return *comp ? (*comp)(d[i], d[p]) > 0 : TOrdre::Inferieur(d[p], d[i]); }
    void Echanger(Integer i, Integer j) const { std::swap(d[i], d[j]); }
  };
  struct TAccesPermutation
  {
    const T* d;
    Integer* permutation;
    const TypeMethodeComparaisonListe* comp;
    const T& E(Integer i) const { return d[permutation[i]]; }
    bool Avant(Integer i, Integer p) const { return *comp ? (*comp)(E(i), E(p)) < 0 : TOrdre::Inferieur(E(i), E(p)); }
    bool Apres(Integer i, Integer p) const { return *comp ? (*comp)(E(i), E(p)) > 0 : TOrdre::Inferieur(E(p), E(i)); }
    void Echanger(Integer i, Integer j) const { std::swap(permutation[i], permutation[j]); }
  };

  // Opens room for n elements at pos and copies the values there.
  void InsererValeurs(Integer pos, const T* valeurs, Integer n, typename Base::TCroissance croissance);
};

using TypeListeCardinal = TypeListe<Cardinal>;
using TypeListeInteger = TypeListe<Integer>;
using TypeListeString = TypeListe<String>;
// Refers to objects without owning them; no checked write.
using TypeListeObjet = TypeListe<TObject*, TOrdreElements<TObject*>, false>;

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::SetItems(TTableauOuvert<T> ASource)
{
  const Integer n = TailleTableau(ASource.size());
  *this = TypeListe(n, TTamponPartage<T>::Copie(ASource.data(), n, n));
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Assign(const TypeListe& AListe)
{
  TypeListe copie(AListe);
  copie.FItems.Reconstruire(copie.FItems.Capacite(), copie.FCount);
  *this = std::move(copie);
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Assign(TTableauOuvert<T> AValeurs)
{
  TypeListe nouvelle;
  nouvelle.Append(AValeurs);
  *this = std::move(nouvelle);
}

template <class T, class TOrdre, Boolean E>
Integer TypeListe<T, TOrdre, E>::IndexOf(const T& X, Integer ADebut) const
{
  ADebut = this->PositionDebut(ADebut);
  if (ADebut < 0 || ADebut > FCount)
    LeverErreurEtendue();
  const T* d = Donnees();
  for (Integer i = ADebut; i < FCount; ++i)
    if (TOrdre::Egal(d[i], X))
      return i;
  return -(FCount + 1);
}

template <class T, class TOrdre, Boolean E>
Integer TypeListe<T, TOrdre, E>::LastIndexOf(const T& X, Integer AApresFin) const
{
  AApresFin = this->PositionApresFin(AApresFin);
  if (AApresFin < 0 || AApresFin > FCount)
    LeverErreurEtendue();
  const T* d = Donnees();
  for (Integer i = AApresFin - 1; i >= 0; --i)
    if (TOrdre::Egal(d[i], X))
      return i;
  return -(FCount + 1);
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::SetValChecked(Integer N, T X) requires E
{
  N = this->PositionDebut(N);
  if (N < 0 || N >= FCount)
    LeverErreurEtendue();
  this->PreparerEcriture()[N] = std::move(X);
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::InsererValeurs(Integer pos, const T* valeurs, Integer n,
                                             typename Base::TCroissance croissance)
{
  if (n == 0)
    return;
  T* d = this->OuvrirBreche(pos, n, croissance);
  std::copy(valeurs, valeurs + n, d + pos);
  FCount += n;
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Append(T X)
{
  T* d = this->OuvrirBreche(FCount, 1);
  d[FCount] = std::move(X);
  ++FCount;
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Append(TTableauOuvert<T> AValeurs)
{
  const Integer n = TailleTableau(AValeurs.size());
  InsererValeurs(FCount, AValeurs.data(), n, Base::TCroissance::Regle);
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Append(const TypeListe& AListe)
{
  // Holding the other list's buffer keeps its elements as they were when the
  // call began, even when it is this list.
  const TypeListe source(AListe);
  InsererValeurs(FCount, source.Donnees(), source.FCount, Base::TCroissance::Regle);
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::AddNoDup(TTableauOuvert<T> AValeurs)
{
  TypeListe presents(*this);
  presents.SortInPlace();
  TypeListe valeurs;
  valeurs.SetItems(AValeurs);
  valeurs.SortInPlace();
  TDynArray nouvelles;
  Integer i = 0;
  for (const T& v : valeurs)
  {
    while (i < presents.FCount && TOrdre::Inferieur(presents.Donnees()[i], v))
      ++i;
    // Elements of the same rank may still differ (intervals rank by their
    // start alone): v is present when one of them equals it.
    Boolean present = false;
    for (Integer k = i; !present && k < presents.FCount && !TOrdre::Inferieur(v, presents.Donnees()[k]); ++k)
      present = TOrdre::Egal(presents.Donnees()[k], v);
    if (!present)
      nouvelles.push_back(v);
  }
  Append(TTableauOuvert<T>(nouvelles));
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Insert(Integer APos, T X)
{
  APos = this->PositionDebut(APos);
  if (APos < 0 || APos > FCount)
    LeverErreurEtendue();
  T* d = this->OuvrirBreche(APos, 1);
  d[APos] = std::move(X);
  ++FCount;
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Insert(Integer APos, TTableauOuvert<T> AValeurs)
{
  APos = this->PositionDebut(APos);
  if (APos < 0 || APos > FCount)
    LeverErreurEtendue();
  const Integer n = TailleTableau(AValeurs.size());
  // Grows to exactly what the insertion needs.
  InsererValeurs(APos, AValeurs.data(), n, Base::TCroissance::Exacte);
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Insert(Integer APos, const TypeListe& AListe)
{
  const TypeListe source(AListe);
  Insert(APos, TTableauOuvert<T>(source.Donnees(), static_cast<std::size_t>(source.FCount)));
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::MovePos(Integer APos1, Integer APos2)
{
  if (APos1 < 0 || APos1 >= FCount || APos2 < 0 || APos2 >= FCount)
    LeverErreurEtendue();
  if (APos1 == APos2)
    return;
  T* d = this->PreparerEcriture();
  if (APos1 < APos2)
    std::rotate(d + APos1, d + APos1 + 1, d + APos2 + 1);
  else
    std::rotate(d + APos2, d + APos1, d + APos1 + 1);
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::Delete(TTableauOuvert<Integer> APositions)
{
  // The positions taken are checked before anything changes.
  std::size_t retenues = 0;
  for (; retenues < APositions.size(); ++retenues)
  {
    const Integer p = APositions[retenues];
    if (retenues > 0 && p <= APositions[retenues - 1])
      break;
    if (p < 0 || p >= FCount)
      LeverErreurEtendue();
  }
  if (retenues == 0)
    return;
  T* d = this->PreparerEcriture();
  std::size_t suivante = 0;
  Integer o = 0;
  for (Integer j = 0; j < FCount; ++j)
  {
    if (suivante < retenues && APositions[suivante] == j)
      ++suivante;
    else
    {
      if (o != j)
        d[o] = std::move(d[j]);
      ++o;
    }
  }
  std::fill(d + o, d + FCount, T{});
  FCount = o;
}

template <class T, class TOrdre, Boolean E>
Integer TypeListe<T, TOrdre, E>::RemoveOnce(const T& X, Boolean AFromEnd)
{
  const Integer pos = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
  if (pos >= 0)
    this->Retirer(pos, 1);
  return pos;
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::RemoveEvery(TTableauOuvert<T> AValeurs, Boolean AFromEnd)
{
  for (const T& x : AValeurs)
    RemoveOnce(x, AFromEnd);
}

template <class T, class TOrdre, Boolean E>
Integer TypeListe<T, TOrdre, E>::RemoveAll(const T& X)
{
  const Integer premiere = IndexOf(X, 0);
  if (premiere < 0)
    return 0;
  T* d = this->PreparerEcriture();
  Integer o = premiere;
  for (Integer j = premiere + 1; j < FCount; ++j)
    if (!TOrdre::Egal(d[j], X))
      d[o++] = std::move(d[j]);
  const Integer retires = FCount - o;
  std::fill(d + o, d + FCount, T{});
  FCount = o;
  return retires;
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::SortInPlace(const TypeMethodeComparaisonListe& AComp)
{
  if (FCount < 2)
    return;
  TAccesElements acces{this->PreparerEcriture(), &AComp};
  TriRapideListe(0, FCount - 1, acces);
}

template <class T, class TOrdre, Boolean E>
TIntegerDynArray TypeListe<T, TOrdre, E>::GetSort(const TypeMethodeComparaisonListe& AComp) const
{
  TIntegerDynArray permutation(static_cast<std::size_t>(FCount));
  for (Integer i = 0; i < FCount; ++i)
    permutation[static_cast<std::size_t>(i)] = i;
  if (FCount >= 2)
  {
    // The comparison may change this list: the elements compared stay those of the call.
    const TypeListe source(*this);
    TAccesPermutation acces{source.Donnees(), permutation.data(), &AComp};
    TriRapideListe(0, FCount - 1, acces);
  }
  return permutation;
}

template <class T, class TOrdre, Boolean E>
void TypeListe<T, TOrdre, E>::ApplyIndex(TTableauOuvert<Integer> APositions)
{
  for (const Integer p : APositions)
    if (p < 0 || p >= FCount)
      LeverErreurEtendue();
  const Integer n = TailleTableau(APositions.size());
  TTamponPartage<T> elements(n);
  const T* d = Donnees();
  T* o = n > 0 ? elements.DonneesPrivees() : nullptr;
  for (Integer k = 0; k < n; ++k)
    o[k] = d[APositions[static_cast<std::size_t>(k)]];
  *this = TypeListe(n, std::move(elements));
}

template <class T, class TOrdre, Boolean E>
String TypeListe<T, TOrdre, E>::EnChaine(StringView ASeparateur) const requires std::same_as<T, String>
{
  String texte;
  // Guarded again: clang 14 instantiates this member in the explicit
  // instantiations of the other lists despite the constraint.
  if constexpr (std::same_as<T, String>)
    for (const String& element : *this)
    {
      if (!texte.empty())
        texte += ASeparateur;
      texte += element;
    }
  return texte;
}

extern template class TypeListe<Cardinal>;
extern template class TypeListe<Integer>;
extern template class TypeListe<String>;
extern template class TypeListe<TObject*, TOrdreElements<TObject*>, false>;
