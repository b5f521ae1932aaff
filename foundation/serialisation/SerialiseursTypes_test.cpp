#include "foundation/serialisation/SerialiseursTypes.h"

#include "foundation/runtime/Objet.h"
#include "foundation/serialisation/FormatterMemoire_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// A 32-bit integer type that names its own comparer and text form: the kind
// rule would give it ComparerInteger.
struct TypeNumeroInverse
{
  Integer Valeur;
};

Integer ComparerInverse(const void* a, const void* b)
{
  return TBaseComparer::ComparerInteger(b, a);
}

class TComparerInverse : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerInverse, TComparerDecl)
  static constexpr TComparateur_ GetComparateur() { return &ComparerInverse; }
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur};
};

class TStringReprNumero : public TStringReprDecl
{
  XI_DECLARER_CLASSE(TStringReprNumero, TStringReprDecl)
  static String ToStringRepr(void* c)
  {
    return u"n" + AsciiVersChaine(std::to_string(static_cast<TypeNumeroInverse*>(c)->Valeur));
  }
  static constexpr TInfoStringReprDecl InfoDecl{&InfoClasse, &ToStringRepr, &TStringReprDecl::FromStrinRepr};
};
} // namespace

template <>
struct TDeclarationType<TypeNumeroInverse>
{
  static constexpr TTypeInfo Info = InfoTypeEntier<Integer>("TypeNumeroInverse");
  static constexpr DefaultComparer AttributComparateur{&TComparerInverse::InfoDecl};
  static constexpr DefaultStringRepr AttributStringRepr{&TStringReprNumero::InfoDecl};
  static constexpr TAttributsType Attributs{nullptr, &AttributComparateur, &AttributStringRepr};
};

namespace {
struct CasRegistre
{
  const char* Nom;
  const TTypeInfo* Infos;
  Integer Taille;
  TSerialiseur_ Serialiseur;
  TComparateur_ Comparateur;
};

using S = TBaseSerialiseur;
using C = TBaseComparer;

constexpr TTypeInfo InfoTypeCurrencyTest = InfoTypeCurrency;
constexpr TTypeInfo InfoTypeSousIntervalle = InfoTypeEntier<Integer>("TypePlage");
constexpr TTypeInfo InfoTypeNumeroNonSigne = InfoTypeEntier<Cardinal>("TypeNumero");
constexpr TTypeInfo InfoTypeEnumUnOctet = InfoTypeEnumeration<Byte>("TypeJour", 0, 6);
constexpr TTypeInfo InfoTypeEnumDeuxOctets = InfoTypeEnumeration<Word>("TypeGrand", 0, 300);
constexpr TTypeInfo InfoTypeRecord{TypeGenre::tkRecord, "TypeQuelconque"};
constexpr TTypeInfo InfoTypeVariant{TypeGenre::tkVariant, "Variant"};
} // namespace

