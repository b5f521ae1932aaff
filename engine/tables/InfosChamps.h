// Field descriptions of the tables' record types. Tables never name a
// record's fields in code: indexes, references between tables, sort and
// computed fields and the debug dumps find them by name. A record type
// declares its fields once, beside the struct, by a function naming each
// member through a member pointer (the compiler checks offsets and types);
// from that declaration CreerInfosChamps builds the flat list of field
// descriptions, nested records and the elements of arrays indexed by an
// enumeration included, each with the comparer, serialiser and text form the
// per-type registries give its type.
//
// docs/ARCHITECTURE.md ("Records, sets and typed families") shows a
// declaration.
#pragma once

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/SerialiseursTypes.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

XI_DECLARER_EXCEPTION(EExceptionErreurCreationIndex, Exception);

XI_DECLARER_RS(RS_ChampInexistant_S,
               u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ");
XI_DECLARER_RS(RS_ChampSansComparateur_S,
               u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"");
XI_DECLARER_RS(RS_ComparaisonSansComparateur_S, u"Comparaison impossible : pas de comparateur pour le champ \"%s\"");
XI_DECLARER_RS(RS_ChampDecritDeuxFois_S, u"Le champ \"%s\" est décrit deux fois");

// --- Declaring a record type's fields ---

// An enumeration's type and the declared names of its values, lowest to
// highest.
struct TDescriptionEnumeration
{
  const TTypeInfo* Info;
  TStringDynArray NomsValeurs;
};

struct TDescriptionRecord;

// One declared field of a record type, as Champ and ChampTableau build it.
struct TDescriptionChamp
{
  String Nom;
  // From the start of the record.
  Integer Offset = 0;
  // -1 when the field has no type description.
  Integer Taille = -1;
  const TTypeInfo* TypeInfo = nullptr;
  // A field whose type is a described record: that record's fields.
  const TDescriptionRecord* Record = nullptr;
  // A fixed array indexed by an enumeration: the enumeration, then the
  // type, size and (for described records) fields of its elements.
  const TDescriptionEnumeration* Index = nullptr;
  const TTypeInfo* TypeElement = nullptr;
  Integer TailleElement = -1;
  const TDescriptionRecord* RecordElement = nullptr;
};

// The fields of a record type in declaration order. Info is the type
// description a field of this record type gets, unless the type declares
// its own (TDeclarationType).
struct TDescriptionRecord
{
  TTypeInfo Info;
  std::vector<TDescriptionChamp> Champs;

  TDescriptionRecord(const char* ANom, std::initializer_list<TDescriptionChamp> AChamps)
    : Info{TypeGenre::tkRecord, ANom}, Champs(AChamps)
  {
  }
};

// A record type is described by DecrireRecord(const T*), an enumeration by
// DecrireEnumeration(const E*), both found beside the type.
template <class T>
concept RecordDecrit = requires(const T* p)
{
  {
    DecrireRecord(p)
    } -> std::same_as<const TDescriptionRecord&>;
};

template <class E>
concept EnumerationDecrite = requires(const E* p)
{
  {
    DecrireEnumeration(p)
    } -> std::same_as<const TDescriptionEnumeration&>;
};

template <class T>
concept TypeScalaireDecrit = requires
{
  TInfoTypeScalaire<T>::Info;
};

template <class>
inline constexpr bool ToujoursFaux = false;

// The description an array type gets when it is not expanded.
template <class M>
struct TInfoTypeTableauFixe
{
  static constexpr TTypeInfo Info{TypeGenre::tkArray, "array"};
};

// The type description of a member of type M: its own declaration first,
// then the scalar, enumeration, record and array descriptions. A type with
// none is refused at compile time; such a member is declared with an
// explicit description (nil for none).
template <class M>
const TTypeInfo* InfoTypeChamp()
{
  if constexpr (TypeAvecDeclaration<M>)
    return InfoTypeDe<M>();
  else if constexpr (TypeScalaireDecrit<M>)
    return TypeInfo<M>();
  else if constexpr (EnumerationDecrite<M>)
    return DecrireEnumeration(static_cast<const M*>(nullptr)).Info;
  else if constexpr (RecordDecrit<M>)
    return &DecrireRecord(static_cast<const M*>(nullptr)).Info;
  else if constexpr (std::is_array_v<M>)
    return &TInfoTypeTableauFixe<M>::Info;
  else
    static_assert(ToujoursFaux<M>, "no type description: describe the type or give one to Champ");
}

// A value-initialised record, so that member offsets are measured on a real
// object.
template <class T>
const T& ModeleRecord()
{
  static const T modele{};
  return modele;
}

template <class T, class M>
Integer OffsetMembre(M T::*AMembre)
{
  static_assert(std::is_standard_layout_v<T>, "a record type is a plain struct");
  const T& modele = ModeleRecord<T>();
  return static_cast<Integer>(reinterpret_cast<const Byte*>(std::addressof(modele.*AMembre)) -
                              reinterpret_cast<const Byte*>(std::addressof(modele)));
}

// A field with an explicit type description: a TDateTime (a Double to the
// compiler), or nil for a field that has none.
template <class T, class M>
TDescriptionChamp Champ(StringView ANom, M T::*AMembre, const TTypeInfo* AType)
{
  TDescriptionChamp c;
  c.Nom = String(ANom);
  c.Offset = OffsetMembre(AMembre);
  c.TypeInfo = AType;
  c.Taille = AType ? static_cast<Integer>(sizeof(M)) : -1;
  if constexpr (RecordDecrit<M>)
    if (AType && AType->Genre == TypeGenre::tkRecord)
      c.Record = &DecrireRecord(static_cast<const M*>(nullptr));
  return c;
}

// A field whose description follows from its type; a described record
// brings its own fields, named "Champ.SousChamp".
template <class T, class M>
TDescriptionChamp Champ(StringView ANom, M T::*AMembre)
{
  return Champ(ANom, AMembre, InfoTypeChamp<M>());
}

// A fixed array V[N] indexed by the enumeration E: one more description
// per element, named "Tableau[Valeur]" after E's declared value names.
template <class E, class T, class V, std::size_t N>
TDescriptionChamp ChampTableau(StringView ANom, V (T::*AMembre)[N])
{
  static_assert(EnumerationDecrite<E>, "the index enumeration needs its DecrireEnumeration");
  const TDescriptionEnumeration& e = DecrireEnumeration(static_cast<const E*>(nullptr));
  XI_VERIFIE(e.Info && e.Info->Genre == TypeGenre::tkEnumeration &&
               e.Info->MaxValue - e.Info->MinValue + 1 == static_cast<Int64>(e.NomsValeurs.size()),
             "an enumeration's names cover its values");
  XI_VERIFIE(e.NomsValeurs.size() == N, "an array indexed by an enumeration has one element per value");
  TDescriptionChamp c = Champ(ANom, AMembre);
  c.Index = &e;
  c.TypeElement = InfoTypeChamp<V>();
  c.TailleElement = static_cast<Integer>(sizeof(V));
  if constexpr (RecordDecrit<V>)
    c.RecordElement = &DecrireRecord(static_cast<const V*>(nullptr));
  return c;
}

// --- Field descriptions ---

class TInfosChamps;
class TDebugStream;

// One field of a record type: a plain object owned by its TInfosChamps.
class TInfoChamp : public TObject
{
  XI_DECLARER_CLASSE(TInfoChamp, TObject)

  // The kind follows from the type (unknown without one); the comparer,
  // serialiser and text form come from the registries for (type, size).
  TInfoChamp(TInfoChamp* AParent, StringView ANom, Integer AOffset, Integer ASize, const TTypeInfo* ATypeInfo);

  // "Parent.Champ", "Tableau[Valeur]".
  const String& NomChamp() const { return FNomChamp; }
  // The enclosing record or array field; nil at the top level.
  TInfoChamp* Parent() const { return FParent; }
  // From the start of the record content, at any depth.
  Integer Offset() const { return FOffset; }
  // -1 without a type description.
  Integer Size() const { return FSize; }
  const TTypeInfo* GetTypeInfo() const { return FTypeInfo; }
  TypeGenre TypeKind() const { return FTypeKind; }

  TComparateur_ Comparateur() const { return FComparateur; }
  void SetComparateur(TComparateur_ AComparateur) { FComparateur = AComparateur; }
  TSerialiseur_ Serialiseur() const { return FSerialiseur; }
  void SetSerialiseur(TSerialiseur_ ASerialiseur) { FSerialiseur = ASerialiseur; }

  // Some ancestor has a text form (and so shows this field's value).
  Boolean Parent_Has_Repr() const;

  // The text of this field's value in the content at AData: its text form,
  // else a generic rendering of its type. Never raises: a rendering that
  // fails gives "<Invalide, exception dans TInfoChamp.StrContenuChamp>".
  String StrContenuChamp(const void* AData) const;

  // "Nom @4 : tkUString".
  String ToString() const;

private:
  friend class TInfosChamps;

  // The value is compared through its comparer rather than byte for byte:
  // a text (whose bytes may be a reference, and whose case does not count),
  // a dynamic array (whose bytes are a reference) or a type that declares
  // its own comparer.
  Boolean ComparerParValeur() const;
  // By the field's comparer; a dynamic array without one element by element
  // through its element type's. EInvalidOperation when neither exists.
  Boolean ValeursDifferentes(const void* AContenu1, const void* AContenu2) const;

  String FNomChamp;
  TInfoChamp* FParent;
  Integer FOffset;
  Integer FSize;
  const TTypeInfo* FTypeInfo;
  TypeGenre FTypeKind;
  TComparateur_ FComparateur;
  TSerialiseur_ FSerialiseur;
  TClassStringReprDecl FStringRepr;
  // For an array indexed by an enumeration: the value names, lowest first.
  TStringDynArray FValeursEnum;
};

using TInfoChampDynArray = std::vector<TInfoChamp*>;

// Whether any field of A is also in B (the same description).
Boolean ContientUnDesChamps(const TInfoChampDynArray& A, const TInfoChampDynArray& B);

// mfRaw: every field; mfStd: the displayable ones (a record with a text form
// shows as one value and hides its fields, one without is replaced by them).
enum class TypeModeFiltreChamps : Byte
{
  mfRaw,
  mfStd
};

// The descriptions of one record type.
class TInfosChamps : public TObject
{
  XI_DECLARER_CLASSE(TInfosChamps, TObject)

  TInfosChamps() = default;

  // The description of that full name, whatever its case; nil when unknown.
  TInfoChamp* GetInfoChamp(StringView ANomChamp) const;
  // The same on a catalogue that may be nil (then nil).
  static TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, StringView ANomChamp);
  // "Tableau[*]" (or "Tableau[*].Champ"): one entry per value of the array's
  // enumeration, nil where no such field; empty when Tableau is no array
  // indexed by an enumeration. Without "[*]": the one lookup.
  TInfoChampDynArray GetChamps(StringView ANomChamp) const;
  // Every description, in creation order.
  TInfoChampDynArray GetListeChamps() const;

  // One text per description: "Nom:valeur" with AAvecNomChamp, else "valeur".
  TStringDynArray StrContenu(const void* AData, Boolean AAvecNomChamp) const;
  // The descriptions whose values differ between the two contents, in
  // creation order. Texts, dynamic arrays and types that declare their own
  // comparer are compared by value, through the field's comparer (so
  // "Dupont" and "DUPONT" do not differ, nor two copies of one byte array);
  // a record or array holding such fields differs when one of its fields
  // does; any other field differs when its bytes do.
  TInfoChampDynArray CompareContenus(const void* AContenu1, const void* AContenu2) const;

  void AjouterNomsChamps(TDebugStream* AListe, TypeModeFiltreChamps AFiltre) const;
  void AjouterStrContenu(const void* AData, TDebugStream* AListe, TypeModeFiltreChamps AFiltre) const;
  // "<>" per field: the placeholder of an article that does not exist.
  void AjouterContenuInexistant(TDebugStream* AListe, TypeModeFiltreChamps AFiltre) const;

  // Every description's ToString followed by "; ".
  String ToString() const;

private:
  friend Possede<TInfosChamps> CreerInfosChamps(const TDescriptionRecord* ARecord);

  // Adds the fields of ARecord, at ABase from the content's start, named
  // APrefixe + declared name; sub-fields follow their field.
  void AjouterDescriptions(TInfoChamp* AParent, const TDescriptionRecord* ARecord, Integer ABase,
                           const String& APrefixe);
  // Registers a new description under its lower-case full name; a name
  // already taken raises EInvalidOperation.
  TInfoChamp* Enregistrer(Possede<TInfoChamp> AChamp);

  // Not owning.
  std::unordered_map<String, TInfoChamp*> FChampsParNom;
  std::vector<Possede<TInfoChamp>> FChamps;
};

