#include "foundation/runtime/ObjetInterfacable.h"

#include "foundation/runtime/Assertion.h"

#include <algorithm>
#include <climits>
#include <mutex>

TObjetInterfacable::TObjetInterfacable(Boolean libererSurZero) : FLibererSurZero(libererSurZero)
{
}

TObjetInterfacable::~TObjetInterfacable()
{
  XI_ASSERT(FSignature == SignatureVivant, "interfaced object destroyed twice");
  XI_ASSERT(FCompteurReferences == 0 || !FConstruit, "interfaced object destroyed while counted references remain");
  for (TemoinDestruction* t = FTemoins; t; t = t->Precedent)
    t->Detruit = true;
  FConteneur = nullptr;
  FSignature = 0;
}

void TObjetInterfacable::AfterConstruction()
{
  inherited::AfterConstruction();
  FConstruit = true;
}

void TObjetInterfacable::BeforeDestruction()
{
  FEnDestruction = true;
  FLibererSurZero = false;
  inherited::BeforeDestruction();
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& iid, void** objet)
{
  if (FDelegationInterfaces && FConteneur)
    return FConteneur->QueryInterface(iid, objet);
  *objet = nullptr;
  return TrouverInterface(iid, objet) ? S_OK : E_NOINTERFACE;
}

Boolean TObjetInterfacable::TrouverInterface(const TGUID& iid, void** objet)
{
  *objet = nullptr;
  return OffrirInterfaces<IInterface, IAvecConteneur>(this, iid, objet);
}

Integer TObjetInterfacable::_AddRef()
{
  XI_ASSERT(FSignature == SignatureVivant, "reference added to a destroyed object");
  if (FConteneur)
    return FConteneur->_AddRef();
  XI_VERIFIE(FCompteurReferences < INT_MAX, "reference count overflow");
  return ++FCompteurReferences;
}

Integer TObjetInterfacable::_Release()
{
  XI_ASSERT(FSignature == SignatureVivant, "reference released on a destroyed object");
  Integer resultat;
  if (FConteneur)
  {
    TemoinDestruction temoin{false, FTemoins};
    FTemoins = &temoin;
    try
    {
      resultat = FConteneur->_Release();
    }
    catch (...)
    {
      if (!temoin.Detruit)
        FTemoins = temoin.Precedent;
      return -1;
    }
    // The container may have destroyed this object while releasing itself.
    if (temoin.Detruit)
      return resultat;
    FTemoins = temoin.Precedent;
  }
  else
  {
    XI_ASSERT(FCompteurReferences > 0, "reference released below zero");
    resultat = --FCompteurReferences;
  }
  if (resultat == 0 && FLibererSurZero && FConstruit)
  {
    try
    {
      inherited::Detruire();
    }
    catch (...)
    {
      // A failing destructor must not escape through an interface release.
    }
  }
  return resultat;
}

void TObjetInterfacable::Detruire()
{
  if (!FConteneur && FCompteurReferences > 0)
  {
    FLibererSurZero = true;
    FConstruit = true;
    return;
  }
  inherited::Detruire();
}

Intf<IInterface> TObjetInterfacable::GetConteneur()
{
  return Intf<IInterface>(FConteneur);
}

Boolean TObjetInterfacable::SetConteneur(const Intf<IInterface>& conteneur, Boolean delegation)
{
  if (FConteneur)
    return false;
  FConteneur = conteneur.Get();
  if (FConteneur)
    for (Integer i = 0; i < FCompteurReferences; ++i)
      FConteneur->_AddRef();
  FCompteurReferences = 0;
  FDelegationInterfaces = delegation;
  return true;
}

void LibererObjet(TObjetInterfacable* objet)
{
  if (!objet)
    return;
  if (objet->FConstruit && !objet->FConteneur && objet->FCompteurReferences == 0)
    Liberer(objet);
  else
    objet->FLibererSurZero = true;
}

