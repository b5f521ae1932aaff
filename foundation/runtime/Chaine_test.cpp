#include "foundation/runtime/Chaine.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

using Liste = std::vector<String>;

TEST(Chaine, TrimmingAndFiltering)
{
  String s = u" \t a b\t  ";
  EXPECT_EQ(SupprimerEspacesDebut(s), 3);
  EXPECT_EQ(s, u"a b\t  ");
  EXPECT_EQ(SupprimerEspacesFin(s), 3);
  EXPECT_EQ(s, u"a b");
  s = u"\t\t";
  EXPECT_EQ(SupprimerEspaces(s), 2);
  EXPECT_EQ(s, u"");
  s = u"  x ";
  EXPECT_EQ(SupprimerEspaces(s), 3);
  EXPECT_EQ(s, u"x");

  s = u"(01) 23-45 é6";
  GarderChiffres(s);
  EXPECT_EQ(s, u"0123456");
  s = u"a-b_c-d";
  SupprimerCaracteres(s, u"-_");
  EXPECT_EQ(s, u"abcd");

  EXPECT_EQ(CompleterADroite(u"ab", 4), u"ab  ");
  EXPECT_EQ(CompleterADroite(u"abcde", 4), u"abcde");
  EXPECT_EQ(CompleterADroite(u"ab", -1), u"ab");
  EXPECT_TRUE(EstChiffre(u'7'));
  EXPECT_FALSE(EstChiffre(u'a'));
  EXPECT_TRUE(CaractereDansChaine(u'é', u"élève"));
  EXPECT_FALSE(CaractereDansChaine(u'x', u""));
  EXPECT_TRUE(ContientNonAscii(u"abc\u0080"));
  EXPECT_FALSE(ContientNonAscii(u"abc\u007F"));
}

TEST(Chaine, ExtractionUpToACharacterOrASeparator)
{
  struct
  {
    const char16_t* Texte;
    const char16_t* Separateur;
    const char16_t* Tete;
    const char16_t* Reste;
  } cas[] = {
    {u"a;b;c", u";", u"a", u"b;c"}, {u";b", u";", u"", u"b"},     {u"abc", u";", u"abc", u""}, {u"", u";", u"", u""},
    {u"a::b", u"::", u"a", u"b"},   {u"a:b", u"::", u"a:b", u""}, {u"ab", u"", u"ab", u""},
  };
  for (const auto& c : cas)
  {
    String chaine = c.Texte, tete = u"x";
    ExtraireJusquAChaine(chaine, c.Separateur, tete);
    EXPECT_EQ(tete, c.Tete);
    EXPECT_EQ(chaine, c.Reste);
    if (StringView(c.Separateur).size() == 1)
    {
      chaine = c.Texte;
      tete = u"x";
      ExtraireJusquA(chaine, c.Separateur[0], tete);
      EXPECT_EQ(tete, c.Tete);
      EXPECT_EQ(chaine, c.Reste);
    }
  }
}

TEST(Chaine, AppendingWithSeparator)
{
  String s;
  AjouterAvecSeparateur(s, u"a", u", ");
  AjouterAvecSeparateur(s, u"b", u", ");
  EXPECT_EQ(s, u"a, b");
  AjouterLigne(s, u"c");
  EXPECT_EQ(s, u"a, b\r\nc");
}

TEST(Chaine, DecouperChaine)
{
  EXPECT_EQ(DecouperChaine(u"a,b,c", u",", 2), (Liste{u"a", u"b,c"}));
  EXPECT_EQ(DecouperChaine(u"a,b,c", u",", 0), Liste{});
  EXPECT_EQ(DecouperChaine(u"a,b,c", u",", -1), (Liste{u"a", u"b", u"c"}));
  EXPECT_EQ(DecouperChaine(u"a,b,c", u",", 1), (Liste{u"a,b,c"}));
  EXPECT_EQ(DecouperChaine(u"a,b,", u",", -1), (Liste{u"a", u"b", u""}));
  EXPECT_EQ(DecouperChaine(u"", u",", -1), (Liste{u""}));
  EXPECT_EQ(DecouperChaine(u"a--b", u"--", -1), (Liste{u"a", u"b"}));
  EXPECT_EQ(DecouperChaine(u"ab", u"", -1), (Liste{u"ab"}));
}

TEST(Chaine, JoiningWithEscapeRoundTrips)
{
  const Liste liste{u"a;b", u""};
  const String texte = JoindreAvecEchappement(liste, u';', u'\\');
  EXPECT_EQ(texte, u"a\\;b;;");
  EXPECT_EQ(DecouperAvecEchappement(texte, u';', u'\\'), liste);

  for (const Liste& l : {Liste{}, Liste{u""}, Liste{u"\\", u";\\;", u"x"}})
    EXPECT_EQ(DecouperAvecEchappement(JoindreAvecEchappement(l, u';', u'\\'), u';', u'\\'), l);
}

