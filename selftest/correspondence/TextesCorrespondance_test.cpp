#include "selftest/correspondence/TextesCorrespondance.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Exceptions.h"
#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/GenerateurAleatoire.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {

TypeEnsembleCardinal EnsembleTexteEssai(std::initializer_list<Cardinal> AValeurs)
{
  TypeEnsembleCardinal e;
  for (Cardinal v : AValeurs)
    e.Add(v);
  return e;
}

std::string VoirEnsembleTexteEssai(const TypeEnsembleCardinal& AEns)
{
  return ChaineVersUtf8(EnsembleVersTexte(AEns));
}

} // namespace

TEST(TextesCorrespondance, SetsReadAndWriteAsRunsOfNumbers)
{
  struct TCasEnsembleTexte
  {
    StringView Texte;
    TypeEnsembleCardinal Lu;
    StringView Ecrit; // what the set read writes
  };
  const TCasEnsembleTexte cas[] = {
    {u"1..3,5,7..9", EnsembleTexteEssai({1, 2, 3, 5, 7, 8, 9}), u"1..3,5,7..9"},
    {u"4", EnsembleTexteEssai({4}), u"4"},
    {u"4..5", EnsembleTexteEssai({4, 5}), u"4..5"},
    {u"0", EnsembleTexteEssai({0}), u"0"},
    {u"", EnsembleTexteEssai({}), u""},
    {u"2, 4..6", EnsembleTexteEssai({2, 4, 5, 6}), u"2,4..6"},
    {u"3..1,8", EnsembleTexteEssai({8}), u"8"},       // a reversed range adds nothing
    {u"5,7..", EnsembleTexteEssai({5}), u"5"},        // a trailing ".." ends no item
    {u",", EnsembleTexteEssai({0}), u"0"},            // a lone "," adds 0
    {u"1x2;3", EnsembleTexteEssai({12, 3}), u"3,12"}, // other characters are skipped
    {u"6.", EnsembleTexteEssai({6}), u"6"},
  };
  for (const TCasEnsembleTexte& c : cas)
  {
    const TypeEnsembleCardinal lu = TexteVersEnsemble(c.Texte);
    EXPECT_EQ(VoirEnsembleTexteEssai(lu), VoirEnsembleTexteEssai(c.Lu)) << ChaineVersUtf8(c.Texte);
    EXPECT_EQ(EnsembleVersTexte(lu), c.Ecrit) << ChaineVersUtf8(c.Texte);
  }
  // A number or a range that would exhaust the memory is refused.
  EXPECT_THROW(TexteVersEnsemble(u"0..4000000000"), EConvertError);
  EXPECT_THROW(TexteVersEnsemble(u"99999999999"), EConvertError);
}

