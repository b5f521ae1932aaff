// Streams: sequences of bytes read and written at a position, in memory or
// in a file.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Objet.h"

#include <vector>

XI_DECLARER_EXCEPTION(EStreamError, Exception);
XI_DECLARER_EXCEPTION(EFilerError, EStreamError);
XI_DECLARER_EXCEPTION(EReadError, EFilerError);
XI_DECLARER_EXCEPTION(EWriteError, EFilerError);
XI_DECLARER_EXCEPTION(EFOpenError, EStreamError);
XI_DECLARER_EXCEPTION(EFCreateError, EStreamError);

XI_DECLARER_RS(RS_ErreurLectureFlux, u"Erreur de lecture du flux");
XI_DECLARER_RS(RS_ErreurEcritureFlux, u"Erreur d'écriture dans le flux");
XI_DECLARER_RS(RS_TailleFluxIncorrecte, u"Taille de flux incorrecte");
XI_DECLARER_RS(RS_MemoireFluxInsuffisante, u"Mémoire insuffisante pour le flux");
XI_DECLARER_RS(RS_ImpossibleOuvrirFichier_S_S, u"Impossible d'ouvrir le fichier \"%0:s\". %1:s");
XI_DECLARER_RS(RS_ImpossibleCreerFichier_S_S, u"Impossible de créer le fichier \"%0:s\". %1:s");

enum class TSeekOrigin
{
  soBeginning,
  soCurrent,
  soEnd
};

class TStream : public TObject
{
  XI_DECLARER_CLASSE(TStream, TObject)

  // Each answers the number of bytes actually moved (0 at the end).
  virtual Int64 Read(void* tampon, Int64 nombre) = 0;
  virtual Int64 Write(const void* tampon, Int64 nombre) = 0;
  // Answers the new position.
  virtual Int64 Seek(Int64 decalage, TSeekOrigin origine) = 0;
  virtual Int64 GetSize();
  // A stream whose size cannot be set raises EStreamError.
  virtual void SetSize(Int64 taille);

  Int64 GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(Int64 position) { Seek(position, TSeekOrigin::soBeginning); }
  // What is left between the position and the end (never negative).
  Int64 Restant();

  // Read and Write for exactly nombre bytes: EReadError / EWriteError when
  // the stream gives or takes fewer.
  void ReadBuffer(void* tampon, Int64 nombre);
  void WriteBuffer(const void* tampon, Int64 nombre);

  // Copies nombre bytes of source from its position; 0 or less copies the
  // whole of source from its start. Answers the count copied.
  Int64 CopyFrom(TStream* source, Int64 nombre);

protected:
  TStream() = default;
};

class TMemoryStream : public TStream
{
  XI_DECLARER_CLASSE(TMemoryStream, TStream)

  TMemoryStream() = default;

  Int64 Read(void* tampon, Int64 nombre) override;
  Int64 Write(const void* tampon, Int64 nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  Int64 GetSize() override { return static_cast<Int64>(FOctets.size()); }
  // Keeps the content up to the new size (zeros beyond the old one); the
  // position stays unless it lies beyond the new end.
  void SetSize(Int64 taille) override;

  // Empties the stream and moves to position 0.
  void Clear();
  Byte* Memory() { return FOctets.data(); }
  const Byte* Memory() const { return FOctets.data(); }
  // The whole content, whatever the position.
  void SaveToStream(TStream* flux);
  // Replaces the content with the whole of flux, read from its start; the
  // position goes to 0.
  void LoadFromStream(TStream* flux);
  void SaveToFile(StringView nomFichier);
  void LoadFromFile(StringView nomFichier);

private:
  std::vector<Byte> FOctets;
  Int64 FPosition = 0;
};

// File modes: one access mode or fmCreate, combined with one sharing mode.
// Sharing is enforced between the program's own opens (advisory locks).
inline constexpr Word fmCreate = 0xFF00;
inline constexpr Word fmOpenRead = 0x0000;
inline constexpr Word fmOpenWrite = 0x0001;
inline constexpr Word fmOpenReadWrite = 0x0002;
inline constexpr Word fmShareExclusive = 0x0010;
inline constexpr Word fmShareDenyWrite = 0x0020;
inline constexpr Word fmShareDenyNone = 0x0040;

// A file descriptor's whole transfer, resumed after interruptions: the bytes
// moved (fewer at the end of the file or on an error).
Int64 LireDescripteur(int ADescripteur, void* ATampon, Int64 ANombre);
Int64 EcrireDescripteur(int ADescripteur, const void* ATampon, Int64 ANombre);
// The new position; -1 on an error.
Int64 PositionnerDescripteur(int ADescripteur, Int64 ADecalage, TSeekOrigin AOrigine);
// The system's text for an errno value.
String MessageSysteme(int AErreur);

class TFileStream : public TStream
{
  XI_DECLARER_CLASSE(TFileStream, TStream)

  // fmCreate creates the file or empties an existing one. A file that
  // cannot be opened raises EFOpenError (EFCreateError with fmCreate).
  TFileStream(const String& nomFichier, Word mode);
  ~TFileStream() override;

  Int64 Read(void* tampon, Int64 nombre) override;
  Int64 Write(const void* tampon, Int64 nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  void SetSize(Int64 taille) override;

  const String& NomFichier() const { return FNomFichier; }

private:
  String FNomFichier;
  int FDescripteur = -1;
};
