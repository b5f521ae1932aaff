#include "foundation/runtime/Flux.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
std::vector<Byte> Contenu(TMemoryStream& flux)
{
  return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
}

void Ecrire(TStream& flux, std::string_view texte)
{
  flux.WriteBuffer(texte.data(), static_cast<Int64>(texte.size()));
}

// A file name under the temporary folder, removed at the end of the test.
class FichierTemporaire
{
public:
  FichierTemporaire()
  {
    std::string modele = "/tmp/flux_testXXXXXX";
    const int fd = mkstemp(modele.data());
    ::close(fd);
    FChemin = modele;
  }
  ~FichierTemporaire() { ::unlink(FChemin.c_str()); }
  String Nom() const { return Utf8VersChaine(FChemin); }

private:
  std::string FChemin;
};
} // namespace

TEST(Flux, MemoryStreamReadsWritesAndSeeksLikeTheRunTimeLibrary)
{
  TMemoryStream flux;
  Ecrire(flux, "abcdef");
  EXPECT_EQ(flux.GetSize(), 6);
  EXPECT_EQ(flux.GetPosition(), 6);

  // Writing past the end after a seek beyond it leaves zeros in the gap.
  flux.Seek(2, TSeekOrigin::soEnd);
  Ecrire(flux, "z");
  EXPECT_EQ(Contenu(flux), (std::vector<Byte>{'a', 'b', 'c', 'd', 'e', 'f', 0, 0, 'z'}));

  flux.SetPosition(4);
  char lu[8] = {};
  EXPECT_EQ(flux.Read(lu, 8), 5); // only what is left
  EXPECT_EQ(flux.Read(lu, 8), 0);
  EXPECT_EQ(flux.Seek(-3, TSeekOrigin::soCurrent), 6);
  EXPECT_EQ(flux.Restant(), 3);
  EXPECT_THROW(flux.Seek(-1, TSeekOrigin::soBeginning), EStreamError);

  flux.SetSize(3);
  EXPECT_EQ(flux.GetPosition(), 3); // pulled back to the new end
  flux.SetSize(5);
  EXPECT_EQ(Contenu(flux), (std::vector<Byte>{'a', 'b', 'c', 0, 0}));
  flux.Clear();
  EXPECT_EQ(flux.GetSize(), 0);
  EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(Flux, ReadBufferAndWriteBufferRaiseTheStreamErrors)
{
  TMemoryStream flux;
  Ecrire(flux, "abc");
  flux.SetPosition(1);
  char lu[3];
  try
  {
    flux.ReadBuffer(lu, 3);
    FAIL() << "short read accepted";
  }
  catch (const EReadError& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }

  // A stream that takes nothing.
  class TFluxPlein : public TMemoryStream
  {
  public:
    Int64 Write(const void*, Int64) override { return 0; }
  } plein;
  try
  {
    Ecrire(plein, "x");
    FAIL() << "short write accepted";
  }
  catch (const EWriteError& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
}

TEST(Flux, CopyFromTakesACountFromThePositionOrTheWholeSource)
{
  TMemoryStream source, cible;
  Ecrire(source, "0123456789");
  source.SetPosition(7);
  EXPECT_EQ(cible.CopyFrom(&source, 0), 10);
  EXPECT_EQ(Contenu(cible), Contenu(source));

  source.SetPosition(2);
  cible.Clear();
  EXPECT_EQ(cible.CopyFrom(&source, 3), 3);
  EXPECT_EQ(Contenu(cible), (std::vector<Byte>{'2', '3', '4'}));
  EXPECT_THROW(cible.CopyFrom(&source, 6), EReadError); // 5 left
}

TEST(Flux, SaveAndLoadGoThroughTheWholeStreams)
{
  TMemoryStream a, b;
  Ecrire(a, "hello");
  a.SetPosition(3);
  a.SaveToStream(&b);
  EXPECT_EQ(Contenu(b), Contenu(a));

  TMemoryStream c;
  b.SetPosition(4);
  c.LoadFromStream(&b); // from the start of b, whatever its position
  EXPECT_EQ(Contenu(c), Contenu(a));
  EXPECT_EQ(c.GetPosition(), 0);
}

TEST(Flux, FileStreamRoundTripAndOpeningErrors)
{
  FichierTemporaire fichier;
  {
    TFileStream f(fichier.Nom(), fmCreate);
    Ecrire(f, "donnees");
    EXPECT_EQ(f.GetSize(), 7);
    f.SetSize(4);
    EXPECT_EQ(f.GetPosition(), 4);
  }
  TMemoryStream relu;
  relu.LoadFromFile(fichier.Nom());
  EXPECT_EQ(Contenu(relu), (std::vector<Byte>{'d', 'o', 'n', 'n'}));

  {
    TFileStream f(fichier.Nom(), fmOpenRead);
    char lu[4];
    f.Seek(1, TSeekOrigin::soBeginning);
    EXPECT_EQ(f.Read(lu, 4), 3);
    EXPECT_EQ(f.Write("x", 1), 0); // read-only
  }

  EXPECT_THROW(TFileStream(u"/nonexistent-dir/f", fmOpenRead), EFOpenError);
  try
  {
    TFileStream(u"/nonexistent-dir/f", fmCreate);
    FAIL();
  }
  catch (const EFCreateError& e)
  {
    EXPECT_EQ(e.Message().rfind(u"Impossible de créer le fichier \"/nonexistent-dir/f\". ", 0), 0u);
  }
}

TEST(Flux, MemoryStreamReadsWritesAndSeeks)
{
  auto m = CreerPossede<TMemoryStream>();
  m->WriteBuffer("abcdef", 6);
  EXPECT_EQ(m->GetPosition(), 6);
  m->SetPosition(2);
  char lu[3] = {};
  m->ReadBuffer(lu, 3);
  EXPECT_EQ(std::string(lu, 3), "cde");
  EXPECT_EQ(m->Read(lu, 3), 1);
  EXPECT_THROW(m->ReadBuffer(lu, 1), EReadError);
  m->Seek(2, TSeekOrigin::soEnd);
  m->WriteBuffer("z", 1);
  EXPECT_EQ(m->GetSize(), 9);
  EXPECT_EQ(m->Memory()[6], 0); // the gap is zeros
  EXPECT_THROW(m->Seek(-1, TSeekOrigin::soBeginning), EStreamError);
  m->SetSize(3);
  EXPECT_EQ(m->GetPosition(), 3);
  m->Clear();
  EXPECT_EQ(m->GetSize(), 0);
  EXPECT_EQ(m->GetPosition(), 0);
}

TEST(Flux, FileStreamSharingAndCreation)
{
  const auto dossier = std::filesystem::path(::testing::TempDir()) / "flux_partage";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  const String nom = Utf8VersChaine((dossier / "f.bin").string());

  EXPECT_THROW(TFileStream(nom, fmOpenRead), EFOpenError);
  {
    TFileStream f(nom, fmCreate | fmShareDenyWrite);
    f.WriteBuffer("12345", 5);
    // Held by a writer that denies writers: no second writer or creator, and
    // the refused creation does not empty the file.
    EXPECT_THROW(TFileStream(nom, fmOpenWrite | fmShareDenyWrite), EFOpenError);
    EXPECT_THROW(TFileStream(nom, fmCreate | fmShareDenyWrite), EFCreateError);
    EXPECT_EQ(f.GetSize(), 5);
    TFileStream lecteur(nom, fmOpenRead | fmShareDenyNone);
    char lu[5];
    lecteur.ReadBuffer(lu, 5);
    EXPECT_EQ(std::string(lu, 5), "12345");
  }
  {
    TFileStream f(nom, fmOpenReadWrite | fmShareExclusive);
    EXPECT_EQ(f.Seek(0, TSeekOrigin::soEnd), 5);
    f.SetSize(2);
    EXPECT_EQ(f.GetPosition(), 2);
  }
  EXPECT_EQ(std::filesystem::file_size(dossier / "f.bin"), 2u);
  {
    TFileStream f(nom, fmCreate);
    EXPECT_EQ(f.GetSize(), 0);
  }
  std::filesystem::remove_all(dossier);
}
