// Streams of bytes in the run-time library's shape, and the text encodings
// through which strings become bytes at the file and wire edges.
#pragma once

#include "foundation/ChaineRessource.h"
#include "foundation/Exceptions.h"
#include "foundation/Objet.h"

#include <cstdio>
#include <vector>

DECLARER_EXCEPTION(EStreamError, Exception);
DECLARER_EXCEPTION(EFilerError, EStreamError);
DECLARER_EXCEPTION(EReadError, EFilerError);
DECLARER_EXCEPTION(EWriteError, EFilerError);
DECLARER_EXCEPTION(EFOpenError, EStreamError);
DECLARER_EXCEPTION(EFCreateError, EStreamError);

DECLARER_RS(RS_ErreurLectureFlux, u"Erreur de lecture du flux");
DECLARER_RS(RS_ErreurEcritureFlux, u"Erreur d'écriture dans le flux");
DECLARER_RS(RS_TailleFluxIncorrecte, u"Taille de flux incorrecte");
DECLARER_RS(RS_MemoireFluxInsuffisante, u"Mémoire insuffisante pour le flux");
DECLARER_RS(RS_ImpossibleOuvrirFichier_S_S, u"Impossible d'ouvrir le fichier \"%0:s\". %1:s");
DECLARER_RS(RS_ImpossibleCreerFichier_S_S, u"Impossible de créer le fichier \"%0:s\". %1:s");

// Origin of a Seek.
enum class TSeekOrigin : Byte
{
  soBeginning,
  soCurrent,
  soEnd
};

class TStream : public TObject
{
  DECLARER_CLASSE(TStream, TObject)

  // Reads up to nombre bytes; answers how many were read (0 at the end).
  virtual Integer Read(void* tampon, Integer nombre) = 0;
  // Writes up to nombre bytes; answers how many were written.
  virtual Integer Write(const void* tampon, Integer nombre) = 0;
  // Moves the position; answers the new one.
  virtual Int64 Seek(Int64 decalage, TSeekOrigin origine) = 0;

  Int64 GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(Int64 position) { Seek(position, TSeekOrigin::soBeginning); }
  virtual Int64 GetSize();
  virtual void SetSize(Int64 taille);
  // What is left between the position and the end (never negative).
  Int64 Restant();

  // Read and Write for exactly nombre bytes: EReadError / EWriteError when
  // the stream gives or takes fewer.
  void ReadBuffer(void* tampon, Integer nombre);
  void WriteBuffer(const void* tampon, Integer nombre);

  // Copies nombre bytes of source from its position; 0 or less copies the
  // whole of source from its start. Answers the count copied.
  Int64 CopyFrom(TStream* source, Int64 nombre);

protected:
  TStream() = default;
};

// A stream held in memory, grown as it is written.
class TMemoryStream : public TStream
{
  DECLARER_CLASSE(TMemoryStream, TStream)

  TMemoryStream() = default;

  Integer Read(void* tampon, Integer nombre) override;
  Integer Write(const void* tampon, Integer nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  Int64 GetSize() override { return static_cast<Int64>(FOctets.size()); }
  // Keeps the content up to the new size (zeros beyond the old one); the
  // position stays unless it lies beyond the new end.
  void SetSize(Int64 taille) override;

  Byte* Memory() { return FOctets.data(); }
  const Byte* Memory() const { return FOctets.data(); }
  void Clear();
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

// Opening modes of a file stream.
enum class TModeFichier : Byte
{
  fmCreate,    // created, or emptied when it exists
  fmOpenRead,
  fmOpenWrite, // existing file, written from its start
  fmOpenReadWrite
};

class TFileStream : public TStream
{
  DECLARER_CLASSE(TFileStream, TStream)

  // EFOpenError (EFCreateError with fmCreate) when the file cannot be had.
  TFileStream(StringView nomFichier, TModeFichier mode);
  ~TFileStream() override;

  Integer Read(void* tampon, Integer nombre) override;
  Integer Write(const void* tampon, Integer nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  void SetSize(Int64 taille) override;

  const String& NomFichier() const { return FNomFichier; }

private:
  String FNomFichier;
  int FDescripteur = -1;
};

// Converts strings to the bytes of a character set and back. The instances
// are process-wide and never freed by their users.
class TEncoding : public TObject
{
  DECLARER_CLASSE(TEncoding, TObject)

  virtual std::vector<Byte> GetBytes(StringView texte) const = 0;
  virtual String GetString(const Byte* octets, std::size_t nombre) const = 0;
  String GetString(const std::vector<Byte>& octets) const { return GetString(octets.data(), octets.size()); }

  // UTF-8 without byte-order mark: what the formatters use.
  static TEncoding* UTF8();
  // 7-bit ASCII: characters beyond it become '?'.
  static TEncoding* ASCII();

protected:
  TEncoding() = default;
};
