// Our own base of the skinned controls: the skin-pack skin (a picture list
// with a parallel name list, loaded from the stored common skin, and the
// switch of skin effects) and the two base controls that hold one.
#pragma once

#include "foundation/runtime/Exceptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/widgets/Controles.h"

#include <span>
#include <vector>

XI_DECLARER_EXCEPTION(EErreurLectureSkin, Exception);

class TbsSkinData : public TComponent
{
  XI_DECLARER_CLASSE(TbsSkinData, TComponent)

  explicit TbsSkinData(TComponent* AOwner);
  ~TbsSkinData() override;

  // The skin's pictures and their names, index for index.
  std::vector<TBitmap*>& ListeImages() { return FListeImages; }
  const std::vector<String>& NomsImages() const { return FNomsImages; }
  void AjouterImageSkin(const String& ANom, TBitmap* ABitmap);
  void ViderImagesSkin();

  // Reads a stored skin ("XISKIN01", count, then name and PNG bytes for
  // each picture); raises EErreurLectureSkin on malformed data and keeps
  // what it had.
  void ChargerDepuisOctets(std::span<const Byte> AOctets);

  Boolean EffetsSkin = true;

private:
  std::vector<TBitmap*> FListeImages;
  std::vector<String> FNomsImages;
};

// A windowed skin-pack control: holds a skin and the index of its element.
class TbsSkinControl : public TCustomControl
{
  XI_DECLARER_CLASSE(TbsSkinControl, TCustomControl)

  explicit TbsSkinControl(TComponent* AOwner);
  ~TbsSkinControl() override;

  TbsSkinData* SkinData() const { return FSkinData; }
  virtual void SetSkinData(TbsSkinData* AValue);
  Integer SkinIndex = 0;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  TbsSkinData* FSkinData = nullptr;
};

// A graphic skin-pack control.
class TbsGraphicSkinControl : public TGraphicControl
{
  XI_DECLARER_CLASSE(TbsGraphicSkinControl, TGraphicControl)

  explicit TbsGraphicSkinControl(TComponent* AOwner);
  ~TbsGraphicSkinControl() override;

  TbsSkinData* SkinData() const { return FSkinData; }
  virtual void SetSkinData(TbsSkinData* AValue);
  Integer SkinIndex = 0;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  TbsSkinData* FSkinData = nullptr;
};
