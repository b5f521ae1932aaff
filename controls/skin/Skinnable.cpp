#include "controls/skin/Skinnable.h"

namespace {
Boolean EnConception(const TControl* AControl)
{
  return AControl && AControl->ComponentState().Contient(TComponentStateKind::csDesigning);
}
} // namespace

void TKwCustomSkinnable::SetKwSkinData(TKwbsSkinData* ASkinData)
{
  if (ASkinData == FSkinData)
    return;
  FSkinData = ASkinData;
  TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData)
    FOnInitialiseSkinData(ASkinData);
}

Boolean TKwCustomSkinnable::IsInitialized() const
{
  if (EnConception(FControl))
    return true;
  return FSkinData != nullptr;
}

Boolean TKwCustomSkinnable::Init()
{
  TKwbsSkinData* trouve = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParent(FControl, trouve))
    return false;
  SetKwSkinData(trouve);
  return true;
}

void TKwCustomSkinnable::InitSiNecessaire()
{
  if (!IsInitialized())
    Init();
}

void TKwCustomSkinnable::ResetSkinData(Boolean ATraiteControleFils)
{
  if (ATraiteControleFils)
    SetKwSkinData(nullptr);
  else
    FSkinData = nullptr;
}

TKwbsSkinData* TKwBSCustomSkinnable::GetKwSkinData() const
{
  TbsSkinData* s = nullptr;
  if (auto* c = dynamic_cast<TbsSkinControl*>(FControl))
    s = c->SkinData();
  else if (auto* g = dynamic_cast<TbsGraphicSkinControl*>(FControl))
    s = g->SkinData();
  // A skin-pack control only ever holds the program's skin objects.
  return dynamic_cast<TKwbsSkinData*>(s);
}

void TKwBSCustomSkinnable::Ecrire(TKwbsSkinData* ASkinData)
{
  if (auto* c = dynamic_cast<TbsSkinControl*>(FControl))
  {
    c->SetSkinData(ASkinData);
    if (!ASkinData)
      c->SkinIndex = -1;
  }
  else if (auto* g = dynamic_cast<TbsGraphicSkinControl*>(FControl))
  {
    g->SetSkinData(ASkinData);
    if (!ASkinData)
      g->SkinIndex = -1;
  }
}

void TKwBSCustomSkinnable::SetKwSkinData(TKwbsSkinData* ASkinData)
{
  const Boolean change = ASkinData != GetKwSkinData();
  Ecrire(ASkinData);
  if (change && ASkinData)
    TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData)
    FOnInitialiseSkinData(ASkinData);
}

Boolean TKwBSCustomSkinnable::IsInitialized() const
{
  return EnConception(FControl) || GetKwSkinData() != nullptr;
}

Boolean TKwBSCustomSkinnable::Init()
{
  TKwbsSkinData* trouve = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParent(FControl, trouve))
    return false;
  SetKwSkinData(trouve);
  return true;
}

void TKwBSCustomSkinnable::InitSiNecessaire()
{
  if (!IsInitialized())
    Init();
}

void TKwBSCustomSkinnable::ResetSkinData(Boolean ATraiteControleFils)
{
  if (ATraiteControleFils)
    SetKwSkinData(nullptr);
  else
    Ecrire(nullptr);
}

Boolean TOutilSkinnable::ChercherSkinData(TControl* AControl, TKwbsSkinData*& ASkinData)
{
  if (Intf<ISkinnable> s = InterfaceDe<ISkinnable>(AControl); s && s->IsInitialized())
  {
    ASkinData = s->GetKwSkinData();
    return true;
  }
  return ChercherSkinDataParent(AControl, ASkinData);
}

Boolean TOutilSkinnable::ChercherSkinDataParent(TControl* AControl, TKwbsSkinData*& ASkinData)
{
  ASkinData = nullptr;
  for (TControl* p = AControl ? AControl->Parent() : nullptr; p; p = p->Parent())
    if (Intf<ISkinnable> s = InterfaceDe<ISkinnable>(p); s && s->IsInitialized())
    {
      ASkinData = s->GetKwSkinData();
      return true;
    }
  return false;
}

void TOutilSkinnable::PropagerSkinData(TControl* AControl, TKwbsSkinData* ASkinData)
{
  auto* fenetre = dynamic_cast<TWinControl*>(AControl);
  if (!fenetre)
    return;
  for (Integer i = 0; i < fenetre->ControlCount(); ++i)
  {
    TControl* enfant = fenetre->Controls(i);
    if (enfant->EnDestruction())
    {
      PropagerSkinData(enfant, ASkinData);
      continue;
    }
    Intf<ISkinnable> s = InterfaceDe<ISkinnable>(enfant);
    if (!s)
      PropagerSkinData(enfant, ASkinData);
    else if (!s->IsInitialized() || !ASkinData)
      s->SetKwSkinData(ASkinData);
  }
}

void AppliquerFontSkin(TFont& AFont, const TFont& AFontSkin)
{
  if (AFont.Name() != AFontSkin.Name())
    AFont.SetName(AFontSkin.Name());
  if (AFont.Size() != AFontSkin.Size())
    AFont.SetSize(AFontSkin.Size());
  if (AFont.Color() != AFontSkin.Color())
    AFont.SetColor(AFontSkin.Color());
  if (AFont.Style() != AFontSkin.Style())
    AFont.SetStyle(AFontSkin.Style());
}
