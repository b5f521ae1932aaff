// Mappings: dictionaries held as values. Each key is tied to one value; the
// keys are kept sorted and, on request, a second index sorted by value gives
// the reverse lookup. Copies are cheap and independent: the couple array, the
// free-slot stack and both indexes are shared buffers (SequencePartagee.h)
// that every write makes private first. An iterator holds its own references
// to the couples and to one index, so it walks the contents of the moment it
// was made while the mapping changes, keys deleted in the loop included.
//
// Couples keep their slot from insertion to removal; inserting or deleting
// moves only slot numbers in the indexes, and a new couple takes the most
// recently freed slot. Every array grows by 10 entries and never shrinks.
#pragma once

#include "foundation/containers/Ensembles.h"
#include "foundation/containers/Listes.h"
#include "foundation/containers/SequencePartagee.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_MappingSansLookupInverse, u"Ce mapping ne tient pas d'index par valeur");
XI_DECLARER_RS(RS_MappingSansOrdreValeurs, u"Les valeurs de ce mapping n'ont pas d'ordre");

// Three-way order of a mapping's keys or values: -1, 0 or 1. Numbers by
// their own sign; strings code unit by code unit, with case, a proper prefix
// first.
template <class T>
struct TOrdreMapping
{
  static Integer Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};

// Collections as values: the one with fewer elements first; with as many,
// the first differing position decides by the elements' own order.
template <class TCollection, class TOrdreElement>
struct TOrdreCollectionMapping
{
  static Integer Comparer(const TCollection& a, const TCollection& b)
  {
    const Integer n = a.Count();
    if (n != b.Count())
      return n < b.Count() ? -1 : 1;
    for (Integer i = 0; i < n; ++i)
    {
      const auto x = a.GetVal(i);
      const auto y = b.GetVal(i);
      if (!TOrdreElement::Egal(x, y))
        return TOrdreElement::Inferieur(x, y) ? -1 : 1;
    }
    return 0;
  }
};

template <class T, class TOrdre, Boolean E>
struct TOrdreMapping<TypeListe<T, TOrdre, E>> : TOrdreCollectionMapping<TypeListe<T, TOrdre, E>, TOrdre>
{
};

template <class T, class TOrdre>
struct TOrdreMapping<TypeEnsemble<T, TOrdre>> : TOrdreCollectionMapping<TypeEnsemble<T, TOrdre>, TOrdre>
{
};

// What the collection operations of a mapping do to one key's collection.
// Values that are not collections have none of these operations.
struct TAucunElementMapping
{
};

template <class TValeur>
struct TCollectionMapping
{
  static constexpr bool EstCollection = false;
  using TElement = TAucunElementMapping;
  using TDynArray = std::vector<TAucunElementMapping>;
};

// Lists append, even an element already there, and remove every occurrence.
template <class T, class TOrdre, Boolean E>
struct TCollectionMapping<TypeListe<T, TOrdre, E>>
{
  static constexpr bool EstCollection = true;
  using TElement = T;
  using TDynArray = typename TypeListe<T, TOrdre, E>::TDynArray;
  static bool Ajouter(TypeListe<T, TOrdre, E>& c, const T& x)
  {
    c.Append(x);
    return true;
  }
  static bool Retirer(TypeListe<T, TOrdre, E>& c, const T& x) { return c.RemoveAll(x) > 0; }
};

// Sets add an element only when it is absent.
template <class T, class TOrdre>
struct TCollectionMapping<TypeEnsemble<T, TOrdre>>
{
  static constexpr bool EstCollection = true;
  using TElement = T;
  using TDynArray = typename TypeEnsemble<T, TOrdre>::TDynArray;
  static bool Ajouter(TypeEnsemble<T, TOrdre>& c, const T& x) { return c.Add(x); }
  static bool Retirer(TypeEnsemble<T, TOrdre>& c, const T& x) { return c.Remove(x); }
};

