// The storage that the program's sets and lists share: a count and a
// reference-counted buffer whose length is the capacity. Copies share the
// buffer; every change first makes it private (copy on write), so a copy, an
// iterator or a buffer handed out keeps seeing the contents it was made with.
//
// Positions are 0-based. A start position below 0 counts from the end
// (-1 is the last element); an after-end bound below 0 counts from the end
// and 0 stands for the count, so (0, 0) is everything and (-2, 0) the last two.
#pragma once

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/TableauxDynamiques.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Order and equality of the elements of sets and lists. Numbers and strings
// use their own operators: strings compare code unit by code unit, with
// case, a proper prefix first.
template <class T>
struct TOrdreElements
{
  static bool Inferieur(const T& a, const T& b) { return a < b; }
  static bool Egal(const T& a, const T& b) { return a == b; }
};

// Object references order by address; only the same reference is equal.
template <>
struct TOrdreElements<TObject*>
{
  static bool Inferieur(const TObject* a, const TObject* b)
  {
    return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
  }
  static bool Egal(const TObject* a, const TObject* b) { return a == b; }
};

// The capacity a container takes when it must grow while holding n
// elements: 8 up to 7 elements, then half as much again (8, 12, 18, 27 ...).
inline Integer CapaciteSuivante(Integer n)
{
  if (n <= 7)
    return 8;
  constexpr Integer Maximum = std::numeric_limits<Integer>::max();
  if (n == Maximum)
    LeverErreurEtendue();
  return static_cast<Integer>(std::min<Int64>(Int64(n) + n / 2, Maximum));
}

// The first capacity of the growth sequence from n that holds `requis`.
inline Integer CapacitePour(Integer n, Int64 requis)
{
  if (requis > std::numeric_limits<Integer>::max())
    LeverErreurEtendue();
  Integer capacite = CapaciteSuivante(n);
  while (capacite < requis)
    capacite = CapaciteSuivante(capacite);
  return capacite;
}

// Counts are 32-bit: a larger array cannot become a container.
inline Integer TailleTableau(std::size_t taille)
{
  if (taille > static_cast<std::size_t>(std::numeric_limits<Integer>::max()))
    LeverErreurEtendue();
  return static_cast<Integer>(taille);
}

// A reference-counted array of T whose length is the owner's capacity, in
// one allocation with its header. The count is atomic because copies of one
// container may live on different threads; the contents are only written
// while the buffer is private. Entries of a trivial type that are not
// elements are left unwritten (nothing reads them); others hold T{}.
template <class T>
class TTamponPartage
{
public:
  TTamponPartage() noexcept = default;

  // A private buffer of `capacite` entries, for the caller to fill; 0 gives
  // no buffer.
  explicit TTamponPartage(Integer capacite) : FBloc(capacite > 0 ? Allouer(capacite) : nullptr) {}

  // A private buffer of `capacite` entries that starts with a copy of n values.
  static TTamponPartage Copie(const T* valeurs, Integer n, Integer capacite)
  {
    TTamponPartage tampon(capacite);
    if (n > 0)
      std::copy(valeurs, valeurs + n, tampon.DonneesPrivees());
    return tampon;
  }

  TTamponPartage(const TTamponPartage& autre) noexcept : FBloc(autre.FBloc)
  {
    if (FBloc)
      FBloc->References.fetch_add(1, std::memory_order_relaxed);
  }
  TTamponPartage(TTamponPartage&& autre) noexcept : FBloc(std::exchange(autre.FBloc, nullptr)) {}
  TTamponPartage& operator=(TTamponPartage autre) noexcept
  {
    std::swap(FBloc, autre.FBloc);
    return *this;
  }
  ~TTamponPartage() { Liberer(); }

  void Liberer() noexcept
  {
    TEntete* bloc = std::exchange(FBloc, nullptr);
    if (bloc && bloc->References.fetch_sub(1, std::memory_order_acq_rel) == 1)
      Detruire(bloc);
  }

  Integer Capacite() const noexcept { return FBloc ? FBloc->Capacite : 0; }
  bool Partage() const noexcept { return FBloc && FBloc->References.load(std::memory_order_acquire) > 1; }
  bool MemeTampon(const TTamponPartage& autre) const noexcept { return FBloc == autre.FBloc; }

  const T* Donnees() const noexcept { return FBloc ? Elements(FBloc) : nullptr; }
  T* DonneesPrivees() noexcept
  {
    XI_ASSERT(FBloc && !Partage(), "écriture dans un tampon absent ou partagé");
    return Elements(FBloc);
  }

