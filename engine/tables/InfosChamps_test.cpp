#include "engine/tables/InfosChamps.h"

#include "foundation/containers/ChaineCourte.h"
#include "foundation/runtime/Format.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {
enum class TypeGenreEssai : Byte
{
  eA,
  eB
};

constexpr TTypeInfo InfoTypeGenreEssai = InfoTypeEnumeration<TypeGenreEssai>("TypeGenreEssai", 0, 1);

const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreEssai*)
{
  static const TDescriptionEnumeration d{&InfoTypeGenreEssai, {u"eA", u"eB"}};
  return d;
}

struct TypeAdresseEssai
{
  TypeChaineCourte<20> Rue;
  TypeChaineCourte<20> Ville;
};

const TDescriptionRecord& DecrireRecord(const TypeAdresseEssai*)
{
  static const TDescriptionRecord d{"TypeAdresseEssai",
                                    {Champ(u"Rue", &TypeAdresseEssai::Rue), Champ(u"Ville", &TypeAdresseEssai::Ville)}};
  return d;
}

// A record whose own bytes are not its value: it holds a String.
struct TypePersonneEssai
{
  String Prenom;
  Integer Age;
};

const TDescriptionRecord& DecrireRecord(const TypePersonneEssai*)
{
  static const TDescriptionRecord d{
    "TypePersonneEssai", {Champ(u"Prenom", &TypePersonneEssai::Prenom), Champ(u"Age", &TypePersonneEssai::Age)}};
  return d;
}

// A described record that also declares a text form: it shows as one value.
struct TypeHoraireEssai
{
  Integer Debut;
  Integer Fin;
};

const TDescriptionRecord& DecrireRecord(const TypeHoraireEssai*)
{
  static const TDescriptionRecord d{"TypeHoraireEssai",
                                    {Champ(u"Debut", &TypeHoraireEssai::Debut), Champ(u"Fin", &TypeHoraireEssai::Fin)}};
  return d;
}

class TStringReprHoraireEssai : public TStringReprDecl
{
  XI_DECLARER_CLASSE(TStringReprHoraireEssai, TStringReprDecl)
  static String ToStringRepr(void* c)
  {
    const auto* h = static_cast<const TypeHoraireEssai*>(c);
    return IntToStr(h->Debut) + u"-" + IntToStr(h->Fin);
  }
  static constexpr TInfoStringReprDecl InfoDecl{&InfoClasse, &ToStringRepr, &TStringReprDecl::FromStrinRepr};
};
} // namespace

template <>
struct TDeclarationType<TypeHoraireEssai>
{
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, "TypeHoraireEssai"};
  static constexpr DefaultStringRepr AttributStringRepr{&TStringReprHoraireEssai::InfoDecl};
  static constexpr TAttributsType Attributs{nullptr, nullptr, &AttributStringRepr};
};

