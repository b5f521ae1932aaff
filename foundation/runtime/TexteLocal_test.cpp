#include "foundation/runtime/TexteLocal.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {
// Expected results of A against B in each mode, as the French collation
// orders them. Word sort (the default) lets hyphens and apostrophes weigh
// only between otherwise equal texts; string sort orders them as symbols,
// before letters.
struct TCasComparaison
{
  const char16_t* A;
  const char16_t* B;
  Integer Exacte;
  Integer SansCasse;
  Integer SansAccents;
  Integer SansAccentNiCasse;
  Integer TriChaines; // string sort, case counts
  Integer TriChainesSansCasse;
};

const TCasComparaison CasComparaison[] = {
  // accents
  {u"e", u"é", -1, -1, 0, 0, -1, -1},
  {u"é", u"è", -1, -1, 0, 0, -1, -1},
  {u"è", u"ê", -1, -1, 0, 0, -1, -1},
  {u"cote", u"côte", -1, -1, 0, 0, -1, -1},
  {u"côte", u"coté", 1, 1, 0, 0, 1, 1}, // accents weigh from the left
  {u"e\u0301", u"é", 0, 0, 0, 0, 0, 0}, // decomposed accent
  // case
  {u"e", u"E", -1, 0, -1, 0, -1, 0},
  {u"É", u"é", 1, 0, 1, 0, 1, 0},
  {u"5e", u"5E", -1, 0, -1, 0, -1, 0},
  // ligatures: the same letters as the pair, told apart by more than case
  {u"œuvre", u"oeuvre", 1, 1, 0, 0, 1, 1},
  {u"Œuvre", u"oeuvre", 1, 1, 1, 0, 1, 1},
  {u"œuvre", u"ovule", -1, -1, -1, -1, -1, -1},
  {u"æ", u"ae", 1, 1, 0, 0, 1, 1},
  {u"ß", u"ss", 1, 1, 0, 0, 1, 1},
  // digits are characters, not numbers
  {u"a10", u"a2", -1, -1, -1, -1, -1, -1},
  {u"2b", u"10b", 1, 1, 1, 1, 1, 1},
  // empty texts
  {u"", u"a", -1, -1, -1, -1, -1, -1},
  {u"", u"", 0, 0, 0, 0, 0, 0},
  // punctuation
  {u"co-op", u"coop", 1, 1, 1, 1, -1, -1},
  {u"co-op", u"cop", -1, -1, -1, -1, -1, -1},
  {u"Coop", u"co-op", 1, -1, 1, -1, 1, 1},
  {u"l'école", u"lecole", 1, 1, 1, 1, -1, -1},
  {u"bill's", u"bills", 1, 1, 1, 1, -1, -1},
  {u"a b", u"ab", -1, -1, -1, -1, -1, -1},
  {u"Jean-Pierre", u"Jean Pierre", 1, 1, 1, 1, 1, 1},
  {u"!a", u"a", -1, -1, -1, -1, -1, -1},
};

String Texte(const char16_t* t)
{
  return String(t);
}
} // namespace

TEST(TexteLocal, ComparisonModesFollowTheFrenchCollation)
{
  for (const TCasComparaison& c : CasComparaison)
  {
    SCOPED_TRACE(ChaineVersUtf8(Texte(c.A)) + " / " + ChaineVersUtf8(Texte(c.B)));
    EXPECT_EQ(ComparerChaines(c.A, c.B), c.Exacte);
    EXPECT_EQ(ComparerChaines(c.A, c.B, ocIgnorerCasse), c.SansCasse);
    EXPECT_EQ(ComparerChaines(c.A, c.B, ocIgnorerAccents), c.SansAccents);
    EXPECT_EQ(ComparerChaines(c.A, c.B, ocIgnorerCasse | ocIgnorerAccents), c.SansAccentNiCasse);
    EXPECT_EQ(ComparerSansAccentNiCasse(c.A, c.B), c.SansAccentNiCasse);
    EXPECT_EQ(ComparerChaines(c.A, c.B, ocTriChaines), c.TriChaines);
    EXPECT_EQ(ComparerChaines(c.A, c.B, ocTriChaines | ocIgnorerCasse), c.TriChainesSansCasse);
    // Every mode is antisymmetric.
    EXPECT_EQ(ComparerChaines(c.B, c.A), -c.Exacte);
    EXPECT_EQ(ComparerChaines(c.B, c.A, ocIgnorerCasse | ocIgnorerAccents), -c.SansAccentNiCasse);
    EXPECT_EQ(ComparerChaines(c.B, c.A, ocTriChaines | ocIgnorerCasse), -c.TriChainesSansCasse);
  }
}

