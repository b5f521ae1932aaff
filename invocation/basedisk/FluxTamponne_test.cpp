#include "invocation/basedisk/FluxTamponne.h"

#include <gtest/gtest.h>

#include <random>

using namespace testing;

namespace {

std::vector<Byte> ContenuFluxTamponne(TMemoryStream& AFlux)
{
  return std::vector<Byte>(AFlux.Memory(), AFlux.Memory() + AFlux.GetSize());
}

// A stream that takes only its first FLimite bytes, as a full disk would.
class TFluxPleinEssai : public TMemoryStream
{
  XI_DECLARER_CLASSE(TFluxPleinEssai, TMemoryStream)

  explicit TFluxPleinEssai(Int64 ALimite) : FLimite(ALimite) {}

  Int64 Write(const void* tampon, Int64 nombre) override
  {
    const Int64 place = std::max<Int64>(0, FLimite - GetPosition());
    return TMemoryStream::Write(tampon, std::min(nombre, place));
  }

private:
  Int64 FLimite;
};

} // namespace

// Whatever mix of writes, seeks back (a section's size patched after its
// content), reads and size changes, the buffered stream reads and ends as a
// memory stream given the same operations does.
TEST(FluxTamponne, AnyMixOfOperationsEndsAsTheStreamWouldWithoutBuffer)
{
  for (const Integer tailleTampon : {16, 37, 4096})
  {
    SCOPED_TRACE(tailleTampon);
    std::mt19937 alea(static_cast<unsigned>(tailleTampon));
    TMemoryStream reference;
    TMemoryStream sous;
    const std::vector<Byte> initial = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    reference.Write(initial.data(), 10);
    sous.Write(initial.data(), 10);
    reference.SetPosition(0);
    TFluxTamponne flux(&sous, tailleTampon);
    EXPECT_EQ(flux.GetSize(), 10);
    std::vector<Byte> octets(300);
    for (int operation = 0; operation < 2000; ++operation)
    {
      const unsigned genre = alea() % 10;
      if (genre < 5)
      {
        const auto n = static_cast<Int64>(alea() % (genre == 0 ? 300 : 12));
        for (Int64 i = 0; i < n; ++i)
          octets[static_cast<std::size_t>(i)] = static_cast<Byte>(alea());
        ASSERT_EQ(flux.Write(octets.data(), n), reference.Write(octets.data(), n));
      }
      else if (genre < 7)
      {
        const Int64 position = static_cast<Int64>(alea() % static_cast<unsigned>(reference.GetSize() + 1));
        ASSERT_EQ(flux.Seek(position, TSeekOrigin::soBeginning), reference.Seek(position, TSeekOrigin::soBeginning));
      }
      else if (genre < 9)
      {
        const auto n = static_cast<Int64>(alea() % (genre == 7 ? 300 : 9));
        std::vector<Byte> lu(static_cast<std::size_t>(n));
        std::vector<Byte> attendu(static_cast<std::size_t>(n));
        const Int64 a = flux.Read(lu.data(), n);
        ASSERT_EQ(a, reference.Read(attendu.data(), n));
        ASSERT_EQ(lu, attendu);
      }
      else
      {
        const Int64 taille = static_cast<Int64>(alea() % static_cast<unsigned>(reference.GetSize() + 40));
        flux.SetSize(taille);
        reference.SetSize(taille);
      }
      ASSERT_EQ(flux.GetSize(), reference.GetSize());
      ASSERT_EQ(flux.GetPosition(), reference.GetPosition());
    }
    flux.Vider();
    EXPECT_EQ(ContenuFluxTamponne(sous), ContenuFluxTamponne(reference));
  }
}

// What was not put in the other stream by Vider never reaches it: a base
// given up half written leaves nothing behind.
TEST(FluxTamponne, BytesNotPutThroughAreDropped)
{
  TMemoryStream sous;
  {
    TFluxTamponne flux(&sous, 64);
    const Byte octets[10] = {1, 2, 3};
    flux.Write(octets, 10);
  }
  EXPECT_EQ(sous.GetSize(), 0);
}

// A failed write shows only at Vider, with every later write dropped; the
// base's writer then refuses the new file.
TEST(FluxTamponne, AFailedWriteIsKeptUntilVider)
{
  TFluxPleinEssai sous(20);
  TFluxTamponne flux(&sous, 16);
  const std::vector<Byte> octets(40, 7);
  EXPECT_EQ(flux.Write(octets.data(), 40), 40);
  EXPECT_TRUE(flux.EnEchec());
  EXPECT_EQ(flux.Write(octets.data(), 5), 5);
  EXPECT_THROW(flux.Vider(), EWriteError);
  EXPECT_LE(sous.GetSize(), 20);
}

// A read sees the content as long as it was when the stream was made: what
// is appended meanwhile (another process's commands) waits for the next read.
TEST(FluxTamponne, AReadStopsAtTheSizeTakenAtTheStart)
{
  TMemoryStream sous;
  const std::vector<Byte> debut = {1, 2, 3, 4};
  sous.Write(debut.data(), 4);
  TFluxTamponne flux(&sous, 16);
  sous.Seek(0, TSeekOrigin::soEnd);
  sous.Write(debut.data(), 4);
  std::vector<Byte> lu(8);
  EXPECT_EQ(flux.Read(lu.data(), 8), 4);
  EXPECT_EQ(std::vector<Byte>(lu.begin(), lu.begin() + 4), debut);
  EXPECT_EQ(flux.Restant(), 0);
}