namespace {
struct TypeEssai
{
  Cardinal Numero;
  TypeGenreEssai Genre;
  Integer Tab[2];
  TDateTime Date;
  String Nom;
  TypeChaineCourte<10> Code;
  TypeAdresseEssai Adresse;
  Boolean Supprime;
};

const TDescriptionRecord& DecrireRecord(const TypeEssai*)
{
  static const TDescriptionRecord d{"TypeEssai",
                                    {Champ(u"Numero", &TypeEssai::Numero), Champ(u"Genre", &TypeEssai::Genre),
                                     ChampTableau<TypeGenreEssai>(u"Tab", &TypeEssai::Tab),
                                     Champ(u"Date", &TypeEssai::Date, &InfoTypeTDateTime),
                                     Champ(u"Nom", &TypeEssai::Nom), Champ(u"Code", &TypeEssai::Code),
                                     Champ(u"Adresse", &TypeEssai::Adresse), Champ(u"Supprime", &TypeEssai::Supprime)}};
  return d;
}

// Arrays of records indexed by an enumeration, a record with a text form,
// a record holding a String, and an array of another index.
struct TypeComposeEssai
{
  Integer Numero;
  TypeAdresseEssai Adresses[2];
  TypeHoraireEssai Horaire;
  TypePersonneEssai Personne;
  Integer Libre[3];
};

const TDescriptionRecord& DecrireRecord(const TypeComposeEssai*)
{
  static const TDescriptionRecord d{"TypeComposeEssai",
                                    {Champ(u"Numero", &TypeComposeEssai::Numero),
                                     ChampTableau<TypeGenreEssai>(u"Adresses", &TypeComposeEssai::Adresses),
                                     Champ(u"Horaire", &TypeComposeEssai::Horaire),
                                     Champ(u"Personne", &TypeComposeEssai::Personne),
                                     Champ(u"Libre", &TypeComposeEssai::Libre)}};
  return d;
}

// Field names are not only ASCII.
struct TypeAccentEssai
{
  Integer Etat;
};

const TDescriptionRecord& DecrireRecord(const TypeAccentEssai*)
{
  static const TDescriptionRecord d{"TypeAccentEssai", {Champ(u"État", &TypeAccentEssai::Etat)}};
  return d;
}

struct TypeDoublonEssai
{
  Integer Nom;
  Integer NOM;
};

const TDescriptionRecord& DecrireRecord(const TypeDoublonEssai*)
{
  static const TDescriptionRecord d{"TypeDoublonEssai",
                                    {Champ(u"Nom", &TypeDoublonEssai::Nom), Champ(u"NOM", &TypeDoublonEssai::NOM)}};
  return d;
}

TypeEssai Essai(TypeGenreEssai genre, TDateTime date, StringView nom = u"")
{
  TypeEssai e{};
  e.Numero = 12;
  e.Genre = genre;
  e.Tab[0] = 3;
  e.Tab[1] = -4;
  e.Date = date;
  e.Nom = String(nom);
  e.Code = u"C1";
  e.Adresse.Rue = u"Rue Haute";
  e.Adresse.Ville = u"Lyon";
  e.Supprime = true;
  return e;
}

// Dynamic arrays: bytes with their type's comparer, texts whose type has
// none (compared element by element), and numbers whose element type has
// no comparer at all.
struct TypeTableauxEssai
{
  Integer Numero;
  TBytes Octets;
  std::vector<String> Noms;
};

constexpr TTypeInfo InfoTypeNomsEssai = InfoTypeTableauDynamique<std::vector<String>>("TArrayOfString",
                                                                                      TypeInfo<String>());

const TDescriptionRecord& DecrireRecord(const TypeTableauxEssai*)
{
  static const TDescriptionRecord d{"TypeTableauxEssai",
                                    {Champ(u"Numero", &TypeTableauxEssai::Numero),
                                     Champ(u"Octets", &TypeTableauxEssai::Octets),
                                     Champ(u"Noms", &TypeTableauxEssai::Noms, &InfoTypeNomsEssai)}};
  return d;
}

struct TypeMesuresEssai
{
  std::vector<Single> Mesures;
};

constexpr TTypeInfo InfoTypeMesuresEssai = InfoTypeTableauDynamique<std::vector<Single>>("TArrayOfSingle",
                                                                                         TypeInfo<Single>());

const TDescriptionRecord& DecrireRecord(const TypeMesuresEssai*)
{
  static const TDescriptionRecord d{"TypeMesuresEssai",
                                    {Champ(u"Mesures", &TypeMesuresEssai::Mesures, &InfoTypeMesuresEssai)}};
  return d;
}

// A Cardinal key and a key of a 32-bit unsigned type of its own.
struct TypeClesEssai
{
  Cardinal Numero;
  Cardinal Ordre;
};

constexpr TTypeInfo InfoTypeOrdreEssai = InfoTypeEntier<Cardinal>("TypeOrdreEssai");

const TDescriptionRecord& DecrireRecord(const TypeClesEssai*)
{
  static const TDescriptionRecord d{
    "TypeClesEssai",
    {Champ(u"Numero", &TypeClesEssai::Numero), Champ(u"Ordre", &TypeClesEssai::Ordre, &InfoTypeOrdreEssai)}};
  return d;
}

std::vector<String> Noms(const TInfoChampDynArray& champs)
{
  std::vector<String> noms;
  for (const TInfoChamp* c : champs)
    noms.push_back(c ? c->NomChamp() : u"(nil)");
  return noms;
}

// A content with a long text: long enough that equal texts sit in distinct
// heap blocks, so their bytes differ.
const String Long = u"Dupont de la Grande Maison";
const String LongMajuscules = u"DUPONT DE LA GRANDE MAISON";
} // namespace

