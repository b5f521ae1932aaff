#include "controls/dialogs/PanelTitre.h"

#include "controls/skin/ImagesRessources.h"
#include "controls/skin/UtilitairesAffichage.h"
#include "platform/widgets/Fiches.h"

#include <algorithm>

namespace {
// The order in which the title buttons are placed, right to left.
constexpr TBoutonTitre OrdreDisposition[] = {
  TBoutonTitre::btFermer,        TBoutonTitre::btPleinEcran, TBoutonTitre::btMaximiser,
  TBoutonTitre::btConfiguration, TBoutonTitre::btAide,       TBoutonTitre::btPunaise,
  TBoutonTitre::btContact,       TBoutonTitre::btPhoto,      TBoutonTitre::btAssistant};
} // namespace

Integer TEllipsisLabel::LargeurTexte()
{
  TBitmap mesure(1, 1);
  mesure.Canvas().Font().Assign(Font());
  return mesure.Canvas().TextWidth(Caption());
}

Cardinal TEllipsisLabel::DrawTextFlags() const
{
  return TCustomLabel::DrawTextFlags() | DT_END_ELLIPSIS;
}

TKwCustomPanelTitre::TKwCustomPanelTitre(TComponent* AOwner)
  : TKwCustomPanelArrondi(AOwner), ClasseBulle(ClasseFenetreHint<TKwHintBulle>()),
    FTransmetteur(Creer<TKwTransmetteurActivation>(this))
{
  ShowCaption = false;
  SetBorderWidth(0);
  Alignment = TAlignment::taLeftJustify;
  VerticalAlignment = TVerticalAlignment::taAlignTop;
  Font().SetName(u"Arial");
  Font().SetSize(8);
  Font().SetStyle({TFontStyle::fsBold});
  Font().SetColor(clWhite);
  SetParentFont(false);
  SetColor(0x737373);

  FLabel = Creer<TEllipsisLabel>(this);
  FLabel->SetParent(this);
  FLabel->SetAutoSize(true);
  FLabel->SetParentFont(true);
  FLabel->Transparent = true;
  FLabel->SetWordWrap(true);
  FLabel->SetAnchors({});
  FLabel->OnMouseDown = [this](TObject*, TMouseButton B, TShiftState S, Integer X, Integer Y) {
    if (OnMouseDown)
      OnMouseDown(this, B, S, X + FLabel->Left(), Y + FLabel->Top());
  };
  FLabel->OnClick = [this](TObject*) { Click(); };
  FLabel->OnDblClick = [this](TObject*) { DblClick(); };

  FMinuterieAffichage = Creer<TTimer>(this);
  FMinuterieAffichage->SetEnabled(false);
  FMinuterieAffichage->SetInterval(static_cast<Cardinal>(Application().HintPause));
  FMinuterieAffichage->OnTimer = [this](TObject*) {
    FMinuterieAffichage->SetEnabled(false);
    AfficherBulle(Screen().CursorPos());
  };
  FMinuterieMasquage = Creer<TTimer>(this);
  FMinuterieMasquage->SetEnabled(false);
  FMinuterieMasquage->SetInterval(static_cast<Cardinal>(std::min(Application().HintHidePause, 2500)));
  FMinuterieMasquage->OnTimer = [this](TObject*) { MasquerBulle(); };
}

TKwCustomPanelTitre::~TKwCustomPanelTitre()
{
  MasquerBulle();
  if (FEnfantSouris)
    RemoveFreeNotification(FEnfantSouris);
}

Boolean TKwCustomPanelTitre::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<ITransmetteurActivable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

void TKwCustomPanelTitre::Notification(TComponent* AComponent, TOperation AOperation)
{
  TKwCustomPanelArrondi::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  if (AComponent == FEnfantSouris)
    FEnfantSouris = nullptr;
  if (AComponent == FBulle)
    FBulle = nullptr;
  if (AComponent == FLabel)
    FLabel = nullptr;
  if (AComponent == FControleImage)
    FControleImage = nullptr;
  for (auto& b : FBoutons)
    if (b == AComponent)
      b = nullptr;
  std::erase_if(FBoutonsPerso, [&](const auto& p) { return p.second == AComponent; });
}

void TKwCustomPanelTitre::SetCaption(const String& AValue)
{
  TKwCustomPanelArrondi::SetCaption(AValue);
  if (FLabel)
    FLabel->SetCaption(AValue);
  DisposerTitre();
}