TEST(SerialiseursTypes, EachTypeGetsItsRegisteredOrKindServiceOfTheRightWidth)
{
  const CasRegistre cas[] = {
    // Registrations take precedence over the kind rules.
    {"Cardinal", TypeInfo<Cardinal>(), 4, &S::SerialiserCardinal, &C::ComparerCardinal},
    {"TDateTime", &InfoTypeTDateTime, 8, &S::SerialiserTDateTime, &C::ComparerDate},
    {"Boolean", TypeInfo<Boolean>(), 1, &S::SerialiserBool, &C::ComparerBoolean},
    {"Integer", TypeInfo<Integer>(), 4, &S::SerialiserInteger, &C::ComparerInteger},
    {"Double", TypeInfo<Double>(), 8, &S::SerialiserReal, &C::ComparerReal},
    {"Word", TypeInfo<Word>(), 2, &S::SerialiserWord, &C::ComparerWord},
    {"Char", TypeInfo<Char>(), 2, &S::SerialiserChar, &C::ComparerChar},
    {"string", TypeInfo<String>(), sizeof(String), &S::SerialiserString, &C::ComparerTexte},
    {"AnsiChar", TypeInfo<AnsiChar>(), 1, nullptr, &C::ComparerAnsiChar},
    {"Int64", TypeInfo<Int64>(), 8, nullptr, &C::ComparerInt64},
    {"TGUID", TypeInfo<TGUID>(), 16, nullptr, &C::ComparerTGUID},
    // Kind rules.
    {"sub-range", &InfoTypeSousIntervalle, 4, &S::SerialiserInteger, &C::ComparerInteger},
    {"unsigned 32", &InfoTypeNumeroNonSigne, 4, &S::SerialiserInteger, &C::ComparerInteger},
    {"Byte", TypeInfo<Byte>(), 1, nullptr, &C::ComparerByte},
    {"ShortInt", TypeInfo<ShortInt>(), 1, nullptr, &C::ComparerShortInt},
    {"SmallInt", TypeInfo<SmallInt>(), 2, nullptr, &C::ComparerSmallInt},
    {"enum of 1 byte", &InfoTypeEnumUnOctet, 1, nullptr, &C::ComparerByte},
    {"enum of 2 bytes", &InfoTypeEnumDeuxOctets, 2, nullptr, nullptr},
    {"Single", TypeInfo<Single>(), 4, nullptr, nullptr},
    {"Extended", &InfoTypeExtended, 10, nullptr, nullptr},
    {"Currency", &InfoTypeCurrencyTest, 8, nullptr, nullptr},
    {"ShortString", TypeInfo<ShortString>(), sizeof(ShortString), &S::SerialiserShortString, &C::ComparerShortTexte},
    {"class", TypeInfo<TClass>(), sizeof(TClass), nullptr, &C::ComparerTObject},
    {"record", &InfoTypeRecord, 12, nullptr, nullptr},
    {"variant", &InfoTypeVariant, 16, nullptr, nullptr},
    {"no description", nullptr, -1, nullptr, nullptr},
  };
  for (const CasRegistre& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(GetSerialiseurType(c.Infos, c.Taille), c.Serialiseur);
    EXPECT_EQ(GetComparateurType(c.Infos, c.Taille), c.Comparateur);
    EXPECT_EQ(GetStringReprType(c.Infos, c.Taille), nullptr);
  }
}

TEST(SerialiseursTypes, DeclaredAttributesWinOverTheKindRules)
{
  const TTypeInfo* infos = InfoTypeDe<TypeNumeroInverse>();
  ASSERT_EQ(infos, &TDeclarationType<TypeNumeroInverse>::Info);
  TComparateur_ comparer = GetComparateurType(infos, sizeof(TypeNumeroInverse));
  EXPECT_EQ(comparer, &ComparerInverse);
  TypeNumeroInverse un{1}, deux{2};
  EXPECT_EQ(comparer(&un, &deux), 1);
  // No serialiser declared: the kind rule of a 32-bit integer applies.
  EXPECT_EQ(GetSerialiseurType(infos, sizeof(TypeNumeroInverse)), &S::SerialiserInteger);
  TClassStringReprDecl repr = GetStringReprType(infos, sizeof(TypeNumeroInverse));
  ASSERT_EQ(repr, &TStringReprNumero::InfoDecl);
  EXPECT_EQ(repr->ToStringRepr(&deux), u"n2");
  EXPECT_FALSE(repr->FromStrinRepr(&deux, u"n3"));
  EXPECT_EQ(deux.Valeur, 2);
}

TEST(SerialiseursTypes, AnAnswerIsKeptEvenWhenNoneAndALateDeclarationIsRefused)
{
  static constexpr TTypeInfo infos{TypeGenre::tkRecord, "TypeSansService"};
  TInfosGlobalesComparateurs::Finaliser(); // a fresh cache, whatever ran before
  EXPECT_FALSE(TInfosGlobalesComparateurs::Connait(&infos));
  EXPECT_EQ(GetComparateurType(&infos, 8), nullptr);
  EXPECT_TRUE(TInfosGlobalesComparateurs::Connait(&infos));
  EXPECT_EQ(GetComparateurType(&infos, 8), nullptr);

  static constexpr DefaultComparer attribut{&TComparerInverse::InfoDecl};
  try
  {
    DeclarerAttributsType(&infos, TAttributsType{nullptr, &attribut, nullptr});
    FAIL() << "declared after the registry answered";
  }
  catch (const EInvalidOperation& e)
  {
    EXPECT_EQ(e.Message(),
              u"Les attributs du type TypeSansService sont déclarés après que ses services ont été demandés");
  }
  EXPECT_EQ(GetComparateurType(&infos, 8), nullptr);
}

