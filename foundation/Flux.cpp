#include "foundation/Flux.h"

#include "foundation/Format.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

DECLARER_RS(RS_PositionFluxIncorrecte, u"Position de flux incorrecte");
DECLARER_RS(RS_TailleFluxNonModifiable, u"La taille de ce flux ne peut pas être modifiée");

namespace
{
// Transfers go in pieces a 32-bit count can carry.
constexpr Int64 TailleMorceau = 1 << 20;

String MessageSysteme(int erreur)
{
  return Utf8VersChaine(std::strerror(erreur));
}
} // namespace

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

void TStream::ReadBuffer(void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EReadError(RS_ErreurLectureFlux);
  auto* octets = static_cast<Byte*>(tampon);
  Integer lus = 0;
  // A stream may give less than asked before its end: ask again until it
  // gives nothing.
  while (lus < nombre)
  {
    const Integer n = Read(octets + lus, nombre - lus);
    if (n <= 0)
      throw EReadError(RS_ErreurLectureFlux);
    lus += n;
  }
}

void TStream::WriteBuffer(const void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EWriteError(RS_ErreurEcritureFlux);
  const auto* octets = static_cast<const Byte*>(tampon);
  Integer ecrits = 0;
  while (ecrits < nombre)
  {
    const Integer n = Write(octets + ecrits, nombre - ecrits);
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
    const auto n = static_cast<Integer>(std::min(reste, TailleMorceau));
    source->ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    reste -= n;
  }
  return nombre;
}

// --- TMemoryStream ---

Integer TMemoryStream::Read(void* tampon, Integer nombre)
{
  const Int64 taille = GetSize();
  if (nombre <= 0 || FPosition >= taille)
    return 0;
  const auto n = static_cast<Integer>(std::min<Int64>(nombre, taille - FPosition));
  std::memcpy(tampon, FOctets.data() + FPosition, static_cast<std::size_t>(n));
  FPosition += n;
  return n;
}

Integer TMemoryStream::Write(const void* tampon, Integer nombre)
{
  if (nombre <= 0)
    return 0;
  const Int64 fin = FPosition + nombre;
  if (fin > GetSize())
    FOctets.resize(static_cast<std::size_t>(fin));
  std::memcpy(FOctets.data() + FPosition, tampon, static_cast<std::size_t>(nombre));
  FPosition = fin;
  return nombre;
}

Int64 TMemoryStream::Seek(Int64 decalage, TSeekOrigin origine)
{
  Int64 base = 0;
  switch (origine)
  {
  case TSeekOrigin::soBeginning:
    break;
  case TSeekOrigin::soCurrent:
    base = FPosition;
    break;
  case TSeekOrigin::soEnd:
    base = GetSize();
    break;
  }
  if ((decalage > 0 && base > std::numeric_limits<Int64>::max() - decalage) || base + decalage < 0)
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
  Int64 fait = 0;
  const Int64 taille = GetSize();
  while (fait < taille)
  {
    const auto n = static_cast<Integer>(std::min(taille - fait, TailleMorceau));
    flux->WriteBuffer(FOctets.data() + fait, n);
    fait += n;
  }
}

void TMemoryStream::LoadFromStream(TStream* flux)
{
  flux->SetPosition(0);
  const Int64 taille = flux->GetSize();
  SetSize(taille);
  Int64 fait = 0;
  while (fait < taille)
  {
    const auto n = static_cast<Integer>(std::min(taille - fait, TailleMorceau));
    flux->ReadBuffer(FOctets.data() + fait, n);
    fait += n;
  }
  FPosition = 0;
}

void TMemoryStream::SaveToFile(StringView nomFichier)
{
  Possede<TFileStream> fichier = CreerPossede<TFileStream>(nomFichier, TModeFichier::fmCreate);
  SaveToStream(fichier.get());
}

void TMemoryStream::LoadFromFile(StringView nomFichier)
{
  Possede<TFileStream> fichier = CreerPossede<TFileStream>(nomFichier, TModeFichier::fmOpenRead);
  LoadFromStream(fichier.get());
}

// --- TFileStream ---

