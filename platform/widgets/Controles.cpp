#include "platform/widgets/Controles.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include "platform/graphics/PontQt.h"
#include "platform/widgets/ControleInterne.h"
#include "platform/widgets/Fiches.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

XI_DECLARER_RS(RS_ParentCirculaire, u"Un contrôle ne peut pas être son propre parent");

namespace {
TPoint PointSouris(const TControl* AControle, const QPointF& APosition)
{
  const TPoint o = AControle->OrigineClient();
  return {static_cast<Integer>(APosition.x()) - o.X, static_cast<Integer>(APosition.y()) - o.Y};
}

TMouseButton BoutonDepuisQt(Qt::MouseButton ABouton)
{
  switch (ABouton)
  {
  case Qt::RightButton:
    return TMouseButton::mbRight;
  case Qt::MiddleButton:
    return TMouseButton::mbMiddle;
  default:
    return TMouseButton::mbLeft;
  }
}
} // namespace

// --- Platform glue ---

Word CodeToucheDepuisQt(int AToucheQt)
{
  if ((AToucheQt >= Qt::Key_A && AToucheQt <= Qt::Key_Z) || (AToucheQt >= Qt::Key_0 && AToucheQt <= Qt::Key_9))
    return static_cast<Word>(AToucheQt);
  if (AToucheQt >= Qt::Key_F1 && AToucheQt <= Qt::Key_F24)
    return static_cast<Word>(VK_F1 + (AToucheQt - Qt::Key_F1));
  switch (AToucheQt)
  {
  case Qt::Key_Escape:
    return VK_ESCAPE;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return VK_RETURN;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return VK_TAB;
  case Qt::Key_Backspace:
    return VK_BACK;
  case Qt::Key_Space:
    return VK_SPACE;
  case Qt::Key_Left:
    return VK_LEFT;
  case Qt::Key_Right:
    return VK_RIGHT;
  case Qt::Key_Up:
    return VK_UP;
  case Qt::Key_Down:
    return VK_DOWN;
  case Qt::Key_PageUp:
    return VK_PRIOR;
  case Qt::Key_PageDown:
    return VK_NEXT;
  case Qt::Key_Home:
    return VK_HOME;
  case Qt::Key_End:
    return VK_END;
  case Qt::Key_Insert:
    return VK_INSERT;
  case Qt::Key_Delete:
    return VK_DELETE;
  case Qt::Key_Shift:
    return VK_SHIFT;
  case Qt::Key_Control:
    return VK_CONTROL;
  case Qt::Key_Alt:
    return VK_MENU;
  case Qt::Key_CapsLock:
    return VK_CAPITAL;
  default:
    return 0;
  }
}

TShiftState EtatShiftDepuisQt(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons)
{
  TShiftState r;
  if (AModificateurs & Qt::ShiftModifier)
    r.Inclure(TShiftStateKind::ssShift);
  if (AModificateurs & Qt::ControlModifier)
    r.Inclure(TShiftStateKind::ssCtrl);
  if (AModificateurs & Qt::AltModifier)
    r.Inclure(TShiftStateKind::ssAlt);
  if (ABoutons & Qt::LeftButton)
    r.Inclure(TShiftStateKind::ssLeft);
  if (ABoutons & Qt::RightButton)
    r.Inclure(TShiftStateKind::ssRight);
  if (ABoutons & Qt::MiddleButton)
    r.Inclure(TShiftStateKind::ssMiddle);
  return r;
}

TWidgetInterne::TWidgetInterne(TControl* AControle) : Controle(AControle)
{
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover, false);
}

void TWidgetInterne::paintEvent(QPaintEvent*)
{
  if (!Controle)
    return;
  QPainter peintre(this);
  auto canvas = CreerCanvasSurPeintre(&peintre, width(), height());
  Controle->PeindreWidget(*canvas);
}

void TWidgetInterne::mousePressEvent(QMouseEvent* E)
{
  if (!Controle)
    return;
  const TPoint p = PointSouris(Controle, E->position());
  const TShiftState s = EtatShiftDepuisQt(E->modifiers(), E->buttons());
  if (auto* w = dynamic_cast<TWinControl*>(Controle); w && !w->ClientRect().Contains(p))
    w->NonClientMouseDown(BoutonDepuisQt(E->button()), s, p.X, p.Y, false);
  else
    Controle->DoMouseDown(BoutonDepuisQt(E->button()), s, p.X, p.Y, false);
}

