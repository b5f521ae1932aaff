// Frames: reusable composite controls built like a form and embedded in
// windows; the skinned frame takes its skin when parented and fires its
// lifecycle events.
#pragma once

#include "controls/skin/Skinnable.h"
#include "platform/widgets/Controles.h"

#include <functional>

using TFrameEvent = std::function<void()>;

class TKwCustomFrame : public TWinControl
{
  XI_DECLARER_CLASSE(TKwCustomFrame, TWinControl)

  explicit TKwCustomFrame(TComponent* AOwner);

  // Reads the frame's description (builds its content); a frame without
  // one is 320 by 240.
  void AfterConstruction() override;

protected:
  // Builds the frame's content in code; false when the class has none.
  virtual Boolean LireDescription() { return false; }
  void PaintWindow(TCanvas& ACanvas) override;
};

class TKwFrame : public TKwCustomFrame
{
  XI_DECLARER_CLASSE(TKwFrame, TKwCustomFrame)

  explicit TKwFrame(TComponent* AOwner) : TKwCustomFrame(AOwner) {}
};

class TKwSkinFrame : public TKwFrame, public virtual ISkinnable
{
  XI_DECLARER_CLASSE(TKwSkinFrame, TKwFrame)

  explicit TKwSkinFrame(TComponent* AOwner, TKwbsSkinData* ASkinData = nullptr);
  ~TKwSkinFrame() override;
  void AfterConstruction() override;

  XI_DELEGUER_SKINNABLE(FSkinnable)
  TKwCustomSkinnable& KwSkinInformations() { return *FSkinnable; }

  void SetParent(TWinControl* AParent) override;
  void Loaded() override;

  TFrameEvent OnCreate;
  TFrameEvent OnDestroy;
  TFrameEvent OnLoaded;
  TFrameEvent OnShowingChanged;
  // Its sender is the skin object.
  TNotifyEvent OnPostInitSkinData;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  void ShowingChanged() override;
  virtual void AppliquerSkin(TKwbsSkinData* ASkinData);

private:
  TKwCustomSkinnable* FSkinnable = nullptr;
  TKwbsSkinData* FSkinInitial;
};
