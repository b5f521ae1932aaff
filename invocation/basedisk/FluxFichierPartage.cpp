#include "invocation/basedisk/FluxFichierPartage.h"

#include "foundation/runtime/Format.h"
#include "invocation/services/GenerateurGuid.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

XI_DECLARER_RS(RS_PositionFichierIncorrecte, u"Position de fichier incorrecte");

namespace {

// The lock bytes, far beyond any base file's content.
constexpr off_t cZoneVerrous = off_t(1) << 62;
constexpr off_t cAccesLecture = cZoneVerrous + 0;
constexpr off_t cAccesEcriture = cZoneVerrous + 1;
constexpr off_t cRefusLecture = cZoneVerrous + 2;
constexpr off_t cRefusEcriture = cZoneVerrous + 3;
constexpr Integer cEssaisOuverture = 5;

struct TypePartage
{
  bool Ecriture;
  bool RefusLecture;
  bool RefusEcriture;
};

TypePartage Partage(TypeModeOuvertureFichier AMode)
{
  switch (AMode)
  {
  case TypeModeOuvertureFichier::GOF_LectureSeule:
    return {false, false, false};
  case TypeModeOuvertureFichier::GOF_LectureEcriture:
    return {true, false, true};
  case TypeModeOuvertureFichier::GOF_LectureEcritureExclusive:
    return {true, true, true};
  case TypeModeOuvertureFichier::GOF_Aucun:
  case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive:
    break;
  }
  return {false, false, true};
}

bool Poser(int AFd, off_t AOctet, short AType)
{
  struct flock f;
  std::memset(&f, 0, sizeof f);
  f.l_type = AType;
  f.l_whence = SEEK_SET;
  f.l_start = AOctet;
  f.l_len = 1;
  return ::fcntl(AFd, F_OFD_SETLK, &f) == 0;
}

// Another open holds that byte.
bool TenuParAutre(int AFd, off_t AOctet)
{
  struct flock f;
  std::memset(&f, 0, sizeof f);
  f.l_type = F_WRLCK;
  f.l_whence = SEEK_SET;
  f.l_start = AOctet;
  f.l_len = 1;
  if (::fcntl(AFd, F_OFD_GETLK, &f) != 0)
    return true;
  return f.l_type != F_UNLCK;
}

// Our marks are set before the others' are looked at: two opens racing may
// both be refused, never both admitted.
bool Verrouiller(int AFd, TypeModeOuvertureFichier AMode)
{
  const TypePartage p = Partage(AMode);
  bool ok = Poser(AFd, cAccesLecture, F_RDLCK);
  ok = ok && (!p.Ecriture || Poser(AFd, cAccesEcriture, F_RDLCK));
  ok = ok && (!p.RefusLecture || Poser(AFd, cRefusLecture, F_RDLCK));
  ok = ok && (!p.RefusEcriture || Poser(AFd, cRefusEcriture, F_RDLCK));
  ok = ok && !TenuParAutre(AFd, cRefusLecture);
  ok = ok && !(p.Ecriture && TenuParAutre(AFd, cRefusEcriture));
  ok = ok && !(p.RefusLecture && TenuParAutre(AFd, cAccesLecture));
  ok = ok && !(p.RefusEcriture && TenuParAutre(AFd, cAccesEcriture));
  return ok;
}

void Fermer(int& AFd)
{
  if (AFd >= 0)
    ::close(AFd);
  AFd = -1;
}

bool EcrireTout(int AFd, const void* AOctets, Int64 ANombre)
{
  const auto* octets = static_cast<const Byte*>(AOctets);
  Int64 ecrit = 0;
  while (ecrit < ANombre)
  {
    const ssize_t n = ::write(AFd, octets + ecrit, static_cast<std::size_t>(ANombre - ecrit));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    ecrit += n;
  }
  return true;
}

int SynchroniserDossier(const std::string& AChemin)
{
  const std::string dossier = std::filesystem::path(AChemin).parent_path().string();
  const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return errno;
  const int r = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return r;
}

} // namespace

Boolean ModeAvecEcriture(TypeModeOuvertureFichier AMode)
{
  return Partage(AMode).Ecriture;
}

