#include "controls/skin/Arrondi.h"

#include "controls/skin/Skinnable.h"
#include "platform/widgets/Fiches.h"

void TKwCouleurActive::SetCouleurActive(TColor AValue)
{
  FActive = AValue;
  if (FControle)
    FControle->Invalidate();
}

void TKwCouleurActive::SetCouleurInactive(TColor AValue)
{
  FInactive = AValue;
  if (FControle)
    FControle->Invalidate();
}

Intf<IArrondissable> AncetreArrondissable(TControl* AControle)
{
  for (TControl* p = AControle ? AControle->Parent() : nullptr; p; p = p->Parent())
    if (Intf<IArrondissable> a = InterfaceDe<IArrondissable>(p))
      return a;
  return nullptr;
}

TKwCustomArrondi::TKwCustomArrondi(TControl* AParent) : FCouleurBordure(AParent), FControle(AParent)
{
}

Boolean TKwCustomArrondi::EnLecture() const
{
  return FControle && FControle->ComponentState().Contient(TComponentStateKind::csReading);
}

void TKwCustomArrondi::Invalider()
{
  if (FControle)
    FControle->Invalidate();
}

// Descendants that inherit receive the value; controls that cannot be
// rounded are passed through to their own children.
void TKwCustomArrondi::PropagerRayon(TControl* AControle)
{
  auto* fenetre = dynamic_cast<TWinControl*>(AControle);
  if (!fenetre)
    return;
  for (Integer i = 0; i < fenetre->ControlCount(); ++i)
  {
    TControl* enfant = fenetre->Controls(i);
    Intf<IArrondissable> a = InterfaceDe<IArrondissable>(enfant);
    if (!a)
      PropagerRayon(enfant);
    else if (a->GetParentRayonCourbure())
    {
      a->SetRayonCourbure(FRayonCourbure);
      // Receiving the parent's radius keeps the inheritance.
      a->SetParentRayonCourbure(true);
    }
  }
}

void TKwCustomArrondi::PropagerCoins(TControl* AControle)
{
  auto* fenetre = dynamic_cast<TWinControl*>(AControle);
  if (!fenetre)
    return;
  for (Integer i = 0; i < fenetre->ControlCount(); ++i)
  {
    TControl* enfant = fenetre->Controls(i);
    Intf<IArrondissable> a = InterfaceDe<IArrondissable>(enfant);
    if (!a)
      PropagerCoins(enfant);
    else if (a->GetParentCoinsArrondis())
      a->SetCoinsArrondis(FCoinsArrondis);
  }
}

void TKwCustomArrondi::SetRayonCourbure(Integer AValue)
{
  if (AValue == FRayonCourbure)
    return;
  if (FParentRayonCourbure && !EnLecture())
    FParentRayonCourbure = false;
  FRayonCourbure = AValue;
  PropagerRayon(FControle);
  FMAJRegion = true;
  Invalider();
}

void TKwCustomArrondi::SetParentRayonCourbure(Boolean AValue)
{
  FParentRayonCourbure = AValue;
  if (!AValue || EnLecture())
    return;
  if (Intf<IArrondissable> a = AncetreArrondissable(FControle))
  {
    const Integer rayon = a->GetRayonCourbure();
    if (rayon != FRayonCourbure)
    {
      FRayonCourbure = rayon;
      PropagerRayon(FControle);
    }
    FMAJRegion = true;
    Invalider();
  }
}

void TKwCustomArrondi::SetCoinsArrondis(TCoinsArrondis AValue)
{
  if (AValue == FCoinsArrondis)
    return;
  if (FParentCoinsArrondis && !EnLecture())
  {
    Intf<IArrondissable> a = AncetreArrondissable(FControle);
    if (!a || a->GetCoinsArrondis() != AValue)
      FParentCoinsArrondis = false;
  }
  FCoinsArrondis = AValue;
  PropagerCoins(FControle);
  FMAJRegion = true;
  Invalider();
}

void TKwCustomArrondi::SetParentCoinsArrondis(Boolean AValue)
{
  FParentCoinsArrondis = AValue;
  if (!AValue || EnLecture())
    return;
  if (Intf<IArrondissable> a = AncetreArrondissable(FControle))
  {
    const TCoinsArrondis coins = a->GetCoinsArrondis();
    if (coins != FCoinsArrondis)
    {
      FCoinsArrondis = coins;
      PropagerCoins(FControle);
    }
    FMAJRegion = true;
    Invalider();
  }
}

void TKwCustomArrondi::SetBordure(Boolean AValue)
{
  if (AValue == FBordure)
    return;
  FBordure = AValue;
  FMAJRegion = true;
  Invalider();
}

void TKwCustomArrondi::SetLargeurBordure(Cardinal AValue)
{
  if (AValue == FLargeurBordure)
    return;
  FLargeurBordure = AValue;
  FMAJRegion = true;
  Invalider();
}

void TKwCustomArrondi::SetCouleurBordure(const TKwCouleurActive&)
{
  Invalider();
}

void TKwCustomArrondi::InvalidateNC()
{
  auto* fenetre = dynamic_cast<TWinControl*>(FControle);
  if (fenetre && (fenetre->Parent() || dynamic_cast<TCustomForm*>(fenetre)))
    fenetre->RecalculerCadre();
}