// The descriptions of a record type; none for nil.
Possede<TInfosChamps> CreerInfosChamps(const TDescriptionRecord* ARecord);

template <RecordDecrit T>
Possede<TInfosChamps> CreerInfosChamps()
{
  return CreerInfosChamps(&DecrireRecord(static_cast<const T*>(nullptr)));
}

// --- Field comparers ---

// One field of a comparer.
struct TypeComparateur
{
  TInfoChamp* FField = nullptr;
  Integer FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  // Descending on this field.
  Boolean FInverse = false;

  // An entry without a function raises EInvalidOperation rather than call
  // nothing.
  Integer AppliquerComparateur(const void* a, const void* b) const
  {
    if (!FComparateur)
      LeverSansComparateur();
    const Integer r = FComparateur(static_cast<const Byte*>(a) + FOffset, static_cast<const Byte*>(b) + FOffset);
    return FInverse ? -r : r;
  }

  // "(nil)", "Nom" or "!Nom".
  String ToString() const;

private:
  [[noreturn]] void LeverSansComparateur() const;
};

// Compares two record contents field by field, in the order given.
class TComparateurChamps : public TObject
{
  XI_DECLARER_CLASSE(TComparateurChamps, TObject)

  // One comparison per name; a leading "!" makes it descending. An unknown
  // name or a field without comparer raises EExceptionErreurCreationIndex.
  TComparateurChamps(TTableauOuvert<String> ANoms, const TInfosChamps* AInfos);
  // One ascending comparison per description; a nil description gives an
  // entry without function.
  explicit TComparateurChamps(TTableauOuvert<TInfoChamp*> AChamps);

