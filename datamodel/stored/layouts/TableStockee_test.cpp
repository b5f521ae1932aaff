#include "datamodel/stored/layouts/TableStockee.h"

#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/DispositionEssai_test.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
using enum TypeGenreStocke;

class TableStockee : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseDispositionEssai>();
    Cible = CreerPossede<TBaseDispositionEssai>();
  }

  static Cardinal AjouterCible(TXiCibleEssaiStockee* ATable, StringView ANom)
  {
    TypeCibleEssaiStockee c;
    c.Nom = String(ANom);
    return ATable->Creer(c);
  }

  // A row of that ident, as a base already holding it has it.
  static Cardinal AjouterCibleIdent(TXiCibleEssaiStockee* ATable, Cardinal AIdent, StringView ANom)
  {
    TypeCibleEssaiStockee c;
    c.Ident = AIdent;
    c.Nom = String(ANom);
    const Cardinal n = ATable->AjouterArticle(&c);
    if (AIdent > ATable->DernierIdent())
      ATable->DefinirDernierIdent(AIdent);
    return n;
  }

  // Idents 1 ("c1") and 2 ("c2", the reserved one) in both bases, under
  // other numbers in the target base.
  void RemplirCibles()
  {
    AjouterCibleIdent(Source->Cibles, 1, u"c1");
    Source->Cibles->Reserve = AjouterCibleIdent(Source->Cibles, 2, u"c2");
    AjouterCibleIdent(Cible->Cibles, 50, u"autre");
    AjouterCibleIdent(Cible->Cibles, 1, u"c1");
    Cible->Cibles->Reserve = AjouterCibleIdent(Cible->Cibles, 2, u"c2");
  }

  TypeToutGenreEssai ArticleComplet()
  {
    TypeToutGenreEssai a;
    a.Entier = -5;
    a.Mot = 0xBEEF;
    a.Petit = -2;
    a.Octet = 200;
    a.Drapeau = true;
    a.Genre = TypeGenreEssaiStocke::gesTrois;
    a.Genre32 = TypeGenreEssaiStocke::gesDeux;
    a.Grand = -1234567890123LL;
    a.Reel = 2.5;
    a.Date = 45000.25;
    a.Nom = u"Élève";
    a.Code = u"AB";
    a.Libelle = u"wxyz";
    a.Jours[0] = 0x81;
    a.Jours[1] = 0x02;
    a.NumeroCible = Source->Cibles->NumeroDepuisIdent(1);
    a.NumeroRequis = Source->Cibles->NumeroDepuisIdent(1);
    a.NumeroReserve = Source->Cibles->Reserve;
    a.GenreRessource = 1;
    a.NumeroRessource = Source->Cibles->NumeroDepuisIdent(2);
    a.Constante = 3;
    a.Creation = 4;
    a.Memoire = 8;
    return a;
  }

  Possede<TBaseDispositionEssai> Source;
  Possede<TBaseDispositionEssai> Cible;
};

// The stored fields of ArticleComplet, in order, as the file holds them.
TImageSectionStockee& ImageArticleComplet(TImageSectionStockee& AImage, Cardinal AIdent, Cardinal AIdentCible)
{
  return AImage.Entier(AIdent)
    .Entier(static_cast<Cardinal>(-5))
    .Mot(0xBEEF)
    .Mot(static_cast<Word>(-2))
    .Octet(200)
    .Octet(1)
    .Octet(2)
    .Entier(1)
    .Entier64(-1234567890123LL)
    .Reel(2.5)
    .Reel(45000.25)
    .Texte(u"Élève")
    .ChaineCourte(u"AB", 5)
    .ChaineCourte(u"wxyz", 4)
    .Octet(0x81)
    .Octet(0x02)
    .Entier(AIdentCible)
    .Entier(1)
    // The reserved article is stored as 0.
    .Entier(0)
    .Octet(1)
    .Entier(2);
}

