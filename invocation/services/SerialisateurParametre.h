// Parameter serialisers: each parameter of a service method has one. It
// knows the value's size as the other side counts it, copies and clears the
// value in memory, holds a value outside the call in a container, and writes
// the value to a formatter and reads it back. Serialisers travel inside
// service descriptions, so each is a serialisable object with its settings.
//
// A serialiser made on this side knows the C++ type of its values (its
// operations table); one read from the other side knows only its settings,
// serves to check the other side's description against ours, and refuses to
// touch a value.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Guid.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_SerialisateurSansType_S,
               u"Le sérialiseur \"%s\" vient d'une description reçue : il ne peut pas traiter de valeur.");
XI_DECLARER_RS(RS_InterfaceParametreIncorrecte_S, u"Paramètre \"%s\" : l'objet reçu n'offre pas l'interface attendue.");
XI_DECLARER_RS(RS_ObjetParametreIncorrect_S_S, u"Paramètre \"%s\" : un objet de classe \"%s\" n'est pas attendu ici.");
XI_DECLARER_RS(RS_TailleSerialisateurIncorrecte_D, u"Taille de sérialiseur incorrecte (%0:d)");

// --- What a serialiser needs to know of a C++ type ---

// The operations on a value of one C++ type, in memory that is its own.
struct TypeOperationsValeur
{
  std::size_t Taille;
  std::size_t Alignement;
  void (*Construire)(void* AValeur);
  void (*Detruire)(void* AValeur);
  // Assignment: the former destination value is released by C++ itself.
  void (*Copier)(const void* ASource, void* ADestination);
  void (*Reinitialiser)(void* AValeur);
  // Dynamic arrays only: count, resize (new elements value-initialised),
  // address of element i.
  std::size_t (*Nombre)(const void* AValeur);
  void (*Redimensionner)(void* AValeur, std::size_t ANombre);
  void* (*Element)(void* AValeur, std::size_t AIndice);
  // Intf<I> only: the interface held (not counted), and the storing of an
  // interface that a query for I answered (its reference is taken over).
  IInterface* (*VersInterface)(const void* AValeur);
  void (*AdopterInterface)(void* AValeur, void* AInterfaceQuestionnee);
  // Object pointers only.
  TObject* (*VersObjet)(const void* AValeur);
  void (*DepuisObjet)(void* AValeur, TObject* AObjet);
  // A value whose image on the wire is not its memory (the sets): the
  // image of a raw serialiser's size, and the value rebuilt from one (bits
  // beyond the value's range are dropped).
  void (*VersOctets)(const void* AValeur, Byte* AOctets, std::size_t ATaille) = nullptr;
  void (*DepuisOctets)(const Byte* AOctets, std::size_t ATaille, void* AValeur) = nullptr;
  // A value that travels as a record of another C++ type (the sorted sets
  // travel as their count and their array): that type's operations, and
  // the conversions. DepuisImage raises EReadError on an image that breaks
  // the value's rules.
  const TypeOperationsValeur* Image = nullptr;
  void (*VersImage)(const void* AValeur, void* AImage) = nullptr;
  void (*DepuisImage)(const void* AImage, void* AValeur) = nullptr;
  // Open arrays only (a read-only view): a new storage of ANombre zero
  // elements, which the view AValeur is made to show; the returned owner
  // keeps the storage alive.
  std::shared_ptr<void> (*StockerElements)(void* AValeur, std::size_t ANombre) = nullptr;
  // Move assignment: a value just read takes its place without a copy.
  void (*Deplacer)(void* ASource, void* ADestination) = nullptr;
};

template <class T>
struct TEstVecteur : std::false_type
{
};
template <class E, class A>
struct TEstVecteur<std::vector<E, A>> : std::true_type
{
  using Element = E;
};

template <class T>
struct TEstIntf : std::false_type
{
};
template <class I>
struct TEstIntf<Intf<I>> : std::true_type
{
  using Interface = I;
};