TEST(InfosChamps, DescribesFieldsNestedRecordsAndEnumerationIndexedArraysInDeclarationOrder)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeEssai>();
  const Integer adresse = offsetof(TypeEssai, Adresse);
  struct Attendu
  {
    const Char* Nom;
    Integer Offset;
    Integer Taille;
    TypeGenre Genre;
    const Char* Parent;
  };
  const Attendu attendus[] = {
    {u"Numero", 0, 4, TypeGenre::tkInteger, nullptr},
    {u"Genre", 4, 1, TypeGenre::tkEnumeration, nullptr},
    {u"Tab", 8, 8, TypeGenre::tkArray, nullptr},
    {u"Tab[eA]", 8, 4, TypeGenre::tkInteger, u"Tab"},
    {u"Tab[eB]", 12, 4, TypeGenre::tkInteger, u"Tab"},
    {u"Date", Integer(offsetof(TypeEssai, Date)), 8, TypeGenre::tkFloat, nullptr},
    {u"Nom", Integer(offsetof(TypeEssai, Nom)), Integer(sizeof(String)), TypeGenre::tkUString, nullptr},
    {u"Code", Integer(offsetof(TypeEssai, Code)), Integer(sizeof(TypeChaineCourte<10>)), TypeGenre::tkRecord, nullptr},
    {u"Adresse", adresse, Integer(sizeof(TypeAdresseEssai)), TypeGenre::tkRecord, nullptr},
    {u"Adresse.Rue", adresse + Integer(offsetof(TypeAdresseEssai, Rue)), 42, TypeGenre::tkRecord, u"Adresse"},
    {u"Adresse.Ville", adresse + Integer(offsetof(TypeAdresseEssai, Ville)), 42, TypeGenre::tkRecord, u"Adresse"},
    {u"Supprime", Integer(offsetof(TypeEssai, Supprime)), 1, TypeGenre::tkEnumeration, nullptr},
  };
  const TInfoChampDynArray champs = infos->GetListeChamps();
  ASSERT_EQ(champs.size(), std::size(attendus));
  for (std::size_t i = 0; i < champs.size(); ++i)
  {
    SCOPED_TRACE(U8(attendus[i].Nom));
    const TInfoChamp* c = champs[i];
    EXPECT_EQ(c->NomChamp(), attendus[i].Nom);
    EXPECT_EQ(c->Offset(), attendus[i].Offset);
    EXPECT_EQ(c->Size(), attendus[i].Taille);
    EXPECT_EQ(c->TypeKind(), attendus[i].Genre);
    if (attendus[i].Parent)
      EXPECT_EQ(c->Parent(), infos->GetInfoChamp(attendus[i].Parent));
    else
      EXPECT_EQ(c->Parent(), nullptr);
  }

  // Each field carries its type's services from the registries.
  const TInfoChamp* date = infos->GetInfoChamp(u"Date");
  EXPECT_EQ(date->GetTypeInfo(), &InfoTypeTDateTime);
  EXPECT_EQ(date->Comparateur(), &TBaseComparer::ComparerDate);
  EXPECT_EQ(date->Serialiseur(), &TBaseSerialiseur::SerialiserTDateTime);
  EXPECT_EQ(infos->GetInfoChamp(u"Numero")->Comparateur(), &TBaseComparer::ComparerCardinal);
  EXPECT_EQ(infos->GetInfoChamp(u"Nom")->Comparateur(), &TBaseComparer::ComparerTexte);
  EXPECT_EQ(infos->GetInfoChamp(u"Tab")->Comparateur(), nullptr);
  EXPECT_EQ(infos->GetInfoChamp(u"Tab[eB]")->ToString(), u"Tab[eB] @12 : tkInteger");
}