TEST_F(TableStockee, EveryKindIsWrittenAsItsImageAndReadBackIntoOtherNumbers)
{
  RemplirCibles();
  TypeToutGenreEssai a = ArticleComplet();
  Source->Articles->Creer(a);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionToutGenreEssai(), *Source, u"ARTICLES");
  EXPECT_EQ(ecriture->ClassName(), u"TNetToutGenreEssai");
  EXPECT_TRUE(ecriture->InheritsFrom(&TNetTableStockee::InfoClasse));
  const std::vector<Byte> octets = EcrireSectionStockee(*ecriture);

  TImageSectionStockee image;
  image.Entete(1, 1).Canari();
  ImageArticleComplet(image, 1, 1);
  EXPECT_EQ(octets, image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionToutGenreEssai(), *Cible, u"ARTICLES");
  EXPECT_EQ(LireSectionStockee(*lecture, octets), u"");
  ASSERT_EQ(Cible->Articles->NbArticles(), 1);
  TypeToutGenreEssai r;
  Cible->Articles->LireArticle(Cible->Articles->NumeroDepuisIdent(1), r);
  EXPECT_EQ(r.Entier, -5);
  EXPECT_EQ(r.Mot, 0xBEEF);
  EXPECT_EQ(r.Petit, -2);
  EXPECT_EQ(r.Octet, 200);
  EXPECT_TRUE(r.Drapeau);
  EXPECT_EQ(r.Genre, TypeGenreEssaiStocke::gesTrois);
  EXPECT_EQ(r.Genre32, TypeGenreEssaiStocke::gesDeux);
  EXPECT_EQ(r.Grand, -1234567890123LL);
  EXPECT_EQ(r.Reel, 2.5);
  EXPECT_EQ(r.Date, 45000.25);
  EXPECT_EQ(r.Nom, u"Élève");
  EXPECT_TRUE(r.Code == TypeChaineCourte<5>(u"AB"));
  EXPECT_EQ(r.Libelle, u"wxyz");
  EXPECT_EQ(r.Jours[0], 0x81);
  EXPECT_EQ(r.Jours[1], 0x02);
  // The references point at the same idents, under the target base's
  // numbers.
  EXPECT_EQ(r.NumeroCible, Cible->Cibles->NumeroDepuisIdent(1));
  EXPECT_EQ(r.NumeroRequis, Cible->Cibles->NumeroDepuisIdent(1));
  EXPECT_EQ(r.NumeroReserve, Cible->Cibles->Reserve);
  EXPECT_EQ(r.NumeroRessource, Cible->Cibles->NumeroDepuisIdent(2));
  EXPECT_NE(r.NumeroCible, a.NumeroCible);
  // Constants and creation values come from the layout; memory-only fields
  // keep the new article's value.
  EXPECT_EQ(r.Constante, 42);
  EXPECT_EQ(r.Creation, 9);
  EXPECT_EQ(r.Memoire, 7);

  // Written again from the target base: the same bytes.
  Possede<TNetTableStockee> reecriture = CreerNetTableStockee(DispositionToutGenreEssai(), *Cible, u"ARTICLES");
  EXPECT_EQ(EcrireSectionStockee(*reecriture), octets);
}

