#include "foundation/runtime/Flux.h"

#include "foundation/runtime/Format.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

XI_DECLARER_RS(RS_PositionFluxIncorrecte, u"Position de flux incorrecte");
XI_DECLARER_RS(RS_TailleFluxNonModifiable, u"La taille de ce flux ne peut pas être modifiée");

namespace {
// Copies go through a buffer of bounded size.
constexpr Int64 TailleMorceau = 1 << 20;
} // namespace

String MessageSysteme(int AErreur)
{
  return Utf8VersChaine(std::strerror(AErreur));
}

// --- TStream ---

Int64 TStream::GetSize()
{
  const Int64 position = Seek(0, TSeekOrigin::soCurrent);
  const Int64 taille = Seek(0, TSeekOrigin::soEnd);
  Seek(position, TSeekOrigin::soBeginning);
  return taille;
}

void TStream::SetSize(Int64)
{
  throw EStreamError(RS_TailleFluxNonModifiable);
}

Int64 TStream::Restant()
{
  return std::max<Int64>(0, GetSize() - GetPosition());
}

void TStream::ReadBuffer(void* tampon, Int64 nombre)
{
  if (nombre < 0)
    throw EReadError(RS_ErreurLectureFlux);
  auto* octets = static_cast<Byte*>(tampon);
  Int64 lus = 0;
  // A stream may give less than asked before its end: ask again until it
  // gives nothing.
  while (lus < nombre)
  {
    const Int64 n = Read(octets + lus, nombre - lus);
    if (n <= 0)
      throw EReadError(RS_ErreurLectureFlux);
    lus += n;
  }
}

void TStream::WriteBuffer(const void* tampon, Int64 nombre)
{
  if (nombre < 0)
    throw EWriteError(RS_ErreurEcritureFlux);
  const auto* octets = static_cast<const Byte*>(tampon);
  Int64 ecrits = 0;
  while (ecrits < nombre)
  {
    const Int64 n = Write(octets + ecrits, nombre - ecrits);
    if (n <= 0)
      throw EWriteError(RS_ErreurEcritureFlux);
    ecrits += n;
  }
}

Int64 TStream::CopyFrom(TStream* source, Int64 nombre)
{
  if (nombre <= 0)
  {
    source->SetPosition(0);
    nombre = source->GetSize();
  }
  std::vector<Byte> tampon(static_cast<std::size_t>(std::min(nombre, TailleMorceau)));
  Int64 reste = nombre;
  while (reste > 0)
  {
    const Int64 n = std::min(reste, TailleMorceau);
    source->ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    reste -= n;
  }
  return nombre;
}

// --- TMemoryStream ---

Int64 TMemoryStream::Read(void* tampon, Int64 nombre)
{
  const Int64 taille = GetSize();
  if (nombre <= 0 || FPosition >= taille)
    return 0;
  const Int64 n = std::min(nombre, taille - FPosition);
  std::memcpy(tampon, FOctets.data() + FPosition, static_cast<std::size_t>(n));
  FPosition += n;
  return n;
}

Int64 TMemoryStream::Write(const void* tampon, Int64 nombre)
{
  if (nombre <= 0)
    return 0;
  const Int64 fin = FPosition + nombre;
  // Writing past the end fills the gap with zeros, as a file does.
  if (fin > GetSize())
    FOctets.resize(static_cast<std::size_t>(fin));
  std::memcpy(FOctets.data() + FPosition, tampon, static_cast<std::size_t>(nombre));
  FPosition = fin;
  return nombre;
}

Int64 TMemoryStream::Seek(Int64 decalage, TSeekOrigin origine)
{
  Int64 base = 0;
  if (origine == TSeekOrigin::soCurrent)
    base = FPosition;
  else if (origine == TSeekOrigin::soEnd)
    base = GetSize();
  if ((decalage < 0 && base + decalage < 0) || (decalage > 0 && base > std::numeric_limits<Int64>::max() - decalage))
    throw EStreamError(RS_PositionFluxIncorrecte);
  FPosition = base + decalage;
  return FPosition;
}

void TMemoryStream::SetSize(Int64 taille)
{
  if (taille < 0)
    throw EStreamError(RS_TailleFluxIncorrecte);
  if (static_cast<UInt64>(taille) > FOctets.max_size())
    throw EStreamError(RS_MemoireFluxInsuffisante);
  try
  {
    FOctets.resize(static_cast<std::size_t>(taille));
  }
  catch (const std::bad_alloc&)
  {
    throw EStreamError(RS_MemoireFluxInsuffisante);
  }
  if (FPosition > taille)
    FPosition = taille;
}

void TMemoryStream::Clear()
{
  FOctets.clear();
  FOctets.shrink_to_fit();
  FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream* flux)
{
  flux->WriteBuffer(FOctets.data(), GetSize());
}

void TMemoryStream::LoadFromStream(TStream* flux)
{
  flux->SetPosition(0);
  const Int64 taille = flux->GetSize();
  SetSize(taille);
  flux->ReadBuffer(FOctets.data(), taille);
  FPosition = 0;
}

