// The program's title bar: a coloured rounded panel with a caption that
// wraps or ends with an ellipsis, a picture at the left, standard title
// buttons and custom ones at the right, and bubble hints for them.
#pragma once

#include "controls/dialogs/Hints.h"
#include "controls/skin/Arrondi.h"
#include "controls/skin/FlatBoutonImage.h"
#include "controls/skin/GroupBox.h"
#include "controls/skin/Skinnable.h"
#include "platform/widgets/ControlesStandard.h"
#include "platform/widgets/Minuterie.h"

#include <functional>
#include <vector>

// A label that wraps at words and ends what does not fit with an ellipsis.
class TEllipsisLabel : public TCustomLabel
{
  XI_DECLARER_CLASSE(TEllipsisLabel, TCustomLabel)

  explicit TEllipsisLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}

  Integer LargeurTexte();
  Cardinal DrawTextFlags() const override;
};

enum class TBoutonTitre : Byte
{
  btPleinEcran,
  btMaximiser,
  btTaillePersonnalisee,
  btConfiguration,
  btAide,
  btContact,
  btPhoto,
  btPunaise,
  btAssistant,
  btFermer,
  btBasculeCours
};
inline constexpr Integer NombreBoutonsTitre = 11;

using TChangementHauteurTitreEvent =
  std::function<void(TObject* Sender, Integer AAncienneHauteur, Integer ANouvelleHauteur)>;

class TKwCustomPanelTitre : public TKwCustomPanelArrondi, public virtual ITransmetteurActivable
{
  XI_DECLARER_CLASSE(TKwCustomPanelTitre, TKwCustomPanelArrondi)

  explicit TKwCustomPanelTitre(TComponent* AOwner);
  ~TKwCustomPanelTitre() override;

  TNotifyEvent GetSurActivation() override { return FTransmetteur->GetSurActivationB(); }
  void SetSurActivation(const TNotifyEvent& AEvent) override { FTransmetteur->SetSurActivationB(AEvent); }
  void MAJActivationDesDescandants(Boolean AActivation) override
  {
    FTransmetteur->MAJActivationDesDescandants(AActivation);
  }

  void SetCaption(const String& AValue) override;
  TEllipsisLabel* Etiquette() const { return FLabel; }

  // The title picture (nil or empty removes it).
  void SetImage(const TGraphic* AImage);
  TColor ImageTransparentColor = clFuchsia;
  TImage* ControleImage() const { return FControleImage; }

  // Switching a standard button on creates it; off frees it.
  void SetBouton(TBoutonTitre ABouton, Boolean AValeur);
  Boolean Bouton(TBoutonTitre ABouton) const { return BoutonTitre(ABouton) != nullptr; }
  TKwFlatBoutonImage* BoutonTitre(TBoutonTitre ABouton) const { return FBoutons[static_cast<Integer>(ABouton)]; }
  void SetBoutonFermer(Boolean AValeur) { SetBouton(TBoutonTitre::btFermer, AValeur); }
  void SetBoutonAide(Boolean AValeur) { SetBouton(TBoutonTitre::btAide, AValeur); }
  void SetBoutonConfiguration(Boolean AValeur) { SetBouton(TBoutonTitre::btConfiguration, AValeur); }
  // The maximise and custom-size buttons share one slot.
  void SetBoutonMaximiser(Boolean AValeur);
  void SetBasculeCours(Boolean AValeur);
  Boolean BasculeCours() const { return FBasculeCours; }
  Boolean AfficherCoursSelection = true;

  void SetEtatMaximise(Boolean AValeur);
  void SetImageBasculeCours(const TGraphic* AImage);
  void SetHintBasculeCours(const String& AHint);
  void SetHintBoutonConfiguration(const String& AHint);
  void SetHintBoutonPleinEcran(const String& AHint);
  void SetBoutonPleinEcranEnabled(Boolean AValeur);
  Boolean BoutonConfigurationEnabled() const;
  void SetBoutonConfigurationEnabled(Boolean AValeur);
  void SetIdentifiantAide(const String& AValeur);
  const String& IdentifiantAide() const { return FIdentifiantAide; }
  void SetHintBoutonAide(const String& AValeur);
  const String& HintBoutonAide() const { return FHintBoutonAide; }

  TKwFlatBoutonImage* AjouterBoutonPersoTitre(Integer APosition, const String& ANom);
  void SupprimerBoutonPersoTitre(StringView ANom);
  TKwFlatBoutonImage* GetBoutonPerso(StringView ANomBoutonPerso) const;
  Integer NombreBoutonsPerso() const { return static_cast<Integer>(FBoutonsPerso.size()); }

  Integer LargeurTitre();
  Integer LimiteGaucheBoutons() const;
  TControl* ControleEnPosition(Integer AX, Integer AY) const;
  // The mouse moved over the title; true when the child under it changed
  // from or to an image button (a repaint of the title is then due).
  Boolean SuivreSouris(Integer AX, Integer AY);
  void DisposerTitre();

  void SetEnabled(Boolean AValue) override;
  void SetDegrade(Boolean AValeur);
  Boolean Degrade() const { return FDegrade; }
  TColor CouleurDebutDegrade = 0x0000FF;
  TColor CouleurFinDegrade = 0x008000;
  Boolean VertAutoSize = true;
  TAlignment AlignementTitre = TAlignment::taLeftJustify;
  TVerticalAlignment AlignementVertical = TVerticalAlignment::taAlignTop;
  void SetAlignementVertical(TVerticalAlignment AValeur);
  TObject* Information = nullptr;
  Boolean DispositionActive = true;
  const TClasseFenetreHint* ClasseBulle;
  TKwHintProprietes& ProprietesHint() { return FHintProprietes; }
  THintWindow* Bulle() const { return FBulle; }

