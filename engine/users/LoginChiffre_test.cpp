#include "engine/users/LoginChiffre.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

namespace {
TypeLoginChiffre Login(StringView clair)
{
  TypeLoginChiffre l;
  l.SetValeurEnClair(clair);
  return l;
}

TypeMotDePasseChiffre MotDePasse(StringView clair)
{
  TypeMotDePasseChiffre m;
  m.SetValeurEnClair(clair);
  return m;
}

TypeLoginChiffre LoginEnMode(StringView clair, Cardinal mode)
{
  TypeLoginChiffre l = Login(clair);
  l.DefinirValeurChiffree(l.ValeurChiffree(), mode);
  return l;
}

// An old fixed form: a key then `mots` - 1 words of ciphered UTF-16.
template <std::size_t N>
std::array<Cardinal, N> AncienneForme(Cardinal cle, StringView texte)
{
  TBytes bloc(4 * (N - 1), 0);
  for (std::size_t i = 0; i < texte.size(); ++i)
  {
    bloc[2 * i] = static_cast<Byte>(texte[i]);
    bloc[2 * i + 1] = static_cast<Byte>(texte[i] >> 8);
  }
  Combiner(bloc.data(), bloc.data(), bloc.size(), cle);
  std::array<Cardinal, N> mots{cle};
  for (std::size_t i = 1; i < N; ++i)
    for (unsigned j = 0; j < 4; ++j)
      mots[i] |= Cardinal(bloc[4 * (i - 1) + j]) << (8 * j);
  return mots;
}
} // namespace

TEST(LoginChiffre, EveryFormRoundTrips)
{
  for (const char16_t* clair : {u"", u"a", u"Dupont", u"Élève-Ørsted", u"exactement seize", u"𝄞 clé de sol"})
  {
    SCOPED_TRACE(ChaineVersUtf8(clair));
    const TypeLoginChiffre login = Login(clair);
    const TypeMotDePasseChiffre mdp = MotDePasse(clair);
    EXPECT_EQ(login.GetValeurEnClair(), clair);
    EXPECT_EQ(mdp.GetValeurEnClair(), clair);
    EXPECT_EQ(login.ModeComparaison(), 1u);
    EXPECT_EQ(mdp.ModeComparaison(), 0u);

    // Binary form, as files and the server carry it.
    TypeLoginChiffre loginRelu;
    loginRelu.DefinirValeurChiffree(login.ValeurChiffree(), login.ModeComparaison());
    EXPECT_EQ(loginRelu.ValeurChiffree(), login.ValeurChiffree());
    EXPECT_EQ(loginRelu.GetValeurEnClair(), clair);

    // Text form: upper-case digits of the bytes, then the mode's bytes least
    // significant first.
    const String hexaLogin = login.EnChaineHexa();
    const String hexaMdp = mdp.EnChaineHexa();
    ASSERT_EQ(hexaLogin.size(), 2 * login.ValeurChiffree().size() + 8);
    EXPECT_EQ(hexaLogin.substr(hexaLogin.size() - 8), u"01000000");
    EXPECT_EQ(hexaMdp.substr(hexaMdp.size() - 8), u"00000000");
    EXPECT_EQ(hexaLogin.find_first_not_of(u"0123456789ABCDEF"), String::npos);
    EXPECT_EQ(hexaLogin.substr(0, 2), IntToHex(Integer(login.ValeurChiffree()[0]), 2));

    TypeLoginChiffre loginHexa;
    loginHexa.DepuisChaineHexa(hexaLogin);
    EXPECT_EQ(loginHexa.ValeurChiffree(), login.ValeurChiffree());
    EXPECT_EQ(loginHexa.ModeComparaison(), 1u);
    EXPECT_EQ(loginHexa.EnChaineHexa(), hexaLogin);
    TypeMotDePasseChiffre mdpHexa;
    mdpHexa.DepuisChaineHexa(hexaMdp);
    EXPECT_EQ(mdpHexa.ValeurChiffree(), mdp.ValeurChiffree());
    EXPECT_EQ(mdpHexa.GetValeurEnClair(), clair);
  }
}

TEST(LoginChiffre, LowerCaseDigitsAndModeThreeAreRead)
{
  const TypeLoginChiffre login = LoginEnMode(u"Hélène", 3);
  String hexa = login.EnChaineHexa();
  EXPECT_EQ(hexa.substr(hexa.size() - 8), u"03000000");
  for (Char& c : hexa)
    if (c >= u'A' && c <= u'F')
      c = static_cast<Char>(c - u'A' + u'a');
  TypeLoginChiffre relu;
  relu.DepuisChaineHexa(hexa);
  EXPECT_EQ(relu.ValeurChiffree(), login.ValeurChiffree());
  EXPECT_EQ(relu.ModeComparaison(), 3u);
}