void TKwCustomPanelTitre::SetImage(const TGraphic* AImage)
{
  FImage.Assign(AImage);
  if (FImage.Empty())
  {
    LibererEtNil(FControleImage);
    DisposerTitre();
    return;
  }
  TBitmap bitmap;
  if (auto* png = dynamic_cast<TKwPngImage*>(FImage.Graphic()))
    png->InitTransparentBitmap(bitmap, ImageTransparentColor);
  else
    bitmap.Assign(*FImage.Graphic());
  if (!FControleImage)
  {
    FControleImage = Creer<TImage>(this);
    FControleImage->SetParent(this);
    FControleImage->Transparent = true;
  }
  bitmap.SetTransparent(true);
  bitmap.SetTransparentColor(ImageTransparentColor);
  FControleImage->Picture().Assign(&bitmap);
  FControleImage->SetBounds(FControleImage->Left(), FControleImage->Top(), 18, 18);
  DisposerTitre();
}

const char16_t* TKwCustomPanelTitre::NomImageBouton(TBoutonTitre ABouton)
{
  switch (ABouton)
  {
  case TBoutonTitre::btAide:
    return u"MonsieurFiche";
  case TBoutonTitre::btAssistant:
    return u"AssistantSaisieAppreciation";
  case TBoutonTitre::btFermer:
    return u"CroixPourFermetureFenetre";
  case TBoutonTitre::btConfiguration:
    return u"OutilsPourBandeauTitre";
  case TBoutonTitre::btPleinEcran:
    return u"PleinEcranPourBandeauTitre";
  case TBoutonTitre::btPhoto:
    return u"PhotoPourBandeauTitre";
  case TBoutonTitre::btPunaise:
    return u"PunaisePourBandeauTitre";
  case TBoutonTitre::btContact:
    return u"ContactPourBandeauTitre";
  case TBoutonTitre::btMaximiser:
    return u"FenetreTailleMaximiser";
  case TBoutonTitre::btTaillePersonnalisee:
    return u"FenetreTaillePersonnalisee";
  default:
    return u"";
  }
}

TGraphic* TKwCustomPanelTitre::ChargerImageAide()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btAide));
}
TGraphic* TKwCustomPanelTitre::ChargerImageAssistant()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btAssistant));
}
TGraphic* TKwCustomPanelTitre::ChargerImageFermer()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btFermer));
}
TGraphic* TKwCustomPanelTitre::ChargerImageConfiguration()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btConfiguration));
}
TGraphic* TKwCustomPanelTitre::ChargerImagePleinEcran()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btPleinEcran));
}
TGraphic* TKwCustomPanelTitre::ChargerImagePhoto()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btPhoto));
}
TGraphic* TKwCustomPanelTitre::ChargerImagePunaise()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btPunaise));
}
TGraphic* TKwCustomPanelTitre::ChargerImageContact()
{
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(TBoutonTitre::btContact));
}

TGraphic* TKwCustomPanelTitre::ChargerImageBouton(TBoutonTitre ABouton)
{
  switch (ABouton)
  {
  case TBoutonTitre::btAide:
    return ChargerImageAide();
  case TBoutonTitre::btAssistant:
    return ChargerImageAssistant();
  case TBoutonTitre::btFermer:
    return ChargerImageFermer();
  case TBoutonTitre::btConfiguration:
    return ChargerImageConfiguration();
  case TBoutonTitre::btPleinEcran:
    return ChargerImagePleinEcran();
  case TBoutonTitre::btPhoto:
    return ChargerImagePhoto();
  case TBoutonTitre::btPunaise:
    return ChargerImagePunaise();
  case TBoutonTitre::btContact:
    return ChargerImageContact();
  case TBoutonTitre::btMaximiser:
  case TBoutonTitre::btTaillePersonnalisee:
    return ChargerImageRessource(&TKwPngImage::InfoClasse, NomImageBouton(ABouton));
  default:
    return nullptr;
  }
}

