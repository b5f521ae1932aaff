#include "foundation/runtime/Guid.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

String TGUID::Texte() const
{
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1],
                D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return AsciiVersChaine(tampon);
}

void OctetsAleatoires(void* tampon, std::size_t nombre)
{
  auto* octets = static_cast<Byte*>(tampon);
  std::size_t lus = 0;
  while (lus < nombre)
  {
    const ssize_t n = getrandom(octets + lus, nombre - lus, 0);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      throw EOSError(Format(RS_AleaIndisponible_S, {Utf8VersChaine(std::generic_category().message(errno))}));
    }
    lus += static_cast<std::size_t>(n);
  }
}

TGUID TGUID::Nouveau()
{
  Byte octets[16];
  OctetsAleatoires(octets, sizeof octets);
  TGUID g;
  g.D1 = Cardinal(octets[0]) << 24 | Cardinal(octets[1]) << 16 | Cardinal(octets[2]) << 8 | octets[3];
  g.D2 = static_cast<Word>(octets[4] << 8 | octets[5]);
  g.D3 = static_cast<Word>(((octets[6] << 8 | octets[7]) & 0x0FFF) | 0x4000);
  for (int i = 0; i < 8; ++i)
    g.D4[i] = octets[8 + i];
  g.D4[0] = static_cast<Byte>((g.D4[0] & 0x3F) | 0x80);
  return g;
}