// Walks an iterator of the MoveNext/Current protocol in a range-for.
template <class TIterateur>
class TCurseurMapping
{
public:
  TCurseurMapping(TIterateur* iterateur) : FIterateur(iterateur), FValide(iterateur->MoveNext()) {}
  decltype(auto) operator*() const { return FIterateur->Current(); }
  TCurseurMapping& operator++()
  {
    FValide = FIterateur->MoveNext();
    return *this;
  }
  bool operator==(TFinIteration) const noexcept { return !FValide; }

private:
  TIterateur* FIterateur;
  bool FValide;
};

// The mapping record, one design compiled for each pair of key and value
// types. TOrdreValeur void: the values have no order and the mapping never
// keeps the reverse lookup.
//
// The zero value of a value type is its default value: 0, the empty
// collection, the empty domain. Any value may be stored, the zero value
// included.
template <class TCle, class TValeur, class TOrdreCle = TOrdreMapping<TCle>, class TOrdreValeur = TOrdreMapping<TValeur>>
class TypeMapping
{
public:
  static constexpr bool AvecOrdreValeurs = !std::is_void_v<TOrdreValeur>;
  using TCollection = TCollectionMapping<TValeur>;
  static constexpr bool AvecCollection = TCollection::EstCollection;
  using TElement = typename TCollection::TElement;

  // Left without initialisers, so that the couples of numbers stay trivial
  // and a new array is not filled: only slots below NbAssocs are ever read.
  struct TypeCouple
  {
    TCle Cle;
    TValeur Valeur;
  };

  // Iterators: plain objects. Keys and Values return one by value, so a
  // range-for frees it at the end of the loop; Creer makes one the caller
  // frees. An iterator never sees a change made to the mapping after it
  // was made.
  class TIterateurMapping : public TObject
  {
    XI_DECLARER_CLASSE(TIterateurMapping, TObject)

    // A walk by value on a mapping without the reverse lookup goes in key order.
    TIterateurMapping(const TypeMapping& AMapping, Boolean ATriParValeur, Boolean AReverse)
      : FIndex(ATriParValeur && AMapping.FAvecLookupInverse ? AMapping.FIndexParValeur : AMapping.FIndexParCle),
        FLimIndex(AReverse ? 0 : AMapping.FNbAssocsIndexees - 1),
        FIndexCourant(AReverse ? AMapping.FNbAssocsIndexees : -1), FReverse(AReverse), FAssocs(AMapping.FAssocs),
        FCount(AMapping.FNbAssocsIndexees)
    {
    }

    Boolean MoveNext() noexcept
    {
      if (FIndexCourant == FLimIndex)
        return false;
      FIndexCourant += FReverse ? -1 : 1;
      return true;
    }

  protected:
    // The couple at the cursor; before the first step there is none.
    const TypeCouple& CoupleCourant() const
    {
      if (FIndexCourant < 0 || FIndexCourant >= FCount)
        LeverErreurEtendue();
      return FAssocs.Donnees()[FIndex.Donnees()[FIndexCourant]];
    }

  private:
    TTamponPartage<Integer> FIndex;
    Integer FLimIndex;
    Integer FIndexCourant;
    Boolean FReverse;
    TTamponPartage<TypeCouple> FAssocs;
    // The count when it was made: the cursor reads only within it.
    Integer FCount;
  };

  class TIterateurMappingClef : public TIterateurMapping
  {
    XI_DECLARER_CLASSE(TIterateurMappingClef, TIterateurMapping)
    using TIterateurMapping::TIterateurMapping;

    const TCle& Current() const { return this->CoupleCourant().Cle; }
    TIterateurMappingClef& GetEnumerator() noexcept { return *this; }
    TCurseurMapping<TIterateurMappingClef> begin() { return {this}; }
    TFinIteration end() const noexcept { return {}; }
  };