void TKwCustomPanelTitre::SetBouton(TBoutonTitre ABouton, Boolean AValeur)
{
  TKwFlatBoutonImage*& b = FBoutons[static_cast<Integer>(ABouton)];
  if (AValeur == (b != nullptr))
    return;
  if (!AValeur)
  {
    LibererEtNil(b);
    DisposerTitre();
    return;
  }
  try
  {
    b = Creer<TKwFlatBoutonImage>(this);
    b->SetParent(this);
    b->SetTransparent(true);
    Possede<TGraphic> image(ChargerImageBouton(ABouton));
    if (image)
      b->SetImage(image.get());
    b->SetBounds(b->Left(), b->Top(), 18, 18);
    switch (ABouton)
    {
    case TBoutonTitre::btPleinEcran:
      b->GroupIndex = 5;
      b->SetAllowAllUp(true);
      break;
    case TBoutonTitre::btPunaise:
    case TBoutonTitre::btBasculeCours:
      b->GroupIndex = 1;
      b->SetAllowAllUp(true);
      break;
    case TBoutonTitre::btPhoto:
      b->GroupIndex = 2;
      b->SetAllowAllUp(true);
      break;
    case TBoutonTitre::btContact:
      b->GroupIndex = 3;
      b->SetAllowAllUp(true);
      break;
    case TBoutonTitre::btAssistant:
      b->GroupIndex = 4;
      b->SetAllowAllUp(true);
      break;
    default:
      break;
    }
    if (ABouton == TBoutonTitre::btBasculeCours)
      b->SetShowHint(true);
    b->OnClick = [this, ABouton](TObject*) { CliquerBouton(ABouton); };
  }
  catch (...)
  {
    // A button that cannot be made is not there.
    LibererEtNil(b);
  }
  DisposerTitre();
}

void TKwCustomPanelTitre::SetBoutonMaximiser(Boolean AValeur)
{
  SetBouton(TBoutonTitre::btMaximiser, AValeur);
  SetBouton(TBoutonTitre::btTaillePersonnalisee, AValeur);
  if (AValeur)
    SetEtatMaximise(true);
}

void TKwCustomPanelTitre::SetBasculeCours(Boolean AValeur)
{
  if (AValeur == FBasculeCours)
    return;
  FBasculeCours = AValeur;
  SetBouton(TBoutonTitre::btBasculeCours, AValeur);
}

void TKwCustomPanelTitre::CliquerBouton(TBoutonTitre ABouton)
{
  auto declencher = [this](const TNotifyEvent& AEvenement) {
    if (AEvenement)
      AEvenement(this);
  };
  switch (ABouton)
  {
  case TBoutonTitre::btFermer:
    declencher(OnFermerClick);
    break;
  case TBoutonTitre::btMaximiser:
  case TBoutonTitre::btTaillePersonnalisee:
    declencher(OnMaximiserClick);
    break;
  case TBoutonTitre::btAide:
    if (!ComponentState().Contient(TComponentStateKind::csDesigning))
      declencher(OnAideClick);
    break;
  case TBoutonTitre::btConfiguration:
    declencher(OnConfigurationClick);
    break;
  case TBoutonTitre::btPleinEcran:
    declencher(OnPleinEcranClick);
    break;
  case TBoutonTitre::btPunaise:
    declencher(OnPunaiseClick);
    break;
  case TBoutonTitre::btPhoto:
    declencher(OnPhotoClick);
    break;
  case TBoutonTitre::btContact:
    declencher(OnContactClick);
    break;
  case TBoutonTitre::btAssistant:
    declencher(OnAssistantClick);
    break;
  case TBoutonTitre::btBasculeCours:
    AfficherCoursSelection = !AfficherCoursSelection;
    declencher(OnBasculeCoursClick);
    break;
  }
}

void TKwCustomPanelTitre::SetEtatMaximise(Boolean AValeur)
{
  if (auto* m = BoutonTitre(TBoutonTitre::btMaximiser))
    m->SetVisible(AValeur);
  if (auto* p = BoutonTitre(TBoutonTitre::btTaillePersonnalisee))
    p->SetVisible(!AValeur);
}

void TKwCustomPanelTitre::SetImageBasculeCours(const TGraphic* AImage)
{
  if (auto* b = BoutonTitre(TBoutonTitre::btBasculeCours))
    b->SetImage(AImage);
  DisposerTitre();
}

void TKwCustomPanelTitre::SetHintBasculeCours(const String& AHint)
{
  if (auto* b = BoutonTitre(TBoutonTitre::btBasculeCours))
    b->SetHint(AHint);
}