// A formatter that sizes each value takes the record field by field, a plain
// one its image in blocks: each reads back what it wrote, texts in and out
// of ASCII alike. A plain section cut inside an article keeps the articles
// before the cut and reports the stream's error.
TEST_F(TableStockee, SizedFormatterGoesFieldByFieldAndASectionCutShortKeepsTheArticlesBefore)
{
  RemplirCibles();
  TypeToutGenreEssai a = ArticleComplet();
  Source->Articles->Creer(a);
  a.Nom = u"plain ascii text, longer than a short string's buffer";
  a.Code = u"Zé";
  Source->Articles->Creer(a);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionToutGenreEssai(), *Source, u"ARTICLES");
  const std::vector<Byte> simples = EcrireSectionStockee(*ecriture);

  TMemoryStream dimensionne;
  {
    Possede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(&dimensionne, false);
    ecriture->Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }
  // Every value carries its size there: not the plain image.
  EXPECT_GT(dimensionne.GetSize(), static_cast<Int64>(simples.size()));
  dimensionne.SetPosition(0);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionToutGenreEssai(), *Cible, u"ARTICLES");
  {
    Possede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(&dimensionne, false);
    lecture->Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }
  ASSERT_EQ(Cible->Articles->NbArticles(), 2);
  for (Cardinal ident : {1u, 2u})
  {
    TypeToutGenreEssai r;
    Cible->Articles->LireArticle(Cible->Articles->NumeroDepuisIdent(ident), r);
    EXPECT_EQ(r.Nom, ident == 1 ? String(u"Élève") : a.Nom);
    EXPECT_TRUE(r.Code == TypeChaineCourte<5>(ident == 1 ? u"AB" : u"Zé"));
    EXPECT_EQ(r.Grand, -1234567890123LL);
    EXPECT_EQ(r.NumeroReserve, Cible->Cibles->Reserve);
  }
  // The same articles written plain by the target base: the same bytes.
  Possede<TNetTableStockee> reecriture = CreerNetTableStockee(DispositionToutGenreEssai(), *Cible, u"ARTICLES");
  EXPECT_EQ(EcrireSectionStockee(*reecriture), simples);

  // Cut inside the second article's long text.
  const std::vector<Byte> coupe(simples.begin(), simples.end() - 60);
  Possede<TBaseDispositionEssai> autre = CreerPossede<TBaseDispositionEssai>();
  AjouterCibleIdent(autre->Cibles, 1, u"c1");
  autre->Cibles->Reserve = AjouterCibleIdent(autre->Cibles, 2, u"c2");
  Possede<TNetTableStockee> courte = CreerNetTableStockee(DispositionToutGenreEssai(), *autre, u"ARTICLES");
  EXPECT_NE(LireSectionStockee(*courte, coupe).find(RS_ErreurLectureFlux), String::npos);
  EXPECT_EQ(autre->Articles->NbArticles(), 1);
}

// Written straight from the records or through the stored record: the same
// bytes and the same errors, for texts in and out of ASCII, a short string
// cut, references that fail and an article refused whole.
TEST_F(TableStockee, WritingStraightFromTheRecordsGivesTheBytesAndErrorsOfTheStoredRecordWay)
{
  RemplirCibles();
  TypeToutGenreEssai a = ArticleComplet();
  Source->Articles->Creer(a);
  a.Nom = u"Élève très long, bien au-delà d'une chaîne courte";
  a.Libelle = u"plus que quatre";
  a.Code = u"";
  a.NumeroCible = 99;
  a.NumeroRequis = 0;
  a.GenreRessource = 4;
  a.NumeroRessource = 12;
  Source->Articles->Creer(a);
  // A short string whose length passes its capacity: the article is
  // refused, the next one written.
  a = ArticleComplet();
  a.Code.FLongueur = 9;
  Source->Articles->Creer(a);
  a = ArticleComplet();
  a.Nom = u"";
  Source->Articles->Creer(a);

  Possede<TNetTableStockee> netTable = CreerNetTableStockee(DispositionToutGenreEssai(), *Source, u"ARTICLES");
  String erreursDirectes;
  const std::vector<Byte> directs = EcrireSectionStockee(*netTable, &erreursDirectes);
  netTable->DefinirEcritureDirecte(false);
  String erreursStockees;
  const std::vector<Byte> stockes = EcrireSectionStockee(*netTable, &erreursStockees);
  EXPECT_EQ(directs, stockes);
  EXPECT_EQ(erreursDirectes, erreursStockees);
  for (const String& attendu :
       {String(u"Article inexistant TXiCibleEssaiStockee - Numero = 99"),
        String(u"Article inexistant TXiCibleEssaiStockee - Numero = 0"), String(u"Exception = ")})
    EXPECT_NE(erreursDirectes.find(attendu), String::npos) << ChaineVersUtf8(erreursDirectes);

  // Read back: the refused article is missing, the others are whole.
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionToutGenreEssai(), *Cible, u"ARTICLES");
  EXPECT_NE(LireSectionStockee(*lecture, directs).find(u"ARTICLES - Article non écrit"), String::npos);
  ASSERT_EQ(Cible->Articles->NbArticles(), 3);
  TypeToutGenreEssai r;
  Cible->Articles->LireArticle(Cible->Articles->NumeroDepuisIdent(2), r);
  EXPECT_EQ(r.Nom, u"Élève très long, bien au-delà d'une chaîne courte");
  EXPECT_EQ(r.Libelle, u"plus");
  EXPECT_EQ(r.NumeroRessource, 0u);
  EXPECT_EQ(Cible->Articles->NumeroDepuisIdent(3), 0u);
}

