#include "foundation/serialisation/Serialisation.h"

#include "foundation/serialisation/FluxSerialisable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// A formatter that writes each value's memory image and notes which of its
// operations ran: shows what the base formatter forwards to.
class TFormatterJournal : public TCustomFormatter
{
  XI_DECLARER_CLASSE(TFormatterJournal, TCustomFormatter)

  TFormatterJournal() : TCustomFormatter(nullptr, true, nullptr, false) {}

  std::vector<std::string> Journal;

#define PAIRE(Nom, T)                                                                                                  \
  Integer Ecrire##Nom(T v) override                                                                                    \
  {                                                                                                                    \
    Journal.push_back(#Nom);                                                                                           \
    FFlux->WriteBuffer(&v, sizeof v);                                                                                  \
    return sizeof v;                                                                                                   \
  }                                                                                                                    \
  Integer Lire##Nom(T& v) override                                                                                     \
  {                                                                                                                    \
    Journal.push_back(#Nom);                                                                                           \
    FFlux->ReadBuffer(&v, sizeof v);                                                                                   \
    return sizeof v;                                                                                                   \
  }
  PAIRE(Bool, Boolean)
  PAIRE(Char, Char)
  PAIRE(ShortInt, ShortInt)
  PAIRE(SmallInt, SmallInt)
  PAIRE(LongInt, Integer)
  PAIRE(Int64, Int64)
  PAIRE(Byte, Byte)
  PAIRE(Word, Word)
  PAIRE(LongWord, Cardinal)
  PAIRE(Single, Single)
  PAIRE(Double, Double)
  PAIRE(Extended, Double)
  PAIRE(TDateTime, TDateTime)
#undef PAIRE

  Integer EcrireGUID(const TGUID& v) override
  {
    Journal.push_back("GUID");
    FFlux->WriteBuffer(&v, sizeof v);
    return sizeof v;
  }
  Integer LireGUID(TGUID& v) override
  {
    Journal.push_back("GUID");
    FFlux->ReadBuffer(&v, sizeof v);
    return sizeof v;
  }
  // Appends, so that a caller that must start from an empty string shows.
  Integer EcrireString(StringView v) override
  {
    Journal.push_back("String");
    const auto n = static_cast<Integer>(v.size());
    FFlux->WriteBuffer(&n, 4);
    FFlux->WriteBuffer(v.data(), n * 2);
    return 4 + n * 2;
  }
  Integer LireString(String& v) override
  {
    Journal.push_back("String");
    Integer n = 0;
    FFlux->ReadBuffer(&n, 4);
    String s(static_cast<std::size_t>(n), u'\0');
    FFlux->ReadBuffer(s.data(), n * 2);
    v += s;
    return 4 + n * 2;
  }
  Integer OuvrirBlocEcriture(StringView) override
  {
    return 0;
  }
  Integer OuvrirBlocLecture(StringView) override
  {
    return 0;
  }
  Integer FermerBlocEcriture() override
  {
    return 0;
  }
  Integer FermerBlocLecture() override
  {
    return 0;
  }

  void Rembobiner()
  {
    FFlux->SetPosition(0);
    Journal.clear();
  }
};

// Offers every content interface, each writing its own marker, and notes the
// format it was called with.
class TObjetFormats : public TObjetSerialisable, public virtual IFSTraceInfoInvocation, public virtual IFSElements
{
  XI_DECLARER_CLASSE_SERIALISABLE(TObjetFormats, TObjetSerialisable)

  explicit TObjetFormats(Boolean libererSurZero) : TObjetSerialisable(libererSurZero) {}

  void Serialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override { Noter(f, format, 1); }
  void Deserialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override { Relire(f, format); }
  void SerialiserTraceInfoInvocation(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    Noter(f, format, 2);
  }
  void SerialiserElements(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    Noter(f, format, 3);
  }
  void DeserialiserElements(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    Relire(f, format);
  }

  Integer Lu = 0;
  TypeClasseFormatSerialisation Format = nullptr;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IFSTraceInfoInvocation, IFSElements>(this, iid, objet) ||
           inherited::TrouverInterface(iid, objet);
  }

private:
  void Noter(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format, Integer marque)
  {
    Format = format;
    f->EcrireInteger(marque);
  }
  void Relire(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format)
  {
    Format = format;
    f->LireInteger(Lu);
  }
};

class TAbstraitSerialisable : public TObjetSerialisable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TAbstraitSerialisable, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
  virtual void Abstraite() = 0;
};

