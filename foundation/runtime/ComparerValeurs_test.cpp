#include "foundation/runtime/ComparerValeurs.h"

#include "foundation/runtime/DateHeure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {
struct TCasChaine
{
  const char* Nom;
  std::function<Boolean(Integer&)> Comparaison;
  Integer Attendu;
};

TDateTime Date(Word a, Word m, Word j, Word h = 0)
{
  return EncodeDateTime(a, m, j, h, 0, 0, 0);
}

const Byte BlocA[] = {1, 2, 3, 200};
const Byte BlocB[] = {1, 2, 4, 0};
} // namespace

TEST(ComparerValeurs, EachMemberAnswersWhetherItsValuesDiffer)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TCasChaine cas[] = {
    {"unsigned 3 < 5", [](Integer& r) { return ComparerValeurs(3u, 5u, r); }, -1},
    {"unsigned 5 = 5", [](Integer& r) { return ComparerValeurs(5u, 5u, r); }, 0},
    {"unsigned top bit after 1", [](Integer& r) { return ComparerValeurs(Cardinal(0x80000000u), Cardinal(1), r); }, 1},
    {"signed top bit before 1", [](Integer& r) { return ComparerValeurs(Integer(0x80000000u), Integer(1), r); }, -1},
    {"word", [](Integer& r) { return ComparerValeurs(Word(65535), Word(1), r); }, 1},
    {"byte", [](Integer& r) { return ComparerValeurs(Byte(0), Byte(255), r); }, -1},
    {"false before true", [](Integer& r) { return ComparerValeurs(false, true, r); }, -1},
    {"double exact", [](Integer& r) { return ComparerValeurs(1.0, 1.0 + 1e-15, r); }, -1},
    {"double equal", [](Integer& r) { return ComparerValeurs(-0.0, 0.0, r); }, 0},
    {"tolerant within 1e-12", [](Integer& r) { return ComparerValeursAvecTolerance(1.0, 1.0 + 1e-13, r); }, 0},
    {"tolerant beyond 1e-12", [](Integer& r) { return ComparerValeursAvecTolerance(0.0, 2e-12, r); }, -1},
    {"tolerant scales with magnitude", [](Integer& r) { return ComparerValeursAvecTolerance(1e6, 1e6 + 5e-7, r); }, 0},
    {"tolerant, large values apart", [](Integer& r) { return ComparerValeursAvecTolerance(1e6 + 2e-6, 1e6, r); }, 1},
    {"tolerant, same NaN bits", [=](Integer& r) { return ComparerValeursAvecTolerance(nan, nan, r); }, 0},
    {"month, days ignored", [](Integer& r) { return ComparerMois(Date(2013, 3, 3), Date(2013, 3, 28, 23), r); }, 0},
    {"month across a year", [](Integer& r) { return ComparerMois(Date(2012, 12, 31), Date(2013, 1, 1), r); }, -1},
    {"month later", [](Integer& r) { return ComparerMois(Date(2013, 2, 1), Date(2013, 1, 31), r); }, 1},
    {"bytes, first difference", [](Integer& r) { return ComparerOctets(BlocA, BlocB, 4, r); }, -1},
    {"bytes, unsigned", [](Integer& r) { return ComparerOctets(BlocA + 3, BlocB + 3, 1, r); }, 1},
    {"bytes, prefix only", [](Integer& r) { return ComparerOctets(BlocA, BlocB, 2, r); }, 0},
    {"bytes, length 0", [](Integer& r) { return ComparerOctets(BlocA, BlocB, 0, r); }, 0},
    {"texts ignore case", [](Integer& r) { return ComparerTextes(u"Élève", u"élève", r); }, 0},
    {"texts keep accents", [](Integer& r) { return ComparerTextes(u"eleve", u"élève", r); }, -1},
    {"texts with case", [](Integer& r) { return ComparerTextesCasse(u"Élève", u"élève", r); }, 1},
    {"word sort keeps hyphenated words together", [](Integer& r) { return ComparerTextes(u"co-op", u"coop", r); }, 1},
    {"string sort puts punctuation first", [](Integer& r) { return ComparerTextesTri(u"co-op", u"coop", r); }, -1},
    {"string sort ignores case", [](Integer& r) { return ComparerTextesTri(u"ABC", u"abc", r); }, 0},
    {"string sort, empty first", [](Integer& r) { return ComparerTextesTri(u"", u"a", r); }, -1},
    {"empty last", [](Integer& r) { return ComparerTextesTriVidesEnFin(u"", u"a", r); }, 1},
    {"empty last, other side", [](Integer& r) { return ComparerTextesTriVidesEnFin(u"!", u"", r); }, -1},
    {"empty last, both empty", [](Integer& r) { return ComparerTextesTriVidesEnFin(u"", u"", r); }, 0},
    {"empty last, both filled", [](Integer& r) { return ComparerTextesTriVidesEnFin(u"b", u"A", r); }, 1},
  };
  for (const TCasChaine& c : cas)
  {
    Integer r = 99;
    const Boolean differents = c.Comparaison(r);
    EXPECT_EQ(r, c.Attendu) << c.Nom;
    EXPECT_EQ(differents, c.Attendu != 0) << c.Nom;
  }
}

TEST(ComparerValeurs, AChainStopsAtTheFirstKeyThatTells)
{
  struct TLigne
  {
    const char16_t* Nom;
    Cardinal Numero;
  };
  auto comparer = [](const TLigne& a, const TLigne& b) {
    Integer r;
    if (ComparerTextes(a.Nom, b.Nom, r) || ComparerValeurs(a.Numero, b.Numero, r))
      return r;
    return 0;
  };
  EXPECT_EQ(comparer({u"Durand", 9}, {u"dupont", 1}), 1);
  EXPECT_EQ(comparer({u"Dupont", 9}, {u"dupont", 1}), 1);
  EXPECT_EQ(comparer({u"Dupont", 1}, {u"dupont", 1}), 0);
}