TFileStream::TFileStream(StringView nomFichier, TModeFichier mode) : FNomFichier(nomFichier)
{
  int drapeaux = O_CLOEXEC;
  switch (mode)
  {
  case TModeFichier::fmCreate:
    drapeaux |= O_RDWR | O_CREAT | O_TRUNC;
    break;
  case TModeFichier::fmOpenRead:
    drapeaux |= O_RDONLY;
    break;
  case TModeFichier::fmOpenWrite:
    drapeaux |= O_WRONLY;
    break;
  case TModeFichier::fmOpenReadWrite:
    drapeaux |= O_RDWR;
    break;
  }
  const std::string chemin = ChaineVersUtf8(nomFichier);
  do
    FDescripteur = ::open(chemin.c_str(), drapeaux, 0666);
  while (FDescripteur < 0 && errno == EINTR);
  if (FDescripteur < 0)
  {
    const int erreur = errno;
    if (mode == TModeFichier::fmCreate)
      throw EFCreateError(Format(RS_ImpossibleCreerFichier_S_S, {FNomFichier, MessageSysteme(erreur)}));
    throw EFOpenError(Format(RS_ImpossibleOuvrirFichier_S_S, {FNomFichier, MessageSysteme(erreur)}));
  }
}

TFileStream::~TFileStream()
{
  if (FDescripteur >= 0)
    ::close(FDescripteur);
}

Integer TFileStream::Read(void* tampon, Integer nombre)
{
  if (nombre <= 0)
    return 0;
  ssize_t n;
  do
    n = ::read(FDescripteur, tampon, static_cast<std::size_t>(nombre));
  while (n < 0 && errno == EINTR);
  return n < 0 ? 0 : static_cast<Integer>(n);
}

Integer TFileStream::Write(const void* tampon, Integer nombre)
{
  if (nombre <= 0)
    return 0;
  ssize_t n;
  do
    n = ::write(FDescripteur, tampon, static_cast<std::size_t>(nombre));
  while (n < 0 && errno == EINTR);
  return n < 0 ? 0 : static_cast<Integer>(n);
}

Int64 TFileStream::Seek(Int64 decalage, TSeekOrigin origine)
{
  const int depuis = origine == TSeekOrigin::soBeginning ? SEEK_SET : origine == TSeekOrigin::soCurrent ? SEEK_CUR
                                                                                                        : SEEK_END;
  const off_t position = ::lseek(FDescripteur, static_cast<off_t>(decalage), depuis);
  if (position < 0)
    throw EStreamError(RS_PositionFluxIncorrecte);
  return static_cast<Int64>(position);
}

void TFileStream::SetSize(Int64 taille)
{
  if (taille < 0 || ::ftruncate(FDescripteur, static_cast<off_t>(taille)) != 0)
    throw EStreamError(RS_TailleFluxIncorrecte);
  if (GetPosition() > taille)
    SetPosition(taille);
}

// --- TEncoding ---

namespace
{
class TEncodageUTF8 : public TEncoding
{
  DECLARER_CLASSE(TEncodageUTF8, TEncoding)

  std::vector<Byte> GetBytes(StringView texte) const override
  {
    const std::string octets = ChaineVersUtf8(texte);
    return std::vector<Byte>(octets.begin(), octets.end());
  }
  // Invalid sequences become U+FFFD.
  String GetString(const Byte* octets, std::size_t nombre) const override
  {
    return Utf8VersChaine(std::string_view(reinterpret_cast<const char*>(octets), nombre));
  }
};

class TEncodageASCII : public TEncoding
{
  DECLARER_CLASSE(TEncodageASCII, TEncoding)

  std::vector<Byte> GetBytes(StringView texte) const override
  {
    std::vector<Byte> octets(texte.size());
    std::transform(texte.begin(), texte.end(), octets.begin(),
                   [](Char c) { return static_cast<Byte>(c < 0x80 ? c : u'?'); });
    return octets;
  }
  String GetString(const Byte* octets, std::size_t nombre) const override
  {
    String texte(nombre, u'\0');
    std::transform(octets, octets + nombre, texte.begin(),
                   [](Byte b) { return static_cast<Char>(b < 0x80 ? b : u'?'); });
    return texte;
  }
};
} // namespace

TEncoding* TEncoding::UTF8()
{
  static TEncodageUTF8 instance;
  return &instance;
}

TEncoding* TEncoding::ASCII()
{
  static TEncodageASCII instance;
  return &instance;
}
