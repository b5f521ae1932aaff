#include "foundation/time/Domaine.h"

#include "foundation/runtime/Format.h"
#include "foundation/serialisation/FormatterMemoire_test.h"

#include <gtest/gtest.h>

#include "foundation/time/DomaineEssai_test.h"
#include "foundation/time/JourEssai_test.h"
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
TypeDomaine Semaines(std::initializer_list<Cardinal> semaines)
{
  TypeDomaine d;
  for (Cardinal s : semaines)
    d.AjouterSemaine(s);
  return d;
}

TypeDomaineMensuel Mois(std::initializer_list<Byte> rangs)
{
  TypeDomaineMensuel m;
  for (Byte r : rangs)
    m.Inclure(r);
  return m;
}
} // namespace

TEST(Domaine, TextFormIsReadAndWrittenBack)
{
  struct Cas
  {
    const char16_t* Lu;
    TypeDomaine Attendu;
    const char* Ecrit;
  };
  TypeDomaine plage5a9;
  plage5a9.AjouterIntervalle(5, 9);
  const Cas cas[] = {
    {u"[]", DomaineVide, "[]"},
    {u"[1..3,7]", Semaines({1, 2, 3, 7}), "[1..3,7]"},
    {u"[52]", Semaines({52}), "[52]"},
    {u"[1..52]", DomaineComplet, "[1..52]"},
    {u"[1,2,3,5..9]", Semaines({1, 2, 3}) + plage5a9, "[1..3,5..9]"},
    {u"[9,5..9,1]", Semaines({1}) + plage5a9, "[1,5..9]"},
    {u"[1,]", Semaines({1}), "[1]"},
    {u"[5..3]", DomaineVide, "[]"},
    {u"[4..4]", Semaines({4}), "[4]"},
    {u"[07]", Semaines({7}), "[7]"},
    {u"[1,3,5,51..52]", Semaines({1, 3, 5, 51, 52}), "[1,3,5,51..52]"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Lu));
    const TypeDomaine d = Lu(c.Lu);
    EXPECT_EQ(d.Valeur(), c.Attendu.Valeur());
    EXPECT_EQ(Texte(d), c.Ecrit);
  }
}

TEST(Domaine, MalformedTextAnswersFalseAndKeepsOnlyThePiecesReadBeforeTheFault)
{
  struct Cas
  {
    const char16_t* Texte;
    TypeDomaine Reste;
  };
  const Cas cas[] = {
    {u"", DomaineVide},
    {u"[", DomaineVide},
    {u"]", DomaineVide},
    {u"1..3", DomaineVide},
    {u"[1..3", DomaineVide},
    {u"[,1]", DomaineVide},
    {u"[1,,2]", Semaines({1})},
    {u"[0]", DomaineVide},
    {u"[53]", DomaineVide},
    {u"[1..x]", DomaineVide},
    {u"[1..3,x]", Semaines({1, 2, 3})},
    {u"[ 1]", DomaineVide},
    {u"[1..53]", DomaineVide},
    {u"[..3]", DomaineVide},
    {u"[1..3..5]", DomaineVide},
    {u"[-1]", DomaineVide},
    {u"[+1]", DomaineVide},
    {u"[4,1]x", DomaineVide},
    {u"[1]2]", DomaineVide},
    {u"[7,99999999999]", Semaines({7})},
    {u"[1;2]", DomaineVide},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Texte));
    // The weeks held before never survive the read.
    TypeDomaine d = Semaines({40, 41});
    Boolean lu = true;
    EXPECT_NO_THROW(lu = d.FromString(c.Texte));
    EXPECT_FALSE(lu);
    EXPECT_EQ(d.Valeur(), c.Reste.Valeur());
  }
}

