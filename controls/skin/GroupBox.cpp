#include "controls/skin/GroupBox.h"

#include <algorithm>
#include <cmath>

void TKwTransmetteurActivation::MAJActivationDesDescandants(Boolean AActivation)
{
  TransmettreActivation(FConteneur, AActivation);
  if (AActivation && SurActivation)
    SurActivation(FConteneur);
  FConteneur->Invalidate();
}

void TKwTransmetteurActivation::TransmettreActivation(TWinControl* AControl, Boolean AActivation)
{
  TransmettreActivation(AControl, AActivation, {});
}

void TKwTransmetteurActivation::TransmettreActivation(TWinControl* AControl, Boolean AActivation,
                                                      const std::vector<TControl*>& AExclus)
{
  if (!AControl)
    return;
  for (Integer i = 0; i < AControl->ControlCount(); ++i)
  {
    TControl* enfant = AControl->Controls(i);
    if (std::find(AExclus.begin(), AExclus.end(), enfant) != AExclus.end())
      continue;
    enfant->SetEnabled(AActivation);
    if (!InterfaceDe<ITransmetteurActivable>(enfant))
      TransmettreActivation(dynamic_cast<TWinControl*>(enfant), AActivation, AExclus);
  }
}

TKwCustomGroupBox::TKwCustomGroupBox(TComponent* AOwner)
  : TCustomControl(AOwner), FArrondi(Creer<TKwCustomArrondi>(this)),
    FTransmetteur(Creer<TKwTransmetteurActivation>(this))
{
  ControlStyle.Inclure(TControlStyleKind::csAcceptsControls);
  FArrondi->SetRayonCourbure(8);
  FArrondi->SetCoinsArrondis(CoinsArrondisDefaut);
  FArrondi->SetParentRayonCourbure(true);
  FArrondi->SetParentCoinsArrondis(true);
  FArrondi->SetBordure(true);
  FArrondi->SetLargeurBordure(1);
  FArrondi->CouleurBordure().SetCouleurActive(0xB3B3B3);
  FArrondi->CouleurBordure().SetCouleurInactive(0xB3B3B3);
  FArrondi->SetMAJRegion(true);
  Font().SetName(u"Arial");
  Font().SetSize(8);
  Font().SetStyle({});
  Font().SetColor(clBlack);
  SetParentFont(false);
  SetParentColor(true);
  SetBounds(0, 0, 185, 105);
  SetBorderWidth(10);
}

Boolean TKwCustomGroupBox::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<IArrondissable, ITransmetteurActivable>(this, AIid, AObjet) ||
         inherited::TrouverInterface(AIid, AObjet);
}

void TKwCustomGroupBox::SetEnabled(Boolean AValue)
{
  TCustomControl::SetEnabled(AValue);
  if (GestionActivation)
    MAJActivationDesDescandants(AValue);
}

void TKwCustomGroupBox::SetBorderWidth(Integer AValue)
{
  const Integer minimum = static_cast<Integer>(FArrondi->LargeurBordure()) +
                          static_cast<Integer>(std::nearbyint(FArrondi->RayonCourbure() * 0.3));
  TCustomControl::SetBorderWidth(std::max(AValue, minimum));
}

void TKwCustomGroupBox::Invalidate()
{
  if (FArrondi)
    FArrondi->InvalidateNC();
  TCustomControl::Invalidate();
}

Integer TKwCustomGroupBox::HauteurTitre() const
{
  TBitmap mesure(1, 1);
  mesure.Canvas().Font().Assign(Font());
  return mesure.Canvas().TextHeight(u"W");
}

void TKwCustomGroupBox::CalculerZoneClient(TRect& AZone)
{
  TCustomControl::CalculerZoneClient(AZone);
  AZone.Top += HauteurTitre();
}

void TKwCustomGroupBox::AdjustClientRect(TRect&)
{
}

void TKwCustomGroupBox::PaintNonClient(TCanvas& ACanvas)
{
  const Integer h = HauteurTitre();
  ACanvas.Brush().Color = Color();
  ACanvas.Brush().Style = TBrushStyle::bsSolid;
  ACanvas.FillRect(Rect(0, 0, Width(), Height()));
  // The frame runs through the middle of the caption's line.
  TRect cadre = Rect(0, h / 2 + 3, Width(), Height());
  FArrondi->SetMAJRegion(true);
  FArrondi->AppliquerArrondis(false, ACanvas, FRegionCadre, cadre, true);
  if (Caption().empty())
    return;
  ACanvas.Font().Assign(Font());
  ACanvas.Font().SetColor(Enabled() ? clBlack : CouleurTitreDesactive);
  ACanvas.Brush().Color = Color();
  ACanvas.Brush().Style = TBrushStyle::bsSolid;
  ACanvas.TextOut(0, 0, Caption());
}

void TKwCustomGroupBox::Resize()
{
  FArrondi->SetMAJRegion(true);
  TCustomControl::Resize();
}

void TKwCustomGroupBox::ParentColorChanged()
{
  TCustomControl::ParentColorChanged();
  if (FArrondi)
    FArrondi->InvalidateNC();
}

void TKwCustomGroupBox::FontChanged()
{
  TCustomControl::FontChanged();
  RecalculerCadre();
}

TKwSkinGroupBox::TKwSkinGroupBox(TComponent* AOwner)
  : TKwCustomGroupBox(AOwner), FSkinnable(Creer<TKwCustomSkinnable>(this))
{
  FSkinnable->SetOnInitialiseSkinData([this](TKwbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
}

TKwSkinGroupBox::~TKwSkinGroupBox()
{
  LibererEtNil(FSkinnable);
}

Boolean TKwSkinGroupBox::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<ISkinnable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

void TKwSkinGroupBox::AppliquerSkin(TKwbsSkinData* ASkinData)
{
  FArrondi->CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
  if (FSkinnable->GetUseSkinFont())
  {
    AppliquerFontSkin(Font(), ASkinData->GetFont(4));
    SetParentFont(false);
  }
}

Boolean TKwSkinGroupBox::EraseBackground(TCanvas& ACanvas)
{
  if (FSkinnable && !FSkinnable->IsInitialized())
    FSkinnable->Init();
  return TKwCustomGroupBox::EraseBackground(ACanvas);
}

void TKwSkinGroupBox::SetParent(TWinControl* AParent)
{
  TKwCustomGroupBox::SetParent(AParent);
  if (ComponentState().EstVide() && FSkinnable)
    FSkinnable->InitSiNecessaire();
}
