// Components: objects with an owner that frees them, a name and a state.
// A component is an interfaced object its owner frees (references are only
// lent), so controls can offer interfaces to the code that walks them.
#pragma once

#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <functional>
#include <vector>

enum class TComponentStateKind : Byte
{
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning
};
using TComponentState = TEnsembleEnum<TComponentStateKind, 5>;

enum class TOperation : Byte
{
  opInsert,
  opRemove
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TComponent, TObjetInterfacable)

  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  Integer ComponentCount() const { return static_cast<Integer>(FComposants.size()); }
  TComponent* Components(Integer AIndex) const { return FComposants.at(static_cast<std::size_t>(AIndex)); }
  // The owned component of that name, ignoring case; nil when none.
  TComponent* FindComponent(StringView AName) const;

  const String& Name() const { return FName; }
  // Two components of one owner may not share a non-empty name.
  virtual void SetName(const String& AName);
  Int64 Tag = 0;

  TComponentState ComponentState() const { return FEtat; }
  Boolean EnDestruction() const { return FEtat.Contient(TComponentStateKind::csDestroying); }
  // Marks the component and its owned components as being read (or not).
  void SetChargement(Boolean AValeur);
  // Marks the component as a design-time instance (the designer's copy).
  void SetEnConception(Boolean AValeur)
  {
    if (AValeur)
      FEtat.Inclure(TComponentStateKind::csDesigning);
    else
      FEtat.Exclure(TComponentStateKind::csDesigning);
  }
  // Runs once the component is fully built; clears the loading state.
  virtual void Loaded();

  // Asks to be told (Notification with opRemove) when AComponent dies.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);

protected:
  virtual void Notification(TComponent* AComponent, TOperation AOperation);
  void BeforeDestruction() override;
  TComponentState FEtat;

private:
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComposants;
  std::vector<TComponent*> FNotifies;
  String FName;
};