void TKwCustomPanelTitre::SetHintBoutonConfiguration(const String& AHint)
{
  if (auto* b = BoutonTitre(TBoutonTitre::btConfiguration))
  {
    b->SetHint(AHint);
    b->SetShowHint(!AHint.empty());
  }
}

void TKwCustomPanelTitre::SetHintBoutonPleinEcran(const String& AHint)
{
  if (auto* b = BoutonTitre(TBoutonTitre::btPleinEcran))
  {
    b->SetHint(AHint);
    b->SetShowHint(!AHint.empty());
  }
}

void TKwCustomPanelTitre::SetBoutonPleinEcranEnabled(Boolean AValeur)
{
  if (auto* b = BoutonTitre(TBoutonTitre::btPleinEcran))
    b->SetEnabled(AValeur);
}

Boolean TKwCustomPanelTitre::BoutonConfigurationEnabled() const
{
  auto* b = BoutonTitre(TBoutonTitre::btConfiguration);
  return b && b->Enabled();
}

void TKwCustomPanelTitre::SetBoutonConfigurationEnabled(Boolean AValeur)
{
  if (auto* b = BoutonTitre(TBoutonTitre::btConfiguration))
    b->SetEnabled(AValeur);
}

void TKwCustomPanelTitre::SetIdentifiantAide(const String& AValeur)
{
  FIdentifiantAide = AValeur;
  // No help-card service yet: the help button's hint stays empty.
  SetHintBoutonAide(u"");
}

void TKwCustomPanelTitre::SetHintBoutonAide(const String& AValeur)
{
  FHintBoutonAide = AValeur;
  if (auto* b = BoutonTitre(TBoutonTitre::btAide))
  {
    b->SetHint(AValeur);
    b->SetShowHint(!AValeur.empty());
  }
}

TKwFlatBoutonImage* TKwCustomPanelTitre::AjouterBoutonPersoTitre(Integer APosition, const String& ANom)
{
  auto* b = Creer<TKwFlatBoutonImage>(this);
  b->SetParent(this);
  if (APosition >= 0 && APosition <= NombreBoutonsPerso())
    FBoutonsPerso.insert(FBoutonsPerso.begin() + APosition, {ANom, b});
  else
    FBoutonsPerso.emplace_back(ANom, b);
  DisposerTitre();
  return b;
}

void TKwCustomPanelTitre::SupprimerBoutonPersoTitre(StringView ANom)
{
  auto it = std::find_if(FBoutonsPerso.begin(), FBoutonsPerso.end(), [&](const auto& p) { return p.first == ANom; });
  if (it == FBoutonsPerso.end())
    return;
  TKwFlatBoutonImage* b = it->second;
  FBoutonsPerso.erase(it);
  Liberer(b);
  DisposerTitre();
}

TKwFlatBoutonImage* TKwCustomPanelTitre::GetBoutonPerso(StringView ANomBoutonPerso) const
{
  for (const auto& [nom, b] : FBoutonsPerso)
    if (nom == ANomBoutonPerso)
      return b;
  return nullptr;
}

Integer TKwCustomPanelTitre::LargeurTitre()
{
  return FLabel ? FLabel->LargeurTexte() + FLabel->Left() + 4 : 0;
}

Integer TKwCustomPanelTitre::LimiteGaucheBoutons() const
{
  for (const auto& [nom, b] : FBoutonsPerso)
    if (b->Visible())
      return b->Left() - 8;
  const TBoutonTitre ordre[] = {TBoutonTitre::btPleinEcran,    TBoutonTitre::btBasculeCours, TBoutonTitre::btAide,
                                TBoutonTitre::btConfiguration, TBoutonTitre::btPunaise,      TBoutonTitre::btPhoto,
                                TBoutonTitre::btAssistant,     TBoutonTitre::btContact,      TBoutonTitre::btMaximiser,
                                TBoutonTitre::btFermer};
  for (TBoutonTitre t : ordre)
    if (auto* b = BoutonTitre(t))
    {
      if (t == TBoutonTitre::btBasculeCours && (!FBasculeCours || !b->Visible()))
        continue;
      return b->Left() - 8;
    }
  return 0;
}

TControl* TKwCustomPanelTitre::ControleEnPosition(Integer AX, Integer AY) const
{
  return ControlAtPos({AX, AY});
}

