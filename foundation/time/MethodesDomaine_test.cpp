#include "foundation/time/MethodesDomaine.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include "foundation/time/DomaineEssai_test.h"
#include "foundation/time/JourEssai_test.h"
#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace {
// Computed apart from the unit under test, by the standard civil calendar.
TypeDomaine D(const char16_t* texte)
{
  TypeDomaine domaine;
  EXPECT_TRUE(domaine.FromString(texte)) << ChaineVersUtf8(texte);
  return domaine;
}

const TDateTime FinAnnee2012 = Jour(2013, 9, 1);

std::vector<Cardinal> Nombres(const TypeListeCardinal& liste)
{
  return liste.Items();
}
} // namespace

// ---- French renderings ---------------------------------------------------

TEST(MethodesDomaine, DateRenderingsOfWeeksAndRanges)
{
  struct Cas
  {
    const char16_t* Domaine;
    Cardinal JourDeb, JourFin;
    const char16_t* Motif;
    TDateTime Min, Max;
    const char* Attendu;
  };
  const TDateTime min = Rentree2012;
  const TDateTime max = FinAnnee2012;
  const Cas cas[] = {
    // One week, one range; the start leaves out what the end already says.
    {u"[3..5]", 0, 6, u"duau dd mmmm yyyy", min, max, "du 17 septembre au 07 octobre 2012"},
    {u"[3]", 0, 6, u"duau dd mmmm yyyy", min, max, "du 17 au 23 septembre 2012"},
    {u"[3]", 0, 4, u"duau dd mmmm yyyy", min, max, "du 17 au 21 septembre 2012"},
    {u"[3]", 2, 2, u"duau dd mmmm yyyy", min, max, "le 19 septembre 2012"},
    {u"[3..5]", 0, 6, u"duau dd mm yyyy", min, max, "du 17/09/2012 au 07/10/2012"},
    {u"[3..5]", 0, 6, u"tiret dd mm", min, max, "17/09 - 07/10"},
    {u"[3..5]", 0, 6, u"tiret dd mm yyyy", min, max, "17/09/2012 - 07/10/2012"},
    {u"[3..5]", 0, 6, u"tiret ddmmyy", min, max, "17/09/12 - 07/10/12"},
    {u"[3]", 0, 6, u"tiret dd mmmm yyyy", min, max, "17 septembre 2012 - 23 septembre 2012"},
    {u"[3..5]", 0, 6, u"entrele dd mm yyyy", min, max, "entre le 17/09/2012 et le 07/10/2012"},
    {u"[3]", 2, 2, u"entrele dd mm yyyy", min, max, "le 19/09/2012"},
    {u"[3..5]", 0, 6, u"au dd mm", min, max, "17/09 au 07/10"},
    {u"[3..5]", 0, 6, u"  DuAu dd MMMM yyyy ", min, max, "du 17 septembre au 07 octobre 2012"},
    // Single days in the patterns without a keyword; names of days.
    {u"[1]", 2, 2, u"jjjj d mmmm", min, max, "mercredi 5 septembre"},
    {u"[1]", 2, 2, u"d mmmm", min, max, "5 septembre"},
    {u"[1]", 2, 2, u"dd mmmm", min, max, "05 septembre"},
    {u"[1]", 2, 2, u"d mm", min, max, "5/09"},
    {u"[1]", 2, 2, u"jjj dd mmm yy", min, max, "mer. 05 sept. 12"},
    // Without a keyword the two dates stay apart.
    {u"[3..5]", 0, 6, u"d mmmm", min, max, "17 septembre 7 octobre"},
    // Across the turn of the year the start keeps its year.
    {u"[17..18]", 0, 6, u"duau dd mmmm yyyy", min, max, "du 24 décembre 2012 au 06 janvier 2013"},
    {u"[17..18]", 0, 6, u"duau d mmmm fyy", min, max, "du 24 décembre 12 au 6 janvier 13"},
    {u"[3..5]", 0, 6, u"duau d mmmm fyy", min, max, "du 17 septembre au 7 octobre"},
    // Only the first and last weeks count: the gaps of a union are not shown.
    {u"[3..5,9]", 0, 6, u"duau dd mmmm yyyy", min, max, "du 17 septembre au 04 novembre 2012"},
    // The full year, then held to the bounds.
    {u"[1..52]", 0, 6, u"duau dd mmmm yyyy", min, max, "du 03 septembre 2012 au 01 septembre 2013"},
    {u"[1..52]", 0, 4, u"duau dd mm yyyy", Jour(2012, 9, 5), Jour(2013, 7, 5) + 0.7, "du 05/09/2012 au 05/07/2013"},
    {u"[1]", 0, 6, u"duau dd mmmm yyyy", Jour(2012, 9, 4) + 0.5, max, "du 04 au 09 septembre 2012"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Domaine) + " " + U8(c.Motif));
    EXPECT_EQ(U8(TMethodesDomaine::ToStrDate(D(c.Domaine), Rentree2012, c.Min, c.Max, c.JourDeb, c.JourFin, c.Motif)),
              c.Attendu);
  }
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDate(DomaineVide, Rentree2012, min, max, 0, 6, u"duau dd mmmm yyyy")), "?");
}

