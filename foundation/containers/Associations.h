// Associations: keyed containers that tie keys to values both ways. They
// find the value of a key, and with a second index the keys of a value, and
// walk keys, values and couples in sorted order. The default value chosen at
// creation stands for "no association": storing it removes the key, reading
// an absent key answers it.
//
// Couples live in numbered slots that never move; two arrays of slot numbers
// keep them in key order and, optionally, in value order, so an insertion or
// a removal only shifts slot numbers. Freed slots are reused, the most
// recently freed first. Every array grows by 20 entries beyond what it needs.
//
// One design compiled per key and value type (TAssociationGenerique); each
// member of the family is named as the program names it. Another unit adds a
// member by specialising TOrdreAssociation for its types if needed, and
// TValeurAucuneAssociation if the family fixes its "none", then naming its
// _BASE class (TBaseAssociation, or a class of its own over its instance of
// the design when it adds operations) and its members (TMembreAssociation).
#pragma once

#include "foundation/containers/TableauParBlocs.h"
#include "foundation/containers/TriFusion.h"
#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/TableauxDynamiques.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

XI_DECLARER_RS(RS_AssociationSansIndexParValeur, u"Opération impossible : l'association n'a pas d'index par valeur");
XI_DECLARER_RS(RS_AssociationSetValeurMultiple,
               u"SetValeur est réservé aux associations à une valeur par clef (SetAssocies sinon)");
XI_DECLARER_RS(RS_AssociationSecondeValeur,
               u"La clef a déjà une autre valeur dans une association à une valeur par clef");
XI_DECLARER_RS(RS_AssociationCopieVersProprietaire,
               u"Copie refusée : une association propriétaire de ses valeurs ne reçoit pas les objets d'une autre");
XI_DECLARER_RS(RS_AssociationDeuxProprietaires,
               u"Ajout refusé : les deux associations seraient propriétaires des mêmes objets");
XI_DECLARER_RS(RS_AssociationClasseDifferente_SS, u"Copie refusée : une association %0:s ne reçoit pas une %1:s");
XI_DECLARER_RS(RS_AssociationPredicatAbsent, u"Prédicat de parcours non assigné");

// The three-way order of an association's keys or values: -1, 0 or 1.
template <class T>
struct TOrdreAssociation;

template <>
struct TOrdreAssociation<Cardinal>
{
  static Integer Comparer(Cardinal A, Cardinal B) { return A < B ? -1 : (A > B ? 1 : 0); }
};

// Code unit by code unit as unsigned 16-bit values, a proper prefix first;
// equality is exact.
template <>
struct TOrdreAssociation<String>
{
  static Integer Comparer(const String& A, const String& B)
  {
    const int d = A.compare(B);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
  }
};

// Class and object references order by identity, their addresses compared
// as unsigned numbers: stable while the objects live, not from run to run.
template <class T>
struct TOrdreAdresses
{
  static Integer Comparer(T A, T B)
  {
    const auto a = reinterpret_cast<std::uintptr_t>(A);
    const auto b = reinterpret_cast<std::uintptr_t>(B);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
};

template <>
struct TOrdreAssociation<TClass> : TOrdreAdresses<TClass>
{
};

template <>
struct TOrdreAssociation<TObject*> : TOrdreAdresses<TObject*>
{
};

// What an association does with a value it lets go of, when it owns its values.
struct TLiberationAucune
{
  template <class T>
  static void Liberer(T&)
  {
  }
};

struct TLiberationObjet
{
  static void Liberer(TObject*& AObjet) { LibererEtNil(AObjet); }
};

// Numbers and references are passed by value, strings and domains by
// constant reference.
template <class T>
using TParametreAssociation = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template <class TCle_, class TValeur_, class TLiberation = TLiberationAucune>
class TAssociationGenerique : public TObjetInterfacable
{
public:
  using inherited = TObjetInterfacable;
  using TCle = TCle_;
  using TValeur = TValeur_;
  using TParamCle = TParametreAssociation<TCle>;
  using TParamValeur = TParametreAssociation<TValeur>;
  // Called for each couple in key order; True stops the walk.
  using TypePredicat = std::function<Boolean(TParamCle ACle, TParamValeur AValeur, void* AParam)>;

  struct TypeCouple
  {
    TCle Cle;
    TValeur Valeur;
  };

  static constexpr Integer PasCroissance = 20;
  // Slot numbers in an order, in blocks: random insertion stays cheap.
  using TIndexCouples = TTableauParBlocs<Integer>;

  // AProprietaire: the values let go of are released (LibererValeur).
  // AAvecIndexParValeur: keeps the second index, in value order.
  TAssociationGenerique(TParamValeur ADefaut, Boolean AClefsUniques, Boolean AProprietaire,
                        Boolean AAvecIndexParValeur);
  ~TAssociationGenerique() override;
  // Empties the association while the whole object, release hook included, still exists.
  void BeforeDestruction() override;

  static Integer CompareClefs(TParamCle A, TParamCle B) { return TOrdreAssociation<TCle>::Comparer(A, B); }
  static Integer CompareValeurs(TParamValeur A, TParamValeur B) { return TOrdreAssociation<TValeur>::Comparer(A, B); }

  // Releases the owned values (each object once), then forgets every couple
  // and recorded removal and stops every walk. The arrays keep their capacity.
  void Vider();
  // Becomes a copy of the couples of an association of the same class; the
  // flags and the default value stay this association's own. Refused on an
  // association that owns its values: emptying it first could free objects
  // the source still holds, and both could end up owning the same ones.
  void Assigner(const TAssociationGenerique& ASource);

