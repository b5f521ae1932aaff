#include "foundation/Flux.h"

#include <gtest/gtest.h>

#include <filesystem>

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
