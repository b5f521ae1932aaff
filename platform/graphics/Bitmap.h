// Pictures: the graphic base, the off-screen bitmap with pixel access, the
// PNG image with its alpha channel, and the picture holder of controls.
#pragma once

#include "foundation/runtime/Objet.h"
#include "platform/graphics/Couleurs.h"
#include "platform/graphics/Geometrie.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

class TCanvas;

class TGraphic : public TObject
{
  XI_DECLARER_CLASSE(TGraphic, TObject)

  virtual Integer Width() const = 0;
  virtual Integer Height() const = 0;
  Boolean Empty() const { return Width() == 0 || Height() == 0; }
  // Draws the picture into the rectangle (scaled when the sizes differ).
  virtual void Draw(TCanvas& ACanvas, const TRect& ARect) const = 0;
  // A deep copy of the same class.
  virtual TGraphic* Cloner() const = 0;
  // Reads a picture from PNG bytes; false (the picture unchanged) when the
  // bytes are not a picture.
  virtual Boolean ChargerPng(std::span<const Byte> AOctets) = 0;
  // Writes the picture as a PNG file; false when it cannot be written.
  virtual Boolean EnregistrerPng(const std::string& AChemin) const = 0;
  virtual void SetSize(Integer AWidth, Integer AHeight) = 0;

protected:
  TGraphic() = default;
};

struct TBitmapInterne;

enum class TPixelFormat : Byte
{
  pfDevice,
  pf24bit,
  pf32bit
};

class TBitmap : public TGraphic
{
  XI_DECLARER_CLASSE(TBitmap, TGraphic)

  TBitmap();
  TBitmap(Integer AWidth, Integer AHeight);
  ~TBitmap() override;

  Integer Width() const override;
  Integer Height() const override;
  void SetSize(Integer AWidth, Integer AHeight) override;
  void SetWidth(Integer AWidth) { SetSize(AWidth, Height()); }
  void SetHeight(Integer AHeight) { SetSize(Width(), AHeight); }

  TPixelFormat PixelFormat() const { return FPixelFormat; }
  // Every bitmap keeps four bytes a pixel (blue, green, red, unused); the
  // format only records what was asked.
  void SetPixelFormat(TPixelFormat AFormat) { FPixelFormat = AFormat; }

  // The first byte of row Y: blue, green, red, unused, for each pixel.
  Byte* ScanLine(Integer Y);
  const Byte* ScanLine(Integer Y) const;
  // Rows are contiguous: the lowest address holds row 0.
  Byte* Bits();
  std::size_t OctetsParLigne() const;

  TColor Pixel(Integer X, Integer Y) const;
  void SetPixel(Integer X, Integer Y, TColor AColor);

  TCanvas& Canvas();

  Boolean Transparent() const { return FTransparent; }
  void SetTransparent(Boolean AValeur) { FTransparent = AValeur; }
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AColor) { FTransparentColor = AColor; }

  void Assign(const TGraphic& ASource);
  void Draw(TCanvas& ACanvas, const TRect& ARect) const override;
  TGraphic* Cloner() const override;
  Boolean ChargerPng(std::span<const Byte> AOctets) override;
  Boolean EnregistrerPng(const std::string& AChemin) const override;

  TBitmapInterne& Interne() const { return *FInterne; }

private:
  std::unique_ptr<TBitmapInterne> FInterne;
  std::unique_ptr<TCanvas> FCanvas;
  TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
  Boolean FTransparent = false;
  TColor FTransparentColor = clFuchsia;
};

// A PNG picture: keeps its alpha channel.
class TPngImage : public TGraphic
{
  XI_DECLARER_CLASSE(TPngImage, TGraphic)

  TPngImage();
  ~TPngImage() override;

  Integer Width() const override;
  Integer Height() const override;
  void SetSize(Integer AWidth, Integer AHeight) override;
  void Draw(TCanvas& ACanvas, const TRect& ARect) const override;
  TGraphic* Cloner() const override;
  Boolean ChargerPng(std::span<const Byte> AOctets) override;
  Boolean EnregistrerPng(const std::string& AChemin) const override;

  // Takes a bitmap's pixels; when the bitmap is transparent its
  // transparent colour becomes see-through.
  void AssignBitmap(const TBitmap& ABitmap);
  void AssignPng(const TPngImage& ASource);
  // The colour that stands for see-through pixels when the PNG came from a
  // bitmap.
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AColor) { FTransparentColor = AColor; }
  // The alpha of one pixel (0 see-through, 255 opaque).
  Byte Alpha(Integer X, Integer Y) const;
  TColor Pixel(Integer X, Integer Y) const;

  TBitmapInterne& Interne() const { return *FInterne; }

private:
  std::unique_ptr<TBitmapInterne> FInterne;
  TColor FTransparentColor = clNone;
};

// The picture of a control: holds one graphic of any class.
class TPicture : public TObject
{
  XI_DECLARER_CLASSE(TPicture, TObject)

  TPicture() = default;
  ~TPicture() override;

  TGraphic* Graphic() const { return FGraphic; }
  // Keeps a copy of the graphic (nil empties the picture).
  void Assign(const TGraphic* AGraphic);
  Integer Width() const { return FGraphic ? FGraphic->Width() : 0; }
  Integer Height() const { return FGraphic ? FGraphic->Height() : 0; }
  Boolean Empty() const { return !FGraphic || FGraphic->Empty(); }

  std::function<void()> OnChange;

private:
  TGraphic* FGraphic = nullptr;
};