int TFluxFichierPartage::OuvrirVerrouille(const std::string& ANom, TypeModeOuvertureFichier AMode, Boolean ACreer,
                                          Boolean AExclusifCreation)
{
  // A temporary file is always written, whatever the mode shares.
  int drapeaux = O_CLOEXEC | (ModeAvecEcriture(AMode) || AExclusifCreation ? O_RDWR : O_RDONLY);
  if (ACreer)
    drapeaux |= O_CREAT;
  if (AExclusifCreation)
    drapeaux |= O_CREAT | O_EXCL;
  for (Integer essai = 0; essai < cEssaisOuverture; ++essai)
  {
    int fd;
    do
      fd = ::open(ANom.c_str(), drapeaux, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
      return -1;
    if (!Verrouiller(fd, AMode))
    {
      ::close(fd);
      return -2;
    }
    // A file renamed over this name meanwhile: the locks are on the old one.
    struct stat ouvert;
    struct stat nomme;
    if (::fstat(fd, &ouvert) == 0 && ::stat(ANom.c_str(), &nomme) == 0 && ouvert.st_ino == nomme.st_ino &&
        ouvert.st_dev == nomme.st_dev)
      return fd;
    ::close(fd);
    if (AExclusifCreation)
      break;
  }
  errno = EAGAIN;
  return -1;
}

TFluxFichierPartage::TFluxFichierPartage(const String& ANomFichier, TypeModeOuvertureFichier AMode,
                                         Boolean ACreerSiAbsent)
  : TFluxFichierPartage(ANomFichier, AMode, ACreerSiAbsent, false)
{
}

TFluxFichierPartage::TFluxFichierPartage(const String& ANomFichier, TypeModeOuvertureFichier AMode,
                                         Boolean ACreerSiAbsent, Boolean AEnRemplacement)
  : FNomFichier(ANomFichier), FChemin(ChaineVersUtf8(ANomFichier)), FMode(AMode)
{
  std::error_code e;
  const bool existe = std::filesystem::exists(FChemin, e);
  // A new content always comes through a temporary file: a crash never
  // leaves a part of it under the name.
  if (AEnRemplacement && !existe)
  {
    OuvrirTemporaire();
    return;
  }
  const int fd = OuvrirVerrouille(FChemin, AMode, ACreerSiAbsent && !existe, false);
  if (fd < 0)
  {
    const String raison = fd == -2 ? String(RS_FichierUtiliseParAutreProcessus) : MessageSysteme(errno);
    throw EFOpenError(Format(RS_ImpossibleOuvrirFichier_S_S, {FNomFichier, raison}));
  }
  if (AEnRemplacement)
  {
    FDescripteurCible = fd;
    try
    {
      OuvrirTemporaire();
    }
    catch (...)
    {
      Fermer(FDescripteurCible);
      throw;
    }
  }
  else
    FDescripteur = fd;
}

TFluxFichierPartage::~TFluxFichierPartage()
{
  Fermer(FDescripteur);
  if (!FNomTemporaire.empty())
    ::unlink(FNomTemporaire.c_str());
  Fermer(FDescripteurCible);
}

void TFluxFichierPartage::OuvrirTemporaire()
{
  String guid;
  TKwFactoryGUID::CreateGUID(guid);
  const std::string nom = FChemin + "." + ChaineVersUtf8(guid) + ".tmp";
  const int fd = OuvrirVerrouille(nom, FMode, true, true);
  if (fd < 0)
    throw EFOpenError(Format(RS_ImpossibleOuvrirFichier_S_S, {Utf8VersChaine(nom), MessageSysteme(errno)}));
  FDescripteur = fd;
  FNomTemporaire = nom;
}

void TFluxFichierPartage::EchecEcriture(const String& AFormat, int AErreur)
{
  throw EWriteError(Format(AFormat, {FNomFichier, MessageSysteme(AErreur)}));
}

Int64 TFluxFichierPartage::Read(void* tampon, Int64 nombre)
{
  return LireDescripteur(FDescripteur, tampon, nombre);
}

Int64 TFluxFichierPartage::Write(const void* tampon, Int64 nombre)
{
  return EcrireDescripteur(FDescripteur, tampon, nombre);
}

Int64 TFluxFichierPartage::Seek(Int64 decalage, TSeekOrigin origine)
{
  const Int64 r = PositionnerDescripteur(FDescripteur, decalage, origine);
  if (r < 0)
    throw EStreamError(RS_PositionFichierIncorrecte);
  return r;
}

Int64 TFluxFichierPartage::GetSize()
{
  struct stat s;
  if (::fstat(FDescripteur, &s) != 0)
    throw EStreamError(RS_TailleFluxIncorrecte);
  return static_cast<Int64>(s.st_size);
}

void TFluxFichierPartage::SetSize(Int64 taille)
{
  if (taille < 0 || ::ftruncate(FDescripteur, static_cast<off_t>(taille)) != 0)
    throw EStreamError(RS_TailleFluxIncorrecte);
  if (GetPosition() > taille)
    Seek(taille, TSeekOrigin::soBeginning);
}

Boolean TFluxFichierPartage::Accessible() const
{
  struct stat s;
  return FDescripteur >= 0 && ::fstat(FDescripteur, &s) == 0;
}

void TFluxFichierPartage::Synchroniser()
{
  if (EnRemplacement())
  {
    Valider();
    return;
  }
  if (::fsync(FDescripteur) != 0)
    EchecEcriture(RS_SynchronisationFichierImpossible_S_S, errno);
}

void TFluxFichierPartage::Valider()
{
  if (!EnRemplacement())
    return;
  if (::fsync(FDescripteur) != 0)
    EchecEcriture(RS_RemplacementFichierImpossible_S_S, errno);
  if (::rename(FNomTemporaire.c_str(), FChemin.c_str()) != 0)
    EchecEcriture(RS_RemplacementFichierImpossible_S_S, errno);
  FNomTemporaire.clear();
  Fermer(FDescripteurCible);
  // The rename is on disk only once the folder is.
  if (const int e = SynchroniserDossier(FChemin))
    EchecEcriture(RS_SynchronisationFichierImpossible_S_S, e);
}

void TFluxFichierPartage::DebuterRemplacement()
{
  if (!EnRemplacement())
  {
    const int ancien = FDescripteur;
    FDescripteur = -1;
    try
    {
      OuvrirTemporaire();
    }
    catch (const EFOpenError& e)
    {
      FDescripteur = ancien;
      throw EWriteError(e.Message());
    }
    FDescripteurCible = ancien;
  }
  if (::ftruncate(FDescripteur, 0) != 0 || ::lseek(FDescripteur, 0, SEEK_SET) != 0)
  {
    const int erreur = errno;
    AbandonnerRemplacement();
    EchecEcriture(RS_RemplacementFichierImpossible_S_S, erreur ? erreur : EIO);
  }
}

void TFluxFichierPartage::AbandonnerRemplacement()
{
  if (!EnRemplacement())
    return;
  // The file keeps its content and stays the stream's.
  Fermer(FDescripteur);
  ::unlink(FNomTemporaire.c_str());
  FNomTemporaire.clear();
  FDescripteur = FDescripteurCible;
  FDescripteurCible = -1;
}

void TFluxFichierPartage::TerminerRemplacement()
{
  try
  {
    Valider();
  }
  catch (...)
  {
    AbandonnerRemplacement();
    throw;
  }
}

void TFluxFichierPartage::RemplacerContenu(const void* AOctets, Int64 ANombre)
{
  DebuterRemplacement();
  if (!EcrireTout(FDescripteur, AOctets, ANombre))
  {
    const int erreur = errno;
    AbandonnerRemplacement();
    EchecEcriture(RS_RemplacementFichierImpossible_S_S, erreur ? erreur : ENOSPC);
  }
  TerminerRemplacement();
}

Integer TFluxFichierPartage::SupprimerTemporairesAbandonnes(const String& ANomFichier)
{
  const std::filesystem::path chemin(ChaineVersUtf8(ANomFichier));
  const std::string prefixe = chemin.filename().string() + ".{";
  const std::string suffixe = "}.tmp";
  Integer supprimes = 0;
  std::error_code e;
  for (const auto& entree : std::filesystem::directory_iterator(chemin.parent_path(), e))
  {
    const std::string nom = entree.path().filename().string();
    if (nom.size() <= prefixe.size() + suffixe.size() || nom.compare(0, prefixe.size(), prefixe) != 0 ||
        nom.compare(nom.size() - suffixe.size(), suffixe.size(), suffixe) != 0)
      continue;
    const int fd = ::open(entree.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
      continue;
    // Every open of ours marks the read byte: a marked file is being written.
    const bool tenu = TenuParAutre(fd, cAccesLecture);
    ::close(fd);
    if (!tenu && ::unlink(entree.path().c_str()) == 0)
      ++supprimes;
  }
  return supprimes;
}
