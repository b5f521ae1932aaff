#include "controls/display/FormeArrondie.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include "foundation/runtime/TexteLocal.h"

#include <cmath>
#include <cstdlib>

XI_DECLARER_RS(RS_RessourceNonTrouvee_S, u"Ressource %s non trouvée");

XI_DECLARER_EXCEPTION(EResNotFound, Exception);

TKwCustomFormArrondie::TKwCustomFormArrondie(TComponent* AOwner)
  : TCustomForm(AOwner), FArrondi(Creer<TKwCustomArrondi>(this))
{
}

TKwCustomFormArrondie::~TKwCustomFormArrondie() = default;

Boolean TKwCustomFormArrondie::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<IArrondissable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

void TKwCustomFormArrondie::AfterConstruction()
{
  TCustomForm::AfterConstruction();
  InitialiserFiche();
  if (ClassType() != &TKwCustomFormArrondie::InfoClasse && !ComponentState().Contient(TComponentStateKind::csDesigning))
  {
    SetChargement(true);
    const Boolean lue = LireDescription();
    SetChargement(false);
    if (!lue)
      throw EResNotFound(Format(RS_RessourceNonTrouvee_S, {ClassName()}));
    Loaded();
  }
  Resize();
}

Boolean TKwCustomFormArrondie::LireDescription()
{
  return false;
}

void TKwCustomFormArrondie::InitialiserFiche()
{
  DoubleBuffered = true;
  FArrondi->SetRayonCourbure(8);
  FArrondi->SetParentRayonCourbure(false);
  FArrondi->SetParentCoinsArrondis(false);
  FArrondi->SetMAJRegion(true);
  FArrondi->SetBordure(true);
  FArrondi->SetLargeurBordure(2);
  FArrondi->CouleurBordure().SetCouleurActive(0x737373);
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetBounds(Left(), Top(), 424, 211);
  KeyPreview = true;
  Position = TPosition::poScreenCenter;
  PixelsPerInch = 96;
  OnKeyDown = [this](TObject*, Word& AKey, TShiftState) {
    if (AKey == VK_ESCAPE)
      SysCommand(SC_CLOSE);
  };
  FBarreDeTitre = CreerBarreDeTitre();
  FBarreDeTitre->ControlStyle.Exclure(TControlStyleKind::csSetCaption);
  FBarreDeTitre->SetName(u"_BarreDeTitre");
  FBarreDeTitre->SetParent(this);
  FBarreDeTitre->SetBoutonAide(false);
  FBarreDeTitre->SetBoutonFermer(true);
  FBarreDeTitre->SetBoutonMaximiser(false);
  FBarreDeTitre->SetBoutonConfiguration(false);
  FBarreDeTitre->OnAideClick = [this](TObject* S) { BoutonAideClick(S); };
  FBarreDeTitre->OnFermerClick = [this](TObject* S) { BoutonFermerClick(S); };
  FBarreDeTitre->OnMaximiserClick = [this](TObject* S) { BoutonMaximiserClick(S); };
  FBarreDeTitre->OnConfigurationClick = [this](TObject* S) { BoutonConfigurationClick(S); };
  FBarreDeTitre->SetParentColor(false);
  FBarreDeTitre->SetImage(nullptr);
  FBarreDeTitre->VertAutoSize = true;
  FBarreDeTitre->SetAlignementVertical(TVerticalAlignment::taVerticalCenter);
  FBarreDeTitre->SetBasculeCours(false);
  FBarreDeTitre->SurHauteurChange = [this](TObject*, Integer AAncienne, Integer ANouvelle) {
    HauteurTitreChange(AAncienne, ANouvelle);
  };
  // The title is clipped like the form's top.
  FBarreDeTitre->SetParentCoinsArrondis(false);
  FBarreDeTitre->SetParentRayonCourbure(false);
  FBarreDeTitre->SetRayonCourbure(FArrondi->RayonCourbure());
  FBarreDeTitre->SetCoinsArrondis(FArrondi->CoinsArrondis());
  FBarreDeTitre->OnMouseDown = [this](TObject*, TMouseButton B, TShiftState, Integer X, Integer Y) {
    TitreSourisEnfoncee(B, X, Y);
  };
  FIdentifiantAide.clear();
  FAvecTitre = true;
  Resizeable = false;
  FTaillePoignee = 16;
  SetColor(0xF2F2F2);
  SetBorderWidth(4);
  FBarreDeTitre->DisposerTitre();
}