  class TITerateurMappingValeur : public TIterateurMapping
  {
    XI_DECLARER_CLASSE(TITerateurMappingValeur, TIterateurMapping)
    using TIterateurMapping::TIterateurMapping;

    const TValeur& Current() const { return this->CoupleCourant().Valeur; }
    TITerateurMappingValeur& GetEnumerator() noexcept { return *this; }
    TCurseurMapping<TITerateurMappingValeur> begin() { return {this}; }
    TFinIteration end() const noexcept { return {}; }
  };

  // A new mapping is empty and without the reverse lookup.
  TypeMapping() = default;
  // Copies share every array until one side changes.
  TypeMapping(const TypeMapping&) = default;
  TypeMapping& operator=(const TypeMapping&) = default;

  // Chooses the reverse lookup and empties the mapping. A mapping whose
  // values have no order refuses the reverse lookup and stays as it was.
  void Init(Boolean AAvecLookupInverse)
  {
    if (AAvecLookupInverse && !AvecOrdreValeurs)
      throw EArgumentException(RS_MappingSansOrdreValeurs);
    FAvecLookupInverse = AAvecLookupInverse;
    Clear();
  }

  // Empties the mapping; the couple array and the indexes keep their capacity.
  void Clear();

  // An independent copy of the source, its reverse-lookup choice included.
  void Assign(const TypeMapping& ASource);

  void SetValue(const TCle& ACle, const TValeur& AValeur);
  // The zero value when the key is absent.
  TValeur GetValue(const TCle& ACle) const;
  // False when the key is absent: a value that owns memory (a collection, a
  // string) is then emptied, a number or a domain left as it was.
  Boolean TryGetValue(const TCle& ACle, TValeur& AValeur) const;
  // Nothing when the key is absent.
  void DelKey(const TCle& ACle);
  Boolean HasKey(const TCle& ACle) const
  {
    Integer pos;
    return ChercherCle(ACle, pos);
  }

  // Some key holds the value; the second form also gives the smallest such
  // key. Both need the reverse lookup: without it they raise EInvalidOperation,
  // as the index by value is not kept.
  Boolean HasValue(const TValeur& AValeur) const requires AvecOrdreValeurs
  {
    Integer pos;
    return ChercherValeur(AValeur, pos);
  }
  Boolean HasValue(const TValeur& AValeur, TCle& ACle) const requires AvecOrdreValeurs
  {
    Integer pos;
    if (!ChercherValeur(AValeur, pos))
      return false;
    ACle = FAssocs.Donnees()[FIndexParValeur.Donnees()[pos]].Cle;
    return true;
  }

  Integer Count() const noexcept { return FNbAssocsIndexees; }
  // The slots used so far, free ones included.
  Integer NbAssocs() const noexcept { return FNbAssocs; }
  Boolean AvecLookupInverse() const noexcept { return FAvecLookupInverse; }

  // The key's position in key order; -1 when absent.
  Integer IndexOf(const TCle& ACle) const
  {
    Integer pos;
    return ChercherCle(ACle, pos) ? pos : -1;
  }

  // The key or the value at a position 0 <= AIndice < Count of the key
  // order, or of the value order (which needs the reverse lookup). Another
  // position raises the range error.
  TCle KeyOfIndex(Integer AIndice, Boolean AParValeur) const { return CoupleA(AIndice, AParValeur).Cle; }
  TValeur ValueOfIndex(Integer AIndice, Boolean AParValeur) const { return CoupleA(AIndice, AParValeur).Valeur; }

  TIterateurMappingClef Keys(Boolean ATriParValeur, Boolean AReverse) const
  {
    return TIterateurMappingClef(*this, ATriParValeur, AReverse);
  }
  TITerateurMappingValeur Values(Boolean ATriParValeur, Boolean AReverse) const
  {
    return TITerateurMappingValeur(*this, ATriParValeur, AReverse);
  }