TGardeObjet::TGardeObjet(TObjetInterfacable* objet)
{
  // Queries alone would count on the container: the hold goes there too.
  while (objet && objet->FConteneur)
  {
    auto* conteneur = dynamic_cast<TObjetInterfacable*>(objet->FConteneur);
    if (!conteneur)
    {
      FAutre = objet->FConteneur;
      FAutre->_AddRef();
      return;
    }
    objet = conteneur;
  }
  FCompteur = objet;
  if (!FCompteur)
    return;
  XI_ASSERT(FCompteur->FSignature == TObjetInterfacable::SignatureVivant, "hold on a destroyed object");
  XI_VERIFIE(FCompteur->FCompteurReferences < INT_MAX, "reference count overflow");
  FLibererSurZeroAvant = FCompteur->FLibererSurZero;
  ++FCompteur->FCompteurReferences;
}

TGardeObjet::~TGardeObjet()
{
  if (FAutre)
  {
    FAutre->_Release();
    return;
  }
  if (!FCompteur)
    return;
  XI_ASSERT(FCompteur->FCompteurReferences > 0, "reference released below zero");
  // Counted before the hold, the object stays as it was found. Owned, it
  // became counted only by an explicit free made meanwhile, deferred to
  // this release.
  if (--FCompteur->FCompteurReferences == 0 && FCompteur->FLibererSurZero && !FLibererSurZeroAvant)
    LibererObjet(FCompteur);
}

Intf<IInterface> ConteneurRacine(const Intf<IInterface>& interface)
{
  Intf<IAvecConteneur> avecConteneur = interface.Query<IAvecConteneur>();
  if (!avecConteneur)
    return interface;
  if (Intf<IInterface> conteneur = avecConteneur->GetConteneur())
    return ConteneurRacine(conteneur);
  return avecConteneur;
}

// --- TObjetInterfacableExtensible ---

TObjetInterfacableExtensible::~TObjetInterfacableExtensible()
{
  if (!FExtensions)
    return;
  // Each extension counts its references on this object: one reference taken
  // here and released through the extension brings the count back to 0, which
  // frees an extension that is free-on-last-release (this object is not freed
  // again: its destruction has cleared its own free-on-zero flag).
  for (const TExtension& e : *FExtensions)
  {
    _AddRef();
    e.Extension->_Release();
  }
  FExtensions.reset();
}

Boolean TObjetInterfacableExtensible::AjouterExtension(const TGUID& iid, const Intf<IAvecConteneur>& extension)
{
  if (!extension)
    return false;
  if (!FExtensions)
    FExtensions = std::make_unique<std::vector<TExtension>>();
  void* interface = nullptr;
  if (extension->QueryInterface(iid, &interface) != S_OK)
    return false;
  Boolean ajoutee = false;
  const bool dejaPresente = std::any_of(FExtensions->begin(), FExtensions->end(),
                                        [&](const TExtension& e) { return e.Iid == iid; });
  if (!dejaPresente && extension->SetConteneur(Intf<IInterface>(InterfaceDeBase()), true))
  {
    FExtensions->push_back({iid, interface, extension.Get()});
    ajoutee = true;
  }
  // The query's reference; counted on this object by now if it was added.
  extension->_Release();
  return ajoutee;
}

Boolean TObjetInterfacableExtensible::TrouverInterface(const TGUID& iid, void** objet)
{
  if (OffrirInterfaces<IInterfaceExtensible>(this, iid, objet) || inherited::TrouverInterface(iid, objet))
    return true;
  if (FExtensions)
    for (const TExtension& e : *FExtensions)
      if (e.Iid == iid)
      {
        e.Extension->_AddRef();
        *objet = e.Interface;
        return true;
      }
  return false;
}

// --- TClasseFinalisable ---

namespace {
std::vector<TypeClasseFinalisable>& ListeFinalisation()
{
  static std::vector<TypeClasseFinalisable> liste;
  return liste;
}
} // namespace

void TClasseFinalisable::EnregistrerFinalisation(TypeClasseFinalisable classe)
{
  ListeFinalisation().push_back(classe);
}

void TClasseFinalisable::FinaliserClasses()
{
  auto& liste = ListeFinalisation();
  int croissances = 0;
  while (!liste.empty())
  {
    TypeClasseFinalisable classe = liste.back();
    liste.pop_back();
    const std::size_t apresRetrait = liste.size();
    try
    {
      classe->Finaliser();
    }
    catch (...)
    {
      // One failing finaliser must not keep the others from running.
    }
    if (liste.size() > apresRetrait && ++croissances > 100)
      break;
  }
  liste.clear();
}

std::size_t TClasseFinalisable::NombreClassesEnregistrees()
{
  return ListeFinalisation().size();
}
