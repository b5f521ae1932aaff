#include "platform/zip/CompresseurZip.h"

#include "foundation/runtime/Format.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

namespace {
namespace fs = std::filesystem;

fs::path CheminDe(const String& ANom)
{
  return fs::path(ChaineVersUtf8(ANom));
}

String ChaineDe(const fs::path& AChemin)
{
  return Utf8VersChaine(AChemin.string());
}

zip_t* ArchiveDe(void* AArchive)
{
  return static_cast<zip_t*>(AArchive);
}

String MessageErreurZip(zip_t* AArchive)
{
  return Utf8VersChaine(zip_strerror(AArchive));
}

String MessageCodeZip(int ACode)
{
  zip_error_t erreur;
  zip_error_init_with_code(&erreur, ACode);
  String message = Utf8VersChaine(zip_error_strerror(&erreur));
  zip_error_fini(&erreur);
  return message;
}

// The entry's name: the file name alone, or with its folders relative to
// the archive's folder (the whole path, without its root, outside it).
std::string NomEntree(const String& ANomFichier, Boolean AAvecBaseDirectory, const String& ANomArchive)
{
  const fs::path fichier = CheminDe(ANomFichier).lexically_normal();
  if (!AAvecBaseDirectory)
    return fichier.filename().string();
  const fs::path base = CheminDe(ANomArchive).lexically_normal().parent_path();
  fs::path relatif = fichier.lexically_relative(base);
  if (relatif.empty() || *relatif.begin() == "..")
    relatif = fichier.relative_path();
  return relatif.generic_string();
}
} // namespace

TCompresseurZip::TCompresseurZip(String ANomFichierZip, Boolean AForcerExtensionZip)
  : FNomInitial(std::move(ANomFichierZip)), FForcerExtensionInitial(AForcerExtensionZip)
{
}

void TCompresseurZip::AfterConstruction()
{
  if (!FNomInitial.empty())
    OuvrirArchive(FNomInitial, FForcerExtensionInitial);
}

Int64 TCompresseurZip::AjouterFichierDepuisStream(const String&, TStream*, Boolean)
{
  return 0;
}

String NomArchiveZip(const String& ANomFichierZip, Boolean AForcerExtensionZip)
{
  if (!AForcerExtensionZip)
    return ANomFichierZip;
  fs::path chemin = CheminDe(ANomFichierZip);
  chemin.replace_extension(".zip");
  return ChaineDe(chemin);
}

TCompresseurZipLib::~TCompresseurZipLib()
{
  if (FArchive)
    zip_discard(ArchiveDe(FArchive));
}

void TCompresseurZipLib::OuvrirArchive(const String& ANomFichierZip, Boolean AForcerExtensionZip)
{
  if (FArchive)
  {
    zip_discard(ArchiveDe(FArchive));
    FArchive = nullptr;
  }
  FNomArchive = NomArchiveZip(ANomFichierZip, AForcerExtensionZip);
  int code = 0;
  // The library writes a temporary file and renames it on close: an
  // existing archive stays whole until then.
  zip_t* archive = zip_open(ChaineVersUtf8(FNomArchive).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive)
    throw EArchiveZip(Format(RS_ArchiveZipCreation_S_S, {FNomArchive, MessageCodeZip(code)}));
  FArchive = archive;
}

Boolean TCompresseurZipLib::AjouterFichier(const String& ANomFichier, Boolean AAvecBaseDirectory)
{
  if (!FArchive)
    throw EArchiveZip(String(RS_ArchiveZipNonOuverte));
  FDerniereErreur.clear();
  std::error_code ec;
  if (!fs::is_regular_file(CheminDe(ANomFichier), ec))
  {
    FDerniereErreur = Format(RS_ArchiveZipAjout_S_S, {ANomFichier, Utf8VersChaine(ec ? ec.message() : "absent")});
    return false;
  }
  // The content is read when the archive is written, so the whole file is
  // taken now: a later change of the file cannot tear the entry.
  Possede<TMemoryStream> contenu = CreerPossede<TMemoryStream>();
  try
  {
    contenu->LoadFromFile(ANomFichier);
  }
  catch (const Exception& e)
  {
    FDerniereErreur = Format(RS_ArchiveZipAjout_S_S, {ANomFichier, e.Message()});
    return false;
  }
  return AjouterFichierDepuisStream(ANomFichier, contenu.get(), AAvecBaseDirectory) >= 0;
}

