#include "controls/dialogs/Hints.h"

#include "foundation/runtime/ThreadPrincipal.h"
#include "platform/widgets/Fiches.h"

#include <algorithm>

namespace {
TRect MesurerTexte(const TFont& AFont, StringView ATexte, Integer ALargeur, Cardinal AFlags)
{
  TBitmap mesure(1, 1);
  mesure.Canvas().Font().Assign(AFont);
  TRect r = Rect(0, 0, ALargeur, 0);
  mesure.Canvas().DrawText(ATexte, r, AFlags | DT_CALCRECT);
  return r;
}

// The title line and the rest of a hint text.
void SeparerTitre(const String& ATexte, String& ATitre, String& AReste, Boolean& AAvecSaut)
{
  const auto saut = ATexte.find(u'\n');
  AAvecSaut = saut != String::npos;
  ATitre = AAvecSaut ? ATexte.substr(0, saut) : ATexte;
  if (!ATitre.empty() && ATitre.back() == u'\r')
    ATitre.pop_back();
  AReste = AAvecSaut ? ATexte.substr(saut + 1) : String();
}
} // namespace

THintManager::THintManager() : FDefautTypeHint(ClasseFenetreHint<THintWindow>())
{
}

void THintManager::AjouterAssociationObjetHint(TObject* AObject, const TClasseFenetreHint* AClass)
{
  FAssociationObjetHint[AObject] = AClass;
}

void THintManager::SupprimerAssociationObjetHint(TObject* AObject)
{
  FAssociationObjetHint.erase(AObject);
}

void THintManager::AjouterAssociationClasseHint(TClass AControlClass, const TClasseFenetreHint* AClass)
{
  FAssociationClasseHint[AControlClass] = AClass;
}

void THintManager::OnShowHint(String& AHintStr, Boolean&, THintInfo& AHintInfo)
{
  if (AHintStr.empty())
    return;
  const TClasseFenetreHint* classe = FDefautTypeHint;
  if (auto it = FAssociationObjetHint.find(AHintInfo.HintControl); it != FAssociationObjetHint.end())
    classe = it->second;
  else if (AHintInfo.HintControl)
    if (auto c = FAssociationClasseHint.find(AHintInfo.HintControl->ClassType()); c != FAssociationClasseHint.end())
      classe = c->second;
  AHintInfo.HintWindowClass = classe;
  auto* donnees = Creer<TKwHintData>();
  donnees->FProprietes = &FHintPropriete;
  donnees->FHintControl = AHintInfo.HintControl;
  Liberer(AHintInfo.HintData);
  AHintInfo.HintData = donnees;
}

void THintManager::Installer(TApplication& AApplication)
{
  AApplication.OnShowHint = [this](String& AHintStr, Boolean& ACanShow, THintInfo& AHintInfo) {
    OnShowHint(AHintStr, ACanShow, AHintInfo);
  };
}

Boolean TKwHint::IsHintMsg(const TMessage& AMsg)
{
  if (!FProprietes || FProprietes->FSensibleClavier)
    return THintWindow::IsHintMsg(AMsg);
  const Cardinal m = AMsg.Msg;
  return m == WM_COMMAND || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == CM_APPKEYDOWN || m == CM_APPSYSCOMMAND ||
         (m > WM_MOUSEMOVE && m <= WM_MOUSEHWHEEL) || m == WM_NCMOUSEMOVE;
}

Boolean TKwHint::ShouldHideHint()
{
  if (!EstThreadPrincipal())
    return false;
  return THintWindow::ShouldHideHint();
}

void TKwHint::ActivateHintData(const TRect& ARect, const String& AHint, TObject* AData)
{
  const TRect copie = ARect;
  THintWindow::ActivateHintData(copie, AHint, AData);
  if (auto* donnees = dynamic_cast<TKwHintData*>(AData))
  {
    FProprietes = donnees->FProprietes;
    Liberer(donnees);
  }
}

TKwHintBulle::TKwHintBulle(TComponent* AOwner) : TKwHintSansAnimation(AOwner)
{
}

TRect TKwHintBulle::CalcHintRect(Integer, const String& AHint, TObject* AData)
{
  TRect r = THintWindow::CalcHintRect(200, AHint, AData);
  FRayon = std::min({r.Width() / 2, r.Height() / 2, 8});
  r.Right += 2 * FRayon + 10;
  r.Bottom += 10;
  return r;
}

