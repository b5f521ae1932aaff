#include "engine/users/ChiffrementBrovane.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr std::size_t TailleCle = 4;

Cardinal Cle(const TBytes& chiffre)
{
  return Cardinal(chiffre[0]) | Cardinal(chiffre[1]) << 8 | Cardinal(chiffre[2]) << 16 | Cardinal(chiffre[3]) << 24;
}

// The block after the key, deciphered without any check.
TBytes BlocEnClair(const TBytes& chiffre)
{
  TBytes bloc(chiffre.size() - TailleCle);
  Combiner(chiffre.data() + TailleCle, bloc.data(), bloc.size(), Cle(chiffre));
  return bloc;
}

// A stored form whose deciphered block is exactly `bloc`, padding included.
TBytes Forger(Cardinal cle, const TBytes& bloc)
{
  TBytes chiffre{Byte(cle), Byte(cle >> 8), Byte(cle >> 16), Byte(cle >> 24)};
  chiffre.resize(TailleCle + bloc.size());
  Combiner(bloc.data(), chiffre.data() + TailleCle, bloc.size(), cle);
  return chiffre;
}

TBytes Octets(std::string_view texte)
{
  return TBytes(texte.begin(), texte.end());
}

template <class E, class F>
void AttendreErreur(F&& action, StringView message)
{
  try
  {
    action();
    ADD_FAILURE() << "no exception";
  }
  catch (const E& e)
  {
    EXPECT_EQ(e.Message(), message);
  }
}
} // namespace

TEST(ChiffrementBrovane, PaddingFillsToTheNextBlockWithItsLength)
{
  struct TCas
  {
    std::size_t Longueur;
    std::size_t Bloc;
  };
  const TCas cas[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {31, 32}, {32, 48}, {33, 48}, {255, 256}};
  for (const TCas& c : cas)
  {
    SCOPED_TRACE(c.Longueur);
    TBytes clair(c.Longueur);
    for (std::size_t i = 0; i < clair.size(); ++i)
      clair[i] = static_cast<Byte>(i * 7 + 1);
    const TBytes chiffre = ChiffrerOctets(clair);
    ASSERT_EQ(chiffre.size(), TailleCle + c.Bloc);

    const TBytes bloc = BlocEnClair(chiffre);
    EXPECT_EQ(TBytes(bloc.begin(), bloc.begin() + c.Longueur), clair);
    for (std::size_t i = c.Longueur; i < c.Bloc; ++i)
      ASSERT_EQ(bloc[i], c.Bloc - c.Longueur) << "padding byte " << i;

    TBytes relu{9, 9};
    EXPECT_TRUE(EssayerDechiffrerOctets(chiffre, relu));
    EXPECT_EQ(relu, clair);
    EXPECT_EQ(DechiffrerOctets(chiffre), clair);
  }
}

TEST(ChiffrementBrovane, CombinerIsItsOwnInverseAndWorksInPlace)
{
  const TBytes clair = Octets("Un texte de trente-deux octets !");
  TBytes chiffre(clair.size());
  Combiner(clair.data(), chiffre.data(), clair.size(), 0xCAFEBABE);
  EXPECT_NE(chiffre, clair);

  TBytes enPlace = clair;
  Combiner(enPlace.data(), enPlace.data(), enPlace.size(), 0xCAFEBABE);
  EXPECT_EQ(enPlace, chiffre);
  Combiner(enPlace.data(), enPlace.data(), enPlace.size(), 0xCAFEBABE);
  EXPECT_EQ(enPlace, clair);

  // Every byte of the key counts.
  for (Cardinal autreCle : {0xCAFEBABFu, 0xCAFEBBBEu, 0xCAFFBABEu, 0xCBFEBABEu})
  {
    TBytes autre(clair.size());
    Combiner(clair.data(), autre.data(), clair.size(), autreCle);
    EXPECT_NE(autre, chiffre) << std::hex << autreCle;
  }
}

TEST(ChiffrementBrovane, CombinerRefusesAnOddSizeAndIgnoresAnEmptyOne)
{
  Byte tampon[3] = {1, 2, 3};
  AttendreErreur<ERangeError>([&] { Combiner(tampon, tampon, 3, 1); },
                              u"La mémoire tampon de chiffrement doit être de taille paire");
  Combiner(tampon, tampon, 0, 1);
  EXPECT_EQ(tampon[0], 1);
  EXPECT_EQ(tampon[1], 2);
  EXPECT_EQ(tampon[2], 3);
}

// Values written by any installation must stay readable: the key stream is
// fixed by the cipher's constants.
TEST(ChiffrementBrovane, AKnownStoredFormStillDeciphers)
{
  const TBytes connu = {0x78, 0x56, 0x34, 0x12, 0x3E, 0xAF, 0x4F, 0xA9, 0x73, 0xC4,
                        0x35, 0x82, 0xC8, 0x36, 0xD3, 0x2C, 0x90, 0xF0, 0xCD, 0x01};
  TBytes bloc = Octets("abc");
  bloc.resize(16, 13);
  EXPECT_EQ(Forger(0x12345678, bloc), connu);
  TBytes clair;
  ASSERT_TRUE(EssayerDechiffrerOctets(connu, clair));
  EXPECT_EQ(clair, Octets("abc"));
}

