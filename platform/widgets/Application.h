// The application: its event loop, idle handling, posted messages, and the
// hints it shows for controls (the hint window class, the show-hint event).
#pragma once

#include "platform/widgets/Controles.h"

#include <functional>
#include <memory>

class TCustomForm;
class THintWindow;

// A hint window class: its class record and how to make one.
struct TClasseFenetreHint
{
  TClass Classe;
  std::function<THintWindow*(TComponent* AOwner)> Creer;
};

template <class T>
const TClasseFenetreHint* ClasseFenetreHint()
{
  static const TClasseFenetreHint classe{&T::InfoClasse, [](TComponent* AOwner) { return Creer<T>(AOwner); }};
  return &classe;
}

// What the application knows of a hint it is about to show; the show-hint
// event may change it.
struct THintInfo
{
  TControl* HintControl = nullptr;
  const TClasseFenetreHint* HintWindowClass = nullptr;
  TPoint HintPos;
  Integer HintMaxWidth = 0;
  TColor HintColor = clInfoBk;
  TRect CursorRect;
  TPoint CursorPos;
  Integer ReshowTimeout = 0;
  Integer HideTimeout = 0;
  String HintStr;
  // Handed to the hint window, which takes it over.
  TObject* HintData = nullptr;
};

using TShowHintEvent = std::function<void(String& AHintStr, Boolean& ACanShow, THintInfo& AHintInfo)>;
using TIdleEvent = std::function<void(TObject* Sender, Boolean& Done)>;

// The platform's hint window: a borderless top-level window that shows a
// text near the mouse.
class THintWindow : public TCustomControl
{
  XI_DECLARER_CLASSE(THintWindow, TCustomControl)

  explicit THintWindow(TComponent* AOwner);

  // The rectangle (from 0, 0) the text needs, wrapped at AMaxWidth.
  virtual TRect CalcHintRect(Integer AMaxWidth, const String& AHint, TObject* AData);
  // Shows the window over ARect (screen coordinates).
  virtual void ActivateHint(const TRect& ARect, const String& AHint);
  virtual void ActivateHintData(const TRect& ARect, const String& AHint, TObject* AData);
  // True when the message should hide the hint.
  virtual Boolean IsHintMsg(const TMessage& AMsg);
  virtual Boolean ShouldHideHint();
  void ReleaseHandle();
  Boolean Affichee() const;

  // The window the hint belongs to; kept for those that ask.
  TWinControl* ParentWindow = nullptr;

protected:
  void Paint(TCanvas& ACanvas) override;
  void PlacerWidget() override;
};

class TApplication : public TComponent
{
  XI_DECLARER_CLASSE(TApplication, TComponent)

  TApplication();
  ~TApplication() override;

  Integer HintPause = 500;
  Integer HintHidePause = 2500;
  Integer HintShortPause = 50;
  TColor HintColor = clInfoBk;
  Boolean ShowHint = true;
  const TClasseFenetreHint* HintWindowClass;
  TShowHintEvent OnShowHint;
  TIdleEvent OnIdle;
  TCustomForm* MainForm = nullptr;

  void ProcessMessages();
  // Runs the event loop until Terminate.
  void Run();
  void Terminate();
  Boolean Active() const;

  // Delivers the message to the control once the events in progress are
  // handled; nothing when the control died meanwhile.
  void PosterMessage(TControl* ACible, Cardinal AMsg, Int64 AWParam = 0, Int64 ALParam = 0);

  // Shows the hint of a control as the platform does when the mouse rests
  // on it; answers whether one is shown.
  Boolean ActivateHint(TControl* AControl, TPoint ACursorPos);
  void CancelHint();
  THintWindow* HintWindow() const { return FHintWindow; }
  // A message the application saw while a hint is shown.
  void MessageVuPourHint(const TMessage& AMessage);

  // Runs the idle handler once (the loop does it when it has nothing to do).
  void DeclencherInactivite();

private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat_;
  THintWindow* FHintWindow = nullptr;
  Boolean FDansInactivite = false;
};

TApplication& Application();