void TWidgetInterne::mouseReleaseEvent(QMouseEvent* E)
{
  if (!Controle)
    return;
  const TPoint p = PointSouris(Controle, E->position());
  Controle->DoMouseUp(BoutonDepuisQt(E->button()), EtatShiftDepuisQt(E->modifiers(), E->buttons()), p.X, p.Y);
}

void TWidgetInterne::mouseDoubleClickEvent(QMouseEvent* E)
{
  if (!Controle)
    return;
  const TPoint p = PointSouris(Controle, E->position());
  TShiftState s = EtatShiftDepuisQt(E->modifiers(), E->buttons());
  s.Inclure(TShiftStateKind::ssDouble);
  if (auto* w = dynamic_cast<TWinControl*>(Controle); w && !w->ClientRect().Contains(p))
    w->NonClientMouseDown(BoutonDepuisQt(E->button()), s, p.X, p.Y, true);
  else
    Controle->DoMouseDown(BoutonDepuisQt(E->button()), s, p.X, p.Y, true);
}

void TWidgetInterne::mouseMoveEvent(QMouseEvent* E)
{
  if (!Controle)
    return;
  const TPoint p = PointSouris(Controle, E->position());
  Controle->DoMouseMove(EtatShiftDepuisQt(E->modifiers(), E->buttons()), p.X, p.Y);
}

void TWidgetInterne::enterEvent(QEnterEvent*)
{
  if (Controle)
    Controle->DoMouseEnter();
}

void TWidgetInterne::leaveEvent(QEvent*)
{
  if (Controle)
    Controle->DoMouseLeave();
}

void TWidgetInterne::keyPressEvent(QKeyEvent* E)
{
  auto* controle = dynamic_cast<TWinControl*>(Controle);
  if (!controle)
    return;
  Word touche = CodeToucheDepuisQt(E->key());
  const TShiftState s = EtatShiftDepuisQt(E->modifiers(), Qt::NoButton);
  TCustomForm* fiche = controle->GetParentForm();
  if (touche && fiche && fiche != controle && fiche->KeyPreview)
    fiche->DoKeyDown(touche, s);
  if (touche)
    controle->DoKeyDown(touche, s);
  if (touche && !E->text().isEmpty())
  {
    Char c = E->text().at(0).unicode();
    controle->DoKeyPress(c);
  }
}

void TWidgetInterne::keyReleaseEvent(QKeyEvent* E)
{
  auto* controle = dynamic_cast<TWinControl*>(Controle);
  if (!controle)
    return;
  Word touche = CodeToucheDepuisQt(E->key());
  if (touche)
    controle->DoKeyUp(touche, EtatShiftDepuisQt(E->modifiers(), Qt::NoButton));
}

void TWidgetInterne::focusInEvent(QFocusEvent*)
{
  if (auto* w = dynamic_cast<TWinControl*>(Controle))
    w->DoEnter();
}

void TWidgetInterne::focusOutEvent(QFocusEvent*)
{
  if (auto* w = dynamic_cast<TWinControl*>(Controle))
    w->DoExit();
}

void TWidgetInterne::showEvent(QShowEvent* E)
{
  if (Controle && !E->spontaneous())
    Controle->DoShowingChanged();
}

void TWidgetInterne::hideEvent(QHideEvent* E)
{
  if (Controle && !E->spontaneous())
    Controle->DoShowingChanged();
}

void TWidgetInterne::resizeEvent(QResizeEvent*)
{
  if (Controle && isWindow())
    Controle->TailleSysteme(x(), y(), width(), height());
}

void TWidgetInterne::moveEvent(QMoveEvent*)
{
  if (Controle && isWindow())
    Controle->TailleSysteme(x(), y(), width(), height());
}

void TWidgetInterne::changeEvent(QEvent* E)
{
  if (E->type() == QEvent::ActivationChange && Controle)
    if (auto* f = dynamic_cast<TCustomForm*>(Controle))
      f->ActivationFenetre(isActiveWindow());
  QWidget::changeEvent(E);
}

void TWidgetInterne::closeEvent(QCloseEvent* E)
{
  // The form decides through its own closing; the window system never
  // closes it behind its back.
  E->ignore();
  if (auto* f = dynamic_cast<TCustomForm*>(Controle))
    f->FermetureSysteme();
}