TEST_F(TableStockee, BadValuesAndMissingReferencesAreArticleErrorsUnderOneHead)
{
  RemplirCibles();
  TImageSectionStockee image;
  image.Entete(3, 3).Canari();
  image.Entier(1)
    .Entier(0)
    .Mot(0)
    .Mot(0)
    .Octet(0)
    .Octet(2)  // Boolean 2
    .Octet(7)  // enumeration beyond its values
    .Entier(9) // the same on four bytes
    .Entier64(0)
    .Reel(0)
    .Reel(0)
    .Texte(u"")
    .ChaineCourte(u"ABCDE", 5, 9) // a length beyond the capacity
    .ChaineCourte(u"", 4)
    .Octet(0)
    .Octet(0)
    .Entier(77) // not found
    .Entier(0)  // required
    .Entier(0)
    .Octet(3) // no target for that kind
    .Entier(5);
  image.CanariNonEcrit();
  image.Canari();
  ImageArticleComplet(image, 0, 1);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionToutGenreEssai(), *Cible, u"ARTICLES");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());

  const String tete = u"Erreur conversion déserialisation ARTICLES (TNetToutGenreEssai)";
  // One head for the article, its details in the order of the fields.
  const std::vector<String> attendus{u"LireDonnee ARTICLES : Erreur chargement",
                                     u"LireArticle ARTICLES : Erreur de convertion",
                                     tete,
                                     u"Valeur hors bornes pour le champ \"Drapeau\" (2)",
                                     u"Valeur hors bornes pour le champ \"Genre\" (7)",
                                     u"Valeur hors bornes pour le champ \"Genre32\" (9)",
                                     u"Chaîne trop longue pour le champ \"Code\" (9 caractères pour 5) : coupée",
                                     u"Article inexistant TXiCibleEssaiStockee - IDENT = 77",
                                     u"Article inexistant TXiCibleEssaiStockee - IDENT = 0",
                                     u"Ressource inexistante - IDENT = 5",
                                     u"ARTICLES - Article non écrit",
                                     u"LireArticle ARTICLES : Ident = 0"};
  std::size_t position = 0;
  for (const String& attendu : attendus)
  {
    const std::size_t trouve = erreurs.find(attendu, position);
    ASSERT_NE(trouve, String::npos) << "manque : " << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(erreurs);
    position = trouve + attendu.size();
  }
  EXPECT_EQ(erreurs.find(tete, erreurs.find(tete) + 1), String::npos);

  // The article is still made, with defaults where its values were bad.
  ASSERT_EQ(Cible->Articles->NbArticles(), 1);
  TypeToutGenreEssai r;
  Cible->Articles->LireArticle(Cible->Articles->NumeroDepuisIdent(1), r);
  EXPECT_FALSE(r.Drapeau);
  EXPECT_EQ(r.Genre, TypeGenreEssaiStocke::gesUn);
  EXPECT_EQ(r.Genre32, TypeGenreEssaiStocke::gesUn);
  EXPECT_TRUE(r.Code == TypeChaineCourte<5>(u"ABCDE"));
  EXPECT_EQ(r.NumeroCible, 0u);
  EXPECT_EQ(r.NumeroRessource, 0u);
}

