// A window-less button drawn from a strip of six state images (normal,
// disabled, pressed, down, hot, down and hot), with an optional caption,
// acting as a toggle inside a group of sibling buttons.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/widgets/Controles.h"

#include <memory>

class TKwFlatBoutonImage : public TGraphicControl
{
  XI_DECLARER_CLASSE(TKwFlatBoutonImage, TGraphicControl)

  explicit TKwFlatBoutonImage(TComponent* AOwner);
  ~TKwFlatBoutonImage() override;

  // Nil frees the strip; otherwise the button takes one sixth of its width.
  void SetImage(const TGraphic* APicture);
  const TGraphic* Image() const { return FImage; }
  // Loads a PNG (or bitmap) resource of that name as the strip.
  void ChargerImage(StringView AName);
  void ChargerBitmap(StringView AName);
  // SetImage with the current strip (after it was recoloured).
  void ReappliquerImage();
  // The strip itself, for those that recolour it in place.
  TGraphic* ImageModifiable() { return FImage; }

  Boolean GetDown() const { return FBas; }
  void SetDown(Boolean AValue);
  Integer GroupIndex = 0;
  Boolean AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(Boolean AValue);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AValue);
  Boolean Transparent() const { return FTransparent; }
  void SetTransparent(Boolean AValue);
  void SetCaption(const String& AValue) override;
  void SetVerrouille(Boolean AValue) { FVerrouille = AValue; }
  Boolean Verrouille() const { return FVerrouille; }
  // The rectangle the caption is written in (empty: the client area).
  void SetRectCaption(const TRect& ARect);
  // Hints shown when the button is down and when it is up.
  void SetHintsEtats(const String& AHintBas, const String& AHintHaut);

  // The position of the current state in the strip.
  Integer IndiceEtat() const;
  // The image of the current state, rebuilt on demand; nil without strip.
  const TBitmap* ImageEtat();
  Boolean Chaud() const { return FChaud; }
  Boolean Enfonce() const { return FEnfonce; }

  TMouseEvent OnPress;

  void TraiterMessage(TMessage& AMessage) override;
  void Click() override;
  void DoMouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY, Boolean ADouble) override;
  void DoMouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY) override;

protected:
  void Paint(TCanvas& ACanvas) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY) override;
  void EnabledChanged() override;

private:
  void Reconstruire();
  void PrevenirGroupe();
  void LibererImageEtat();

  TGraphic* FImage = nullptr;
  TBitmap* FImageEtat = nullptr;
  Boolean FSourisEnfoncee = false;
  Boolean FDesactive = false;
  Boolean FEnfonce = false;
  Boolean FBas = false;
  Boolean FChaud = false;
  Boolean FAllowAllUp = false;
  TColor FTransparentColor = clFuchsia;
  Boolean FTransparent = true;
  Boolean FVerrouille = false;
  TRect FRectCaption;
  String FHintBas;
  String FHintHaut;
};