void TKwCustomArrondi::CalculerRegion(TRegion& ARegion, const TRect& ARect, TCoinsArrondis ACoinsArrondis,
                                      Integer ARayonCourbure)
{
  const Integer l = ARect.Left, t = ARect.Top, r = ARect.Right, b = ARect.Bottom;
  Integer rayon = ARayonCourbure;
  if (r - l < 2 * rayon || b - t < 2 * rayon)
    rayon = std::min(r - l, b - t);
  TRegion region = TRegion::RectangleArrondi(Rect(l, t, r + 1, b + 1), 2 * rayon + 1, 2 * rayon + 1);
  if (region.EstVide())
  {
    ARegion = TRegion();
    return;
  }
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akHautGauche))
    region = region.Union(TRegion::Rectangle(Rect(l, t, l + rayon, t + rayon)));
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akHautDroit))
    region = region.Union(TRegion::Rectangle(Rect(r - rayon, t, r, t + rayon)));
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akBasGauche))
    region = region.Union(TRegion::Rectangle(Rect(l, b - rayon, l + rayon, b)));
  if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akBasDroit))
    region = region.Union(TRegion::Rectangle(Rect(r - rayon, b - rayon, r, b)));
  ARegion = region;
}

void TKwCustomArrondi::AppliquerRegionEnAttente(const TRect& ARect)
{
  auto* fenetre = dynamic_cast<TWinControl*>(FControle);
  if (!fenetre || !FMAJRegion || FEnCours)
    return;
  TRegion region;
  CalculerRegion(region, ARect, FCoinsArrondis, FRayonCourbure);
  FEnCours = true;
  fenetre->SetWindowRgn(region, true);
  FEnCours = false;
  FMAJRegion = false;
}

void TKwCustomArrondi::AppliquerArrondis(Boolean APourContour, TCanvas& ACanvas, TRegion& ARegion, const TRect& ARect,
                                         Boolean)
{
  if (FEnCours)
    return;
  const TColor brosse = ACanvas.Brush().Color;
  const Boolean actif = !FControle || FControle->Enabled();
  ACanvas.Brush().Color = FCouleurBordure.GetCouleur(actif);
  auto* fenetre = dynamic_cast<TWinControl*>(FControle);
  // What is framed is limited to the window: the region reaches one pixel
  // past its right and bottom edges.
  const TRegion fenetreEntiere = TRegion::Rectangle(
    Rect(0, 0, FControle ? FControle->Width() : 0, FControle ? FControle->Height() : 0));
  if (APourContour && fenetre)
  {
    if (FMAJRegion)
    {
      CalculerRegion(ARegion, ARect, FCoinsArrondis, FRayonCourbure);
      FEnCours = true;
      fenetre->SetWindowRgn(ARegion, true);
      FEnCours = false;
      FMAJRegion = false;
    }
    if (FBordure && FLargeurBordure > 0)
    {
      const TRegion copie = fenetre->WindowRgn().Intersection(fenetreEntiere);
      ACanvas.FrameRegion(copie, ACanvas.Brush().Color, static_cast<Integer>(FLargeurBordure),
                          static_cast<Integer>(FLargeurBordure));
    }
  }
  else if (FBordure && FLargeurBordure > 0)
  {
    if (FMAJRegion)
    {
      CalculerRegion(ARegion, ARect, FCoinsArrondis, FRayonCourbure);
      FMAJRegion = false;
    }
    ACanvas.FrameRegion(ARegion, ACanvas.Brush().Color, static_cast<Integer>(FLargeurBordure),
                        static_cast<Integer>(FLargeurBordure));
  }
  ACanvas.Brush().Color = brosse;
}

TKwCustomPanelArrondi::TKwCustomPanelArrondi(TComponent* AOwner)
  : TCustomPanel(AOwner), FArrondi(Creer<TKwCustomArrondi>(this))
{
  BevelOuter = TBevelCut::bvNone;
  BevelInner = TBevelCut::bvNone;
  BevelWidth = 1;
  SetBorderWidth(0);
  Font().SetName(u"Arial");
  Font().SetSize(8);
  Font().SetStyle({});
  Font().SetColor(clBlack);
  SetParentFont(false);
  SetParentColor(true);
  SetRayonCourbure(8);
  SetCoinsArrondis(CoinsArrondisDefaut);
  SetParentRayonCourbure(true);
  SetParentCoinsArrondis(true);
  SetBordure(false);
  SetLargeurBordure(1);
  GetCouleurBordure().SetCouleurActive(0xB3B3B3);
  GetCouleurBordure().SetCouleurInactive(0xB3B3B3);
  SetMAJRegion(true);
}

Boolean TKwCustomPanelArrondi::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<IArrondissable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

void TKwCustomPanelArrondi::PaintWindow(TCanvas& ACanvas)
{
  TCustomPanel::PaintWindow(ACanvas);
  FArrondi->AppliquerArrondis(true, ACanvas, FRegion, ClientRect(), true);
}

void TKwCustomPanelArrondi::Resize()
{
  FArrondi->SetMAJRegion(true);
  TCustomPanel::Resize();
}

void TKwCustomPanelArrondi::PreparerAffichage()
{
  FArrondi->AppliquerRegionEnAttente(ClientRect());
  TCustomPanel::PreparerAffichage();
}
