// A stream that goes to another one through a buffer of fixed size, so that
// a base written or read field by field costs one system call per buffer
// rather than one per field, and never a memory image of the whole file.
//
// Writing keeps the other stream's own errors until Vider: once a write
// fails, the following ones are dropped and Vider raises EWriteError with
// the reason. The base's writer checks that once, where it used to check the
// copy of its memory image.
#pragma once

#include "foundation/runtime/Flux.h"

class TFluxTamponne : public TStream
{
  XI_DECLARER_CLASSE(TFluxTamponne, TStream)

  // ASousFlux is not owned and must outlive this stream; its size is taken
  // once here (a file read sees the content of that moment), and the
  // position starts at its start.
  TFluxTamponne(TStream* ASousFlux, Integer ATailleTampon);
  // Unwritten bytes are dropped: only Vider puts them in the other stream.
  ~TFluxTamponne() override;

  Int64 Read(void* tampon, Int64 nombre) override;
  Int64 Write(const void* tampon, Int64 nombre) override;
  Int64 Seek(Int64 decalage, TSeekOrigin origine) override;
  Int64 GetSize() override { return FTaille; }
  void SetSize(Int64 taille) override;

  // Puts the buffered bytes in the other stream; raises EWriteError if this
  // or any earlier write failed.
  void Vider();
  Boolean EnEchec() const { return FEchec; }

private:
  void Ecouler();
  void Remplir();

  TStream* FSousFlux;
  std::vector<Byte> FTampon;
  // The buffer holds the other stream's bytes [FDebut, FDebut + FRempli);
  // FModifie: they are to be written there.
  Int64 FDebut = 0;
  Int64 FRempli = 0;
  Boolean FModifie = false;
  Int64 FPosition = 0;
  Int64 FTaille;
  Boolean FEchec = false;
  int FErreurSysteme = 0;
};
