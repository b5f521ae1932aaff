// The group box with a rounded frame around its content and its caption at
// the top left, and the relay that passes a container's enabled state down
// to every control it holds.
#pragma once

#include "controls/skin/Arrondi.h"
#include "controls/skin/Skinnable.h"

#include <vector>

struct ITransmetteurActivable : virtual IInterface
{
  static constexpr TGUID IID = "{FA3FC292-502A-49F1-B424-7FA518C6347D}"_guid;

  virtual TNotifyEvent GetSurActivation() = 0;
  virtual void SetSurActivation(const TNotifyEvent& AEvent) = 0;
  virtual void MAJActivationDesDescandants(Boolean AActivation) = 0;
};

class TKwTransmetteurActivation : public TObject
{
  XI_DECLARER_CLASSE(TKwTransmetteurActivation, TObject)

  explicit TKwTransmetteurActivation(TWinControl* AParent) : FConteneur(AParent) {}

  const TNotifyEvent& GetSurActivationB() const { return SurActivation; }
  void SetSurActivationB(const TNotifyEvent& AEvent) { SurActivation = AEvent; }
  void MAJActivationDesDescandants(Boolean AActivation);

  // Enables or disables every descendant; a container with its own relay
  // is enabled or disabled and passes the state on itself.
  static void TransmettreActivation(TWinControl* AControl, Boolean AActivation);
  static void TransmettreActivation(TWinControl* AControl, Boolean AActivation, const std::vector<TControl*>& AExclus);

  TNotifyEvent SurActivation;

private:
  TWinControl* FConteneur;
};

class TKwCustomGroupBox : public TCustomControl, public virtual IArrondissable, public virtual ITransmetteurActivable
{
  XI_DECLARER_CLASSE(TKwCustomGroupBox, TCustomControl)

  explicit TKwCustomGroupBox(TComponent* AOwner);

  XI_DELEGUER_ARRONDISSABLE(FArrondi)
  TNotifyEvent GetSurActivation() override { return FTransmetteur->GetSurActivationB(); }
  void SetSurActivation(const TNotifyEvent& AEvent) override { FTransmetteur->SetSurActivationB(AEvent); }
  void MAJActivationDesDescandants(Boolean AActivation) override
  {
    FTransmetteur->MAJActivationDesDescandants(AActivation);
  }

  TKwCustomArrondi& Arrondi() { return *FArrondi; }
  Boolean GestionActivation = true;
  TColor CouleurTitreDesactive = 0xB3B3B3;

  void SetEnabled(Boolean AValue) override;
  void SetBorderWidth(Integer AValue) override;
  void Invalidate() override;
  void CalculerZoneClient(TRect& AZone) override;
  void AdjustClientRect(TRect& ARect) override;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  void PaintNonClient(TCanvas& ACanvas) override;
  void Resize() override;
  void ParentColorChanged() override;
  void FontChanged() override;
  Integer HauteurTitre() const;

  Possede<TKwCustomArrondi> FArrondi;
  Possede<TKwTransmetteurActivation> FTransmetteur;
  TRegion FRegionCadre;
};

class TKwSkinGroupBox : public TKwCustomGroupBox, public virtual ISkinnable
{
  XI_DECLARER_CLASSE(TKwSkinGroupBox, TKwCustomGroupBox)

  explicit TKwSkinGroupBox(TComponent* AOwner);
  ~TKwSkinGroupBox() override;

  XI_DELEGUER_SKINNABLE(FSkinnable)
  void SetParent(TWinControl* AParent) override;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  Boolean EraseBackground(TCanvas& ACanvas) override;
  virtual void AppliquerSkin(TKwbsSkinData* ASkinData);

private:
  TKwCustomSkinnable* FSkinnable;
};