// Declared with the plain macro: it must not be recreated as its parent.
class TSansConstructeurVirtuel : public TObjetFormats
{
  XI_DECLARER_CLASSE(TSansConstructeurVirtuel, TObjetFormats)
  using TObjetFormats::TObjetFormats;
};

// Holds one doll of its own class or none: nests as deep as its input.
class TPoupee : public TObjetSerialisable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TPoupee, TObjetSerialisable)

  explicit TPoupee(Boolean libererSurZero) : TObjetSerialisable(libererSurZero) {}
  ~TPoupee() override { Liberer(Interieure); }

  void Serialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    f->EcrireInstance(Interieure, format);
  }
  void Deserialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    Interieure = f->LireInstance(format);
  }

  TObject* Interieure = nullptr;
};

Integer LireEntier(TFormatterJournal& f)
{
  Integer v = 0;
  f.LireInteger(v);
  return v;
}
} // namespace

TEST(Serialisation, RawBytesGoOneByOneThroughTheByteOperations)
{
  auto f = CreerPossede<TFormatterJournal>();
  const Byte octets[3] = {1, 2, 3};
  EXPECT_EQ(f->EcrireOctets(octets, 3), 3);
  EXPECT_EQ(f->Journal, (std::vector<std::string>{"Byte", "Byte", "Byte"}));
  f->Rembobiner();
  Byte lus[3] = {};
  EXPECT_EQ(f->LireOctets(lus, 3), 3);
  EXPECT_EQ(std::vector<Byte>(lus, lus + 3), std::vector<Byte>(octets, octets + 3));
}

TEST(Serialisation, TwinPairsForwardAndStoreOnlyOnSuccess)
{
  auto f = CreerPossede<TFormatterJournal>();
  f->EcrireInteger(-5);
  f->EcrireCardinal(7);
  f->EcrireReal(2.5);
  EXPECT_EQ(f->Journal, (std::vector<std::string>{"LongInt", "LongWord", "Double"}));
  f->Rembobiner();
  Integer i = 0;
  Cardinal c = 0;
  Double d = 0;
  f->LireInteger(i);
  f->LireCardinal(c);
  f->LireReal(d);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(c, 7u);
  EXPECT_EQ(d, 2.5);
}

TEST(Serialisation, TypedValuesGoToTheOperationOfTheirKind)
{
  struct Cas
  {
    const TTypeInfo* Type;
    const char* Operation;
    Integer Octets;
  };
  const ShortInt si = -3;
  const Byte b = 200;
  const SmallInt sm = -300;
  const Word w = 60000;
  const Integer i = -70000;
  const Cardinal c = 4000000000u;
  const Single s = 1.5f;
  const Double d = 2.25;
  const Int64 l = -(Int64(1) << 40);
  const String chaine = u"ab";
  const TClass classe = nullptr;
  const std::vector<std::pair<Cas, const void*>> cas = {
    {{TypeInfo<ShortInt>(), "ShortInt", 1}, &si}, {{TypeInfo<Byte>(), "Byte", 1}, &b},
    {{TypeInfo<SmallInt>(), "SmallInt", 2}, &sm}, {{TypeInfo<Word>(), "Word", 2}, &w},
    {{TypeInfo<Integer>(), "LongInt", 4}, &i},    {{TypeInfo<Cardinal>(), "LongWord", 4}, &c},
    {{TypeInfo<Single>(), "Single", 4}, &s},      {{TypeInfo<Double>(), "Double", 8}, &d},
    {{&InfoTypeExtended, "Extended", 8}, &d},     {{TypeInfo<Int64>(), "Int64", 8}, &l},
    {{TypeInfo<String>(), "String", 8}, &chaine}, {{TypeInfo<TClass>(), "String", 10}, &classe},
  };
  for (const auto& [attendu, valeur] : cas)
  {
    SCOPED_TRACE(attendu.Type->Nom);
    auto f = CreerPossede<TFormatterJournal>();
    EXPECT_EQ(f->EcrireValeur(valeur, attendu.Type), attendu.Octets);
    EXPECT_EQ(f->Journal, std::vector<std::string>{attendu.Operation});
    EXPECT_EQ(f->GetFlux()->GetSize(), attendu.Octets);

    // Read back into a zeroed variable of the same size.
    f->Rembobiner();
    alignas(8) Byte relu[64] = {};
    String chaineRelue = u"restes";
    TClass classeRelue = &TObject::InfoClasse;
    void* cible = attendu.Type == TypeInfo<String>()   ? static_cast<void*>(&chaineRelue)
                  : attendu.Type == TypeInfo<TClass>() ? static_cast<void*>(&classeRelue)
                                                       : relu;
    EXPECT_EQ(f->LireValeur(cible, attendu.Type), attendu.Octets);
    if (cible == relu)
    {
      EXPECT_EQ(std::memcmp(relu, valeur, static_cast<std::size_t>(attendu.Octets)), 0);
    }
  }
  // The string reader starts from an empty string; a class read as "NIL".
  auto f = CreerPossede<TFormatterJournal>();
  f->EcrireValeur(&chaine, TypeInfo<String>());
  f->EcrireValeur(&classe, TypeInfo<TClass>());
  f->Rembobiner();
  String relue = u"restes";
  TClass classeRelue = &TObject::InfoClasse;
  f->LireValeur(&relue, TypeInfo<String>());
  f->LireValeur(&classeRelue, TypeInfo<TClass>());
  EXPECT_EQ(relue, u"ab");
  EXPECT_EQ(classeRelue, nullptr);
}

