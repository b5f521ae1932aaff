// Typed dynamic arrays: a sequence of values of one type that grows by a
// fixed step, can keep itself sorted under a comparison chosen at run time
// (with or without duplicates), can own its elements, and travels through
// the formatters. One template over the value's descriptor and parameter
// class gives every member of the family:
//
//   Possede<TArrayOfString> noms = CreerPossede<TArrayOfString>(0, 100);
//   noms->SetToujoursTrie(true);
//   noms->Ajouter(u"Dupont");               // at its sorted place
//   Integer position;
//   if (noms->Rechercher(u"dupont", position)) ...
//
// Positions are 0-based; a position is out of range below 0 or at or above
// the count. Arrays are owned by their creator and used by one thread.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/Modules.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Traces.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/typed/CustomParametre.h"
#include "foundation/typed/LiensTypeClasse.h"
#include "foundation/typed/MethodesTypes.h"
#include "foundation/typed/ParametreObject.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class TCustomArray;
struct IAvecMetaInfoTypeElements;
struct IAvecClasseArray;
// The registry links of the array classes (LiensTypeClasse.h).
using TAvecClasseArray = TLienVersClasse<"TAvecClasseArray", IAvecClasseArray>;
using TAvecMetaInfoTypeElements =
  TLienVersType<"TAvecMetaInfoTypeElements", IAvecMetaInfoTypeElements, TAvecClasseArray>;
struct TDetenteurParamComparaison;

// The array factory of a class, attached to its meta-information.
struct IInstanciateurArray : virtual IInterface
{
  static constexpr TGUID IID = "{76992E08-B827-4C98-B159-0BC3FFBF049B}"_guid;

  // A new empty array of the class, owned by the caller.
  virtual TCustomArray* Creer(Integer ATaille, Integer AIncrement) = 0;

protected:
  ~IInstanciateurArray() = default;
};

// On an array class's meta-information: the meta-information of its
// element type.
struct IAvecMetaInfoTypeElements : virtual IInterface
{
  static constexpr TGUID IID = "{BAF819B5-6BD7-44EC-883E-696F470E346C}"_guid;

  virtual Intf<IMetaInfo> GetMetaInfo() = 0;
  virtual void SetMetaInfo(const Intf<IMetaInfo>& metaInfo) = 0;

protected:
  ~IAvecMetaInfoTypeElements() = default;
};

// On an element type's meta-information: the array class of that type.
struct IAvecClasseArray : virtual IInterface
{
  static constexpr TGUID IID = "{D09A6A89-387B-4942-9362-A641CF5680F7}"_guid;

  virtual Intf<IMetaInfoClasse> GetMetaInfoClasse() = 0;
  // Kept without counting it: the array class's meta-information already
  // counts a reference on the element type's.
  virtual void SetMetaInfoClasse(const Intf<IMetaInfoClasse>& metaInfoClasse) = 0;
  virtual TAvecClasseArray* GetObjet() = 0;

protected:
  ~IAvecClasseArray() = default;
};

XI_DECLARER_RS(RS_TableauIncoherent_D_D, u"Tableau illisible : %0:d éléments pour une taille de %1:d");
XI_DECLARER_RS(RS_ObjetsDejaPossedes,
               u"Les objets d'un tableau qui les possède ne peuvent pas être ajoutés à un autre tableau qui les "
               u"posséderait aussi");

// An array class's virtual constructor: a new empty array.
using TypeConstructeurArray = TCustomArray* (*)(Integer ATaille, Integer AIncrement);

// The class-level operations of an array class.
struct TypeClasseArray
{
  TClass Classe = nullptr;
  TypeConstructeurArray Constructeur = nullptr;
  Intf<IMetaInfo> (*DeclarerMetaInfoTypeElements)() = nullptr;
};

// What every array has, whatever its element type: the options, sorting,
// serialisation and tracing. The element-specific work is left to the
// virtual operations that TArrayClasse implements.
class TCustomArray : public TObjetSerialisable, public virtual ITracable
{
  XI_DECLARER_CLASSE(TCustomArray, TObjetSerialisable)

  // Empty, growing by AIncrement slots; sorted, duplicates allowed, tracing
  // enabled, owning nothing. The storage is sized by the element class.
  explicit TCustomArray(Integer AIncrement);
  ~TCustomArray() override;