// --- TControl ---

TControl::TControl(TComponent* AOwner)
  : TComponent(AOwner), ControlStyle{TControlStyleKind::csCaptureMouse, TControlStyleKind::csClickEvents,
                                     TControlStyleKind::csSetCaption, TControlStyleKind::csDoubleClicks},
    FFont(std::make_unique<TFont>())
{
  AssurerApplicationQt();
  FWidget = new TWidgetInterne(this);
  FFont->OnChange = [this] { FontChanged(); };
}

TControl::~TControl()
{
  FEtat.Inclure(TComponentStateKind::csDestroying);
  if (FParent)
    FParent->RemoveControl(this);
  FWidget->Controle = nullptr;
  delete FWidget;
  FWidget = nullptr;
}

void TControl::SetParent(TWinControl* AParent)
{
  if (AParent == FParent)
    return;
  for (TWinControl* p = AParent; p; p = p->Parent())
    if (p == this)
      throw EInvalidOperation(RS_ParentCirculaire);
  if (FParent)
    FParent->RemoveControl(this);
  if (AParent)
    AParent->InsertControl(this);
}

void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  const Boolean tailleChange = AWidth != FWidth || AHeight != FHeight;
  if (!tailleChange && ALeft == FLeft && ATop == FTop)
    return;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  PlacerWidget();
  if (FParent && !FParent->FAlignementEnCours)
  {
    MemoriserAncres();
    if (FAlign != TAlign::alNone)
      FParent->Realign();
  }
  if (tailleChange)
    Resize();
}

TRect TControl::ClientRect() const
{
  return Rect(0, 0, FWidth, FHeight);
}

void TControl::SetClientWidth(Integer AValue)
{
  SetWidth(FWidth - ClientWidth() + AValue);
}

void TControl::SetClientHeight(Integer AValue)
{
  SetHeight(FHeight - ClientHeight() + AValue);
}

void TControl::SetAlign(TAlign AValue)
{
  if (AValue == FAlign)
    return;
  FAlign = AValue;
  if (FParent)
    FParent->Realign();
}

void TControl::SetAnchors(TAnchors AValue)
{
  FAnchors = AValue;
  MemoriserAncres();
}

void TControl::MemoriserAncres()
{
  if (!FParent)
    return;
  TRect zone = FParent->ClientRect();
  FParent->AdjustClientRect(zone);
  FAncreDroite = zone.Right - (FLeft + FWidth);
  FAncreBas = zone.Bottom - (FTop + FHeight);
  FAncreLargeurParent = zone.Width();
  FAncreHauteurParent = zone.Height();
}

void TControl::AppliquerVisibiliteWidget()
{
  if (dynamic_cast<TCustomForm*>(this))
    return;
  FWidget->setVisible(FVisible && FParent != nullptr);
}

void TControl::SetVisible(Boolean AValue)
{
  if (AValue == FVisible)
    return;
  FVisible = AValue;
  AppliquerVisibiliteWidget();
  if (FParent && FAlign != TAlign::alNone)
    FParent->Realign();
}

Boolean TControl::Showing() const
{
  return FWidget->isVisible();
}

void TControl::SetEnabled(Boolean AValue)
{
  if (AValue == FEnabled)
    return;
  FEnabled = AValue;
  FWidget->setEnabled(AValue);
  EnabledChanged();
}

void TControl::EnabledChanged()
{
  Invalidate();
}

void TControl::SetColor(TColor AValue)
{
  FParentColor = false;
  if (AValue == FColor)
    return;
  FColor = AValue;
  ColorChanged();
}

void TControl::ColorChanged()
{
  Invalidate();
}

void TControl::SetParentColor(Boolean AValue)
{
  FParentColor = AValue;
  if (AValue && FParent)
    ParentColorChanged();
}

void TControl::ParentColorChanged()
{
  if (!FParentColor || !FParent || FColor == FParent->Color())
    return;
  FColor = FParent->Color();
  ColorChanged();
}

void TControl::SetParentFont(Boolean AValue)
{
  FParentFont = AValue;
  if (AValue && FParent)
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
  if (!FParentFont || !FParent)
    return;
  FFont->Assign(FParent->Font());
  // The assignment does not make the font the control's own.
  FParentFont = true;
}

void TControl::FontChanged()
{
  FParentFont = false;
  Invalidate();
}