TEST(InfosChamps, ArraysOfRecordsAreNamedByValueThenFieldAndOtherArraysAreNotExpanded)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeComposeEssai>();
  const Integer adresses = offsetof(TypeComposeEssai, Adresses);
  const Integer ville = offsetof(TypeAdresseEssai, Ville);
  EXPECT_EQ(
    Noms(infos->GetListeChamps()),
    (std::vector<String>{u"Numero", u"Adresses", u"Adresses[eA]", u"Adresses[eA].Rue", u"Adresses[eA].Ville",
                         u"Adresses[eB]", u"Adresses[eB].Rue", u"Adresses[eB].Ville", u"Horaire", u"Horaire.Debut",
                         u"Horaire.Fin", u"Personne", u"Personne.Prenom", u"Personne.Age", u"Libre"}));
  EXPECT_EQ(infos->GetInfoChamp(u"Adresses[eB].Ville")->Offset(), adresses + Integer(sizeof(TypeAdresseEssai)) + ville);
  EXPECT_EQ(infos->GetInfoChamp(u"adresses[EB].ville")->Parent(), infos->GetInfoChamp(u"Adresses[eB]"));
  EXPECT_TRUE(infos->GetInfoChamp(u"Horaire.Fin")->Parent_Has_Repr());
  EXPECT_FALSE(infos->GetInfoChamp(u"Adresses[eA].Rue")->Parent_Has_Repr());
}

TEST(InfosChamps, LookupIgnoresCaseAndUnknownNamesOrNoCatalogueGiveNil)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeEssai>();
  const struct
  {
    const Char* Demande;
    const Char* Trouve;
  } cas[] = {
    {u"Numero", u"Numero"},
    {u"numero", u"Numero"},
    {u"NUMERO", u"Numero"},
    {u"nUmErO", u"Numero"},
    {u"adresse.VILLE", u"Adresse.Ville"},
    {u"TAB[EB]", u"Tab[eB]"},
    {u"Inconnu", nullptr},
    {u"Numero.", nullptr},
    {u"Tab[eC]", nullptr},
    {u"", nullptr},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(U8(c.Demande));
    const TInfoChamp* trouve = infos->GetInfoChamp(c.Demande);
    if (c.Trouve)
    {
      ASSERT_NE(trouve, nullptr);
      EXPECT_EQ(trouve->NomChamp(), c.Trouve);
    }
    else
      EXPECT_EQ(trouve, nullptr);
  }
  EXPECT_EQ(TInfosChamps::GetInfoChamp(nullptr, u"Numero"), nullptr);
  EXPECT_EQ(TInfosChamps::GetInfoChamp(infos.get(), u"numero"), infos->GetInfoChamp(u"Numero"));
  EXPECT_EQ(CreerInfosChamps(nullptr)->GetListeChamps().size(), 0u);

  // A name is found under any case of its accented letters too.
  Possede<TInfosChamps> accents = CreerInfosChamps<TypeAccentEssai>();
  for (const Char* nom : {u"État", u"état", u"ÉTAT"})
  {
    SCOPED_TRACE(U8(nom));
    ASSERT_NE(accents->GetInfoChamp(nom), nullptr);
    EXPECT_EQ(accents->GetInfoChamp(nom)->NomChamp(), u"État");
  }
}

TEST(InfosChamps, WildcardExpandsOverTheEnumerationValues)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeComposeEssai>();
  EXPECT_EQ(Noms(infos->GetChamps(u"Adresses[*]")), (std::vector<String>{u"Adresses[eA]", u"Adresses[eB]"}));
  EXPECT_EQ(Noms(infos->GetChamps(u"adresses[*].Rue")),
            (std::vector<String>{u"Adresses[eA].Rue", u"Adresses[eB].Rue"}));
  EXPECT_EQ(Noms(infos->GetChamps(u"Adresses[*].Pays")), (std::vector<String>{u"(nil)", u"(nil)"}));
  // Not an array indexed by an enumeration, or no field at all.
  EXPECT_TRUE(infos->GetChamps(u"Numero[*]").empty());
  EXPECT_TRUE(infos->GetChamps(u"Libre[*]").empty());
  EXPECT_TRUE(infos->GetChamps(u"Inconnu[*]").empty());
  // Without a wildcard: the one lookup, nil included.
  EXPECT_EQ(Noms(infos->GetChamps(u"NUMERO")), (std::vector<String>{u"Numero"}));
  EXPECT_EQ(Noms(infos->GetChamps(u"Inconnu")), (std::vector<String>{u"(nil)"}));
}