TKwCustomPanelTitre* TKwCustomFormArrondie::CreerBarreDeTitre()
{
  auto* titre = Creer<TKwPanelTitre>(this);
  titre->Font().SetSize(9);
  titre->Font().SetStyle({TFontStyle::fsBold});
  titre->Font().SetColor(clWhite);
  titre->SetColor(0x737373);
  return titre;
}

void TKwCustomFormArrondie::SetBorderWidth(Integer AValue)
{
  const Integer minimum = static_cast<Integer>(FArrondi->LargeurBordure()) +
                          static_cast<Integer>(std::nearbyint(FArrondi->RayonCourbure() * 0.3));
  TCustomForm::SetBorderWidth(std::max(AValue, minimum));
  PlacerTitre();
}

void TKwCustomFormArrondie::SetAvecTitre(Boolean AValue)
{
  if (AValue == FAvecTitre)
    return;
  const Integer hauteurClient = ClientHeight();
  FAvecTitre = AValue;
  if (FBarreDeTitre)
    FBarreDeTitre->SetVisible(AValue);
  RecalculerCadre();
  SetClientHeight(hauteurClient);
  PlacerTitre();
  Invalidate();
}

void TKwCustomFormArrondie::SetCaption(const String& AValue)
{
  TCustomForm::SetCaption(AValue);
  if (FBarreDeTitre)
    FBarreDeTitre->SetCaption(AValue);
}

void TKwCustomFormArrondie::SetAide(Boolean AValue)
{
  FBarreDeTitre->SetBoutonAide(AValue);
}

void TKwCustomFormArrondie::SetFermer(Boolean AValue)
{
  FBarreDeTitre->SetBoutonFermer(AValue);
}

void TKwCustomFormArrondie::SetMaximiser(Boolean AValue)
{
  FBarreDeTitre->SetBoutonMaximiser(AValue);
  if (AValue)
    FBarreDeTitre->SetEtatMaximise(WindowState() == TWindowState::wsNormal);
}

void TKwCustomFormArrondie::SetConfiguration(Boolean AValue)
{
  FBarreDeTitre->SetBoutonConfiguration(AValue);
}

void TKwCustomFormArrondie::SetImage(const TGraphic* AImage)
{
  FBarreDeTitre->SetImage(AImage);
}

void TKwCustomFormArrondie::SetDblClickTitreMaximiser(Boolean AValue)
{
  if (AValue)
    FBarreDeTitre->OnDblClick = [this](TObject* S) { BoutonMaximiserClick(S); };
  else
    FBarreDeTitre->OnDblClick = nullptr;
}

Boolean TKwCustomFormArrondie::DblClickTitreMaximiser() const
{
  return static_cast<Boolean>(FBarreDeTitre->OnDblClick);
}

void TKwCustomFormArrondie::SetIdentifiantAide(const String& AValue)
{
  FIdentifiantAide = AValue;
  // Without the help-card service the help button shows no hint.
  FBarreDeTitre->SetHintBoutonAide(u"");
}

TKwFlatBoutonImage* TKwCustomFormArrondie::GetBoutonPersoTitre(StringView ANomBoutonPerso) const
{
  return FBarreDeTitre->GetBoutonPerso(ANomBoutonPerso);
}

TKwFlatBoutonImage* TKwCustomFormArrondie::AjouterBoutonPersoTitre(Integer APosition, const String& ANom)
{
  const Integer position = APosition < 0 || APosition > FBarreDeTitre->NombreBoutonsPerso() ? -1 : APosition;
  TKwFlatBoutonImage* b = FBarreDeTitre->AjouterBoutonPersoTitre(position, ANom);
  FBarreDeTitre->Invalidate();
  return b;
}