void TControl::SetCaption(const String& AValue)
{
  if (AValue == FCaption)
    return;
  FCaption = AValue;
  TextChanged();
}

void TControl::TextChanged()
{
  Invalidate();
}

void TControl::SetShowHint(Boolean AValue)
{
  FShowHint = AValue;
  FParentShowHint = false;
}

void TControl::SetParentShowHint(Boolean AValue)
{
  FParentShowHint = AValue;
  if (AValue && FParent)
    FShowHint = FParent->ShowHint();
}

void TControl::Invalidate()
{
  if (FWidget)
    FWidget->update();
}

void TControl::Repaint()
{
  FWidget->repaint();
}

void TControl::Update()
{
  FWidget->repaint();
}

void TControl::BringToFront()
{
  FWidget->raise();
  if (FParent)
  {
    auto& v = FParent->FControls;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.push_back(this);
  }
}

TPoint TControl::ClientToScreen(TPoint APoint) const
{
  const TPoint o = OrigineClient();
  const QPoint p = FWidget->mapToGlobal(QPoint(APoint.X + o.X, APoint.Y + o.Y));
  return {p.x(), p.y()};
}

TPoint TControl::ScreenToClient(TPoint APoint) const
{
  const TPoint o = OrigineClient();
  const QPoint p = FWidget->mapFromGlobal(QPoint(APoint.X, APoint.Y));
  return {p.x() - o.X, p.y() - o.Y};
}

TCustomForm* TControl::GetParentForm() const
{
  const TControl* c = this;
  while (c->FParent)
    c = c->FParent;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::PreparerAffichage()
{
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (Integer i = 0; i < w->ControlCount(); ++i)
      w->Controls(i)->PreparerAffichage();
}

void TControl::PeindreDans(TBitmap& ABitmap)
{
  PreparerAffichage();
  ABitmap.SetSize(FWidth, FHeight);
  if (ABitmap.Empty())
    return;
  ABitmap.Canvas().Brush().Color = clWhite;
  ABitmap.Canvas().Brush().Style = TBrushStyle::bsSolid;
  ABitmap.Canvas().FillRect(Rect(0, 0, FWidth, FHeight));
  QImage& image = ImageQt(ABitmap);
  FWidget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void TControl::TraiterMessage(TMessage& AMessage)
{
  if (AMessage.Msg == CM_ENABLEDCHANGED)
    EnabledChanged();
}

Int64 TControl::Perform(Cardinal AMessage, Int64 AWParam, Int64 ALParam)
{
  TMessage m{AMessage, AWParam, ALParam, 0};
  TraiterMessage(m);
  return m.Result;
}

void TControl::PeindreWidget(TCanvas& ACanvas)
{
  Paint(ACanvas);
}

void TControl::Paint(TCanvas&)
{
}

void TControl::DoMouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY, Boolean ADouble)
{
  if (ADouble)
  {
    FDoubleClicEnCours = false;
    if (ControlStyle.Contient(TControlStyleKind::csDoubleClicks) && AButton == TMouseButton::mbLeft)
      DblClick();
  }
  else if (AButton == TMouseButton::mbLeft && ControlStyle.Contient(TControlStyleKind::csClickEvents))
    FDoubleClicEnCours = true;
  MouseDown(AButton, AShift, AX, AY);
}

void TControl::DoMouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  const Boolean clic = FDoubleClicEnCours && AButton == TMouseButton::mbLeft;
  if (AButton == TMouseButton::mbLeft)
    FDoubleClicEnCours = false;
  MouseUp(AButton, AShift, AX, AY);
  if (clic && ClientRect().Contains({AX, AY}))
    Click();
}

void TControl::DoMouseMove(TShiftState AShift, Integer AX, Integer AY)
{
  MouseMove(AShift, AX, AY);
  if (FParent)
  {
    const TPoint o = OrigineClient();
    FParent->MouvementSourisEnfant(this, FLeft + AX + o.X, FTop + AY + o.Y);
  }
}

void TControl::DoMouseEnter()
{
  FMouseDansControle = true;
  MouseEnter();
}

void TControl::DoMouseLeave()
{
  FMouseDansControle = false;
  MouseLeave();
}

void TControl::DoShowingChanged()
{
  ShowingChanged();
}

void TControl::ShowingChanged()
{
}

void TControl::TailleSysteme(Integer, Integer, Integer, Integer)
{
}