void TKwCustomPanelTitre::DisposerTitre()
{
  if (!Parent() || FDispositionEnCours || !FLabel)
    return;
  FDispositionEnCours = true;
  Integer x = Width();
  auto placer = [&](TKwFlatBoutonImage* b) {
    b->SetBounds(x - 26, b->Top(), 18, 18);
    x -= 26;
  };
  for (TBoutonTitre t : OrdreDisposition)
  {
    if (t == TBoutonTitre::btMaximiser)
    {
      auto* m = BoutonTitre(TBoutonTitre::btMaximiser);
      auto* p = BoutonTitre(TBoutonTitre::btTaillePersonnalisee);
      if (m || p)
      {
        if (m)
          m->SetBounds(x - 26, m->Top(), 18, 18);
        if (p)
          p->SetBounds(x - 26, p->Top(), 18, 18);
        x -= 26;
      }
      continue;
    }
    if (auto* b = BoutonTitre(t); b && b->Visible())
      placer(b);
  }
  if (auto* c = BoutonTitre(TBoutonTitre::btBasculeCours); c && FBasculeCours && c->Visible())
    placer(c);
  for (const auto& [nom, b] : FBoutonsPerso)
    if (b->Visible())
      placer(b);

  Integer p = 0;
  if (FControleImage)
  {
    FControleImage->SetBounds(8, FControleImage->Top(), 18, 18);
    p = FControleImage->Left() + FControleImage->Width();
  }
  FLabel->SetAutoSize(false);
  Boolean debordement = false;
  if (DispositionActive)
  {
    FLabel->SetWordWrap(false);
    FLabel->SetLeft(p + 8);
    Integer l = x;
    for (Integer i = 0; i < ControlCount(); ++i)
    {
      TControl* c = Controls(i);
      if (c != FLabel && c != FControleImage && c->Visible())
        l = std::min(l, c->Left());
    }
    FLabel->SetWordWrap(l == x);
    debordement = FLabel->LargeurTexte() + FLabel->Left() > ClientWidth();
    if (!debordement)
      x = l;
  }
  FLabel->MaxWidth = std::max(0, x - p - 8);
  FLabel->MinWidth = FLabel->MaxWidth;
  if (DispositionActive)
  {
    FLabel->SetAutoSize(true);
    FLabel->AdjustBounds();
    for (Integer i = 0; i < ControlCount(); ++i)
    {
      TControl* c = Controls(i);
      if (c == FLabel || c == FControleImage || !c->Visible())
        continue;
      const Integer haut = debordement ? FLabel->Height() + 8 : (Height() - c->Height()) / 2;
      c->SetTop(haut);
    }
  }
  else
  {
    FLabel->SetAutoSize(true);
    FLabel->SetLeft(p + 8);
  }
  if (VertAutoSize || debordement)
  {
    FLabel->SetAutoSize(true);
    FLabel->AdjustBounds();
    Integer h = (debordement && !FLabel->WordWrap()) ? FLabel->Height() + 28 : FLabel->Height() + 8;
    h = std::max(h, 22);
    if (h != Height())
    {
      const Integer ancienne = Height();
      SetHeight(h);
      if (SurHauteurChange)
        SurHauteurChange(this, ancienne, h);
    }
  }
  Integer hautBoutons, hautLabel;
  switch (AlignementVertical)
  {
  case TVerticalAlignment::taAlignTop:
    hautBoutons = std::min(Height(), 2);
    hautLabel = std::min(Height(), 4);
    break;
  case TVerticalAlignment::taVerticalCenter:
    hautBoutons = (Height() - 18) / 2;
    hautLabel = (Height() - FLabel->Height()) / 2;
    break;
  default:
    hautBoutons = std::max(Height() - 20, 0);
    hautLabel = std::max(Height() - FLabel->Height() - 4, 0);
    break;
  }
  if (FControleImage)
    FControleImage->SetTop(hautBoutons);
  FLabel->SetTop(hautLabel);
  for (Integer i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TKwFlatBoutonImage*>(Controls(i)))
      b->SetTop(hautBoutons);
  FDispositionEnCours = false;
  Invalidate();
}

void TKwCustomPanelTitre::SetAlignementVertical(TVerticalAlignment AValeur)
{
  AlignementVertical = AValeur;
  DisposerTitre();
}

void TKwCustomPanelTitre::SetEnabled(Boolean AValue)
{
  TKwCustomPanelArrondi::SetEnabled(AValue);
  MAJActivationDesDescandants(AValue);
}

