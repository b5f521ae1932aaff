#include "controls/skin/SkinData.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include "controls/skin/BitmapChangeColor.h"
#include "controls/skin/ImagesRessources.h"
#include "foundation/runtime/TexteLocal.h"
#include "platform/graphics/UtilitairesCouleur.h"

#include <memory>

XI_DECLARER_RS(RS_IndicePoliceHorsLimites_D, u"Index de liste hors limites (%0:d)");

namespace {
std::unique_ptr<TBitmapChangeColor> CreerChangeur(const TJeuxCouleurs& ASource, const TJeuxCouleurs& ADestination,
                                                  Boolean ASeulementJeuCouleurs)
{
  auto c = std::make_unique<TBitmapChangeColor>();
  c->AjouterCouleursEnCorrespondance(ASource.CouleurSombre, ADestination.CouleurSombre);
  c->AjouterCouleursEnCorrespondance(ASource.CouleurFoncee, ADestination.CouleurFoncee);
  c->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen2, ADestination.CouleurMoyen2);
  c->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen1, ADestination.CouleurMoyen1);
  c->AjouterCouleursEnCorrespondance(ASource.CouleurClaire, ADestination.CouleurClaire);
  c->AjouterCouleursEnCorrespondance(ASource.CouleurLegere, ADestination.CouleurLegere);
  c->AjouterCouleursEnCorrespondance(ASource.CouleurLight, ADestination.CouleurLight);
  // A grey destination set recolours grey pixels too.
  c->FIgnoreGris = !TUtilitairesCouleur::EstUnNiveauDeGris(ADestination.CouleurSombre);
  c->FChangeSeulementCouleursDuJeuDeCouleur = ASeulementJeuCouleurs;
  return c;
}

std::unique_ptr<TBitmapChangeColor> CreerChangeurSimple(TColor ASource, TColor ADestination,
                                                        Boolean ASeulementJeuCouleurs)
{
  auto c = std::make_unique<TBitmapChangeColor>();
  c->AjouterCouleursEnCorrespondance(ASource, ADestination);
  c->FChangeSeulementCouleursDuJeuDeCouleur = ASeulementJeuCouleurs;
  return c;
}

TBitmap* CopieProfonde(const TBitmap& ASource)
{
  auto* b = Creer<TBitmap>();
  b->Assign(ASource);
  return b;
}

// Each bitmap in order; stops at the first failure.
Boolean ChangerListe(TBitmapChangeColor& AChangeur, const std::vector<TBitmap*>& AListe,
                     const std::vector<String>* ANomsExclusion)
{
  for (std::size_t i = 0; i < AListe.size(); ++i)
  {
    if (ANomsExclusion && i < ANomsExclusion->size() && TKwbsSkinData::ImageExclue((*ANomsExclusion)[i]))
      continue;
    if (!AListe[i] || !AChangeur.ChangeImage(*AListe[i]))
      return false;
  }
  return true;
}

Boolean ChangerNommees(TBitmapChangeColor& AChangeur, const TListeImagesNommees& AListe)
{
  for (Integer i = 0; i < AListe.Count(); ++i)
    if (!AListe.Image(i) || !AChangeur.ChangeImage(*AListe.Image(i)))
      return false;
  return true;
}
} // namespace

TListeImagesNommees::~TListeImagesNommees()
{
  Vider();
}

void TListeImagesNommees::Ajouter(const String& ANom, TBitmap* ABitmap)
{
  FElements.emplace_back(ANom, ABitmap);
}

Integer TListeImagesNommees::IndexOf(StringView ANom) const
{
  for (std::size_t i = 0; i < FElements.size(); ++i)
    if (ComparerChaines(FElements[i].first, ANom, ocIgnorerCasse) == 0)
      return static_cast<Integer>(i);
  return -1;
}

void TListeImagesNommees::Vider()
{
  for (auto& e : FElements)
    Liberer(e.second);
  FElements.clear();
}

