// The images put on printed documents: the head's signature, the deputy's
// signature (bitmaps) and the school's stamp (JPEG). They are kept as the
// bytes of their files until there is an image layer to decode them.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

#include <vector>

using TypeImage = std::vector<Byte>;

class TParametresIdentite : public TParametresDecrits<TParametresIdentite>
{
  XI_DECLARER_CLASSE(TParametresIdentite, TParametresDecrits<TParametresIdentite>)

  enum : Cardinal
  {
    iBitmapSignature = 15,
    iBitmapSignatureAdj = 16,
    iJpegCachet = 17
  };

  TParametresIdentite() = default;

  static const TDescriptionParametres<TParametresIdentite>& Description();

  void InitialiserParDefaut() override;
  // A change carries the image's file in a stream under the empty name; a
  // change without it is ignored.
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresIdentite& AAutre) const;

  // Recorded even when the image is the one stored: an image is not compared.
  void ModifierBitmapSignature(const TypeImage& ABitmap);
  void ModifierBitmapSignatureAdj(const TypeImage& ABitmap);
  void ModifierJpegCachet(const TypeImage& AImage);
  // A bitmap given for the stamp. Without an image layer it cannot be
  // turned into JPEG: its bytes are stored, recorded and replayed as they
  // are, under the stamp's index.
  void ModifierBitmapCachet(const TypeImage& ABitmap);

  const TypeImage& BitmapSignature() const { return FBitmapSignature; }
  const TypeImage& BitmapSignatureAdj() const { return FBitmapSignatureAdj; }
  const TypeImage& JpegCachet() const { return FJpegCachet; }

private:
  // Without recording: the defaults.
  void ViderBitmapSignature() { FBitmapSignature.clear(); }
  void ViderBitmapSignatureAdj() { FBitmapSignatureAdj.clear(); }
  void ViderJpegCachet() { FJpegCachet.clear(); }
  void ModifierImage(Cardinal AIndice, TypeImage& AStockee, const TypeImage& AImage);

  TypeImage FBitmapSignature;
  TypeImage FBitmapSignatureAdj;
  TypeImage FJpegCachet;
};
