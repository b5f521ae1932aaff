#include "invocation/formats/BinaryFormatter.h"

#include "foundation/containers/TableauIndices.h"
#include "foundation/serialisation/FluxSerialisable.h"
#include "foundation/typed/TableauxTypes.h"
#include "invocation/formats/ObjetsEssai_test.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {
std::string Hex(TStream* flux)
{
  static const char* chiffres = "0123456789ABCDEF";
  auto* memoire = dynamic_cast<TMemoryStream*>(flux);
  std::string hex;
  for (Int64 i = 0; i < memoire->GetSize(); ++i)
  {
    hex += chiffres[memoire->Memory()[i] >> 4];
    hex += chiffres[memoire->Memory()[i] & 15];
  }
  return hex;
}

std::string SansEspaces(std::string texte)
{
  std::erase(texte, ' ');
  return texte;
}

std::vector<Byte> Octets(std::string hex)
{
  hex = SansEspaces(hex);
  std::vector<Byte> octets;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    octets.push_back(static_cast<Byte>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return octets;
}

// A formatter reading the given bytes from its own memory stream.
template <class F = TBinaryFormatter>
Possede<F> Lecteur(const std::vector<Byte>& octets, Boolean exceptions = true)
{
  auto flux = Creer<TMemoryStream>();
  flux->WriteBuffer(octets.data(), static_cast<Integer>(octets.size()));
  flux->SetPosition(0);
  return CreerPossede<F>(TEncoding::UTF8(), exceptions, flux, true);
}

template <class F = TBinaryFormatter>
Possede<F> Relecteur(F& ecrivain, Boolean exceptions = true)
{
  auto* memoire = dynamic_cast<TMemoryStream*>(ecrivain.GetFlux());
  return Lecteur<F>(std::vector<Byte>(memoire->Memory(), memoire->Memory() + memoire->GetSize()), exceptions);
}

std::string Nom(StringView nom)
{
  std::string hex;
  char tampon[3];
  const std::string utf8 = ChaineVersUtf8(nom);
  snprintf(tampon, sizeof tampon, "%02X", static_cast<unsigned>(utf8.size()));
  hex = std::string(tampon) + "000000";
  for (unsigned char c : utf8)
  {
    snprintf(tampon, sizeof tampon, "%02X", c);
    hex += tampon;
  }
  return hex;
}

class TSansMetaInfo : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TSansMetaInfo, TObjetInterfacable)
  TSansMetaInfo() : TObjetInterfacable(false) {}
};

// Made free-on-last-release by its factory.
class TEssaiLibre : public TEssaiPoint
{
  XI_DECLARER_CLASSE(TEssaiLibre, TEssaiPoint)
  using TEssaiPoint::TEssaiPoint;
};

class TInstanciateurLibre : public TCustomInstanciateur
{
  XI_DECLARER_CLASSE(TInstanciateurLibre, TCustomInstanciateur)
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override { return Creer<TEssaiLibre>(true); }
};

class BinaryFormatter : public ::testing::Test
{
protected:
  void SetUp() override { DeclarerClassesEssai(); }
  void TearDown() override { EXPECT_EQ(TEssaiPoint::Vivants, 0) << "an object was lost or freed twice"; }
};

// A node with a child, an annex stream and a value of every typed kind.
TEssaiNoeud* CreerNoeud()
{
  auto* noeud = Creer<TEssaiNoeud>();
  noeud->X = -7;
  noeud->Nom = u"nœud";
  noeud->Poids = 1.25;
  noeud->Precis = -3.0e-310;
  noeud->Guid = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;
  noeud->Classe = &TEssaiPoint::InfoClasse;
  noeud->Couleur = TypeCouleurEssai::Bleu;
  noeud->Couleurs = 0b101;
  noeud->Etiquettes = {u"a", u"", u"été"};
  noeud->Annexe = Creer<TFluxSerialisable>();
  noeud->Annexe->WriteBuffer("0123456789", 10);
  noeud->Annexe->SetPosition(4);
  auto* enfant = Creer<TEssaiPoint>();
  enfant->X = 42;
  enfant->Nom = u"enfant";
  noeud->Enfant = enfant;
  return noeud;
}
} // namespace

