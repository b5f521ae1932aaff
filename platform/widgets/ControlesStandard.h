// The standard controls the kit builds on: panel, label, image and group
// box.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/widgets/Controles.h"

#include <memory>

enum class TBevelCut : Byte
{
  bvNone,
  bvLowered,
  bvRaised
};

class TCustomPanel : public TCustomControl
{
  XI_DECLARER_CLASSE(TCustomPanel, TCustomControl)

  explicit TCustomPanel(TComponent* AOwner);

  TBevelCut BevelOuter = TBevelCut::bvRaised;
  TBevelCut BevelInner = TBevelCut::bvNone;
  Integer BevelWidth = 1;
  TAlignment Alignment = TAlignment::taCenter;
  TVerticalAlignment VerticalAlignment = TVerticalAlignment::taVerticalCenter;
  Boolean ShowCaption = true;

protected:
  void Paint(TCanvas& ACanvas) override;
};

class TCustomLabel : public TGraphicControl
{
  XI_DECLARER_CLASSE(TCustomLabel, TGraphicControl)

  explicit TCustomLabel(TComponent* AOwner);

  Boolean AutoSize() const { return FAutoSize; }
  void SetAutoSize(Boolean AValue);
  Boolean WordWrap() const { return FWordWrap; }
  void SetWordWrap(Boolean AValue);
  Boolean Transparent = true;
  TAlignment Alignment = TAlignment::taLeftJustify;
  TVerticalAlignment Layout = TVerticalAlignment::taAlignTop;
  // Limits of the automatic size (0: none).
  Integer MaxWidth = 0;
  Integer MinWidth = 0;

  // Recomputes the automatic size now.
  void AdjustBounds();
  // The flags the label draws its text with.
  virtual Cardinal DrawTextFlags() const;

protected:
  void Paint(TCanvas& ACanvas) override;
  void TextChanged() override;
  void FontChanged() override;
  void Resize() override;
  virtual void DoDrawText(TCanvas& ACanvas, TRect& ARect, Cardinal AFlags);

private:
  Boolean FAutoSize = true;
  Boolean FWordWrap = false;
  Boolean FAjustement = false;
};

class TImage : public TGraphicControl
{
  XI_DECLARER_CLASSE(TImage, TGraphicControl)

  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  TPicture& Picture() { return *FPicture; }
  Boolean Stretch = false;
  Boolean Center = false;
  Boolean Transparent = false;

protected:
  void Paint(TCanvas& ACanvas) override;

private:
  std::unique_ptr<TPicture> FPicture;
};
