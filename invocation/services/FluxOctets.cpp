#include "invocation/services/FluxOctets.h"

#include <algorithm>
#include <cstring>
#include <limits>

Int64 TFluxOctets::Read(void* tampon, Int64 nombre)
{
  const Int64 n = std::min(nombre, GetSize() - FPosition);
  if (n <= 0)
    return 0;
  std::memcpy(tampon, FLecture->data() + FPosition, static_cast<std::size_t>(n));
  FPosition += n;
  return n;
}

Int64 TFluxOctets::Write(const void* tampon, Int64 nombre)
{
  if (!FOctets)
    throw EStreamError(RS_FluxOctetsLectureSeule);
  if (nombre <= 0)
    return 0;
  const Int64 fin = FPosition + nombre;
  if (fin > GetSize())
  {
    // Calls write many small values: grow by doubling from a first block.
    const auto requis = static_cast<std::size_t>(fin);
    if (requis > FOctets->capacity() && requis <= FOctets->max_size() / 2)
      FOctets->reserve(std::max({requis, FOctets->capacity() * 2, std::size_t{256}}));
    SetSize(fin);
  }
  std::memcpy(FOctets->data() + FPosition, tampon, static_cast<std::size_t>(nombre));
  FPosition = fin;
  return nombre;
}

Int64 TFluxOctets::Seek(Int64 decalage, TSeekOrigin origine)
{
  Int64 base = 0;
  if (origine == TSeekOrigin::soCurrent)
    base = FPosition;
  else if (origine == TSeekOrigin::soEnd)
    base = GetSize();
  if ((decalage < 0 && base + decalage < 0) || (decalage > 0 && base > std::numeric_limits<Int64>::max() - decalage))
    throw EStreamError(RS_PositionFluxOctetsIncorrecte);
  FPosition = base + decalage;
  return FPosition;
}

void TFluxOctets::SetSize(Int64 taille)
{
  if (!FOctets)
    throw EStreamError(RS_FluxOctetsLectureSeule);
  if (taille < 0 || static_cast<UInt64>(taille) > FOctets->max_size())
    throw EStreamError(RS_TailleFluxIncorrecte);
  try
  {
    FOctets->resize(static_cast<std::size_t>(taille));
  }
  catch (const std::bad_alloc&)
  {
    throw EStreamError(RS_MemoireFluxInsuffisante);
  }
  FPosition = std::min(FPosition, taille);
}