void TKwCustomFormArrondie::SupprimerBoutonPersoTitre(StringView ANom)
{
  FBarreDeTitre->SupprimerBoutonPersoTitre(ANom);
  FBarreDeTitre->Invalidate();
}

void TKwCustomFormArrondie::CalculerZoneClient(TRect& AZone)
{
  TCustomForm::CalculerZoneClient(AZone);
  if (FAvecTitre && FBarreDeTitre)
    AZone.Top += FBarreDeTitre->Height() + 4;
}

TRect TKwCustomFormArrondie::RectangleTitre() const
{
  if (!FAvecTitre || !FBarreDeTitre)
    return {};
  return Rect(4, 4, FBarreDeTitre->Width() + 4, FBarreDeTitre->Height() + 4);
}

Integer TKwCustomFormArrondie::NCHitTest(Integer AX, Integer AY) const
{
  if (ComponentState().Contient(TComponentStateKind::csDesigning))
    return HTCLIENT;
  if (FAvecTitre && FBarreDeTitre && RectangleTitre().Contains({AX, AY}))
  {
    TControl* c = FBarreDeTitre->ControleEnPosition(AX - 4, AY - 4);
    if (dynamic_cast<TKwFlatBoutonImage*>(c) && c->Visible())
      return HTBORDER;
    return HTOBJECT;
  }
  if (Resizeable)
  {
    const TPoint o = OrigineClient();
    const Integer x = AX - o.X, y = AY - o.Y;
    if (FRectPoignee.Contains({x, y}))
      return HTBOTTOMRIGHT;
    const Integer t = FAvecTitre && FBarreDeTitre ? FBarreDeTitre->Height() + 4 : 0;
    const Integer t2 = FAvecTitre && FBarreDeTitre ? FBarreDeTitre->Height() + 8 : 0;
    if (std::abs(y + t - Height()) <= 7)
      return HTBOTTOM;
    if (std::abs(x - Width()) <= 7)
      return HTRIGHT;
    if (std::abs(y + t2) < 8)
      return HTTOP;
    if (std::abs(x) < 8)
      return HTLEFT;
  }
  return HTCLIENT;
}

Boolean TKwCustomFormArrondie::RedimensionnerDepuis(Integer ACode)
{
  switch (ACode)
  {
  case HTBOTTOMRIGHT:
    RedimensionnerParSysteme(false, false, true, true);
    return true;
  case HTBOTTOM:
    RedimensionnerParSysteme(false, false, false, true);
    return true;
  case HTRIGHT:
    RedimensionnerParSysteme(false, false, true, false);
    return true;
  case HTTOP:
    RedimensionnerParSysteme(false, true, false, false);
    return true;
  case HTLEFT:
    RedimensionnerParSysteme(true, false, false, false);
    return true;
  default:
    return false;
  }
}

void TKwCustomFormArrondie::NonClientMouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY,
                                               Boolean ADouble)
{
  const TPoint o = OrigineClient();
  if (AButton == TMouseButton::mbLeft && RedimensionnerDepuis(NCHitTest(AX + o.X, AY + o.Y)))
    return;
  TCustomForm::NonClientMouseDown(AButton, AShift, AX, AY, ADouble);
}

void TKwCustomFormArrondie::MouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  const TPoint o = OrigineClient();
  if (AButton == TMouseButton::mbLeft && RedimensionnerDepuis(NCHitTest(AX + o.X, AY + o.Y)))
    return;
  TCustomForm::MouseDown(AButton, AShift, AX, AY);
}

void TKwCustomFormArrondie::TitreSourisEnfoncee(TMouseButton AButton, Integer AX, Integer AY)
{
  // A press on the title away from its buttons moves the window.
  if (AButton == TMouseButton::mbLeft && NCHitTest(AX + 4, AY + 4) == HTOBJECT)
    SysCommand(SC_MOVE);
}

