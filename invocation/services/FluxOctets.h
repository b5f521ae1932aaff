// A stream over a byte array that its caller owns: the request and the
// answer of a call are written and read where they lie, with no copy
// between a stream and the array that travels.
#pragma once

#include "foundation/runtime/Flux.h"

#include <vector>

XI_DECLARER_RS(RS_FluxOctetsLectureSeule, u"Écriture dans un flux en lecture seule");
XI_DECLARER_RS(RS_PositionFluxOctetsIncorrecte, u"Position de flux incorrecte");

class TFluxOctets : public TStream
{
  XI_DECLARER_CLASSE(TFluxOctets, TStream)

  // Read and write; writing past the end extends the array.
  explicit TFluxOctets(std::vector<Byte>& AOctets) : FOctets(&AOctets), FLecture(&AOctets) {}
  // Read only: a write raises EStreamError.
  explicit TFluxOctets(const std::vector<Byte>& AOctets) : FLecture(&AOctets) {}

  Int64 Read(void* tampon, Int64 nombre) override;
  Int64 Write(const void* tampon, Int64 nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  Int64 GetSize() override { return static_cast<Int64>(FLecture->size()); }
  void SetSize(Int64 taille) override;

private:
  // Nil for a read-only stream.
  std::vector<Byte>* FOctets = nullptr;
  const std::vector<Byte>* FLecture;
  Int64 FPosition = 0;
};
