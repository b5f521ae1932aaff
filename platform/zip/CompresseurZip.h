// Zip archives: the writer through which bases and their companion files are
// archived, and a reader for what it wrote. The archive library stays behind
// these types.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <vector>

XI_DECLARER_EXCEPTION(EArchiveZip, Exception);

XI_DECLARER_RS(RS_ArchiveZipCreation_S_S, u"Impossible de créer l'archive \"%0:s\". %1:s");
XI_DECLARER_RS(RS_ArchiveZipEcriture_S_S, u"Impossible d'écrire l'archive \"%0:s\". %1:s");
XI_DECLARER_RS(RS_ArchiveZipOuverture_S_S, u"Impossible d'ouvrir l'archive \"%0:s\". %1:s");
XI_DECLARER_RS(RS_ArchiveZipAjout_S_S, u"Impossible d'ajouter \"%0:s\" à l'archive. %1:s");
XI_DECLARER_RS(RS_ArchiveZipLecture_S_S, u"Impossible de lire \"%0:s\" dans l'archive. %1:s");
XI_DECLARER_RS(RS_ArchiveZipNonOuverte, u"Aucune archive n'est ouverte");

// The abstract zip writer.
class TCompresseurZip : public TObject
{
  XI_DECLARER_CLASSE(TCompresseurZip, TObject)

  // Creates the archive at once when a name is given.
  explicit TCompresseurZip(String ANomFichierZip = {}, Boolean AForcerExtensionZip = false);

  void AfterConstruction() override;

  // Creates the archive (written by Fermer); an archive of that name is
  // replaced only when Fermer succeeds.
  virtual void OuvrirArchive(const String& ANomFichierZip, Boolean AForcerExtensionZip) = 0;
  // False when the file cannot be added; the archive is unchanged then.
  virtual Boolean AjouterFichier(const String& ANomFichier, Boolean AAvecBaseDirectory) = 0;
  // The number of bytes added, -1 when the entry is refused (the archive
  // is unchanged then); nothing is added here.
  virtual Int64 AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream, Boolean AAvecBaseDirectory);
  // Writes the archive; raises EArchiveZip when it cannot be written.
  virtual void Fermer() = 0;

private:
  String FNomInitial;
  Boolean FForcerExtensionInitial;
};

// The name of the archive as created: with AForcerExtensionZip, ".zip"
// replaces another extension or is added.
String NomArchiveZip(const String& ANomFichierZip, Boolean AForcerExtensionZip);

// The writer over the archive library. An archive not closed by Fermer is
// discarded: nothing is written.
class TCompresseurZipLib : public TCompresseurZip
{
  XI_DECLARER_CLASSE(TCompresseurZipLib, TCompresseurZip)

  using TCompresseurZip::TCompresseurZip;
  ~TCompresseurZipLib() override;

  void OuvrirArchive(const String& ANomFichierZip, Boolean AForcerExtensionZip) override;
  Boolean AjouterFichier(const String& ANomFichier, Boolean AAvecBaseDirectory) override;
  Int64 AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream, Boolean AAvecBaseDirectory) override;
  void Fermer() override;

  const String& NomArchive() const { return FNomArchive; }
  // Why the last addition was refused.
  const String& DerniereErreur() const { return FDerniereErreur; }

private:
  void* FArchive = nullptr;
  String FNomArchive;
  String FDerniereErreur;
};

// Reads an archive: its entries' names and contents.
class TLecteurZip : public TObject
{
  XI_DECLARER_CLASSE(TLecteurZip, TObject)

  // Raises EArchiveZip when the file is not a readable archive.
  explicit TLecteurZip(const String& ANomFichierZip);
  ~TLecteurZip() override;

  Integer Nombre() const;
  String Nom(Integer AIndice) const;
  Boolean Contient(const String& ANomEntree) const;
  // Raises EArchiveZip when the entry is missing or damaged.
  std::vector<Byte> Lire(const String& ANomEntree) const;

private:
  void* FArchive = nullptr;
  String FNomArchive;
};