// A hash table of texts needs equal hashes for texts the comparison holds
// equal, in every mode; unequal ones here happen to hash apart too.
TEST(TexteLocal, TextHashAgreesWithTheComparisonInEveryMode)
{
  std::vector<std::pair<String, String>> paires;
  for (const TCasComparaison& c : CasComparaison)
    paires.emplace_back(c.A, c.B);
  // Ignorable in the collation, and a text longer than a short key.
  paires.emplace_back(u"ab\u00ADc", u"abc");
  paires.emplace_back(String(300, u'é'), String(300, u'E'));
  paires.emplace_back(String(300, u'e'), String(299, u'e') + u"f");
  for (const auto& [a, b] : paires)
    for (TypeOptionsComparaison options :
         {0u, ocIgnorerCasse, ocIgnorerAccents, ocIgnorerCasse | ocIgnorerAccents, ocTriChaines})
    {
      SCOPED_TRACE(ChaineVersUtf8(a) + " / " + ChaineVersUtf8(b) + " " + std::to_string(options));
      EXPECT_EQ(HacherTexte(a, options) == HacherTexte(b, options), ComparerChaines(a, b, options) == 0);
    }
  EXPECT_THROW(HacherTexte(u"a", 0x8), EArgumentException);
}

TEST(TexteLocal, UnknownComparisonOptionsAreRefused)
{
  EXPECT_THROW(ComparerChaines(u"a", u"b", 0x8), EArgumentException);
}

TEST(TexteLocal, ComparisonsGiveTheSameAnswersFromSeveralThreads)
{
  std::atomic<int> erreurs{0};
  std::vector<std::thread> fils;
  for (int f = 0; f < 4; ++f)
    fils.emplace_back([&] {
      for (int tour = 0; tour < 50; ++tour)
        for (const TCasComparaison& c : CasComparaison)
          if (ComparerChaines(c.A, c.B, ocIgnorerCasse) != c.SansCasse ||
              ComparerChaines(c.A, c.B, ocTriChaines) != c.TriChaines)
            ++erreurs;
    });
  for (std::thread& f : fils)
    f.join();
  EXPECT_EQ(erreurs.load(), 0);
}

TEST(TexteLocal, CaseMappingUnderTheFrenchLocale)
{
  EXPECT_EQ(AnsiUpperCase(u"straße"), u"STRASSE");
  EXPECT_EQ(AnsiUpperCase(u"école élève à l'œuvre ç"), u"ÉCOLE ÉLÈVE À L'ŒUVRE Ç");
  EXPECT_EQ(AnsiLowerCase(u"ÉCOLE ÊTRE ÇA ŒUVRE Æ"), u"école être ça œuvre æ");
  EXPECT_EQ(AnsiUpperCase(u""), u"");
}

TEST(TexteLocal, AsciiKeepsPlainLettersOfAccentedOnesAndMarksTheRest)
{
  struct
  {
    const char16_t* Texte;
    const char* Ascii;
  } cas[] = {
    {u"Élève à l'école", "Eleve a l'ecole"},
    {u"e\u0301te\u0301", "ete"},     // decomposed accents go too
    {u"œuvre, Æ, ß", "?uvre, ?, ?"}, // no single plain letter
    {u"\uFF21\u00A0\u00B2", "A 2"},  // full-width A, no-break space, superscript
    {u"x\U0001F600y", "x?y"},        // one character, one mark
    {u"", ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ConvertirVersAscii(c.Texte), c.Ascii) << c.Ascii;
}

TEST(TexteLocal, TransformerChaineByMode)
{
  EXPECT_EQ(TransformerChaine(u"ÉLÈVE Œuvre", 1), u"élève œuvre");
  EXPECT_EQ(TransformerChaine(u"ÉLÈVE Œuvre", 3), u"eleve ?uvre");
  EXPECT_EQ(TransformerChaine(u"ÉLÈVE Œuvre", 0), u"ÉLÈVE Œuvre");
  EXPECT_EQ(TransformerChaine(u"ÉLÈVE Œuvre", 2), u"ÉLÈVE Œuvre");
}
