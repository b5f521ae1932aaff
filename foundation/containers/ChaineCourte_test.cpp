#include "foundation/containers/ChaineCourte.h"

#include "foundation/serialisation/FormatterMemoire_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<TypeChaineCourte20> && std::is_standard_layout_v<TypeChaineCourte20>);
static_assert(sizeof(TypeChaineCourte20) == 2 + 2 * 20);
static_assert(std::is_trivially_copyable_v<TypeChaineCourte30Ansi> && sizeof(TypeChaineCourte30Ansi) == 1 + 30);

TEST(ChaineCourte, AssignmentTruncatesToTheCapacityAndZeroesTheRest)
{
  TypeChaineCourte20 c;
  std::memset(static_cast<void*>(&c), 0xAB, sizeof c);
  c = u"Cantal";
  EXPECT_EQ(c.FLongueur, 6);
  for (int i = 6; i < 20; ++i)
    EXPECT_EQ(c.FCaracteres[i], 0) << i;
  EXPECT_EQ(c.Texte(), u"Cantal");

  c = String(u"ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 characters
  EXPECT_EQ(c.FLongueur, 20);
  EXPECT_EQ(String(c), u"ABCDEFGHIJKLMNOPQRST");

  TypeChaineCourte1 un = u"xyz";
  EXPECT_EQ(un.Texte(), u"x");
  TypeChaineCourte255 long_ = String(300, u'z');
  EXPECT_EQ(long_.Texte(), String(255, u'z'));
  c = u"";
  EXPECT_EQ(c.FLongueur, 0);
  EXPECT_EQ(c, TypeChaineCourte20());
}

TEST(ChaineCourte, EqualityIsByteForByteBetweenShortStringsAndExactWithStrings)
{
  TypeChaineCourte20 a = u"Dupont", b = String(u"Dupont");
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == u"Dupont");
  EXPECT_FALSE(a == u"DUPONT");
  EXPECT_TRUE(a != String(u"Dupond"));

  // Same text, but not set by assignment: the bytes beyond the length differ.
  TypeChaineCourte20 c = b;
  c.FCaracteres[10] = u'?';
  EXPECT_FALSE(b == c);
  EXPECT_TRUE(c == u"Dupont");
}

TEST(ChaineCourte, ConcatenatesWithStringsOnEitherSide)
{
  TypeChaineCourte10 c = u"Salle";
  EXPECT_EQ(c + u" 12", u"Salle 12");
  EXPECT_EQ(String(u"La ") + c, u"La Salle");
  EXPECT_EQ(u"[" + c + u"]", u"[Salle]");
}

TEST(ChaineCourte, ALengthBeyondTheCapacityRaisesTheCapacityError)
{
  TypeChaineCourte20 c = u"abc";
  c.FLongueur = 21;
  try
  {
    String s = c;
    FAIL() << "converted";
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 21 ne peut être traitée en tant que TypeChaineCourte20");
  }

  TypeChaineCourte30Ansi a = u"abc";
  a.FLongueur = 31;
  try
  {
    (void)a.Texte();
    FAIL() << "converted";
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 31 ne peut être traitée en tant que TypeChaineCourte30Ansi");
  }
  // The comparer refuses it as well, rather than reading past the record.
  TypeChaineCourte20 d = u"abc";
  EXPECT_THROW(TComparerChaineCourte::ComparerChaineCourte<20>(&c, &d), Exception);
}

TEST(ChaineCourte, AnsiMembersHoldTheAnsiCodePage)
{
  TypeChaineCourte30Ansi a = u"Élève €";
  ASSERT_EQ(a.FLongueur, 7);
  EXPECT_EQ(Byte(a.FCaracteres[0]), 0xC9);
  EXPECT_EQ(Byte(a.FCaracteres[6]), 0x80);
  EXPECT_EQ(a.FCaracteres[7], 0);
  EXPECT_EQ(a.Texte(), u"Élève €");
  EXPECT_TRUE(a == u"Élève €");

  TypeChaineCourte3Ansi court = u"Ωmega"; // Ω is outside the code page
  EXPECT_EQ(court.FLongueur, 3);
  EXPECT_EQ(court.Texte(), u"?me");

  TypeChaineCourte255Ansi grand = String(256, u'é');
  EXPECT_EQ(grand.FLongueur, 255);
  EXPECT_EQ(grand.Texte(), String(255, u'é'));
}