void TKwHintBulle::ActivateHintData(const TRect& ARect, const String& AHint, TObject* AData)
{
  TRect r = ARect;
  if (auto* donnees = dynamic_cast<TKwHintData*>(AData); donnees && donnees->FHintControl)
    PlacerBulle(donnees->FHintControl, r);
  TKwHint::ActivateHintData(r, AHint, AData);
  FRegionEnAttente = true;
  Invalidate();
}

void TKwHintBulle::PlacerBulle(TControl* AControle, TRect& ARect)
{
  const TPoint o = AControle->ClientToScreen({0, 0});
  const TRect c = Bounds(o.X, o.Y, AControle->ClientWidth(), AControle->ClientHeight());
  PlacerBulle(c, Screen().WorkAreaRect(), ARect);
}

void TKwHintBulle::PlacerBulle(const TRect& C, const TRect& M, TRect& R)
{
  const Integer w = R.Width(), h = R.Height();
  if (C.Bottom < R.Top)
    R.Offset(0, C.Bottom - R.Top);
  else if (R.Bottom < C.Top)
    R.Offset(0, C.Top - R.Bottom);
  if (R.Bottom > M.Bottom)
    R.Offset(0, M.Bottom - R.Bottom);
  if (R.Right > M.Right)
    R.Offset(M.Right - R.Right, 0);
  if (R.Left < M.Left)
    R.Offset(M.Left - R.Left, 0);
  if (R.Top < M.Top)
    R.Offset(0, M.Top - R.Top);
  Boolean droite = false;
  if (R.Left < C.Left)
  {
    droite = true;
    if (C.Right < R.Right)
    {
      R.Right = (C.Left + C.Right) / 2;
      R.Left = R.Right - w;
    }
  }
  Boolean bas = false;
  if (R.Top < C.Top)
  {
    bas = true;
    if (C.Bottom < R.Bottom)
    {
      R.Bottom = (C.Top + C.Bottom) / 2;
      R.Top = R.Bottom - h;
    }
  }
  FCoin = (bas ? 2 : 0) + (droite ? 1 : 0);
}

TRegion TKwHintBulle::CalculerRegionBulle() const
{
  const Integer W = Width(), H = Height(), r = FRayon;
  TRect rect;
  std::vector<TPoint> triangle;
  switch (FCoin)
  {
  case 1:
    rect = Rect(0, 10, W - 9, H + 1);
    triangle = {{W - r - 10, 10}, {W, 0}, {W - 10, r + 10}};
    break;
  case 2:
    rect = Rect(10, 0, W + 1, H - 9);
    triangle = {{10, H - r - 10}, {0, H}, {r + 10, H - 10}};
    break;
  case 3:
    rect = Rect(0, 0, W - 9, H - 9);
    triangle = {{W - 10, H - r - 10}, {W, H}, {W - r - 10, H - 10}};
    break;
  default:
    rect = Rect(10, 10, W + 1, H + 1);
    triangle = {{10, r + 10}, {0, 0}, {r + 10, 10}};
    break;
  }
  return TRegion::RectangleArrondi(rect, 2 * r, 2 * r).Union(TRegion::Polygone(triangle));
}

void TKwHintBulle::Paint(TCanvas& ACanvas)
{
  if (FRegionEnAttente)
  {
    SetWindowRgn(CalculerRegionBulle(), true);
    FRegionEnAttente = false;
  }
  const TRegion forme = AWindowRgn() ? WindowRgn() : CalculerRegionBulle();
  ACanvas.FrameRegion(forme.Intersection(TRegion::Rectangle(ClientRect())), clBlack, 1, 1);
  TRect r = ClientRect();
  if (FCoin == 0 || FCoin == 2)
    r.Left += 10;
  else
    r.Right -= 10;
  if (FCoin == 0 || FCoin == 1)
    r.Top += 10;
  else
    r.Bottom -= 10;
  r.Inflate(-FRayon, -1);
  ACanvas.Font().Assign(Font());
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  ACanvas.DrawText(Caption(), r, DT_WORDBREAK | DT_NOPREFIX);
}

