#include "invocation/services/GenerateurGuid.h"

#include <cstring>

void TKwFactoryGUID::CreateTGUID(TGUID& AGuid)
{
  AGuid = TGUID::Nouveau();
}

void TKwFactoryGUID::CreateGUID(String& ATexte)
{
  ATexte = TGUID::Nouveau().Texte();
}

void TKwFactoryGUID::CreateGUIDHexa(String& ATexte)
{
  ATexte = TexteHexa(TGUID::Nouveau());
}

String TKwFactoryGUID::TexteHexa(const TGUID& AGuid)
{
  // The memory image: each field little-endian, as the platform lays it.
  Byte image[16];
  for (int i = 0; i < 4; ++i)
    image[i] = static_cast<Byte>(AGuid.D1 >> (8 * i));
  for (int i = 0; i < 2; ++i)
  {
    image[4 + i] = static_cast<Byte>(AGuid.D2 >> (8 * i));
    image[6 + i] = static_cast<Byte>(AGuid.D3 >> (8 * i));
  }
  std::memcpy(image + 8, AGuid.D4.data(), 8);
  static constexpr char16_t chiffres[] = u"0123456789ABCDEF";
  String texte;
  texte.reserve(32);
  for (Byte b : image)
  {
    texte += chiffres[b >> 4];
    texte += chiffres[b & 0xF];
  }
  return texte;
}