TEST(ChaineCourte, FromAFixedLengthAnsiStringUpToItsFirstZero)
{
  const AnsiChar fixe[8] = {'C', '\xE9', 'r', 'e', 's', 0, 'x', 'x'};
  TypeChaineCourte4 c;
  c.DepuisChaineFixeAnsi(fixe);
  EXPECT_EQ(c.Texte(), u"Cére");
  TypeChaineCourte40Ansi a;
  a.DepuisChaineFixeAnsi(fixe);
  EXPECT_EQ(a.Texte(), u"Céres");
  const AnsiChar plein[3] = {'a', 'b', 'c'}; // no terminating zero
  a.DepuisChaineFixeAnsi(plein);
  EXPECT_EQ(a.Texte(), u"abc");
}

namespace {
template <class T>
void VerifierDeclarations(const char* nom)
{
  SCOPED_TRACE(nom);
  const TTypeInfo* infos = InfoTypeDe<T>();
  ASSERT_NE(infos, nullptr);
  EXPECT_STREQ(infos->Nom, nom);
  EXPECT_EQ(infos->Genre, TypeGenre::tkRecord);
  const Integer taille = sizeof(T);
  TSerialiseur_ serialiseur = GetSerialiseurType(infos, taille);
  TComparateur_ comparateur = GetComparateurType(infos, taille);
  TClassStringReprDecl repr = GetStringReprType(infos, taille);
  ASSERT_NE(serialiseur, nullptr);
  ASSERT_NE(comparateur, nullptr);
  ASSERT_NE(repr, nullptr);

  // Each service works on a value of this very capacity.
  T a = u"k", b = u"K", lu;
  EXPECT_EQ(comparateur(&a, &b), 0);
  T plus = u"M";
  EXPECT_EQ(comparateur(&a, &plus), -1);
  EXPECT_EQ(repr->ToStringRepr(&a), u"k");
  EXPECT_TRUE(repr->FromStrinRepr(&lu, u"xyz"));
  EXPECT_EQ(lu, T(u"xyz"));
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  serialiseur(TypeModeSerialisation::mSerialise, &a, f->TypesSimples());
  f->Rembobiner();
  serialiseur(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples());
  EXPECT_EQ(lu, a);
}

#define VERIFIER(Type) VerifierDeclarations<Type>(#Type)
} // namespace

TEST(ChaineCourte, EveryMemberDeclaresItsServicesToTheRegistries)
{
  VERIFIER(TypeChaineCourte1);
  VERIFIER(TypeChaineCourte2);
  VERIFIER(TypeChaineCourte3);
  VERIFIER(TypeChaineCourte4);
  VERIFIER(TypeChaineCourte5);
  VERIFIER(TypeChaineCourte6);
  VERIFIER(TypeChaineCourte8);
  VERIFIER(TypeChaineCourte10);
  VERIFIER(TypeChaineCourte11);
  VERIFIER(TypeChaineCourte12);
  VERIFIER(TypeChaineCourte13);
  VERIFIER(TypeChaineCourte15);
  VERIFIER(TypeChaineCourte16);
  VERIFIER(TypeChaineCourte20);
  VERIFIER(TypeChaineCourte25);
  VERIFIER(TypeChaineCourte28);
  VERIFIER(TypeChaineCourte30);
  VERIFIER(TypeChaineCourte31);
  VERIFIER(TypeChaineCourte32);
  VERIFIER(TypeChaineCourte40);
  VERIFIER(TypeChaineCourte45);
  VERIFIER(TypeChaineCourte46);
  VERIFIER(TypeChaineCourte50);
  VERIFIER(TypeChaineCourte60);
  VERIFIER(TypeChaineCourte65);
  VERIFIER(TypeChaineCourte80);
  VERIFIER(TypeChaineCourte100);
  VERIFIER(TypeChaineCourte127);
  VERIFIER(TypeChaineCourte128);
  VERIFIER(TypeChaineCourte150);
  VERIFIER(TypeChaineCourte160);
  VERIFIER(TypeChaineCourte200);
  VERIFIER(TypeChaineCourte254);
  VERIFIER(TypeChaineCourte255);
  VERIFIER(TypeChaineCourte3Ansi);
  VERIFIER(TypeChaineCourte30Ansi);
  VERIFIER(TypeChaineCourte31Ansi);
  VERIFIER(TypeChaineCourte40Ansi);
  VERIFIER(TypeChaineCourte50Ansi);
  VERIFIER(TypeChaineCourte255Ansi);
}