// An older layout: a field dropped, values and labels mapped, a constant.
const TypeDispositionStockee& DispositionToutGenreAncienEssai()
{
  static const TypeDispositionStockee d{
    "TNetToutGenreEssaiAvant2",
    &TXiToutGenreEssai::InfoClasse,
    &DecrireRecord(static_cast<const TypeToutGenreEssai*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal), ChampAbandonne(u"Vieux", gsWord),
     ChampTableValeurs(u"Ancien", gsWord, u"Ancien", {{0x10, 0}, {0x14, 2}}, 1, true),
     ChampTableLibelles(u"Etat", gsChaineCourte, 6, u"ParLibelle", {{u"Oui", 1}, {u"Non", 2}}, 0),
     ChampChaineCourte(u"Nom", 8), ChampConstante(u"Constante", 5), ChampConstanteTexte(u"Libelle", u"ancien")},
    false,
    [](TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer) {
      auto& a = *static_cast<TypeToutGenreEssai*>(ARecord);
      if (a.Nom == u"refus")
        throw EInvalidOperation(u"refusé à la main");
      a.Entier = static_cast<Integer>(a.Nom.size());
    }};
  return d;
}

TEST_F(TableStockee, OlderLayoutMapsDropsAndSetsConstantsAndAHookFailureRefusesOnlyItsArticle)
{
  TImageSectionStockee image;
  image.Entete(3, 3);
  const auto article = [&](Cardinal AIdent, Word AAncien, StringView AEtat, StringView ANom) {
    image.Canari().Entier(AIdent).Mot(0xFFFF).Mot(AAncien).ChaineCourte(AEtat, 6).ChaineCourte(ANom, 8);
  };
  article(1, 0x0114, u"NON", u"un");
  article(2, 0x0099, u"non", u"refus");
  article(3, 0x0010, u"oui", u"trois");
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionToutGenreAncienEssai(), *Cible, u"ARTICLES");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Exception lors de la conversion (TNetToutGenreEssaiAvant2) : refusé à la main"),
            String::npos)
    << ChaineVersUtf8(erreurs);

  ASSERT_EQ(Cible->Articles->NbArticles(), 2);
  TypeToutGenreEssai r;
  Cible->Articles->LireArticle(Cible->Articles->NumeroDepuisIdent(1), r);
  EXPECT_EQ(r.Ancien, TypeGenreEssaiStocke::gesTrois); // low byte 0x14
  EXPECT_EQ(r.ParLibelle, 2);                          // "NON", whatever the case
  EXPECT_EQ(r.Constante, 5);
  EXPECT_EQ(r.Libelle, u"ancien");
  EXPECT_EQ(r.Entier, 2);
  Cible->Articles->LireArticle(Cible->Articles->NumeroDepuisIdent(3), r);
  EXPECT_EQ(r.Ancien, TypeGenreEssaiStocke::gesUn);
  EXPECT_EQ(r.ParLibelle, 1);

  // A reader of an older layout never writes: each article becomes "AnEc".
  String erreursEcriture;
  const std::vector<Byte> octets = EcrireSectionStockee(*lecture, &erreursEcriture);
  EXPECT_NE(erreursEcriture.find(u"Disposition TNetToutGenreEssaiAvant2 : un lecteur d'une ancienne disposition ne "
                                 u"peut pas écrire"),
            String::npos)
    << ChaineVersUtf8(erreursEcriture);
  TImageSectionStockee attendu;
  attendu.Entete(3, 2).CanariNonEcrit().CanariNonEcrit();
  EXPECT_EQ(octets, attendu.Octets());
}

struct TypeCasDispositionInvalide
{
  const char* Cas;
  TypeChampStocke Champ;
  const char16_t* Message;
};