TEST(Serialisation, OtherFloatKindsWriteNothingAndUnknownKindsRaise)
{
  auto f = CreerPossede<TFormatterJournal>();
  const Int64 monnaie = 12345;
  EXPECT_EQ(f->EcrireValeur(&monnaie, &InfoTypeCurrency), 0);
  EXPECT_EQ(f->EcrireValeur(&monnaie, &InfoTypeComp), 0);
  Int64 lu = 0;
  EXPECT_EQ(f->LireValeur(&lu, &InfoTypeCurrency), 0);
  EXPECT_EQ(f->GetFlux()->GetSize(), 0);

  constexpr TTypeInfo record{TypeGenre::tkRecord, "TypeEssai"};
  try
  {
    f->EcrireValeur(&monnaie, &record);
    FAIL();
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"TFormatterJournal.Write () ne sait pas écrire une donnée de type tkRecord");
  }
  // Enumerations belong to the concrete formatters.
  const TTypeInfo* booleen = TypeInfo<Boolean>();
  try
  {
    f->LireValeur(&lu, booleen);
    FAIL();
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"TFormatterJournal.Read () ne sait pas lire une donnée de type tkEnumeration");
  }
}

TEST(Serialisation, FormatsChooseTheContentAndPassThemselvesAlong)
{
  struct Cas
  {
    TypeClasseFormatSerialisation Format;
    Integer Marque;
  };
  const Cas cas[] = {{&TFSComplet::InfoFormat, 1},
                     {&TFSTraceInfoInvocation::InfoFormat, 2},
                     {&TFSElements::InfoFormat, 3},
                     // No memory-size content: the complete one.
                     {&TFSJustePourTailleMemoire::InfoFormat, 1}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Format->NomClasse()));
    auto objet = CreerPossede<TObjetFormats>(false);
    auto f = CreerPossede<TFormatterJournal>();
    Intf<IFormatter> formatter(f.get());
    EcrireContenu(c.Format, objet.get(), formatter);
    EXPECT_EQ(objet->Format, c.Format);
    f->Rembobiner();
    EXPECT_EQ(LireEntier(*f), c.Marque);

    f->Rembobiner();
    objet->Format = nullptr;
    LireContenu(c.Format, objet.get(), formatter);
    if (c.Format == &TFSTraceInfoInvocation::InfoFormat)
    {
      // Write-only format.
      EXPECT_EQ(objet->Format, nullptr);
      EXPECT_EQ(f->Journal.size(), 0u);
    }
    else
    {
      EXPECT_EQ(objet->Format, c.Format);
      EXPECT_EQ(objet->Lu, c.Marque);
    }
  }
  EXPECT_TRUE(TFSElements::InfoFormat.HeriteDe(&TFSComplet::InfoFormat));
  EXPECT_FALSE(TFSComplet::InfoFormat.HeriteDe(&TFSElements::InfoFormat));
}