void TMemoryStream::SaveToFile(StringView nomFichier)
{
  Possede<TFileStream> fichier = CreerPossede<TFileStream>(String(nomFichier), fmCreate);
  SaveToStream(fichier.get());
}

void TMemoryStream::LoadFromFile(StringView nomFichier)
{
  Possede<TFileStream> fichier = CreerPossede<TFileStream>(String(nomFichier), fmOpenRead);
  LoadFromStream(fichier.get());
}

// --- TFileStream ---

TFileStream::TFileStream(const String& nomFichier, Word mode) : FNomFichier(nomFichier)
{
  const bool creer = (mode & fmCreate) == fmCreate;
  const Word acces = creer ? fmOpenReadWrite : static_cast<Word>(mode & 0x3);
  const Word partage = static_cast<Word>(mode & 0xF0);
  int drapeaux = O_CLOEXEC;
  if (acces == fmOpenWrite)
    drapeaux |= O_WRONLY;
  else if (acces == fmOpenReadWrite)
    drapeaux |= O_RDWR;
  else
    drapeaux |= O_RDONLY;
  if (creer)
    drapeaux |= O_CREAT;

  const std::string chemin = ChaineVersUtf8(nomFichier);
  // Raises with the system's reason for the last failure.
  auto echouer = [&]() -> void {
    const String raison = MessageSysteme(errno);
    if (FDescripteur >= 0)
      ::close(FDescripteur);
    FDescripteur = -1;
    if (creer)
      throw EFCreateError(Format(RS_ImpossibleCreerFichier_S_S, {FNomFichier, raison}));
    throw EFOpenError(Format(RS_ImpossibleOuvrirFichier_S_S, {FNomFichier, raison}));
  };

  do
    FDescripteur = ::open(chemin.c_str(), drapeaux, 0666);
  while (FDescripteur < 0 && errno == EINTR);
  if (FDescripteur < 0)
    echouer();

  // Sharing between the program's opens: a writer or an exclusive open holds
  // the file alone; a reader that denies writers shares it with readers.
  int verrou = 0;
  if (partage != fmShareDenyNone)
  {
    if (acces != fmOpenRead || partage == fmShareExclusive)
      verrou = LOCK_EX;
    else if (partage == fmShareDenyWrite)
      verrou = LOCK_SH;
  }
  if (verrou && ::flock(FDescripteur, verrou | LOCK_NB) != 0)
    echouer();
  // Emptied only once the lock is held, so a refused open leaves the file intact.
  if (creer && ::ftruncate(FDescripteur, 0) != 0)
    echouer();
}

Int64 LireDescripteur(int ADescripteur, void* ATampon, Int64 ANombre)
{
  Int64 lu = 0;
  auto* octets = static_cast<Byte*>(ATampon);
  while (lu < ANombre)
  {
    const ssize_t n = ::read(ADescripteur, octets + lu, static_cast<std::size_t>(ANombre - lu));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    lu += n;
  }
  return lu;
}

Int64 EcrireDescripteur(int ADescripteur, const void* ATampon, Int64 ANombre)
{
  Int64 ecrit = 0;
  const auto* octets = static_cast<const Byte*>(ATampon);
  while (ecrit < ANombre)
  {
    const ssize_t n = ::write(ADescripteur, octets + ecrit, static_cast<std::size_t>(ANombre - ecrit));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    ecrit += n;
  }
  return ecrit;
}

Int64 PositionnerDescripteur(int ADescripteur, Int64 ADecalage, TSeekOrigin AOrigine)
{
  int depuis = SEEK_SET;
  if (AOrigine == TSeekOrigin::soCurrent)
    depuis = SEEK_CUR;
  else if (AOrigine == TSeekOrigin::soEnd)
    depuis = SEEK_END;
  const off_t r = ::lseek(ADescripteur, static_cast<off_t>(ADecalage), depuis);
  return r < 0 ? -1 : static_cast<Int64>(r);
}

TFileStream::~TFileStream()
{
  if (FDescripteur >= 0)
    ::close(FDescripteur);
}

Int64 TFileStream::Read(void* tampon, Int64 nombre)
{
  return LireDescripteur(FDescripteur, tampon, nombre);
}

Int64 TFileStream::Write(const void* tampon, Int64 nombre)
{
  return EcrireDescripteur(FDescripteur, tampon, nombre);
}

Int64 TFileStream::Seek(Int64 decalage, TSeekOrigin origine)
{
  const Int64 r = PositionnerDescripteur(FDescripteur, decalage, origine);
  if (r < 0)
    throw EStreamError(RS_PositionFluxIncorrecte);
  return r;
}

void TFileStream::SetSize(Int64 taille)
{
  if (taille < 0 || ::ftruncate(FDescripteur, static_cast<off_t>(taille)) != 0)
    throw EStreamError(RS_TailleFluxIncorrecte);
  if (GetPosition() > taille)
    Seek(taille, TSeekOrigin::soBeginning);
}
