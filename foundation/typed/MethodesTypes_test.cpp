#include "foundation/typed/MethodesTypes.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/serialisation/FormatterMemoire_test.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {
constexpr Double NaN = std::numeric_limits<Double>::quiet_NaN();

TypeDomaine Domaine(StringView texte)
{
  TypeDomaine d;
  EXPECT_TRUE(d.FromString(texte)) << ChaineVersUtf8(texte);
  return d;
}

// A serialisable object with one number; counts its destructions.
class TObjetEssai : public TObjetSerialisable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TObjetEssai, TObjetSerialisable)

  explicit TObjetEssai(Boolean libererSurZero) : TObjetSerialisable(libererSurZero) {}
  ~TObjetEssai() override { ++Destructions; }

  void Serialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    inherited::Serialiser(f, format);
    f->EcrireInteger(Valeur);
  }
  void Deserialiser(const Intf<IFormatter>& f, TypeClasseFormatSerialisation format) override
  {
    inherited::Deserialiser(f, format);
    f->LireInteger(Valeur);
  }

  Integer Valeur = 0;
  static inline int Destructions = 0;
};

// Knows its order: by its number; mode 1 reverses it.
class TComparableEssai : public TCustomComparable
{
  XI_DECLARER_CLASSE(TComparableEssai, TCustomComparable)

  explicit TComparableEssai(Integer valeur) : TCustomComparable(false), FValeur(valeur) {}

  TypeResultatComparaison ComparerAvec(TObject* objet, Integer mode) override
  {
    const Integer autre = objet ? static_cast<TComparableEssai*>(objet)->FValeur : 0;
    const Integer r = FValeur < autre ? -1 : (FValeur > autre ? 1 : 0);
    return static_cast<TypeResultatComparaison>(mode == 1 ? -r : r);
  }

private:
  Integer FValeur;
};

class TTracableEssai : public TCustomTracable
{
  XI_DECLARER_CLASSE(TTracableEssai, TCustomTracable)
  TTracableEssai() = default;
};

// A number that is not comparable itself: an extension may give it its
// order.
class TNombreEssai : public TObjetInterfacableExtensible
{
  XI_DECLARER_CLASSE(TNombreEssai, TObjetInterfacableExtensible)

  TNombreEssai(Boolean libererSurZero, Integer valeur) : TObjetInterfacableExtensible(libererSurZero), Valeur(valeur) {}
  ~TNombreEssai() override { ++Destructions; }

  Integer Valeur;
  static inline int Destructions = 0;
};

// Orders numbers by value, on behalf of the number it extends.
class TOrdreNombresEssai : public TCustomComparable
{
  XI_DECLARER_CLASSE(TOrdreNombresEssai, TCustomComparable)

  explicit TOrdreNombresEssai(const TNombreEssai* nombre) : TCustomComparable(true), FNombre(nombre) {}
  ~TOrdreNombresEssai() override { ++Destructions; }

  TypeResultatComparaison ComparerAvec(TObject* objet, Integer mode) override
  {
    const auto* autre = dynamic_cast<const TNombreEssai*>(objet);
    const Integer valeur = autre ? autre->Valeur : 0;
    const Integer r = FNombre->Valeur < valeur ? -1 : (FNombre->Valeur > valeur ? 1 : 0);
    return static_cast<TypeResultatComparaison>(mode == 1 ? -r : r);
  }

  static inline int Destructions = 0;

private:
  const TNombreEssai* FNombre;
};

// Owned: a counted host would die of the references its extension lends.
// Held while the extension is added: a count back to 0 through the
// extension would free the extension.
TNombreEssai* NombreOrdonne(Integer valeur)
{
  auto* nombre = Creer<TNombreEssai>(false, valeur);
  const Intf<IInterface> garde(nombre->InterfaceDeBase());
  EXPECT_TRUE(nombre->AjouterExtension(IComparable::IID, Intf<IAvecConteneur>(Creer<TOrdreNombresEssai>(nombre))));
  return nombre;
}

// A memory tracer: each paragraph start is its name on a line, each
// attribute "nom = valeur", a paragraph end nothing.
struct TTraceEssai
{
  Possede<TCustomTraceur> Traceur = CreerPossede<TCustomTraceur>();
};