  // Single-valued access. On a multi-valued association GetValeur answers
  // the key's smallest value and SetValeur raises.
  TValeur GetValeur(TParamCle ACle) const;
  void SetValeur(TParamCle ACle, TParamValeur AValeur);

  // Multi-valued access. On a single-valued association, SetAssocies that
  // would give a key a second value raises.
  Boolean GetAssocies(TParamCle ACle, TParamValeur AValeur) const;
  void SetAssocies(TParamCle ACle, TParamValeur AValeur, Boolean AAssocier);

  Boolean ExisteClef(TParamCle ACle) const;
  // Removes every couple of the key; answers how many.
  Integer RetirerClef(TParamCle ACle);
  // Counting the keys of a multi-valued association stops the key walk.
  Integer NbClefs();
  // The smallest key holding the value. Needs the value index.
  Boolean ClefDeValeur(TParamValeur AValeur, TCle& ACle) const;
  // The key at a position of the key order, 0 <= AIndice < the couple count.
  TCle ClefDIndice(Integer AIndice) const;

  // Walks. Each keeps its cursor in the association; the first operation
  // starts it, a walk that ends answers False and stops. A next operation
  // on a walk that is not running answers False. Walks do not follow
  // changes: record removals with RetirerPlusTard instead.
  Boolean PremiereClef(TCle& ACle);
  // ACle: the key last received (a multi-valued walk passes over its couples).
  Boolean ClefSuivante(TCle& ACle);
  Boolean PremierCouple(TCle& ACle, TValeur& AValeur);
  Boolean CoupleSuivant(TCle& ACle, TValeur& AValeur);
  // Distinct values, ascending. Needs the value index, as do the next three.
  Boolean PremiereValeur(TValeur& AValeur);
  Boolean ValeurSuivante(TValeur& AValeur);
  Boolean PremierCoupleParValeur(TCle& ACle, TValeur& AValeur);
  Boolean CoupleSuivantParValeur(TCle& ACle, TValeur& AValeur);
  Boolean PremiereValeurDeClef(TParamCle ACle, TValeur& AValeur);
  Boolean ValeurSuivanteDeClef(TParamCle ACle, TValeur& AValeur);
  Boolean PremiereClefDeValeur(TParamValeur AValeur, TCle& ACle);
  Boolean ClefSuivanteDeValeur(TParamValeur AValeur, TCle& ACle);
  void ReinitialiserParcoursValeurs();
  void ReinitialiserParcoursClefs();
  // Calls the predicate for each couple in key order until it answers True;
  // answers whether it did. Uses no cursor.
  Boolean Parcourir(const TypePredicat& APredicat, void* AParam);

  // Deferred removals, for couples found during a walk. A couple recorded
  // with the default value stands for every couple of its key.
  void RetirerPlusTard(TParamCle ACle, TParamValeur AValeur);
  void AnnulerRetraits() { FNbRetraits = 0; }
  // Applies the recorded removals in recording order; answers the number
  // of couples removed.
  Integer AppliquerRetraits();

protected:
  // Binary searches over the first FNbCouples entries of an index; the
  // position answered is the insertion point when nothing is found.
  // The key's first couple.
  Boolean ChercherClef(TParamCle ACle, Integer& APos) const;
  // The value's first entry in the value index.
  Boolean ChercherValeur(TParamValeur AValeur, Integer& APos) const;
  Boolean ChercherCouple(TParamCle ACle, TParamValeur AValeur, Integer& APos) const;
  Boolean ChercherCoupleParValeur(TParamValeur AValeur, TParamCle ACle, Integer& APos) const;

  // APos: the couple's place in the key index, found by the caller.
  void InsererCouple(TParamCle ACle, TParamValeur AValeur, Integer APos);
  // APos: a position in the key index. Releases the value when the
  // association owns it and no other couple holds it.
  void RetirerCouple(Integer APos);
  // Gives the couple at APos another value; the former one is not released.
  void ModifierCouple(Integer APos, TParamValeur AValeur);

  // Receives a value the association lets go of, and may clear it.
  virtual void LibererValeur(TValeur& AValeur) { TLiberation::Liberer(AValeur); }

  const TypeCouple& CoupleParClef(Integer APos) const { return FCouples[IndiceTableau(FIndexParClef[APos])]; }
  const TypeCouple& CoupleParValeur(Integer APos) const { return FCouples[IndiceTableau(FIndexParValeur[APos])]; }
  static Boolean Egales(TParamValeur A, TParamValeur B) { return CompareValeurs(A, B) == 0; }