TEST(InfosChamps, NamesEqualIgnoringCaseAreRefused)
{
  try
  {
    CreerInfosChamps<TypeDoublonEssai>();
    FAIL() << "no exception";
  }
  catch (const EInvalidOperation& e)
  {
    EXPECT_EQ(e.Message(), u"Le champ \"NOM\" est décrit deux fois");
  }
}

TEST(ComparateurChamps, OrdersByFieldsWithExclamationForDescending)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeEssai>();
  Possede<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisChamps({u"Genre", u"!Date"}, infos.get());
  EXPECT_EQ(comparateur->NbChamps(), 2);
  EXPECT_EQ(comparateur->ToString(), u"[Genre, !Date]");
  EXPECT_EQ(Noms(comparateur->GetChamps()), (std::vector<String>{u"Genre", u"Date"}));

  using G = TypeGenreEssai;
  const struct
  {
    G Genre1;
    TDateTime Date1;
    G Genre2;
    TDateTime Date2;
    Integer Tous;
    Integer PremierSeul;
  } cas[] = {
    {G::eA, 10, G::eB, 5, -1, -1},                               // Genre ascending decides
    {G::eB, 5, G::eA, 10, 1, 1},   {G::eA, 10, G::eA, 5, -1, 0}, // same Genre: the later Date first
    {G::eA, 5, G::eA, 10, 1, 0},   {G::eB, 7, G::eB, 7, 0, 0},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(testing::Message() << int(c.Genre1) << "/" << c.Date1 << " vs " << int(c.Genre2) << "/" << c.Date2);
    const TypeEssai a = Essai(c.Genre1, c.Date1);
    const TypeEssai b = Essai(c.Genre2, c.Date2);
    EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 0), c.Tous);
    EXPECT_EQ(comparateur->ComparerArticles(&a, &b, -3), c.Tous);
    EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 2), c.Tous);
    EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 1), c.PremierSeul);
  }
}