  // Copies a shared buffer at the same capacity. Only the first `aGarder`
  // entries are elements, so only they are copied.
  void RendrePrive(Integer aGarder)
  {
    if (Partage())
      Reconstruire(Capacite(), aGarder);
  }

  // Replaces the buffer by a private one of `capacite` entries holding the
  // first `aGarder` entries, with `breche` entries opened at `pos` for the
  // caller to fill (aGarder + breche <= capacite). Entries move out of a
  // private buffer and are copied out of a shared one. A capacity of 0
  // leaves no buffer.
  void Reconstruire(Integer capacite, Integer aGarder, Integer pos = 0, Integer breche = 0)
  {
    XI_ASSERT(0 <= pos && pos <= aGarder && aGarder <= Capacite() && Int64(aGarder) + breche <= capacite,
              "reconstruction d'un tampon hors de ses limites");
    if (capacite == 0)
    {
      Liberer();
      return;
    }
    TTamponPartage nouveau(capacite);
    if (FBloc)
    {
      T* ancien = Elements(FBloc);
      T* d = Elements(nouveau.FBloc);
      if (Partage())
      {
        std::copy(ancien, ancien + pos, d);
        std::copy(ancien + pos, ancien + aGarder, d + pos + breche);
      }
      else
      {
        std::move(ancien, ancien + pos, d);
        std::move(ancien + pos, ancien + aGarder, d + pos + breche);
      }
    }
    *this = std::move(nouveau);
  }

private:
  struct TEntete
  {
    std::atomic<Integer> References;
    Integer Capacite;
  };

  static constexpr bool Trivial = std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>;
  static constexpr std::size_t DebutElements = (sizeof(TEntete) + alignof(T) - 1) / alignof(T) * alignof(T);
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "élément trop aligné pour le tampon");

  static T* Elements(TEntete* bloc) noexcept
  {
    return std::launder(reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(bloc) + DebutElements));
  }

  static TEntete* Allouer(Integer capacite)
  {
    void* memoire = ::operator new(DebutElements + static_cast<std::size_t>(capacite) * sizeof(T));
    TEntete* bloc = ::new (memoire) TEntete{{1}, capacite};
    if constexpr (!Trivial)
    {
      try
      {
        std::uninitialized_value_construct_n(reinterpret_cast<T*>(static_cast<unsigned char*>(memoire) + DebutElements),
                                             capacite);
      }
      catch (...)
      {
        bloc->~TEntete();
        ::operator delete(memoire);
        throw;
      }
    }
    return bloc;
  }

  static void Detruire(TEntete* bloc) noexcept
  {
    if constexpr (!Trivial)
      std::destroy_n(Elements(bloc), bloc->Capacite);
    bloc->~TEntete();
    ::operator delete(static_cast<void*>(bloc));
  }

  TEntete* FBloc = nullptr;
};

// The elements of a container as it stood, read in place: holds the buffer
// as a copy of the container would, so later changes are not seen and the
// elements stay alive as long as it does.
template <class T>
class TTableauPartage
{
public:
  TTableauPartage() = default;
  TTableauPartage(TTamponPartage<T> tampon, Integer count) noexcept
    : FTampon(std::move(tampon)), FDonnees(FTampon.Donnees()), FCount(count)
  {
  }

  const T* data() const noexcept { return FDonnees; }
  std::size_t size() const noexcept { return static_cast<std::size_t>(FCount); }
  bool empty() const noexcept { return FCount == 0; }
  const T* begin() const noexcept { return FDonnees; }
  const T* end() const noexcept { return FDonnees + FCount; }
  const T& operator[](std::size_t i) const noexcept
  {
    XI_ASSERT(i < size(), "lecture hors du tableau");
    return FDonnees[i];
  }

private:
  TTamponPartage<T> FTampon;
  const T* FDonnees = nullptr;
  Integer FCount = 0;
};

struct TFinIteration
{
};

// Walks the elements in order. It holds its own reference to the buffer, so
// later changes to the container are not seen. Either the for-in protocol
// (MoveNext, then GetCurrent, which reads the element and steps past it) or
// a C++ range-for.
template <class T>
class TIterateurAvant
{
public:
  TIterateurAvant(TTamponPartage<T> items, Integer count) noexcept
    : FItems(std::move(items)), FDonnees(FItems.Donnees()), FLimIndex(count)
  {
  }

