#include "controls/skin/Frame.h"

TKwCustomFrame::TKwCustomFrame(TComponent* AOwner) : TWinControl(AOwner)
{
  ControlStyle = {TControlStyleKind::csAcceptsControls, TControlStyleKind::csCaptureMouse,
                  TControlStyleKind::csClickEvents,     TControlStyleKind::csSetCaption,
                  TControlStyleKind::csDoubleClicks,    TControlStyleKind::csParentBackground,
                  TControlStyleKind::csPannable};
}

void TKwCustomFrame::AfterConstruction()
{
  TWinControl::AfterConstruction();
  const Boolean sansDescription = ClassType() == &TKwFrame::InfoClasse ||
                                  ComponentState().Contient(TComponentStateKind::csDesigning) || !LireDescription();
  if (sansDescription)
    SetBounds(Left(), Top(), 320, 240);
}

void TKwCustomFrame::PaintWindow(TCanvas&)
{
}

TKwSkinFrame::TKwSkinFrame(TComponent* AOwner, TKwbsSkinData* ASkinData) : TKwFrame(AOwner), FSkinInitial(ASkinData)
{
}

void TKwSkinFrame::AfterConstruction()
{
  TKwFrame::AfterConstruction();
  // Several frames of one class may live under one owner.
  SetName(u"");
  FSkinnable = Creer<TKwCustomSkinnable>(this);
  FSkinnable->SetOnInitialiseSkinData([this](TKwbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
  if (FSkinInitial)
    FSkinnable->SetKwSkinData(FSkinInitial);
  if (OnCreate)
    OnCreate();
}

TKwSkinFrame::~TKwSkinFrame()
{
  if (OnDestroy)
    OnDestroy();
  LibererEtNil(FSkinnable);
}

Boolean TKwSkinFrame::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<ISkinnable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

void TKwSkinFrame::SetParent(TWinControl* AParent)
{
  TKwFrame::SetParent(AParent);
  if (ComponentState().EstVide() && FSkinnable)
    FSkinnable->InitSiNecessaire();
}

void TKwSkinFrame::Loaded()
{
  TKwFrame::Loaded();
  if (OnLoaded)
    OnLoaded();
}

void TKwSkinFrame::ShowingChanged()
{
  TKwFrame::ShowingChanged();
  if (OnShowingChanged)
    OnShowingChanged();
}

void TKwSkinFrame::AppliquerSkin(TKwbsSkinData* ASkinData)
{
  SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  if (OnPostInitSkinData)
    OnPostInitSkinData(ASkinData);
}