void TKwCustomFormArrondie::PlacerTitre()
{
  if (!FBarreDeTitre)
    return;
  if (FAvecTitre)
    FBarreDeTitre->SetBounds(4 - BorderWidth(), -FBarreDeTitre->Height() - BorderWidth(), Width() - 8,
                             FBarreDeTitre->Height());
  else
    FBarreDeTitre->SetBounds(0, 0, 0, FBarreDeTitre->Height());
}

void TKwCustomFormArrondie::HauteurTitreChange(Integer AAncienne, Integer ANouvelle)
{
  FArrondi->SetMAJRegion(true);
  if (ComponentState().Contient(TComponentStateKind::csLoading))
  {
    SetHeight(Height() + ANouvelle - AAncienne);
    return;
  }
  SetHeight(Height() + ANouvelle - AAncienne);
  RecalculerCadre();
  PlacerTitre();
}

void TKwCustomFormArrondie::Resize()
{
  FArrondi->SetMAJRegion(true);
  // The grip: the bottom-right square of the client area widened by the
  // border on the right and bottom.
  TRect client = ClientRect();
  client.Right += 2 * BorderWidth();
  client.Bottom += 2 * BorderWidth();
  FRectPoignee = Rect(client.Right - FTaillePoignee, client.Bottom - FTaillePoignee, client.Right, client.Bottom);
  PlacerTitre();
  RecalculerCadre();
  TCustomForm::Resize();
}

void TKwCustomFormArrondie::DoShow()
{
  TCustomForm::DoShow();
  AjusterAZoneDeTravail(ZoneDeTravail());
}

void TKwCustomFormArrondie::AjusterAZoneDeTravail(const TRect& AZone)
{
  if (Width() <= 0 || Height() <= 0)
    return;
  const Integer r = std::min(AZone.Width() * 100 / Width(), AZone.Height() * 100 / Height());
  if (r < 100)
  {
    Scaled = true;
    ScaleBy(r, 100);
  }
}

void TKwCustomFormArrondie::PaintNonClient(TCanvas& ACanvas)
{
  ACanvas.Brush().Color = Color();
  ACanvas.Brush().Style = TBrushStyle::bsSolid;
  ACanvas.FillRect(Rect(0, 0, Width(), Height()));
}

void TKwCustomFormArrondie::PeindreWidget(TCanvas& ACanvas)
{
  TCustomForm::PeindreWidget(ACanvas);
  // The outline last, over the frame and the client's edge.
  FArrondi->AppliquerArrondis(true, ACanvas, FRegionBordure, Rect(0, 0, Width(), Height()), true);
}

void TKwCustomFormArrondie::PreparerAffichage()
{
  FArrondi->AppliquerRegionEnAttente(Rect(0, 0, Width(), Height()));
  TCustomForm::PreparerAffichage();
}

void TKwCustomFormArrondie::BoutonAideClick(TObject*)
{
  if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick(this);
  FBarreDeTitre->Invalidate();
}

void TKwCustomFormArrondie::BoutonFermerClick(TObject*)
{
  if (OnBoutonFermerTitreClick)
    OnBoutonFermerTitreClick(this);
  SysCommand(SC_CLOSE);
}

void TKwCustomFormArrondie::BoutonMaximiserClick(TObject*)
{
  if (OnBoutonMaximiserTitreClick)
    OnBoutonMaximiserTitreClick(this);
  const Boolean normale = WindowState() == TWindowState::wsNormal;
  SetWindowState(normale ? TWindowState::wsMaximized : TWindowState::wsNormal);
  FBarreDeTitre->SetEtatMaximise(!normale);
}

void TKwCustomFormArrondie::BoutonConfigurationClick(TObject*)
{
  if (OnBoutonConfigutationTitreClick)
    OnBoutonConfigutationTitreClick(this);
  FBarreDeTitre->Invalidate();
}

// --- TKwSkinFormArrondie ---

TKwSkinFormArrondie::TKwSkinFormArrondie(TComponent* AOwner) : TKwCustomFormArrondie(AOwner)
{
}

TKwSkinFormArrondie::TKwSkinFormArrondie(TComponent* AOwner, const String& ACaption, TKwbsSkinData* ASkinData,
                                         const TGraphic* AImage)
  : TKwCustomFormArrondie(AOwner), FSansDescription(true), FCaptionInitiale(ACaption), FSkinInitial(ASkinData),
    FImageInitiale(AImage)
{
}