TKwbsSkinData::TKwbsSkinData(TComponent* AOwner) : TbsSkinData(AOwner)
{
  struct TypeDefinition
  {
    Boolean Gras;
    TColor Couleur;
  };
  static constexpr TypeDefinition definitions[NombreFonts] = {{false, clBlack},    {false, clBlack}, {false, clBlack},
                                                              {true, clWhite},     {false, clBlack}, {true, clBlack},
                                                              {true, clWindowText}};
  for (const TypeDefinition& d : definitions)
  {
    auto f = std::make_unique<TFont>();
    f->SetName(u"Arial");
    f->SetSize(8);
    f->SetColor(d.Couleur);
    if (d.Gras)
      f->SetStyle({TFontStyle::fsBold});
    FFonts.push_back(std::move(f));
  }
}

TKwbsSkinData::~TKwbsSkinData() = default;

TFont& TKwbsSkinData::GetFont(Integer AIndice)
{
  if (AIndice < 0 || AIndice >= NombreFonts)
    throw EListError(Format(RS_IndicePoliceHorsLimites_D, {AIndice}));
  auto& f = FFonts[static_cast<std::size_t>(AIndice)];
  if (!f)
    f = std::make_unique<TFont>();
  return *f;
}

Boolean TKwbsSkinData::ImageExclue(StringView ANom)
{
  const String majuscules = AnsiUpperCase(ANom);
  return majuscules.find(u"MASK") != String::npos || majuscules.find(u"CI_") != String::npos;
}

void TKwbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AValeur)
{
  if (FJeuCourant.EstVide())
  {
    FJeuCourant = AValeur;
    if (!GarderCopiesReference)
      return;
    FJeuReference = AValeur;
    FCopiesReferenceSkin.clear();
    for (TBitmap* b : ListeImages())
      FCopiesReferenceSkin.emplace_back(CopieProfonde(*b));
    FCopiesReferenceImages = std::make_unique<TListeImagesNommees>();
    for (Integer i = 0; i < FImages.Count(); ++i)
      FCopiesReferenceImages->Ajouter(FImages.Nom(i), CopieProfonde(*FImages.Image(i)));
    return;
  }
  // Every picture goes back to its reference colours, then to the new set.
  FJeuCourant = FJeuReference;
  for (std::size_t i = 0; i < FCopiesReferenceSkin.size() && i < ListeImages().size(); ++i)
    ListeImages()[i]->Assign(*FCopiesReferenceSkin[i]);
  if (FCopiesReferenceImages)
    for (Integer i = 0; i < FCopiesReferenceImages->Count() && i < FImages.Count(); ++i)
      FImages.Image(i)->Assign(*FCopiesReferenceImages->Image(i));
  auto changeur = CreerChangeur(FJeuReference, AValeur, false);
  ChangerListe(*changeur, ListeImages(), &NomsImages());
  ChangerNommees(*changeur, FImages);
  FJeuCourant = AValeur;
}

void TKwbsSkinData::AjouterImage(TBitmap* ABitmap, const String& ANom, Boolean AChangerCouleurs,
                                 const TJeuxCouleurs* AJeuSource)
{
  if (!ABitmap)
    return;
  ABitmap->SetTransparent(true);
  ABitmap->SetTransparentColor(clFuchsia);
  if (GarderCopiesReference && FCopiesReferenceImages)
    FCopiesReferenceImages->Ajouter(ANom, CopieProfonde(*ABitmap));
  if (AChangerCouleurs)
  {
    const TJeuxCouleurs source = AJeuSource ? *AJeuSource : JeuCouleursOlive();
    ChangerCouleursImages(ABitmap, source, nullptr, false);
  }
  FImages.Ajouter(ANom, ABitmap);
}

TBitmap* TKwbsSkinData::GetImage(StringView ANom) const
{
  const Integer i = FImages.IndexOf(ANom);
  return i < 0 ? nullptr : FImages.Image(i);
}