TEST(Domaine, OperatorsWorkOnWeeksOneToFiftyTwo)
{
  EXPECT_EQ(Lu(u"[1..3]") + Lu(u"[3..5]"), Lu(u"[1..5]"));
  EXPECT_EQ(Lu(u"[1..5]") - Lu(u"[2..3]"), Lu(u"[1,4..5]"));
  EXPECT_EQ(Lu(u"[1..5]") * Lu(u"[4..9]"), Lu(u"[4..5]"));
  EXPECT_TRUE(Lu(u"[2..3]") <= Lu(u"[1..5]"));
  EXPECT_FALSE(Lu(u"[1..5]") <= Lu(u"[2..3]"));
  EXPECT_TRUE(Lu(u"[1..5]") >= Lu(u"[2..3]"));
  EXPECT_TRUE(DomaineVide <= Lu(u"[7]"));
  EXPECT_TRUE(Lu(u"[1..3]") != Lu(u"[1..4]"));
  EXPECT_TRUE(Lu(u"[1..3]").EstDisjoint(Lu(u"[4..9]")));
  EXPECT_FALSE(Lu(u"[1..4]").EstDisjoint(Lu(u"[4..9]")));

  // Spare positions never survive an operator.
  const TypeDomaine spare = Semaines({0, 53, 55});
  EXPECT_EQ((spare + Lu(u"[2]")).Valeur(), Lu(u"[2]").Valeur());
  EXPECT_TRUE((spare * spare).EstVide());
}

TEST(Domaine, CountsAndBoundsOfFullAndEmptyDomains)
{
  EXPECT_EQ(DomaineComplet.NombreSemaines(), 52);
  EXPECT_EQ(DomaineComplet.PremiereSemaine(), 1u);
  EXPECT_EQ(DomaineComplet.DerniereSemaine(), 52u);
  EXPECT_EQ(NombreSemainesDomaine(DomaineVide), 0);
  EXPECT_EQ(PremiereSemaineDomaine(DomaineVide), 0u);
  EXPECT_EQ(DerniereSemaineDomaine(DomaineVide), 0u);
  EXPECT_EQ(DerniereSemaineDomaine(Lu(u"[3,17,40]")), 40u);
}

TEST(Domaine, SparePositionsAreSeenOnlyWhereTheirOperationSeesThem)
{
  TypeDomaine d;
  d.AjouterSemaine(60);
  EXPECT_TRUE(d.EstVide());
  EXPECT_FALSE(d.Contient(60));

  d.AjouterSemaine(53);
  EXPECT_FALSE(d.EstVide());
  EXPECT_TRUE(d == DomaineVide);
  EXPECT_EQ(d.NombreSemaines(), 0);
  EXPECT_EQ(d.PremiereSemaine(), 53u);
  EXPECT_EQ(d.DerniereSemaine(), 0u);
  EXPECT_EQ(Texte(d), "[]");
  EXPECT_EQ(d.ToDynArray(), (TIntegerDynArray{53}));
  EXPECT_EQ(SemaineDeRang(d, 1), 53u);

  d.AjouterSemaine(0);
  d.AjouterSemaine(4);
  EXPECT_TRUE(d.Contient(0));
  EXPECT_EQ(d.ToDynArray(), (TIntegerDynArray{4, 53}));
  d.EnleverSemaine(53);
  EXPECT_FALSE(d.Contient(53));

  TypeDomaine e = Semaines({53});
  e.AjouterDomaine(DomaineVide);
  EXPECT_TRUE(e.EstVide());
  TypeDomaine f = Semaines({0, 9});
  f.EnleverDomaine(Lu(u"[9]"));
  EXPECT_TRUE(f.EstVide());
}

TEST(Domaine, IntervalsAreClippedToTheYear)
{
  TypeDomaine d = Semaines({53});
  d.AjouterIntervalle(5, 3);
  EXPECT_TRUE(d.Contient(53)) << "a reversed interval changes nothing";
  d.AjouterIntervalle(50, 52);
  EXPECT_EQ(Texte(d), "[50..52]");
  EXPECT_FALSE(d.Contient(53));

  TypeDomaine tout;
  tout.AjouterIntervalle(0, 60);
  EXPECT_EQ(tout.Valeur(), DomaineComplet.Valeur());
}

TEST(Domaine, ComparisonsOrderByTheLaterWeeks)
{
  EXPECT_GT(TypeDomaine::Comparer(Lu(u"[52]"), Lu(u"[1..51]")), 0);
  EXPECT_EQ(TypeDomaine::Comparer(Semaines({53, 4}), Lu(u"[4]")), 0);
  struct Cas
  {
    const char16_t* A;
    const char16_t* B;
    Integer Domaines;
    Integer Compat;
  };
  const Cas cas[] = {
    {u"[1]", u"[2]", -1, -1},    {u"[2]", u"[1]", 1, 1},     {u"[1..3]", u"[1..2]", 1, -1},
    {u"[52]", u"[1..51]", 1, 1}, {u"[4,9]", u"[4,9]", 0, 0}, {u"[]", u"[1]", -1, 1},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.A) + " / " + ChaineVersUtf8(c.B));
    EXPECT_EQ(ComparerDomaines(Lu(c.A), Lu(c.B)), c.Domaines);
    EXPECT_EQ(ComparerDomainesCompat(Lu(c.A), Lu(c.B)), c.Compat);
  }
}