TEST_F(BinaryFormatter, ByteImagesOfEveryKindOfValue)
{
  using Ecriture = std::function<void(TBinaryFormatter&)>;
  struct Cas
  {
    const char* Valeur;
    Boolean AvecTaille; // the sized variant
    Ecriture Ecrire;
    std::string Hex;
  };
  const Boolean vrai = true;
  const TypeCouleurEssai bleu = TypeCouleurEssai::Bleu;
  static constexpr TTypeInfo element3a12{TypeGenre::tkInteger, "TypeDe3A12", TypeOrdinal::otUByte, 3, 12};
  static constexpr TTypeInfo ensemble3a12 = InfoTypeEnsemble("TypeEnsemble3A12", &element3a12);
  static constexpr TTypeInfo element0a255{TypeGenre::tkInteger, "Byte", TypeOrdinal::otUByte, 0, 255};
  static constexpr TTypeInfo ensemble0a255 = InfoTypeEnsemble("TypeEnsembleOctets", &element0a255);
  static constexpr TTypeInfo tableauEntiers = InfoTypeTableauDynamique<std::vector<Integer>>("TArrayOfInteger",
                                                                                             TypeInfo<Integer>());
  const Byte element3[2] = {0x08, 0x00};
  const Byte elements3et12[2] = {0x08, 0x10};
  Byte extremes[32] = {};
  extremes[0] = 0x01;
  extremes[31] = 0x80;
  const std::vector<Integer> vide, troisEntiers{1, 2, 3}, unEntier{7};
  const TGUID guid = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;
  const std::string hexGuid = "33221100 5544 7766 8899AABBCCDDEEFF";

  const Cas cas[] = {
    {"Boolean", false, [](auto& f) { f.EcrireBool(true); }, "01"},
    {"Boolean, typed", false, [&](auto& f) { f.Write(&vrai, TypeInfo<Boolean>()); }, "01000000"},
    {"Char é", false, [](auto& f) { f.EcrireChar(u'é'); }, "E900"},
    {"ShortInt -2", false, [](auto& f) { f.EcrireShortInt(-2); }, "FE"},
    {"SmallInt -2", false, [](auto& f) { f.EcrireSmallInt(-2); }, "FEFF"},
    {"Integer", false, [](auto& f) { f.EcrireInteger(0x12345678); }, "78563412"},
    {"Int64", false, [](auto& f) { f.EcrireInt64(0x0102030405060708); }, "0807060504030201"},
    {"Byte", false, [](auto& f) { f.EcrireByte(0xAB); }, "AB"},
    {"Word", false, [](auto& f) { f.EcrireWord(0x1234); }, "3412"},
    {"Cardinal", false, [](auto& f) { f.EcrireEntier(0xDEADBEEF); }, "EFBEADDE"},
    {"Single 1", false, [](auto& f) { f.EcrireSingle(1.0f); }, "0000803F"},
    {"Double 1", false, [](auto& f) { f.EcrireDouble(1.0); }, "000000000000F03F"},
    {"Extended 1", false, [](auto& f) { f.EcrireExtended(1.0); }, "0000000000000080 FF3F"},
    {"Extended -2.5", false, [](auto& f) { f.EcrireExtended(-2.5); }, "00000000000000A0 00C0"},
    {"TDateTime 1.5", false, [](auto& f) { f.EcrireTDateTime(1.5); }, "000000000000F83F"},
    {"empty string", false, [](auto& f) { f.EcrireChaine(u""); }, "00000000"},
    {"abc", false, [](auto& f) { f.EcrireChaine(u"abc"); }, "03000000 616263"},
    {"é", false, [](auto& f) { f.EcrireChaine(u"é"); }, "02000000 C3A9"},
    {"no class", false, [](auto& f) { f.EcrireClasse(nullptr); }, "03000000 4E494C"},
    {"a class", false, [](auto& f) { f.EcrireClasse(&TEssaiPoint::InfoClasse); }, Nom(u"TESSAIPOINT")},
    {"GUID", false, [&](auto& f) { f.EcrireGUID(guid); }, hexGuid},
    {"enumeration", false, [&](auto& f) { f.Write(&bleu, &InfoTypeCouleurEssai); }, "02000000"},
    {"set 3..12 of 3", false, [&](auto& f) { f.Write(element3, &ensemble3a12); }, "0800"},
    {"set 3..12 of 3, 12", false, [&](auto& f) { f.Write(elements3et12, &ensemble3a12); }, "0810"},
    {"set 0..255 of 0, 255", false, [&](auto& f) { f.Write(extremes, &ensemble0a255); },
     "01" + std::string(60, '0') + "80"},
    {"empty array", false, [&](auto& f) { f.Write(&vide, &tableauEntiers); }, "00000000"},
    {"three Integers", false, [&](auto& f) { f.Write(&troisEntiers, &tableauEntiers); },
     "03000000 01000000 02000000 03000000"},
    {"stream at its end", false,
     [](auto& f) {
       TMemoryStream s;
       s.WriteBuffer("xyz", 3);
       f.EcrireFlux(&s);
     },
     "03000000 78797A"},
    {"nil object", false, [](auto& f) { f.EcrireObjet(nullptr, &TFSComplet::InfoFormat); }, "03000000 4E494C"},
    {"object", false,
     [](auto& f) {
       auto* point = Creer<TEssaiPoint>();
       point->X = 5;
       point->Nom = u"a";
       f.EcrireInstance(point, &TFSComplet::InfoFormat);
       Liberer(point);
     },
     Nom(u"TESSAIPOINT") + "05000000 01000000 61"},
    {"element, ignored", false,
     [](auto& f) {
       f.DebutElement(u"x");
       f.EcrireByte(1);
       f.FinElement();
     },
     "01"},
    {"Boolean", true, [](auto& f) { f.EcrireBool(true); }, "01000000 01"},
    {"Extended 1", true, [](auto& f) { f.EcrireExtended(1.0); }, "0A000000 0000000000000080FF3F"},
    {"GUID", true, [&](auto& f) { f.EcrireGUID(guid); }, "10000000" + hexGuid},
    {"abc", true, [](auto& f) { f.EcrireChaine(u"abc"); }, "03000000 616263"},
    {"no class", true, [](auto& f) { f.EcrireClasse(nullptr); }, "03000000 4E494C"},
    {"enumeration", true, [&](auto& f) { f.Write(&bleu, &InfoTypeCouleurEssai); }, "04000000 02000000"},
    {"set 3..12 of 3", true, [&](auto& f) { f.Write(element3, &ensemble3a12); }, "02000000 0800"},
    {"one Integer", true, [&](auto& f) { f.Write(&unEntier, &tableauEntiers); }, "04000000 01000000 04000000 07000000"},
    {"element", true,
     [](auto& f) {
       f.DebutElement(u"x");
       f.EcrireWord(0x1234);
       f.FinElement();
     },
     "06000000 02000000 3412"},
    {"nested elements", true,
     [](auto& f) {
       f.DebutElement(u"a");
       f.EcrireByte(1);
       f.DebutElement(u"b");
       f.EcrireByte(2);
       f.FinElement();
       f.FinElement();
     },
     "0E000000 01000000 01 05000000 01000000 02"},
    {"stream", true,
     [](auto& f) {
       TMemoryStream s;
       s.WriteBuffer("xyz", 3);
       f.EcrireFlux(&s);
     },
     "03000000 78797A"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.Valeur) + (c.AvecTaille ? " (sized)" : ""));
    Possede<TBinaryFormatter> f = c.AvecTaille ? Possede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>())
                                               : CreerPossede<TBinaryFormatter>();
    c.Ecrire(*f);
    EXPECT_EQ(Hex(f->GetFlux()), SansEspaces(c.Hex));
  }
}