void TControl::MouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  if (OnMouseDown)
    OnMouseDown(this, AButton, AShift, AX, AY);
}

void TControl::MouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  if (OnMouseUp)
    OnMouseUp(this, AButton, AShift, AX, AY);
}

void TControl::MouseMove(TShiftState AShift, Integer AX, Integer AY)
{
  if (OnMouseMove)
    OnMouseMove(this, AShift, AX, AY);
}

void TControl::MouseEnter()
{
  if (OnMouseEnter)
    OnMouseEnter(this);
}

void TControl::MouseLeave()
{
  if (OnMouseLeave)
    OnMouseLeave(this);
}

void TControl::Click()
{
  if (OnClick)
    OnClick(this);
}

void TControl::DblClick()
{
  if (OnDblClick)
    OnDblClick(this);
}

void TControl::Resize()
{
  if (OnResize)
    OnResize(this);
}

void TControl::PlacerWidget()
{
  if (FParent)
  {
    const TPoint o = FParent->OrigineClient();
    FWidget->setGeometry(FLeft + o.X, FTop + o.Y, FWidth, FHeight);
  }
  else
    FWidget->resize(FWidth, FHeight);
}

void TControl::SimulerSourisEnfoncee(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  DoMouseDown(AButton, AShift, AX, AY, false);
}

void TControl::SimulerSourisRelachee(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  DoMouseUp(AButton, AShift, AX, AY);
}

void TControl::SimulerClic(Integer AX, Integer AY)
{
  DoMouseDown(TMouseButton::mbLeft, {TShiftStateKind::ssLeft}, AX, AY, false);
  DoMouseUp(TMouseButton::mbLeft, {}, AX, AY);
}

void TControl::SimulerDoubleClic(Integer AX, Integer AY)
{
  SimulerClic(AX, AY);
  DoMouseDown(TMouseButton::mbLeft, {TShiftStateKind::ssLeft, TShiftStateKind::ssDouble}, AX, AY, true);
  DoMouseUp(TMouseButton::mbLeft, {}, AX, AY);
}

void TControl::SimulerSourisDeplacee(TShiftState AShift, Integer AX, Integer AY)
{
  DoMouseMove(AShift, AX, AY);
}

void TControl::SimulerEntreeSouris()
{
  DoMouseEnter();
}

void TControl::SimulerSortieSouris()
{
  DoMouseLeave();
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner)
{
  FWidget->setFocusPolicy(Qt::NoFocus);
}

// --- TWinControl ---

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner)
{
  FWidget->setFocusPolicy(Qt::ClickFocus);
}

TWinControl::~TWinControl()
{
  FEtat.Inclure(TComponentStateKind::csDestroying);
  // Children die with their parent, last first.
  while (!FControls.empty())
  {
    TControl* c = FControls.back();
    RemoveControl(c);
    Liberer(c);
  }
}

void TWinControl::InsertControl(TControl* AControl)
{
  FControls.push_back(AControl);
  AControl->FParent = this;
  AControl->FWidget->setParent(FWidget);
  AControl->PlacerWidget();
  AControl->AppliquerVisibiliteWidget();
  if (AControl->FParentFont)
    AControl->ParentFontChanged();
  if (AControl->FParentColor)
    AControl->ParentColorChanged();
  if (AControl->FParentShowHint)
    AControl->FShowHint = ShowHint();
  AControl->MemoriserAncres();
  if (AControl->Align() != TAlign::alNone)
    Realign();
}

void TWinControl::RemoveControl(TControl* AControl)
{
  auto it = std::find(FControls.begin(), FControls.end(), AControl);
  if (it == FControls.end())
    return;
  FControls.erase(it);
  AControl->FParent = nullptr;
  if (AControl->FWidget)
  {
    AControl->FWidget->hide();
    AControl->FWidget->setParent(nullptr);
  }
  if (AControl->Align() != TAlign::alNone && !EnDestruction())
    Realign();
}

TControl* TWinControl::ControlAtPos(TPoint APos, Boolean AAllowDisabled) const
{
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
  {
    TControl* c = *it;
    if (c->Visible() && (AAllowDisabled || c->Enabled()) && c->BoundsRect().Contains(APos))
      return c;
  }
  return nullptr;
}