  static Possede<TComparateurChamps> CreerDepuisChamps(TTableauOuvert<String> ANoms, const TInfosChamps* AInfos);
  static Possede<TComparateurChamps> CreerDepuisInfosChamps(TTableauOuvert<TInfoChamp*> AChamps);

  // On the first ALevel fields (all of them when ALevel <= 0): the first
  // non-zero result, else 0.
  Integer ComparerArticles(const void* ARecord1, const void* ARecord2, Integer ALevel) const
  {
    const Integer n = ALevel <= 0 || ALevel > FNbChamps ? FNbChamps : ALevel;
    for (Integer i = 0; i < n; ++i)
      if (const Integer r = FComparateurs[static_cast<std::size_t>(i)].AppliquerComparateur(ARecord1, ARecord2))
        return r;
    return 0;
  }

  // On the field of that 0-based position alone (descending when declared
  // so).
  Integer ComparerChamp(Integer AIndice, const void* ARecord1, const void* ARecord2) const
  {
    return FComparateurs[static_cast<std::size_t>(AIndice)].AppliquerComparateur(ARecord1, ARecord2);
  }
  // Whether the field of that position is declared descending.
  Boolean ChampInverse(Integer AIndice) const { return FComparateurs[static_cast<std::size_t>(AIndice)].FInverse; }

  // The fields whose comparison is not 0, in comparer order.
  TInfoChampDynArray CompareContenus_(const void* AContenu1, const void* AContenu2) const;
  // The same, skipping entries without function.
  TInfoChampDynArray CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const;

  TInfoChampDynArray GetChamps() const;
  Integer NbChamps() const { return FNbChamps; }

  // "[Genre, !Date]".
  String ToString() const;

private:
  std::vector<TypeComparateur> FComparateurs;
  Integer FNbChamps = 0;
};

// --- Debug stream ---

// A growable byte stream of strings, each a 32-bit little-endian byte count
// then that many bytes of UTF-8: what the debug dumps hand to a debugger.
class TDebugStream : public TMemoryStream
{
  XI_DECLARER_CLASSE(TDebugStream, TMemoryStream)

  TDebugStream() = default;

  void AjouterChaine(StringView AChaine);

  // The strings of a raw buffer of ATaille bytes, in order. Reading stops at
  // the first record that does not fit whole in the buffer (its count, or
  // its bytes) or whose count is negative.
  static TStringDynArray Decoder(const void* ABuffer, Integer ATaille);
};