TEST_F(BinaryFormatter, EverySimpleTypeComesBackAsWritten)
{
  for (Boolean avecTaille : {false, true})
  {
    SCOPED_TRACE(avecTaille ? "sized" : "plain");
    Possede<TBinaryFormatter> f = avecTaille ? Possede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>())
                                             : CreerPossede<TBinaryFormatter>();
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const Double inf = std::numeric_limits<Double>::infinity();
    const std::vector<Double> reels = {0.0,      -0.0, 1.0 / 3, -1e308, std::numeric_limits<Double>::denorm_min(),
                                       2.2e-308, inf,  -inf,    nan};
    f->EcrireBool(true);
    f->EcrireBool(false);
    f->EcrireChar(u'\uFFFF');
    f->EcrireShortInt(-128);
    f->EcrireSmallInt(-32768);
    f->EcrireLongInt(std::numeric_limits<Integer>::min());
    f->EcrireInteger(std::numeric_limits<Integer>::max());
    f->EcrireInt64(std::numeric_limits<Int64>::min());
    f->EcrireByte(255);
    f->EcrireWord(65535);
    f->EcrireLongWord(0xFFFFFFFF);
    f->EcrireCardinal(123456789);
    f->EcrireSingle(-1.5e-40f); // a denormal single
    for (Double r : reels)
    {
      f->EcrireDouble(r);
      f->EcrireExtended(r);
    }
    f->EcrireReal(6.02e23);
    f->EcrireTDateTime(45000.75);
    f->EcrireString(u"Ça va ? \U0001F600");

    Possede<TBinaryFormatter> l = avecTaille ? Possede<TBinaryFormatter>(Relecteur<TBinaryFormatterWithSize>(
                                                 static_cast<TBinaryFormatterWithSize&>(*f)))
                                             : Relecteur(*f);
    Boolean b1 = false, b2 = true;
    Char c = 0;
    ShortInt si = 0;
    SmallInt sm = 0;
    Integer li = 0, i = 0;
    Int64 i64 = 0;
    Byte by = 0;
    Word w = 0;
    Cardinal lw = 0, ca = 0;
    Single s = 0;
    Double re = 0, dt = 0;
    String chaine;
    EXPECT_EQ(l->LireBool(b1), avecTaille ? 5 : 1);
    l->LireBool(b2);
    l->LireChar(c);
    l->LireShortInt(si);
    l->LireSmallInt(sm);
    l->LireLongInt(li);
    l->LireInteger(i);
    l->LireInt64(i64);
    l->LireByte(by);
    l->LireWord(w);
    l->LireLongWord(lw);
    l->LireCardinal(ca);
    l->LireSingle(s);
    EXPECT_TRUE(b1);
    EXPECT_FALSE(b2);
    EXPECT_EQ(c, u'\uFFFF');
    EXPECT_EQ(si, -128);
    EXPECT_EQ(sm, -32768);
    EXPECT_EQ(li, std::numeric_limits<Integer>::min());
    EXPECT_EQ(i, std::numeric_limits<Integer>::max());
    EXPECT_EQ(i64, std::numeric_limits<Int64>::min());
    EXPECT_EQ(by, 255);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(lw, 0xFFFFFFFFu);
    EXPECT_EQ(ca, 123456789u);
    EXPECT_EQ(std::bit_cast<Cardinal>(s), std::bit_cast<Cardinal>(-1.5e-40f));
    for (Double r : reels)
    {
      Double d = 7, e = 7;
      l->LireDouble(d);
      l->LireExtended(e);
      // Bit for bit: the sign of zero and the NaN survive.
      EXPECT_EQ(std::bit_cast<UInt64>(d), std::bit_cast<UInt64>(r)) << r;
      EXPECT_EQ(std::bit_cast<UInt64>(e), std::bit_cast<UInt64>(r)) << r;
    }
    l->LireReal(re);
    l->LireTDateTime(dt);
    EXPECT_EQ(l->LireString(chaine), 4 + 13);
    EXPECT_EQ(re, 6.02e23);
    EXPECT_EQ(dt, 45000.75);
    EXPECT_EQ(chaine, u"Ça va ? \U0001F600");
    EXPECT_EQ(l->GetFlux()->Restant(), 0);
  }
}