TEST(SerialiseursTypes, ConflictingDeclarationsOfOneTypeAreRefused)
{
  static constexpr TTypeInfo infos{TypeGenre::tkRecord, "TypeDeclareDeuxFois"};
  static constexpr DefaultComparer attribut{&TComparerInverse::InfoDecl};
  const TAttributsType attributs{nullptr, &attribut, nullptr};
  EXPECT_EQ(DeclarerAttributsType(&infos, attributs), &infos);
  EXPECT_EQ(DeclarerAttributsType(&infos, attributs), &infos); // the same again: nothing
  EXPECT_THROW(DeclarerAttributsType(&infos, TAttributsType{}), EInvalidOperation);
  EXPECT_EQ(GetComparateurType(&infos, 4), &ComparerInverse);
}

TEST(SerialiseursTypes, TheCachesAreRebuiltWithTheirRegistrationsAfterFinalisation)
{
  EXPECT_EQ(GetComparateurType(TypeInfo<Cardinal>(), 4), &C::ComparerCardinal);
  EXPECT_EQ(GetComparateurType(InfoTypeDe<TypeNumeroInverse>(), 4), &ComparerInverse);
  TInfosGlobalesComparateurs::Finaliser();
  EXPECT_FALSE(TInfosGlobalesComparateurs::Connait(TypeInfo<Cardinal>()));
  EXPECT_EQ(GetComparateurType(TypeInfo<Cardinal>(), 4), &C::ComparerCardinal);
  EXPECT_EQ(GetComparateurType(InfoTypeDe<TypeNumeroInverse>(), 4), &ComparerInverse);
}

namespace {
struct CasComparaison
{
  const char* Nom;
  Integer Resultat;
  Integer Attendu;
};

template <class T>
Integer Comparer(TComparateur_ c, T a, T b)
{
  return c(&a, &b);
}

// 2013-03-03, 2013-03-28, 2012-12-31, 2013-01-01 as day counts.
constexpr TDateTime Mars3 = 41336;
constexpr TDateTime Mars28 = 41361;
constexpr TDateTime Decembre31 = 41274;
constexpr TDateTime Janvier1 = 41275;
} // namespace

TEST(SerialiseursTypes, ComparersOrderAsTheirValues)
{
  const String abc = u"abc", ABC = u"ABC", eleve = u"élève", ELEVE = u"ÉLÈVE", a = u"a", B = u"B";
  const String Etude = u"Étude", fable = u"fable", Fable = u"Fable";
  const TGUID g1 = "{00000001-0000-0000-0000-000000000000}"_guid;
  const TGUID g2 = "{00000100-0000-0000-0000-000000000000}"_guid; // above in value, below in memory order
  int objets[2];
  const CasComparaison cas[] = {
    {"Texte ignores case", C::ComparerTexte(&abc, &ABC), 0},
    {"Texte ignores the case of accented letters", C::ComparerTexte(&eleve, &ELEVE), 0},
    {"Texte orders ignoring case", C::ComparerTexte(&a, &B), -1},
    {"Texte orders ignoring case, reversed", C::ComparerTexte(&B, &a), 1},
    {"Texte sorts an accented capital with its letter", C::ComparerTexte(&Etude, &fable), -1},
    {"String keeps case", C::ComparerString(&abc, &ABC) != 0, 1},
    {"String equal", C::ComparerString(&abc, &abc), 0},
    {"String orders letters before case", C::ComparerString(&a, &B), -1},
    {"String sorts an accented capital with its letter", C::ComparerString(&Etude, &Fable), -1},
    {"Mois within a month", Comparer(&C::ComparerMois, Mars3, Mars28), 0},
    {"Mois across a year", Comparer(&C::ComparerMois, Decembre31, Janvier1), -1},
    {"Mois after", Comparer(&C::ComparerMois, Janvier1, Decembre31), 1},
    {"Mois ignores the time", Comparer(&C::ComparerMois, Mars3 + 0.99, Mars3 + 0.01), 0},
    {"Mois before 1899", Comparer(&C::ComparerMois, -1.0, 0.0), 0},
    {"Mois before 1899, a month apart", Comparer(&C::ComparerMois, -31.0, 0.0), -1},
    {"Real within tolerance", Comparer(&C::ComparerReal, 1.0, 1.0 + 1e-13), 0},
    {"Real near zero", Comparer(&C::ComparerReal, 0.0, 5e-13), 0},
    {"Real beyond tolerance", Comparer(&C::ComparerReal, 1.0, 1.0 + 1e-9), -1},
    {"Real large values", Comparer(&C::ComparerReal, 1e6 + 1e-7, 1e6), 0},
    {"Double exact", Comparer(&C::ComparerDouble, 1.0, 1.0 + 1e-13), -1},
    {"Double equal", Comparer(&C::ComparerDouble, 2.5, 2.5), 0},
    {"Double above", Comparer(&C::ComparerDouble, 3.0, 2.5), 1},
    {"Date exact", Comparer(&C::ComparerDate, Mars3 + 0.5, Mars3 + 0.25), 1},
    {"Cardinal unsigned", Comparer<Cardinal>(&C::ComparerCardinal, 0xFFFFFFFFu, 1), 1},
    {"Integer signed", Comparer<Integer>(&C::ComparerInteger, -1, 1), -1},
    {"LongInt signed", Comparer<Integer>(&C::ComparerLongInt, 5, -5), 1},
    {"ShortInt signed", Comparer<ShortInt>(&C::ComparerShortInt, -1, 1), -1},
    {"SmallInt signed", Comparer<SmallInt>(&C::ComparerSmallInt, -300, 2), -1},
    {"Byte unsigned", Comparer<Byte>(&C::ComparerByte, 200, 3), 1},
    {"Word unsigned", Comparer<Word>(&C::ComparerWord, 60000, 3), 1},
    {"Char by code", Comparer<Char>(&C::ComparerChar, u'a', u'B'), 1},
    {"AnsiChar unsigned", Comparer<AnsiChar>(&C::ComparerAnsiChar, '\xE9', 'z'), 1},
    {"Boolean", Comparer<Boolean>(&C::ComparerBoolean, false, true), -1},
    {"Int64", Comparer<Int64>(&C::ComparerInt64, -(Int64(1) << 40), 1), -1},
    {"TGUID memory order", Comparer(&C::ComparerTGUID, g1, g2), 1},
    {"TObject addresses", Comparer<const void*>(&C::ComparerTObject, &objets[0], &objets[1]), -1},
  };
  for (const CasComparaison& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.Resultat, c.Attendu);
  }
  // A value that is no date has no month.
  EXPECT_THROW(Comparer(&C::ComparerMois, std::nan(""), Mars3), EConvertError);
}