Boolean TWinControl::ContainsControl(const TControl* AControl) const
{
  for (const TControl* c = AControl; c; c = c->Parent())
    if (c == this)
      return true;
  return false;
}

void TWinControl::SetBorderWidth(Integer AValue)
{
  if (AValue == FBorderWidth)
    return;
  FBorderWidth = AValue;
  RecalculerCadre();
}

TRect TWinControl::ClientRect() const
{
  return Rect(0, 0, FZoneClient.Width(), FZoneClient.Height());
}

void TWinControl::CalculerZoneClient(TRect& AZone)
{
  AZone.Inflate(-FBorderWidth, -FBorderWidth);
}

void TWinControl::RecalculerCadre()
{
  TRect zone = Rect(0, 0, Width(), Height());
  CalculerZoneClient(zone);
  if (zone.Right < zone.Left)
    zone.Right = zone.Left;
  if (zone.Bottom < zone.Top)
    zone.Bottom = zone.Top;
  const Boolean change = zone != FZoneClient;
  FZoneClient = zone;
  if (change)
  {
    PlacerEnfants();
    Realign();
  }
  // Not the virtual one: a control's own invalidation may recompute its
  // frame.
  TControl::Invalidate();
}

void TWinControl::PlacerEnfants()
{
  for (TControl* c : FControls)
    c->PlacerWidget();
}

void TWinControl::AdjustClientRect(TRect&)
{
}

void TWinControl::Realign()
{
  if (FAlignementEnCours || EnDestruction())
    return;
  TRect zone = ClientRect();
  AdjustClientRect(zone);
  AlignControls(nullptr, zone);
}

void TWinControl::AlignControls(TControl*, TRect& ARect)
{
  FAlignementEnCours = true;
  auto deLAlignement = [&](TAlign a) {
    std::vector<TControl*> r;
    for (TControl* c : FControls)
      if (c->Align() == a && c->Visible())
        r.push_back(c);
    return r;
  };
  auto hauts = deLAlignement(TAlign::alTop);
  std::stable_sort(hauts.begin(), hauts.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
  for (TControl* c : hauts)
  {
    c->SetBounds(ARect.Left, ARect.Top, ARect.Width(), c->Height());
    ARect.Top += c->Height();
  }
  auto bas = deLAlignement(TAlign::alBottom);
  std::stable_sort(bas.begin(), bas.end(), [](TControl* a, TControl* b) { return a->Top() > b->Top(); });
  for (TControl* c : bas)
  {
    ARect.Bottom -= c->Height();
    c->SetBounds(ARect.Left, ARect.Bottom, ARect.Width(), c->Height());
  }
  auto gauches = deLAlignement(TAlign::alLeft);
  std::stable_sort(gauches.begin(), gauches.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
  for (TControl* c : gauches)
  {
    c->SetBounds(ARect.Left, ARect.Top, c->Width(), ARect.Height());
    ARect.Left += c->Width();
  }
  auto droites = deLAlignement(TAlign::alRight);
  std::stable_sort(droites.begin(), droites.end(), [](TControl* a, TControl* b) { return a->Left() > b->Left(); });
  for (TControl* c : droites)
  {
    ARect.Right -= c->Width();
    c->SetBounds(ARect.Right, ARect.Top, c->Width(), ARect.Height());
  }
  for (TControl* c : deLAlignement(TAlign::alClient))
    c->SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());

  // Anchored controls keep their distances to the right and bottom edges.
  TRect zone = ClientRect();
  AdjustClientRect(zone);
  for (TControl* c : FControls)
  {
    if (c->Align() != TAlign::alNone)
      continue;
    Integer l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
    const TAnchors a = c->Anchors();
    if (a.Contient(TAnchorKind::akRight))
    {
      if (a.Contient(TAnchorKind::akLeft))
        w = zone.Right - c->FAncreDroite - l;
      else
        l = zone.Right - c->FAncreDroite - w;
    }
    if (a.Contient(TAnchorKind::akBottom))
    {
      if (a.Contient(TAnchorKind::akTop))
        h = zone.Bottom - c->FAncreBas - t;
      else
        t = zone.Bottom - c->FAncreBas - h;
    }
    c->SetBounds(l, t, w, h);
  }
  FAlignementEnCours = false;
}

void TWinControl::SetWindowRgn(const TRegion& ARegion, Boolean ARedraw)
{
  FRegionFenetre = ARegion;
  FAvecRegion = !ARegion.EstVide();
  if (FAvecRegion)
    FWidget->setMask(ARegion.Interne().Region);
  else
    FWidget->clearMask();
  if (ARedraw)
    Invalidate();
}

void TWinControl::SetTabStop(Boolean AValue)
{
  FTabStop = AValue;
  FWidget->setFocusPolicy(AValue ? Qt::StrongFocus : Qt::ClickFocus);
}

Boolean TWinControl::CanFocus() const
{
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled())
      return false;
  return true;
}