  virtual Integer GetNombreElements() const = 0;
  // Only for reading, once the capacity is set: N must lie within it.
  virtual void SetNombreElements(Integer N) = 0;
  virtual Integer GetTaille() const = 0;
  // The capacity becomes N, unless N is below the count.
  virtual void SetTaille(Integer N) = 0;
  // Empties the element through its descriptor, releasing it when the
  // array owns its elements.
  virtual void LibererElement(Integer AIndice) = 0;
  virtual TypeResultatComparaison ComparerElements(Integer AIndice1, Integer AIndice2, Integer AMode,
                                                   TObject* AParam) = 0;
  virtual String TracerElement(Integer AIndice, Boolean AComplet, TCustomTraceur* ATraceur) = 0;
  virtual void SerialiserElement(Integer AIndice, const Intf<IFormatter>& AFormateur,
                                 TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(Integer AIndice, const Intf<IFormatter>& AFormateur,
                                   TypeClasseFormatSerialisation AFormat) = 0;
  // Ignored out of range; else the element is released and the following
  // ones move down.
  virtual void Supprimer(Integer AIndice) = 0;
  // True out of range or for the null value of the element type.
  virtual Boolean EstNul(Integer AIndice) const = 0;
  // This array becomes a copy of ASource, which must have the same element
  // type (EInvalidCast otherwise, before any change).
  virtual void Assign(TCustomArray* ASource);
  // A new array of this array's class, copy of this one.
  virtual Possede<TCustomArray> Cloner();
  virtual void AjouterTout(TCustomArray* ASource) = 0;
  virtual void EnleverTout(TCustomArray* ASource) = 0;
  virtual void Echanger(Integer AIndice1, Integer AIndice2) = 0;
  virtual void Deplacer(Integer ADe, Integer AVers) = 0;
  // The parameter must be of the element type's parameter class
  // (EInvalidCast otherwise, before any change).
  virtual void GetElementParametre(Integer AIndice, TCustomParametre* AParametre) = 0;
  virtual void SetElementParametre(Integer AIndice, TCustomParametre* AParametre) = 0;
  virtual void InsererParametre(TCustomParametre* AParametre, Integer AIndice) = 0;
  virtual Integer AjouterParametre(TCustomParametre* AParametre) = 0;
  virtual Integer EnleverParametre(TCustomParametre* AParametre, Integer ANombre) = 0;
  virtual Boolean RechercherParametre(TCustomParametre* AParametre, Integer AMode, TObject* AParam, Integer& APosition,
                                      Integer ADebut, Boolean AEnAvant) = 0;

  // The class-level operations of the instance's class.
  virtual TypeClasseArray ClasseArray() const = 0;

  Integer NombreElements() const { return GetNombreElements(); }
  Integer Taille() const { return GetTaille(); }

  Integer GetIncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(Integer AIncrement) { FIncrementTaille = AIncrement; }
  Boolean GetLibererElements() const { return FLibererElements; }
  void SetLibererElements(Boolean ALiberer) { FLibererElements = ALiberer; }
  Boolean GetTrie() const { return FTrie; }
  Integer GetModeComparaison() const { return FModeComparaison; }
  // Not owned (a parameter read from a formatter is kept alive by the
  // arrays that use it).
  TObject* GetParamComparaison() const { return FParamComparaison; }
  Boolean GetToujoursTrie() const { return FToujoursTrie; }
  Boolean GetDoublonsAutorises() const { return FDoublonsAutorises; }

  // An always-sorted array sorts itself again; another one is no longer
  // known to be sorted.
  void SetModeComparaison(Integer AMode);
  // On: sorts; off: allows duplicates again.
  void SetToujoursTrie(Boolean AValeur);
  // Forbidding makes the array always sorted, and holds only when no
  // duplicates are present.
  void SetAvecDoublons(Boolean AValeur);
  Boolean ContientDoublons(Integer AMode, TObject* AParam);
  // Sorts under that mode and parameter, which become the array's own;
  // nothing when already sorted under them. Meeting equal elements allows
  // duplicates.
  void Trier(Integer AMode, TObject* AParam);
  // Releases every element, then the count is 0; the capacity stays.
  void Vider();
  // The capacity shrinks to the count.
  void Compacter();

  // The capacity, options, comparison parameter, count, then the elements.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Empties the array first. A count that does not fit the capacity read
  // raises EReadError; a failed read leaves the array empty with its former
  // options.
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  Boolean GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(Boolean AActive) override { FTraceActive = AActive; }
  // Each is empty while tracing is disabled.
  String TracerAttributs(TCustomTraceur* ATraceur) override;
  String TracerElements(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String TraceDebug() override;

  // The class's meta-information, on first demand with its two array
  // factories (IInstanciateur and IInstanciateurArray) and linked with its
  // element type: the first array class described for an element type stays
  // that type's array class. Takes the registry's lock.
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasseArray(const TypeClasseArray& AClasse);
  // Declares the instance's class on the way.
  Intf<IMetaInfoClasse> GetMetaInfoClasse() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // Raises EInvalidCast: ASource has another element type.
  [[noreturn]] static void LeverTypeElementsIncorrect();

  // The quicksort of positions ALo .. AHi, middle element as pivot. It keeps
  // its pending ranges on the heap, so the call stack does not grow with the
  // input; ranges are visited in the recursive order (left part first).
  void TriRapide(Integer ALo, Integer AHi);

  Integer FIncrementTaille;
  Boolean FLibererElements = false;
  Boolean FTrie = true;
  Integer FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;
  Boolean FToujoursTrie = false;
  Boolean FDoublonsAutorises = true;
  Boolean FTraceActive = true;

private:
  // Replaces the comparison parameter; the holder goes with the parameter
  // it keeps alive.
  void DefinirParamComparaison(TObject* AParam, std::shared_ptr<TDetenteurParamComparaison> ADetenteur = {});

  std::shared_ptr<TDetenteurParamComparaison> FDetenteurParam;
};

// The virtual constructor of an array class A.
template <class A>
TCustomArray* ConstruireArray(Integer ATaille, Integer AIncrement)
{
  return Creer<A>(ATaille, AIncrement);
}

// Placed first in the body of an array class in place of XI_DECLARER_CLASSE:
// gives the class its class-level operations and its DeclarerMetaInfoClasse.
#define XI_DECLARER_CLASSE_ARRAY(NomClasse, ClasseParente)                                                             \
  XI_DECLARER_CLASSE(NomClasse, ClasseParente)                                                                         \
  static TypeClasseArray InfoArray()                                                                                   \
  {                                                                                                                    \
    return {&InfoClasse, &ConstruireArray<NomClasse>, &NomClasse::DeclarerMetaInfoTypeElements};                       \
  }                                                                                                                    \
  TypeClasseArray ClasseArray() const override                                                                         \
  {                                                                                                                    \
    return InfoArray();                                                                                                \
  }                                                                                                                    \
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse()                                                                \
  {                                                                                                                    \
    return DeclarerMetaInfoClasseArray(InfoArray());                                                                   \
  }                                                                                                                    \
                                                                                                                       \
public:

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
class TArrayClasse;

// Walks an array from its first element; the array is not owned.
template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
class TArrayIterateur : public TObject
{
public:
  explicit TArrayIterateur(TArrayClasse<T, D, P>* ATableau) : FTableau(ATableau) {}

  // To the next element: False past the array's current count.
  Boolean MoveNext()
  {
    ++FIndiceCourant;
    return FIndiceCourant < FTableau->GetNombreElements();
  }
  T GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }
  T Current() const { return GetCurrent(); }

private:
  TArrayClasse<T, D, P>* FTableau;
  Integer FIndiceCourant = -1;
};

// The storage of an array: its length is the capacity; slots past the count
// hold the zero value of T.
template <class T>
using TArrayTableauNatif = std::unique_ptr<T[]>;

// The array of T, whose typed steps are D's and whose parameter class is P.
template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
class TArrayClasse : public TCustomArray
{
public:
  using TypeElement = T;
  using Descripteur = D;
  using ClasseParametre = P;
  using TypeIterateur = TArrayIterateur<T, D, P>;

