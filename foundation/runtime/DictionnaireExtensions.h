// The program's extension registry: application-wide services reached by the
// GUID of their interface rather than by name. An application level registers
// an implementation at initialisation; any code later asks for it by GUID.
#pragma once

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

XI_DECLARER_RS(RS_ExtensionNonAssignee, u"Extension non assignée");

// A map from GUID to a counted reference on the implementation. One
// implementation may be registered under several GUIDs.
class TDictionnaireExtensions : public TObject
{
  XI_DECLARER_CLASSE(TDictionnaireExtensions, TObject)

  TDictionnaireExtensions() = default;
  ~TDictionnaireExtensions() override;

  // A GUID already present raises EListError "Doublons non autorisés" and
  // leaves the registry unchanged; so does a GUID given twice in the array
  // (the array form adds all of its GUIDs or none). A nil implementation
  // raises EArgumentException.
  void AjouterExtension(const TGUID& guid, const Intf<IInterface>& extension);
  void AjouterExtension(std::initializer_list<TGUID> guids, const Intf<IInterface>& extension);
  void AjouterExtension(const std::vector<TGUID>& guids, const Intf<IInterface>& extension);

  // None when nothing is registered under the GUID; never fails.
  Intf<IInterface> GetExtension(const TGUID& guid) const;

  // Removes the GUID and every other GUID under which the same reference is
  // registered; nothing for an absent GUID.
  void SupprimerExtension(const TGUID& guid);

  void ViderExtensions();

  // The class names of the registered implementations, each in double
  // quotes, separated by ", ", in the map's enumeration order.
  String FormatterExtensions() const;

private:
  friend class TSingletonDictionnaireExtensions;

  // As SupprimerExtension and ViderExtensions, but hand the removed
  // references to the caller: an implementation's destruction may come back
  // to the registry, which must be consistent (and unlocked) by then.
  std::vector<Intf<IInterface>> ExtraireExtension(const TGUID& guid);
  std::vector<Intf<IInterface>> ExtraireExtensions();

  void VerifierAjout(const TGUID* debut, const TGUID* fin, const Intf<IInterface>& extension) const;

  std::unordered_map<TGUID, Intf<IInterface>> FExtensions;
};

// The process's registry: a class with no instances over one dictionary made
// on first use and freed, releasing every implementation, when the static
// classes are finalised.
class TSingletonDictionnaireExtensions : public TClasseFinalisable
{
  XI_DECLARER_CLASSE(TSingletonDictionnaireExtensions, TClasseFinalisable)

  static void AjouterExtension(const TGUID& guid, const Intf<IInterface>& extension);
  static void AjouterExtension(std::initializer_list<TGUID> guids, const Intf<IInterface>& extension);
  static void AjouterExtension(const std::vector<TGUID>& guids, const Intf<IInterface>& extension);

  // Answers only on the main thread: worker threads never obtain the main
  // thread's services, whatever is registered.
  static Intf<IInterface> GetExtension(const TGUID& guid);

  static void SupprimerExtension(const TGUID& guid);
  static void ViderExtensions();
  static String FormatterExtensions();

private:
  static void Finaliser();
  static constexpr TInfoClasseFinalisable InfoFinalisation{"TSingletonDictionnaireExtensions", &Finaliser};
};

// The accessor of a registered interface: the registry's answer for I::IID
// as I. None when nothing is registered, off the main thread, when the
// implementation does not offer I, or on any failure: callers treat none as
// a missing service.
template <class I>
Intf<I> GetExtension()
{
  try
  {
    return TSingletonDictionnaireExtensions::GetExtension(I::IID).template Query<I>();
  }
  catch (...)
  {
    return {};
  }
}
