#include "invocation/basedisk/FluxTamponne.h"

#include "foundation/runtime/Format.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

XI_DECLARER_RS(RS_PositionFluxTamponneIncorrecte, u"Position de flux incorrecte");
XI_DECLARER_RS(RS_EcritureFluxTamponneImpossible_S, u"Erreur d'écriture dans le flux. %s");

TFluxTamponne::TFluxTamponne(TStream* ASousFlux, Integer ATailleTampon)
  : FSousFlux(ASousFlux), FTampon(static_cast<std::size_t>(std::max<Integer>(ATailleTampon, 16))),
    FTaille(ASousFlux->GetSize())
{
}

TFluxTamponne::~TFluxTamponne() = default;

void TFluxTamponne::Ecouler()
{
  if (!FModifie)
    return;
  FModifie = false;
  if (FEchec || FRempli == 0)
    return;
  errno = 0;
  try
  {
    FSousFlux->SetPosition(FDebut);
    FEchec = FSousFlux->Write(FTampon.data(), FRempli) != FRempli;
  }
  catch (const Exception&)
  {
    FEchec = true;
  }
  if (FEchec)
    FErreurSysteme = errno ? errno : EIO;
}

void TFluxTamponne::Remplir()
{
  FDebut = FPosition;
  FRempli = 0;
  const Int64 voulu = std::min<Int64>(static_cast<Int64>(FTampon.size()), FTaille - FDebut);
  if (voulu <= 0)
    return;
  FSousFlux->SetPosition(FDebut);
  FRempli = std::max<Int64>(0, FSousFlux->Read(FTampon.data(), voulu));
}

Int64 TFluxTamponne::Read(void* tampon, Int64 nombre)
{
  if (nombre <= 0 || FPosition >= FTaille)
    return 0;
  auto* cible = static_cast<Byte*>(tampon);
  Int64 reste = std::min(nombre, FTaille - FPosition);
  Int64 lus = 0;
  const auto capacite = static_cast<Int64>(FTampon.size());
  while (reste > 0)
  {
    const Int64 decalage = FPosition - FDebut;
    if (decalage >= 0 && decalage < FRempli)
    {
      const Int64 n = std::min(reste, FRempli - decalage);
      std::memcpy(cible + lus, FTampon.data() + decalage, static_cast<std::size_t>(n));
      FPosition += n;
      lus += n;
      reste -= n;
      continue;
    }
    Ecouler();
    if (reste >= capacite)
    {
      // A large read goes straight to its destination.
      FSousFlux->SetPosition(FPosition);
      const Int64 n = FSousFlux->Read(cible + lus, reste);
      if (n <= 0)
        break;
      FPosition += n;
      lus += n;
      reste -= n;
      continue;
    }
    Remplir();
    if (FRempli == 0)
      break;
  }
  return lus;
}

Int64 TFluxTamponne::Write(const void* tampon, Int64 nombre)
{
  if (nombre <= 0)
    return 0;
  const auto* source = static_cast<const Byte*>(tampon);
  const auto capacite = static_cast<Int64>(FTampon.size());
  Int64 reste = nombre;
  while (reste > 0)
  {
    Int64 decalage = FPosition - FDebut;
    // The buffer takes the bytes that extend or overwrite what it holds.
    if (decalage < 0 || decalage > FRempli || decalage >= capacite)
    {
      Ecouler();
      FDebut = FPosition;
      FRempli = 0;
      decalage = 0;
    }
    const Int64 n = std::min(reste, capacite - decalage);
    std::memcpy(FTampon.data() + decalage, source + (nombre - reste), static_cast<std::size_t>(n));
    FRempli = std::max(FRempli, decalage + n);
    FModifie = true;
    FPosition += n;
    reste -= n;
  }
  FTaille = std::max(FTaille, FPosition);
  return nombre;
}

Int64 TFluxTamponne::Seek(Int64 decalage, TSeekOrigin origine)
{
  Int64 base = 0;
  if (origine == TSeekOrigin::soCurrent)
    base = FPosition;
  else if (origine == TSeekOrigin::soEnd)
    base = FTaille;
  if ((decalage < 0 && base + decalage < 0) || (decalage > 0 && base > std::numeric_limits<Int64>::max() - decalage))
    throw EStreamError(RS_PositionFluxTamponneIncorrecte);
  FPosition = base + decalage;
  return FPosition;
}

void TFluxTamponne::SetSize(Int64 taille)
{
  if (taille < 0)
    throw EStreamError(RS_TailleFluxIncorrecte);
  Ecouler();
  if (!FEchec)
    FSousFlux->SetSize(taille);
  FTaille = taille;
  FDebut = 0;
  FRempli = 0;
  if (FPosition > taille)
    FPosition = taille;
}

void TFluxTamponne::Vider()
{
  Ecouler();
  if (FEchec)
    throw EWriteError(Format(RS_EcritureFluxTamponneImpossible_S, {MessageSysteme(FErreurSysteme)}));
}