void TKwCustomPanelTitre::SetDegrade(Boolean AValeur)
{
  FDegrade = AValeur;
  Invalidate();
}

void TKwCustomPanelTitre::PeindreDegrade(TCanvas& ACanvas)
{
  TKwDessinerObjet::DrawGradient(ACanvas, ClientRect(), true, {CouleurDebutDegrade, CouleurFinDegrade});
}

void TKwCustomPanelTitre::Paint(TCanvas& ACanvas)
{
  TKwCustomPanelArrondi::Paint(ACanvas);
  if (FDegrade)
    PeindreDegrade(ACanvas);
}

Boolean TKwCustomPanelTitre::EraseBackground(TCanvas& ACanvas)
{
  if (!FDegrade)
    return TKwCustomPanelArrondi::EraseBackground(ACanvas);
  PeindreDegrade(ACanvas);
  return true;
}

void TKwCustomPanelTitre::Resize()
{
  TKwCustomPanelArrondi::Resize();
  DisposerTitre();
}

void TKwCustomPanelTitre::MouseMove(TShiftState AShift, Integer AX, Integer AY)
{
  TKwCustomPanelArrondi::MouseMove(AShift, AX, AY);
  SuivreSouris(AX, AY);
}

void TKwCustomPanelTitre::MouvementSourisEnfant(TControl*, Integer AX, Integer AY)
{
  SuivreSouris(AX, AY);
}

Boolean TKwCustomPanelTitre::SuivreSouris(Integer AX, Integer AY)
{
  TControl* enfant = ControleEnPosition(AX, AY);
  if (enfant == FEnfantSouris)
    return false;
  const Boolean bouton = dynamic_cast<TKwFlatBoutonImage*>(enfant) || dynamic_cast<TKwFlatBoutonImage*>(FEnfantSouris);
  if (FEnfantSouris)
  {
    FEnfantSouris->SimulerSortieSouris();
    RemoveFreeNotification(FEnfantSouris);
    FMinuterieAffichage->SetEnabled(false);
    FMinuterieMasquage->SetEnabled(false);
    MasquerBulle();
  }
  FEnfantSouris = enfant;
  if (enfant)
  {
    FreeNotification(enfant);
    enfant->SimulerEntreeSouris();
    FMinuterieAffichage->SetEnabled(true);
  }
  return bouton;
}

void TKwCustomPanelTitre::AfficherBulle(TPoint APositionCurseur)
{
  TControl* enfant = FEnfantSouris;
  if (!enfant || !enfant->Visible() || enfant->Hint().empty() || !ClasseBulle)
    return;
  MasquerBulle();
  FMinuterieMasquage->SetEnabled(true);
  auto* donnees = Creer<TKwHintData>();
  donnees->FProprietes = &FHintProprietes;
  donnees->FHintControl = enfant;
  FBulle = ClasseBulle->Creer(enfant);
  FreeNotification(FBulle);
  FBulle->SetColor(Application().HintColor);
  TRect r = FBulle->CalcHintRect(250, enfant->Hint(), donnees);
  r.Offset(APositionCurseur.X, APositionCurseur.Y);
  FBulle->ActivateHintData(r, enfant->Hint(), donnees);
}

void TKwCustomPanelTitre::MasquerBulle()
{
  if (FMinuterieMasquage)
    FMinuterieMasquage->SetEnabled(false);
  if (THintWindow* b = FBulle)
  {
    FBulle = nullptr;
    RemoveFreeNotification(b);
    b->ReleaseHandle();
    Liberer(b);
  }
}

// --- Skinned titled panels ---

TKwSkinCustomPanelTitre::TKwSkinCustomPanelTitre(TComponent* AOwner)
  : TKwCustomPanelTitre(AOwner), FSkinnable(Creer<TKwCustomSkinnable>(this))
{
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  FSkinnable->SetOnInitialiseSkinData([this](TKwbsSkinData* ASkinData) { InitialiserSkinTitre(ASkinData); });
}

TKwSkinCustomPanelTitre::~TKwSkinCustomPanelTitre()
{
  LibererEtNil(FSkinnable);
}

Boolean TKwSkinCustomPanelTitre::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<ISkinnable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