TEST(ComparateurChamps, UnknownFieldOrFieldWithoutComparerRaises)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeEssai>();
  const struct
  {
    std::vector<String> Noms;
    const TInfosChamps* Infos;
    const Char* Message;
  } cas[] = {
    {{u"Genre", u"!Inconnu"},
     infos.get(),
     u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : "},
    {{u"Genre"},
     nullptr,
     u"Erreur lors de la création de l'index : Champ \"Genre\" inexistant ou infos RTTI non renseignées ! : "},
    {{u"Numero", u"tab"},
     infos.get(),
     u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Tab\""},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(U8(c.Message));
    try
    {
      TComparateurChamps::CreerDepuisChamps(c.Noms, c.Infos);
      ADD_FAILURE() << "no exception";
    }
    catch (const EExceptionErreurCreationIndex& e)
    {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST(ComparateurChamps, StringFieldsCompareAsTextsIgnoringCaseNotAsBytes)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeEssai>();
  const struct
  {
    const Char* A;
    const Char* B;
    Integer Attendu;
  } cas[] = {
    // Byte for byte 'a' (0x61) comes after 'A' (0x41): a byte comparison
    // would answer 1.
    {u"abc", u"ABD", -1}, {u"ABD", u"abc", 1}, {u"Dupont", u"DUPONT", 0}, {u"b", u"A", 1}, {u"", u"a", -1},
  };
  for (const Char* champ : {u"Nom", u"Code"})
  {
    Possede<TComparateurChamps> croissant = TComparateurChamps::CreerDepuisChamps({champ}, infos.get());
    Possede<TComparateurChamps> decroissant = TComparateurChamps::CreerDepuisChamps({u"!" + String(champ)},
                                                                                    infos.get());
    for (const auto& c : cas)
    {
      SCOPED_TRACE(U8(String(champ) + u": " + c.A + u" / " + c.B));
      TypeEssai a = Essai(TypeGenreEssai::eA, 1, c.A);
      TypeEssai b = Essai(TypeGenreEssai::eA, 1, c.B);
      a.Code = c.A;
      b.Code = c.B;
      EXPECT_EQ(croissant->ComparerArticles(&a, &b, 0), c.Attendu);
      EXPECT_EQ(decroissant->ComparerArticles(&a, &b, 0), -c.Attendu);
    }
  }
}

TEST(ComparateurChamps, ComparersFromDescriptionsListDifferingFieldsAndSkipMissingFunctions)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeEssai>();
  TInfoChamp* nom = infos->GetInfoChamp(u"Nom");
  TInfoChamp* tab = infos->GetInfoChamp(u"Tab");
  TInfoChamp* numero = infos->GetInfoChamp(u"Numero");
  Possede<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisInfosChamps({numero, nullptr, tab, nom});
  EXPECT_EQ(comparateur->ToString(), u"[Numero, (nil), Tab, Nom]");

  TypeEssai a = Essai(TypeGenreEssai::eA, 1, Long);
  TypeEssai b = Essai(TypeGenreEssai::eA, 1, LongMajuscules);
  EXPECT_TRUE(comparateur->CompareContenusGaranti_(&a, &b).empty());
  b.Numero = 13;
  b.Nom = u"Durand";
  EXPECT_EQ(Noms(comparateur->CompareContenusGaranti_(&a, &b)), (std::vector<String>{u"Numero", u"Nom"}));
  // Comparing on an entry that has no function is an error, not a call
  // through nil.
  EXPECT_THROW(comparateur->CompareContenus_(&a, &b), EInvalidOperation);
  EXPECT_THROW(comparateur->ComparerArticles(&a, &a, 2), EInvalidOperation);
  EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 1), -1);

  Possede<TComparateurChamps> complet = TComparateurChamps::CreerDepuisInfosChamps({numero, nom});
  EXPECT_EQ(Noms(complet->CompareContenus_(&a, &b)), (std::vector<String>{u"Numero", u"Nom"}));

  EXPECT_TRUE(ContientUnDesChamps(complet->GetChamps(), {tab, nom}));
  EXPECT_FALSE(ContientUnDesChamps(complet->GetChamps(), {tab}));
  EXPECT_FALSE(ContientUnDesChamps({}, complet->GetChamps()));
}

TEST(InfosChamps, CompareContenusComparesTextsAsTextsAndOtherFieldsByBytes)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeComposeEssai>();
  TypeComposeEssai a{};
  a.Numero = 1;
  a.Adresses[0].Rue = u"Rue Basse";
  a.Personne.Prenom = Long;
  a.Personne.Age = 40;
  TypeComposeEssai b = a;
  b.Personne.Prenom = LongMajuscules;
  b.Adresses[0].Rue = u"RUE BASSE";
  // Equal texts in other heap blocks and in other case: nothing differs,
  // not even the records that hold them.
  ASSERT_NE(std::memcmp(&a.Personne.Prenom, &b.Personne.Prenom, sizeof(String)), 0);
  EXPECT_TRUE(infos->CompareContenus(&a, &b).empty());

  b.Personne.Age = 41;
  b.Adresses[1].Ville = u"Nantes";
  b.Horaire.Fin = 5;
  b.Libre[2] = 1;
  EXPECT_EQ(Noms(infos->CompareContenus(&a, &b)),
            (std::vector<String>{u"Adresses", u"Adresses[eB]", u"Adresses[eB].Ville", u"Horaire", u"Horaire.Fin",
                                 u"Personne", u"Personne.Age", u"Libre"}));

  TypeComposeEssai c = a;
  c.Personne.Prenom = u"Durand";
  EXPECT_EQ(Noms(infos->CompareContenus(&a, &c)), (std::vector<String>{u"Personne", u"Personne.Prenom"}));
}