TEST(MethodesDomaine, UnionsAreRenderedRunByRun)
{
  struct Cas
  {
    const char16_t* Domaine;
    const char16_t* Motif;
    const char16_t* Separateur;
    const char* Attendu;
  };
  const Cas cas[] = {
    {u"[3..5,9]", u"duau dd mmmm yyyy", u"", "du 17 septembre au 07 octobre 2012 du 29 octobre au 04 novembre 2012"},
    {u"[3..5,9]", u"duau dd mmmm yyyy", u"et",
     "du 17 septembre au 07 octobre 2012 et du 29 octobre au 04 novembre 2012"},
    {u"[1,17..18,52]", u"tiret dd mm", u";", "03/09 - 09/09 ; 24/12 - 06/01 ; 26/08 - 01/09"},
    {u"[1..52]", u"tiret dd mm yyyy", u"et", "03/09/2012 - 01/09/2013"},
    {u"[]", u"duau dd mmmm yyyy", u"et", ""},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Domaine) + " " + U8(c.Separateur));
    EXPECT_EQ(U8(TMethodesDomaine::ToStrDatesAvecSeparateur(D(c.Domaine), Rentree2012, Rentree2012, FinAnnee2012, 0, 6,
                                                            c.Motif, c.Separateur)),
              c.Attendu);
  }
  EXPECT_EQ(
    U8(TMethodesDomaine::ToStrDates(D(u"[3,5..6]"), Rentree2012, Rentree2012, FinAnnee2012, 0, 6, u"duau dd mm yyyy")),
    "du 17/09/2012 au 23/09/2012 du 01/10/2012 au 14/10/2012");
  EXPECT_EQ(
    U8(TMethodesDomaine::ToStrDates(DomaineVide, Rentree2012, Rentree2012, FinAnnee2012, 0, 6, u"duau dd mm yyyy")),
    "");
}

TEST(MethodesDomaine, DateOfTheFirstWeek)
{
  struct Cas
  {
    const char16_t* Domaine;
    Cardinal Jour;
    TDateTime Min;
    const char16_t* Motif;
    const char* Attendu;
  };
  const Cas cas[] = {
    {u"[3..5]", 2, Rentree2012, u"le dd mmmm yyyy", "le 19 septembre 2012"},
    {u"[3..5]", 0, Rentree2012, u"dd mm", "17/09"},
    {u"[17..20]", 0, Rentree2012, u"LE d mmmm fyy", "le 24 décembre"},
    {u"[1,9]", 0, Jour(2012, 9, 6), u"le dd mm yyyy", "le 06/09/2012"},
    {u"[]", 0, Rentree2012, u"le dd mm yyyy", "?"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Domaine) + " " + U8(c.Motif));
    EXPECT_EQ(U8(TMethodesDomaine::ToStrDatePremiereSemaine(D(c.Domaine), Rentree2012, c.Min, c.Jour, c.Motif)),
              c.Attendu);
  }
}