  Boolean MoveNext() const noexcept { return FIndexCourant < FLimIndex; }
  const T& GetCurrent() noexcept { return FDonnees[FIndexCourant++]; }

  TIterateurAvant begin() const { return *this; }
  TFinIteration end() const noexcept { return {}; }
  const T& operator*() const noexcept { return FDonnees[FIndexCourant]; }
  TIterateurAvant& operator++() noexcept
  {
    ++FIndexCourant;
    return *this;
  }
  bool operator==(TFinIteration) const noexcept { return FIndexCourant >= FLimIndex; }

private:
  TTamponPartage<T> FItems;
  const T* FDonnees;
  Integer FLimIndex;
  Integer FIndexCourant = 0;
};

// Walks the elements from the last one. MoveNext steps back and answers
// False once the first element is passed; GetCurrent reads without moving.
template <class T>
class TIterateurArriere
{
public:
  TIterateurArriere(TTamponPartage<T> items, Integer count) noexcept
    : FItems(std::move(items)), FDonnees(FItems.Donnees()), FIndexCourant(count)
  {
  }

  Boolean MoveNext() noexcept
  {
    if (FIndexCourant <= 0)
      return false;
    --FIndexCourant;
    return true;
  }
  const T& GetCurrent() const noexcept { return FDonnees[FIndexCourant]; }
  TIterateurArriere GetEnumerator() const { return *this; }

  TIterateurArriere begin() const { return *this; }
  TFinIteration end() const noexcept { return {}; }
  const T& operator*() const noexcept { return FDonnees[FIndexCourant - 1]; }
  TIterateurArriere& operator++() noexcept
  {
    --FIndexCourant;
    return *this;
  }
  bool operator==(TFinIteration) const noexcept { return FIndexCourant <= 0; }

private:
  TTamponPartage<T> FItems;
  const T* FDonnees;
  Integer FIndexCourant;
};

// What sets and lists have in common: the storage, its growth, iteration,
// reads by position and removal by position. Only the families derive
// from it.
template <class T, class TOrdre>
class TSequencePartagee
{
public:
  using TDynArray = std::vector<T>;
  using TIterateurFwd = TIterateurAvant<T>;
  using TIterateurRev = TIterateurArriere<T>;

  Integer Count() const noexcept { return FCount; }
  Integer Capacity() const noexcept { return FItems.Capacite(); }

  // Empties and releases the buffer.
  void Init() noexcept
  {
    FCount = 0;
    FItems.Liberer();
  }

  // Empties and keeps the capacity, so that a container reused in a loop
  // does not reallocate.
  void Clear()
  {
    if constexpr (!std::is_trivially_destructible_v<T>)
      if (!FItems.Partage() && FCount > 0)
        std::fill_n(FItems.DonneesPrivees(), FCount, T{});
    FCount = 0;
  }

  // Sets the capacity; the elements beyond it are dropped.
  void Grow(Integer ALength)
  {
    if (ALength < 0)
      LeverErreurEtendue();
    const Integer garder = std::min(FCount, ALength);
    if (ALength != FItems.Capacite() || FItems.Partage())
      FItems.Reconstruire(ALength, garder);
    FCount = garder;
  }

  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurRev Rev() const { return TIterateurRev(FItems, FCount); }
  TIterateurFwd begin() const { return GetEnumerator(); }
  TFinIteration end() const noexcept { return {}; }

  // The element at N as it stands: no normalisation, no check.
  T GetVal(Integer N) const
  {
    XI_ASSERT(N >= 0 && N < FCount, "lecture hors des éléments");
    return FItems.Donnees()[N];
  }

  T GetValChecked(Integer N) const
  {
    N = PositionDebut(N);
    if (N < 0 || N >= FCount)
      LeverErreurEtendue();
    return FItems.Donnees()[N];
  }
  T operator[](Integer N) const { return GetValChecked(N); }

  // An independent copy of the elements.
  TDynArray Items() const
  {
    const T* d = FItems.Donnees();
    return d ? TDynArray(d, d + FCount) : TDynArray();
  }

  // The container's own buffer cut to the count, shared and not copied.
  TTableauPartage<T> _ItemsByRef()
  {
    if (FItems.Capacite() != FCount)
      FItems.Reconstruire(FCount, FCount);
    return TTableauPartage<T>(FItems, FCount);
  }

  Boolean IsEqual(TTableauOuvert<T> AValeurs) const
  {
    return static_cast<std::size_t>(FCount) == AValeurs.size() &&
           std::equal(AValeurs.begin(), AValeurs.end(), FItems.Donnees(), TEgaux());
  }

