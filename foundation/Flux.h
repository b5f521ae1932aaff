// Streams: sequences of bytes read and written at a position, in memory or
// in a file.
#pragma once

#include "foundation/Exceptions.h"

#include <vector>

DECLARER_EXCEPTION(EStreamError, Exception);
DECLARER_EXCEPTION(EFOpenError, EStreamError);
DECLARER_EXCEPTION(EFCreateError, EStreamError);
DECLARER_EXCEPTION(EReadError, EStreamError);
DECLARER_EXCEPTION(EWriteError, EStreamError);

DECLARER_RS(RS_ErreurLectureFlux, u"Erreur de lecture du flux");
DECLARER_RS(RS_ErreurEcritureFlux, u"Erreur d'écriture dans le flux");

enum class TSeekOrigin
{
  soBeginning,
  soCurrent,
  soEnd
};

class TStream : public TObject
{
  DECLARER_CLASSE(TStream, TObject)

  // Each answers the number of bytes actually moved.
  virtual Int64 Read(void* tampon, Int64 nombre) = 0;
  virtual Int64 Write(const void* tampon, Int64 nombre) = 0;
  // Answers the new position.
  virtual Int64 Seek(Int64 decalage, TSeekOrigin origine) = 0;
  virtual Int64 GetSize();
  virtual void SetSize(Int64 taille) = 0;

  Int64 GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(Int64 position) { Seek(position, TSeekOrigin::soBeginning); }

  // As Read and Write, but a short count raises EReadError or EWriteError.
  void ReadBuffer(void* tampon, Int64 nombre);
  void WriteBuffer(const void* tampon, Int64 nombre);

protected:
  TStream() = default;
};

class TMemoryStream : public TStream
{
  DECLARER_CLASSE(TMemoryStream, TStream)

  TMemoryStream() = default;

  Int64 Read(void* tampon, Int64 nombre) override;
  Int64 Write(const void* tampon, Int64 nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  Int64 GetSize() override { return static_cast<Int64>(FOctets.size()); }
  void SetSize(Int64 taille) override;

  // Empties the stream and moves to position 0.
  void Clear();
  const Byte* Memory() const { return FOctets.data(); }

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

class TFileStream : public TStream
{
  DECLARER_CLASSE(TFileStream, TStream)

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