TEST(MethodesDomaine, WeekNumberRenderings)
{
  struct Cas
  {
    const char16_t* Domaine;
    bool Calendaire;
    const char* Semaines;
    const char* Crochets;
  };
  const Cas cas[] = {
    {u"[3..7]", false, "semaine 3 - 7", "[3..7]"},
    {u"[4]", false, "semaine 4", "[4]"},
    {u"[1..3,7]", false, "semaine 1 - 7", "[1..3,7]"},
    {u"[1..3,7]", true, "semaine 36 - 42", "[36..38,42]"},
    {u"[1..52]", false, "semaine 1 - 52", "[1..52]"},
    {u"[1..52]", true, "semaine 36 - 35", "[36..35]"},
    // Calendar weeks restart at 1 on Monday 31 December 2012.
    {u"[15..20]", true, "semaine 50 - 3", "[50..3]"},
    {u"[17..18]", true, "semaine 52 - 1", "[52..1]"},
    {u"[18]", true, "semaine 1", "[1]"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Domaine) + (c.Calendaire ? " calendaire" : ""));
    const TypeDomaine domaine = D(c.Domaine);
    EXPECT_EQ(U8(TMethodesDomaine::ToStrSemaineDomaine(domaine, Rentree2012, c.Calendaire)), c.Semaines);
    EXPECT_EQ(U8(TMethodesDomaine::ToStrDomaine(domaine, c.Calendaire, Rentree2012)), c.Crochets);
    // The bracketed form reads back to the same weeks.
    EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisStrDomaine(
                TMethodesDomaine::ToStrDomaine(domaine, c.Calendaire, Rentree2012), c.Calendaire, Rentree2012)),
              U8(c.Domaine));
  }
  EXPECT_EQ(U8(TMethodesDomaine::ToStrDomaine(DomaineVide, true, Rentree2012)), "[]");
}

// ---- Reading week lists --------------------------------------------------

TEST(MethodesDomaine, BracketedWeekListsAreExpanded)
{
  struct Cas
  {
    const char16_t* Texte;
    std::vector<Cardinal> Nombres;
  };
  const Cas cas[] = {
    {u"[1..3,7]", {1, 2, 3, 7}},
    {u"  [4]  ", {4}},
    {u"[7,2,7]", {7, 2, 7}},
    {u"[50..2]", {50, 51, 52, 53, 1, 2}},
    {u"[5..5]", {5}},
    {u"[0,53,60]", {0, 53, 60}},
    {u"[1,]", {1}},
    {u"[]", {}},
    // Malformed texts.
    {u"1..3", {}},
    {u"[1..3", {}},
    {u"[1]2]", {}},
    {u"[1,x]", {}},
    {u"[1,,2]", {}},
    {u"[a..3]", {}},
    // A range left open adds nothing.
    {u"[2,3..]", {2}},
    // A range reaching outside 1 to 53 has no expansion.
    {u"[5..60]", {}},
    {u"[60..5]", {}},
    {u"[0..3]", {}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Texte));
    EXPECT_EQ(Nombres(AnalyserListeSemaines(c.Texte)), c.Nombres);
  }
}

TEST(MethodesDomaine, DomainsFromBracketedWeekLists)
{
  struct Cas
  {
    const char16_t* Texte;
    bool Calendaire;
    TDateTime Premiere;
    const char* Attendu;
  };
  const Cas cas[] = {
    {u"[1..3,7]", false, Rentree2012, "[1..3,7]"},
    {u"[50..2]", false, Rentree2012, "[1..2,50..52]"},
    {u"[1,x]", false, Rentree2012, "[]"},
    {u"1..3", false, Rentree2012, "[]"},
    {u"[0,53,60]", false, Rentree2012, "[]"},
    {u"[36..38,42]", true, Rentree2012, "[1..3,7]"},
    // 2012 has 52 calendar weeks: 53 is skipped.
    {u"[52..1]", true, Rentree2012, "[17..18]"},
    {u"[53]", true, Rentree2012, "[]"},
    // 2015 has 53: week 53 begins on Monday 28 December 2015.
    {u"[53]", true, Rentree2015, "[18]"},
    {u"[52..1]", true, Rentree2015, "[17..19]"},
    // Week 0 is no calendar week; 35 lies in the next calendar year.
    {u"[0,35,36]", true, Rentree2012, "[1,52]"},
    {u"[30]", true, Rentree2012, "[47]"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Texte));
    EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisStrDomaine(c.Texte, c.Calendaire, c.Premiere)), c.Attendu);
  }
}