TEST(Chaine, MalformedEscapedTextsFail)
{
  for (const char16_t* texte : {u"a;b", u"a\\", u"a;\\"})
  {
    try
    {
      DecouperAvecEchappement(texte, u';', u'\\');
      ADD_FAILURE() << ChaineVersUtf8(texte);
    }
    catch (const EConvertError& e)
    {
      EXPECT_EQ(e.Message(), u"Chaîne de caractères tronquée");
    }
  }
  EXPECT_THROW(JoindreAvecEchappement({u"a"}, u';', u';'), EArgumentException);
  EXPECT_THROW(DecouperAvecEchappement(u"a;", u';', u';'), EArgumentException);
}

TEST(Chaine, NomFichierValide)
{
  EXPECT_EQ(NomFichierValide(u"Emploi du temps: 3e?"), u"Emploi_du_temps_3e");
  EXPECT_EQ(NomFichierValide(u"Élève \"a\"*,~/\\<>:|b œ"), u"Eleve_ab_");
}

TEST(Chaine, StandardEncodingsAreSharedAndOthersFreed)
{
  struct
  {
    Cardinal Page;
    const TEncoding* Attendu;
  } standards[] = {
    {0, TEncoding::Default()},   {1200, TEncoding::Unicode()}, {1201, TEncoding::BigEndianUnicode()},
    {20127, TEncoding::ASCII()}, {65000, TEncoding::UTF7()},   {65001, TEncoding::UTF8()},
  };
  for (const auto& s : standards)
  {
    const TEncoding* e = EncodagePourPageDeCodes(s.Page);
    EXPECT_EQ(e, s.Attendu);
    LibererEncodage(e);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(EncodagePourPageDeCodes(s.Page), s.Attendu) << "a shared instance survives LibererEncodage";
  }

  const TEncoding* dos = EncodagePourPageDeCodes(850);
  ASSERT_NE(dos, nullptr);
  EXPECT_FALSE(TEncoding::IsStandardEncoding(dos));
  EXPECT_EQ(dos->CodePage(), 850u);
  EXPECT_EQ(dos->GetBytes(u"é"), TBytes{0x82});
  LibererEncodage(dos); // the sanitiser reports it if it is not freed
  EXPECT_EQ(dos, nullptr);

  EXPECT_THROW(EncodagePourPageDeCodes(4000000000u), EConvertError);
}

TEST(Chaine, EncodingsRoundTripWhatTheyCanHold)
{
  const String texte = u"Élève œ 😀";
  EXPECT_EQ(FiltrerParEncodage(texte, TEncoding::UTF8()), texte);
  EXPECT_EQ(FiltrerParEncodage(texte, TEncoding::Unicode()), texte);
  EXPECT_EQ(FiltrerParEncodage(texte, TEncoding::BigEndianUnicode()), texte);
  EXPECT_EQ(FiltrerParEncodage(texte, TEncoding::UTF7()), texte);
  EXPECT_EQ(FiltrerParEncodage(texte, TEncoding::ASCII()), u"Eleve ? ?");
  EXPECT_EQ(FiltrerParEncodage(texte, TEncoding::Default()), u"Élève œ ?");

  EXPECT_EQ(TEncoding::Unicode()->GetBytes(u"é"), (TBytes{0xE9, 0x00}));
  EXPECT_EQ(TEncoding::BigEndianUnicode()->GetBytes(u"é"), (TBytes{0x00, 0xE9}));
  EXPECT_EQ(TEncoding::ASCII()->GetString(TBytes{'a', 0xE9}), u"a?");
  EXPECT_THROW(FiltrerParEncodage(u"a", nullptr), EArgumentException);
}

TEST(Chaine, DetecterEncodageFromTheByteOrderMark)
{
  const TEncoding* parDefaut = TEncoding::ASCII();
  struct
  {
    TBytes Tampon;
    const TEncoding* Attendu;
    Integer Longueur;
  } cas[] = {
    {{0xEF, 0xBB, 0xBF, 'a'}, TEncoding::UTF8(), 3},
    {{0xFF, 0xFE, 'a', 0}, TEncoding::Unicode(), 2},
    {{0xFE, 0xFF, 0, 'a'}, TEncoding::BigEndianUnicode(), 2},
    {{0xEF, 0xBB}, parDefaut, 0},
    {{}, parDefaut, 0},
  };
  for (const auto& c : cas)
  {
    const TEncoding* e = TEncoding::UTF7();
    EXPECT_EQ(DetecterEncodage(c.Tampon, e, parDefaut), c.Longueur);
    EXPECT_EQ(e, c.Attendu);
  }
  const TEncoding* e = nullptr;
  EXPECT_EQ(DetecterEncodage({'a'}, e, nullptr), 0);
  EXPECT_EQ(e, TEncoding::Default());
}
