#include "platform/graphics/Couleurs.h"

TColor ColorToRGB(TColor AColor)
{
  if ((AColor & 0xFF000000u) != clSystemColor)
    return AColor & 0xFFFFFF;
  switch (AColor)
  {
  case clBtnFace:
    return 0xF0F0F0;
  case clWindow:
    return clWhite;
  case clWindowText:
  case clInfoText:
    return clBlack;
  case clHighlight:
    return 0xD77800;
  case clHighlightText:
    return clWhite;
  case clInfoBk:
    return 0xE1FFFF;
  case clGrayText:
    return 0x6D6D6D;
  default:
    return clBlack;
  }
}