TEST(InfosChamps, CompareContenusComparesDynamicArraysByValue)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeTableauxEssai>();
  EXPECT_EQ(infos->GetInfoChamp(u"Octets")->Comparateur(), &TComparerTBytes::ComparerOctets);
  TypeTableauxEssai a{1, {1, 2, 3}, {Long}};
  TypeTableauxEssai b = a;
  // A copy holds its elements elsewhere: still the same values.
  ASSERT_NE(std::memcmp(&a.Octets, &b.Octets, sizeof(TBytes)), 0);
  EXPECT_TRUE(infos->CompareContenus(&a, &b).empty());
  b.Noms[0] = LongMajuscules;
  EXPECT_TRUE(infos->CompareContenus(&a, &b).empty());

  b.Octets[2] = 4;
  b.Noms.push_back(u"Durand");
  EXPECT_EQ(Noms(infos->CompareContenus(&a, &b)), (std::vector<String>{u"Octets", u"Noms"}));
  b = a;
  b.Octets.pop_back();
  b.Noms[0] = u"Durand";
  EXPECT_EQ(Noms(infos->CompareContenus(&a, &b)), (std::vector<String>{u"Octets", u"Noms"}));

  // Elements whose type has no comparer cannot be told apart: a clear error.
  Possede<TInfosChamps> mesures = CreerInfosChamps<TypeMesuresEssai>();
  const TypeMesuresEssai m{{1.5f}};
  EXPECT_THROW(mesures->CompareContenus(&m, &m), EInvalidOperation);
}

TEST(ComparateurChamps, ByteArraysOrderByteByByteAndACardinalKeyUnlikeOtherUnsignedKeysSortsUnsigned)
{
  const TComparateur_ octets = &TComparerTBytes::ComparerOctets;
  const TBytes court{1, 2}, long_{1, 2, 0}, grand{1, 3}, haut{0xFF};
  EXPECT_EQ(octets(&court, &long_), -1);
  EXPECT_EQ(octets(&long_, &grand), -1);
  EXPECT_EQ(octets(&haut, &grand), 1);
  EXPECT_EQ(octets(&grand, &grand), 0);

  Possede<TInfosChamps> infos = CreerInfosChamps<TypeClesEssai>();
  Possede<TComparateurChamps> parNumero = TComparateurChamps::CreerDepuisChamps({u"Numero"}, infos.get());
  Possede<TComparateurChamps> parOrdre = TComparateurChamps::CreerDepuisChamps({u"Ordre"}, infos.get());
  const TypeClesEssai aucun{4294967295u, 4294967295u}, zero{0, 0};
  EXPECT_EQ(parNumero->ComparerArticles(&aucun, &zero, 0), 1);
  // The all-ones "none" value of a key of its own type sorts first.
  EXPECT_EQ(parOrdre->ComparerArticles(&aucun, &zero, 0), -1);
}

TEST(InfosChamps, StrContenuGivesEveryFieldsTextAndARenderingFailureItsPlaceholder)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeEssai>();
  TypeEssai e = Essai(TypeGenreEssai::eB, 41365.5, u"Martin");
  EXPECT_EQ(infos->StrContenu(&e, true),
            (TStringDynArray{u"Numero:12", u"Genre:1", u"Tab:(tkArray)", u"Tab[eA]:3", u"Tab[eB]:-4", u"Date:41365,5",
                             u"Nom:Martin", u"Code:C1", u"Adresse:(tkRecord)", u"Adresse.Rue:Rue Haute",
                             u"Adresse.Ville:Lyon", u"Supprime:True"}));
  EXPECT_EQ(infos->StrContenu(&e, false)[6], u"Martin");

  // A short string whose length exceeds its capacity cannot be rendered.
  e.Code.FLongueur = 11;
  EXPECT_EQ(infos->GetInfoChamp(u"Code")->StrContenuChamp(&e),
            u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");
}