TKwSkinFormArrondie::~TKwSkinFormArrondie()
{
  LibererEtNil(FSkinnable);
}

void TKwSkinFormArrondie::AfterConstruction()
{
  if (!FSansDescription)
  {
    TKwCustomFormArrondie::AfterConstruction();
    return;
  }
  TCustomForm::AfterConstruction();
  InitialiserFiche();
  SetCaption(FCaptionInitiale);
  if (FImageInitiale)
    SetImage(FImageInitiale);
  FImageInitiale = nullptr;
  if (FSkinInitial)
    SetKwSkinData(FSkinInitial);
  Resize();
}

Boolean TKwSkinFormArrondie::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<ISkinnable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

Boolean TKwSkinFormArrondie::LireDescription()
{
  // The kit's own skinned form has no content to build.
  return ClassType() == &TKwSkinFormArrondie::InfoClasse;
}

void TKwSkinFormArrondie::InitialiserFiche()
{
  TKwCustomFormArrondie::InitialiserFiche();
  FSkinnable = Creer<TKwCustomSkinnable>(this);
  FSkinnable->SetOnInitialiseSkinData([this](TKwbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
  MinHeight = 100;
  MinWidth = 100;
}

TKwCustomPanelTitre* TKwSkinFormArrondie::CreerBarreDeTitre()
{
  OnPostInitSkinData = nullptr;
  return Creer<TKwSkinPanelTitreDlg>(this);
}

void TKwSkinFormArrondie::AppliquerSkin(TKwbsSkinData* ASkinData)
{
  SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  FArrondi->CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  if (OnPostInitSkinData)
    OnPostInitSkinData(ASkinData);
}

void TKwSkinFormArrondie::MontrerActif(Boolean AActif)
{
  if (auto* titre = dynamic_cast<TKwSkinPanelTitreDlg*>(FBarreDeTitre); titre && titre->Active() != AActif)
  {
    titre->SetActive(AActif);
    titre->Invalidate();
  }
}

void TKwSkinFormArrondie::ActivationFenetre(Boolean AActive)
{
  TKwCustomFormArrondie::ActivationFenetre(AActive);
  MontrerActif(AActive);
}

void TKwSkinFormArrondie::ActivationApplication(Boolean AActive)
{
  TKwCustomFormArrondie::ActivationApplication(AActive);
  MontrerActif(AActive && Screen().FocusedForm() == this);
}

// --- TKwSkinForm ---

TKwSkinForm::TKwSkinForm(TComponent* AOwner) : TForm(AOwner), FSkinnable(Creer<TKwCustomSkinnable>(this))
{
  FSkinnable->SetOnInitialiseSkinData([this](TKwbsSkinData* ASkinData) {
    SetColor(CouleurFondSkin(ASkinData->SkinJeuxCouleurs()));
    if (ApresSkin)
      ApresSkin(ASkinData);
  });
}

TKwSkinForm::~TKwSkinForm()
{
  LibererEtNil(FSkinnable);
}

Boolean TKwSkinForm::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<ISkinnable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

TColor TKwSkinForm::CouleurFondSkin(const TJeuxCouleurs& AJeuxCouleurs)
{
  return AJeuxCouleurs.CouleurLight;
}

// --- Forms by name ---

namespace {
Integer GJetonChercheur = 0;
}

void InitialiserFormeArrondie()
{
  GJetonChercheur = Screen().AjouterChercheur([](StringView ANom) -> TComponent* {
    for (Integer i = 0; i < Screen().CustomFormCount(); ++i)
    {
      TCustomForm* f = Screen().CustomForms(i);
      if (ComparerChaines(f->Name(), ANom, ocIgnorerCasse) == 0)
        return f;
    }
    return nullptr;
  });
}

void FinaliserFormeArrondie()
{
  Screen().RetirerChercheur(GJetonChercheur);
  GJetonChercheur = 0;
}