  // Collection values. AddTo adds the element to the key's collection (a
  // list appends it, a set adds it when absent), inserting the key with a
  // collection of just that element when it is absent. RemoveOf removes it
  // (every occurrence from a list); the key stays, even with an empty
  // collection.
  //
  // Defined in the class, and guarded again: clang 14 neither matches
  // constrained members defined outside nor leaves them out of the explicit
  // instantiations of the other members.
  void AddTo(const TCle& ACle, const TElement& AValeur) requires AvecCollection
  {
    if constexpr (AvecCollection)
    {
      Integer pos;
      if (ChercherCle(ACle, pos))
      {
        // A copy shares the collection's buffer; the change makes it private.
        TValeur collection = ValeurA(pos);
        if (TCollection::Ajouter(collection, AValeur))
          Remplacer(pos, collection);
      }
      else
      {
        TValeur collection;
        TCollection::Ajouter(collection, AValeur);
        Inserer(pos, ACle, collection);
      }
    }
  }
  void RemoveOf(const TCle& ACle, const TElement& AValeur) requires AvecCollection
  {
    if constexpr (AvecCollection)
    {
      Integer pos;
      if (!ChercherCle(ACle, pos))
        return;
      TValeur collection = ValeurA(pos);
      if (TCollection::Retirer(collection, AValeur))
        Remplacer(pos, collection);
    }
  }
  // The key's elements in the collection's order; empty for an absent key.
  typename TCollection::TDynArray GetItems(const TCle& ACle) const requires AvecCollection
  {
    typename TCollection::TDynArray elements;
    if constexpr (AvecCollection)
    {
      Integer pos;
      if (ChercherCle(ACle, pos))
        elements = ValeurA(pos).Items();
    }
    return elements;
  }
  Boolean Contains(const TCle& ACle, const TElement& AValeur) const requires AvecCollection
  {
    if constexpr (AvecCollection)
    {
      Integer pos;
      return ChercherCle(ACle, pos) && ValeurA(pos).Contains(AValeur);
    }
    return false;
  }

private:
  static constexpr Integer PasCroissance = 10;

  // The length an array takes when it must grow while holding n entries.
  static Integer LongueurApres(Integer n)
  {
    if (n > std::numeric_limits<Integer>::max() - PasCroissance)
      LeverErreurEtendue();
    return n + PasCroissance;
  }

  // Binary searches over the first Count entries of an index. True with the
  // position found, else False with the insertion point.
  Boolean ChercherCle(const TCle& ACle, Integer& APos) const;
  // The lowest position of the value: its smallest key.
  Boolean ChercherValeur(const TValeur& AValeur, Integer& APos) const;
  // By value, then key, over the first n entries of the value index.
  Boolean ChercherValeurCle(const TValeur& AValeur, const TCle& ACle, Integer n, Integer& APos) const;

  const TypeCouple& CoupleA(Integer AIndice, Boolean AParValeur) const;
  // The value of the couple at a key position found by a search.
  const TValeur& ValeurA(Integer APosCle) const { return FAssocs.Donnees()[FIndexParCle.Donnees()[APosCle]].Valeur; }

  // Room for one more entry in an index of n entries, private.
  static void PreparerInsertion(TTamponPartage<Integer>& AIndex, Integer n)
  {
    if (n < AIndex.Capacite())
      AIndex.RendrePrive(n);
    else
      AIndex.Reconstruire(LongueurApres(n), n);
  }
  // Index writes that cannot fail: the index is private and long enough.
  static void InsererEntree(TTamponPartage<Integer>& AIndex, Integer n, Integer APos, Integer ASlot) noexcept
  {
    Integer* d = AIndex.DonneesPrivees();
    std::move_backward(d + APos, d + n, d + n + 1);
    d[APos] = ASlot;
  }
  static void RetirerEntree(TTamponPartage<Integer>& AIndex, Integer n, Integer APos) noexcept
  {
    Integer* d = AIndex.DonneesPrivees();
    std::move(d + APos + 1, d + n, d + APos);
  }