TEST(Domaine, RunsRanksAndCuts)
{
  struct Cas
  {
    const char16_t* Domaine;
    Cardinal Debut, Fin;
    bool Continu;
  };
  const Cas cas[] = {
    {u"[3..5,9]", 3, 5, false}, {u"[3..5]", 3, 5, true}, {u"[50..52]", 50, 52, true},
    {u"[7]", 7, 7, true},       {u"[]", 0, 0, false},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Domaine));
    Cardinal debut = 99, fin = 99;
    bool continu = !c.Continu;
    PremierIntervalle(Lu(c.Domaine), debut, fin, continu);
    EXPECT_EQ(debut, c.Debut);
    EXPECT_EQ(fin, c.Fin);
    EXPECT_EQ(continu, c.Continu);
  }

  const TDomaineDynArray runs = DecouperEnIntervalles(Lu(u"[1..2,4,6..7]") + Semaines({53}));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(Texte(runs[0]), "[1..2]");
  EXPECT_EQ(Texte(runs[1]), "[4]");
  EXPECT_EQ(Texte(runs[2]), "[6..7]");
  EXPECT_TRUE(DecouperEnIntervalles(Semaines({53})).empty());

  EXPECT_EQ(SemaineDeRang(Lu(u"[4,9,20]"), 2), 9u);
  EXPECT_EQ(SemaineDeRang(Lu(u"[4,9,20]"), 4), 0u);
  EXPECT_EQ(SemaineDeRang(Lu(u"[4,9,20]"), 0), 0u);

  const TDomaineDynArray tableau = TableauDeDomaines({{Lu(u"[1]"), Lu(u"[2..3]")}});
  ASSERT_EQ(tableau.size(), 2u);
  EXPECT_EQ(Texte(tableau[1]), "[2..3]");
}

TEST(Domaine, ByteImageKeepsEveryBit)
{
  const TypeDomaine d = Lu(u"[1,52]");
  EXPECT_EQ(d.Octets(), (std::array<Byte, 8>{0x02, 0, 0, 0, 0, 0, 0x10, 0}));

  // Spare positions and the eighth byte come back as read.
  const UInt64 brut = 0x8100000000000001ull | (UInt64{1} << 53) | (UInt64{1} << 7);
  const TypeDomaine tel = TypeDomaine::DepuisValeur(brut);
  EXPECT_EQ(tel.GetEmpty(), 0x81);
  const auto octets = tel.Octets();
  EXPECT_EQ(TypeDomaine::DepuisOctets(octets.data()).Valeur(), brut);

  // The raw 7-byte set carries positions 0 to 55 and drops the eighth byte.
  const TypeDomaineHebdomadaire semaines = tel;
  static_assert(sizeof(TypeDomaineHebdomadaire) == 7);
  const auto& septOctets = semaines.Mots();
  EXPECT_TRUE(std::equal(septOctets.begin(), septOctets.end(), octets.begin()));
  EXPECT_EQ(TypeDomaine(semaines).Valeur(), brut & TypeDomaine::MasquePositions);
}

TEST(Domaine, RegistriesAnswerTheDomainsOwnServices)
{
  const TTypeInfo* infos = InfoTypeDe<TypeDomaine>();
  EXPECT_EQ(infos->NomType(), u"TypeDomaine");
  EXPECT_EQ(GetSerialiseurType(infos, sizeof(TypeDomaine)), &TSerializerDomaine::SerialiserDomaine);
  EXPECT_EQ(GetComparateurType(infos, sizeof(TypeDomaine)), &TComparerDomaine::ComparerDomaines);
  EXPECT_EQ(GetStringReprType(infos, sizeof(TypeDomaine)), &TStringReprDomaine::InfoDecl);

  // The comparer sees weeks 1 to 52 only.
  const TComparateur_ comparer = GetComparateurType(infos, sizeof(TypeDomaine));
  const TypeDomaine derniere = Lu(u"[52]"), autres = Lu(u"[1..51]"), avecReserve = Semaines({4, 53});
  const TypeDomaine quatre = Lu(u"[4]");
  EXPECT_EQ(comparer(&derniere, &autres), 1);
  EXPECT_EQ(comparer(&autres, &derniere), -1);
  EXPECT_EQ(comparer(&avecReserve, &quatre), 0);

  TClassStringReprDecl repr = GetStringReprType(infos, sizeof(TypeDomaine));
  TypeDomaine d = Lu(u"[1..3,7]");
  EXPECT_EQ(repr->ToStringRepr(&d), u"[1..3,7]");
  EXPECT_FALSE(repr->FromStrinRepr(&d, u"[9]"));
  EXPECT_EQ(Texte(d), "[1..3,7]");
}