TEST_F(BinaryFormatter, ExtendedImagesRoundToTheNearestDouble)
{
  struct Cas
  {
    const char* Image; // mantissa then sign and exponent, little-endian
    Double Attendu;
  };
  const Double plusPetitNormal = std::numeric_limits<Double>::min();
  const Double plusPetitDenormal = std::numeric_limits<Double>::denorm_min();
  const Cas cas[] = {
    // 1 + 2^-63: below half a unit of the double's last place.
    {"0100000000000080 FF3F", 1.0},
    // Exactly half: to even (down here, up when the last kept bit is 1).
    {"0004000000000080 FF3F", 1.0},
    {"000C000000000080 FF3F", 1.0 + 2 * std::numeric_limits<Double>::epsilon()},
    {"0104000000000080 FF3F", 1.0 + std::numeric_limits<Double>::epsilon()},
    // All ones: carries into the next power of two.
    {"FFFFFFFFFFFFFFFF FF3F", 2.0},
    // Beyond the double range, and far below it.
    {"0000000000000080 FF7F", std::numeric_limits<Double>::infinity()},
    {"0000000000000080 0044", std::numeric_limits<Double>::infinity()},
    {"0000000000000080 0080", -0.0},
    {"0000000000000080 0100", 0.0},
    // 2^-1075 is half the smallest denormal: to even, zero; a bit more: up.
    {"0000000000000080 CC3B", 0.0},
    {"0100000000000080 CC3B", plusPetitDenormal},
    // Just under the smallest normal rounds up to it.
    {"FFFFFFFFFFFFFFFF 003C", plusPetitNormal},
    // An extended denormal (exponent 0) is tiny: zero.
    {"0100000000000000 0000", 0.0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Image);
    const std::vector<Byte> image = Octets(c.Image);
    const Double d = ExtendedVersDouble(image.data());
    EXPECT_EQ(std::bit_cast<UInt64>(d), std::bit_cast<UInt64>(c.Attendu));
  }
  // Exact the other way: the smallest denormal double, and the largest one.
  Byte image[10];
  DoubleVersExtended(plusPetitDenormal, image);
  EXPECT_EQ(std::vector<Byte>(image, image + 10), Octets("0000000000000080 CD3B"));
  DoubleVersExtended(std::numeric_limits<Double>::max(), image);
  EXPECT_EQ(std::vector<Byte>(image, image + 10), Octets("00F8FFFFFFFFFFFF FE43"));
  DoubleVersExtended(-std::numeric_limits<Double>::infinity(), image);
  EXPECT_EQ(std::vector<Byte>(image, image + 10), Octets("0000000000000080 FFFF"));
  EXPECT_TRUE(std::isnan(ExtendedVersDouble(Octets("0000000000000040 FF7F").data())));
}