TEST(ChaineCourte, DeclarationClassesAreNamedWithTheirCapacity)
{
  EXPECT_EQ(TSerialisateurChaineCourte20::InfoClasse.NomClasse(), u"TSerialisateurChaineCourte20");
  EXPECT_EQ(TStringReprChaineCourte20::InfoClasse.NomClasse(), u"TStringReprChaineCourte20");
  EXPECT_EQ(TSerialisateurChaineCourte3Ansi::InfoClasse.NomClasse(), u"TSerialisateurChaineCourte3Ansi");
  EXPECT_TRUE(TStringReprChaineCourte20::InfoClasse.HeriteDe(&TStringReprDecl::InfoClasse));
  const TTypeInfo* infos = InfoTypeDe<TypeChaineCourte20>();
  EXPECT_EQ(GetComparateurType(infos, sizeof(TypeChaineCourte20)),
            TComparerChaineCourte::InfoDecl<20>.GetComparateur());
  EXPECT_EQ(GetSerialiseurType(infos, sizeof(TypeChaineCourte20)),
            &TSerialisateurChaineCourte20::SerialiserChaineCourte);
  EXPECT_EQ(GetStringReprType(infos, sizeof(TypeChaineCourte20)), &TStringReprChaineCourte20::InfoDecl);
}

TEST(ChaineCourte, TheFieldComparerIgnoresCaseInTheUsersLocale)
{
  TComparateur_ comparer = GetComparateurType(InfoTypeDe<TypeChaineCourte20>(), sizeof(TypeChaineCourte20));
  TypeChaineCourte20 a = u"bélier", b = u"BÉLIER", c = u"Mathieu";
  EXPECT_EQ(comparer(&a, &b), 0);
  EXPECT_FALSE(a == b);
  EXPECT_EQ(comparer(&a, &c), -1);
  EXPECT_EQ(comparer(&c, &a), 1);

  TComparateur_ ansi = GetComparateurType(InfoTypeDe<TypeChaineCourte50Ansi>(), sizeof(TypeChaineCourte50Ansi));
  TypeChaineCourte50Ansi x = u"élève", y = u"ÉLÈVE";
  EXPECT_EQ(ansi(&x, &y), 0);
}

TEST(ChaineCourte, ReadingBackALongerTextKeepsTheCapacity)
{
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  f->EcrireString(u"ABCDEFGHIJKLMNOPQRSTUVWXY");
  f->Rembobiner();
  TypeChaineCourte20 lu;
  EXPECT_EQ(
    TSerialisateurChaineCourte20::SerialiserChaineCourte(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples()),
    4 + 50);
  EXPECT_EQ(lu, TypeChaineCourte20(u"ABCDEFGHIJKLMNOPQRST"));

  // Nothing left to read: the value stays.
  EXPECT_EQ(
    TSerialisateurChaineCourte20::SerialiserChaineCourte(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples()),
    -1);
  EXPECT_EQ(lu.Texte(), u"ABCDEFGHIJKLMNOPQRST");
}

TEST(ChaineCourte, AnsiMembersGoAsStrings)
{
  TypeChaineCourte31Ansi a = u"Gérard", lu;
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  EXPECT_EQ(
    TSerialisateurChaineCourte31Ansi::SerialiserChaineCourte(TypeModeSerialisation::mSerialise, &a, f->TypesSimples()),
    4 + 12);
  f->Rembobiner();
  String texte;
  f->LireString(texte);
  EXPECT_EQ(texte, u"Gérard");
  f->Rembobiner();
  TSerialisateurChaineCourte31Ansi::SerialiserChaineCourte(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples());
  EXPECT_EQ(lu, a);
}