  // Empty, with ATaille slots, growing by AIncrement.
  TArrayClasse(Integer ATaille, Integer AIncrement);
  // Releases the elements (an owning array frees its objects).
  ~TArrayClasse() override;

  Integer GetNombreElements() const override { return FNombreElements; }
  void SetNombreElements(Integer N) override;
  Integer GetTaille() const override { return FTaille; }
  void SetTaille(Integer N) override;
  void LibererElement(Integer AIndice) override;
  TypeResultatComparaison ComparerElements(Integer AIndice1, Integer AIndice2, Integer AMode, TObject* AParam) override;
  String TracerElement(Integer AIndice, Boolean AComplet, TCustomTraceur* ATraceur) override;
  void SerialiserElement(Integer AIndice, const Intf<IFormatter>& AFormateur,
                         TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserElement(Integer AIndice, const Intf<IFormatter>& AFormateur,
                           TypeClasseFormatSerialisation AFormat) override;
  void Supprimer(Integer AIndice) override;
  Boolean EstNul(Integer AIndice) const override;
  // The elements are copied as values (texts and interfaces share their
  // referent, objects are not copied). A copy of an array that owns objects
  // does not own them: one owner frees them.
  void Assign(TCustomArray* ASource) override;
  // Ajouter of each element of ASource in order. An array that owns its
  // objects refuses those of another owning array (EInvalidOperation).
  void AjouterTout(TCustomArray* ASource) override;
  // Enlever of each element of ASource in order.
  void EnleverTout(TCustomArray* ASource) override;
  // Out of range raises the range error. The sorted flag is kept.
  void Echanger(Integer AIndice1, Integer AIndice2) override;
  // Takes the element out of ADe without releasing it and inserts it at AVers
  // (a position counted after the removal, from 0 to count - 1; the range
  // error otherwise). Refused, changing nothing, on an always-sorted array,
  // where the insertion could not take place.
  void Deplacer(Integer ADe, Integer AVers) override;
  void GetElementParametre(Integer AIndice, TCustomParametre* AParametre) override;
  void SetElementParametre(Integer AIndice, TCustomParametre* AParametre) override;
  void InsererParametre(TCustomParametre* AParametre, Integer AIndice) override;
  Integer AjouterParametre(TCustomParametre* AParametre) override;
  Integer EnleverParametre(TCustomParametre* AParametre, Integer ANombre) override;
  Boolean RechercherParametre(TCustomParametre* AParametre, Integer AMode, TObject* AParam, Integer& APosition,
                              Integer ADebut, Boolean AEnAvant) override;

  static Intf<IMetaInfo> DeclarerMetaInfoTypeElements() { return D::DeclarerMetaInfo(); }

  // The element; out of range, the empty value of T.
  T GetElement(Integer AIndice) const;
  T operator[](Integer AIndice) const { return GetElement(AIndice); }
  // Ignored on an always-sorted array or out of range. An owning array
  // releases the element replaced (not when it is the value stored again).
  void SetElement(Integer AIndice, const T& AValeur);
  // Before the element at AIndice (the count appends); ignored on an
  // always-sorted array or out of 0 .. count.
  void Inserer(const T& AValeur, Integer AIndice);
  // Appended, or on an always-sorted array at its sorted place before any
  // equal ones (not added when duplicates are forbidden and one is present).
  // The position where it is, or of the equal element kept.
  Integer Ajouter(const T& AValeur);
  // Removes up to ANombre occurrences (all when negative); how many went.
  // Searches again from the start for each; what was removed is released
  // once the searches are over, as the value may be one of the elements.
  Integer Enlever(const T& AValeur, Integer ANombre);
  // Removes every occurrence: True when there was one.
  Boolean Enlever(const T& AValeur);
  Boolean Contient(const T& AValeur);
  // By bisection when the array is sorted under AMode and AParam, otherwise
  // by a linear scan; forward from ADebut, or backward from it. Forward,
  // APosition is the first position whose element is not before the value
  // (or of the first equal one, count when none); backward, the last whose
  // element is not after it (or of the last equal one, -1 when none). A
  // start out of range gives False with APosition = ADebut.
  Boolean Rechercher(const T& AValeur, Integer AMode, TObject* AParam, Integer& APosition, Integer ADebut,
                     Boolean AEnAvant);
  // Under the array's own mode and parameter.
  Boolean Rechercher(const T& AValeur, Integer& APosition, Integer ADebut = 0, Boolean AEnAvant = true);

  // A new iterator on this array, owned by the caller.
  Possede<TypeIterateur> GetEnumerator() { return CreerPossede<TypeIterateur>(this); }
  // The destination gets exactly the elements, in order.
  void ToDynArray(std::vector<T>& ADestination) const;
  // Ajouter of each value, in order.
  void AjouterTableau(TTableauOuvert<T> AValeurs);

private:
  // Only object references are freed by their descriptor.
  static constexpr Boolean ElementsObjets = std::is_same_v<T, TObject*>;

  static T ValeurVide()
  {
    T v{};
    D::Vider(v, false);
    return v;
  }
  static Boolean MemeObjet(const T& AValeur1, const T& AValeur2)
  {
    if constexpr (ElementsObjets)
      return AValeur1 == AValeur2;
    else
      return false;
  }
  static Boolean EstComparaisonInterrompue(TypeResultatComparaison AResultat)
  {
    return AResultat <= -2 || AResultat >= 2;
  }

  Boolean DansBornes(Integer AIndice) const { return AIndice >= 0 && AIndice < FNombreElements; }
  void VerifierIndice(Integer AIndice) const
  {
    if (!DansBornes(AIndice))
      LeverErreurEtendue();
  }
  // The same element type, or EInvalidCast.
  static TArrayClasse* CommeMemeType(TCustomArray* ASource);
  static P* CommeParametre(TCustomParametre* AParametre);
  // True when the array holds at least one object.
  Boolean ContientDesObjets() const;

  // A full storage grows by IncrementTaille slots (at least one).
  void Agrandir();
  void InsererA(Integer AIndice, T AValeur);
  void SupprimerA(Integer AIndice);

  // Elements taken out by a removal that searches again: released only once
  // the searches are over, since the value searched for may be one of them.
  struct TElementsRetires
  {
    struct TElement // a vector of bool would hold no bool to empty
    {
      T Valeur;
    };
    TArrayClasse* Tableau;
    std::vector<TElement> Elements;
    ~TElementsRetires()
    {
      for (TElement& e : Elements)
        D::Vider(e.Valeur, Tableau->FLibererElements);
    }
  };
  Integer EnleverEtRetenir(const T& AValeur, Integer ANombre, TElementsRetires& ARetires);
  // Takes the element out without releasing it.
  T Extraire(Integer AIndice);

  TArrayTableauNatif<T> FStockage;
  Integer FTaille = 0;
  Integer FNombreElements = 0;
};

// --- TArrayClasse ---

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> TArrayClasse<T, D, P>::TArrayClasse(Integer ATaille,
                                                                                     Integer AIncrement)
  : TCustomArray(AIncrement)
{
  SetTaille(ATaille);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> TArrayClasse<T, D, P>::~TArrayClasse()
{
  Vider();
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::SetNombreElements(Integer N)
{
  if (N < 0 || N > FTaille)
    LeverErreurEtendue();
  for (Integer i = N; i < FNombreElements; ++i)
    FStockage[i] = T{};
  FNombreElements = N;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::SetTaille(Integer N)
{
  if (N < FNombreElements || N == FTaille)
    return;
  // Value-initialised: the new slots hold the zero value.
  TArrayTableauNatif<T> stockage = N > 0 ? std::make_unique<T[]>(static_cast<std::size_t>(N)) : nullptr;
  std::move(FStockage.get(), FStockage.get() + FNombreElements, stockage.get());
  FStockage = std::move(stockage);
  FTaille = N;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::LibererElement(Integer AIndice)
{
  VerifierIndice(AIndice);
  D::Vider(FStockage[AIndice], FLibererElements);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> TypeResultatComparaison
TArrayClasse<T, D, P>::ComparerElements(Integer AIndice1, Integer AIndice2, Integer AMode, TObject* AParam)
{
  VerifierIndice(AIndice1);
  VerifierIndice(AIndice2);
  return D::Comparer(FStockage[AIndice1], FStockage[AIndice2], AMode, AParam);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
  String TArrayClasse<T, D, P>::TracerElement(Integer AIndice, Boolean AComplet, TCustomTraceur* ATraceur)
{
  VerifierIndice(AIndice);
  return D::Tracer(FStockage[AIndice], AComplet, ATraceur);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::SerialiserElement(Integer AIndice, const Intf<IFormatter>& AFormateur,
                                              TypeClasseFormatSerialisation AFormat)
{
  VerifierIndice(AIndice);
  D::Serialiser(FStockage[AIndice], AFormateur, AFormat);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::DeserialiserElement(Integer AIndice, const Intf<IFormatter>& AFormateur,
                                                TypeClasseFormatSerialisation AFormat)
{
  VerifierIndice(AIndice);
  T valeur = D::Deserialiser(AFormateur, AFormat);
  D::Vider(FStockage[AIndice], FLibererElements);
  FStockage[AIndice] = std::move(valeur);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::Supprimer(Integer AIndice)
{
  if (DansBornes(AIndice))
    SupprimerA(AIndice);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> Boolean TArrayClasse<T, D, P>::EstNul(Integer AIndice)
const
{
  return !DansBornes(AIndice) || D::EstValeurNulle(FStockage[AIndice]);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::Assign(TCustomArray* ASource)
{
  if (ASource == this)
    return;
  TArrayClasse* source = CommeMemeType(ASource);
  TCustomArray::Assign(ASource);
  const Integer n = source->FNombreElements;
  TArrayTableauNatif<T> stockage = n > 0 ? std::make_unique<T[]>(static_cast<std::size_t>(n)) : nullptr;
  std::copy(source->FStockage.get(), source->FStockage.get() + n, stockage.get());
  FStockage = std::move(stockage);
  FTaille = n;
  FNombreElements = n;
  if constexpr (ElementsObjets)
    if (FLibererElements && ContientDesObjets())
      FLibererElements = false;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::AjouterTout(TCustomArray* ASource)
{
  TArrayClasse* source = CommeMemeType(ASource);
  if constexpr (ElementsObjets)
    if (FLibererElements && source->FLibererElements && source->ContientDesObjets())
      throw EInvalidOperation(RS_ObjetsDejaPossedes);
  if (source == this)
  {
    // Added elements would otherwise be met again.
    const std::vector<T> valeurs(FStockage.get(), FStockage.get() + FNombreElements);
    for (const T& v : valeurs)
      Ajouter(v);
    return;
  }
  for (Integer i = 0; i < source->FNombreElements; ++i)
    Ajouter(source->FStockage[i]);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::EnleverTout(TCustomArray* ASource)
{
  TArrayClasse* source = CommeMemeType(ASource);
  // A copy: removing from this array moves the source's elements when they
  // are the same.
  const std::vector<T> valeurs(source->FStockage.get(), source->FStockage.get() + source->FNombreElements);
  TElementsRetires retires{this, {}};
  for (const T& v : valeurs)
    EnleverEtRetenir(v, -1, retires);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::Echanger(Integer AIndice1, Integer AIndice2)
{
  VerifierIndice(AIndice1);
  VerifierIndice(AIndice2);
  if (AIndice1 != AIndice2)
    std::swap(FStockage[AIndice1], FStockage[AIndice2]);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::Deplacer(Integer ADe, Integer AVers)
{
  if (ADe == AVers)
    return;
  VerifierIndice(ADe);
  VerifierIndice(AVers);
  if (FToujoursTrie)
    return;
  T* debut = FStockage.get();
  if (ADe < AVers)
    std::rotate(debut + ADe, debut + ADe + 1, debut + AVers + 1);
  else
    std::rotate(debut + AVers, debut + ADe, debut + ADe + 1);
  FTrie = false;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::GetElementParametre(Integer AIndice, TCustomParametre* AParametre)
{
  CommeParametre(AParametre)->SetValeur(GetElement(AIndice));
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::SetElementParametre(Integer AIndice, TCustomParametre* AParametre)
{
  SetElement(AIndice, CommeParametre(AParametre)->GetValeur());
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::InsererParametre(TCustomParametre* AParametre, Integer AIndice)
{
  Inserer(CommeParametre(AParametre)->GetValeur(), AIndice);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
  Integer TArrayClasse<T, D, P>::AjouterParametre(TCustomParametre* AParametre)
{
  return Ajouter(CommeParametre(AParametre)->GetValeur());
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
  Integer TArrayClasse<T, D, P>::EnleverParametre(TCustomParametre* AParametre, Integer ANombre)
{
  return Enlever(CommeParametre(AParametre)->GetValeur(), ANombre);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
  Boolean TArrayClasse<T, D, P>::RechercherParametre(TCustomParametre* AParametre, Integer AMode, TObject* AParam,
                                                     Integer& APosition, Integer ADebut, Boolean AEnAvant)
{
  return Rechercher(CommeParametre(AParametre)->GetValeur(), AMode, AParam, APosition, ADebut, AEnAvant);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> T TArrayClasse<T, D, P>::GetElement(Integer AIndice)
const
{
  return DansBornes(AIndice) ? FStockage[AIndice] : ValeurVide();
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::SetElement(Integer AIndice, const T& AValeur)
{
  if (FToujoursTrie || !DansBornes(AIndice))
    return;
  if (!MemeObjet(FStockage[AIndice], AValeur))
    D::Vider(FStockage[AIndice], FLibererElements);
  FStockage[AIndice] = AValeur;
  FTrie = false;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::Inserer(const T& AValeur, Integer AIndice)
{
  if (FToujoursTrie || AIndice < 0 || AIndice > FNombreElements)
    return;
  InsererA(AIndice, AValeur);
  FTrie = false;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> Integer TArrayClasse<T, D, P>::Ajouter(const T& AValeur)
{
  if (!FToujoursTrie)
  {
    const Integer position = FNombreElements;
    InsererA(position, AValeur);
    FTrie = false;
    return position;
  }
  Integer position = 0;
  if (!Rechercher(AValeur, position, 0, true) || FDoublonsAutorises)
    InsererA(position, AValeur);
  return position;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> Integer TArrayClasse<T, D, P>::Enlever(const T& AValeur,
                                                                                        Integer ANombre)
{
  TElementsRetires retires{this, {}};
  return EnleverEtRetenir(AValeur, ANombre, retires);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
  Integer TArrayClasse<T, D, P>::EnleverEtRetenir(const T& AValeur, Integer ANombre, TElementsRetires& ARetires)
{
  // Each occurrence is searched again from the start.
  Integer enleves = 0;
  while (ANombre != 0)
  {
    Integer position = 0;
    if (!Rechercher(AValeur, position, 0, true))
      break;
    ARetires.Elements.push_back({Extraire(position)});
    ++enleves;
    if (ANombre > 0)
      --ANombre;
  }
  return enleves;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> Boolean TArrayClasse<T, D, P>::Enlever(const T& AValeur)
{
  return Enlever(AValeur, -1) > 0;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> Boolean TArrayClasse<T, D, P>::Contient(const T& AValeur)
{
  Integer position = 0;
  return Rechercher(AValeur, position, 0, true);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
  Boolean TArrayClasse<T, D, P>::Rechercher(const T& AValeur, Integer AMode, TObject* AParam, Integer& APosition,
                                            Integer ADebut, Boolean AEnAvant)
{
  APosition = ADebut;
  if (ADebut < 0 || ADebut >= FNombreElements)
    return false;
  Boolean trouve = false;
  if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison)
  {
    if (AEnAvant)
    {
      Integer lo = ADebut - 1;
      Integer hi = FNombreElements;
      while (hi > lo + 1)
      {
        const Integer milieu = lo + (hi - lo) / 2;
        const TypeResultatComparaison r = D::Comparer(AValeur, FStockage[milieu], AMode, AParam);
        if (EstComparaisonInterrompue(r))
          break;
        if (r < 0)
          hi = milieu;
        else if (r == 0)
        {
          hi = milieu;
          trouve = true;
        }
        else
          lo = milieu;
      }
      APosition = hi;
    }
    else
    {
      Integer lo = -1;
      Integer hi = ADebut + 1;
      while (hi > lo + 1)
      {
        const Integer milieu = lo + (hi - lo) / 2;
        const TypeResultatComparaison r = D::Comparer(AValeur, FStockage[milieu], AMode, AParam);
        if (EstComparaisonInterrompue(r))
          return trouve;
        if (r < 0)
          hi = milieu;
        else
        {
          lo = milieu;
          if (r == 0)
            trouve = true;
        }
      }
      APosition = lo;
    }
    return trouve;
  }
  const Integer pas = AEnAvant ? 1 : -1;
  Integer i = ADebut;
  for (; i >= 0 && i < FNombreElements; i += pas)
  {
    const TypeResultatComparaison r = D::Comparer(AValeur, FStockage[i], AMode, AParam);
    if (r == 0 || EstComparaisonInterrompue(r))
    {
      APosition = i;
      return r == 0;
    }
  }
  APosition = i;
  return false;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
  Boolean TArrayClasse<T, D, P>::Rechercher(const T& AValeur, Integer& APosition, Integer ADebut, Boolean AEnAvant)
{
  return Rechercher(AValeur, FModeComparaison, FParamComparaison, APosition, ADebut, AEnAvant);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::ToDynArray(std::vector<T>& ADestination) const
{
  ADestination.assign(FStockage.get(), FStockage.get() + FNombreElements);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::AjouterTableau(TTableauOuvert<T> AValeurs)
{
  for (const T& v : AValeurs)
    Ajouter(v);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> TArrayClasse<T, D, P>
*TArrayClasse<T, D, P>::CommeMemeType(TCustomArray* ASource)
{
  auto* source = dynamic_cast<TArrayClasse*>(ASource);
  if (!source)
    LeverTypeElementsIncorrect();
  return source;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> P* TArrayClasse<T, D, P>::CommeParametre(TCustomParametre* AParametre)
{
  if (!AParametre)
    TCustomParametre::LeverClasseIncorrecte(nullptr, &P::InfoClasse);
  return ParametreComme<P>(AParametre);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> Boolean TArrayClasse<T, D, P>::ContientDesObjets()
const
{
  return std::any_of(FStockage.get(), FStockage.get() + FNombreElements,
                     [](const T& v) { return !D::EstValeurNulle(v); });
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::Agrandir()
{
  if (FNombreElements < FTaille)
    return;
  constexpr Int64 TailleMax = 0x7FFFFFFF;
  if (FTaille >= TailleMax)
    LeverErreurEtendue();
  // A step of 0 or less would leave no room for the new element.
  const Int64 nouvelle = static_cast<Int64>(FNombreElements) + std::max(FIncrementTaille, 1);
  SetTaille(static_cast<Integer>(std::min(nouvelle, TailleMax)));
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::InsererA(Integer AIndice, T AValeur)
{
  Agrandir();
  T* debut = FStockage.get();
  std::move_backward(debut + AIndice, debut + FNombreElements, debut + FNombreElements + 1);
  debut[AIndice] = T{};
  debut[AIndice] = std::move(AValeur);
  ++FNombreElements;
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur>
void TArrayClasse<T, D, P>::SupprimerA(Integer AIndice)
{
  LibererElement(AIndice);
  Extraire(AIndice);
}

template <class T, DescripteurValeur D, class P>
requires std::same_as<T, typename D::TypeValeur> T TArrayClasse<T, D, P>::Extraire(Integer AIndice)
{
  T* debut = FStockage.get();
  T element = std::move(debut[AIndice]);
  --FNombreElements;
  std::move(debut + AIndice + 1, debut + FNombreElements + 1, debut + AIndice);
  debut[FNombreElements] = T{};
  return element;
}

extern template class TArrayClasse<String, TMethodesString, TParametreString>;
extern template class TArrayClasse<Cardinal, TMethodesCardinal, TParametreCardinal>;
extern template class TArrayClasse<Integer, TMethodesInteger, TParametreInteger>;
extern template class TArrayClasse<TObject*, TMethodesObject, TParametreObject>;
extern template class TArrayClasse<Boolean, TMethodesBooleen, TParametreBooleen>;
extern template class TArrayClasse<Intf<IInterface>, TMethodesInterface, TParametreInterface>;
extern template class TArrayClasse<TypeDuree, TMethodesDuree, TParametreDuree>;
extern template class TArrayClasse<Int64, TMethodesInt64, TParametreInt64>;
extern template class TArrayClasse<Double, TMethodesReal, TParametreReal>;
extern template class TArrayClasse<Single, TMethodesSingle, TParametreSingle>;
extern template class TArrayClasse<TDateTime, TMethodesDateTime, TParametreDateTime>;

// --- The members of the family ---

#define XI_DECLARER_ARRAY(NomClasse, TypeElement_, Descripteur_, Parametre_)                                           \
  class NomClasse : public TArrayClasse<TypeElement_, Descripteur_, Parametre_>                                        \
  {                                                                                                                    \
    using TArrayBase_ = TArrayClasse<TypeElement_, Descripteur_, Parametre_>;                                          \
    XI_DECLARER_CLASSE_ARRAY(NomClasse, TArrayBase_)                                                                   \
    using TArrayBase_::TArrayBase_;                                                                                    \
  }

XI_DECLARER_ARRAY(TArrayOfString, String, TMethodesString, TParametreString);
XI_DECLARER_ARRAY(TArrayOfCardinal, Cardinal, TMethodesCardinal, TParametreCardinal);
XI_DECLARER_ARRAY(TArrayOfInteger, Integer, TMethodesInteger, TParametreInteger);
XI_DECLARER_ARRAY(TArrayOfObject, TObject*, TMethodesObject, TParametreObject);
XI_DECLARER_ARRAY(TArrayOfBooleen, Boolean, TMethodesBooleen, TParametreBooleen);
XI_DECLARER_ARRAY(TArrayOfInterface, Intf<IInterface>, TMethodesInterface, TParametreInterface);
XI_DECLARER_ARRAY(TArrayOfDuree, TypeDuree, TMethodesDuree, TParametreDuree);
XI_DECLARER_ARRAY(TArrayOfInt64, Int64, TMethodesInt64, TParametreInt64);
XI_DECLARER_ARRAY(TArrayOfReal, Double, TMethodesReal, TParametreReal);
XI_DECLARER_ARRAY(TArrayOfSingle, Single, TMethodesSingle, TParametreSingle);
XI_DECLARER_ARRAY(TArrayOfDateTime, TDateTime, TMethodesDateTime, TParametreDateTime);

// Article numbers.
class TArrayOfNumero : public TArrayOfCardinal
{
  XI_DECLARER_CLASSE_ARRAY(TArrayOfNumero, TArrayOfCardinal)

  TArrayOfNumero(Integer ATaille, Integer AIncrement) : TArrayOfCardinal(ATaille, AIncrement) {}
  // Empty with 100 as step, then SetAvecDoublons(ADoublonsAutorises), then
  // SetToujoursTrie(AToujoursTrie): (False, False) ends with duplicates
  // allowed.
  TArrayOfNumero(Boolean ADoublonsAutorises, Boolean AToujoursTrie);
};

// --- Factories and registry links ---

// Made for one array class: as an ordinary factory, an array made with
// (0, 100); as an array factory, with the size and step given.
class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray
{
  XI_DECLARER_CLASSE(TInstanciateurArray, TCustomInstanciateur)

  explicit TInstanciateurArray(const TypeClasseArray& AClasse);

  TObject* Instancier() override;
  TCustomArray* Creer(Integer ATaille, Integer AIncrement) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TypeConstructeurArray FConstructeur;
};

// Describes TArrayOfNumero first, so that article numbers lead to it, then
// the other members, so that readers find every array class before any has
// been written.
void InitialiserTableauxTypes();
inline constexpr TypeModule ModuleTableauxTypes{"TableauxTypes", &InitialiserTableauxTypes, nullptr};