String Ligne(StringView texte)
{
  return String(texte) + u"\r\n";
}

String TraceDonnee(StringView motCle, StringView valeur)
{
  return Ligne(motCle) + Ligne(u"Valeur = " + String(valeur));
}
} // namespace

TEST(MethodesTypes, EachDescriptorIsRegisteredUnderItsGuidNameAndAliases)
{
  struct Cas
  {
    TClasseMethodes Methodes;
    TGUID Guid;
    std::vector<String> Noms; // looked up as written: the registry ignores case
  };
  const Cas cas[] = {
    {&TMethodesBooleen::InfoMethodes, "{D5381AE6-CC50-4DE4-A078-91796D74706F}"_guid, {u"BOOLEAN", u"Boolean"}},
    {&TMethodesCardinal::InfoMethodes,
     "{D4B4E294-DF27-413D-9616-D75D69765B60}"_guid,
     {u"Cardinal", u"longword", u"LongCard", u"UInt32"}},
    {&TMethodesDateTime::InfoMethodes, "{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"_guid, {u"TDateTime", u"tdatetime"}},
    {&TMethodesInt64::InfoMethodes, "{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"_guid, {u"Int64"}},
    {&TMethodes<TypeDomaine>::InfoMethodes, "{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"_guid, {u"TypeDomaine"}},
    {&TMethodesInteger::InfoMethodes, "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"_guid, {u"Integer", u"LongInt"}},
    {&TMethodesReal::InfoMethodes, "{D7216D02-09B3-4B38-9C83-F7435A77B025}"_guid, {u"Real", u"double"}},
    {&TMethodesString::InfoMethodes, "{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"_guid, {u"string"}},
    {&TMethodesDuree::InfoMethodes, "{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"_guid, {u"TypeDuree"}},
    {&TMethodesInterface::InfoMethodes, "{00000000-0000-0000-C000-000000000046}"_guid, {u"IInterface"}},
    {&TMethodesSingle::InfoMethodes, "{0201C41D-0A02-4722-A7D9-EC276EA5E949}"_guid, {u"Single"}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Methodes->Classe->Nom);
    Intf<IMetaInfo> metaInfo = c.Methodes->DeclarerMetaInfo();
    ASSERT_TRUE(metaInfo);
    EXPECT_EQ(c.Methodes->DeclarerMetaInfo(), metaInfo);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(c.Guid, u"ignoré"), metaInfo);
    Intf<IGuidMetaInfo> guid = metaInfo.Query<IGuidMetaInfo>();
    EXPECT_TRUE(guid->GetGuidConnu());
    EXPECT_EQ(guid->GetGuid(), c.Guid);
    for (const String& nom : c.Noms)
      EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(nom), metaInfo) << U8(nom);
  }

  // The object descriptor's type is the root object class itself.
  Intf<IMetaInfo> objet = TMethodesObject::InfoMethodes.DeclarerMetaInfo();
  EXPECT_EQ(objet, Intf<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(&TObject::InfoClasse)));
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TObject"), objet);
}

