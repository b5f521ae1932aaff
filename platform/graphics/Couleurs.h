// Colours are 32-bit values laid out $00BBGGRR (red in the low byte). Values
// with the top byte $FF name a system colour, resolved by ColorToRGB.
#pragma once

#include "foundation/runtime/Types.h"

using TColor = Cardinal;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clGrayText = clSystemColor | 17;

// The RGB value of a colour; system colours take this platform's values.
TColor ColorToRGB(TColor AColor);

inline constexpr Byte GetRValue(TColor C)
{
  return static_cast<Byte>(C & 0xFF);
}
inline constexpr Byte GetGValue(TColor C)
{
  return static_cast<Byte>((C >> 8) & 0xFF);
}
inline constexpr Byte GetBValue(TColor C)
{
  return static_cast<Byte>((C >> 16) & 0xFF);
}
inline constexpr TColor RGB(Byte R, Byte G, Byte B)
{
  return static_cast<TColor>(R) | (static_cast<TColor>(G) << 8) | (static_cast<TColor>(B) << 16);
}