TEST_F(BinaryFormatter, TypedValuesComeBackAndRefuseOutOfRangeImages)
{
  auto f = CreerPossede<TBinaryFormatter>();
  TypeCouleurEssai couleur = TypeCouleurEssai::Vert;
  Byte couleurs = 0b110;
  std::vector<String> chaines{u"x", u"yz"};
  const Boolean vrai = true;
  f->Write(&couleur, &InfoTypeCouleurEssai);
  f->Write(&couleurs, &InfoTypeEnsembleCouleursEssai);
  f->Write(&chaines, &InfoTypeTableauChainesEssai);
  f->Write(&vrai, TypeInfo<Boolean>());
  auto l = Relecteur(*f);
  TypeCouleurEssai c2 = TypeCouleurEssai::Rouge;
  Byte e2 = 0;
  std::vector<String> t2{u"a", u"b", u"c"};
  Boolean b2 = false;
  EXPECT_EQ(l->Read(&c2, &InfoTypeCouleurEssai), 4);
  EXPECT_EQ(l->Read(&e2, &InfoTypeEnsembleCouleursEssai), 1);
  EXPECT_EQ(l->Read(&t2, &InfoTypeTableauChainesEssai), 4 + 5 + 6);
  EXPECT_EQ(l->Read(&b2, TypeInfo<Boolean>()), 4);
  EXPECT_EQ(c2, TypeCouleurEssai::Vert);
  EXPECT_EQ(e2, 0b110);
  EXPECT_EQ(t2, chaines);
  EXPECT_TRUE(b2);

  // Out of range on reading: raised whatever the option.
  for (Boolean exceptions : {true, false})
  {
    TypeCouleurEssai c = TypeCouleurEssai::Vert;
    try
    {
      Lecteur(Octets("03000000"), exceptions)->Read(&c, &InfoTypeCouleurEssai);
      FAIL();
    }
    catch (const ERangeError& e)
    {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
    EXPECT_EQ(c, TypeCouleurEssai::Vert);
    Byte e = 0;
    EXPECT_THROW(Lecteur(Octets("08"), exceptions)->Read(&e, &InfoTypeEnsembleCouleursEssai), ERangeError);
    Boolean b = false;
    EXPECT_THROW(Lecteur(Octets("02000000"), exceptions)->Read(&b, TypeInfo<Boolean>()), ERangeError);
  }
  // Out of range on writing: raised with the option, written without it.
  const auto horsBornes = static_cast<TypeCouleurEssai>(7);
  try
  {
    CreerPossede<TBinaryFormatter>()->Write(&horsBornes, &InfoTypeCouleurEssai);
    FAIL();
  }
  catch (const ERangeError& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
  auto tolerant = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), false, nullptr, false);
  EXPECT_EQ(tolerant->Write(&horsBornes, &InfoTypeCouleurEssai), 4);
  const Byte ensembleHorsBornes = 0x80;
  EXPECT_EQ(tolerant->Write(&ensembleHorsBornes, &InfoTypeEnsembleCouleursEssai), 1);
  EXPECT_EQ(Hex(tolerant->GetFlux()), "0700000080");
  EXPECT_THROW(CreerPossede<TBinaryFormatter>()->Write(&ensembleHorsBornes, &InfoTypeEnsembleCouleursEssai),
               ERangeError);

  // An array whose count fails to read keeps its elements.
  std::vector<String> garde{u"reste"};
  EXPECT_EQ(Lecteur(Octets("0100"), false)->Read(&garde, &InfoTypeTableauChainesEssai), -1);
  EXPECT_EQ(garde, std::vector<String>{u"reste"});

  // Elements without type information: refused before anything moves.
  static constexpr TTypeInfo sansElements = InfoTypeTableauDynamique<std::vector<Integer>>("TArrayOfMystere", nullptr);
  std::vector<Integer> t;
  try
  {
    f->Write(&t, &sansElements);
    FAIL();
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"Les éléments d'un tableau de type TArrayOfMystere n'ont pas d'informations de type à "
                           u"l'exécution");
  }
  EXPECT_THROW(Lecteur(Octets("00000000"))->Read(&t, &sansElements), Exception);
}

TEST_F(BinaryFormatter, GuidsClassesAndStreamsComeBack)
{
  auto f = CreerPossede<TBinaryFormatter>();
  const TGUID guid = TGUID::Nouveau();
  f->EcrireGUID(guid);
  f->EcrireTClass(&TEssaiNoeud::InfoClasse);
  f->EcrireTClass(nullptr);
  TMemoryStream vide, plein;
  plein.WriteBuffer("abcdef", 6);
  f->EcrireFlux(&vide);
  f->EcrireFlux(&plein);

  auto l = Relecteur(*f);
  TGUID g;
  TClass c1 = nullptr, c2 = &TObject::InfoClasse;
  EXPECT_EQ(l->LireGUID(g), 16);
  l->LireTClass(c1);
  l->LireTClass(c2);
  EXPECT_EQ(g, guid);
  EXPECT_EQ(c1, &TEssaiNoeud::InfoClasse);
  EXPECT_EQ(c2, nullptr);
  // Added at the target's position.
  TMemoryStream cible;
  cible.WriteBuffer("XY", 2);
  cible.SetPosition(1);
  EXPECT_EQ(l->LireFlux(&cible), 4);
  EXPECT_EQ(cible.GetSize(), 2);
  EXPECT_EQ(l->LireFlux(&cible), 10);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(cible.Memory()), 7), "Xabcdef");
}

TEST_F(BinaryFormatter, ASerialisableStreamKeepsItsBytesAndPosition)
{
  Possede<TFluxSerialisable> flux = CreerPossede<TFluxSerialisable>();
  flux->WriteBuffer("0123456789", 10);
  flux->SetPosition(4);
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireInstance(flux.get(), &TFSComplet::InfoFormat);
  EXPECT_EQ(flux->GetPosition(), 4);
  EXPECT_EQ(Hex(f->GetFlux()), Nom(u"TFLUXSERIALISABLE") + "0A000000" + "30313233343536373839" + "0400000000000000");

  auto l = Relecteur(*f);
  TObject* lu = l->LireInstance(&TFSComplet::InfoFormat);
  auto* relu = dynamic_cast<TFluxSerialisable*>(lu);
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->GetSize(), 10);
  EXPECT_EQ(relu->GetPosition(), 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(relu->Memory()), 10), "0123456789");
  Liberer(lu);
}

