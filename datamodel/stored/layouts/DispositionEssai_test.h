// A record using every stored kind and rule, its table, a target table for
// its references and a base holding both: the fixture of the layout tests.
#pragma once

#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "engine/base/BaseXi.h"
#include "engine/tables/TablesTypees.h"
#include "foundation/containers/ChaineCourte.h"

enum class TypeGenreEssaiStocke : Byte
{
  gesUn,
  gesDeux,
  gesTrois
};
inline constexpr TTypeInfo InfoTypeGenreEssaiStocke = InfoTypeEnumeration<TypeGenreEssaiStocke>("TypeGenreEssaiStocke",
                                                                                                0, 2);
inline const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreEssaiStocke*)
{
  static const TDescriptionEnumeration d{&InfoTypeGenreEssaiStocke, {u"gesUn", u"gesDeux", u"gesTrois"}};
  return d;
}
inline constexpr TTypeInfo InfoTypeJoursEssaiStocke{TypeGenre::tkSet, "TypeJoursEssaiStocke"};

// The target of the references.
struct TypeCibleEssaiStockee
{
  Cardinal Ident = 0;
  Byte Origine = 0;
  String Nom;
};
inline const TDescriptionRecord& DecrireRecord(const TypeCibleEssaiStockee*)
{
  static const TDescriptionRecord d{"TypeCibleEssaiStockee",
                                    {Champ(u"Ident", &TypeCibleEssaiStockee::Ident),
                                     Champ(u"Origine", &TypeCibleEssaiStockee::Origine),
                                     Champ(u"Nom", &TypeCibleEssaiStockee::Nom)}};
  return d;
}
class TXiCibleEssaiStockee : public TXiClientServeur<TypeCibleEssaiStockee>
{
  XI_DECLARER_CLASSE(TXiCibleEssaiStockee, TXiClientServeur<TypeCibleEssaiStockee>)

  TXiCibleEssaiStockee() = default;
  // Its reserved article, for the references that store it as 0.
  Cardinal Reserve = 0;
};

struct TypeToutGenreEssai
{
  Cardinal Ident = 0;
  Integer Entier = 0;
  Word Mot = 0;
  SmallInt Petit = 0;
  Byte Octet = 0;
  Boolean Drapeau = false;
  TypeGenreEssaiStocke Genre = TypeGenreEssaiStocke::gesUn;
  TypeGenreEssaiStocke Genre32 = TypeGenreEssaiStocke::gesUn;
  Int64 Grand = 0;
  Double Reel = 0;
  TDateTime Date = 0;
  String Nom;
  TypeChaineCourte<5> Code;
  String Libelle;
  Byte Jours[2] = {};
  Cardinal NumeroCible = 0;
  Cardinal NumeroRequis = 0;
  Cardinal NumeroReserve = 0;
  Byte GenreRessource = 0;
  Cardinal NumeroRessource = 0;
  TypeGenreEssaiStocke Ancien = TypeGenreEssaiStocke::gesUn;
  Integer ParLibelle = 0;
  Integer Constante = 0;
  Integer Creation = 0;
  // Only in memory.
  Integer Memoire = 7;
};

inline const TDescriptionRecord& DecrireRecord(const TypeToutGenreEssai*)
{
  using T = TypeToutGenreEssai;
  static const TDescriptionRecord d{"TypeToutGenreEssai",
                                    {Champ(u"Ident", &T::Ident),
                                     Champ(u"Entier", &T::Entier),
                                     Champ(u"Mot", &T::Mot),
                                     Champ(u"Petit", &T::Petit),
                                     Champ(u"Octet", &T::Octet),
                                     Champ(u"Drapeau", &T::Drapeau),
                                     Champ(u"Genre", &T::Genre),
                                     Champ(u"Genre32", &T::Genre32),
                                     Champ(u"Grand", &T::Grand),
                                     Champ(u"Reel", &T::Reel),
                                     Champ(u"Date", &T::Date, &InfoTypeTDateTime),
                                     Champ(u"Nom", &T::Nom),
                                     Champ(u"Code", &T::Code),
                                     Champ(u"Libelle", &T::Libelle),
                                     Champ(u"Jours", &T::Jours, &InfoTypeJoursEssaiStocke),
                                     Champ(u"NumeroCible", &T::NumeroCible),
                                     Champ(u"NumeroRequis", &T::NumeroRequis),
                                     Champ(u"NumeroReserve", &T::NumeroReserve),
                                     Champ(u"GenreRessource", &T::GenreRessource),
                                     Champ(u"NumeroRessource", &T::NumeroRessource),
                                     Champ(u"Ancien", &T::Ancien),
                                     Champ(u"ParLibelle", &T::ParLibelle),
                                     Champ(u"Constante", &T::Constante),
                                     Champ(u"Creation", &T::Creation),
                                     Champ(u"Memoire", &T::Memoire)}};
  return d;
}

class TXiToutGenreEssai : public TXiClientServeur<TypeToutGenreEssai>
{
  XI_DECLARER_CLASSE(TXiToutGenreEssai, TXiClientServeur<TypeToutGenreEssai>)

  TXiToutGenreEssai() = default;
};

class TBaseDispositionEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseDispositionEssai, TBaseXi)

  TBaseDispositionEssai() : TBaseXi(0) {}

  TXiCibleEssaiStockee* Cibles = nullptr;
  TXiToutGenreEssai* Articles = nullptr;

protected:
  void CreerTables() override
  {
    Cibles = Creer<TXiCibleEssaiStockee>();
    AjouterTable(Cibles);
    Articles = Creer<TXiToutGenreEssai>();
    AjouterTable(Articles);
  }
};

inline Cardinal ReserveCibleEssai(TXiClientServeur_* ATable)
{
  return static_cast<TXiCibleEssaiStockee*>(ATable)->Reserve;
}

// Every kind, every rule: the current layout of TypeToutGenreEssai.
inline const TypeDispositionStockee& DispositionToutGenreEssai()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetToutGenreEssai",
    &TXiToutGenreEssai::InfoClasse,
    &DecrireRecord(static_cast<const TypeToutGenreEssai*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampCopie(u"Entier", gsInteger),
     ChampCopie(u"Mot", gsWord),
     ChampCopie(u"Petit", gsSmallInt),
     ChampCopie(u"Octet", gsByte),
     ChampCopie(u"Drapeau", gsBoolean),
     ChampCopie(u"Genre", gsEnumeration),
     ChampCopie(u"Genre32", gsEnumeration32),
     ChampCopie(u"Grand", gsInt64),
     ChampCopie(u"Reel", gsDouble),
     ChampCopie(u"Date", gsDateTime),
     ChampCopie(u"Nom", gsString),
     ChampChaineCourte(u"Code", 5),
     ChampChaineCourte(u"Libelle", 4),
     ChampOctets(u"Jours", 2),
     ChampReference(u"IdentCible", u"NumeroCible", &TXiCibleEssaiStockee::InfoClasse),
     ChampReference(u"IdentRequis", u"NumeroRequis", &TXiCibleEssaiStockee::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentReserve", u"NumeroReserve", &TXiCibleEssaiStockee::InfoClasse, TypeZeroReference::zrReserve,
                    &ReserveCibleEssai),
     ChampCopie(u"GenreRessource", gsByte),
     ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessource",
                            {{1, &TXiCibleEssaiStockee::InfoClasse}}, u"Ressource inexistante"),
     ChampConstante(u"Constante", 42),
     ChampSurCreation(u"Creation", 9)},
    true,
    nullptr};
  return d;
}
