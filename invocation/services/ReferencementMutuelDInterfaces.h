// Objects that point at each other through interfaces without keeping each
// other alive: each side holds a counted link, and the links reach the other
// sides through uncounted pointers. A group lives as long as one of its
// links is referenced.
#pragma once

#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <unordered_map>

struct ILienInterfaces : virtual IInterface
{
  static constexpr TGUID IID = "{2C7B9E14-6A3D-4F58-8B01-D5E4C3A29F76}"_guid;

  // The pointed interface as a counted reference (nil when none).
  virtual void LireInterface(Intf<IInterface>& AInterface) = 0;
  // Kept without counting: the object must clear it before it goes.
  virtual void AffecterInterface(IInterface* AInterface) = 0;
  // Of the group's link under that GUID, made when missing.
  virtual void LireInterfaceLiee(const TGUID& AGuid, Intf<IInterface>& AInterface) = 0;
  virtual void AffecterInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) = 0;

protected:
  ~ILienInterfaces() = default;
};

class TLienInterfaces;

class TReferencementMutuelDInterfaces : public TObject
{
  XI_DECLARER_CLASSE(TReferencementMutuelDInterfaces, TObject)

  // An empty group: it frees itself when its last link goes (its creator
  // frees it only if it never got a link).
  TReferencementMutuelDInterfaces() = default;

  // The link under the GUID, made (and registered) when missing.
  void GetLienInterfaces(const TGUID& AGuid, Intf<ILienInterfaces>& ALien);
  // Registers a link of this group under the GUID; nil removes the entry.
  void SetLienInterfaces(const TGUID& AGuid, TLienInterfaces* ALien);
  Integer NombreLiens() const { return static_cast<Integer>(FAssociations.size()); }

private:
  friend class TLienInterfaces;
  // Not counted.
  std::unordered_map<TGUID, TLienInterfaces*> FAssociations;
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces
{
  XI_DECLARER_CLASSE(TLienInterfaces, TObjetInterfacable)

  // Registers itself in the group under the GUID.
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid);
  // Leaves the group, and frees it when it was the last link.
  ~TLienInterfaces() override;

  void LireInterface(Intf<IInterface>& AInterface) override { AInterface = Intf<IInterface>(FInterface); }
  void AffecterInterface(IInterface* AInterface) override { FInterface = AInterface; }
  void LireInterfaceLiee(const TGUID& AGuid, Intf<IInterface>& AInterface) override;
  void AffecterInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TReferencementMutuelDInterfaces* FReferencement;
  TGUID FGuid;
  IInterface* FInterface = nullptr;
};