TEST_F(BinaryFormatter, ObjectsComeBackWithTheirNestedObjects)
{
  auto f = CreerPossede<TBinaryFormatterWithSize>();
  Possede<TEssaiNoeud> noeud(CreerNoeud());
  f->EcrireObjet(nullptr, &TFSComplet::InfoFormat);
  f->EcrireInstance(noeud.get(), &TFSComplet::InfoFormat);
  f->EcrireObjet(Intf<IInterface>(noeud->InterfaceDeBase()), &TFSComplet::InfoFormat);

  auto l = Relecteur(*f);
  EXPECT_FALSE(l->LireObjet(&TFSComplet::InfoFormat));
  for (int fois = 0; fois < 2; ++fois)
  {
    // Once as an instance, once as an interface.
    Intf<IInterface> interface;
    TObject* lu = fois == 0 ? l->LireInstance(&TFSComplet::InfoFormat)
                            : dynamic_cast<TObject*>((interface = l->LireObjet(&TFSComplet::InfoFormat)).Get());
    auto* relu = dynamic_cast<TEssaiNoeud*>(lu);
    ASSERT_NE(relu, nullptr);
    EXPECT_FALSE(relu->LibererSurZero());
    EXPECT_EQ(relu->X, -7);
    EXPECT_EQ(relu->Nom, u"nœud");
    EXPECT_EQ(relu->Poids, 1.25);
    EXPECT_EQ(relu->Precis, -3.0e-310);
    EXPECT_EQ(relu->Guid, noeud->Guid);
    EXPECT_EQ(relu->Classe, &TEssaiPoint::InfoClasse);
    EXPECT_EQ(relu->Couleur, TypeCouleurEssai::Bleu);
    EXPECT_EQ(relu->Couleurs, 0b101);
    EXPECT_EQ(relu->Etiquettes, noeud->Etiquettes);
    ASSERT_NE(relu->Annexe, nullptr);
    EXPECT_EQ(relu->Annexe->GetPosition(), 4);
    ASSERT_NE(relu->Enfant, nullptr);
    EXPECT_EQ(relu->Enfant->ClassType(), &TEssaiPoint::InfoClasse);
    EXPECT_EQ(relu->Enfant->X, 42);
    EXPECT_EQ(relu->Enfant->Nom, u"enfant");
    interface.Vider();
    LibererObjet(relu);
  }
  EXPECT_EQ(l->GetFlux()->Restant(), 0);
}

TEST_F(BinaryFormatter, TheSizedVariantSkipsAValueOfUnexpectedSize)
{
  auto f = CreerPossede<TBinaryFormatterWithSize>();
  f->EcrireInteger(0x11223344);
  f->EcrireWord(0x5566);
  f->DebutElement(u"a");
  f->EcrireInteger(1);
  f->EcrireInteger(2);
  f->FinElement();
  f->EcrireByte(9);
  EXPECT_EQ(f->FinElement(), -1); // none open: nothing written
  const Int64 taille = f->GetFlux()->GetSize();

  auto l = Relecteur(*f, false);
  Word w = 7;
  EXPECT_EQ(l->LireWord(w), -1); // 4 stored, 2 asked
  EXPECT_EQ(w, 7);
  EXPECT_EQ(l->GetFlux()->GetPosition(), 8); // after the Integer
  EXPECT_EQ(l->LireWord(w), 6);
  EXPECT_EQ(w, 0x5566);
  // Only the first value of the element is read: the rest is left behind.
  EXPECT_EQ(l->DebutLectureElement(u"a"), 4 + 16);
  EXPECT_EQ(l->Profondeur(), 1);
  Integer i = 0;
  l->LireInteger(i);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(l->FinLectureElement(), 0);
  EXPECT_EQ(l->FinLectureElement(), -1);
  Byte b = 0;
  l->LireByte(b);
  EXPECT_EQ(b, 9);
  EXPECT_EQ(l->GetFlux()->GetPosition(), taille);

  // With the option set, the mismatch raises.
  auto strict = Relecteur(*f);
  EXPECT_THROW(strict->LireWord(w), EReadError);
}