TEST(TextesCorrespondance, ArraysOfSetsGroupEqualPositions)
{
  const TEnsemblesCardinal jours = {
    EnsembleTexteEssai({1, 2}), {}, EnsembleTexteEssai({1, 2}), EnsembleTexteEssai({5})};
  EXPECT_EQ(EnsemblesVersTexte(jours), u"(0,2; 1..2), (3; 5)");
  const TEnsemblesCardinal relu = TexteVersEnsembles(EnsemblesVersTexte(jours));
  ASSERT_EQ(relu.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(relu[i] == jours[i]) << i;

  EXPECT_EQ(EnsemblesVersTexte({{}, {}}), u"");
  EXPECT_TRUE(TexteVersEnsembles(u"").empty());

  const TEnsemblesCardinal lu = TexteVersEnsembles(u"(1..2; 3), (4; 3..4)");
  ASSERT_EQ(lu.size(), 5u);
  EXPECT_EQ(lu[0].Count(), 0);
  EXPECT_EQ(VoirEnsembleTexteEssai(lu[1]), "3");
  EXPECT_EQ(VoirEnsembleTexteEssai(lu[2]), "3");
  EXPECT_EQ(lu[3].Count(), 0);
  EXPECT_EQ(VoirEnsembleTexteEssai(lu[4]), "3..4");

  // Unfinished groups end at the text's end without adding anything.
  for (StringView texte : {u"(1; ", u"(1;", u"(2", u"(3)(4;5)"})
  {
    const TEnsemblesCardinal partiel = TexteVersEnsembles(texte);
    for (size_t i = 0; i < partiel.size(); ++i)
      EXPECT_TRUE(i == 4 || partiel[i].Count() == 0) << ChaineVersUtf8(texte);
  }
  EXPECT_THROW(TexteVersEnsembles(u"(2000000; 1)"), EConvertError);
}

TEST(TextesCorrespondance, SmallUtilitiesOfTheDescription)
{
  EXPECT_EQ(TexteRot13(u"abc"), u"nop");
  EXPECT_EQ(TexteRot13(u"nop"), u"abc");
  EXPECT_EQ(TexteRot13(u"Élève Zoé 42"), u"Éyèir Mbé 42");
  EXPECT_EQ(TexteRot13(TexteRot13(u"Durand-Martin")), u"Durand-Martin");

  EXPECT_TRUE(TexteDansListe(u"b", {u"a", u"b"}));
  EXPECT_FALSE(TexteDansListe(u"B", {u"a", u"b"}));
  EXPECT_FALSE(TexteDansListe(u"a", {}));
  EXPECT_EQ(TableauUnCardinal(7), TCardinalDynArray{7});

  EXPECT_EQ(PermutationIndices(0, false), TCardinalDynArray{});
  EXPECT_EQ(PermutationIndices(1, false), TCardinalDynArray{0});
  EXPECT_EQ(PermutationIndices(4, true), (TCardinalDynArray{0, 1, 2, 3}));
  // A shuffle is a permutation, and the seed replays it.
  FixerGraineAleatoire(1234);
  const TCardinalDynArray premier = PermutationIndices(50, false);
  FixerGraineAleatoire(1234);
  EXPECT_EQ(PermutationIndices(50, false), premier);
  TCardinalDynArray trie = premier;
  std::sort(trie.begin(), trie.end());
  EXPECT_EQ(trie, PermutationIndices(50, true));
  EXPECT_NE(premier, trie);

  TMappingCorrespondance a, b;
  a.Init(false);
  b.Init(false);
  a.SetValue(1, 10);
  a.SetValue(2, 20);
  a.SetValue(3, 30);
  b.SetValue(10, 100);
  b.SetValue(30, 300);
  const TMappingCorrespondance compose = ComposerMappings(a, b);
  EXPECT_TRUE(compose.AvecLookupInverse());
  EXPECT_EQ(compose.Count(), 3);
  EXPECT_EQ(compose.GetValue(1), 100u);
  EXPECT_EQ(compose.GetValue(2), 0u);
  EXPECT_EQ(compose.GetValue(3), 300u);
  EXPECT_EQ(VoirEnsembleTexteEssai(TraduireEnsemble(a, EnsembleTexteEssai({1, 3, 9}))), "0,10,30");
}

TEST(TextesCorrespondance, DatesAndDurationsIgnoreTheLocale)
{
  const TDateTime rentree = EncodeDateTime(2026, 9, 1, 14, 30, 0, 0);
  EXPECT_EQ(DateVersTexte(rentree), u"01/09/2026");
  EXPECT_EQ(TexteVersDate(u"01/09/2026"), EncodeDateTime(2026, 9, 1, 0, 0, 0, 0));
  EXPECT_EQ(TexteVersDate(u"29/02/2028"), EncodeDateTime(2028, 2, 29, 0, 0, 0, 0));
  for (StringView faux : {u"1/9/2026", u"2026-09-01", u"31/04/2026", u"29/02/2027", u"00/01/2026", u"01/13/2026",
                          u"01/09/26", u"01/09/2026 ", u""})
    EXPECT_THROW(TexteVersDate(faux), EConvertError) << ChaineVersUtf8(faux);

  const std::pair<Integer, StringView> durees[] = {{60, u"1h00"},  {0, u"0h00"},    {5, u"0h05"},
                                                   {125, u"2h05"}, {-30, u"-0h30"}, {6000, u"100h00"}};
  for (const auto& [minutes, texte] : durees)
  {
    EXPECT_EQ(DureeVersTexte(minutes), texte);
    EXPECT_EQ(TexteVersDuree(texte), minutes);
  }
  for (StringView faux : {u"1h", u"1h5", u"1h60", u"h00", u"1:00", u"1h00m", u"90", u"--1h00", u""})
    EXPECT_THROW(TexteVersDuree(faux), EConvertError) << ChaineVersUtf8(faux);
}

TEST(AttributsXML, DefaultsStayOutOfTheDocumentAndComeBackOnReading)
{
  TDocumentXML document;
  TNoeudXML e = document.CreerRacine(u"e");
  Cardinal zero = 0;
  EXPECT_TRUE(AttrEntier(true, u"n", e, zero, 0, false));
  EXPECT_FALSE(e.AAttribut(u"n"));
  Cardinal lu = 99;
  EXPECT_FALSE(AttrEntier(false, u"n", e, lu, 0, false));
  EXPECT_EQ(lu, 0u);
  lu = 99;
  EXPECT_FALSE(AttrEntier(false, u"n", e, lu, 0, true)); // forced: kept
  EXPECT_EQ(lu, 99u);
  EXPECT_TRUE(AttrEntier(true, u"id", e, zero, 0, true)); // forced: written
  EXPECT_EQ(e.Attribut(u"id"), u"0");

  // Every kind written with a value other than its default reads back.
  Cardinal entier = 4000000000u;
  Integer signe = -12;
  Boolean booleen = true;
  String texte = u"6e A & co";
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, 3);
  domaine.AjouterSemaine(7);
  TDateTime date = EncodeDateTime(2027, 6, 30, 0, 0, 0, 0);
  Integer duree = 90;
  TypeEnsembleCardinal ensemble = EnsembleTexteEssai({1, 2, 3, 8});
  TEnsemblesCardinal ensembles = {EnsembleTexteEssai({1}), {}, EnsembleTexteEssai({2, 3})};
  AttrEntier(true, u"entier", e, entier, 0, false);
  AttrEntierSigne(true, u"signe", e, signe, 0, false);
  AttrBooleen(true, u"booleen", e, booleen, false, false);
  AttrTexte(true, u"texte", e, texte, u"", false);
  AttrDomaine(true, u"domaine", e, domaine, TypeDomaine(), false);
  AttrDate(true, u"date", e, date, 0, false);
  AttrDuree(true, u"duree", e, duree, 0, false);
  AttrEnsemble(true, u"ensemble", e, ensemble);
  AttrEnsembles(true, u"ensembles", e, ensembles);
  EXPECT_EQ(e.Attribut(u"booleen"), u"true");
  EXPECT_EQ(e.Attribut(u"date"), u"30/06/2027");
  EXPECT_EQ(e.Attribut(u"duree"), u"1h30");
  EXPECT_EQ(e.Attribut(u"ensemble"), u"1..3,8");
  EXPECT_EQ(e.Attribut(u"ensembles"), u"(0; 1), (2; 2..3)");

  TDocumentXML relu;
  relu.ChargerTexte(document.TexteUtf8());
  TNoeudXML r = relu.Racine();
  Cardinal entier2 = 0;
  Integer signe2 = 0;
  Boolean booleen2 = false;
  String texte2;
  TypeDomaine domaine2;
  TDateTime date2 = 0;
  Integer duree2 = 0;
  TypeEnsembleCardinal ensemble2;
  TEnsemblesCardinal ensembles2;
  EXPECT_TRUE(AttrEntier(false, u"entier", r, entier2, 0, false));
  EXPECT_TRUE(AttrEntierSigne(false, u"signe", r, signe2, 0, false));
  EXPECT_TRUE(AttrBooleen(false, u"booleen", r, booleen2, false, false));
  EXPECT_TRUE(AttrTexte(false, u"texte", r, texte2, u"", false));
  EXPECT_TRUE(AttrDomaine(false, u"domaine", r, domaine2, TypeDomaine(), false));
  EXPECT_TRUE(AttrDate(false, u"date", r, date2, 0, false));
  EXPECT_TRUE(AttrDuree(false, u"duree", r, duree2, 0, false));
  EXPECT_TRUE(AttrEnsemble(false, u"ensemble", r, ensemble2));
  EXPECT_TRUE(AttrEnsembles(false, u"ensembles", r, ensembles2));
  EXPECT_EQ(entier2, entier);
  EXPECT_EQ(signe2, signe);
  EXPECT_EQ(booleen2, booleen);
  EXPECT_EQ(texte2, texte);
  EXPECT_TRUE(domaine2 == domaine);
  EXPECT_EQ(date2, date);
  EXPECT_EQ(duree2, duree);
  EXPECT_TRUE(ensemble2 == ensemble);
  ASSERT_EQ(ensembles2.size(), 3u);
  EXPECT_TRUE(ensembles2[2] == ensembles[2]);

  // Absent: a set is emptied, an array of sets left alone; a null element
  // reads as absent and takes no writing.
  EXPECT_FALSE(AttrEnsemble(false, u"absent", r, ensemble2));
  EXPECT_EQ(ensemble2.Count(), 0);
  EXPECT_FALSE(AttrEnsembles(false, u"absent", r, ensembles2));
  EXPECT_EQ(ensembles2.size(), 3u);
  TNoeudXML nul;
  EXPECT_TRUE(AttrTexte(true, u"x", nul, texte, u"", true));
  TNoeudXML enfant;
  AttrNoeud(true, false, u"Fils", r, enfant);
  EXPECT_FALSE(enfant);
  AttrNoeud(true, true, u"Fils", r, enfant);
  TNoeudXML retrouve;
  AttrNoeud(false, false, u"Fils", r, retrouve);
  EXPECT_EQ(retrouve, enfant);
}

