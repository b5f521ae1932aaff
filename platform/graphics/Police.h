// A font as controls describe it: name, size in points, colour and style.
// Measuring and drawing go through a canvas.
#pragma once

#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/Objet.h"
#include "platform/graphics/Couleurs.h"

#include <functional>

enum class TFontStyle : Byte
{
  fsBold,
  fsItalic,
  fsUnderline,
  fsStrikeOut
};
using TFontStyles = TEnsembleEnum<TFontStyle, 4>;

class TFont : public TObject
{
  XI_DECLARER_CLASSE(TFont, TObject)

  TFont() = default;

  const String& Name() const { return FName; }
  void SetName(const String& AName);
  Integer Size() const { return FSize; }
  void SetSize(Integer ASize);
  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles AStyle);
  // Pixel height at 96 pixels per inch, negative as the platform gives it.
  Integer Height() const;

  void Assign(const TFont& ASource);
  Boolean Egale(const TFont& AAutre) const;

  std::function<void()> OnChange;

private:
  void Changed();

  String FName = u"Arial";
  Integer FSize = 8;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
};