TEST_F(TableStockee, LayoutsThatDoNotResolveAreRefusedNamingTheirField)
{
  const TypeCasDispositionInvalide cas[] = {
    {"champ inconnu", ChampCopie(u"Absent", gsCardinal),
     u"Disposition TNetInvalide : le champ \"Absent\" n'existe pas dans TypeToutGenreEssai"},
    {"texte vers entier", ChampCopie(u"Entier", gsString),
     u"Disposition TNetInvalide : le champ stocké \"Entier\" ne peut pas remplir le champ \"Entier\""},
    {"référence sans cible", ChampReference(u"IdentCible", u"NumeroCible", nullptr),
     u"Disposition TNetInvalide : la référence \"IdentCible\" n'a pas de table cible"},
    {"référence vers un texte", ChampReference(u"IdentNom", u"Nom", &TXiCibleEssaiStockee::InfoClasse),
     u"Disposition TNetInvalide : le champ stocké \"IdentNom\" ne peut pas remplir le champ \"Nom\""},
    {"chaîne sans capacité", ChampChaineCourte(u"Code", 0),
     u"Disposition TNetInvalide : la règle du champ \"Code\" est incomplète"},
    {"octets de taille différente", ChampOctets(u"Jours", 3),
     u"Disposition TNetInvalide : le champ stocké \"Jours\" ne peut pas remplir le champ \"Jours\""},
    {"genre absent",
     ChampReferenceParGenre(u"IdentR", u"NumeroRessource", u"Absent", {{1, &TXiCibleEssaiStockee::InfoClasse}}, u"x"),
     u"Disposition TNetInvalide : le champ \"Absent\" n'existe pas dans TypeToutGenreEssai"},
    {"valeurs sans table", ChampTableValeurs(u"Ancien", gsByte, u"Ancien", {}, 0),
     u"Disposition TNetInvalide : le champ stocké \"Ancien\" ne peut pas remplir le champ \"Ancien\""},
  };
  for (const auto& c : cas)
  {
    const TypeDispositionStockee d{"TNetInvalide",
                                   &TXiToutGenreEssai::InfoClasse,
                                   &DecrireRecord(static_cast<const TypeToutGenreEssai*>(nullptr)),
                                   {ChampCopie(u"Ident", gsCardinal), c.Champ},
                                   true,
                                   nullptr};
    try
    {
      TPlanDisposition plan(d);
      ADD_FAILURE() << c.Cas << " : accepté";
    }
    catch (const EDispositionInvalide& e)
    {
      EXPECT_EQ(e.Message(), String(c.Message)) << c.Cas;
    }
  }
}

// --- Instanciators ---

const TypeDispositionStockee& DispositionCibleEssai()
{
  static const TypeDispositionStockee d{"TNetCibleEssai",
                                        &TXiCibleEssaiStockee::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeCibleEssaiStockee*>(nullptr)),
                                        {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Nom", gsString)},
                                        true,
                                        nullptr};
  return d;
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxCibleEssai()
{
  static const TypeArticlesInitiauxStockes a{
    u"Origine",
    {u"Nom"},
    {{1, u"Vide"}, {2, u"Tous"}},
    [](TXiClientServeur_* ATable, const TypeArticleInitialStocke& AArticle, Cardinal ANumero) {
      if (AArticle.Origine == 1)
        static_cast<TXiCibleEssaiStockee*>(ATable)->Reserve = ANumero;
    }};
  return a;
}

const TypeInstanciateurStocke& InstanciateurCibleEssai()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurCibleEssai",
    u"CIBLE",
    &TXiCibleEssaiStockee::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, nullptr, "TNetCibleEssaiORVOAvant16"},
     {cProduitORVO, TypeVersion{18}, nullptr},
     {cProduitNonAssigne, TypeVersion(), &DispositionCibleEssai()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxStockes>(ATable, ArticlesInitiauxCibleEssai()));
    },
    nullptr};
  return i;
}

TEST_F(TableStockee, AReaderNotBuiltRefusesTheBaseBeforeAnySectionIsMade)
{
  std::vector<Possede<TNetXi>> crees;
  try
  {
    Instancier(InstanciateurCibleEssai(), ContexteInstanciationEssai(*Cible, cProduitORVO, TypeVersion{15, 2}, crees));
    ADD_FAILURE() << "accepté";
  }
  catch (const EExceptionLecteurIndisponible& e)
  {
    EXPECT_EQ(e.Message(), u"La base ne peut pas être ouverte : sa table CIBLE (produit 2, version 15.2) demande le "
                           u"lecteur TNetCibleEssaiORVOAvant16, qui n'est pas disponible");
  }
  EXPECT_TRUE(crees.empty());
  // A range without a reader is not read, but refuses nothing.
  EXPECT_EQ(
    Instancier(InstanciateurCibleEssai(), ContexteInstanciationEssai(*Cible, cProduitORVO, TypeVersion{17}, crees)),
    nullptr);
}