TEST(SerialiseursTypes, ShortStringComparersUseTheAnsiText)
{
  ShortString a, b;
  ChaineVersShortString(u"élève", a);
  ChaineVersShortString(u"ÉLÈVE", b);
  EXPECT_EQ(C::ComparerShortTexte(&a, &b), 0);
  EXPECT_NE(C::ComparerShortString(&a, &b), 0);
  ChaineVersShortString(u"élèves", b);
  EXPECT_EQ(C::ComparerShortTexte(&a, &b), -1);
  ChaineVersShortString(u"Fable", b);
  EXPECT_EQ(C::ComparerShortTexte(&a, &b), -1);
  EXPECT_EQ(C::ComparerShortString(&a, &b), -1);
}

TEST(SerialiseursTypes, ShortStringsHoldTheAnsiCodePageAndAtMost255Characters)
{
  ShortString s;
  ChaineVersShortString(u"é€Ω", s);
  ASSERT_EQ(s.Longueur, 3);
  EXPECT_EQ(Byte(s.Caracteres[0]), 0xE9);
  EXPECT_EQ(Byte(s.Caracteres[1]), 0x80);
  EXPECT_EQ(s.Caracteres[2], '?'); // not in the code page
  EXPECT_EQ(ShortStringVersChaine(s), u"é€?");
  ChaineVersShortString(String(300, u'x'), s);
  EXPECT_EQ(s.Longueur, 255);
}

namespace {
// Writes the value with the serialiser, reads it back into `lu`.
template <class T>
Integer AllerRetour(TSerialiseur_ serialiseur, T valeur, T& lu)
{
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  const Integer ecrit = serialiseur(TypeModeSerialisation::mSerialise, &valeur, f->TypesSimples());
  f->Rembobiner();
  const Integer relu = serialiseur(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples());
  EXPECT_EQ(ecrit, relu);
  return relu;
}

template <class T>
void VerifierAllerRetour(const char* nom, TSerialiseur_ serialiseur, T valeur, Integer taille)
{
  SCOPED_TRACE(nom);
  T lu{};
  EXPECT_EQ(AllerRetour(serialiseur, valeur, lu), taille);
  EXPECT_EQ(lu, valeur);
}
} // namespace

