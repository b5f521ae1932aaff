#include "controls/skin/FlatBoutonImage.h"

#include "controls/skin/ImagesRessources.h"
#include "controls/skin/UtilitairesAffichage.h"
#include "controls/skin/UtilitairesDessinSkin.h"

TKwFlatBoutonImage::TKwFlatBoutonImage(TComponent* AOwner) : TGraphicControl(AOwner)
{
  ControlStyle.Inclure(TControlStyleKind::csReplicatable);
  ControlStyle.Inclure(TControlStyleKind::csPannable);
  SetBounds(0, 0, 20, 20);
}

TKwFlatBoutonImage::~TKwFlatBoutonImage()
{
  Liberer(FImage);
  Liberer(FImageEtat);
}

void TKwFlatBoutonImage::LibererImageEtat()
{
  LibererEtNil(FImageEtat);
}

void TKwFlatBoutonImage::SetImage(const TGraphic* APicture)
{
  if (APicture)
  {
    TGraphic* nouvelle;
    const auto* png = dynamic_cast<const TKwPngImage*>(APicture);
    if (png && FTransparent)
    {
      // The transparent parts become the transparent colour.
      auto* b = Creer<TBitmap>();
      png->InitTransparentBitmap(*b, FTransparentColor);
      nouvelle = b;
    }
    else
      nouvelle = APicture->Cloner();
    if (nouvelle != FImage)
    {
      Liberer(FImage);
      FImage = nouvelle;
    }
    SetBounds(Left(), Top(), FImage->Width() / 6, FImage->Height());
    LibererImageEtat();
  }
  else
  {
    LibererEtNil(FImage);
    LibererImageEtat();
  }
  Reconstruire();
}

void TKwFlatBoutonImage::ChargerImage(StringView AName)
{
  Possede<TGraphic> image(ChargerImageRessource(&TKwPngImage::InfoClasse, AName));
  SetImage(image.get());
}

void TKwFlatBoutonImage::ChargerBitmap(StringView AName)
{
  Possede<TGraphic> image(ChargerImageRessource(&TBitmap::InfoClasse, AName));
  SetImage(image.get());
}

void TKwFlatBoutonImage::ReappliquerImage()
{
  if (!FImage)
    return;
  Possede<TGraphic> copie(FImage->Cloner());
  SetImage(copie.get());
}

Integer TKwFlatBoutonImage::IndiceEtat() const
{
  if (FDesactive)
    return 1;
  if (FBas)
    return FChaud ? 5 : 3;
  if (FEnfonce)
    return 2;
  return FChaud ? 4 : 0;
}

const TBitmap* TKwFlatBoutonImage::ImageEtat()
{
  if (!FImageEtat)
    Reconstruire();
  return FImageEtat;
}