  // Slots: a couple keeps its slot from insertion to removal.
  std::vector<TypeCouple> FCouples;
  std::vector<TypeCouple> FRetraitsDifferes;
  // Free slot numbers, a stack: the first FNbEmplacements - FNbCouples entries.
  TIntegerDynArray FTrous;
  // Slot numbers in key order (then value order in a multi-valued association).
  TIndexCouples FIndexParClef;
  // Slot numbers in value order, then key order; empty without the value index.
  TIndexCouples FIndexParValeur;
  // Keys copied byte-wise are kept beside FIndexParClef, in the same order:
  // a key search then reads one array instead of going through the slots.
  static constexpr Boolean ClesEnLigne = std::is_trivially_copyable_v<TCle> && sizeof(TCle) <= 8;
  struct TAucuneCle
  {
  };
  using TClesParClef = std::conditional_t<ClesEnLigne, TTableauParBlocs<TCle>, TAucuneCle>;
  TClesParClef FClesParClef;
  // Slots used so far; those above have never held a couple.
  Integer FNbEmplacements = 0;
  Integer FNbCouples = 0;
  Integer FPosClefs = -1;
  Integer FNbRetraits = 0;
  Integer FPosValeurs = -1;
  Integer FPosValeursDeClef = -1;
  Integer FPosClefsDeValeur = -1;
  Boolean FClefsUniques;
  Boolean FProprietaire;
  Boolean FAvecIndexParValeur;
  TValeur FValeurDefaut;

private:
  static std::size_t IndiceTableau(Integer AIndice) { return static_cast<std::size_t>(AIndice); }
  static Integer Taille(std::size_t ATaille) { return static_cast<Integer>(ATaille); }

  template <class TTableau>
  static void Agrandir(TTableau& ATableau, Integer ABesoin);
  static void InsererEntree(TIndexCouples& AIndex, Integer APos, Integer ANombre, Integer AEntree);
  static void EnleverEntree(TIndexCouples& AIndex, Integer APos, Integer ANombre);

  // d: the searched item compared with an entry. With AArretSurEgal the
  // first equal entry met is answered, else the lowest one.
  template <class TComparaison>
  Integer Dichotomie(const TIndexCouples& AIndex, TComparaison&& AComparaison, Boolean AArretSurEgal,
                     Boolean& ATrouve) const;
  // The same with the searched item compared with the entry at a position.
  template <class TComparaisonPosition>
  Integer DichotomiePositions(TComparaisonPosition&& AComparaison, Boolean AArretSurEgal, Boolean& ATrouve) const;
  // The inline keys follow the key index.
  void InsererCle(Integer APos, TParamCle ACle)
  {
    if constexpr (ClesEnLigne)
      FClesParClef.Inserer(APos, ACle);
  }
  void EnleverCle(Integer APos)
  {
    if constexpr (ClesEnLigne)
      FClesParClef.Supprimer(APos);
  }

  void VerifierIndexParValeur() const;
  // Whether a couple still holds the value.
  Boolean ValeurTenue(TParamValeur AValeur) const;
};

// The instances of the design, compiled once in Associations.cpp.
using TAssociationGeneriqueCardinalCardinal = TAssociationGenerique<Cardinal, Cardinal>;
using TAssociationGeneriqueStringCardinal = TAssociationGenerique<String, Cardinal>;
using TAssociationGeneriqueClasseClasse = TAssociationGenerique<TClass, TClass>;
using TAssociationGeneriqueObjetClasse = TAssociationGenerique<TObject*, TClass>;
using TAssociationGeneriqueStringObject = TAssociationGenerique<String, TObject*, TLiberationObjet>;
using TAssociationGeneriqueCardinalObjet = TAssociationGenerique<Cardinal, TObject*, TLiberationObjet>;
using TAssociationGeneriqueClasseObjet = TAssociationGenerique<TClass, TObject*, TLiberationObjet>;

// ---------------------------------------------------------------------------
// The members of the family. Each type pair has a _BASE class over its
// instance of the design, and under it one member per way of creating it;
// every class is named as the program names it.

// The value that stands for "no association" where the family fixes it; its
// members are then created without a default value and without the value
// index. Numbers and objects have none: their members say how they take it.
template <class T>
struct TValeurAucuneAssociation;

template <>
struct TValeurAucuneAssociation<TClass>
{
  // The root class.
  static constexpr TClass Valeur = &TObject::InfoClasse;
};

template <class T>
concept ValeurAucuneFixee = requires
{
  TValeurAucuneAssociation<T>::Valeur;
};

// The _BASE class of a type pair that adds nothing to the design.
template <TNomClasse Nom, class TDesign>
class TBaseAssociation : public TDesign
{
  XI_DECLARER_CLASSE_NOMMEE(Nom.Texte, TDesign)
  using TDesign::TDesign;
};

// A member under its _BASE class: single-valued, or multi-valued with
// AClefsUniques false.
template <TNomClasse Nom, class TBase, Boolean AClefsUniques = true>
class TMembreAssociation : public TBase
{
  XI_DECLARER_CLASSE_NOMMEE(Nom.Texte, TBase)
  using TValeur = typename TBase::TValeur;