TEST(InfosChamps, DebugListsFilterDisplayableFieldsAndDecodeBack)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeComposeEssai>();
  TypeComposeEssai a{};
  a.Numero = 7;
  a.Adresses[0].Rue = u"Rue";
  a.Adresses[1].Ville = u"Ville";
  a.Horaire = {8, 9};
  a.Personne.Prenom = u"Zoé";
  a.Personne.Age = 12;

  auto decoder = [](TDebugStream& flux) {
    return TDebugStream::Decoder(flux.Memory(), static_cast<Integer>(flux.GetSize()));
  };
  {
    // Records without a text form give way to their fields; one with a text
    // form hides its own. Arrays show as well as their elements.
    TDebugStream flux;
    infos->AjouterStrContenu(&a, &flux, TypeModeFiltreChamps::mfStd);
    EXPECT_EQ(decoder(flux),
              (TStringDynArray{u"7", u"(tkArray)", u"Rue", u"", u"", u"Ville", u"8-9", u"Zoé", u"12", u"(tkArray)"}));
  }
  {
    TDebugStream flux;
    infos->AjouterNomsChamps(&flux, TypeModeFiltreChamps::mfStd);
    const TStringDynArray noms = decoder(flux);
    ASSERT_EQ(noms.size(), 10u);
    EXPECT_EQ(noms[0], u"Numero @0 : tkInteger");
    EXPECT_EQ(noms[3], u"Adresses[eA].Ville @" +
                         IntToStr(Integer(offsetof(TypeComposeEssai, Adresses) + offsetof(TypeAdresseEssai, Ville))) +
                         u" : tkRecord");
    EXPECT_EQ(noms[6], u"Horaire @" + IntToStr(Integer(offsetof(TypeComposeEssai, Horaire))) + u" : tkRecord");
  }
  {
    TDebugStream flux;
    infos->AjouterNomsChamps(&flux, TypeModeFiltreChamps::mfRaw);
    EXPECT_EQ(decoder(flux).size(), infos->GetListeChamps().size());
  }
  {
    TDebugStream flux;
    infos->AjouterContenuInexistant(&flux, TypeModeFiltreChamps::mfStd);
    EXPECT_EQ(decoder(flux), TStringDynArray(10, u"<>"));
  }
}

TEST(DebugStream, DecodesWhatWasWrittenAndStopsAtABadOrTruncatedRecord)
{
  TDebugStream flux;
  flux.AjouterChaine(u"a");
  flux.AjouterChaine(u"");
  flux.AjouterChaine(u"é");
  // 4 + 1, 4 + 0, 4 + 2 bytes, counts little-endian.
  ASSERT_EQ(flux.GetSize(), 15);
  const Byte* octets = flux.Memory();
  EXPECT_EQ((std::vector<Byte>(octets, octets + 5)), (std::vector<Byte>{1, 0, 0, 0, 'a'}));
  EXPECT_EQ(TDebugStream::Decoder(octets, 15), (TStringDynArray{u"a", u"", u"é"}));

  std::vector<Byte> tampon(octets, octets + 15);
  const auto avec = [&](std::vector<Byte> suite) {
    std::vector<Byte> t = tampon;
    t.insert(t.end(), suite.begin(), suite.end());
    return TDebugStream::Decoder(t.data(), static_cast<Integer>(t.size()));
  };
  const TStringDynArray trois{u"a", u"", u"é"};
  // A negative count ends the list.
  EXPECT_EQ(avec({0xFF, 0xFF, 0xFF, 0xFF, 'x', 'y'}), trois);
  // A count larger than what remains, or a count cut short, is not read past.
  EXPECT_EQ(avec({9, 0, 0, 0, 'x', 'y'}), trois);
  EXPECT_EQ(avec({1, 0}), trois);
  EXPECT_EQ(avec({1, 0, 0}), trois);
  EXPECT_TRUE(TDebugStream::Decoder(nullptr, 0).empty());
}

TEST(InfosChamps, ToStringJoinsEveryDescription)
{
  Possede<TInfosChamps> infos = CreerInfosChamps<TypeAdresseEssai>();
  EXPECT_EQ(infos->ToString(), u"Rue @0 : tkRecord; Ville @42 : tkRecord; ");
}