  // Removes and returns the element at a start position.
  T Delete(Integer APos)
  {
    APos = PositionDebut(APos);
    if (APos < 0 || APos >= FCount)
      LeverErreurEtendue();
    T valeur = std::move(PreparerEcriture()[APos]);
    Retirer(APos, 1);
    return valeur;
  }

  // Removes the positions ADebut <= i < AApresFin; nothing when the range is empty.
  void Delete(Integer ADebut, Integer AApresFin)
  {
    if (NormaliserPlage(ADebut, AApresFin))
      Retirer(ADebut, AApresFin - ADebut);
  }

  // Copies share the buffer; a moved-from container is left empty.
  TSequencePartagee(const TSequencePartagee&) = default;
  TSequencePartagee& operator=(const TSequencePartagee&) = default;
  TSequencePartagee(TSequencePartagee&& autre) noexcept
    : FCount(std::exchange(autre.FCount, 0)), FItems(std::move(autre.FItems))
  {
  }
  TSequencePartagee& operator=(TSequencePartagee&& autre) noexcept
  {
    FCount = std::exchange(autre.FCount, 0);
    FItems = std::move(autre.FItems);
    return *this;
  }

protected:
  // The element order as function objects, for the standard algorithms to inline.
  struct TInferieurs
  {
    bool operator()(const T& a, const T& b) const { return TOrdre::Inferieur(a, b); }
  };
  struct TEgaux
  {
    bool operator()(const T& a, const T& b) const { return TOrdre::Egal(a, b); }
  };

  TSequencePartagee() = default;
  TSequencePartagee(Integer count, TTamponPartage<T> items) : FCount(count), FItems(std::move(items)) {}

  Integer PositionDebut(Integer p) const noexcept { return p < 0 ? p + FCount : p; }
  Integer PositionApresFin(Integer p) const noexcept { return p <= 0 ? p + FCount : p; }

  // Normalises a range; False when it is empty. A non-empty range must lie
  // within 0 .. count.
  bool NormaliserPlage(Integer& ADebut, Integer& AApresFin) const
  {
    ADebut = PositionDebut(ADebut);
    AApresFin = PositionApresFin(AApresFin);
    if (ADebut >= AApresFin)
      return false;
    if (ADebut < 0 || AApresFin > FCount)
      LeverErreurEtendue();
    return true;
  }

  const T* Donnees() const noexcept { return FItems.Donnees(); }

  T* PreparerEcriture()
  {
    FItems.RendrePrive(FCount);
    return FItems.DonneesPrivees();
  }

  // How a buffer too small for an insertion grows: by the capacity rule, or
  // to exactly what the insertion needs.
  enum class TCroissance
  {
    Regle,
    Exacte
  };

  // Opens n entries at pos for the caller to fill (it then raises the count),
  // growing the buffer when it is too small.
  T* OuvrirBreche(Integer pos, Integer n, TCroissance croissance = TCroissance::Regle)
  {
    const Int64 requis = Int64(FCount) + n;
    if (requis > FItems.Capacite())
    {
      FItems.Reconstruire(croissance == TCroissance::Regle ? CapacitePour(FCount, requis) : TailleTableau(requis),
                          FCount, pos, n);
      return FItems.DonneesPrivees();
    }
    T* d = PreparerEcriture();
    std::move_backward(d + pos, d + FCount, d + FCount + n);
    return d;
  }

  // Removes k elements at p; the vacated slots are cleared.
  void Retirer(Integer p, Integer k)
  {
    T* d = PreparerEcriture();
    std::move(d + p + k, d + FCount, d + p);
    std::fill(d + FCount - k, d + FCount, T{});
    FCount -= k;
  }

  bool MemesElements(const TSequencePartagee& autre) const
  {
    if (FCount != autre.FCount)
      return false;
    if (FItems.MemeTampon(autre.FItems))
      return true;
    return std::equal(Donnees(), Donnees() + FCount, autre.Donnees(), TEgaux());
  }

  Integer FCount = 0;
  TTamponPartage<T> FItems;
};

extern template class TSequencePartagee<Cardinal, TOrdreElements<Cardinal>>;
extern template class TSequencePartagee<Integer, TOrdreElements<Integer>>;
extern template class TSequencePartagee<String, TOrdreElements<String>>;
extern template class TSequencePartagee<TObject*, TOrdreElements<TObject*>>;
