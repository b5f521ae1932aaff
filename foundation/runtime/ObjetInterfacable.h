// The interfaced object root: objects that implement their interfaces' reference
// counting themselves, may or may not free themselves on their last release,
// and can be aggregated into a container that then counts their references.
#pragma once

#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Objet.h"

#include <memory>
#include <vector>

struct IAvecConteneur : virtual IInterface
{
  static constexpr TGUID IID = "{9F05F894-1D75-4419-9290-49726A62FAA8}"_guid;

  virtual Intf<IInterface> GetConteneur() = 0;
  // Fails, changing nothing, when a container is already set.
  virtual Boolean SetConteneur(const Intf<IInterface>& conteneur, Boolean delegation) = 0;
};

class TObjetInterfacable : public TObject, public virtual IAvecConteneur
{
  XI_DECLARER_CLASSE(TObjetInterfacable, TObject)

  // True: the release that brings the count to 0 frees the object.
  // False: the owner frees it; references are only lent.
  explicit TObjetInterfacable(Boolean libererSurZero);
  ~TObjetInterfacable() override;

  HRESULT QueryInterface(const TGUID& iid, void** objet) override;
  Integer _AddRef() override;
  Integer _Release() override;

  Intf<IInterface> GetConteneur() override;
  Boolean SetConteneur(const Intf<IInterface>& conteneur, Boolean delegation) override;

  void DesactiverLiberationAuto() { FLibererSurZero = false; }
  // An owned object handed over to its references: the release that
  // brings the count to 0 frees it from now on.
  void ActiverLiberationAuto() { FLibererSurZero = true; }

  void AfterConstruction() override;
  void BeforeDestruction() override;

  // The object's basic interface: what a query for IInterface answers.
  IInterface* InterfaceDeBase() { return static_cast<IInterface*>(this); }

  Integer CompteurReferences() const { return FCompteurReferences; }
  Boolean LibererSurZero() const { return FLibererSurZero; }

  friend void LibererObjet(TObjetInterfacable* objet);
  friend class TGardeObjet;

protected:
  // Looks the GUID up among the interfaces the class offers; a descendant
  // adds its own with OffrirInterfaces and then asks its parent.
  virtual Boolean TrouverInterface(const TGUID& iid, void** objet);

  // An explicit free while counted references remain defers the destruction
  // to the last release, so that no release ever reaches a destroyed object.
  void Detruire() override;

private:
  // Lets a release that forwards to the container learn whether the object
  // itself was destroyed meanwhile (the container may free its parts).
  struct TemoinDestruction
  {
    Boolean Detruit = false;
    TemoinDestruction* Precedent = nullptr;
  };

  static constexpr Cardinal SignatureVivant = 0x0B1E7A11u;

  Cardinal FSignature = SignatureVivant;
  Integer FCompteurReferences = 0;
  IInterface* FConteneur = nullptr; // not counted
  Boolean FDelegationInterfaces = false;
  Boolean FLibererSurZero;
  Boolean FConstruit = false;
  Boolean FEnDestruction = false;
  TemoinDestruction* FTemoins = nullptr;
};

// Frees an object that may still be referenced: at once when nothing holds
// it, otherwise on the release that brings its count to 0.
void LibererObjet(TObjetInterfacable* objet);

// Holds an interfaced object while its interfaces are asked for and used:
// the queries' references come and go under the hold, and giving the hold
// back never frees the object, even one that nothing held before (a counted
// object just created, or one its owner only lends). A free asked for while
// the hold lasts is carried out when it is given back. The hold is taken on
// what counts the references: the outermost container of an aggregated part.
class TGardeObjet
{
public:
  explicit TGardeObjet(TObjetInterfacable* objet);
  ~TGardeObjet();
  TGardeObjet(const TGardeObjet&) = delete;
  TGardeObjet& operator=(const TGardeObjet&) = delete;

private:
  // The object that counts; nil when FAutre holds.
  TObjetInterfacable* FCompteur = nullptr;
  // A container of another kind, held the ordinary way.
  IInterface* FAutre = nullptr;
  Boolean FLibererSurZeroAvant = false;
};

// The outermost container of an interface, or the interface itself.
Intf<IInterface> ConteneurRacine(const Intf<IInterface>& interface);

struct IInterfaceExtensible : virtual IInterface
{
  static constexpr TGUID IID = "{E9500582-8844-43F5-AF12-3923B0E5892D}"_guid;

  virtual Boolean AjouterExtension(const TGUID& iid, const Intf<IAvecConteneur>& extension) = 0;
};

// An object that aggregates extensions looked up by interface GUID. Each
// extension becomes a part of this object and dies with it.
class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible
{
  XI_DECLARER_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)

  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;

  Boolean AjouterExtension(const TGUID& iid, const Intf<IAvecConteneur>& extension) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  struct TExtension
  {
    TGUID Iid;
    void* Interface;           // the extension's interface for Iid
    IAvecConteneur* Extension; // the same object, for its lifetime
  };
  // Few per object, so a vector; made on the first registration.
  std::unique_ptr<std::vector<TExtension>> FExtensions;
};

// Base of classes that carry only class-level operations.
class TClasseNonInstanciable : public TObject
{
  XI_DECLARER_CLASSE(TClasseNonInstanciable, TObject)
};

// A class that manages process-wide state and releases it at shutdown.
struct TInfoClasseFinalisable
{
  const char* Nom;
  void (*Finaliser)();
};
using TypeClasseFinalisable = const TInfoClasseFinalisable*;

class TClasseFinalisable : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TClasseFinalisable, TClasseNonInstanciable)

  // A singleton calls this once, when it creates its global instance.
  static void EnregistrerFinalisation(TypeClasseFinalisable classe);

  // Finalises the registered classes, last registered first. A finaliser may
  // register further classes, which then run next; after more than 100 such
  // growths the run stops. Called by the foundation's finalisation.
  static void FinaliserClasses();

  static std::size_t NombreClassesEnregistrees();
};