template <class T>
const TypeOperationsValeur* OperationsValeur()
{
  static const TypeOperationsValeur operations = [] {
    TypeOperationsValeur o{sizeof(T),
                           alignof(T),
                           [](void* v) { new (v) T{}; },
                           [](void* v) { static_cast<T*>(v)->~T(); },
                           [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); },
                           [](void* v) { *static_cast<T*>(v) = T{}; },
                           nullptr,
                           nullptr,
                           nullptr,
                           nullptr,
                           nullptr,
                           nullptr,
                           nullptr};
    o.Deplacer = [](void* s, void* d) { *static_cast<T*>(d) = std::move(*static_cast<T*>(s)); };
    if constexpr (TEstIntf<T>::value)
    {
      using I = typename TEstIntf<T>::Interface;
      o.VersInterface = [](const void* v) -> IInterface* { return static_cast<const T*>(v)->Get(); };
      o.AdopterInterface = [](void* v, void* q) { *static_cast<T*>(v) = T::Adopter(static_cast<I*>(q)); };
    }
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_pointer_t<T>>)
    {
      o.VersObjet = [](const void* v) -> TObject* { return *static_cast<const T*>(v); };
      o.DepuisObjet = [](void* v, TObject* objet) { *static_cast<T*>(v) = static_cast<T>(objet); };
    }
    if constexpr (TEstVecteur<T>::value)
    {
      o.Nombre = [](const void* v) { return static_cast<const T*>(v)->size(); };
      o.Redimensionner = [](void* v, std::size_t n) {
        T& t = *static_cast<T*>(v);
        t.clear();
        t.resize(n);
      };
      o.Element = [](void* v, std::size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
    }
    return o;
  }();
  return &operations;
}

// The formatter as the counted interface that serialisable objects take
// (formatters are owned by their creator: the count only lends it).
inline Intf<IFormatter> CommeIntfFormateur(IFormatter& AFormateur)
{
  return Intf<IFormatter>(&AFormateur);
}

// --- Containers ---

class TSerialisateurParametre;

// One value held outside the call: its storage is owned by the container.
class TConteneurParametre : public TObject
{
  XI_DECLARER_CLASSE(TConteneurParametre, TObject)

  TConteneurParametre(String ANom, const TypeOperationsValeur* AOperations);
  ~TConteneurParametre() override;

  String FNom;
  void* FAdresseValeur = nullptr;
  // The kind value of an article number and kind, gathered from the call.
  Integer FGenre = 0;
  // The elements an open array read into this container shows.
  std::shared_ptr<void> FElementsTableauOuvert;

private:
  const TypeOperationsValeur* FOperations;
  // Small values live in the container itself.
  alignas(std::max_align_t) unsigned char FInterne[32];
  std::unique_ptr<std::max_align_t[]> FStockage;
};

// --- The interface ---

struct ISerialisateurParametre : virtual IInterface
{
  static constexpr TGUID IID = "{BAC53061-D6D5-4963-857D-48129418906F}"_guid;

  // A new container holding a zero value.
  virtual TConteneurParametre* CreerConteneur(StringView ANom) = 0;
  // Clears the value (releasing what it owns when asked) and frees the
  // container.
  virtual void DetruireConteneur(TConteneurParametre* AConteneur, Boolean ALibererValeur) = 0;
  // What the value needs from the call's other arguments (AAdresses: one
  // address per parameter of the method's description); nothing by default.
  virtual void LireAutresParametresSurPile(void* const* AAdresses, TConteneurParametre* AConteneur) = 0;
  virtual void EcrireAutresParametresSurPile(void* const* AAdresses, TConteneurParametre* AConteneur) = 0;
  virtual void CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst) = 0;
  virtual void ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur) = 0;
  virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter& AFormateur, Boolean ASurPlace) = 0;
  virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter& AFormateur, Boolean ASurPlace) = 0;
  // The value's size as the other side counts it (never sizeof here).
  virtual Integer TailleMemoire() = 0;

  // The same writes and reads straight on a value in memory; the
  // container operations are these on the container's value. A read
  // changes the value only when it succeeds as a whole.
  virtual void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                            TConteneurParametre* AConteneur) = 0;
  virtual void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) = 0;
  // The read into a value that nobody else sees yet (an element or a field
  // of a value being read): no intermediate copy is needed.
  virtual void LireDansValeurNeuve(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                   TConteneurParametre* AConteneur) = 0;

  // The serialiser's class and settings as they travel: two serialisers
  // with the same signature describe the same value on the wire.
  virtual std::vector<Byte> Signature() = 0;
  virtual TObject* Objet() = 0;
  // The value needs other arguments of the call (LireAutresParametresSurPile).
  virtual Boolean AvecAutresParametres() = 0;

protected:
  ~ISerialisateurParametre() = default;
};