// A value never set is the empty stored form: it survives both forms, and
// asking for its clear text fails as any value that does not decipher.
TEST(LoginChiffre, AValueNeverSetRoundTripsButHasNoClearText)
{
  const TypeMotDePasseChiffre vide;
  EXPECT_EQ(vide.EnChaineHexa(), u"00000000");
  TypeMotDePasseChiffre relu = MotDePasse(u"x");
  relu.DepuisChaineHexa(u"00000000");
  EXPECT_TRUE(relu.ValeurChiffree().empty());
  EXPECT_EQ(relu.ModeComparaison(), 0u);
  try
  {
    (void)vide.GetValeurEnClair();
    ADD_FAILURE() << "no exception";
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur de déchiffrement.");
  }
}

TEST(LoginChiffre, MalformedFormsAreRefusedWhenWritten)
{
  const TypeLoginChiffre seize = Login(u"exactement seize"); // a full block of padding
  const String hexa = seize.EnChaineHexa();
  const String valeur = hexa.substr(0, hexa.size() - 8);
  // The last ciphered byte changed: the padding no longer reads 16.
  String dernierChange = valeur;
  dernierChange[dernierChange.size() - 2] = dernierChange[dernierChange.size() - 2] == u'0' ? u'8' : u'0';

  const String hexaIncorrecte = u"Valeur héxadécimale incorrecte";
  const String chiffreeIncorrecte = u"Valeur chiffrée incorrecte : elle ne peut pas être déchiffrée";
  struct TCas
  {
    const char* Nom;
    String Texte;
    String Message;
  };
  const TCas cas[] = {
    {"empty", u"", hexaIncorrecte},
    {"seven digits", u"0100000", hexaIncorrecte},
    {"odd value part", u"A" + hexa, hexaIncorrecte},
    {"not a digit in the value", u"G" + hexa.substr(1), hexaIncorrecte},
    {"not a digit in the mode", valeur + u"0100000 ", hexaIncorrecte},
    {"sign before the digits", u"-" + hexa.substr(1), hexaIncorrecte},
    {"key only", valeur.substr(0, 8) + u"01000000", chiffreeIncorrecte},
    {"4 + 15 bytes", valeur.substr(0, 38) + u"01000000", chiffreeIncorrecte},
    {"one block missing", valeur.substr(0, valeur.size() - 32) + u"01000000", chiffreeIncorrecte},
    {"padding altered", dernierChange + u"01000000", chiffreeIncorrecte},
    {"mode 4", valeur + u"04000000", u"Mode de comparaison incorrect (4)"},
    {"mode 256", valeur + u"00010000", u"Mode de comparaison incorrect (256)"},
  };
  for (const TCas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    TypeLoginChiffre login = Login(u"avant");
    const TBytes avant = login.ValeurChiffree();
    try
    {
      login.DepuisChaineHexa(c.Texte);
      ADD_FAILURE() << "accepted " << ChaineVersUtf8(c.Texte);
    }
    catch (const EConvertError& e)
    {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ(login.ValeurChiffree(), avant);
    EXPECT_EQ(login.ModeComparaison(), 1u);
  }

  // The binary form is checked the same way.
  TypeMotDePasseChiffre mdp = MotDePasse(u"avant");
  EXPECT_THROW(mdp.DefinirValeurChiffree(TBytes(20, 0x5A), 0), EConvertError);
  EXPECT_THROW(mdp.DefinirValeurChiffree(TBytes(19, 0), 0), EConvertError);
  EXPECT_THROW(mdp.DefinirValeurChiffree(seize.ValeurChiffree(), 8), EConvertError);
  EXPECT_EQ(mdp.GetValeurEnClair(), u"avant");
}

TEST(LoginChiffre, ComparisonModes)
{
  struct TCas
  {
    const char16_t* Gauche;
    Cardinal ModeGauche;
    const char16_t* Droite;
    Cardinal ModeDroite;
    Integer Comparer;         // under the two modes combined
    Integer ComparateurLogin; // always ignoring case and accents
  };
  const TCas cas[] = {
    {u"dupont", 1, u"dupont", 1, 0, 0},          {u"Dupont", 0, u"dupont", 0, 1, 0},
    {u"Dupont", 1, u"dupont", 1, 0, 0},          {u"Dupont", 0, u"dupont", 1, 0, 0}, // one mode ignoring case is enough
    {u"Hélène", 1, u"Helene", 1, 1, 0},          {u"Hélène", 0, u"HELENE", 3, 0, 0},
    {u"Hélène", 2, u"helene", 0, 1, 0},          {u"Hélène", 2, u"Helene", 0, 0, 0},
    {u"Durand", 3, u"dupont", 3, 1, 1},          {u"dupont", 3, u"Durand", 3, -1, -1},
    {u"Dupont", 0, u"Dupont-Durand", 0, -1, -1},
  };
  for (const TCas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Gauche) + " / " + ChaineVersUtf8(c.Droite));
    const TypeLoginChiffre g = LoginEnMode(c.Gauche, c.ModeGauche);
    const TypeLoginChiffre d = LoginEnMode(c.Droite, c.ModeDroite);
    EXPECT_EQ(TypeLoginChiffre::Comparer(g, d), c.Comparer);
    EXPECT_EQ(TypeLoginChiffre::Comparer(d, g), -c.Comparer);
    EXPECT_EQ(g.MemeValeurQue(d), c.Comparer == 0);
    EXPECT_EQ(TypeLoginChiffre::ComparateurLogin(g, d), c.ComparateurLogin);
    EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(g, d, 3), c.ComparateurLogin);
  }
}

