#include "foundation/Flux.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

DECLARER_RS(RS_ImpossibleOuvrirFichier, u"Impossible d'ouvrir le fichier ");
DECLARER_RS(RS_ImpossibleCreerFichier, u"Impossible de créer le fichier ");
DECLARER_RS(RS_PositionFluxIncorrecte, u"Position de flux incorrecte");
DECLARER_RS(RS_TailleFluxIncorrecte, u"Taille de flux incorrecte");

// --- TStream ---

Int64 TStream::GetSize()
{
  const Int64 position = Seek(0, TSeekOrigin::soCurrent);
  const Int64 taille = Seek(0, TSeekOrigin::soEnd);
  Seek(position, TSeekOrigin::soBeginning);
  return taille;
}

void TStream::ReadBuffer(void* tampon, Int64 nombre)
{
  if (nombre != 0 && Read(tampon, nombre) != nombre)
    throw EReadError(RS_ErreurLectureFlux);
}

void TStream::WriteBuffer(const void* tampon, Int64 nombre)
{
  if (nombre != 0 && Write(tampon, nombre) != nombre)
    throw EWriteError(RS_ErreurEcritureFlux);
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
  FOctets.resize(static_cast<std::size_t>(taille));
  if (FPosition > taille)
    FPosition = taille;
}

void TMemoryStream::Clear()
{
  FOctets.clear();
  FOctets.shrink_to_fit();
  FPosition = 0;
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
  const String message = (creer ? String(RS_ImpossibleCreerFichier) : String(RS_ImpossibleOuvrirFichier)) + u"\"" +
                         nomFichier + u"\"";
  auto echouer = [&]() -> void {
    if (creer)
      throw EFCreateError(message);
    throw EFOpenError(message);
  };

  FDescripteur = ::open(chemin.c_str(), drapeaux, 0666);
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
  {
    ::close(FDescripteur);
    FDescripteur = -1;
    echouer();
  }
  // Emptied only once the lock is held, so a refused open leaves the file intact.
  if (creer && ::ftruncate(FDescripteur, 0) != 0)
  {
    ::close(FDescripteur);
    FDescripteur = -1;
    echouer();
  }
}

TFileStream::~TFileStream()
{
  if (FDescripteur >= 0)
    ::close(FDescripteur);
}

Int64 TFileStream::Read(void* tampon, Int64 nombre)
{
  Int64 lu = 0;
  auto* octets = static_cast<Byte*>(tampon);
  while (lu < nombre)
  {
    const ssize_t n = ::read(FDescripteur, octets + lu, static_cast<std::size_t>(nombre - lu));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    lu += n;
  }
  return lu;
}

Int64 TFileStream::Write(const void* tampon, Int64 nombre)
{
  Int64 ecrit = 0;
  const auto* octets = static_cast<const Byte*>(tampon);
  while (ecrit < nombre)
  {
    const ssize_t n = ::write(FDescripteur, octets + ecrit, static_cast<std::size_t>(nombre - ecrit));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    ecrit += n;
  }
  return ecrit;
}

Int64 TFileStream::Seek(Int64 decalage, TSeekOrigin origine)
{
  int depuis = SEEK_SET;
  if (origine == TSeekOrigin::soCurrent)
    depuis = SEEK_CUR;
  else if (origine == TSeekOrigin::soEnd)
    depuis = SEEK_END;
  const off_t r = ::lseek(FDescripteur, static_cast<off_t>(decalage), depuis);
  if (r < 0)
    throw EStreamError(RS_PositionFluxIncorrecte);
  return static_cast<Int64>(r);
}

void TFileStream::SetSize(Int64 taille)
{
  if (taille < 0 || ::ftruncate(FDescripteur, static_cast<off_t>(taille)) != 0)
    throw EStreamError(RS_TailleFluxIncorrecte);
  if (GetPosition() > taille)
    Seek(taille, TSeekOrigin::soBeginning);
}