TKwHintArrondi::TKwHintArrondi(TComponent* AOwner) : TKwHintSansAnimation(AOwner)
{
}

TRect TKwHintArrondi::CalcHintRect(Integer AMaxWidth, const String& AHint, TObject* AData)
{
  TRect r = THintWindow::CalcHintRect(AMaxWidth, AHint, AData);
  FRayon = std::min({r.Width() / 2, r.Height() / 2, 8});
  r.Right += 2 * FRayon;
  return r;
}

void TKwHintArrondi::ActivateHintData(const TRect& ARect, const String& AHint, TObject* AData)
{
  TKwHint::ActivateHintData(ARect, AHint, AData);
  FRegionEnAttente = true;
  Invalidate();
}

void TKwHintArrondi::Paint(TCanvas& ACanvas)
{
  if (FRegionEnAttente)
  {
    SetWindowRgn(TRegion::RectangleArrondi(Rect(0, 0, Width() + 1, Height() + 1), 2 * FRayon, 2 * FRayon), true);
    FRegionEnAttente = false;
  }
  const TRegion forme = AWindowRgn() ? WindowRgn() : TRegion::Rectangle(ClientRect());
  ACanvas.FrameRegion(forme.Intersection(TRegion::Rectangle(ClientRect())), clBlack, 1, 1);
  TRect r = ClientRect();
  r.Inflate(-FRayon, -1);
  r.Top += 1;
  ACanvas.Brush().Color = Color();
  DessinerTexte(ACanvas, r);
}

void TKwHintArrondi::DessinerTexte(TCanvas& ACanvas, TRect ARect)
{
  ACanvas.Font().Assign(Font());
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  ACanvas.DrawText(Caption(), ARect, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

void TKwHintArrondiBlanc::Paint(TCanvas& ACanvas)
{
  if (Color() != clWhite)
  {
    // Takes effect at once for this painting too.
    SetColor(clWhite);
    ACanvas.Brush().Color = clWhite;
    ACanvas.Brush().Style = TBrushStyle::bsSolid;
    ACanvas.FillRect(ClientRect());
  }
  TKwHintArrondi::Paint(ACanvas);
}

void TKwHintArrondiBlancAvecTitre::DessinerTexte(TCanvas& ACanvas, TRect ARect)
{
  String titre, reste;
  Boolean avecSaut;
  SeparerTitre(Caption(), titre, reste, avecSaut);
  ACanvas.Font().Assign(Font());
  ACanvas.Font().SetStyle({TFontStyle::fsBold});
  ACanvas.Brush().Style = TBrushStyle::bsClear;
  TRect r = ARect;
  ACanvas.DrawText(titre, r, DT_WORDBREAK | DT_NOPREFIX);
  if (!avecSaut)
    return;
  TRect mesure = r;
  ACanvas.DrawText(titre, mesure, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  r.Top += mesure.Height();
  ACanvas.Font().SetStyle({});
  ACanvas.DrawText(reste, r, DT_WORDBREAK | DT_NOPREFIX);
}

TRect TKwHintArrondiBlancAvecTitre::CalcHintRect(Integer AMaxWidth, const String& AHint, TObject* AData)
{
  String titre, reste;
  Boolean avecSaut;
  SeparerTitre(AHint, titre, reste, avecSaut);
  const TFont sauvegarde;
  TFont police;
  police.Assign(Font());
  if (!avecSaut)
  {
    TFont gras;
    gras.Assign(Font());
    gras.SetStyle({TFontStyle::fsBold});
    Font().Assign(gras);
  }
  TRect r = TKwHintArrondi::CalcHintRect(AMaxWidth, AHint, AData);
  Font().Assign(police);
  TFont gras;
  gras.Assign(police);
  gras.SetStyle({TFontStyle::fsBold});
  const Integer largeurTitre = MesurerTexte(gras, titre, AMaxWidth, DT_WORDBREAK | DT_NOPREFIX).Width();
  const Integer largeurReste = avecSaut ? MesurerTexte(police, reste, AMaxWidth, DT_WORDBREAK | DT_NOPREFIX).Width()
                                        : AMaxWidth;
  if (largeurReste < largeurTitre)
    r.Right += 50;
  return r;
}
