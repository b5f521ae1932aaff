#include "platform/widgets/Composant.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include "foundation/runtime/TexteLocal.h"

#include <algorithm>

XI_DECLARER_RS(RS_NomComposantDuplique_S, u"Un composant nommé %0:s existe déjà");

TComponent::TComponent(TComponent* AOwner) : TObjetInterfacable(false)
{
  if (AOwner)
    AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
  FEtat.Inclure(TComponentStateKind::csDestroying);
  // Those who asked are told first; they may free what they own of us.
  std::vector<TComponent*> notifies;
  notifies.swap(FNotifies);
  for (TComponent* c : notifies)
  {
    auto& liste = c->FNotifies;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
    c->Notification(this, TOperation::opRemove);
  }
  while (!FComposants.empty())
  {
    TComponent* c = FComposants.back();
    FComposants.pop_back();
    c->FOwner = nullptr;
    Liberer(c);
  }
  if (FOwner)
    FOwner->RemoveComponent(this);
}

void TComponent::BeforeDestruction()
{
  FEtat.Inclure(TComponentStateKind::csDestroying);
  inherited::BeforeDestruction();
}

TComponent* TComponent::FindComponent(StringView AName) const
{
  if (AName.empty())
    return nullptr;
  for (TComponent* c : FComposants)
    if (ComparerChaines(c->FName, AName, ocIgnorerCasse) == 0)
      return c;
  return nullptr;
}

void TComponent::SetName(const String& AName)
{
  if (AName == FName)
    return;
  if (FOwner && !AName.empty())
  {
    TComponent* autre = FOwner->FindComponent(AName);
    if (autre && autre != this)
      throw EArgumentException(Format(RS_NomComposantDuplique_S, {AName}));
  }
  FName = AName;
}

void TComponent::SetChargement(Boolean AValeur)
{
  if (AValeur)
  {
    FEtat.Inclure(TComponentStateKind::csLoading);
    FEtat.Inclure(TComponentStateKind::csReading);
  }
  else
  {
    FEtat.Exclure(TComponentStateKind::csLoading);
    FEtat.Exclure(TComponentStateKind::csReading);
  }
  for (TComponent* c : FComposants)
    c->SetChargement(AValeur);
}

void TComponent::Loaded()
{
  FEtat.Exclure(TComponentStateKind::csLoading);
  FEtat.Exclure(TComponentStateKind::csReading);
}

void TComponent::FreeNotification(TComponent* AComponent)
{
  if (!AComponent || AComponent == this)
    return;
  if (std::find(AComponent->FNotifies.begin(), AComponent->FNotifies.end(), this) == AComponent->FNotifies.end())
    AComponent->FNotifies.push_back(this);
  if (std::find(FNotifies.begin(), FNotifies.end(), AComponent) == FNotifies.end())
    FNotifies.push_back(AComponent);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
  if (!AComponent)
    return;
  auto retirer = [](std::vector<TComponent*>& v, TComponent* c) {
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
  };
  retirer(AComponent->FNotifies, this);
  retirer(FNotifies, AComponent);
}

void TComponent::InsertComponent(TComponent* AComponent)
{
  if (AComponent->FOwner)
    AComponent->FOwner->RemoveComponent(AComponent);
  FComposants.push_back(AComponent);
  AComponent->FOwner = this;
  Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
  auto it = std::find(FComposants.begin(), FComposants.end(), AComponent);
  if (it == FComposants.end())
    return;
  FComposants.erase(it);
  AComponent->FOwner = nullptr;
  if (!FEtat.Contient(TComponentStateKind::csDestroying))
    Notification(AComponent, TOperation::opRemove);
}

void TComponent::Notification(TComponent*, TOperation)
{
}
