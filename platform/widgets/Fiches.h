// Forms: top-level windows (framed or not) with a caption, a window state,
// modal runs, closing with its queries, activation and keyboard preview;
// and the screen that lists them.
#pragma once

#include "platform/widgets/Controles.h"

#include <functional>
#include <vector>

enum class TFormBorderStyle : Byte
{
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWin
};

enum class TWindowState : Byte
{
  wsNormal,
  wsMinimized,
  wsMaximized
};

enum class TPosition : Byte
{
  poDesigned,
  poDefault,
  poScreenCenter,
  poMainFormCenter
};

enum class TCloseAction : Byte
{
  caNone,
  caHide,
  caFree,
  caMinimize
};

using TModalResult = Integer;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, Boolean& CanClose)>;

class TCustomForm : public TWinControl
{
  XI_DECLARER_CLASSE(TCustomForm, TWinControl)

  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle AValue);
  Boolean KeyPreview = false;
  TPosition Position = TPosition::poDesigned;
  Integer PixelsPerInch = 96;
  Boolean Scaled = false;
  Integer MinWidth = 0;
  Integer MinHeight = 0;

  TWindowState WindowState() const;
  void SetWindowState(TWindowState AValue);

  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult AValue) { FModalResult = AValue; }
  Boolean EnModal() const { return FEnModal; }
  // Shows the form and runs the events until it closes or gets a modal
  // result; answers that result.
  TModalResult ShowModal();
  void SetVisible(Boolean AValue) override;
  void Close();
  // Frees the form once the events in progress are handled.
  void Release();
  Boolean Active() const;
  void SetCaption(const String& AValue) override;

  // Lets the window system resize the window from those edges (the
  // mouse is down on them).
  void RedimensionnerParSysteme(Boolean AGauche, Boolean AHaut, Boolean ADroite, Boolean ABas);
  // The system commands: close, move, maximise and restore.
  virtual void SysCommand(Cardinal ACommande);
  // Scales the form and what it holds by M / D.
  void ScaleBy(Integer AM, Integer AD);
  // The work area of the monitor that holds the form.
  TRect ZoneDeTravail() const;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // Called by the platform.
  virtual void ActivationFenetre(Boolean AActive);
  virtual void ActivationApplication(Boolean AActive);
  // The window system asks to close the window.
  void FermetureSysteme();
  void TailleSysteme(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

protected:
  virtual Boolean CloseQuery();
  virtual void DoShow();
  virtual void DoHide();
  void PlacerWidget() override;

private:
  void AppliquerDrapeaux();
  TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
  TModalResult FModalResult = mrNone;
  Boolean FEnModal = false;
  Boolean FActive = false;
  Boolean FSynchronisation = false;
};

class TForm : public TCustomForm
{
  XI_DECLARER_CLASSE(TForm, TCustomForm)

  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

// A finder of components by name, for references across forms.
using TChercheurComposant = std::function<TComponent*(StringView ANom)>;

class TScreen : public TObject
{
  XI_DECLARER_CLASSE(TScreen, TObject)

  TScreen() = default;

  Integer CustomFormCount() const { return static_cast<Integer>(FForms.size()); }
  TCustomForm* CustomForms(Integer AIndex) const { return FForms.at(static_cast<std::size_t>(AIndex)); }
  // The form of the active window, or nil.
  TCustomForm* FocusedForm() const;
  TCustomForm* ActiveForm() const { return FocusedForm(); }
  TRect WorkAreaRect() const;
  TPoint CursorPos() const;

  // Finders registered by units, asked in order by FindGlobalComponent.
  Integer AjouterChercheur(TChercheurComposant AChercheur);
  void RetirerChercheur(Integer AJeton);
  TComponent* FindGlobalComponent(StringView ANom) const;

private:
  friend class TCustomForm;
  std::vector<TCustomForm*> FForms;
  std::vector<std::pair<Integer, TChercheurComposant>> FChercheurs;
  Integer FJeton = 0;
};

TScreen& Screen();