  // Numbers: the creator chooses the value that stands for none.
  TMembreAssociation(TValeur ADefaut, Boolean AAvecIndexParValeur) requires std::is_arithmetic_v<TValeur>
    : inherited(ADefaut, AClefsUniques, false, AAvecIndexParValeur)
  {
  }
  // Objects, owned or not; null stands for none.
  TMembreAssociation(Boolean AProprietaire, Boolean AAvecIndexParValeur) requires std::is_same_v<TValeur, TObject*>
    : inherited(nullptr, AClefsUniques, AProprietaire, AAvecIndexParValeur)
  {
  }
  TMembreAssociation() requires ValeurAucuneFixee<TValeur>
    : inherited(TValeurAucuneAssociation<TValeur>::Valeur, AClefsUniques, false, false)
  {
  }
};

// 32-bit numbers to 32-bit numbers.
using TAssociationCardinalCardinal_BASE =
  TBaseAssociation<"TAssociationCardinalCardinal_BASE", TAssociationGeneriqueCardinalCardinal>;
using TAssociationCardinalCardinal =
  TMembreAssociation<"TAssociationCardinalCardinal", TAssociationCardinalCardinal_BASE>;
using TMultiAssociationCardinalCardinal =
  TMembreAssociation<"TMultiAssociationCardinalCardinal", TAssociationCardinalCardinal_BASE, false>;

// Strings to 32-bit numbers.
using TAssociationStringCardinal_BASE =
  TBaseAssociation<"TAssociationStringCardinal_BASE", TAssociationGeneriqueStringCardinal>;
using TAssociationStringCardinal = TMembreAssociation<"TAssociationStringCardinal", TAssociationStringCardinal_BASE>;

// Class references to class references.
using TAssociationClasseClasse_BASE =
  TBaseAssociation<"TAssociationClasseClasse_BASE", TAssociationGeneriqueClasseClasse>;
using TAssociationClasseClasse = TMembreAssociation<"TAssociationClasseClasse", TAssociationClasseClasse_BASE>;

// Object references to class references.
using TAssociationObjetClasse_BASE = TBaseAssociation<"TAssociationObjetClasse_BASE", TAssociationGeneriqueObjetClasse>;
using TAssociationObjetClasse = TMembreAssociation<"TAssociationObjetClasse", TAssociationObjetClasse_BASE>;

// Strings to objects.
class TAssociationStringObject_BASE : public TAssociationGeneriqueStringObject
{
  XI_DECLARER_CLASSE(TAssociationStringObject_BASE, TAssociationGeneriqueStringObject)
  using inherited::inherited;

  // Removes the couple without releasing its object, even when the
  // association owns its values; answers whether the couple was there.
  Boolean Extraire(const String& ACle, TObject* AValeur);
};

using TAssociationStringObject = TMembreAssociation<"TAssociationStringObject", TAssociationStringObject_BASE>;

// 32-bit numbers to objects.
class TAssociationCardinalObjet_BASE : public TAssociationGeneriqueCardinalObjet
{
  XI_DECLARER_CLASSE(TAssociationCardinalObjet_BASE, TAssociationGeneriqueCardinalObjet)
  using inherited::inherited;

