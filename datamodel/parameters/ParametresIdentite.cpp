#include "datamodel/parameters/ParametresIdentite.h"

#include "foundation/serialisation/FluxSerialisable.h"
#include "foundation/typed/ParametreObject.h"

const TDescriptionParametres<TParametresIdentite>& TParametresIdentite::Description()
{
  static const TDescriptionParametres<TParametresIdentite> d{};
  return d;
}

void TParametresIdentite::InitialiserParDefaut()
{
  ViderBitmapSignature();
  ViderBitmapSignatureAdj();
  ViderJpegCachet();
}

Boolean TParametresIdentite::MemesValeurs(const TParametresIdentite& AAutre) const
{
  return FBitmapSignature == AAutre.FBitmapSignature && FBitmapSignatureAdj == AAutre.FBitmapSignatureAdj &&
         FJpegCachet == AAutre.FJpegCachet;
}

void TParametresIdentite::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  if (AIndice != iBitmapSignature && AIndice != iBitmapSignatureAdj && AIndice != iJpegCachet)
    return;
  auto* parametre = ParametreComme<TParametreObject>(AParametres.GetParametre(u""));
  if (!parametre)
    return;
  TObject* valeur = parametre->GetValeur();
  if (!valeur || !valeur->InheritsFrom(&TFluxSerialisable::InfoClasse))
    return;
  parametre->SetLiberer(true);
  auto* flux = static_cast<TFluxSerialisable*>(valeur);
  flux->SetPosition(0);
  TypeImage image(static_cast<std::size_t>(flux->GetSize()));
  if (!image.empty())
    flux->ReadBuffer(image.data(), static_cast<Int64>(image.size()));
  if (AIndice == iBitmapSignature)
    ModifierBitmapSignature(image);
  else if (AIndice == iBitmapSignatureAdj)
    ModifierBitmapSignatureAdj(image);
  else
    ModifierJpegCachet(image);
}

void TParametresIdentite::ModifierImage(Cardinal AIndice, TypeImage& AStockee, const TypeImage& AImage)
{
  ChangerGroupe(*this, AIndice, AStockee, AImage, [&] {
    TFluxSerialisable* flux = Creer<TFluxSerialisable>();
    if (!AImage.empty())
      flux->WriteBuffer(AImage.data(), static_cast<Int64>(AImage.size()));
    flux->SetPosition(0);
    Intf<ICustomParametre> valeur(Creer<TParametreObject>(String(), static_cast<TObject*>(flux)));
    static_cast<TParametreObject*>(valeur->GetObjet())->SetLiberer(true);
    return TypeListeParametres{valeur};
  });
}

void TParametresIdentite::ModifierBitmapSignature(const TypeImage& ABitmap)
{
  ModifierImage(iBitmapSignature, FBitmapSignature, ABitmap);
}

void TParametresIdentite::ModifierBitmapSignatureAdj(const TypeImage& ABitmap)
{
  ModifierImage(iBitmapSignatureAdj, FBitmapSignatureAdj, ABitmap);
}

void TParametresIdentite::ModifierJpegCachet(const TypeImage& AImage)
{
  ModifierImage(iJpegCachet, FJpegCachet, AImage);
}

void TParametresIdentite::ModifierBitmapCachet(const TypeImage& ABitmap)
{
  ModifierImage(iJpegCachet, FJpegCachet, ABitmap);
}