void TWinControl::SetFocus()
{
  FWidget->setFocus(Qt::OtherFocusReason);
}

Boolean TWinControl::Focused() const
{
  return FWidget->hasFocus();
}

void TWinControl::PeindreWidget(TCanvas& ACanvas)
{
  PaintNonClient(ACanvas);
  const Integer etat = ACanvas.SaveDC();
  ACanvas.SetViewportOrigin({FZoneClient.Left, FZoneClient.Top});
  ACanvas.IntersectClipRect(ClientRect());
  EraseBackground(ACanvas);
  PaintWindow(ACanvas);
  ACanvas.RestoreDC(etat);
}

Boolean TWinControl::EraseBackground(TCanvas& ACanvas)
{
  if (ParentBackground)
    return false;
  ACanvas.Brush().Color = Color();
  ACanvas.Brush().Style = TBrushStyle::bsSolid;
  ACanvas.FillRect(ClientRect());
  return true;
}

void TWinControl::PaintNonClient(TCanvas& ACanvas)
{
  if (FBorderWidth <= 0)
    return;
  ACanvas.Brush().Color = Color();
  ACanvas.Brush().Style = TBrushStyle::bsSolid;
  ACanvas.FillRect(Rect(0, 0, Width(), Height()));
}

void TWinControl::PaintWindow(TCanvas& ACanvas)
{
  Paint(ACanvas);
}

void TWinControl::Resize()
{
  TRect zone = Rect(0, 0, Width(), Height());
  CalculerZoneClient(zone);
  if (zone.Right < zone.Left)
    zone.Right = zone.Left;
  if (zone.Bottom < zone.Top)
    zone.Bottom = zone.Top;
  if (zone != FZoneClient)
  {
    FZoneClient = zone;
    PlacerEnfants();
  }
  Realign();
  TControl::Resize();
}

void TWinControl::Invalidate()
{
  TControl::Invalidate();
}

void TWinControl::EnabledChanged()
{
  TControl::EnabledChanged();
}

void TWinControl::ColorChanged()
{
  TControl::ColorChanged();
  for (TControl* c : FControls)
    c->ParentColorChanged();
}

void TWinControl::FontChanged()
{
  TControl::FontChanged();
  for (TControl* c : FControls)
    c->ParentFontChanged();
}

void TWinControl::ShowingChanged()
{
}

void TWinControl::DoKeyDown(Word& AKey, TShiftState AShift)
{
  KeyDown(AKey, AShift);
}

void TWinControl::DoKeyUp(Word& AKey, TShiftState AShift)
{
  KeyUp(AKey, AShift);
}

void TWinControl::DoKeyPress(Char& AKey)
{
  KeyPress(AKey);
}

void TWinControl::DoEnter()
{
  if (OnEnter)
    OnEnter(this);
}

void TWinControl::DoExit()
{
  if (OnExit)
    OnExit(this);
}

void TWinControl::KeyDown(Word& AKey, TShiftState AShift)
{
  if (OnKeyDown)
    OnKeyDown(this, AKey, AShift);
}

void TWinControl::KeyUp(Word& AKey, TShiftState AShift)
{
  if (OnKeyUp)
    OnKeyUp(this, AKey, AShift);
}

void TWinControl::KeyPress(Char& AKey)
{
  if (OnKeyPress)
    OnKeyPress(this, AKey);
}

void TWinControl::NonClientMouseDown(TMouseButton, TShiftState, Integer, Integer, Boolean)
{
}

void TWinControl::Broadcast(TMessage& AMessage)
{
  // A copy: a handler may change the children.
  const std::vector<TControl*> enfants = FControls;
  for (TControl* c : enfants)
  {
    c->TraiterMessage(AMessage);
    if (AMessage.Result != 0)
      return;
  }
}

void TWinControl::MouvementSourisEnfant(TControl*, Integer, Integer)
{
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner)
{
}
