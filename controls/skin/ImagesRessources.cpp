#include "controls/skin/ImagesRessources.h"

#include "controls/skin/ImagesEmbarquees.h"
#include "foundation/runtime/Format.h"
#include "platform/graphics/ModuleRessources.h"

#include <mutex>
#include <set>

namespace {
Boolean GModeDaltonien = false;

std::set<String>& Variantes()
{
  static std::set<String> variantes;
  return variantes;
}

String ClefVariante(TClass AClasse, StringView ANom)
{
  return Format(u"%s-#%s", {AClasse ? AClasse->NomClasse() : String(), String(ANom)});
}

} // namespace

void EnregistrerImagesProgramme()
{
  static std::once_flag fait;
  std::call_once(fait, [] {
    for (std::size_t i = 0; i < NombreImagesEmbarquees; ++i)
    {
      const TypeImageEmbarquee& e = ImagesEmbarquees[i];
      TModuleRessources::Ajouter(e.Type, e.Nom, std::span<const Byte>(e.Octets, e.Taille));
    }
  });
}

namespace {
TGraphic* CreerGraphique(TClass AClasse)
{
  if (AClasse == &TKwPngImage::InfoClasse)
    return Creer<TKwPngImage>();
  if (AClasse == &TPngImage::InfoClasse)
    return Creer<TPngImage>();
  return Creer<TBitmap>();
}
} // namespace

void TKwPngImage::InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const
{
  ABitmap.SetSize(Width(), Height());
  TCanvas& c = ABitmap.Canvas();
  const TBrush brosse = c.Brush();
  c.Brush().Color = ATransparentColor;
  c.Brush().Style = TBrushStyle::bsSolid;
  c.FillRect(Rect(0, 0, Width(), Height()));
  c.Draw(0, 0, *this);
  ABitmap.SetTransparent(true);
  ABitmap.SetTransparentColor(ATransparentColor);
  c.Brush() = brosse;
}

TGraphic* TKwPngImage::Cloner() const
{
  auto* p = Creer<TKwPngImage>();
  p->AssignPng(*this);
  return p;
}

void DefinirModeDaltonien(Boolean AModeDaltonien)
{
  GModeDaltonien = AModeDaltonien;
}

Boolean ModeDaltonien()
{
  return GModeDaltonien;
}

void DeclarerVarianteDaltonien(TClass AClasseGraphique, StringView ANom)
{
  Variantes().insert(ClefVariante(AClasseGraphique, ANom));
}

Boolean VarianteDaltonienDeclaree(TClass AClasseGraphique, StringView ANom)
{
  return Variantes().contains(ClefVariante(AClasseGraphique, ANom));
}

TGraphic* ChargerImageRessource(TClass AClasseGraphique, StringView ANom)
{
  EnregistrerImagesProgramme();
  String nom(ANom);
  if (GModeDaltonien && VarianteDaltonienDeclaree(AClasseGraphique, ANom))
    nom = Format(u"%s%s", {String(u"Daltonien"), String(ANom)});
  TGraphic* image = CreerGraphique(AClasseGraphique);
  const Boolean estPng = dynamic_cast<TPngImage*>(image) != nullptr;
  std::span<const Byte> octets;
  Boolean charge = false;
  if (AClasseGraphique && (AClasseGraphique->HeriteDe(&TBitmap::InfoClasse) || estPng))
    charge = TModuleRessources::Trouver(estPng ? TypeRessource::trPng : TypeRessource::trBitmap, nom, octets) &&
             image->ChargerPng(octets);
  if (!charge)
  {
    // A missing picture is a small placeholder, never an error.
    if (auto* png = dynamic_cast<TPngImage*>(image))
    {
      TBitmap vide(2, 2);
      png->AssignBitmap(vide);
    }
    else
      image->SetSize(2, 2);
  }
  return image;
}

void EcrireTexteSurImage(TGraphic& AImage, StringView ATexte, const String& AFontName, Integer AFontSize,
                         TColor AFontColor, TFontStyles AFontStyle)
{
  auto* bitmap = dynamic_cast<TBitmap*>(&AImage);
  std::unique_ptr<TBitmap> travail;
  if (!bitmap)
  {
    travail = std::make_unique<TBitmap>(AImage.Width(), AImage.Height());
    travail->Canvas().Brush().Color = clFuchsia;
    travail->Canvas().FillRect(Rect(0, 0, AImage.Width(), AImage.Height()));
    travail->Canvas().Draw(0, 0, AImage);
    bitmap = travail.get();
  }
  TCanvas& c = bitmap->Canvas();
  c.Font().SetName(AFontName);
  c.Font().SetSize(AFontSize);
  c.Font().SetColor(AFontColor);
  c.Font().SetStyle(AFontStyle);
  c.Brush().Style = TBrushStyle::bsClear;
  const TSize taille = c.TextExtent(ATexte);
  c.TextOut(bitmap->Width() / 2 - taille.cx / 2, bitmap->Height() / 2 - taille.cy / 2, ATexte);
  c.Brush().Style = TBrushStyle::bsSolid;
  if (travail)
  {
    if (auto* png = dynamic_cast<TPngImage*>(&AImage))
    {
      travail->SetTransparent(true);
      travail->SetTransparentColor(clFuchsia);
      png->AssignBitmap(*travail);
    }
    else if (auto* autre = dynamic_cast<TBitmap*>(&AImage))
      autre->Assign(*travail);
  }
}

void DessinerImageCentree(const TGraphic& AImage, TCanvas& ACanvas, const TRect& ARect)
{
  Integer x = ARect.Left, y = ARect.Top;
  if (AImage.Width() < ARect.Width())
    x += (ARect.Width() - AImage.Width()) / 2;
  if (AImage.Height() < ARect.Height())
    y += (ARect.Height() - AImage.Height()) / 2;
  ACanvas.Draw(x, y, AImage);
}

TTraitementImageEcriture::TTraitementImageEcriture(TClass AClassGraphic, const String& ANomRessource,
                                                   const String& ATexte, const String& AFontName, Cardinal AFontSize,
                                                   TColor AFontColor, TFontStyles AFontStyle)
  : FClassGraphic(AClassGraphic), FTexte(ATexte), FNomRessource(ANomRessource), FFontName(AFontName),
    FFontSize(AFontSize), FFontColor(AFontColor), FFontStyle(AFontStyle)
{
}

TGraphic* TTraitementImageEcriture::Traitement()
{
  TGraphic* image = ChargerImageRessource(FClassGraphic, FNomRessource);
  if (image)
    EcrireTexteSurImage(*image, FTexte, FFontName, static_cast<Integer>(FFontSize), FFontColor, FFontStyle);
  return image;
}