TEST(MethodesTypes, ComparisonsFollowEachTypesOrderAndTheMode)
{
  Possede<TComparableEssai> pun = CreerPossede<TComparableEssai>(1), pdeux = CreerPossede<TComparableEssai>(2);
  Possede<TTracableEssai> pa = CreerPossede<TTracableEssai>(), pb = CreerPossede<TTracableEssai>();
  TComparableEssai &un = *pun, &deux = *pdeux;
  TTracableEssai &a = *pa, &b = *pb; // not comparable: by address
  const Boolean aAvant = &a < &b;

  struct Cas
  {
    const char* Nom;
    std::function<Integer()> Calcul;
    Integer Attendu;
  };
  const Cas cas[] = {
    {"booléen", [] { return TMethodesBooleen::Comparer(false, true, 0, nullptr); }, -1},
    {"booléen mode 1", [] { return TMethodesBooleen::Comparer(false, true, 1, nullptr); }, 1},
    {"cardinal non signé", [] { return TMethodesCardinal::Comparer(4294967295u, 0, 0, nullptr); }, 1},
    {"cardinal mode 1", [] { return TMethodesCardinal::Comparer(4294967295u, 0, 1, nullptr); }, -1},
    {"cardinal autre mode", [] { return TMethodesCardinal::Comparer(4294967295u, 0, 2, nullptr); }, 1},
    {"entier signé", [] { return TMethodesInteger::Comparer(-1, 0, 0, nullptr); }, -1},
    {"int64", [] { return TMethodesInt64::Comparer(-5, -5, 0, nullptr); }, 0},
    {"int64 signé", [] { return TMethodesInt64::Comparer(INT64_MIN, 1, 0, nullptr); }, -1},
    {"chaîne sans casse", [] { return TMethodesString::Comparer(u"abc", u"ABC", 0, nullptr); }, 0},
    {"chaîne", [] { return TMethodesString::Comparer(u"abc", u"abd", 1, nullptr); }, 1},
    {"réel dans la tolérance", [] { return TMethodesReal::Comparer(1.0, 1.0 + 1e-13, 0, nullptr); }, 0},
    {"réel hors tolérance", [] { return TMethodesReal::Comparer(1.0, 1.001, 0, nullptr); }, -1},
    {"réel près de zéro", [] { return TMethodesReal::Comparer(0.0, 1e-12, 0, nullptr); }, 0},
    {"réel NaN premier", [] { return TMethodesReal::Comparer(NaN, 1.0, 0, nullptr); }, -1},
    {"réel NaN second", [] { return TMethodesReal::Comparer(1.0, NaN, 0, nullptr); }, -1},
    {"réel infini égal à lui-même", [] { return TMethodesReal::Comparer(HUGE_VAL, HUGE_VAL, 0, nullptr); }, 0},
    {"date", [] { return TMethodesDateTime::Comparer(45000.5, 45000.25, 0, nullptr); }, 1},
    {"date mode 1", [] { return TMethodesDateTime::Comparer(45000.5, 45000.25, 1, nullptr); }, -1},
    {"simple dans la tolérance", [] { return TMethodesSingle::Comparer(1.0f, 1.00005f, 0, nullptr); }, 0},
    {"simple hors tolérance", [] { return TMethodesSingle::Comparer(1.0f, 1.001f, 0, nullptr); }, -1},
    {"durée mode 0", [] { return TMethodesDuree::Comparer(TypeDuree(1.0), TypeDuree(2.0), 0, nullptr); }, -1},
    {"durée mode 1 ignoré", [] { return TMethodesDuree::Comparer(TypeDuree(1.0), TypeDuree(2.0), 1, nullptr); }, -1},
    {"domaine [52] avant [1..51]",
     [] { return TMethodes<TypeDomaine>::Comparer(Domaine(u"[52]"), Domaine(u"[1..51]"), 0, nullptr); }, -1},
    {"domaine mode 1",
     [] { return TMethodes<TypeDomaine>::Comparer(Domaine(u"[52]"), Domaine(u"[1..51]"), 1, nullptr); }, 1},
    {"objet comparable", [&] { return TMethodesObject::Comparer(&deux, &un, 0, nullptr); }, 1},
    {"objet comparable mode 1", [&] { return TMethodesObject::Comparer(&deux, &un, 1, nullptr); }, -1},
    {"seul le second est comparable", [&] { return TMethodesObject::Comparer(nullptr, &un, 0, nullptr); }, -1},
    {"par adresse", [&] { return TMethodesObject::Comparer(&a, &b, 0, nullptr); }, aAvant ? -1 : 1},
    {"nil avant un objet", [&] { return TMethodesObject::Comparer(nullptr, &a, 0, nullptr); }, -1},
    {"interfaces par adresse",
     [&] {
       return TMethodesInterface::Comparer(Intf<IInterface>(a.InterfaceDeBase()), Intf<IInterface>(a.InterfaceDeBase()),
                                           0, nullptr);
     },
     0},
    {"interface nil en mode 1",
     [&] { return TMethodesInterface::Comparer(nullptr, Intf<IInterface>(a.InterfaceDeBase()), 1, nullptr); }, 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.Calcul(), c.Attendu) << c.Nom;
}

TEST(MethodesTypes, ObjectsComparableThroughAnExtensionOrTheirContainerCompareByValue)
{
  Possede<TNombreEssai> cinq(NombreOrdonne(5)), trois(NombreOrdonne(3)), autreTrois(NombreOrdonne(3));
  Possede<TNombreEssai> sept = CreerPossede<TNombreEssai>(false, 7); // without order of its own
  // Aggregated into the first three, and answering through it.
  Possede<TTracableEssai> partie = CreerPossede<TTracableEssai>();
  ASSERT_TRUE(partie->SetConteneur(Intf<IInterface>(trois->InterfaceDeBase()), true));

  // Each pair is also taken the other way: no order of addresses fits both.
  const struct
  {
    const char* Nom;
    TObject* A;
    TObject* B;
    Integer Mode;
    Integer Attendu;
  } cas[] = {
    {"equal values, distinct objects", trois.get(), autreTrois.get(), 0, 0},
    {"by value", cinq.get(), trois.get(), 0, 1},
    {"by value, the other way", trois.get(), cinq.get(), 0, -1},
    {"by value, reversed", cinq.get(), trois.get(), 1, -1},
    {"only the second has an order", sept.get(), cinq.get(), 0, 1},
    {"only the first has an order", cinq.get(), sept.get(), 0, -1},
    {"through the container", partie.get(), autreTrois.get(), 0, 0},
    {"through the container, second", sept.get(), partie.get(), 0, 1},
    {"through the container, first", partie.get(), sept.get(), 0, -1},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TMethodesObject::Comparer(c.A, c.B, c.Mode, nullptr), c.Attendu) << c.Nom;
  partie.reset();
}

TEST(MethodesTypes, ComparingACountedObjectThatNothingHoldsLeavesItAlive)
{
  Possede<TNombreEssai> trois = CreerPossede<TNombreEssai>(false, 3), cinq = CreerPossede<TNombreEssai>(false, 5);
  const int avant = TOrdreNombresEssai::Destructions;
  // Counted and held by nobody: found by a query, which adds and releases.
  auto* ordre = Creer<TOrdreNombresEssai>(trois.get());
  ASSERT_EQ(ordre->CompteurReferences(), 0);
  EXPECT_EQ(TCustomComparable::ComparerObjets(ordre, cinq.get(), 0), -1);
  EXPECT_EQ(TCustomComparable::ComparerObjets(cinq.get(), ordre, 0), 1);
  EXPECT_EQ(TOrdreNombresEssai::Destructions, avant);
  EXPECT_EQ(ordre->CompteurReferences(), 0);
  LibererObjet(ordre);
  EXPECT_EQ(TOrdreNombresEssai::Destructions, avant + 1);
}

TEST(MethodesTypes, EmptyAndNullValues)
{
  struct Cas
  {
    const char* Nom;
    Boolean Nulle;
    Boolean Attendu;
  };
  Boolean b = true;
  TMethodesBooleen::Vider(b, false);
  Cardinal n = 7;
  TMethodesCardinal::Vider(n, false);
  TDateTime date = 45000.5;
  TMethodesDateTime::Vider(date, false);
  TypeDomaine domaine = Domaine(u"[1..3]");
  TMethodes<TypeDomaine>::Vider(domaine, false);
  String texte = u"x";
  TMethodesString::Vider(texte, false);
  TypeDuree duree(2.0);
  TMethodesDuree::Vider(duree, false);
  Possede<TTracableEssai> tracable = CreerPossede<TTracableEssai>();
  Intf<IInterface> interface(tracable->InterfaceDeBase());
  TMethodesInterface::Vider(interface, false);

  const Cas cas[] = {
    {"False vidé", TMethodesBooleen::EstValeurNulle(b) || b, false},
    {"0 vidé", TMethodesCardinal::EstValeurNulle(n) || n != 0, false},
    {"date vidée à 0", TMethodesDateTime::EstValeurNulle(date) || date != 0, false},
    {"date NaN", TMethodesDateTime::EstValeurNulle(NaN), true},
    {"domaine vidé", TMethodes<TypeDomaine>::EstValeurNulle(domaine) && domaine.EstVide(), true},
    {"domaine de positions libres seules",
     TMethodes<TypeDomaine>::EstValeurNulle(TypeDomaine::DepuisValeur(1 | (1ull << 53))), true},
    {"domaine [52]", TMethodes<TypeDomaine>::EstValeurNulle(Domaine(u"[52]")), false},
    {"chaîne vidée", TMethodesString::EstValeurNulle(texte), true},
    {"chaîne", TMethodesString::EstValeurNulle(u" "), false},
    {"réel NaN", TMethodesReal::EstValeurNulle(NaN), true},
    {"réel 0", TMethodesReal::EstValeurNulle(0.0), false},
    {"simple NaN", TMethodesSingle::EstValeurNulle(std::numeric_limits<Single>::quiet_NaN()), true},
    {"durée vidée", TMethodesDuree::EstValeurNulle(duree) || duree.FValeur != 0, false},
    {"durée NaN", TMethodesDuree::EstValeurNulle(TypeDuree(NaN)), true},
    {"objet nil", TMethodesObject::EstValeurNulle(nullptr), true},
    {"interface vidée", TMethodesInterface::EstValeurNulle(interface), true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.Nulle, c.Attendu) << c.Nom;
}

TEST(MethodesTypes, EmptyingAnObjectFreesItOnlyWhenAsked)
{
  TObjetEssai::Destructions = 0;
  TObject* objet = Creer<TObjetEssai>(false);
  TObject* garde = objet;
  TMethodesObject::Vider(objet, false);
  EXPECT_EQ(objet, nullptr);
  EXPECT_EQ(TObjetEssai::Destructions, 0);

  objet = garde;
  TMethodesObject::Vider(objet, true);
  EXPECT_EQ(objet, nullptr);
  EXPECT_EQ(TObjetEssai::Destructions, 1);
}

namespace {
// One round trip: the value written by its descriptor is read back equal,
// with the formatter operation its type is written with, and traces as the
// keyword and the value text.
struct TCasAllerRetour
{
  const char* Nom;
  std::function<void(TFormatterMemoire&, TCustomTraceur&)> Verifier;
};

template <class D>
TCasAllerRetour AllerRetour(const char* nom, typename D::TypeValeur valeur, StringView motCle, StringView texte,
                            std::string operation)
{
  return {nom, [=](TFormatterMemoire& f, TCustomTraceur& traceur) {
            D::Serialiser(valeur, f.CommeIFormatter(), &TFSComplet::InfoFormat);
            EXPECT_EQ(f.Journal, std::vector<std::string>{operation});
            f.Rembobiner();
            const typename D::TypeValeur relue = D::Deserialiser(f.CommeIFormatter(), &TFSComplet::InfoFormat);
            // A NaN equals nothing, itself included: it comes back null.
            if (D::EstValeurNulle(valeur))
              EXPECT_TRUE(D::EstValeurNulle(relue));
            else
              EXPECT_EQ(D::Comparer(relue, valeur, 0, nullptr), 0);
            EXPECT_EQ(U8(D::Tracer(valeur, false, &traceur)), U8(TraceDonnee(motCle, texte)));
          }};
}
} // namespace

TEST(MethodesTypes, ValuesTravelAndTraceAsTheirTypeSays)
{
  const TDateTime date = EncodeDateTime(2024, 3, 7, 9, 5, 3, 0);
  const TCasAllerRetour cas[] = {
    AllerRetour<TMethodesBooleen>("booléen", true, u"BOOLEAN", u"TRUE", "Bool"),
    AllerRetour<TMethodesBooleen>("booléen faux", false, u"BOOLEAN", u"FALSE", "Bool"),
    AllerRetour<TMethodesCardinal>("cardinal", 4294967295u, u"CARDINAL", u"4294967295", "LongWord"),
    AllerRetour<TMethodesDateTime>("date et heure", date, u"TDateTime", u"07/03/2024 09:05:03", "TDateTime"),
    AllerRetour<TMethodesDateTime>("minuit", std::trunc(date), u"TDateTime", u"07/03/2024", "TDateTime"),
    AllerRetour<TMethodesDateTime>("date nulle", NaN, u"TDateTime", u"NAN", "TDateTime"),
    AllerRetour<TMethodesInt64>("int64", INT64_MIN, u"INT64", u"-9223372036854775808", "Int64"),
    AllerRetour<TMethodes<TypeDomaine>>("domaine", Domaine(u"[1..3,7,52]"), u"TypeDomaine", u"[1..3,7,52]", "Int64"),
    AllerRetour<TMethodesInteger>("entier", -42, u"INTEGER", u"-42", "LongInt"),
    AllerRetour<TMethodesReal>("réel", 1.5, u"REAL", u"1,5", "Double"),
    AllerRetour<TMethodesReal>("réel à 15 chiffres", 1.0 / 3, u"REAL", u"0,333333333333333", "Double"),
    AllerRetour<TMethodesString>("chaîne", u"Salle é 12", u"STRING", u"Salle é 12", "String"),
    AllerRetour<TMethodesDuree>("durée", TypeDuree(1.5), u"TypeDuree", u"1.5 soit 1 jour 12 heures", "Double"),
    AllerRetour<TMethodesSingle>("simple", 0.1f, u"SINGLE", u"0,100000001490116", "Double"),
  };
  for (const TCasAllerRetour& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
    TTraceEssai trace;
    c.Verifier(*f, *trace.Traceur);
  }
}

TEST(MethodesTypes, ObjectsAndInterfacesTravelWithTheirClass)
{
  TObjetEssai::DeclarerMetaInfoClasse();
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  Possede<TObjetEssai> objet = CreerPossede<TObjetEssai>(false);
  objet->Valeur = 17;
  TMethodesObject::Serialiser(objet.get(), f->CommeIFormatter(), &TFSComplet::InfoFormat);
  TMethodesObject::Serialiser(nullptr, f->CommeIFormatter(), &TFSComplet::InfoFormat);
  TMethodesInterface::Serialiser(Intf<IInterface>(objet->InterfaceDeBase()), f->CommeIFormatter(),
                                 &TFSComplet::InfoFormat);
  f->Rembobiner();

  Possede<TObject> relu(TMethodesObject::Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat));
  ASSERT_TRUE(relu);
  ASSERT_EQ(relu->ClassType(), &TObjetEssai::InfoClasse);
  EXPECT_EQ(static_cast<TObjetEssai*>(relu.get())->Valeur, 17);
  EXPECT_EQ(TMethodesObject::Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat), nullptr);

  Intf<IInterface> interface = TMethodesInterface::Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat);
  auto* reluParInterface = dynamic_cast<TObjetEssai*>(interface.Get());
  ASSERT_NE(reluParInterface, nullptr);
  EXPECT_EQ(reluParInterface->Valeur, 17);
  // Made owned by its reader: freed with its last reference.
  LibererObjet(reluParInterface);
}

