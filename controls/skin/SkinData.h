// The shared skin object: the skin pack's skin extended with the current
// colour set, seven fonts and named pictures that follow the colour set.
// The skin manager owns these objects; controls only point to them.
#pragma once

#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SkinPack.h"
#include "platform/graphics/Police.h"

#include <memory>
#include <utility>
#include <vector>

// Named pictures: name to bitmap, owning the bitmaps.
class TListeImagesNommees : public TObject
{
  XI_DECLARER_CLASSE(TListeImagesNommees, TObject)

  TListeImagesNommees() = default;
  ~TListeImagesNommees() override;

  Integer Count() const { return static_cast<Integer>(FElements.size()); }
  const String& Nom(Integer AIndex) const { return FElements.at(static_cast<std::size_t>(AIndex)).first; }
  TBitmap* Image(Integer AIndex) const { return FElements.at(static_cast<std::size_t>(AIndex)).second; }
  // Takes the bitmap over; a name may be added twice.
  void Ajouter(const String& ANom, TBitmap* ABitmap);
  // The first entry of that name, ignoring case; -1 when none.
  Integer IndexOf(StringView ANom) const;
  void Vider();

private:
  std::vector<std::pair<String, TBitmap*>> FElements;
};

class TKwbsSkinData : public TbsSkinData
{
  XI_DECLARER_CLASSE(TKwbsSkinData, TbsSkinData)

  static constexpr Integer NombreFonts = 7;

  explicit TKwbsSkinData(TComponent* AOwner);
  ~TKwbsSkinData() override;

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FJeuCourant; }
  // The first value declares the colours the pictures are drawn in; each
  // later one recolours every picture from its reference copy.
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AValeur);
  const TJeuxCouleurs& JeuReference() const { return FJeuReference; }

  // Fonts 0 to 6; others raise the list index error.
  TFont& GetFont(Integer AIndice);

  // Takes the bitmap over; it becomes transparent in fuchsia and, when
  // asked, is recoloured from AJeuSource (nil: "Olive") to the current set.
  void AjouterImage(TBitmap* ABitmap, const String& ANom, Boolean AChangerCouleurs, const TJeuxCouleurs* AJeuSource);
  TBitmap* GetImage(StringView ANom) const;
  const TListeImagesNommees& ImagesNommees() const { return FImages; }
  // Reloads every named picture from the resources in the current colours.
  void RechargerImages();

  // Recolouring from one set to another (nil destination: the current set).
  Boolean ChangerCouleursImages(TBitmap* ABitmap, const TJeuxCouleurs& AJeuSource, const TJeuxCouleurs* AJeuDestination,
                                Boolean ASeulementJeuCouleurs);
  Boolean ChangerCouleursImages(const std::vector<TBitmap*>& AListe, const TJeuxCouleurs& AJeuSource,
                                const TJeuxCouleurs* AJeuDestination, Boolean ASeulementJeuCouleurs);
  Boolean ChangerCouleursImages(const TListeImagesNommees& AListe, const TJeuxCouleurs& AJeuSource,
                                const TJeuxCouleurs* AJeuDestination, Boolean ASeulementJeuCouleurs);
  // A list of lists: each list in turn.
  Boolean ChangerCouleursImages(const std::vector<const std::vector<TBitmap*>*>& AListes,
                                const TJeuxCouleurs& AJeuSource, const TJeuxCouleurs* AJeuDestination,
                                Boolean ASeulementJeuCouleurs);
  // Recolouring with one colour correspondence; a nil bitmap gives false,
  // an empty list true.
  Boolean ChangerCouleurImages(TBitmap* ABitmap, TColor ACouleurSource, TColor ACouleurDestination,
                               Boolean ASeulementJeuCouleurs);
  Boolean ChangerCouleurImages(const std::vector<TBitmap*>& AListe, TColor ACouleurSource, TColor ACouleurDestination,
                               Boolean ASeulementJeuCouleurs);
  Boolean ChangerCouleurImages(const TListeImagesNommees& AListe, TColor ACouleurSource, TColor ACouleurDestination,
                               Boolean ASeulementJeuCouleurs);

  Boolean GarderCopiesReference = true;

  // A picture of the skin pack's list that never changes colour.
  static Boolean ImageExclue(StringView ANom);

private:
  TJeuxCouleurs FJeuCourant;
  TJeuxCouleurs FJeuReference;
  std::vector<std::unique_ptr<TBitmap>> FCopiesReferenceSkin;
  std::vector<std::unique_ptr<TFont>> FFonts;
  TListeImagesNommees FImages;
  std::unique_ptr<TListeImagesNommees> FCopiesReferenceImages;
};