// ---- Tests and transformations --------------------------------------------

TEST(MethodesDomaine, RunsAndFortnightlySequences)
{
  EXPECT_TRUE(TMethodesDomaine::EstContinu(D(u"[3..5]")));
  EXPECT_TRUE(TMethodesDomaine::EstContinu(DomaineComplet));
  EXPECT_FALSE(TMethodesDomaine::EstContinu(D(u"[3..5,7]")));
  EXPECT_FALSE(TMethodesDomaine::EstContinu(DomaineVide));

  struct Cas
  {
    const char16_t* Domaine;
    Cardinal Debut, Fin;
    bool EnQuinzaine;
  };
  const Cas cas[] = {
    {u"[1,3,5,9]", 1, 5, true},  {u"[1,3..4]", 1, 1, false}, {u"[2..4]", 2, 4, false},
    {u"[6]", 6, 6, false},       {u"[]", 0, 0, false},       {u"[1,3]", 1, 3, true},
    {u"[2,4,6..7]", 2, 4, true}, {u"[1,4]", 1, 1, false},    {u"[48,50,52]", 48, 52, true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Domaine));
    Cardinal debut = 99, fin = 99;
    Boolean enQuinzaine = !c.EnQuinzaine;
    TMethodesDomaine::EstEnQuinzaine(D(c.Domaine), debut, fin, enQuinzaine);
    EXPECT_EQ(debut, c.Debut);
    EXPECT_EQ(fin, c.Fin);
    EXPECT_EQ(enQuinzaine, c.EnQuinzaine);
  }

  struct Remplissage
  {
    const char16_t* Domaine;
    const char* Attendu;
  };
  const Remplissage remplissages[] = {
    {u"[1,3,5,9]", "[1..5,9]"},
    {u"[1,3..4]", "[1,3..4]"},
    {u"[1,3,10,12,14,20..22,30,32]", "[1..3,10..14,20..22,30..32]"},
    {u"[]", "[]"},
  };
  for (const Remplissage& r : remplissages)
  {
    SCOPED_TRACE(U8(r.Domaine));
    TypeDomaine domaine = D(r.Domaine);
    TMethodesDomaine::RemplirLesSemainesEnQuinzaine(domaine);
    EXPECT_EQ(Texte(domaine), r.Attendu);
  }

  TypeDomaine domaine = D(u"[2,9]");
  TMethodesDomaine::RendreContinu(domaine);
  EXPECT_EQ(Texte(domaine), "[2..9]");
  // An empty domain, even one holding only a spare position, ends all 0.
  domaine = TypeDomaine::DepuisValeur(UInt64{1} << 53);
  TMethodesDomaine::RendreContinu(domaine);
  EXPECT_EQ(domaine.Valeur(), 0u);
}