TEST_F(BinaryFormatter, ObjectNamesThatCannotBeReadRaise)
{
  // A name never declared, and "nil" (only "NIL" means none).
  for (const char* nom : {"TInconnueDeToutRegistre", "nil"})
  {
    SCOPED_TRACE(nom);
    auto f = CreerPossede<TBinaryFormatter>();
    f->EcrireString(Utf8VersChaine(nom));
    f->EcrireInteger(5);
    auto l = Relecteur(*f);
    try
    {
      l->LireObjet(&TFSComplet::InfoFormat);
      FAIL();
    }
    catch (const Exception& e)
    {
      EXPECT_EQ(e.Message(),
                u"Les méta-informations de nom \"" + Utf8VersChaine(nom) + u"\" sont incomplètes ou manquantes.");
    }
    // Nothing of the content was consumed.
    EXPECT_EQ(l->GetFlux()->Restant(), 4);
  }

  // A known name without factory: its content would be read as what follows.
  auto f = CreerPossede<TBinaryFormatter>();
  f->EcrireString(u"TFSComplet");
  auto l = Relecteur(*f);
  try
  {
    l->LireInstance(&TFSComplet::InfoFormat);
    FAIL();
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"Les objets de la classe \"TFSCOMPLET\" ne peuvent pas être lus : aucune fabrique "
                           u"n'est déclarée pour elle.");
  }
}

TEST_F(BinaryFormatter, AnObjectWithoutMetaInformationIsNotWritten)
{
  Possede<TSansMetaInfo> objet = CreerPossede<TSansMetaInfo>();
  auto f = CreerPossede<TBinaryFormatter>();
  try
  {
    f->EcrireInstance(objet.get(), &TFSComplet::InfoFormat);
    FAIL();
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"L'objet de classe \"TSansMetaInfo\" ne peut pas être écrit : il n'a pas de "
                           u"méta-informations.");
  }
  EXPECT_EQ(f->GetFlux()->GetSize(), 0);
}

TEST_F(BinaryFormatter, ASelfFreeingObjectIsReadOnlyAsAnInterface)
{
  Intf<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&TEssaiLibre::InfoClasse);
  if (!metaInfo.Query<IInstanciateur>())
    Intf<IInterfaceExtensible>(metaInfo)->AjouterExtension(
      IInstanciateur::IID, Intf<IAvecConteneur>(Creer<TInstanciateurLibre>(&TEssaiLibre::InfoClasse)));
  auto f = CreerPossede<TBinaryFormatter>();
  Possede<TEssaiPoint> point = CreerPossede<TEssaiPoint>();
  f->EcrireString(u"TEssaiLibre");
  point->Serialiser(Intf<IFormatter>(f.get()), &TFSComplet::InfoFormat);
  f->EcrireString(u"TEssaiLibre");
  point->Serialiser(Intf<IFormatter>(f.get()), &TFSComplet::InfoFormat);
  point.reset();

  auto l = Relecteur(*f);
  {
    Intf<IInterface> objet = l->LireObjet(&TFSComplet::InfoFormat);
    ASSERT_TRUE(objet);
    EXPECT_EQ(TEssaiPoint::Vivants, 1);
  } // its last release frees it
  EXPECT_EQ(TEssaiPoint::Vivants, 0);
  // As an instance it would come back freed.
  EXPECT_THROW(l->LireInstance(&TFSComplet::InfoFormat), EInvalidOperation);
}

TEST_F(BinaryFormatter, CountsThatTheStreamCannotHoldAreReadErrors)
{
  struct Cas
  {
    const char* Lecture;
    std::function<Integer(TBinaryFormatter&)> Lire;
    const char* Octets;
  };
  String s = u"garde";
  std::vector<String> t{u"garde"};
  const Cas cas[] = {
    {"negative string length", [&](auto& f) { return f.LireString(s); }, "FFFFFFFF 41"},
    {"huge string length", [&](auto& f) { return f.LireString(s); }, "FFFFFF7F 41"},
    {"string longer than the rest", [&](auto& f) { return f.LireString(s); }, "05000000 414243"},
    {"short string length", [&](auto& f) { return f.LireString(s); }, "0500"},
    {"negative stream size",
     [](auto& f) {
       TMemoryStream m;
       return f.LireFlux(&m);
     },
     "FEFFFFFF"},
    {"huge stream size",
     [](auto& f) {
       TMemoryStream m;
       return f.LireFlux(&m);
     },
     "FFFFFF7F 00"},
    {"huge array count", [&](auto& f) { return f.Read(&t, &InfoTypeTableauChainesEssai); }, "FFFFFF7F 00000000"},
    {"negative array count", [&](auto& f) { return f.Read(&t, &InfoTypeTableauChainesEssai); }, "FFFFFFFF"},
    {"array count above the rest", [&](auto& f) { return f.Read(&t, &InfoTypeTableauChainesEssai); },
     "03000000 00000000 00000000"},
    {"short GUID",
     [](auto& f) {
       TGUID g;
       return f.LireGUID(g);
     },
     "0011223344"},
    {"class name too long",
     [](auto& f) {
       TClass c;
       return f.LireTClass(c);
     },
     "40000000 41"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Lecture);
    try
    {
      c.Lire(*Lecteur(Octets(c.Octets)));
      FAIL();
    }
    catch (const EReadError& e)
    {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
    EXPECT_EQ(c.Lire(*Lecteur(Octets(c.Octets), false)), -1);
  }
  // The variables were left alone.
  EXPECT_EQ(s, u"garde");
  EXPECT_EQ(t, std::vector<String>{u"garde"});

  // The sized variant's stored size, on a mismatch without the option.
  for (const char* octets : {"FFFFFFFF 01020304", "FFFFFF7F 01"})
  {
    auto l = Lecteur<TBinaryFormatterWithSize>(Octets(octets), false);
    Integer i = 3;
    EXPECT_EQ(l->LireInteger(i), -1);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(l->GetFlux()->Restant(), 0);
  }
}

TEST_F(BinaryFormatter, AnIndexTableWhoseCountTheBytesLeftCannotHoldIsAReadError)
{
  // The whole object as the formatter reads it: the class name, then a
  // count of 2^31 - 2 numbers with four bytes behind it. Rounded up to whole
  // increments that count overflowed, freed the storage and the first number
  // went through a null pointer.
  InitialiserTableauIndices();
  const char* octets = "0f000000 54546162 6c656175 496e6469 636573 feffff7f 24414145";
  try
  {
    Lecteur(Octets(octets))->LireObjet(&TFSComplet::InfoFormat);
    FAIL();
  }
  catch (const EReadError& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }

  // Without the option: the table comes back empty, nothing claimed.
  Intf<IInterface> objet = Lecteur(Octets(octets), false)->LireObjet(&TFSComplet::InfoFormat);
  auto* table = dynamic_cast<TTableauIndices*>(objet.Get());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Nombre(), 0);
  EXPECT_EQ(table->Capacite(), 0);
  objet.Vider();
  LibererObjet(table);

  // The same object with a count that fits is read whole.
  objet =
    Lecteur(Octets("0f000000 54546162 6c656175 496e6469 636573 01000000 24414145"))->LireObjet(&TFSComplet::InfoFormat);
  table = dynamic_cast<TTableauIndices*>(objet.Get());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ToDynArray(), TCardinalDynArray{0x45414124u});
  objet.Vider();
  LibererObjet(table);
}

