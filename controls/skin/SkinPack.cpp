#include "controls/skin/SkinPack.h"
#include "foundation/runtime/Format.h"

#include <cstring>

XI_DECLARER_RS(RS_SkinInvalide, u"Le skin enregistré est invalide");

TbsSkinData::TbsSkinData(TComponent* AOwner) : TComponent(AOwner)
{
}

TbsSkinData::~TbsSkinData()
{
  ViderImagesSkin();
}

void TbsSkinData::AjouterImageSkin(const String& ANom, TBitmap* ABitmap)
{
  FListeImages.push_back(ABitmap);
  FNomsImages.push_back(ANom);
}

void TbsSkinData::ViderImagesSkin()
{
  for (TBitmap* b : FListeImages)
    Liberer(b);
  FListeImages.clear();
  FNomsImages.clear();
}

void TbsSkinData::ChargerDepuisOctets(std::span<const Byte> AOctets)
{
  std::size_t position = 0;
  auto lire = [&](std::size_t ATaille) {
    if (AOctets.size() - position < ATaille)
      throw EErreurLectureSkin(RS_SkinInvalide);
    std::span<const Byte> r = AOctets.subspan(position, ATaille);
    position += ATaille;
    return r;
  };
  auto lireCardinal = [&] {
    const auto o = lire(4);
    return static_cast<Cardinal>(o[0]) | (static_cast<Cardinal>(o[1]) << 8) | (static_cast<Cardinal>(o[2]) << 16) |
           (static_cast<Cardinal>(o[3]) << 24);
  };
  const auto signature = lire(8);
  if (std::memcmp(signature.data(), "XISKIN01", 8) != 0)
    throw EErreurLectureSkin(RS_SkinInvalide);
  const Cardinal nombre = lireCardinal();
  std::vector<std::pair<String, Possede<TBitmap>>> lues;
  for (Cardinal i = 0; i < nombre; ++i)
  {
    const auto nom = lire(lireCardinal());
    const auto png = lire(lireCardinal());
    auto b = CreerPossede<TBitmap>();
    if (!b->ChargerPng(png))
      throw EErreurLectureSkin(RS_SkinInvalide);
    lues.emplace_back(Utf8VersChaine(std::string_view(reinterpret_cast<const char*>(nom.data()), nom.size())),
                      std::move(b));
  }
  ViderImagesSkin();
  for (auto& [nom, b] : lues)
    AjouterImageSkin(nom, b.release());
}

TbsSkinControl::TbsSkinControl(TComponent* AOwner) : TCustomControl(AOwner)
{
}

TbsSkinControl::~TbsSkinControl()
{
  if (FSkinData)
    RemoveFreeNotification(FSkinData);
}

void TbsSkinControl::SetSkinData(TbsSkinData* AValue)
{
  if (FSkinData == AValue)
    return;
  if (FSkinData)
    RemoveFreeNotification(FSkinData);
  FSkinData = AValue;
  if (FSkinData)
    FreeNotification(FSkinData);
  Invalidate();
}

void TbsSkinControl::Notification(TComponent* AComponent, TOperation AOperation)
{
  TCustomControl::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FSkinData)
    FSkinData = nullptr;
}

TbsGraphicSkinControl::TbsGraphicSkinControl(TComponent* AOwner) : TGraphicControl(AOwner)
{
}

TbsGraphicSkinControl::~TbsGraphicSkinControl()
{
  if (FSkinData)
    RemoveFreeNotification(FSkinData);
}

void TbsGraphicSkinControl::SetSkinData(TbsSkinData* AValue)
{
  if (FSkinData == AValue)
    return;
  if (FSkinData)
    RemoveFreeNotification(FSkinData);
  FSkinData = AValue;
  if (FSkinData)
    FreeNotification(FSkinData);
  Invalidate();
}

void TbsGraphicSkinControl::Notification(TComponent* AComponent, TOperation AOperation)
{
  TGraphicControl::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FSkinData)
    FSkinData = nullptr;
}
