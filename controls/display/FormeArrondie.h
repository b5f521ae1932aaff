// The base of nearly every window: a borderless form with rounded corners,
// a thin border and its own title bar (a titled panel in the frame area);
// its skinned version; and the plain skinned form of the card windows.
#pragma once

#include "controls/dialogs/PanelTitre.h"
#include "controls/skin/Arrondi.h"
#include "controls/skin/Skinnable.h"
#include "foundation/runtime/Modules.h"
#include "platform/widgets/Fiches.h"

class TKwCustomFormArrondie : public TCustomForm, public virtual IArrondissable
{
  XI_DECLARER_CLASSE(TKwCustomFormArrondie, TCustomForm)

  explicit TKwCustomFormArrondie(TComponent* AOwner);
  ~TKwCustomFormArrondie() override;
  // Sets the defaults, then builds the form from its description.
  void AfterConstruction() override;

  XI_DELEGUER_ARRONDISSABLE(FArrondi)
  TKwCustomArrondi& Arrondi() { return *FArrondi; }
  TKwCustomPanelTitre* BarreDeTitre() const { return FBarreDeTitre; }

  Boolean AvecTitre() const { return FAvecTitre; }
  void SetAvecTitre(Boolean AValue);
  Boolean Resizeable = false;
  void SetBorderWidth(Integer AValue) override;
  void SetCaption(const String& AValue) override;
  void SetAide(Boolean AValue);
  void SetFermer(Boolean AValue);
  void SetMaximiser(Boolean AValue);
  void SetConfiguration(Boolean AValue);
  void SetImage(const TGraphic* AImage);
  void SetDblClickTitreMaximiser(Boolean AValue);
  Boolean DblClickTitreMaximiser() const;
  const String& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const String& AValue);

  TKwFlatBoutonImage* GetBoutonPersoTitre(StringView ANomBoutonPerso) const;
  virtual TKwFlatBoutonImage* AjouterBoutonPersoTitre(Integer APosition, const String& ANom);
  virtual void SupprimerBoutonPersoTitre(StringView ANom);

  // The hit-test code of a point in window coordinates: 18 over a title
  // button, 19 elsewhere on the title, the edge codes when resizeable.
  Integer NCHitTest(Integer AX, Integer AY) const;
  TRect RectangleTitre() const;
  TRect RectanglePoignee() const { return FRectPoignee; }
  // Scales the form down to fit the work area (when it does not).
  void AjusterAZoneDeTravail(const TRect& AZone);

  TNotifyEvent OnBoutonAideTitreClick;
  TNotifyEvent OnBoutonMaximiserTitreClick;
  TNotifyEvent OnBoutonFermerTitreClick;
  TNotifyEvent OnBoutonConfigutationTitreClick;

  void CalculerZoneClient(TRect& AZone) override;
  void PeindreWidget(TCanvas& ACanvas) override;
  void PreparerAffichage() override;
  void NonClientMouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY, Boolean ADouble) override;

  // The title buttons' handlers.
  void BoutonAideClick(TObject* Sender);
  void BoutonFermerClick(TObject* Sender);
  void BoutonMaximiserClick(TObject* Sender);
  void BoutonConfigurationClick(TObject* Sender);

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  virtual void InitialiserFiche();
  virtual TKwCustomPanelTitre* CreerBarreDeTitre();
  // Builds the window's content in code (its description); false when the
  // class has none.
  virtual Boolean LireDescription();
  void Resize() override;
  void DoShow() override;
  void PaintNonClient(TCanvas& ACanvas) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY) override;
  void PlacerTitre();
  void HauteurTitreChange(Integer AAncienne, Integer ANouvelle);

  Possede<TKwCustomArrondi> FArrondi;
  TKwCustomPanelTitre* FBarreDeTitre = nullptr;

private:
  void TitreSourisEnfoncee(TMouseButton AButton, Integer AX, Integer AY);
  Boolean RedimensionnerDepuis(Integer ACode);

  Boolean FAvecTitre = true;
  TRect FRectPoignee;
  Integer FTaillePoignee = 16;
  String FIdentifiantAide;
  TRegion FRegionBordure;
};

class TKwSkinFormArrondie : public TKwCustomFormArrondie, public virtual ISkinnable
{
  XI_DECLARER_CLASSE(TKwSkinFormArrondie, TKwCustomFormArrondie)

  explicit TKwSkinFormArrondie(TComponent* AOwner);
  // A form built without description.
  TKwSkinFormArrondie(TComponent* AOwner, const String& ACaption, TKwbsSkinData* ASkinData, const TGraphic* AImage);
  ~TKwSkinFormArrondie() override;
  void AfterConstruction() override;

  XI_DELEGUER_SKINNABLE(FSkinnable)

  // Its sender is the skin object.
  TNotifyEvent OnPostInitSkinData;

  void ActivationFenetre(Boolean AActive) override;
  void ActivationApplication(Boolean AActive) override;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  void InitialiserFiche() override;
  TKwCustomPanelTitre* CreerBarreDeTitre() override;
  Boolean LireDescription() override;
  virtual void AppliquerSkin(TKwbsSkinData* ASkinData);

private:
  void MontrerActif(Boolean AActif);

  TKwCustomSkinnable* FSkinnable = nullptr;
  Boolean FSansDescription = false;
  String FCaptionInitiale;
  TKwbsSkinData* FSkinInitial = nullptr;
  const TGraphic* FImageInitiale = nullptr;
};

// An ordinary bordered form that takes its background from the skin.
class TKwSkinForm : public TForm, public virtual ISkinnable
{
  XI_DECLARER_CLASSE(TKwSkinForm, TForm)

  explicit TKwSkinForm(TComponent* AOwner);
  ~TKwSkinForm() override;

  XI_DELEGUER_SKINNABLE(FSkinnable)

  std::function<void(TKwbsSkinData*)> ApresSkin;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  virtual TColor CouleurFondSkin(const TJeuxCouleurs& AJeuxCouleurs);

private:
  TKwCustomSkinnable* FSkinnable;
};

// Lets form references find rounded forms by name.
void InitialiserFormeArrondie();
void FinaliserFormeArrondie();
inline constexpr TypeModule ModuleFormeArrondie{"FormeArrondie", &InitialiserFormeArrondie, &FinaliserFormeArrondie};