TGraphic* TKwSkinCustomPanelTitre::ImageSkin(TBoutonTitre ABouton)
{
  if (FSkinnable && FSkinnable->IsInitialized() && FSkinnable->GetKwSkinData())
    if (TBitmap* b = FSkinnable->GetKwSkinData()->GetImage(NomImageBouton(ABouton)))
      return b->Cloner();
  return ChargerImageRessource(&TBitmap::InfoClasse, NomImageBouton(ABouton));
}

void TKwSkinCustomPanelTitre::InitialiserSkinTitre(TKwbsSkinData* ASkinData)
{
  if (!ASkinData)
    return;
  const TBoutonTitre boutons[] = {TBoutonTitre::btAide,       TBoutonTitre::btFermer,   TBoutonTitre::btConfiguration,
                                  TBoutonTitre::btPleinEcran, TBoutonTitre::btContact,  TBoutonTitre::btPhoto,
                                  TBoutonTitre::btPunaise,    TBoutonTitre::btAssistant};
  for (TBoutonTitre t : boutons)
    if (auto* b = BoutonTitre(t))
      if (TBitmap* image = ASkinData->GetImage(NomImageBouton(t)))
        b->SetImage(image);
}

Boolean TKwSkinCustomPanelTitre::EraseBackground(TCanvas& ACanvas)
{
  if (FSkinnable && !FSkinnable->IsInitialized())
    FSkinnable->Init();
  return TKwCustomPanelTitre::EraseBackground(ACanvas);
}

void TKwSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValeur)
{
  FTypeTitre = AValeur;
  if (FSkinnable->IsInitialized() && FSkinnable->GetKwSkinData())
    InitialiserSkinTitre(FSkinnable->GetKwSkinData());
}

void TKwSkinPanelTitre::InitialiserSkinTitre(TKwbsSkinData* ASkinData)
{
  TKwSkinCustomPanelTitre::InitialiserSkinTitre(ASkinData);
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  if (FTypeTitre == EnumTypeTitre::TT_Principal)
  {
    SetColor(j.CouleurFoncee);
    CouleurDebutDegrade = j.CouleurFoncee;
    CouleurFinDegrade = j.CouleurMoyen1;
    Font().Assign(ASkinData->GetFont(3));
  }
  else
  {
    SetColor(j.CouleurMoyen1);
    CouleurDebutDegrade = j.CouleurMoyen1;
    CouleurFinDegrade = j.CouleurMoyen1;
    Font().Assign(ASkinData->GetFont(5));
  }
  SetParentFont(false);
  for (TBoutonTitre t : {TBoutonTitre::btAide, TBoutonTitre::btFermer})
    if (auto* b = BoutonTitre(t))
    {
      Possede<TGraphic> image(ChargerImageBouton(t));
      b->SetImage(image.get());
    }
  DisposerTitre();
}

TKwSkinPanelTitreDlg::TKwSkinPanelTitreDlg(TComponent* AOwner) : TKwSkinCustomPanelTitre(AOwner)
{
  SetDegrade(false);
}

void TKwSkinPanelTitreDlg::SetActive(Boolean AValeur)
{
  if (AValeur == FActive)
    return;
  FActive = AValeur;
  if (FSkinnable->IsInitialized() && FSkinnable->GetKwSkinData())
    InitialiserSkinTitre(FSkinnable->GetKwSkinData());
  Invalidate();
}

void TKwSkinPanelTitreDlg::InitialiserSkinTitre(TKwbsSkinData* ASkinData)
{
  TKwSkinCustomPanelTitre::InitialiserSkinTitre(ASkinData);
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  TFont police;
  police.Assign(Font());
  if (FActive)
  {
    SetColor(j.CouleurFoncee);
    const TFont& f = ASkinData->GetFont(3);
    police.SetName(f.Name());
    police.SetSize(f.Size());
    police.SetStyle(f.Style());
    police.SetColor(f.Color());
  }
  else
  {
    SetColor(j.CouleurMoyen1);
    const TFont& f = ASkinData->GetFont(6);
    police.SetName(f.Name());
    police.SetSize(f.Size());
    police.SetStyle(f.Style());
    if (police.Color() != f.Color())
      police.SetColor(j.CouleurLight);
  }
  Font().Assign(police);
  SetParentFont(false);
  CouleurDebutDegrade = Color();
  CouleurFinDegrade = Color();
  DisposerTitre();
}