TEST(Serialisation, DeclaringAClassAttachesBothFactories)
{
  Intf<IMetaInfoClasse> metaInfo = TObjetFormats::DeclarerMetaInfoClasse();
  ASSERT_TRUE(metaInfo);
  EXPECT_EQ(metaInfo->GetNom(), u"TOBJETFORMATS");
  Intf<IInstanciateur> instanciateur = metaInfo.Query<IInstanciateur>();
  Intf<IInstanciateurObjetSerialisable> avecLiberation = metaInfo.Query<IInstanciateurObjetSerialisable>();
  ASSERT_TRUE(instanciateur);
  ASSERT_TRUE(avecLiberation);
  // Declaring again adds nothing.
  EXPECT_EQ(TObjetFormats::DeclarerMetaInfoClasse(), metaInfo);
  EXPECT_EQ(metaInfo.Query<IInstanciateur>(), instanciateur);

  TObject* possede = instanciateur->Instancier();
  ASSERT_NE(possede, nullptr);
  EXPECT_EQ(possede->ClassType(), &TObjetFormats::InfoClasse);
  EXPECT_FALSE(static_cast<TObjetFormats*>(possede)->LibererSurZero());
  Liberer(possede);
  auto* libre = static_cast<TObjetFormats*>(avecLiberation->InstancierAvecLiberation(true));
  EXPECT_TRUE(libre->LibererSurZero());
  {
    Intf<IInterface> derniere(libre->InterfaceDeBase()); // its release frees it
  }
}

TEST(Serialisation, ClassesThatCannotBeRecreatedGetNoFactory)
{
  EXPECT_FALSE(TAbstraitSerialisable::DeclarerMetaInfoClasse().Query<IInstanciateur>());
  // The instance declares its class when asked for its meta-information.
  auto objet = CreerPossede<TSansConstructeurVirtuel>(false);
  Intf<IMetaInfoClasse> metaInfo = objet->GetMetaInfoClasse();
  EXPECT_EQ(metaInfo->GetClasse(), &TSansConstructeurVirtuel::InfoClasse);
  EXPECT_FALSE(metaInfo.Query<IInstanciateur>());
}

TEST(Serialisation, ClassReferencesGoAsTheirMetaInformationName)
{
  TSingletonMetaInfo::GetMetaInfo("{8E61C0B0-3F7A-4D8E-9B1C-2A4D5E6F7081}"_guid, u"TypeValeurEssai");
  auto f = CreerPossede<TFormatterJournal>();
  f->EcrireTClass(&TObjetFormats::InfoClasse);
  f->EcrireTClass(nullptr);
  f->EcrireString(u"TypeValeurEssai");
  f->Rembobiner();
  TClass c = nullptr;
  f->LireTClass(c);
  EXPECT_EQ(c, &TObjetFormats::InfoClasse);
  c = &TObject::InfoClasse;
  f->LireTClass(c);
  EXPECT_EQ(c, nullptr);
  // A value type's meta-information is not a class.
  c = &TObject::InfoClasse;
  f->LireTClass(c);
  EXPECT_EQ(c, nullptr);
}

TEST(Serialisation, EmptyContentIsOneFalseBoolean)
{
  auto f = CreerPossede<TFormatterJournal>();
  Intf<IFormatter> formatter(f.get());
  TObjetSerialisable::SerialiserVide(formatter);
  EXPECT_EQ(f->GetFlux()->GetSize(), 1);
  EXPECT_EQ(f->Journal, std::vector<std::string>{"Bool"});
  f->Rembobiner();
  TObjetSerialisable::DeserialiserVide(formatter);
  EXPECT_EQ(f->GetFlux()->GetPosition(), 1);
}

TEST(Serialisation, InitialisationDeclaresTheFrameworkClasses)
{
  InitialiserSerialisation();
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFSComplet"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFluxSerialisable").Query<IInstanciateur>());
}

TEST(Serialisation, ASerialisableStreamNeedsABinaryFormatter)
{
  auto flux = CreerPossede<TFluxSerialisable>();
  flux->WriteBuffer("abc", 3);
  auto f = CreerPossede<TFormatterJournal>();
  EXPECT_THROW(f->EcrireInstance(flux.get(), &TFSComplet::InfoFormat), EIntfCastError);
  EXPECT_EQ(flux->GetPosition(), 3);
}

