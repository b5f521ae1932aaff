#include "platform/widgets/Application.h"

#include "platform/graphics/PontQt.h"
#include "platform/widgets/ControleInterne.h"
#include "platform/widgets/Fiches.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <thread>

// --- THintWindow ---

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
  FWidget->setParent(nullptr);
  FWidget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  FWidget->setAttribute(Qt::WA_ShowWithoutActivating);
  FWidget->setFocusPolicy(Qt::NoFocus);
  SetVisible(false);
  SetColor(Application().HintColor);
  Font().SetColor(clInfoText);
  SetParentFont(false);
}

TRect THintWindow::CalcHintRect(Integer AMaxWidth, const String& AHint, TObject*)
{
  TBitmap mesure(1, 1);
  mesure.Canvas().Font().Assign(Font());
  TRect r = Rect(0, 0, AMaxWidth, 0);
  mesure.Canvas().DrawText(AHint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

void THintWindow::ActivateHint(const TRect& ARect, const String& AHint)
{
  SetCaption(AHint);
  SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  FWidget->show();
  FWidget->raise();
  Invalidate();
}

void THintWindow::ActivateHintData(const TRect& ARect, const String& AHint, TObject*)
{
  ActivateHint(ARect, AHint);
}

Boolean THintWindow::IsHintMsg(const TMessage& AMsg)
{
  const Cardinal m = AMsg.Msg;
  return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == CM_APPKEYDOWN ||
         m == CM_APPSYSCOMMAND || m == WM_COMMAND || (m > WM_MOUSEMOVE && m <= WM_MOUSEHWHEEL) || m == WM_NCMOUSEMOVE;
}

Boolean THintWindow::ShouldHideHint()
{
  return true;
}

void THintWindow::ReleaseHandle()
{
  FWidget->hide();
}

Boolean THintWindow::Affichee() const
{
  return FWidget->isVisible();
}

void THintWindow::Paint(TCanvas& ACanvas)
{
  TRect r = ClientRect();
  r.Inflate(-2, -1);
  ACanvas.Font().Assign(Font());
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  ACanvas.DrawText(Caption(), r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

void THintWindow::PlacerWidget()
{
  FWidget->setGeometry(Left(), Top(), Width(), Height());
}

// --- TApplication ---

namespace {
// What the application watches: tooltips asked by the window system, and
// the input that hides a hint.
struct TFiltreApplication : QObject
{
  explicit TFiltreApplication(TApplication* AApplication) : FApplication(AApplication) {}

  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
  {
    switch (AEvenement->type())
    {
    case QEvent::ToolTip:
      if (auto* w = dynamic_cast<TWidgetInterne*>(AObjet); w && w->Controle)
      {
        const QPoint p = static_cast<QHelpEvent*>(AEvenement)->globalPos();
        if (FApplication->ActivateHint(w->Controle, {p.x(), p.y()}))
          return true;
      }
      break;
    case QEvent::KeyPress:
      FApplication->MessageVuPourHint({WM_KEYDOWN, static_cast<QKeyEvent*>(AEvenement)->key(), 0, 0});
      break;
    case QEvent::MouseButtonPress:
      FApplication->MessageVuPourHint({WM_LBUTTONDOWN, 0, 0, 0});
      break;
    case QEvent::MouseButtonDblClick:
      FApplication->MessageVuPourHint({WM_LBUTTONDBLCLK, 0, 0, 0});
      break;
    case QEvent::Wheel:
      FApplication->MessageVuPourHint({WM_MOUSEWHEEL, 0, 0, 0});
      break;
    case QEvent::WindowDeactivate:
      FApplication->MessageVuPourHint({CM_DEACTIVATE, 0, 0, 0});
      break;
    default:
      break;
    }
    return false;
  }

  TApplication* FApplication;
};
} // namespace

struct TApplication::TEtat
{
  std::unique_ptr<TFiltreApplication> Filtre;
  QTimer MinuterieMasquage;
  Boolean Termine = false;
};

TApplication::TApplication() : TComponent(nullptr), HintWindowClass(ClasseFenetreHint<THintWindow>())
{
  AssurerApplicationQt();
  FEtat_ = std::make_unique<TEtat>();
  FEtat_->Filtre = std::make_unique<TFiltreApplication>(this);
  QApplication::instance()->installEventFilter(FEtat_->Filtre.get());
  FEtat_->MinuterieMasquage.setSingleShot(true);
  QObject::connect(&FEtat_->MinuterieMasquage, &QTimer::timeout, [this] { CancelHint(); });
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, FEtat_->Filtre.get(),
                     [this] { DeclencherInactivite(); });
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, FEtat_->Filtre.get(),
                   [](Qt::ApplicationState AEtat) {
                     for (Integer i = 0; i < Screen().CustomFormCount(); ++i)
                       Screen().CustomForms(i)->ActivationApplication(AEtat == Qt::ApplicationActive);
                   });
}

TApplication::~TApplication()
{
  if (QApplication::instance())
    QApplication::instance()->removeEventFilter(FEtat_->Filtre.get());
  Liberer(FHintWindow);
}

void TApplication::ProcessMessages()
{
  QCoreApplication::processEvents();
}

void TApplication::Run()
{
  FEtat_->Termine = false;
  while (!FEtat_->Termine)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 100);
}

void TApplication::Terminate()
{
  FEtat_->Termine = true;
}

Boolean TApplication::Active() const
{
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void TApplication::PosterMessage(TControl* ACible, Cardinal AMsg, Int64 AWParam, Int64 ALParam)
{
  if (!ACible)
    return;
  QPointer<QWidget> garde(&ACible->Widget());
  QTimer::singleShot(0, FEtat_->Filtre.get(), [garde, AMsg, AWParam, ALParam] {
    auto* w = dynamic_cast<TWidgetInterne*>(garde.data());
    if (!w || !w->Controle)
      return;
    TMessage m{AMsg, AWParam, ALParam, 0};
    w->Controle->TraiterMessage(m);
  });
}

Boolean TApplication::ActivateHint(TControl* AControl, TPoint ACursorPos)
{
  // The nearest control with a hint to show.
  TControl* c = AControl;
  while (c && (c->Hint().empty() || !c->ShowHint()))
    c = c->Parent();
  if (!c || !ShowHint)
    return false;
  CancelHint();
  THintInfo info;
  info.HintControl = c;
  info.HintWindowClass = HintWindowClass;
  info.CursorPos = c->ScreenToClient(ACursorPos);
  info.HintPos = {ACursorPos.X, ACursorPos.Y + 20};
  info.HintMaxWidth = Screen().WorkAreaRect().Width();
  info.HintColor = HintColor;
  info.CursorRect = c->ClientRect();
  info.HideTimeout = HintHidePause;
  info.HintStr = c->Hint();
  String texte = info.HintStr;
  Boolean peutAfficher = true;
  if (OnShowHint)
    OnShowHint(texte, peutAfficher, info);
  if (!peutAfficher || texte.empty() || !info.HintWindowClass)
  {
    Liberer(info.HintData);
    return false;
  }
  FHintWindow = info.HintWindowClass->Creer(nullptr);
  FHintWindow->SetColor(info.HintColor);
  TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, texte, info.HintData);
  r.Offset(info.HintPos.X, info.HintPos.Y);
  FHintWindow->ActivateHintData(r, texte, info.HintData);
  if (info.HideTimeout > 0)
    FEtat_->MinuterieMasquage.start(info.HideTimeout);
  return true;
}

void TApplication::CancelHint()
{
  FEtat_->MinuterieMasquage.stop();
  THintWindow* h = FHintWindow;
  FHintWindow = nullptr;
  if (h)
  {
    h->ReleaseHandle();
    Liberer(h);
  }
}

void TApplication::MessageVuPourHint(const TMessage& AMessage)
{
  if (FHintWindow && FHintWindow->IsHintMsg(AMessage))
    CancelHint();
}

void TApplication::DeclencherInactivite()
{
  if (FDansInactivite || !OnIdle)
    return;
  FDansInactivite = true;
  Boolean fini = true;
  OnIdle(this, fini);
  FDansInactivite = false;
}

TApplication& Application()
{
  static TApplication* application = Creer<TApplication>();
  return *application;
}