TEST(AttributsXML, MalformedAttributeTextsAreRefusedWithTheirName)
{
  TDocumentXML document;
  document.ChargerTexte("<e n=\"12a\" s=\"-\" g=\"99999999999\" b=\"oui\" d=\"[1..x]\" t=\"1/1/2026\" h=\"1h75\"/>");
  TNoeudXML e = document.Racine();
  Cardinal n = 0;
  Integer s = 0;
  Boolean b = false;
  TypeDomaine d;
  TDateTime t = 0;
  Integer h = 0;
  auto refuse = [](auto lecture, const char* nom) {
    try
    {
      lecture();
      ADD_FAILURE() << nom;
    }
    catch (const EConvertError& erreur)
    {
      EXPECT_NE(ChaineVersUtf8(erreur.Message()).find(std::string("\"") + nom + "\""), std::string::npos)
        << ChaineVersUtf8(erreur.Message());
    }
  };
  refuse([&] { AttrEntier(false, u"n", e, n, 0, false); }, "n");
  refuse([&] { AttrEntierSigne(false, u"s", e, s, 0, false); }, "s");
  refuse([&] { AttrEntierSigne(false, u"g", e, s, 0, false); }, "g");
  refuse([&] { AttrEntier(false, u"g", e, n, 0, false); }, "g");
  refuse([&] { AttrBooleen(false, u"b", e, b, false, false); }, "b");
  refuse([&] { AttrDomaine(false, u"d", e, d, TypeDomaine(), false); }, "d");
  refuse([&] { AttrDate(false, u"t", e, t, 0, false); }, "t");
  refuse([&] { AttrDuree(false, u"h", e, h, 0, false); }, "h");
}
