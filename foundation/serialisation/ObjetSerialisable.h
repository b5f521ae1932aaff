// The ready-made base of serialisable objects, and the factories that let a
// reader recreate one from the name of its class.
#pragma once

#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/serialisation/Serialisation.h"

#include <type_traits>

// A class's virtual constructor: makes an instance of that very class.
using TypeConstructeurSerialisable = TObject* (*)(Boolean libererSurZero);

struct TypeConstructionSerialisable
{
  TClass Classe = nullptr;
  TypeConstructeurSerialisable Constructeur = nullptr; // none for an abstract class
};

// The virtual constructor of T: T(libererSurZero), or T() for a class whose
// instances are never counted; none when T cannot be made that way.
template <class T>
constexpr TypeConstructeurSerialisable ConstructeurSerialisable()
{
  if constexpr (std::is_abstract_v<T>)
    return nullptr;
  else if constexpr (std::is_constructible_v<T, Boolean>)
    return [](Boolean libererSurZero) -> TObject* { return Creer<T>(libererSurZero); };
  else if constexpr (std::is_default_constructible_v<T>)
    return [](Boolean) -> TObject* { return Creer<T>(); };
  else
    return nullptr;
}

// Attaches the factories of a family of serialisable classes to a class's
// meta-information.
using TypeDeclarationFabriques = void (*)(TClass classe, TypeConstructeurSerialisable constructeur,
                                          const Intf<IMetaInfoClasse>& metaInfo);

// The class's meta-information, on first demand with the factories
// declarer attaches (none for a class without constructor, nor on a
// meta-information that has a factory already). Takes the registry's lock.
Intf<IMetaInfoClasse> DeclarerMetaInfoClasseSerialisable(TClass classe, TypeConstructeurSerialisable constructeur,
                                                         TypeDeclarationFabriques declarer);

// The meta-information of an instance's class, as above. A class that did
// not declare its own virtual constructor would be recreated as its parent:
// it gets no factory.
Intf<IMetaInfoClasse> DeclarerMetaInfoClasseInstance(TClass classe, const TypeConstructionSerialisable& construction,
                                                     TypeDeclarationFabriques declarer);

// Placed first in the body of a serialisable class in place of
// XI_DECLARER_CLASSE: also gives the class its virtual constructor, so that its
// meta-information gets a factory that makes this class (a descendant
// declared with the plain macro gets none rather than its parent's).
#define XI_DECLARER_CLASSE_SERIALISABLE(NomClasse, ClasseParente)                                                      \
  XI_DECLARER_CLASSE(NomClasse, ClasseParente)                                                                         \
  TypeConstructionSerialisable ConstructionVirtuelle() const override                                                  \
  {                                                                                                                    \
    return {&InfoClasse, ConstructeurSerialisable<NomClasse>()};                                                       \
  }                                                                                                                    \
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse()                                                                \
  {                                                                                                                    \
    return DeclarerMetaInfoClasseDe(&InfoClasse, ConstructeurSerialisable<NomClasse>());                               \
  }                                                                                                                    \
                                                                                                                       \
public:

// Made by TObjetSerialisable: Instancier gives an owned instance,
// InstancierAvecLiberation one that frees itself on its last release when
// asked.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurObjetSerialisable
{
  XI_DECLARER_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)

  TInstanciateurObjetSerialisable(TClass classe, TypeConstructeurSerialisable constructeur);

  TObject* Instancier() override { return InstancierAvecLiberation(false); }
  TObject* InstancierAvecLiberation(Boolean libererSurZero) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TypeConstructeurSerialisable FConstructeur;
};

class TObjetSerialisable : public TObjetInterfacable, public virtual IFSComplet, public virtual IAvecMetaInfoClasse
{
  XI_DECLARER_CLASSE(TObjetSerialisable, TObjetInterfacable)

  // The class's virtual constructor: each descendant's comes with
  // XI_DECLARER_CLASSE_SERIALISABLE.
  virtual TypeConstructionSerialisable ConstructionVirtuelle() const
  {
    return {&InfoClasse, ConstructeurSerialisable<TObjetSerialisable>()};
  }
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse()
  {
    return DeclarerMetaInfoClasseDe(&InfoClasse, ConstructeurSerialisable<TObjetSerialisable>());
  }

  // The virtual constructor through which factories make instances.
  explicit TObjetSerialisable(Boolean libererSurZero);

  // Nothing here: a descendant writes (reads) its inherited part first,
  // then its own fields.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

  // Attaches to metaInfo two factories of the class: under IInstanciateur and
  // under IInstanciateurObjetSerialisable.
  static void DeclarerExtensions(TClass classe, TypeConstructeurSerialisable constructeur,
                                 const Intf<IMetaInfoClasse>& metaInfo);
  // The class's meta-information, with its factories declared on first
  // demand (none for a class without constructor).
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasseDe(TClass classe, TypeConstructeurSerialisable constructeur);

  // Declares the class of the instance on the way.
  Intf<IMetaInfoClasse> GetMetaInfoClasse() override;

  // The content of a class that has none: one Boolean False.
  static void SerialiserVide(const Intf<IFormatter>& formatter);
  static void DeserialiserVide(const Intf<IFormatter>& formatter);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};