  // Inserts a couple whose key is absent, at the key position APosCle.
  void Inserer(Integer APosCle, const TCle& ACle, const TValeur& AValeur);
  // Replaces the value of the couple at the key position APosCle.
  void Remplacer(Integer APosCle, const TValeur& AValeur);

  TTamponPartage<TypeCouple> FAssocs;
  TTamponPartage<Integer> FTrous;
  TTamponPartage<Integer> FIndexParCle;
  TTamponPartage<Integer> FIndexParValeur;
  Integer FNbAssocs = 0;
  Integer FNbAssocsIndexees = 0;
  Boolean FAvecLookupInverse = false;
};

// The members the program names.
using MappingCardinalCardinal = TypeMapping<Cardinal, Cardinal>;
using MappingCardinalInteger = TypeMapping<Cardinal, Integer>;
using MappingIntegerInteger = TypeMapping<Integer, Integer>;
using MappingCardinalListeCardinal = TypeMapping<Cardinal, TypeListeCardinal>;
using MappingStringListeCardinal = TypeMapping<String, TypeListeCardinal>;
using MappingIntegerEnsembleInteger = TypeMapping<Integer, TypeEnsembleInteger>;

template <class K, class V, class OK, class OV>
void TypeMapping<K, V, OK, OV>::Clear()
{
  // The slots of a private array let go of what they own now rather than
  // when they are next used.
  if constexpr (!std::is_trivially_destructible_v<TypeCouple>)
    if (!FAssocs.Partage() && FNbAssocs > 0)
      std::fill_n(FAssocs.DonneesPrivees(), FNbAssocs, TypeCouple{});
  FTrous.Liberer();
  FNbAssocs = 0;
  FNbAssocsIndexees = 0;
}

template <class K, class V, class OK, class OV>
void TypeMapping<K, V, OK, OV>::Assign(const TypeMapping& ASource)
{
  // Holding the source's arrays keeps them as they were, even when the
  // source is this mapping.
  TypeMapping copie(ASource);
  const Integer libres = copie.FNbAssocs - copie.FNbAssocsIndexees;
  copie.FAssocs.Reconstruire(copie.FAssocs.Capacite(), copie.FNbAssocs);
  copie.FTrous.Reconstruire(copie.FTrous.Capacite(), libres);
  copie.FIndexParCle.Reconstruire(copie.FIndexParCle.Capacite(), copie.FNbAssocsIndexees);
  copie.FIndexParValeur.Reconstruire(copie.FIndexParValeur.Capacite(),
                                     copie.FAvecLookupInverse ? copie.FNbAssocsIndexees : 0);
  *this = copie;
}