  TNotifyEvent OnFermerClick;
  TNotifyEvent OnMaximiserClick;
  TNotifyEvent OnAideClick;
  TNotifyEvent OnConfigurationClick;
  TNotifyEvent OnPleinEcranClick;
  TNotifyEvent OnPhotoClick;
  TNotifyEvent OnAssistantClick;
  TNotifyEvent OnPunaiseClick;
  TNotifyEvent OnContactClick;
  TNotifyEvent OnBasculeCoursClick;
  TChangementHauteurTitreEvent SurHauteurChange;

  void MouvementSourisEnfant(TControl* AEnfant, Integer AX, Integer AY) override;
  // The bubble of the child under the mouse (what the show timer does).
  void AfficherBulle(TPoint APositionCurseur);
  void MasquerBulle();

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  void Paint(TCanvas& ACanvas) override;
  Boolean EraseBackground(TCanvas& ACanvas) override;
  void Resize() override;
  void MouseMove(TShiftState AShift, Integer AX, Integer AY) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

  virtual TGraphic* ChargerImageAide();
  virtual TGraphic* ChargerImageAssistant();
  virtual TGraphic* ChargerImageFermer();
  virtual TGraphic* ChargerImageConfiguration();
  virtual TGraphic* ChargerImagePleinEcran();
  virtual TGraphic* ChargerImagePhoto();
  virtual TGraphic* ChargerImagePunaise();
  virtual TGraphic* ChargerImageContact();
  TGraphic* ChargerImageBouton(TBoutonTitre ABouton);
  static const char16_t* NomImageBouton(TBoutonTitre ABouton);

  TKwFlatBoutonImage* FBoutons[NombreBoutonsTitre] = {};

private:
  void CliquerBouton(TBoutonTitre ABouton);
  void PeindreDegrade(TCanvas& ACanvas);

  Possede<TKwTransmetteurActivation> FTransmetteur;
  TPicture FImage;
  TImage* FControleImage = nullptr;
  TEllipsisLabel* FLabel = nullptr;
  Boolean FBasculeCours = false;
  std::vector<std::pair<String, TKwFlatBoutonImage*>> FBoutonsPerso;
  String FIdentifiantAide;
  String FHintBoutonAide;
  Boolean FDegrade = true;
  Boolean FDispositionEnCours = false;
  THintWindow* FBulle = nullptr;
  TTimer* FMinuterieAffichage = nullptr;
  TTimer* FMinuterieMasquage = nullptr;
  TControl* FEnfantSouris = nullptr;
  TKwHintProprietes FHintProprietes;
};

class TKwPanelTitre : public TKwCustomPanelTitre
{
  XI_DECLARER_CLASSE(TKwPanelTitre, TKwCustomPanelTitre)

  explicit TKwPanelTitre(TComponent* AOwner) : TKwCustomPanelTitre(AOwner) {}
};

class TKwSkinCustomPanelTitre : public TKwCustomPanelTitre, public virtual ISkinnable
{
  XI_DECLARER_CLASSE(TKwSkinCustomPanelTitre, TKwCustomPanelTitre)

  explicit TKwSkinCustomPanelTitre(TComponent* AOwner);
  ~TKwSkinCustomPanelTitre() override;

  XI_DELEGUER_SKINNABLE(FSkinnable)

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  Boolean EraseBackground(TCanvas& ACanvas) override;
  virtual void InitialiserSkinTitre(TKwbsSkinData* ASkinData);
  // The skin's picture for a button, or the resource one.
  TGraphic* ImageSkin(TBoutonTitre ABouton);
  TGraphic* ChargerImageAide() override { return ImageSkin(TBoutonTitre::btAide); }
  TGraphic* ChargerImageFermer() override { return ImageSkin(TBoutonTitre::btFermer); }
  TGraphic* ChargerImageConfiguration() override { return ImageSkin(TBoutonTitre::btConfiguration); }
  TGraphic* ChargerImagePleinEcran() override { return ImageSkin(TBoutonTitre::btPleinEcran); }
  TGraphic* ChargerImagePhoto() override { return ImageSkin(TBoutonTitre::btPhoto); }
  TGraphic* ChargerImagePunaise() override { return ImageSkin(TBoutonTitre::btPunaise); }
  TGraphic* ChargerImageContact() override { return ImageSkin(TBoutonTitre::btContact); }
  TGraphic* ChargerImageAssistant() override { return ImageSkin(TBoutonTitre::btAssistant); }

  TKwCustomSkinnable* FSkinnable;
};

enum class EnumTypeTitre : Byte
{
  TT_Principal,
  TT_Secondaire
};

class TKwSkinPanelTitre : public TKwSkinCustomPanelTitre
{
  XI_DECLARER_CLASSE(TKwSkinPanelTitre, TKwSkinCustomPanelTitre)

  explicit TKwSkinPanelTitre(TComponent* AOwner) : TKwSkinCustomPanelTitre(AOwner) {}

  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AValeur);

protected:
  void InitialiserSkinTitre(TKwbsSkinData* ASkinData) override;

private:
  EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

class TKwSkinPanelTitreDlg : public TKwSkinCustomPanelTitre
{
  XI_DECLARER_CLASSE(TKwSkinPanelTitreDlg, TKwSkinCustomPanelTitre)

  explicit TKwSkinPanelTitreDlg(TComponent* AOwner);

  Boolean Active() const { return FActive; }
  void SetActive(Boolean AValeur);

protected:
  void InitialiserSkinTitre(TKwbsSkinData* ASkinData) override;

private:
  Boolean FActive = true;
};