TEST(MethodesDomaine, ExtensionOfEveryRun)
{
  constexpr Integer Max = std::numeric_limits<Integer>::max();
  constexpr Integer Min = std::numeric_limits<Integer>::min();
  struct Cas
  {
    Integer Avant, Apres;
    const char16_t* Domaine;
    const char* Attendu;
    bool Change;
  };
  const Cas cas[] = {
    {1, 1, u"[5]", "[4..6]", true},
    {10, 0, u"[3]", "[1..3]", true},
    {0, 2, u"[1..2,4..6]", "[1..8]", true},
    // Week 3 is swallowed by week 1's extension and not extended again.
    {0, 2, u"[1,3]", "[1..3]", true},
    {0, 2, u"[1,10]", "[1..3,10..12]", true},
    {0, 5, u"[50..52]", "[50..52]", false},
    {0, 0, u"[2,9]", "[2,9]", false},
    {1, 1, u"[]", "[]", false},
    {Max, Max, u"[5]", "[1..52]", true},
    // Negative counts shrink a run's end; a start pushed past it keeps one
    // week, and a run that is then left uncovered is not taken again.
    {0, -2, u"[3..10]", "[3..8]", true},
    {-2, 0, u"[5,10]", "[7,12]", true},
    {Min, Min, u"[5,10]", "[]", true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(U8(c.Domaine) + " " + std::to_string(c.Avant) + " " + std::to_string(c.Apres));
    TypeDomaine etendu = D(u"[40]");
    EXPECT_EQ(TMethodesDomaine::Etendre(c.Avant, c.Apres, D(c.Domaine), etendu), c.Change);
    EXPECT_EQ(Texte(etendu), c.Attendu);
  }
}

TEST(MethodesDomaine, RanksFirstWeeksRemovalAndToggling)
{
  const TypeDomaine d = D(u"[2,5,7]");
  EXPECT_EQ(TMethodesDomaine::RangSemaine(7, d), 3u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(2, d), 1u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(4, d), 3u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(1, d), 1u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(52, d), 49u);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(52, DomaineComplet), 52u);

  struct Premieres
  {
    const char16_t* Domaine;
    Integer Nombre;
    const char* Attendu;
  };
  const Premieres premieres[] = {
    {u"[2,5,7,9]", 2, "[2,5]"}, {u"[2,5,7,9]", 10, "[2,5,7,9]"}, {u"[2,5,7,9]", 0, "[]"}, {u"[2,5,7,9]", -1, "[]"},
    {u"[]", 3, "[]"},           {u"[1..52]", 3, "[1..3]"},
  };
  for (const Premieres& p : premieres)
  {
    SCOPED_TRACE(U8(p.Domaine) + " " + std::to_string(p.Nombre));
    EXPECT_EQ(Texte(TMethodesDomaine::PremieresSemaines(D(p.Domaine), p.Nombre)), p.Attendu);
  }

  TypeDomaine domaine = D(u"[1..10]");
  TMethodesDomaine::SupprimerLesSemaines(3, 5, domaine);
  EXPECT_EQ(Texte(domaine), "[1..2,6..10]");
  TMethodesDomaine::SupprimerLesSemaines(9, 8, domaine);
  EXPECT_EQ(Texte(domaine), "[1..2,6..10]");
  domaine = DomaineComplet;
  TMethodesDomaine::SupprimerLesSemaines(50, std::numeric_limits<Cardinal>::max(), domaine);
  EXPECT_EQ(Texte(domaine), "[1..49]");

  domaine = D(u"[1..5]");
  TMethodesDomaine::InverserLesSemaines(domaine, D(u"[4..8]"));
  EXPECT_EQ(Texte(domaine), "[1..3,6..8]");
  // Only weeks 1 to 52 of the mask are toggled.
  domaine = DomaineVide;
  TMethodesDomaine::InverserLesSemaines(domaine, TMethodesDomaine::Int64EnDomaine(-1));
  EXPECT_EQ(domaine.Valeur(), TypeDomaine::MasqueSemaines);
}