TEST(Domaine, SerialisedAsItsSixtyFourBitsEveryBitKept)
{
  const TSerialiseur_ serialiseur = GetSerialiseurType(InfoTypeDe<TypeDomaine>(), sizeof(TypeDomaine));
  ASSERT_NE(serialiseur, nullptr);
  // Weeks, spare positions 0 and 53, and the eighth byte.
  const UInt64 brut = 0x8000000000000000ull | (UInt64{1} << 53) | (UInt64{1} << 52) | 0x0F;
  TypeDomaine d = TypeDomaine::DepuisValeur(brut);
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  EXPECT_EQ(serialiseur(TypeModeSerialisation::mSerialise, &d, f->TypesSimples()), 8);
  EXPECT_EQ(f->Journal, (std::vector<std::string>{"Int64"}));

  f->Rembobiner();
  TypeDomaine lu = Lu(u"[30]");
  EXPECT_EQ(serialiseur(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples()), 8);
  EXPECT_EQ(f->Journal, (std::vector<std::string>{"Int64"}));
  EXPECT_EQ(lu.Valeur(), brut);

  // Nothing left to read: the domain is kept.
  EXPECT_EQ(serialiseur(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples()), -1);
  EXPECT_EQ(lu.Valeur(), brut);
}

TEST(Domaine, MonthRanksOfTheSchoolYear)
{
  EXPECT_EQ(PremierMois(Mois({1, 5})), 1u);
  EXPECT_EQ(DernierMois(Mois({1, 5})), 5u);
  EXPECT_EQ(PremierMois(Mois({})), 0u);
  EXPECT_EQ(DernierMois(Mois({})), 0u);
  EXPECT_EQ(PremierMois(Mois({14})), 14u);
  EXPECT_EQ(DernierMois(Mois({14})), 0u);

  // Year of Monday 3 September 2012: September is weeks 1-4, October 5-9,
  // January 18-22, August 48-52 and the thirteenth month week 52 alone.
  const TDateTime debut = Jour(2012, 9, 3);
  EXPECT_EQ(Texte(DomaineDesMois(Mois({1, 2}), debut)), "[1..9]");
  EXPECT_EQ(Texte(DomaineDesMois(Mois({5}), debut)), "[18..22]");
  EXPECT_EQ(Texte(DomaineDesMois(Mois({12, 13}), debut)), "[48..52]");
  EXPECT_EQ(MoisCompletsDuDomaine(Lu(u"[1..9]"), debut), Mois({1, 2}));
  EXPECT_EQ(MoisCompletsDuDomaine(Lu(u"[1..8]"), debut), Mois({1}));
  EXPECT_EQ(MoisCompletsDuDomaine(Lu(u"[52]"), debut), Mois({13}));
  EXPECT_EQ(MoisCompletsDuDomaine(DomaineVide, debut), Mois({}));
  EXPECT_EQ(MoisCompletsDuDomaine(DomaineComplet, debut), Mois({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

  // Spare ranks add nothing, even for a year starting in December, where
  // they would name no calendar month.
  EXPECT_TRUE(DomaineDesMois(Mois({14, 15}), Jour(2012, 12, 3)).EstVide());
}

TEST(Domaine, WeekTablesRefuseWeeksOutsideTheYear)
{
  TypeCardinalParSemaine t;
  t[1] = 7;
  t[52] = 9;
  EXPECT_EQ(t.FValeurs.front(), 7u);
  EXPECT_EQ(t.FValeurs.back(), 9u);
  EXPECT_THROW(t[0], ERangeError);
  EXPECT_THROW(t[53], ERangeError);
}