TEST(SerialiseursTypes, SerialisersWriteAndReadBackEachValue)
{
  VerifierAllerRetour<Boolean>("Bool", &S::SerialiserBool, true, 1);
  VerifierAllerRetour<Char>("Char", &S::SerialiserChar, u'é', 2);
  VerifierAllerRetour<ShortInt>("ShortInt", &S::SerialiserShortInt, -5, 1);
  VerifierAllerRetour<SmallInt>("SmallInt", &S::SerialiserSmallInt, -300, 2);
  VerifierAllerRetour<Integer>("LongInt", &S::SerialiserLongInt, -70000, 4);
  VerifierAllerRetour<Int64>("Int64", &S::SerialiserInt64, Int64(1) << 40, 8);
  VerifierAllerRetour<Integer>("Integer", &S::SerialiserInteger, 123456, 4);
  VerifierAllerRetour<Byte>("Byte", &S::SerialiserByte, 250, 1);
  VerifierAllerRetour<Word>("Word", &S::SerialiserWord, 60000, 2);
  VerifierAllerRetour<Cardinal>("LongWord", &S::SerialiserLongWord, 0xFFFFFFF0u, 4);
  VerifierAllerRetour<Cardinal>("Cardinal", &S::SerialiserCardinal, 0xFFFFFFF1u, 4);
  VerifierAllerRetour<Single>("Single", &S::SerialiserSingle, 1.5f, 4);
  VerifierAllerRetour<Double>("Double", &S::SerialiserDouble, 3.25, 8);
  VerifierAllerRetour<Double>("Extended", &S::SerialiserExtended, 4.5, 8);
  VerifierAllerRetour<Double>("Real", &S::SerialiserReal, -7.75, 8);
  VerifierAllerRetour<TDateTime>("TDateTime", &S::SerialiserTDateTime, Mars3 + 0.5, 8);
  VerifierAllerRetour<TGUID>("GUID", &S::SerialiserGUID, "{9F05F894-1D75-4419-9290-49726A62FAA8}"_guid, 16);
  VerifierAllerRetour<String>("String", &S::SerialiserString, u"Élève", 4 + 10);
}

TEST(SerialiseursTypes, EachSerialiserUsesTheFormatterPairOfItsType)
{
  struct Cas
  {
    TSerialiseur_ Serialiseur;
    const char* Operation;
  };
  // The pairs that forward to their twins show as the twin.
  const Cas cas[] = {{&S::SerialiserInteger, "LongInt"},     {&S::SerialiserCardinal, "LongWord"},
                     {&S::SerialiserReal, "Double"},         {&S::SerialiserExtended, "Extended"},
                     {&S::SerialiserTDateTime, "TDateTime"}, {&S::SerialiserTClass, "String"}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Operation);
    Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
    Byte valeur[16] = {};
    c.Serialiseur(TypeModeSerialisation::mSerialise, valeur, f->TypesSimples());
    ASSERT_EQ(f->Journal.size(), 1u);
    EXPECT_EQ(f->Journal[0], c.Operation);
  }
}

TEST(SerialiseursTypes, ReadingAStringReplacesTheVariable)
{
  String lu = u"ancien contenu";
  AllerRetour<String>(&S::SerialiserString, u"neuf", lu);
  EXPECT_EQ(lu, u"neuf");
}

TEST(SerialiseursTypes, ShortStringsGoAsStringsAndComeBackCutTo255)
{
  ShortString s, lu;
  ChaineVersShortString(u"Salle été", s);
  EXPECT_EQ(AllerRetour(&S::SerialiserShortString, s, lu), 4 + 2 * 9);
  EXPECT_EQ(ShortStringVersChaine(lu), u"Salle été");

  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  f->EcrireString(String(300, u'y'));
  f->Rembobiner();
  EXPECT_EQ(S::SerialiserShortString(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples()), 4 + 600);
  EXPECT_EQ(lu.Longueur, 255);
  EXPECT_EQ(ShortStringVersChaine(lu), String(255, u'y'));
}

TEST(SerialiseursTypes, AFailedShortStringReadLeavesTheValue)
{
  ShortString lu;
  ChaineVersShortString(u"garde", lu);
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  EXPECT_EQ(S::SerialiserShortString(TypeModeSerialisation::mDeserialise, &lu, f->TypesSimples()), -1);
  EXPECT_EQ(ShortStringVersChaine(lu), u"garde");
}

TEST(SerialiseursTypes, ClassReferencesGoByTheirMetaInformation)
{
  TClass lu = nullptr;
  EXPECT_GT(AllerRetour<TClass>(&S::SerialiserTClass, &TObjetInterfacable::InfoClasse, lu), 0);
  EXPECT_EQ(lu, &TObjetInterfacable::InfoClasse);
}