TEST(LoginChiffre, TwoCiphersOfOneTextDifferYetCompareEqual)
{
  const TypeLoginChiffre a = Login(u"Martin");
  const TypeLoginChiffre b = Login(u"Martin");
  EXPECT_NE(a.ValeurChiffree(), b.ValeurChiffree());
  EXPECT_EQ(TypeLoginChiffre::Comparer(a, b), 0);
  EXPECT_TRUE(a.MemeValeurQue(b));
  EXPECT_TRUE(a.MemeValeurQue(u"Martin"));

  const TypeMotDePasseChiffre p = MotDePasse(u"Secret");
  const TypeMotDePasseChiffre q = MotDePasse(u"Secret");
  EXPECT_NE(p.ValeurChiffree(), q.ValeurChiffree());
  EXPECT_TRUE(p.MemeValeurQue(q));
}

TEST(LoginChiffre, ClearTextsAreTrimmedAndComparedUnderTheValuesMode)
{
  const TypeMotDePasseChiffre mdp = MotDePasse(u" \t Secret 42\r\n\u0001");
  EXPECT_EQ(mdp.GetValeurEnClair(), u"Secret 42");
  EXPECT_TRUE(mdp.MemeValeurQue(u"Secret 42  "));
  EXPECT_TRUE(mdp.MemeValeurQue(u"\tSecret 42"));
  EXPECT_FALSE(mdp.MemeValeurQue(u"secret 42"));
  EXPECT_FALSE(mdp.MemeValeurQue(u"Secret42"));
  // Only characters below code 33 go: a no-break space stays.
  EXPECT_EQ(MotDePasse(u"\u00A0x ").GetValeurEnClair(), u"\u00A0x");

  const TypeLoginChiffre login = Login(u"DUPONT");
  EXPECT_TRUE(login.MemeValeurQue(u"dupont"));
  EXPECT_TRUE(login.MemeValeurQue(u" Dupont "));
  EXPECT_FALSE(login.MemeValeurQue(u"dupônt"));
  EXPECT_EQ(TypeLoginChiffre::ComparateurLogin(login, Login(u"dupônt")), 0);
  EXPECT_NE(TypeLoginChiffre::Comparer(login, Login(u"dupônt")), 0);
}

TEST(LoginChiffre, NormalisedValueFollowsTheMode)
{
  EXPECT_EQ(LoginEnMode(u"Élève Çà", 0).ValeurNormalisee(), u"Élève Çà");
  EXPECT_EQ(LoginEnMode(u"Élève Çà", 1).ValeurNormalisee(), u"élève çà");
  EXPECT_EQ(LoginEnMode(u"Élève Çà", 3).ValeurNormalisee(), u"eleve ca");
  EXPECT_EQ(LoginEnMode(u"Élève Çà", 2).ValeurNormalisee(), u"Élève Çà");
}

TEST(LoginChiffre, OldFormsConvertToCurrentOnesIgnoringCase)
{
  const TypeLoginChiffre login(AncienneForme<17>(0x01020304, u"abc"));
  EXPECT_EQ(login.GetValeurEnClair(), u"abc");
  EXPECT_EQ(login.ModeComparaison(), 1u);
  EXPECT_EQ(login.ValeurChiffree().size(), 20u);

  // A full buffer (no NUL), trimmed; passwords too compare without case.
  const TypeMotDePasseChiffre mdp(AncienneForme<7>(0xFEDCBA98, u" MotDePasse "));
  EXPECT_EQ(mdp.GetValeurEnClair(), u"MotDePasse");
  EXPECT_EQ(mdp.ModeComparaison(), 1u);
  EXPECT_TRUE(mdp.MemeValeurQue(u"motdepasse"));
}
