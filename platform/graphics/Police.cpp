#include "platform/graphics/Police.h"

void TFont::SetName(const String& AName)
{
  if (FName == AName)
    return;
  FName = AName;
  Changed();
}

void TFont::SetSize(Integer ASize)
{
  if (FSize == ASize)
    return;
  FSize = ASize;
  Changed();
}

void TFont::SetColor(TColor AColor)
{
  if (FColor == AColor)
    return;
  FColor = AColor;
  Changed();
}

void TFont::SetStyle(TFontStyles AStyle)
{
  if (FStyle == AStyle)
    return;
  FStyle = AStyle;
  Changed();
}

Integer TFont::Height() const
{
  return -((FSize * 96 + 36) / 72);
}

void TFont::Assign(const TFont& ASource)
{
  if (Egale(ASource))
    return;
  FName = ASource.FName;
  FSize = ASource.FSize;
  FColor = ASource.FColor;
  FStyle = ASource.FStyle;
  Changed();
}

Boolean TFont::Egale(const TFont& AAutre) const
{
  return FName == AAutre.FName && FSize == AAutre.FSize && FColor == AAutre.FColor && FStyle == AAutre.FStyle;
}

void TFont::Changed()
{
  if (OnChange)
    OnChange();
}