void TKwFlatBoutonImage::Reconstruire()
{
  if (!FImage)
    return;
  if (!FImageEtat)
  {
    FImageEtat = Creer<TBitmap>(Width(), Height());
    if (FTransparent)
    {
      FImageEtat->SetTransparent(true);
      FImageEtat->SetTransparentColor(FTransparentColor);
    }
  }
  const Integer w = Width(), h = Height();
  FImageEtat->SetSize(w, h);
  TCanvas& c = FImageEtat->Canvas();
  c.Brush().Color = FTransparentColor;
  c.Brush().Style = TBrushStyle::bsSolid;
  c.FillRect(Rect(0, 0, w, h));
  const Integer indice = IndiceEtat();
  if (auto* b = dynamic_cast<TBitmap*>(FImage))
    c.CopyRect(Rect(0, 0, w, h), *b, Rect(indice * w, 0, (indice + 1) * w, h));
  else
  {
    TBitmap bande;
    bande.Assign(*FImage);
    c.CopyRect(Rect(0, 0, w, h), bande, Rect(indice * w, 0, (indice + 1) * w, h));
  }
  if (!Caption().empty())
  {
    c.Font().Assign(Font());
    const TRect r = FRectCaption.IsEmpty() ? ClientRect() : FRectCaption;
    TKwEcrireTexte::AfficherChaineDansCanvas(c, r, Caption(), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (!FHintBas.empty() || !FHintHaut.empty())
    SetHint(FBas ? FHintBas : FHintHaut);
  Invalidate();
}

void TKwFlatBoutonImage::Paint(TCanvas& ACanvas)
{
  if (ComponentState().Contient(TComponentStateKind::csDesigning))
    DessinerCadrePointille(ACanvas, Rect(0, 0, Width() - 1, Height() - 1), clBlack, true);
  if (!FImageEtat)
    Reconstruire();
  if (FImageEtat)
    ACanvas.Draw(0, 0, *FImageEtat);
}

void TKwFlatBoutonImage::SetDown(Boolean AValue)
{
  if (GroupIndex != 0 && AValue)
  {
    if (FBas)
      return;
    FBas = true;
    Reconstruire();
    PrevenirGroupe();
    return;
  }
  if (!AValue && FBas)
  {
    FBas = false;
    Reconstruire();
  }
}

void TKwFlatBoutonImage::SetAllowAllUp(Boolean AValue)
{
  if (AValue == FAllowAllUp)
    return;
  FAllowAllUp = AValue;
  PrevenirGroupe();
}

void TKwFlatBoutonImage::SetTransparentColor(TColor AValue)
{
  FTransparentColor = AValue;
  LibererImageEtat();
}

void TKwFlatBoutonImage::SetTransparent(Boolean AValue)
{
  if (AValue == FTransparent)
    return;
  FTransparent = AValue;
  LibererImageEtat();
}

void TKwFlatBoutonImage::SetCaption(const String& AValue)
{
  if (AValue == Caption())
    return;
  TGraphicControl::SetCaption(AValue);
  Reconstruire();
}

void TKwFlatBoutonImage::SetRectCaption(const TRect& ARect)
{
  FRectCaption = ARect;
  Reconstruire();
}

void TKwFlatBoutonImage::SetHintsEtats(const String& AHintBas, const String& AHintHaut)
{
  FHintBas = AHintBas;
  FHintHaut = AHintHaut;
  Reconstruire();
}

void TKwFlatBoutonImage::PrevenirGroupe()
{
  if (GroupIndex == 0 || !Parent())
    return;
  TMessage m{CM_BUTTONPRESSED, GroupIndex, reinterpret_cast<Int64>(this), 0};
  Parent()->Broadcast(m);
}

void TKwFlatBoutonImage::TraiterMessage(TMessage& AMessage)
{
  if (AMessage.Msg == CM_BUTTONPRESSED && AMessage.WParam == GroupIndex)
  {
    auto* emetteur = reinterpret_cast<TKwFlatBoutonImage*>(AMessage.LParam);
    if (emetteur && emetteur != this)
    {
      if (emetteur->FBas && FBas)
      {
        FBas = false;
        Reconstruire();
      }
      FAllowAllUp = emetteur->FAllowAllUp;
    }
    return;
  }
  TGraphicControl::TraiterMessage(AMessage);
}

void TKwFlatBoutonImage::MouseEnter()
{
  if (FVerrouille)
    return;
  FChaud = true;
  Reconstruire();
  TGraphicControl::MouseEnter();
}

void TKwFlatBoutonImage::MouseLeave()
{
  if (FVerrouille)
    return;
  FChaud = false;
  Reconstruire();
  TGraphicControl::MouseLeave();
}

void TKwFlatBoutonImage::DoMouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY, Boolean ADouble)
{
  if (FVerrouille)
    return;
  TGraphicControl::DoMouseDown(AButton, AShift, AX, AY, ADouble);
}

void TKwFlatBoutonImage::DoMouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  if (FVerrouille)
    return;
  TGraphicControl::DoMouseUp(AButton, AShift, AX, AY);
}

void TKwFlatBoutonImage::MouseDown(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  TGraphicControl::MouseDown(AButton, AShift, AX, AY);
  if (AButton == TMouseButton::mbLeft && Enabled() && !FBas)
  {
    FEnfonce = true;
    FChaud = false;
    Reconstruire();
    FSourisEnfoncee = true;
  }
  if (OnPress)
    OnPress(this, AButton, AShift, AX, AY);
}

void TKwFlatBoutonImage::MouseUp(TMouseButton AButton, TShiftState AShift, Integer AX, Integer AY)
{
  TGraphicControl::MouseUp(AButton, AShift, AX, AY);
  if (FSourisEnfoncee && AButton == TMouseButton::mbLeft)
  {
    FSourisEnfoncee = false;
    FEnfonce = false;
    Reconstruire();
  }
}

void TKwFlatBoutonImage::Click()
{
  if (FVerrouille)
    return;
  if (GroupIndex == 0)
    FBas = false;
  else if (!FBas)
    FBas = true;
  else if (FAllowAllUp)
    FBas = false;
  Reconstruire();
  PrevenirGroupe();
  TGraphicControl::Click();
}

void TKwFlatBoutonImage::EnabledChanged()
{
  FDesactive = !Enabled();
  Reconstruire();
  TGraphicControl::EnabledChanged();
}