void TKwbsSkinData::RechargerImages()
{
  const TJeuxCouleurs olive = JeuCouleursOlive();
  for (Integer i = 0; i < FImages.Count(); ++i)
  {
    Possede<TGraphic> chargee(ChargerImageRessource(&TBitmap::InfoClasse, FImages.Nom(i)));
    auto* bitmap = dynamic_cast<TBitmap*>(chargee.get());
    if (!bitmap)
      continue;
    bitmap->SetTransparent(true);
    bitmap->SetTransparentColor(clFuchsia);
    if (FCopiesReferenceImages)
    {
      const Integer r = FCopiesReferenceImages->IndexOf(FImages.Nom(i));
      if (r >= 0)
        FCopiesReferenceImages->Image(r)->Assign(*bitmap);
    }
    const Integer n = FImages.IndexOf(FImages.Nom(i));
    if (n >= 0)
    {
      FImages.Image(n)->Assign(*bitmap);
      ChangerCouleursImages(FImages.Image(n), olive, nullptr, false);
    }
  }
}

Boolean TKwbsSkinData::ChangerCouleursImages(TBitmap* ABitmap, const TJeuxCouleurs& AJeuSource,
                                             const TJeuxCouleurs* AJeuDestination, Boolean ASeulementJeuCouleurs)
{
  if (!ABitmap)
    return false;
  auto changeur = CreerChangeur(AJeuSource, AJeuDestination ? *AJeuDestination : FJeuCourant, ASeulementJeuCouleurs);
  return changeur->ChangeImage(*ABitmap);
}

Boolean TKwbsSkinData::ChangerCouleursImages(const std::vector<TBitmap*>& AListe, const TJeuxCouleurs& AJeuSource,
                                             const TJeuxCouleurs* AJeuDestination, Boolean ASeulementJeuCouleurs)
{
  auto changeur = CreerChangeur(AJeuSource, AJeuDestination ? *AJeuDestination : FJeuCourant, ASeulementJeuCouleurs);
  // The skin pack's own list keeps its excluded pictures as they are.
  const Boolean listeSkin = &AListe == &ListeImages();
  return ChangerListe(*changeur, AListe, listeSkin ? &NomsImages() : nullptr);
}

Boolean TKwbsSkinData::ChangerCouleursImages(const TListeImagesNommees& AListe, const TJeuxCouleurs& AJeuSource,
                                             const TJeuxCouleurs* AJeuDestination, Boolean ASeulementJeuCouleurs)
{
  auto changeur = CreerChangeur(AJeuSource, AJeuDestination ? *AJeuDestination : FJeuCourant, ASeulementJeuCouleurs);
  return ChangerNommees(*changeur, AListe);
}

Boolean TKwbsSkinData::ChangerCouleursImages(const std::vector<const std::vector<TBitmap*>*>& AListes,
                                             const TJeuxCouleurs& AJeuSource, const TJeuxCouleurs* AJeuDestination,
                                             Boolean ASeulementJeuCouleurs)
{
  auto changeur = CreerChangeur(AJeuSource, AJeuDestination ? *AJeuDestination : FJeuCourant, ASeulementJeuCouleurs);
  for (const std::vector<TBitmap*>* liste : AListes)
    if (!liste || !ChangerListe(*changeur, *liste, liste == &ListeImages() ? &NomsImages() : nullptr))
      return false;
  return true;
}

Boolean TKwbsSkinData::ChangerCouleurImages(TBitmap* ABitmap, TColor ACouleurSource, TColor ACouleurDestination,
                                            Boolean ASeulementJeuCouleurs)
{
  if (!ABitmap)
    return false;
  return CreerChangeurSimple(ACouleurSource, ACouleurDestination, ASeulementJeuCouleurs)->ChangeImage(*ABitmap);
}

Boolean TKwbsSkinData::ChangerCouleurImages(const std::vector<TBitmap*>& AListe, TColor ACouleurSource,
                                            TColor ACouleurDestination, Boolean ASeulementJeuCouleurs)
{
  auto changeur = CreerChangeurSimple(ACouleurSource, ACouleurDestination, ASeulementJeuCouleurs);
  return ChangerListe(*changeur, AListe, nullptr);
}

Boolean TKwbsSkinData::ChangerCouleurImages(const TListeImagesNommees& AListe, TColor ACouleurSource,
                                            TColor ACouleurDestination, Boolean ASeulementJeuCouleurs)
{
  auto changeur = CreerChangeurSimple(ACouleurSource, ACouleurDestination, ASeulementJeuCouleurs);
  return ChangerNommees(*changeur, AListe);
}
