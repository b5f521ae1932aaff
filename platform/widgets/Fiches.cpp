#include "platform/widgets/Fiches.h"

#include "platform/graphics/PontQt.h"
#include "platform/widgets/ControleInterne.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner)
{
  FWidget->setParent(nullptr);
  AppliquerDrapeaux();
  FWidget->setFocusPolicy(Qt::StrongFocus);
  // A form is hidden until shown.
  TControl::SetVisible(false);
  Screen().FForms.push_back(this);
}

TCustomForm::~TCustomForm()
{
  auto& v = Screen().FForms;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void TCustomForm::AppliquerDrapeaux()
{
  Qt::WindowFlags drapeaux = Qt::Window;
  if (FBorderStyle == TFormBorderStyle::bsNone)
    drapeaux |= Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
  const Boolean visible = FWidget->isVisible();
  FWidget->setWindowFlags(drapeaux);
  if (visible)
    FWidget->show();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle AValue)
{
  if (AValue == FBorderStyle)
    return;
  FBorderStyle = AValue;
  AppliquerDrapeaux();
}

TWindowState TCustomForm::WindowState() const
{
  const Qt::WindowStates s = FWidget->windowState();
  if (s & Qt::WindowMinimized)
    return TWindowState::wsMinimized;
  if (s & Qt::WindowMaximized)
    return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

void TCustomForm::SetWindowState(TWindowState AValue)
{
  switch (AValue)
  {
  case TWindowState::wsMaximized:
    FWidget->setWindowState(Qt::WindowMaximized);
    break;
  case TWindowState::wsMinimized:
    FWidget->setWindowState(Qt::WindowMinimized);
    break;
  default:
    FWidget->setWindowState(Qt::WindowNoState);
    break;
  }
}

void TCustomForm::SetVisible(Boolean AValue)
{
  if (AValue == Visible() && AValue == FWidget->isVisible())
    return;
  TControl::SetVisible(AValue);
  if (AValue)
  {
    if (Position == TPosition::poScreenCenter)
    {
      const TRect zone = ZoneDeTravail();
      SetBounds(zone.Left + (zone.Width() - Width()) / 2, zone.Top + (zone.Height() - Height()) / 2, Width(), Height());
    }
    PlacerWidget();
    FWidget->show();
    DoShow();
  }
  else
  {
    FWidget->hide();
    DoHide();
  }
}

void TCustomForm::DoShow()
{
  if (OnShow)
    OnShow(this);
}

void TCustomForm::DoHide()
{
  if (OnHide)
    OnHide(this);
}

TModalResult TCustomForm::ShowModal()
{
  FModalResult = mrNone;
  FEnModal = true;
  FWidget->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  QPointer<QWidget> garde(FWidget);
  while (FModalResult == mrNone && garde && FWidget->isVisible())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
  if (!garde)
    return mrCancel;
  FEnModal = false;
  FWidget->setWindowModality(Qt::NonModal);
  if (FWidget->isVisible())
    SetVisible(false);
  return FModalResult;
}

Boolean TCustomForm::CloseQuery()
{
  Boolean peutFermer = true;
  if (OnCloseQuery)
    OnCloseQuery(this, peutFermer);
  return peutFermer;
}

void TCustomForm::Close()
{
  if (!CloseQuery())
    return;
  TCloseAction action = FEnModal ? TCloseAction::caHide : TCloseAction::caHide;
  if (OnClose)
    OnClose(this, action);
  if (action == TCloseAction::caNone)
    return;
  if (FEnModal)
  {
    if (FModalResult == mrNone)
      FModalResult = mrCancel;
    return;
  }
  if (action == TCloseAction::caMinimize)
    SetWindowState(TWindowState::wsMinimized);
  else
  {
    SetVisible(false);
    if (action == TCloseAction::caFree)
      Release();
  }
}

void TCustomForm::Release()
{
  QPointer<QWidget> garde(FWidget);
  QTimer::singleShot(0, QApplication::instance(), [this, garde] {
    if (garde)
      Liberer(this);
  });
}

void TCustomForm::FermetureSysteme()
{
  SysCommand(SC_CLOSE);
}

Boolean TCustomForm::Active() const
{
  return FActive;
}

void TCustomForm::SetCaption(const String& AValue)
{
  TWinControl::SetCaption(AValue);
  FWidget->setWindowTitle(VersQString(AValue));
}

void TCustomForm::SysCommand(Cardinal ACommande)
{
  switch (ACommande)
  {
  case SC_CLOSE:
    Close();
    break;
  case SC_MOVE:
    if (QWindow* w = FWidget->windowHandle())
      w->startSystemMove();
    break;
  case SC_MAXIMIZE:
    SetWindowState(TWindowState::wsMaximized);
    break;
  case SC_RESTORE:
    SetWindowState(TWindowState::wsNormal);
    break;
  default:
    break;
  }
}

void TCustomForm::RedimensionnerParSysteme(Boolean AGauche, Boolean AHaut, Boolean ADroite, Boolean ABas)
{
  Qt::Edges bords;
  if (AGauche)
    bords |= Qt::LeftEdge;
  if (AHaut)
    bords |= Qt::TopEdge;
  if (ADroite)
    bords |= Qt::RightEdge;
  if (ABas)
    bords |= Qt::BottomEdge;
  if (QWindow* w = FWidget->windowHandle(); w && bords)
    w->startSystemResize(bords);
}

void TCustomForm::ScaleBy(Integer AM, Integer AD)
{
  if (AD == 0 || AM == AD)
    return;
  auto echelle = [&](Integer v) { return static_cast<Integer>((static_cast<Int64>(v) * AM) / AD); };
  std::function<void(TWinControl*)> mettreAEchelle = [&](TWinControl* AParent) {
    for (Integer i = 0; i < AParent->ControlCount(); ++i)
    {
      TControl* c = AParent->Controls(i);
      c->SetBounds(echelle(c->Left()), echelle(c->Top()), echelle(c->Width()), echelle(c->Height()));
      c->Font().SetSize(std::max(1, echelle(c->Font().Size())));
      if (auto* w = dynamic_cast<TWinControl*>(c))
        mettreAEchelle(w);
    }
  };
  mettreAEchelle(this);
  SetBounds(Left(), Top(), echelle(Width()), echelle(Height()));
}

TRect TCustomForm::ZoneDeTravail() const
{
  QScreen* ecran = FWidget->screen();
  if (!ecran)
    ecran = QGuiApplication::primaryScreen();
  if (!ecran)
    return Rect(0, 0, 1024, 768);
  return DepuisQRect(ecran->availableGeometry());
}

void TCustomForm::ActivationFenetre(Boolean AActive)
{
  if (AActive == FActive)
    return;
  FActive = AActive;
  if (AActive && OnActivate)
    OnActivate(this);
  if (!AActive && OnDeactivate)
    OnDeactivate(this);
}

void TCustomForm::ActivationApplication(Boolean)
{
}

void TCustomForm::TailleSysteme(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
  if (FSynchronisation)
    return;
  FSynchronisation = true;
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  FSynchronisation = false;
}

void TCustomForm::PlacerWidget()
{
  if (FSynchronisation)
    return;
  FSynchronisation = true;
  FWidget->setGeometry(Left(), Top(), Width(), Height());
  FSynchronisation = false;
}

TCustomForm* TScreen::FocusedForm() const
{
  QWidget* actif = QApplication::activeWindow();
  for (TCustomForm* f : FForms)
    if (&f->Widget() == actif)
      return f;
  return nullptr;
}

TRect TScreen::WorkAreaRect() const
{
  AssurerApplicationQt();
  QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran ? DepuisQRect(ecran->availableGeometry()) : Rect(0, 0, 1024, 768);
}

TPoint TScreen::CursorPos() const
{
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

Integer TScreen::AjouterChercheur(TChercheurComposant AChercheur)
{
  FChercheurs.emplace_back(++FJeton, std::move(AChercheur));
  return FJeton;
}

void TScreen::RetirerChercheur(Integer AJeton)
{
  std::erase_if(FChercheurs, [&](const auto& c) { return c.first == AJeton; });
}

TComponent* TScreen::FindGlobalComponent(StringView ANom) const
{
  for (const auto& [jeton, chercheur] : FChercheurs)
    if (TComponent* c = chercheur(ANom))
      return c;
  return nullptr;
}

TScreen& Screen()
{
  static TScreen ecran;
  return ecran;
}