TEST_F(TableStockee, BelowTheMinimumVersionNoSectionAndTheTableStillNumbersItsIdents)
{
  std::vector<Possede<TNetXi>> crees;
  EXPECT_EQ(Instancier(InstanciateurCibleEssai(),
                       ContexteInstanciationEssai(*Cible, cProduitFenmor, TypeVersion{19, 255}, crees)),
            nullptr);
  TypeCibleEssaiStockee c;
  c.Nom = u"nouveau";
  const Cardinal n = Cible->Cibles->Creer(c);
  EXPECT_EQ(Cible->Cibles->IdentDepuisNumero(n), 1u);
  // The manager is registered whatever the answer.
  Cible->CreerArticlesInitiaux(&TXiCibleEssaiStockee::InfoClasse, false);
  EXPECT_NE(Cible->Cibles->Reserve, 0u);

  TNetXi* netXi = Instancier(InstanciateurCibleEssai(),
                             ContexteInstanciationEssai(*Cible, cProduitFenmor, TypeVersion{20, 0, 0, 0}, crees));
  ASSERT_NE(netXi, nullptr);
  EXPECT_EQ(netXi->ClassName(), u"TNetCibleEssai");
  EXPECT_EQ(netXi->NomDonnee(), u"CIBLE");
}

// --- Initial rows ---

class TRefusCreationEssai : public THookXi
{
  XI_DECLARER_CLASSE(TRefusCreationEssai, THookXi)

public:
  using THookXi::THookXi;
  Boolean PeutCreer(Cardinal, const void*) override { return !Refuser; }
  TObject* DebutTransaction() override { return nullptr; }
  Boolean Refuser = false;
};

TEST_F(TableStockee, InitialRowsAreFoundByOriginThenLabelCreatedOrReported)
{
  TXiCibleEssaiStockee* t = Cible->Cibles;
  // A user's row carrying the label of a predefined one.
  const Cardinal tous = AjouterCible(t, u"TOUS");
  auto* g = Creer<TGestionnaireArticlesInitiauxStockes>(t, ArticlesInitiauxCibleEssai());
  Intf<IGestionnaireArticlesInitiaux> garde(g);
  TGestionnaireArticlesInitiauxStockes& gestionnaire = *g;

  // Look-up only: nothing made, nothing changed; the label row is noted.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(t->NbArticles(), 1);
  EXPECT_EQ(t->Reserve, 0u);
  TypeCibleEssaiStockee c;
  t->LireArticle(tous, c);
  EXPECT_EQ(c.Origine, 0);

  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(t->NbArticles(), 2);
  t->LireArticle(tous, c);
  EXPECT_EQ(c.Origine, 2);
  EXPECT_EQ(c.Nom, u"Tous");
  ASSERT_NE(t->Reserve, 0u);
  t->LireArticle(t->Reserve, c);
  EXPECT_EQ(c.Origine, 1);
  EXPECT_EQ(c.Nom, u"Vide");
  EXPECT_TRUE(gestionnaire.Erreurs().empty());

  // Found by origin again, whatever its label became.
  c.Nom = u"renommé";
  t->Modifier(t->Reserve, c);
  const Cardinal reserve = t->Reserve;
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(t->Reserve, reserve);
  EXPECT_EQ(t->NbArticles(), 2);

  // A reserved row that cannot be made is reported, not lost in silence.
  t->SupprimerArticle(reserve);
  auto* refus = Creer<TRefusCreationEssai>(t);
  refus->Refuser = true;
  t->AjouterHook(refus);
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(t->Reserve, 0u);
  ASSERT_EQ(gestionnaire.Erreurs().size(), 1u);
  EXPECT_EQ(gestionnaire.Erreurs()[0].rfind(u"L'article initial \"Vide\" de la table TXiCibleEssaiStockee n'a pas pu "
                                            u"être créé : ",
                                            0),
            0u);
}
} // namespace
