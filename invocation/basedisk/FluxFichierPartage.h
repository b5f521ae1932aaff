// A file stream opened in a sharing mode, the way the base files are shared
// between the program's own processes: each open declares what it does
// (read, write) and what it refuses to others, as open-file-description
// locks on bytes far beyond any content, so that two opens conflict whether
// they are in one process or two. The stream can also stand for a file that
// is being replaced: the new content goes to a temporary file of the same
// folder, which takes the file's name only once it is complete and on disk.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Flux.h"

XI_DECLARER_RS(RS_FichierUtiliseParAutreProcessus, u"Le fichier est utilisé par un autre processus");
XI_DECLARER_RS(RS_RemplacementFichierImpossible_S_S, u"Impossible de remplacer le fichier \"%0:s\". %1:s");
XI_DECLARER_RS(RS_SynchronisationFichierImpossible_S_S, u"Impossible d'écrire sur le disque le fichier \"%0:s\". %1:s");

// How a base file is opened, and what other opens may then do.
enum class TypeModeOuvertureFichier : Byte
{
  GOF_Aucun,                    // read; others may read only
  GOF_LectureSeule,             // read; others may read and write
  GOF_LectureEcriture,          // read and write; others may read only
  GOF_LectureEcritureExclusive, // read and write; others nothing
  GOF_LectureSeuleExclusive     // read; others may read only
};

// Whether the mode opens for writing.
Boolean ModeAvecEcriture(TypeModeOuvertureFichier AMode);

class TFluxFichierPartage : public TStream
{
  XI_DECLARER_CLASSE(TFluxFichierPartage, TStream)

  // Opens the file (creating it empty when absent and ACreerSiAbsent); a
  // file that cannot be opened, or whose mode another open refuses, raises
  // EFOpenError and changes nothing on disk.
  TFluxFichierPartage(const String& ANomFichier, TypeModeOuvertureFichier AMode, Boolean ACreerSiAbsent);
  // With AEnRemplacement, an existing file is opened in the mode (so that
  // its sharing is checked and kept) but left as it is: the stream starts
  // empty on a temporary file, and Valider puts it in the file's place.
  // Freed before that, the temporary file is deleted and the file stays.
  TFluxFichierPartage(const String& ANomFichier, TypeModeOuvertureFichier AMode, Boolean ACreerSiAbsent,
                      Boolean AEnRemplacement);
  ~TFluxFichierPartage() override;

  Int64 Read(void* tampon, Int64 nombre) override;
  Int64 Write(const void* tampon, Int64 nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  Int64 GetSize() override;
  void SetSize(Int64 taille) override;

  const String& NomFichier() const { return FNomFichier; }
  TypeModeOuvertureFichier Mode() const { return FMode; }
  // The descriptor still answers (its file's times can be read).
  Boolean Accessible() const;
  Boolean EnRemplacement() const { return !FNomTemporaire.empty(); }

  // Puts what was written on disk; a stream in replacement is validated.
  // Raises EWriteError.
  void Synchroniser();
  // The new content takes the file's place: flushed to disk, renamed over
  // the file, the folder flushed. Raises EWriteError, the file unchanged.
  void Valider();
  // The whole content replaced safely: written to a temporary file of the
  // same folder, flushed, renamed over the file, the folder flushed. Until
  // the rename the file keeps its old content, and on any failure it is
  // left as it was (EWriteError). The position ends after the content.
  void RemplacerContenu(const void* AOctets, Int64 ANombre);
  // The same in steps, for a content written as it is made: Debuter sends
  // the writes to an empty temporary file (EWriteError, the file untouched);
  // Terminer validates it, or on failure abandons it and raises EWriteError;
  // Abandonner deletes it and the stream is the file's again.
  void DebuterRemplacement();
  void TerminerRemplacement();
  void AbandonnerRemplacement();

  // Deletes the temporary files of that file that a process stopped during
  // a replacement left behind (those no open holds). Answers their count.
  static Integer SupprimerTemporairesAbandonnes(const String& ANomFichier);

private:
  // Opens ANom (creating it when asked) and takes the mode's locks;
  // -1 with errno, or -2 when the mode is refused.
  static int OuvrirVerrouille(const std::string& ANom, TypeModeOuvertureFichier AMode, Boolean ACreer,
                              Boolean AExclusifCreation);
  // A temporary file beside the file, locked in the mode.
  void OuvrirTemporaire();
  [[noreturn]] void EchecEcriture(const String& AFormat, int AErreur);

  String FNomFichier;
  std::string FChemin;
  TypeModeOuvertureFichier FMode;
  int FDescripteur = -1;
  // While replacing: the file itself, held open for its locks.
  int FDescripteurCible = -1;
  std::string FNomTemporaire;
};