TEST(MethodesDomaine, RawAndMonthlyConversions)
{
  for (Int64 valeur : {Int64{0}, Int64{-1}, Int64{0x0123456789ABCDEF}, std::numeric_limits<Int64>::min()})
    EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(TMethodesDomaine::Int64EnDomaine(valeur)), valeur);
  EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(D(u"[1,3]")), 0b1010);

  EXPECT_TRUE(TMethodesDomaine::PlusTardQue(D(u"[52]"), D(u"[1..51]")));
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(D(u"[1..51]"), D(u"[52]")));
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(D(u"[4]"), D(u"[4]")));
  // Signed: a value with the top bit set is below every ordinary domain.
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(TMethodesDomaine::Int64EnDomaine(-1), D(u"[1]")));

  EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(TypeDomaineMensuel{1, 13}), 4097u);
  EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(TypeDomaineMensuel{0, 2, 14, 15}), 2u);
  EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(4097), (TypeDomaineMensuel{1, 13}));
  EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(0xFFFFFFFFu),
            (TypeDomaineMensuel{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// ---- Creation ------------------------------------------------------------

TEST(MethodesDomaine, DomainsFromDates)
{
  // Wednesday 26 September 2012 lies in week 4.
  const TDateTime semaine4 = Jour(2012, 9, 26);
  struct Cas
  {
    TDateTime Date;
    bool Remplit, Comprise;
    const char* Attendu;
  };
  const Cas cas[] = {
    {semaine4, false, true, "[4]"},
    {semaine4, true, true, "[1..4]"},
    {semaine4, true, false, "[1..3]"},
    {Rentree2012, true, false, "[]"},
    {Rentree2012 - 1, true, true, "[]"},
    {Rentree2012 - 1, false, true, "[]"},
    {Rentree2012 + 7 * 59, true, false, "[1..52]"},
    {Rentree2012 + 7 * 59, false, true, "[]"},
    {Rentree2012 + 7 * 51 + 6.9, false, true, "[52]"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisDate(c.Date, Rentree2012, c.Remplit, c.Comprise)), c.Attendu);
  }

  const TDateTime semaine2 = Jour(2012, 9, 14);
  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisDates(semaine2, semaine4, Rentree2012)), "[2..4]");
  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisDates(semaine4, semaine2, Rentree2012)), "[2..4]");
  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisDates(semaine4, semaine4, Rentree2012)), "[4]");
  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisDates(Rentree2012 - 1, semaine4, Rentree2012)), "[]");
  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisDates(semaine4, Rentree2012 + 7 * 52, Rentree2012)), "[]");

  EXPECT_EQ(Texte(TMethodesDomaine::SemainesDuMois(1, Rentree2012)), "[1..4]");
  EXPECT_EQ(Texte(TMethodesDomaine::SemainesDuMois(2, Rentree2012)), "[5..9]");
  EXPECT_EQ(Texte(TMethodesDomaine::SemainesDuMois(13, Rentree2012)), "[52]");
  EXPECT_EQ(Texte(TMethodesDomaine::SemainesDuMois(0, Rentree2012)), "[]");
  EXPECT_EQ(Texte(TMethodesDomaine::SemainesDuMois(14, Rentree2012)), "[]");
}

TEST(MethodesDomaine, FiftyTwoCharacterForm)
{
  const TypeDomaine domaine = D(u"[1..3,7,52]");
  const String texte = TMethodesDomaine::ToStringWithoutBracket(domaine);
  EXPECT_EQ(U8(texte), "1110001" + std::string(44, '0') + "1");
  EXPECT_EQ(TMethodesDomaine::CreerDepuisString(texte), domaine);
  EXPECT_EQ(U8(TMethodesDomaine::ToStringWithoutBracket(DomaineVide)), std::string(52, '0'));

  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisString(String(51, u'1'))), "[]");
  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisString(String(52, u'x'))), "[1..52]");
  // Characters beyond the 52nd are ignored.
  EXPECT_EQ(Texte(TMethodesDomaine::CreerDepuisString(u"01" + String(50, u'0') + u"111")), "[2]");
}

TEST(MethodesDomaine, TraceOfAnyBitSet)
{
  const auto octets = D(u"[1..3,7,52]").Octets();
  EXPECT_EQ(U8(TMethodesDomaine::TraceDebug(octets, 52)), "[1..3,7,52]");
  EXPECT_EQ(U8(TMethodesDomaine::TraceDebug(octets, 2)), "[1..2]");
  EXPECT_EQ(U8(TMethodesDomaine::TraceDebug(octets, 0)), "[]");
  // Bit 0 is not shown; bits beyond the bytes given are refused.
  const Byte un[] = {0xFF};
  EXPECT_EQ(U8(TMethodesDomaine::TraceDebug(un, 7)), "[1..7]");
  EXPECT_THROW(TMethodesDomaine::TraceDebug(un, 8), ERangeError);
  EXPECT_THROW(TMethodesDomaine::TraceDebug({}, 1), ERangeError);
}