  // Adds the source's couples in key order. False, changing nothing, when
  // the default values differ; False when a key of a single-valued
  // association holds another object than the source's (the couples taken
  // before stay). The objects are then held by both associations, so both
  // may not own them.
  Boolean AjouterAssociation(TAssociationCardinalObjet_BASE& ASource);
};

using TAssociationCardinalObjet = TMembreAssociation<"TAssociationCardinalObjet", TAssociationCardinalObjet_BASE>;
using TMultiAssociationCardinalObjet =
  TMembreAssociation<"TMultiAssociationCardinalObjet", TAssociationCardinalObjet_BASE, false>;

// Class references to objects.
using TAssociationClasseObjet_BASE = TBaseAssociation<"TAssociationClasseObjet_BASE", TAssociationGeneriqueClasseObjet>;
using TAssociationClasseObjet = TMembreAssociation<"TAssociationClasseObjet", TAssociationClasseObjet_BASE>;

// ---------------------------------------------------------------------------
// The design.

template <class K, class V, class L>
TAssociationGenerique<K, V, L>::TAssociationGenerique(TParamValeur ADefaut, Boolean AClefsUniques,
                                                      Boolean AProprietaire, Boolean AAvecIndexParValeur)
  : TObjetInterfacable(false), FClefsUniques(AClefsUniques), FProprietaire(AProprietaire),
    FAvecIndexParValeur(AAvecIndexParValeur), FValeurDefaut(ADefaut)
{
}

template <class K, class V, class L>
TAssociationGenerique<K, V, L>::~TAssociationGenerique()
{
  // Already empty when destroyed through Liberer; this covers an instance
  // that is not on the heap.
  Vider();
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::BeforeDestruction()
{
  Vider();
  inherited::BeforeDestruction();
}

template <class K, class V, class L>
template <class TTableau>
void TAssociationGenerique<K, V, L>::Agrandir(TTableau& ATableau, Integer ABesoin)
{
  if (ABesoin > std::numeric_limits<Integer>::max() - PasCroissance)
    LeverErreurEtendue();
  ATableau.resize(IndiceTableau(ABesoin + PasCroissance));
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::InsererEntree(TIndexCouples& AIndex, Integer APos,
                                                   [[maybe_unused]] Integer ANombre, Integer AEntree)
{
  XI_ASSERT(AIndex.Nombre() == ANombre, "index désaccordé du nombre de couples");
  AIndex.Inserer(APos, AEntree);
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::EnleverEntree(TIndexCouples& AIndex, Integer APos,
                                                   [[maybe_unused]] Integer ANombre)
{
  XI_ASSERT(AIndex.Nombre() == ANombre, "index désaccordé du nombre de couples");
  AIndex.Supprimer(APos);
}

template <class K, class V, class L>
template <class TComparaison>
Integer TAssociationGenerique<K, V, L>::Dichotomie(const TIndexCouples& AIndex, TComparaison&& AComparaison,
                                                   Boolean AArretSurEgal, Boolean& ATrouve) const
{
  const TypeCouple* couples = FCouples.data();
  return DichotomiePositions([&](Integer APos) { return AComparaison(couples[AIndex[APos]]); }, AArretSurEgal, ATrouve);
}

template <class K, class V, class L>
template <class TComparaisonPosition>
Integer TAssociationGenerique<K, V, L>::DichotomiePositions(TComparaisonPosition&& AComparaison, Boolean AArretSurEgal,
                                                            Boolean& ATrouve) const
{
  Integer lo = 0;
  Integer hi = FNbCouples - 1;
  ATrouve = false;
  while (hi >= lo)
  {
    const Integer mid = static_cast<Integer>((static_cast<Cardinal>(lo) + static_cast<Cardinal>(hi)) >> 1);
    const Integer d = AComparaison(mid);
    if (d <= 0)
    {
      if (d == 0)
      {
        ATrouve = true;
        if (AArretSurEgal)
          return mid;
      }
      hi = mid - 1;
    }
    else
      lo = mid + 1;
  }
  return lo;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ChercherClef(TParamCle ACle, Integer& APos) const
{
  if constexpr (ClesEnLigne)
  {
    // The lowest couple of the key, or where it would go: a unique key's
    // only couple too.
    APos = FClesParClef.PremierNonInferieur(FNbCouples,
                                            [&](TParamCle AAutre) { return CompareClefs(AAutre, ACle) < 0; });
    return APos < FNbCouples && CompareClefs(FClesParClef[APos], ACle) == 0;
  }
  else
  {
    Boolean trouve;
    APos = Dichotomie(
      FIndexParClef, [&](const TypeCouple& c) { return CompareClefs(ACle, c.Cle); }, FClefsUniques, trouve);
    return trouve;
  }
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ChercherValeur(TParamValeur AValeur, Integer& APos) const
{
  Boolean trouve;
  APos = Dichotomie(
    FIndexParValeur, [&](const TypeCouple& c) { return CompareValeurs(AValeur, c.Valeur); }, false, trouve);
  return trouve;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ChercherCouple(TParamCle ACle, TParamValeur AValeur, Integer& APos) const
{
  Boolean trouve;
  APos = Dichotomie(
    FIndexParClef,
    [&](const TypeCouple& c) {
      const Integer d = CompareClefs(ACle, c.Cle);
      return d != 0 ? d : CompareValeurs(AValeur, c.Valeur);
    },
    true, trouve);
  return trouve;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ChercherCoupleParValeur(TParamValeur AValeur, TParamCle ACle,
                                                                Integer& APos) const
{
  Boolean trouve;
  APos = Dichotomie(
    FIndexParValeur,
    [&](const TypeCouple& c) {
      const Integer d = CompareValeurs(AValeur, c.Valeur);
      return d != 0 ? d : CompareClefs(ACle, c.Cle);
    },
    true, trouve);
  return trouve;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::VerifierIndexParValeur() const
{
  if (!FAvecIndexParValeur)
    throw EInvalidOperation(RS_AssociationSansIndexParValeur);
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ValeurTenue(TParamValeur AValeur) const
{
  if (FAvecIndexParValeur)
  {
    Integer pos;
    return ChercherValeur(AValeur, pos);
  }
  // Without the value index only a scan tells whether another couple shares
  // the object; releasing it anyway would leave that couple a dead object.
  for (Integer i = 0; i < FNbCouples; ++i)
    if (Egales(CoupleParClef(i).Valeur, AValeur))
      return true;
  return false;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::InsererCouple(TParamCle ACle, TParamValeur AValeur, Integer APos)
{
  XI_ASSERT(0 <= APos && APos <= FNbCouples, "insertion hors de l'index par clef");
  // Everything that may fail comes first, so a failure leaves the association as it was.
  const Integer nbTrous = FNbEmplacements - FNbCouples;
  Integer emplacement;
  if (nbTrous >= 1)
    emplacement = FTrous[IndiceTableau(nbTrous - 1)];
  else
  {
    emplacement = FNbEmplacements;
    if (FNbEmplacements >= Taille(FCouples.size()))
      Agrandir(FCouples, FNbEmplacements);
  }
  if (FNbCouples == std::numeric_limits<Integer>::max())
    LeverErreurEtendue();
  TypeCouple& couple = FCouples[IndiceTableau(emplacement)];
  couple.Cle = ACle;
  couple.Valeur = AValeur;

  if (nbTrous < 1)
    ++FNbEmplacements;
  Integer posValeur = 0;
  if (FAvecIndexParValeur)
    ChercherCoupleParValeur(AValeur, ACle, posValeur);
  InsererCle(APos, ACle);
  try
  {
    InsererEntree(FIndexParClef, APos, FNbCouples, emplacement);
  }
  catch (...)
  {
    EnleverCle(APos);
    throw;
  }
  if (FAvecIndexParValeur)
    InsererEntree(FIndexParValeur, posValeur, FNbCouples, emplacement);
  ++FNbCouples;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::RetirerCouple(Integer APos)
{
  XI_ASSERT(0 <= APos && APos < FNbCouples, "retrait hors de l'index par clef");
  const Integer emplacement = FIndexParClef[APos];
  TypeCouple& couple = FCouples[IndiceTableau(emplacement)];
  Integer posValeur = -1;
  if (FAvecIndexParValeur)
  {
    const Boolean trouve = ChercherCoupleParValeur(couple.Valeur, couple.Cle, posValeur);
    XI_VERIFIE(trouve, "couple absent de l'index par valeur");
  }
  // The free slot goes at the top of the stack once the count is down by one.
  const Integer posTrou = FNbEmplacements - FNbCouples;
  if (posTrou >= Taille(FTrous.size()))
    Agrandir(FTrous, posTrou);
  TValeur aLiberer = FProprietaire ? couple.Valeur : FValeurDefaut;

  EnleverEntree(FIndexParClef, APos, FNbCouples);
  EnleverCle(APos);
  if (FAvecIndexParValeur)
    EnleverEntree(FIndexParValeur, posValeur, FNbCouples);
  --FNbCouples;
  couple.Valeur = FValeurDefaut;
  FTrous[IndiceTableau(posTrou)] = emplacement;
  if (!Egales(aLiberer, FValeurDefaut) && !ValeurTenue(aLiberer))
    LibererValeur(aLiberer);
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::ModifierCouple(Integer APos, TParamValeur AValeur)
{
  XI_ASSERT(0 <= APos && APos < FNbCouples, "modification hors de l'index par clef");
  const Integer emplacement = FIndexParClef[APos];
  TypeCouple& couple = FCouples[IndiceTableau(emplacement)];
  if (FClefsUniques && !FAvecIndexParValeur)
  {
    // The key order does not depend on the values.
    couple.Valeur = AValeur;
    return;
  }
  Integer posValeur = -1;
  if (FAvecIndexParValeur)
  {
    const Boolean trouve = ChercherCoupleParValeur(couple.Valeur, couple.Cle, posValeur);
    XI_VERIFIE(trouve, "couple absent de l'index par valeur");
  }
  couple.Valeur = AValeur;
  // The slot leaves both indexes and comes back at its new places.
  EnleverEntree(FIndexParClef, APos, FNbCouples);
  EnleverCle(APos);
  if (FAvecIndexParValeur)
    EnleverEntree(FIndexParValeur, posValeur, FNbCouples);
  --FNbCouples;
  Integer posClef;
  ChercherCouple(couple.Cle, couple.Valeur, posClef);
  if (FAvecIndexParValeur)
    ChercherCoupleParValeur(couple.Valeur, couple.Cle, posValeur);
  InsererCle(posClef, couple.Cle);
  InsererEntree(FIndexParClef, posClef, FNbCouples, emplacement);
  if (FAvecIndexParValeur)
    InsererEntree(FIndexParValeur, posValeur, FNbCouples, emplacement);
  ++FNbCouples;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::Vider()
{
  // The objects to release are gathered first and released once the
  // association is empty, each object once even when several couples share it.
  std::vector<TValeur> aLiberer;
  if (FProprietaire && FNbCouples > 0)
  {
    if (FAvecIndexParValeur)
    {
      for (Integer i = 0; i < FNbCouples; ++i)
      {
        const TValeur& v = CoupleParValeur(i).Valeur;
        if (aLiberer.empty() || !Egales(aLiberer.back(), v))
          aLiberer.push_back(v);
      }
    }
    else
    {
      aLiberer.reserve(IndiceTableau(FNbCouples));
      for (Integer i = 0; i < FNbCouples; ++i)
        aLiberer.push_back(CoupleParClef(i).Valeur);
      TMergeSort<TValeur>::Sort(std::span<TValeur>(aLiberer),
                                [](const TValeur& a, const TValeur& b) { return CompareValeurs(a, b); });
      aLiberer.erase(
        std::unique(aLiberer.begin(), aLiberer.end(), [](const TValeur& a, const TValeur& b) { return Egales(a, b); }),
        aLiberer.end());
    }
    for (Integer i = 0; i < FNbCouples; ++i)
      FCouples[IndiceTableau(FIndexParClef[i])].Valeur = FValeurDefaut;
  }
  FNbCouples = 0;
  FIndexParClef.Vider();
  if constexpr (ClesEnLigne)
    FClesParClef.Vider();
  FIndexParValeur.Vider();
  FNbEmplacements = 0;
  FNbRetraits = 0;
  FPosClefs = -1;
  FPosValeurs = -1;
  FPosValeursDeClef = -1;
  FPosClefsDeValeur = -1;
  for (TValeur& v : aLiberer)
    LibererValeur(v);
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::Assigner(const TAssociationGenerique& ASource)
{
  if (&ASource == this)
    return;
  if (ASource.ClassType() != ClassType())
    throw EInvalidOperation(Format(RS_AssociationClasseDifferente_SS, {ClassName(), ASource.ClassName()}));
  if (FProprietaire)
    throw EInvalidOperation(RS_AssociationCopieVersProprietaire);

  // Copies first: a failed allocation leaves this association as it was.
  std::vector<TypeCouple> couples(ASource.FCouples);
  TIntegerDynArray trous(ASource.FTrous);
  TIndexCouples indexParClef(ASource.FIndexParClef);
  TClesParClef clesParClef(ASource.FClesParClef);
  TIndexCouples indexParValeur;
  const Integer n = ASource.FNbCouples;
  if (FAvecIndexParValeur)
  {
    if (ASource.FAvecIndexParValeur)
      indexParValeur = ASource.FIndexParValeur;
    else
    {
      // This association keeps a value index the source has not: build it.
      TIntegerDynArray parValeur = indexParClef.Valeurs();
      TMergeSort<Integer>::SortRange(
        std::span<Integer>(parValeur),
        [&couples](Integer a, Integer b) {
          const TypeCouple& ca = couples[IndiceTableau(a)];
          const TypeCouple& cb = couples[IndiceTableau(b)];
          const Integer d = CompareValeurs(ca.Valeur, cb.Valeur);
          return d != 0 ? d : CompareClefs(ca.Cle, cb.Cle);
        },
        0, n);
      indexParValeur.Assigner(parValeur);
    }
  }
  Vider();
  FCouples = std::move(couples);
  FTrous = std::move(trous);
  FIndexParClef = std::move(indexParClef);
  FClesParClef = std::move(clesParClef);
  FIndexParValeur = std::move(indexParValeur);
  FNbEmplacements = ASource.FNbEmplacements;
  FNbCouples = n;
}

template <class K, class V, class L>
auto TAssociationGenerique<K, V, L>::GetValeur(TParamCle ACle) const -> TValeur
{
  Integer pos;
  return ChercherClef(ACle, pos) ? CoupleParClef(pos).Valeur : FValeurDefaut;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::SetValeur(TParamCle ACle, TParamValeur AValeur)
{
  if (!FClefsUniques)
    throw EInvalidOperation(RS_AssociationSetValeurMultiple);
  Integer pos;
  const Boolean present = ChercherClef(ACle, pos);
  if (Egales(AValeur, FValeurDefaut))
  {
    if (present)
      RetirerCouple(pos);
  }
  else if (!present)
    InsererCouple(ACle, AValeur, pos);
  else if (!Egales(CoupleParClef(pos).Valeur, AValeur))
    ModifierCouple(pos, AValeur);
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::GetAssocies(TParamCle ACle, TParamValeur AValeur) const
{
  Integer pos;
  return ChercherCouple(ACle, AValeur, pos);
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::SetAssocies(TParamCle ACle, TParamValeur AValeur, Boolean AAssocier)
{
  if (Egales(AValeur, FValeurDefaut))
  {
    RetirerClef(ACle);
    return;
  }
  Integer pos;
  const Boolean present = ChercherCouple(ACle, AValeur, pos);
  if (AAssocier && !present)
  {
    Integer posClef;
    if (FClefsUniques && ChercherClef(ACle, posClef))
      throw EInvalidOperation(RS_AssociationSecondeValeur);
    InsererCouple(ACle, AValeur, pos);
  }
  else if (!AAssocier && present)
    RetirerCouple(pos);
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ExisteClef(TParamCle ACle) const
{
  Integer pos;
  return ChercherClef(ACle, pos);
}

template <class K, class V, class L>
Integer TAssociationGenerique<K, V, L>::RetirerClef(TParamCle ACle)
{
  Integer pos;
  ChercherClef(ACle, pos);
  Integer nombre = 0;
  // The key's next couple moves into the same position.
  while (pos < FNbCouples && CompareClefs(CoupleParClef(pos).Cle, ACle) == 0)
  {
    RetirerCouple(pos);
    ++nombre;
  }
  return nombre;
}

template <class K, class V, class L>
Integer TAssociationGenerique<K, V, L>::NbClefs()
{
  if (FClefsUniques)
    return FNbCouples;
  Integer nombre = 0;
  for (Integer i = 0; i < FNbCouples; ++i)
    if (i == 0 || CompareClefs(CoupleParClef(i - 1).Cle, CoupleParClef(i).Cle) != 0)
      ++nombre;
  FPosClefs = -1;
  return nombre;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ClefDeValeur(TParamValeur AValeur, TCle& ACle) const
{
  VerifierIndexParValeur();
  Integer pos;
  if (!ChercherValeur(AValeur, pos))
    return false;
  ACle = CoupleParValeur(pos).Cle;
  return true;
}

template <class K, class V, class L>
auto TAssociationGenerique<K, V, L>::ClefDIndice(Integer AIndice) const -> TCle
{
  if (AIndice < 0 || AIndice >= FNbCouples)
    LeverErreurEtendue();
  return CoupleParClef(AIndice).Cle;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::PremiereClef(TCle& ACle)
{
  if (FNbCouples == 0)
  {
    FPosClefs = -1;
    return false;
  }
  FPosClefs = 0;
  ACle = CoupleParClef(0).Cle;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ClefSuivante(TCle& ACle)
{
  if (FPosClefs < 0)
    return false;
  Integer pos = FPosClefs + 1;
  if (!FClefsUniques)
    while (pos < FNbCouples && CompareClefs(CoupleParClef(pos).Cle, ACle) == 0)
      ++pos;
  if (pos >= FNbCouples)
  {
    FPosClefs = -1;
    return false;
  }
  FPosClefs = pos;
  ACle = CoupleParClef(pos).Cle;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::PremierCouple(TCle& ACle, TValeur& AValeur)
{
  if (FNbCouples == 0)
  {
    FPosClefs = -1;
    return false;
  }
  FPosClefs = 0;
  const TypeCouple& c = CoupleParClef(0);
  ACle = c.Cle;
  AValeur = c.Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::CoupleSuivant(TCle& ACle, TValeur& AValeur)
{
  if (FPosClefs < 0)
    return false;
  if (FPosClefs + 1 >= FNbCouples)
  {
    FPosClefs = -1;
    return false;
  }
  ++FPosClefs;
  const TypeCouple& c = CoupleParClef(FPosClefs);
  ACle = c.Cle;
  AValeur = c.Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::PremiereValeur(TValeur& AValeur)
{
  VerifierIndexParValeur();
  if (FNbCouples == 0)
  {
    FPosValeurs = -1;
    return false;
  }
  FPosValeurs = 0;
  AValeur = CoupleParValeur(0).Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ValeurSuivante(TValeur& AValeur)
{
  VerifierIndexParValeur();
  if (FPosValeurs < 0)
    return false;
  Integer pos = FPosValeurs + 1;
  if (FPosValeurs < FNbCouples)
  {
    const TValeur& courante = CoupleParValeur(FPosValeurs).Valeur;
    while (pos < FNbCouples && Egales(CoupleParValeur(pos).Valeur, courante))
      ++pos;
  }
  if (pos >= FNbCouples)
  {
    FPosValeurs = -1;
    return false;
  }
  FPosValeurs = pos;
  AValeur = CoupleParValeur(pos).Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::PremierCoupleParValeur(TCle& ACle, TValeur& AValeur)
{
  VerifierIndexParValeur();
  if (FNbCouples == 0)
  {
    FPosValeurs = -1;
    return false;
  }
  FPosValeurs = 0;
  const TypeCouple& c = CoupleParValeur(0);
  ACle = c.Cle;
  AValeur = c.Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::CoupleSuivantParValeur(TCle& ACle, TValeur& AValeur)
{
  VerifierIndexParValeur();
  if (FPosValeurs < 0)
    return false;
  if (FPosValeurs + 1 >= FNbCouples)
  {
    FPosValeurs = -1;
    return false;
  }
  ++FPosValeurs;
  const TypeCouple& c = CoupleParValeur(FPosValeurs);
  ACle = c.Cle;
  AValeur = c.Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::PremiereValeurDeClef(TParamCle ACle, TValeur& AValeur)
{
  Integer pos;
  if (!ChercherClef(ACle, pos))
  {
    FPosValeursDeClef = -1;
    return false;
  }
  FPosValeursDeClef = pos;
  AValeur = CoupleParClef(pos).Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ValeurSuivanteDeClef(TParamCle ACle, TValeur& AValeur)
{
  if (FPosValeursDeClef < 0)
    return false;
  const Integer pos = FPosValeursDeClef + 1;
  if (pos >= FNbCouples || CompareClefs(CoupleParClef(pos).Cle, ACle) != 0)
  {
    FPosValeursDeClef = -1;
    return false;
  }
  FPosValeursDeClef = pos;
  AValeur = CoupleParClef(pos).Valeur;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::PremiereClefDeValeur(TParamValeur AValeur, TCle& ACle)
{
  VerifierIndexParValeur();
  Integer pos;
  if (!ChercherValeur(AValeur, pos))
  {
    FPosClefsDeValeur = -1;
    return false;
  }
  FPosClefsDeValeur = pos;
  ACle = CoupleParValeur(pos).Cle;
  return true;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::ClefSuivanteDeValeur(TParamValeur AValeur, TCle& ACle)
{
  VerifierIndexParValeur();
  if (FPosClefsDeValeur < 0)
    return false;
  const Integer pos = FPosClefsDeValeur + 1;
  if (pos >= FNbCouples || !Egales(CoupleParValeur(pos).Valeur, AValeur))
  {
    FPosClefsDeValeur = -1;
    return false;
  }
  FPosClefsDeValeur = pos;
  ACle = CoupleParValeur(pos).Cle;
  return true;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::ReinitialiserParcoursValeurs()
{
  FPosValeurs = -1;
  FPosValeursDeClef = -1;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::ReinitialiserParcoursClefs()
{
  FPosClefs = -1;
  FPosClefsDeValeur = -1;
}

template <class K, class V, class L>
Boolean TAssociationGenerique<K, V, L>::Parcourir(const TypePredicat& APredicat, void* AParam)
{
  if (!APredicat)
    throw EArgumentException(RS_AssociationPredicatAbsent);
  // The couple is copied and the count read again at each step, so a
  // predicate that changes the association never reaches freed storage.
  for (Integer i = 0; i < FNbCouples; ++i)
  {
    const TypeCouple couple = CoupleParClef(i);
    if (APredicat(couple.Cle, couple.Valeur, AParam))
      return true;
  }
  return false;
}

template <class K, class V, class L>
void TAssociationGenerique<K, V, L>::RetirerPlusTard(TParamCle ACle, TParamValeur AValeur)
{
  if (FNbRetraits >= Taille(FRetraitsDifferes.size()))
    Agrandir(FRetraitsDifferes, FNbRetraits);
  TypeCouple& retrait = FRetraitsDifferes[IndiceTableau(FNbRetraits)];
  retrait.Cle = ACle;
  retrait.Valeur = AValeur;
  ++FNbRetraits;
}

template <class K, class V, class L>
Integer TAssociationGenerique<K, V, L>::AppliquerRetraits()
{
  Integer nombre = 0;
  for (Integer i = 0; i < FNbRetraits; ++i)
  {
    // A copy: releasing a value may record further removals.
    const TypeCouple retrait = FRetraitsDifferes[IndiceTableau(i)];
    if (Egales(retrait.Valeur, FValeurDefaut))
      nombre += RetirerClef(retrait.Cle);
    else
    {
      Integer pos;
      if (ChercherCouple(retrait.Cle, retrait.Valeur, pos))
      {
        RetirerCouple(pos);
        ++nombre;
      }
    }
  }
  FNbRetraits = 0;
  return nombre;
}

extern template class TAssociationGenerique<Cardinal, Cardinal>;
extern template class TAssociationGenerique<String, Cardinal>;
extern template class TAssociationGenerique<TClass, TClass>;
extern template class TAssociationGenerique<TObject*, TClass>;
extern template class TAssociationGenerique<String, TObject*, TLiberationObjet>;
extern template class TAssociationGenerique<Cardinal, TObject*, TLiberationObjet>;
extern template class TAssociationGenerique<TClass, TObject*, TLiberationObjet>;