TEST(Serialisation, ACountThatTheBytesLeftCannotHoldIsAReadFailureInBothModes)
{
  auto f = CreerPossede<TFormatterJournal>();
  Intf<IFormatter> formatter(static_cast<IFormatter*>(f.get()));
  // A count, then what it would count: 3 numbers of 4 bytes.
  auto ecrire = [&](Integer compte) {
    f->GetFlux()->SetSize(0);
    f->GetFlux()->SetPosition(0);
    f->EcrireInteger(compte);
    for (Cardinal c : {1u, 2u, 3u})
      f->EcrireCardinal(c);
    f->Rembobiner();
  };
  Integer nombre = 99;
  ecrire(3);
  EXPECT_EQ(LireNombreElements(formatter, nombre, 4), 4);
  EXPECT_EQ(nombre, 3);
  ecrire(12); // twelve elements of at least one byte fit, of four do not
  EXPECT_EQ(LireNombreElements(formatter, nombre), 4);
  EXPECT_EQ(nombre, 12);
  for (Integer faux : {4, -1, 0x7FFFFFFE})
  {
    ecrire(faux);
    EXPECT_THROW(LireNombreElements(formatter, nombre, 4), EReadError) << faux;
    ecrire(13);
    EXPECT_THROW(LireNombreElements(formatter, nombre, 0), EReadError); // never less than one byte each
  }

  // Without exceptions: -1, and the variable keeps its value.
  f->SetExceptionsSurErreur(false);
  for (Integer faux : {4, -1, 0x7FFFFFFE})
  {
    nombre = 99;
    ecrire(faux);
    EXPECT_EQ(LireNombreElements(formatter, nombre, 4), -1) << faux;
    EXPECT_EQ(nombre, 99);
  }
  ecrire(3);
  EXPECT_EQ(LireNombreElements(formatter, nombre, 4), 4);
  EXPECT_EQ(nombre, 3);
}

TEST(Serialisation, ObjectsNestedPastTheLimitAreRefusedBeforeTheStackRunsOut)
{
  TPoupee::DeclarerMetaInfoClasse();
  // Each level as TFormatterJournal reads a class name (a count, then UTF-16
  // units); "NIL" inside the innermost doll.
  auto poupees = [](Integer niveaux) {
    std::string octets;
    for (Integer i = 0; i < niveaux; ++i)
      octets.append("\x07\0\0\0T\0P\0O\0U\0P\0E\0E\0", 18);
    octets.append("\x03\0\0\0N\0I\0L\0", 10);
    return octets;
  };
  auto profondeur = [](const Intf<IInterface>& objet) {
    Integer n = 0;
    for (TObject* p = dynamic_cast<TObject*>(objet.Get()); p; p = static_cast<TPoupee*>(p)->Interieure)
      ++n;
    return n;
  };
  constexpr Integer limite = TCustomFormatter::ProfondeurObjetsMaximale;
  for (Boolean exceptions : {true, false})
  {
    SCOPED_TRACE(exceptions);
    auto f = CreerPossede<TFormatterJournal>();
    f->SetExceptionsSurErreur(exceptions);
    auto lire = [&](Integer niveaux) {
      const std::string octets = poupees(niveaux);
      f->GetFlux()->SetSize(0);
      f->GetFlux()->WriteBuffer(octets.data(), static_cast<Integer>(octets.size()));
      f->Rembobiner();
      return f->LireObjet(&TFSComplet::InfoFormat);
    };
    for (Integer niveaux : {3, limite})
    {
      Intf<IInterface> objet = lire(niveaux);
      EXPECT_EQ(profondeur(objet), niveaux);
      auto* poupee = dynamic_cast<TObjetInterfacable*>(objet.Get());
      objet.Vider();
      LibererObjet(poupee);
    }
    // One level more, or as many as a megabyte holds.
    for (Integer niveaux : {limite + 1, 60000})
      EXPECT_THROW(lire(niveaux), EReadError) << niveaux;
    // The refusal leaves the formatter usable.
    Intf<IInterface> objet = lire(2);
    EXPECT_EQ(profondeur(objet), 2);
    auto* poupee = dynamic_cast<TObjetInterfacable*>(objet.Get());
    objet.Vider();
    LibererObjet(poupee);
  }
}