TEST_F(BinaryFormatter, AGarbledArrayCapacityReservesNoMoreThanABoundedSpare)
{
  // An array of no element stored with a capacity of 2^31 - 1 asked for
  // 16 GiB of storage once read.
  InitialiserTableauxTypes();
  const char* octets = "0d000000 54415252 41594f46 494e5436 34 ffffff7f 00000000 00 00 00000000"
                       "03000000 4e494c 00 00 00 00000000";
  TObject* lu = Lecteur(Octets(octets))->LireInstance(&TFSComplet::InfoFormat);
  auto* tableau = dynamic_cast<TCustomArray*>(lu);
  EXPECT_NE(tableau, nullptr);
  if (tableau)
  {
    EXPECT_EQ(tableau->NombreElements(), 0);
    EXPECT_LE(tableau->Taille(), 65536);
  }
  Liberer(lu);
}

TEST_F(BinaryFormatter, AStreamThatRefusesBytesIsAWriteError)
{
  class TFluxPlein : public TMemoryStream
  {
  public:
    Int64 Write(const void* tampon, Int64 nombre) override
    {
      return GetSize() >= 3 ? 0 : TMemoryStream::Write(tampon, std::min<Int64>(nombre, 3));
    }
  };
  auto f = CreerPossede<TBinaryFormatter>(Creer<TFluxPlein>(), true);
  try
  {
    f->EcrireInteger(1);
    FAIL();
  }
  catch (const EWriteError& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
  auto tolerant = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), false, Creer<TFluxPlein>(), true);
  EXPECT_EQ(tolerant->EcrireString(u"abcdef"), -1);
  EXPECT_EQ(tolerant->EcrireByte(1), -1);
}

TEST_F(BinaryFormatter, EveryTruncationOfAValidImageRaisesAndLosesNothing)
{
  for (Boolean avecTaille : {false, true})
  {
    SCOPED_TRACE(avecTaille ? "sized" : "plain");
    Possede<TBinaryFormatter> f = avecTaille ? Possede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>())
                                             : CreerPossede<TBinaryFormatter>();
    Possede<TEssaiNoeud> noeud(CreerNoeud());
    f->EcrireInstance(noeud.get(), &TFSComplet::InfoFormat);
    auto* memoire = dynamic_cast<TMemoryStream*>(f->GetFlux());
    const std::vector<Byte> image(memoire->Memory(), memoire->Memory() + memoire->GetSize());

    for (std::size_t longueur = 0; longueur < image.size(); ++longueur)
    {
      SCOPED_TRACE(longueur);
      const std::vector<Byte> tronquee(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(longueur));
      Possede<TBinaryFormatter> l = avecTaille ? Possede<TBinaryFormatter>(Lecteur<TBinaryFormatterWithSize>(tronquee))
                                               : Lecteur(tronquee);
      EXPECT_THROW(l->LireObjet(&TFSComplet::InfoFormat), Exception);
      EXPECT_EQ(TEssaiPoint::Vivants, 2); // the original node and its child
    }
    noeud.reset();
  }
}