Int64 TCompresseurZipLib::AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream,
                                                     Boolean AAvecBaseDirectory)
{
  if (!FArchive)
    throw EArchiveZip(String(RS_ArchiveZipNonOuverte));
  FDerniereErreur.clear();
  zip_t* archive = ArchiveDe(FArchive);
  const std::string entree = NomEntree(ANomFichier, AAvecBaseDirectory, FNomArchive);
  if (entree.empty())
  {
    FDerniereErreur = Format(RS_ArchiveZipAjout_S_S, {ANomFichier, u"nom vide"});
    return -1;
  }
  AStream->SetPosition(0);
  const Int64 taille = AStream->GetSize();
  // The source frees this copy when the archive is written or discarded
  // (an empty entry has none: the library would not free it).
  void* copie = nullptr;
  if (taille > 0)
  {
    copie = std::malloc(static_cast<std::size_t>(taille));
    if (!copie)
      throw std::bad_alloc();
    try
    {
      AStream->ReadBuffer(copie, taille);
    }
    catch (...)
    {
      std::free(copie);
      throw;
    }
  }
  zip_source_t* source = zip_source_buffer(archive, copie, static_cast<zip_uint64_t>(taille), copie ? 1 : 0);
  if (!source)
  {
    std::free(copie);
    FDerniereErreur = Format(RS_ArchiveZipAjout_S_S, {ANomFichier, MessageErreurZip(archive)});
    return -1;
  }
  if (zip_file_add(archive, entree.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0)
  {
    zip_source_free(source);
    FDerniereErreur = Format(RS_ArchiveZipAjout_S_S, {ANomFichier, MessageErreurZip(archive)});
    return -1;
  }
  return taille;
}

void TCompresseurZipLib::Fermer()
{
  if (!FArchive)
    throw EArchiveZip(String(RS_ArchiveZipNonOuverte));
  zip_t* archive = ArchiveDe(FArchive);
  if (zip_close(archive) != 0)
  {
    const String message = MessageErreurZip(archive);
    zip_discard(archive);
    FArchive = nullptr;
    throw EArchiveZip(Format(RS_ArchiveZipEcriture_S_S, {FNomArchive, message}));
  }
  FArchive = nullptr;
}

TLecteurZip::TLecteurZip(const String& ANomFichierZip) : FNomArchive(ANomFichierZip)
{
  int code = 0;
  zip_t* archive = zip_open(ChaineVersUtf8(ANomFichierZip).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive)
    throw EArchiveZip(Format(RS_ArchiveZipOuverture_S_S, {ANomFichierZip, MessageCodeZip(code)}));
  FArchive = archive;
}

TLecteurZip::~TLecteurZip()
{
  if (FArchive)
    zip_discard(ArchiveDe(FArchive));
}

Integer TLecteurZip::Nombre() const
{
  return static_cast<Integer>(zip_get_num_entries(ArchiveDe(FArchive), 0));
}

String TLecteurZip::Nom(Integer AIndice) const
{
  const char* nom = zip_get_name(ArchiveDe(FArchive), static_cast<zip_uint64_t>(AIndice), ZIP_FL_ENC_GUESS);
  if (!nom)
    throw ERangeError(String(RS_ErreurVerificationEtendue));
  return Utf8VersChaine(nom);
}

Boolean TLecteurZip::Contient(const String& ANomEntree) const
{
  return zip_name_locate(ArchiveDe(FArchive), ChaineVersUtf8(ANomEntree).c_str(), 0) >= 0;
}

std::vector<Byte> TLecteurZip::Lire(const String& ANomEntree) const
{
  zip_t* archive = ArchiveDe(FArchive);
  const std::string nom = ChaineVersUtf8(ANomEntree);
  zip_stat_t etat;
  zip_stat_init(&etat);
  if (zip_stat(archive, nom.c_str(), 0, &etat) != 0 || !(etat.valid & ZIP_STAT_SIZE))
    throw EArchiveZip(Format(RS_ArchiveZipLecture_S_S, {ANomEntree, MessageErreurZip(archive)}));
  zip_file_t* fichier = zip_fopen(archive, nom.c_str(), 0);
  if (!fichier)
    throw EArchiveZip(Format(RS_ArchiveZipLecture_S_S, {ANomEntree, MessageErreurZip(archive)}));
  std::vector<Byte> octets(static_cast<std::size_t>(etat.size));
  zip_uint64_t lus = 0;
  while (lus < etat.size)
  {
    const zip_int64_t n = zip_fread(fichier, octets.data() + lus, etat.size - lus);
    if (n <= 0)
      break;
    lus += static_cast<zip_uint64_t>(n);
  }
  // Closing checks the entry's CRC.
  const int fin = zip_fclose(fichier);
  if (lus != etat.size || fin != 0)
    throw EArchiveZip(Format(RS_ArchiveZipLecture_S_S, {ANomEntree, MessageCodeZip(fin != 0 ? fin : ZIP_ER_READ)}));
  return octets;
}