template <class K, class V, class OK, class OV>
Boolean TypeMapping<K, V, OK, OV>::ChercherCle(const K& ACle, Integer& APos) const
{
  const Integer* index = FIndexParCle.Donnees();
  const TypeCouple* assocs = FAssocs.Donnees();
  Integer lo = 0;
  Integer hi = FNbAssocsIndexees - 1;
  while (hi >= lo)
  {
    const Integer mid = lo + (hi - lo) / 2;
    const Integer d = OK::Comparer(ACle, assocs[index[mid]].Cle);
    if (d == 0)
    {
      APos = mid;
      return true;
    }
    if (d < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  APos = lo;
  return false;
}

template <class K, class V, class OK, class OV>
Boolean TypeMapping<K, V, OK, OV>::ChercherValeur(const V& AValeur, Integer& APos) const
{
  if (!FAvecLookupInverse)
    throw EInvalidOperation(RS_MappingSansLookupInverse);
  Boolean trouve = false;
  if constexpr (AvecOrdreValeurs)
  {
    const Integer* index = FIndexParValeur.Donnees();
    const TypeCouple* assocs = FAssocs.Donnees();
    Integer lo = 0;
    Integer hi = FNbAssocsIndexees - 1;
    while (hi >= lo)
    {
      const Integer mid = lo + (hi - lo) / 2;
      const Integer d = OV::Comparer(AValeur, assocs[index[mid]].Valeur);
      if (d == 0)
        trouve = true;
      if (d <= 0)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    APos = lo;
  }
  return trouve;
}

template <class K, class V, class OK, class OV>
Boolean TypeMapping<K, V, OK, OV>::ChercherValeurCle(const V& AValeur, const K& ACle, Integer n, Integer& APos) const
{
  if constexpr (AvecOrdreValeurs)
  {
    const Integer* index = FIndexParValeur.Donnees();
    const TypeCouple* assocs = FAssocs.Donnees();
    Integer lo = 0;
    Integer hi = n - 1;
    while (hi >= lo)
    {
      const Integer mid = lo + (hi - lo) / 2;
      const TypeCouple& c = assocs[index[mid]];
      Integer d = OV::Comparer(AValeur, c.Valeur);
      if (d == 0)
        d = OK::Comparer(ACle, c.Cle);
      if (d == 0)
      {
        APos = mid;
        return true;
      }
      if (d < 0)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
    APos = lo;
  }
  return false;
}

template <class K, class V, class OK, class OV>
auto TypeMapping<K, V, OK, OV>::CoupleA(Integer AIndice, Boolean AParValeur) const -> const TypeCouple&
{
  if (AParValeur && !FAvecLookupInverse)
    throw EInvalidOperation(RS_MappingSansLookupInverse);
  if (AIndice < 0 || AIndice >= FNbAssocsIndexees)
    LeverErreurEtendue();
  const TTamponPartage<Integer>& index = AParValeur ? FIndexParValeur : FIndexParCle;
  return FAssocs.Donnees()[index.Donnees()[AIndice]];
}

template <class K, class V, class OK, class OV>
V TypeMapping<K, V, OK, OV>::GetValue(const K& ACle) const
{
  Integer pos;
  if (!ChercherCle(ACle, pos))
    return V{};
  return ValeurA(pos);
}

template <class K, class V, class OK, class OV>
Boolean TypeMapping<K, V, OK, OV>::TryGetValue(const K& ACle, V& AValeur) const
{
  Integer pos;
  if (ChercherCle(ACle, pos))
  {
    AValeur = ValeurA(pos);
    return true;
  }
  if constexpr (!std::is_trivially_copyable_v<V>)
    AValeur = V{};
  return false;
}

template <class K, class V, class OK, class OV>
void TypeMapping<K, V, OK, OV>::SetValue(const K& ACle, const V& AValeur)
{
  Integer pos;
  if (ChercherCle(ACle, pos))
    Remplacer(pos, AValeur);
  else
    Inserer(pos, ACle, AValeur);
}

template <class K, class V, class OK, class OV>
void TypeMapping<K, V, OK, OV>::Inserer(Integer APosCle, const K& ACle, const V& AValeur)
{
  // Everything that may fail (allocations, copies of the key and value)
  // happens before the counts and indexes change.
  const Integer libres = FNbAssocs - FNbAssocsIndexees;
  Integer slot;
  if (libres > 0)
  {
    FAssocs.RendrePrive(FNbAssocs);
    slot = FTrous.Donnees()[libres - 1];
  }
  else
  {
    if (FNbAssocs == FAssocs.Capacite())
      FAssocs.Reconstruire(LongueurApres(FNbAssocs), FNbAssocs);
    else
      FAssocs.RendrePrive(FNbAssocs);
    slot = FNbAssocs;
  }
  PreparerInsertion(FIndexParCle, FNbAssocsIndexees);
  if (FAvecLookupInverse)
    PreparerInsertion(FIndexParValeur, FNbAssocsIndexees);

  TypeCouple& couple = FAssocs.DonneesPrivees()[slot];
  couple.Cle = ACle;
  couple.Valeur = AValeur;

  Integer posValeur = 0;
  if (FAvecLookupInverse)
    ChercherValeurCle(AValeur, ACle, FNbAssocsIndexees, posValeur);
  InsererEntree(FIndexParCle, FNbAssocsIndexees, APosCle, slot);
  if (FAvecLookupInverse)
    InsererEntree(FIndexParValeur, FNbAssocsIndexees, posValeur, slot);
  if (libres == 0)
    ++FNbAssocs;
  ++FNbAssocsIndexees;
}

template <class K, class V, class OK, class OV>
void TypeMapping<K, V, OK, OV>::Remplacer(Integer APosCle, const V& AValeur)
{
  const Integer slot = FIndexParCle.Donnees()[APosCle];
  Integer ancienne = 0;
  if (FAvecLookupInverse)
  {
    const TypeCouple& couple = FAssocs.Donnees()[slot];
    XI_VERIFIE(ChercherValeurCle(couple.Valeur, couple.Cle, FNbAssocsIndexees, ancienne),
               "couple absent de l'index par valeur");
    FIndexParValeur.RendrePrive(FNbAssocsIndexees);
  }
  FAssocs.RendrePrive(FNbAssocs);
  TypeCouple& couple = FAssocs.DonneesPrivees()[slot];
  couple.Valeur = AValeur;
  if (FAvecLookupInverse)
  {
    // The key keeps its place; in the value index the couple moves to the
    // place of its new value among the others.
    const Integer autres = FNbAssocsIndexees - 1;
    RetirerEntree(FIndexParValeur, FNbAssocsIndexees, ancienne);
    Integer nouvelle = 0;
    ChercherValeurCle(couple.Valeur, couple.Cle, autres, nouvelle);
    InsererEntree(FIndexParValeur, autres, nouvelle, slot);
  }
}

template <class K, class V, class OK, class OV>
void TypeMapping<K, V, OK, OV>::DelKey(const K& ACle)
{
  Integer pos;
  if (!ChercherCle(ACle, pos))
    return;
  const Integer slot = FIndexParCle.Donnees()[pos];
  const Integer dernier = FNbAssocsIndexees - 1;
  Integer posValeur = 0;
  if (FAvecLookupInverse)
  {
    const TypeCouple& couple = FAssocs.Donnees()[slot];
    XI_VERIFIE(ChercherValeurCle(couple.Valeur, couple.Cle, FNbAssocsIndexees, posValeur),
               "couple absent de l'index par valeur");
  }

  // The allocations first; then changes that cannot fail.
  const Integer sommet = FNbAssocs - FNbAssocsIndexees;
  if (sommet < FTrous.Capacite())
    FTrous.RendrePrive(sommet);
  else
    FTrous.Reconstruire(LongueurApres(sommet), sommet);
  FAssocs.RendrePrive(FNbAssocs);
  if (pos < dernier)
    FIndexParCle.RendrePrive(FNbAssocsIndexees);
  if (FAvecLookupInverse && posValeur < dernier)
    FIndexParValeur.RendrePrive(FNbAssocsIndexees);

  if (pos < dernier)
    RetirerEntree(FIndexParCle, FNbAssocsIndexees, pos);
  if (FAvecLookupInverse && posValeur < dernier)
    RetirerEntree(FIndexParValeur, FNbAssocsIndexees, posValeur);
  FNbAssocsIndexees = dernier;
  FAssocs.DonneesPrivees()[slot].Valeur = V{};
  FTrous.DonneesPrivees()[sommet] = slot;
}

extern template class TypeMapping<Cardinal, Cardinal>;
extern template class TypeMapping<Cardinal, Integer>;
extern template class TypeMapping<Integer, Integer>;
extern template class TypeMapping<Cardinal, TypeListeCardinal>;
extern template class TypeMapping<String, TypeListeCardinal>;
extern template class TypeMapping<Integer, TypeEnsembleInteger>;
