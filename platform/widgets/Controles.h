// Controls: visual components with a parent, bounds, alignment and anchors,
// visibility and enabled state, painting, mouse, keyboard and focus.
// Windowed controls hold children and may have a non-client margin around
// their client area (children and client painting are placed inside it).
#pragma once

#include "foundation/containers/EnsembleEnum.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Region.h"
#include "platform/widgets/Composant.h"
#include "platform/widgets/Messages.h"

#include <functional>
#include <memory>
#include <vector>

enum class TAlign : Byte
{
  alNone,
  alTop,
  alBottom,
  alLeft,
  alRight,
  alClient,
  alCustom
};

enum class TAnchorKind : Byte
{
  akLeft,
  akTop,
  akRight,
  akBottom
};
using TAnchors = TEnsembleEnum<TAnchorKind, 4>;

enum class TMouseButton : Byte
{
  mbLeft,
  mbRight,
  mbMiddle
};

enum class TShiftStateKind : Byte
{
  ssShift,
  ssAlt,
  ssCtrl,
  ssLeft,
  ssRight,
  ssMiddle,
  ssDouble
};
using TShiftState = TEnsembleEnum<TShiftStateKind, 7>;

enum class TControlStyleKind : Byte
{
  csAcceptsControls,
  csCaptureMouse,
  csClickEvents,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csReplicatable,
  csParentBackground,
  csPannable,
  csNoStdEvents
};
using TControlStyle = TEnsembleEnum<TControlStyleKind, 10>;

enum class TAlignment : Byte
{
  taLeftJustify,
  taRightJustify,
  taCenter
};

enum class TVerticalAlignment : Byte
{
  taAlignTop,
  taAlignBottom,
  taVerticalCenter
};

class TWinControl;
class TCustomForm;
struct TWidgetInterne;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, Integer X, Integer Y)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;

class TControl : public TComponent
{
  XI_DECLARER_CLASSE(TControl, TComponent)

  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);

  Integer Left() const { return FLeft; }
  Integer Top() const { return FTop; }
  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }
  void SetLeft(Integer AValue) { SetBounds(AValue, FTop, FWidth, FHeight); }
  void SetTop(Integer AValue) { SetBounds(FLeft, AValue, FWidth, FHeight); }
  void SetWidth(Integer AValue) { SetBounds(FLeft, FTop, AValue, FHeight); }
  void SetHeight(Integer AValue) { SetBounds(FLeft, FTop, FWidth, AValue); }
  virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  // The client area in client coordinates: (0, 0, client width, client height).
  virtual TRect ClientRect() const;
  Integer ClientWidth() const { return ClientRect().Width(); }
  Integer ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(Integer AValue);
  void SetClientHeight(Integer AValue);
  // Where the client area starts inside the control's own rectangle.
  virtual TPoint OrigineClient() const { return {}; }

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign AValue);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors AValue);

  Boolean Visible() const { return FVisible; }
  virtual void SetVisible(Boolean AValue);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so is every parent up to a shown window.
  Boolean Showing() const;

  Boolean Enabled() const { return FEnabled; }
  virtual void SetEnabled(Boolean AValue);

  TColor Color() const { return FColor; }
  virtual void SetColor(TColor AValue);
  Boolean ParentColor() const { return FParentColor; }
  void SetParentColor(Boolean AValue);

  TFont& Font() { return *FFont; }
  const TFont& Font() const { return *FFont; }
  void SetFont(const TFont& AFont) { FFont->Assign(AFont); }
  Boolean ParentFont() const { return FParentFont; }
  void SetParentFont(Boolean AValue);

  const String& Caption() const { return FCaption; }
  virtual void SetCaption(const String& AValue);
  const String& Text() const { return FCaption; }
  void SetText(const String& AValue) { SetCaption(AValue); }

  const String& Hint() const { return FHint; }
  void SetHint(const String& AValue) { FHint = AValue; }
  Boolean ShowHint() const { return FShowHint; }
  void SetShowHint(Boolean AValue);
  Boolean ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(Boolean AValue);

  TControlStyle ControlStyle;

  virtual void Invalidate();
  void Repaint();
  void Update();
  void BringToFront();

  TPoint ClientToScreen(TPoint APoint) const;
  TPoint ScreenToClient(TPoint APoint) const;
  // The form the control lies in, or nil.
  TCustomForm* GetParentForm() const;

  // Renders the control and what it holds into a bitmap of its size.
  void PeindreDans(TBitmap& ABitmap);
  // Brings pending shape changes (window regions) up to date before an
  // off-screen rendering; the children's too.
  virtual void PreparerAffichage();

  // A message sent at once to the control.
  virtual void TraiterMessage(TMessage& AMessage);
  Int64 Perform(Cardinal AMessage, Int64 AWParam = 0, Int64 ALParam = 0);

  // Simulated input, in client coordinates, as the platform delivers it.
  void SimulerSourisEnfoncee(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY);
  void SimulerSourisRelachee(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY);
  void SimulerClic(Integer AX, Integer AY);
  void SimulerDoubleClic(Integer AX, Integer AY);
  void SimulerSourisDeplacee(TShiftState AShift, Integer AX, Integer AY);
  void SimulerEntreeSouris();
  void SimulerSortieSouris();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;

  TWidgetInterne& Widget() const { return *FWidget; }

  // Called by the platform.
  virtual void PeindreWidget(TCanvas& ACanvas);
  virtual void DoMouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY, Boolean ADouble);
  virtual void DoMouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY);
  virtual void DoMouseMove(TShiftState AShift, Integer AX, Integer AY);
  virtual void DoMouseEnter();
  virtual void DoMouseLeave();
  virtual void DoShowingChanged();
  // A resize made by the window system (top-level windows).
  virtual void TailleSysteme(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);

  virtual void Click();
  virtual void DblClick();