TEST(ChiffrementBrovane, MalformedStoredFormsAreRejected)
{
  auto bloc = [](std::size_t taille, Byte dernier, Byte remplissage = 0) {
    TBytes b(taille, remplissage);
    b.back() = dernier;
    return b;
  };
  struct TCas
  {
    const char* Nom;
    TBytes Chiffre;
  };
  const TCas cas[] = {
    {"empty", {}},
    {"key only", {1, 2, 3, 4}},
    {"shorter than its key", {1, 2, 3}},
    {"4 + 15 bytes", TBytes(19, 0)},
    {"4 + 17 bytes", TBytes(21, 0)},
    {"last byte 0", Forger(7, bloc(16, 0))},
    {"last byte 17", Forger(7, bloc(32, 17, 17))},
    {"last byte 255", Forger(7, bloc(16, 255, 255))},
    {"padding bytes differ", Forger(7, bloc(16, 3, 2))},
    {"padding byte before the last differs",
     [] {
       TBytes b(16, 4);
       b[13] = 5;
       return Forger(7, b);
     }()},
  };
  for (const TCas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    TBytes clair{1, 2, 3};
    EXPECT_FALSE(EssayerDechiffrerOctets(c.Chiffre, clair));
    EXPECT_TRUE(clair.empty());
    String texte = u"x";
    EXPECT_FALSE(EssayerDechiffrerTexte(c.Chiffre, texte));
    EXPECT_TRUE(texte.empty());
    AttendreErreur<Exception>([&] { DechiffrerOctets(c.Chiffre); }, u"Erreur de déchiffrement.");
    AttendreErreur<Exception>([&] { DechiffrerTexte(c.Chiffre); }, u"Erreur de déchiffrement.");
  }
  // A full block of padding is well formed.
  TBytes clair;
  EXPECT_TRUE(EssayerDechiffrerOctets(Forger(7, TBytes(16, 16)), clair));
  EXPECT_TRUE(clair.empty());
}

TEST(ChiffrementBrovane, TextsTravelAsUtf8)
{
  const String texte = u"Élève Ørsted 𝄞";
  const TBytes chiffre = ChiffrerTexte(texte);
  EXPECT_EQ(DechiffrerOctets(chiffre), Octets(ChaineVersUtf8(texte)));
  EXPECT_EQ(DechiffrerTexte(chiffre), texte);
}

TEST(ChiffrementBrovane, EachCipherTakesANewKey)
{
  const TBytes a = ChiffrerTexte(u"Dupont");
  const TBytes b = ChiffrerTexte(u"Dupont");
  EXPECT_NE(Cle(a), Cle(b));
  EXPECT_NE(a, b);
  EXPECT_EQ(ComparerChiffres(a, b, 0), 0);
}

TEST(ChiffrementBrovane, IdenticalBytesCompareEqualWithoutDeciphering)
{
  const TBytes malForme(19, 0);
  const TBytes copie = malForme;
  EXPECT_EQ(ComparerChiffres(malForme, malForme, 0), 0);
  EXPECT_EQ(ComparerChiffres(malForme, copie, ocIgnorerCasse), 0);

  const TBytes valide = ChiffrerTexte(u"a");
  AttendreErreur<Exception>([&] { ComparerChiffres(valide, malForme, 0); }, u"Erreur de déchiffrement.");
  AttendreErreur<Exception>([&] { ComparerChiffres(malForme, valide, 0); }, u"Erreur de déchiffrement.");
}

TEST(ChiffrementBrovane, ClearTextsCompareUnderTheGivenFlags)
{
  const TBytes dupont = ChiffrerTexte(u"Dupont");
  const TBytes minuscules = ChiffrerTexte(u"dupont");
  const TBytes accent = ChiffrerTexte(u"Dupônt");
  const TBytes durand = ChiffrerTexte(u"Durand");
  EXPECT_NE(ComparerChiffres(dupont, minuscules, 0), 0);
  EXPECT_EQ(ComparerChiffres(dupont, minuscules, ocIgnorerCasse), 0);
  EXPECT_NE(ComparerChiffres(minuscules, accent, ocIgnorerCasse), 0);
  EXPECT_EQ(ComparerChiffres(minuscules, accent, ocIgnorerCasse | ocIgnorerAccents), 0);
  EXPECT_EQ(ComparerChiffres(dupont, durand, ocIgnorerCasse), -1);
  EXPECT_EQ(ComparerChiffres(durand, dupont, ocIgnorerCasse), 1);
}

TEST(ChiffrementBrovane, OldFixedBuffersEndAtTheirFirstNul)
{
  struct TCas
  {
    StringView Texte;
    std::size_t Caracteres;
    StringView Attendu;
  };
  using namespace std::literals;
  const TCas cas[] = {
    {u"abc"sv, 32, u"abc"sv},
    {u""sv, 12, u""sv},
    {u"douze carac."sv, 12, u"douze carac."sv}, // no NUL: the whole buffer
    {u"ab\0cd"sv, 12, u"ab"sv},
  };
  for (const TCas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Texte));
    TBytes bloc(2 * c.Caracteres, 0);
    for (std::size_t i = 0; i < c.Texte.size(); ++i)
    {
      bloc[2 * i] = static_cast<Byte>(c.Texte[i]);
      bloc[2 * i + 1] = static_cast<Byte>(c.Texte[i] >> 8);
    }
    const TBytes ancien = Forger(0xA1B2C3D4, bloc);
    String lu = u"x";
    DechiffrerAncienTampon(ancien.data(), ancien.size(), lu);
    EXPECT_EQ(lu, c.Attendu);
  }
  Byte court[3] = {};
  String lu;
  EXPECT_THROW(DechiffrerAncienTampon(court, 3, lu), ERangeError);
}