// --- The family ---

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSTraceInfoInvocation
{
  XI_DECLARER_CLASSE(TSerialisateurParametre, TObjetSerialisable)

  explicit TSerialisateurParametre(Boolean ALibererSurZero = true);

  TConteneurParametre* CreerConteneur(StringView ANom) override;
  void DetruireConteneur(TConteneurParametre* AConteneur, Boolean ALibererValeur) override;
  void LireAutresParametresSurPile(void* const*, TConteneurParametre*) override {}
  void EcrireAutresParametresSurPile(void* const*, TConteneurParametre*) override {}
  // Assignment of the C++ value.
  void CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter& AFormateur, Boolean ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter& AFormateur, Boolean ASurPlace) override;
  // Reads into a fresh container, then assigns: the value changes only on
  // success.
  void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace, TConteneurParametre* AConteneur) override;
  void LireDansValeurNeuve(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                           TConteneurParametre* AConteneur) override
  {
    LireNouvelleValeur(AValeur, AFormateur, ASurPlace, AConteneur);
  }

  std::vector<Byte> Signature() override;
  TObject* Objet() override { return this; }
  Boolean AvecAutresParametres() override { return false; }

  // "Classe"; a descendant adds its own settings after.
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

  const TypeOperationsValeur* Operations() const { return FOperations; }
  void SetOperations(const TypeOperationsValeur* AOperations) { FOperations = AOperations; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // The operations table; raises for a serialiser read from the other side.
  const TypeOperationsValeur& OperationsVerifiees();
  // Reads the value into AValeur, which is a fresh zero value.
  virtual void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                                  TConteneurParametre* AConteneur) = 0;

  const TypeOperationsValeur* FOperations = nullptr;
};

// A fixed number of bytes: the value's memory image.
class TSerialisateurParametreRaw : public TSerialisateurParametre
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)

  explicit TSerialisateurParametreRaw(Boolean ALibererSurZero = true) : TSerialisateurParametre(ALibererSurZero) {}
  // For a C++ type whose memory image is its image on the wire.
  template <class T>
  static Intf<ISerialisateurParametre> Pour()
  {
    static_assert(std::is_trivially_copyable_v<T>);
    return CreerAvec(static_cast<Integer>(sizeof(T)), OperationsValeur<T>());
  }
  // ATaille is the size on the wire; a value whose image there is not its
  // memory has operations that convert it (TypeOperationsValeur::VersOctets).
  static Intf<ISerialisateurParametre> CreerAvec(Integer ATaille, const TypeOperationsValeur* AOperations);

  Integer TailleMemoire() override { return FTaille; }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;
  void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace, TConteneurParametre* AConteneur) override;
  // The value's memory is its image on the wire, byte for byte: arrays of
  // such values are written and read in one block.
  Boolean ImageMemoire() const;

  // Taille.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

  Integer FTaille = 0;

private:
  Byte* TamponImage(Byte* ATampon, std::size_t ATailleTampon, std::vector<Byte>& AGrand) const;
};

// A String.
class TSerialisateurParametreString : public TSerialisateurParametre
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)

  explicit TSerialisateurParametreString(Boolean ALibererSurZero = true);

  Integer TailleMemoire() override { return 4; }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;
};

// The other side's wide string: held as a String here, written the same way.
class TSerialisateurParametreWideString : public TSerialisateurParametreString
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametreString)

  using TSerialisateurParametreString::TSerialisateurParametreString;
};

// An object of a serialisable class, held as a TObject* (nil allowed). The
// class expected is local knowledge: a read object of another class is
// refused and freed.
class TSerialisateurParametreObject : public TSerialisateurParametre
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)

  explicit TSerialisateurParametreObject(Boolean ALibererSurZero = true);
  // Values held in a T* of a serialisable class T.
  template <class T>
  static Intf<ISerialisateurParametre> Pour()
  {
    return CreerAvec(&T::InfoClasse, OperationsValeur<T*>());
  }
  static Intf<ISerialisateurParametre> CreerAvec(TClass AClasse, const TypeOperationsValeur* AOperations);

  Integer TailleMemoire() override { return 4; }
  void CopierMemoire(const void* APtrSrc, void* APtrDst, Boolean ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, Boolean ALibererValeur) override;
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;
  void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace, TConteneurParametre* AConteneur) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

  TClass FClasse = nullptr;
};

// An interface, held as an Intf<IInterface> on the interface of the GUID.
class TSerialisateurParametreInterface : public TSerialisateurParametre
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)

  explicit TSerialisateurParametreInterface(Boolean ALibererSurZero = true) : TSerialisateurParametre(ALibererSurZero)
  {
  }
  // Values held in an Intf<I> of the interface I whose GUID this is.
  static Intf<ISerialisateurParametre> CreerAvec(const TGUID& AGuid, const TypeOperationsValeur* AOperations);

  Integer TailleMemoire() override { return 4; }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;
  void LireValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace, TConteneurParametre* AConteneur) override;

  // The GUID.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) override;

  const TGUID& Guid() const { return FGuid; }

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;

  TGUID FGuid;
};

// A Cardinal; the plain class writes nothing (its descendants translate).
class TSerialisateurParametreCardinal : public TSerialisateurParametre
{
  XI_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)

  explicit TSerialisateurParametreCardinal(Boolean ALibererSurZero = true);

  Integer TailleMemoire() override { return 4; }
  void EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                    TConteneurParametre* AConteneur) override;

protected:
  void LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean ASurPlace,
                          TConteneurParametre* AConteneur) override;
};