protected:
  virtual void Paint(TCanvas& ACanvas);
  virtual void MouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY);
  virtual void MouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY);
  virtual void MouseMove(TShiftState AShift, Integer AX, Integer AY);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Resize();
  virtual void EnabledChanged();
  virtual void ShowingChanged();
  virtual void TextChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void ParentColorChanged();
  virtual void ParentFontChanged();

  // The widget's place inside its parent's widget (or on the screen).
  virtual void PlacerWidget();
  void AppliquerVisibiliteWidget();

  TWidgetInterne* FWidget = nullptr;
  Boolean FMouseDansControle = false;

private:
  friend class TWinControl;
  void MemoriserAncres();

  TWinControl* FParent = nullptr;
  Integer FLeft = 0;
  Integer FTop = 0;
  Integer FWidth = 0;
  Integer FHeight = 0;
  TAlign FAlign = TAlign::alNone;
  TAnchors FAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
  // Distances kept by right and bottom anchors, and the size kept when
  // anchored on both sides.
  Integer FAncreDroite = 0;
  Integer FAncreBas = 0;
  Integer FAncreLargeurParent = 0;
  Integer FAncreHauteurParent = 0;
  Boolean FVisible = true;
  Boolean FEnabled = true;
  TColor FColor = clBtnFace;
  Boolean FParentColor = false;
  std::unique_ptr<TFont> FFont;
  Boolean FParentFont = true;
  String FCaption;
  String FHint;
  Boolean FShowHint = false;
  Boolean FParentShowHint = true;
  Boolean FDoubleClicEnCours = false;
};

class TGraphicControl : public TControl
{
  XI_DECLARER_CLASSE(TGraphicControl, TControl)

  explicit TGraphicControl(TComponent* AOwner);
};

using TKeyCode = Word;

class TWinControl : public TControl
{
  XI_DECLARER_CLASSE(TWinControl, TControl)

  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  Integer ControlCount() const { return static_cast<Integer>(FControls.size()); }
  TControl* Controls(Integer AIndex) const { return FControls.at(static_cast<std::size_t>(AIndex)); }
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  // The child whose rectangle holds the point (client coordinates), last
  // child first; only visible ones unless asked.
  TControl* ControlAtPos(TPoint APos, Boolean AAllowDisabled = true) const;
  Boolean ContainsControl(const TControl* AControl) const;

  // The window always exists on this platform; kept for callers that ask.
  Boolean HandleAllocated() const { return true; }

  Integer BorderWidth() const { return FBorderWidth; }
  virtual void SetBorderWidth(Integer AValue);
  TRect ClientRect() const override;
  TPoint OrigineClient() const override { return {FZoneClient.Left, FZoneClient.Top}; }
  // The client area inside the window: the non-client computation.
  virtual void CalculerZoneClient(TRect& AZone);
  // Recomputes the non-client area and repaints the frame.
  void RecalculerCadre();
  // The rectangle children are aligned in.
  virtual void AdjustClientRect(TRect& ARect);
  void Realign();

  // Window region (empty: the whole rectangle).
  void SetWindowRgn(const TRegion& ARegion, Boolean ARedraw);
  const TRegion& WindowRgn() const { return FRegionFenetre; }
  Boolean AWindowRgn() const { return FAvecRegion; }

  Boolean DoubleBuffered = false;
  Boolean ParentBackground = false;

  Boolean TabStop() const { return FTabStop; }
  void SetTabStop(Boolean AValue);
  virtual Boolean CanFocus() const;
  virtual void SetFocus();
  Boolean Focused() const;

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  void PeindreWidget(TCanvas& ACanvas) override;
  void Invalidate() override;

  // Called by the platform.
  virtual void DoKeyDown(Word& AKey, TShiftState AShift);
  virtual void DoKeyUp(Word& AKey, TShiftState AShift);
  virtual void DoKeyPress(Char& AKey);
  virtual void DoEnter();
  virtual void DoExit();
  // A mouse event outside the client area (client coordinates, so
  // negative above or left of it).
  virtual void NonClientMouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY, Boolean ADouble);

  // Tells every child (not grandchildren) a message, as a broadcast.
  void Broadcast(TMessage& AMessage);
  // The mouse moved over a direct child (point in this control's client
  // coordinates).
  virtual void MouvementSourisEnfant(TControl* AEnfant, Integer AX, Integer AY);

protected:
  virtual void KeyDown(Word& AKey, TShiftState AShift);
  virtual void KeyUp(Word& AKey, TShiftState AShift);
  virtual void KeyPress(Char& AKey);
  // The background erase; answers whether it erased.
  virtual Boolean EraseBackground(TCanvas& ACanvas);
  // Frame painting in window coordinates, before the client.
  virtual void PaintNonClient(TCanvas& ACanvas);
  // Client painting, in client coordinates.
  virtual void PaintWindow(TCanvas& ACanvas);
  virtual void AlignControls(TControl* AControl, TRect& ARect);
  void Resize() override;
  void EnabledChanged() override;
  void ColorChanged() override;
  void FontChanged() override;
  void ShowingChanged() override;
  void PlacerEnfants();

private:
  friend class TControl;
  std::vector<TControl*> FControls;
  Integer FBorderWidth = 0;
  TRect FZoneClient;
  TRegion FRegionFenetre;
  Boolean FAvecRegion = false;
  Boolean FTabStop = false;
  Boolean FAlignementEnCours = false;
};

// A windowed control that paints itself.
class TCustomControl : public TWinControl
{
  XI_DECLARER_CLASSE(TCustomControl, TWinControl)

  explicit TCustomControl(TComponent* AOwner);
};