TEST(MethodesTypes, ReferencesTraceTheirAddressAndTheirOwnTrace)
{
  TTraceEssai trace;
  TCustomTraceur& t = *trace.Traceur;
  EXPECT_EQ(U8(TMethodesObject::Tracer(nullptr, false, &t)), U8(TraceDonnee(u"TOBJECT", u"$00000000") + Ligne(u"NIL")));
  EXPECT_EQ(U8(TMethodesInterface::Tracer(nullptr, false, &t)),
            U8(TraceDonnee(u"IINTERFACE", u"$00000000") + Ligne(u"NIL")));

  Possede<TObjetEssai> muet = CreerPossede<TObjetEssai>(false);
  const String adresse = u"$" + IntToHex(static_cast<UInt64>(reinterpret_cast<std::uintptr_t>(muet.get())), 8);
  EXPECT_EQ(U8(TMethodesObject::Tracer(muet.get(), false, &t)),
            U8(TraceDonnee(u"TOBJECT", adresse) + Ligne(u"Objet non traçable")));
  Intf<IInterface> interfaceMuette(muet->InterfaceDeBase());
  EXPECT_EQ(
    U8(TMethodesInterface::Tracer(interfaceMuette, false, &t)),
    U8(TraceDonnee(u"IINTERFACE",
                   u"$" + IntToHex(static_cast<UInt64>(reinterpret_cast<std::uintptr_t>(interfaceMuette.Get())), 8)) +
       Ligne(u"Interface non traçable")));

  Possede<TTracableEssai> tracable = CreerPossede<TTracableEssai>();
  const String propre = tracable->Tracer(true, &t);
  ASSERT_FALSE(propre.empty());
  const String texte = TMethodesObject::Tracer(tracable.get(), true, &t);
  EXPECT_NE(texte.find(propre), String::npos) << U8(texte);
  EXPECT_EQ(texte.find(u"non traçable"), String::npos);
}
