// References to a table whose section a whole base reads later: they wait
// for the end of the read, as the base drives it (begin, sections in their
// order, commands, resolution, end).
#include "datamodel/stored/layouts/DispositionEssai_test.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {

const TypeDispositionStockee& DispositionCibleDiffereeEssai()
{
  static const TypeDispositionStockee d{
    "TNetCibleDiffereeEssai",
    &TXiCibleEssaiStockee::InfoClasse,
    &DecrireRecord(static_cast<const TypeCibleEssaiStockee*>(nullptr)),
    {ChampCopie(u"Ident", TypeGenreStocke::gsCardinal), ChampCopie(u"Nom", TypeGenreStocke::gsString)},
    true,
    nullptr};
  return d;
}

class TableStockeeDifferee : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseDispositionEssai>();
    Lue = CreerPossede<TBaseDispositionEssai>();
    // The base read holds another row first: its numbers differ from the
    // source's.
    TypeCibleEssaiStockee autre;
    autre.Ident = 50;
    Lue->Cibles->AjouterArticle(&autre);
    Lue->Cibles->DefinirDernierIdent(50);
  }

  Cardinal AjouterCible(Cardinal AIdent, StringView ANom)
  {
    TypeCibleEssaiStockee c;
    c.Ident = AIdent;
    c.Nom = String(ANom);
    const Cardinal n = Source->Cibles->AjouterArticle(&c);
    if (AIdent > Source->Cibles->DernierIdent())
      Source->Cibles->DefinirDernierIdent(AIdent);
    return n;
  }

  // An article referring to the target AIdent by each rule (the reserved
  // one stored as 0).
  Cardinal AjouterArticle(Cardinal AIdent, Cardinal AEntier)
  {
    TypeToutGenreEssai a;
    a.Entier = static_cast<Integer>(AEntier);
    a.NumeroCible = Source->Cibles->NumeroDepuisIdent(AIdent);
    a.NumeroRequis = a.NumeroCible;
    a.NumeroReserve = Source->Cibles->Reserve;
    a.GenreRessource = 1;
    a.NumeroRessource = a.NumeroCible;
    return Source->Articles->Creer(a);
  }

  // The sections of the base read, in their order: the articles before
  // their targets.
  void CreerSections()
  {
    Articles = CreerNetTableStockee(DispositionToutGenreEssai(), *Lue, u"ARTICLES");
    Cibles = CreerNetTableStockee(DispositionCibleDiffereeEssai(), *Lue, u"CIBLE");
    Sections = {Articles.get(), Cibles.get()};
    for (TNetXi* s : Sections)
      s->DebuterLectureBase(Sections);
  }

  // The targets' section read, then the reserved row, as the initial rows
  // make it after the section.
  void LireCibles(const std::vector<Byte>& AOctets)
  {
    EXPECT_EQ(LireSectionStockee(*Cibles, AOctets), u"");
    Lue->Cibles->Reserve = Lue->Cibles->NumeroDepuisIdent(2);
  }

  String Resoudre()
  {
    Intf<IErreur> erreur;
    for (TNetXi* s : Sections)
    {
      Intf<IErreur> e;
      s->ResoudreReferencesDifferees(e);
      AjouterErreurAuResultat(Intf<IResultat>(e), erreur, u"base");
    }
    for (TNetXi* s : Sections)
      s->TerminerLectureBase();
    return erreur ? FormaterResultatAvecDetail(Intf<IResultat>(erreur)) : String();
  }

  TypeToutGenreEssai ArticleLu(Cardinal AIdent)
  {
    TypeToutGenreEssai a;
    const Cardinal n = Lue->Articles->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Lue->Articles->LireArticle(n, a);
    return a;
  }

  Possede<TBaseDispositionEssai> Source;
  Possede<TBaseDispositionEssai> Lue;
  Possede<TNetTableStockee> Articles;
  Possede<TNetTableStockee> Cibles;
  std::vector<TNetXi*> Sections;
};

TEST_F(TableStockeeDifferee, EveryRuleResolvesOnceItsTargetsSectionIsRead)
{
  AjouterCible(1, u"c1");
  Source->Cibles->Reserve = AjouterCible(2, u"c2");
  AjouterArticle(1, 10);
  AjouterArticle(2, 20);
  Possede<TNetTableStockee> ecritureArticles = CreerNetTableStockee(DispositionToutGenreEssai(), *Source, u"ARTICLES");
  Possede<TNetTableStockee> ecritureCibles = CreerNetTableStockee(DispositionCibleDiffereeEssai(), *Source, u"CIBLE");
  const std::vector<Byte> articles = EcrireSectionStockee(*ecritureArticles);
  const std::vector<Byte> cibles = EcrireSectionStockee(*ecritureCibles);

  CreerSections();
  // Read before their targets: no error yet, nothing resolved.
  EXPECT_EQ(LireSectionStockee(*Articles, articles), u"");
  EXPECT_FALSE(Cibles->ArticlesLus());
  LireCibles(cibles);
  EXPECT_TRUE(Cibles->ArticlesLus());
  EXPECT_EQ(Resoudre(), u"");

  const Cardinal reserve = Lue->Cibles->Reserve;
  ASSERT_NE(reserve, 0u);
  for (Cardinal ident : {1u, 2u})
  {
    const TypeToutGenreEssai a = ArticleLu(ident);
    const Cardinal cible = Lue->Cibles->NumeroDepuisIdent(ident);
    EXPECT_EQ(a.Entier, static_cast<Integer>(10 * ident));
    EXPECT_EQ(a.NumeroCible, cible);
    EXPECT_EQ(a.NumeroRequis, cible);
    EXPECT_EQ(a.NumeroReserve, reserve);
    EXPECT_EQ(a.NumeroRessource, cible);
  }

  // Outside a base's read, the same section resolves at once: its targets
  // missing, the errors come with the section.
  Possede<TBaseDispositionEssai> seule = CreerPossede<TBaseDispositionEssai>();
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionToutGenreEssai(), *seule, u"ARTICLES");
  EXPECT_NE(LireSectionStockee(*lecture, articles).find(u"Article inexistant TXiCibleEssaiStockee - IDENT = 1"),
            String::npos);
}

// Commands are replayed after the sections: the record a command gives
// replaces the references that waited; a deleted article has none left.
TEST_F(TableStockeeDifferee, ACommandReplayedBeforeTheResolutionReplacesWhatWaited)
{
  AjouterCible(1, u"c1");
  Source->Cibles->Reserve = AjouterCible(2, u"c2");
  Possede<TNetTableStockee> ecritureCibles = CreerNetTableStockee(DispositionCibleDiffereeEssai(), *Source, u"CIBLE");
  const std::vector<Byte> cibles = EcrireSectionStockee(*ecritureCibles);
  // Not in the targets' section: this article's reference cannot resolve.
  AjouterCible(77, u"absente");
  const Cardinal modifie = AjouterArticle(1, 10);
  const Cardinal supprime = AjouterArticle(77, 20);
  Possede<TNetTableStockee> ecritureArticles = CreerNetTableStockee(DispositionToutGenreEssai(), *Source, u"ARTICLES");
  const std::vector<Byte> articles = EcrireSectionStockee(*ecritureArticles);

  CreerSections();
  EXPECT_EQ(LireSectionStockee(*Articles, articles), u"");
  LireCibles(cibles);

  // The first article now refers to ident 2.
  TypeToutGenreEssai a;
  Source->Articles->LireArticle(modifie, a);
  a.NumeroCible = Source->Cibles->NumeroDepuisIdent(2);
  ASSERT_TRUE(Source->Articles->ModifierContenu(modifie, &a));
  Cardinal ident = 0;
  ecritureArticles->PreparerStockageArticle(modifie, ident, ecritureArticles->Tampon());
  Intf<IErreur> erreur;
  Articles->AppliquerCommandeArticle(ecritureArticles->Tampon(), cOperationModification, erreur, ident);
  EXPECT_FALSE(erreur);
  const Cardinal identSupprime = Source->Articles->IdentDepuisNumero(supprime);
  Articles->AppliquerCommandeArticle(ecritureArticles->Tampon(), cOperationSuppression, erreur, identSupprime);
  EXPECT_FALSE(erreur);

  EXPECT_EQ(Resoudre(), u"");
  const TypeToutGenreEssai lu = ArticleLu(ident);
  EXPECT_EQ(lu.NumeroCible, Lue->Cibles->NumeroDepuisIdent(2));
  EXPECT_EQ(lu.NumeroRequis, Lue->Cibles->NumeroDepuisIdent(1));
  EXPECT_EQ(Lue->Articles->NumeroDepuisIdent(identSupprime), 0u);
}

// Without its section read at all (a base file that lacks it), the target
// is resolved against what the table holds at the end; what still does not
// resolve reports the error the reference gives when read.
TEST_F(TableStockeeDifferee, ATargetWhoseSectionIsNeverReadResolvesAtTheEndOrReports)
{
  AjouterCible(1, u"c1");
  Source->Cibles->Reserve = AjouterCible(2, u"c2");
  AjouterCible(77, u"absente");
  AjouterArticle(1, 10);
  AjouterArticle(77, 20);
  Possede<TNetTableStockee> ecritureArticles = CreerNetTableStockee(DispositionToutGenreEssai(), *Source, u"ARTICLES");
  const std::vector<Byte> articles = EcrireSectionStockee(*ecritureArticles);

  CreerSections();
  EXPECT_EQ(LireSectionStockee(*Articles, articles), u"");
  // The protected rows a table without its section receives.
  for (Cardinal i : {1u, 2u})
  {
    TypeCibleEssaiStockee c;
    c.Ident = i;
    Lue->Cibles->AjouterArticle(&c);
  }
  Lue->Cibles->Reserve = Lue->Cibles->NumeroDepuisIdent(2);
  const String erreurs = Resoudre();

  const TypeToutGenreEssai resolu = ArticleLu(1);
  EXPECT_EQ(resolu.NumeroCible, Lue->Cibles->NumeroDepuisIdent(1));
  EXPECT_EQ(resolu.NumeroReserve, Lue->Cibles->Reserve);
  const TypeToutGenreEssai perdu = ArticleLu(2);
  EXPECT_EQ(perdu.NumeroCible, 0u);
  EXPECT_EQ(perdu.NumeroRequis, 0u);
  EXPECT_EQ(perdu.NumeroRessource, 0u);
  EXPECT_EQ(perdu.NumeroReserve, Lue->Cibles->Reserve);
  // Nested as the section's read nests its articles' errors, the details in
  // the order of the fields.
  const std::vector<String> attendus{u"Erreur de désérialisation NetDonnee ARTICLES",
                                     u"LireDonnee ARTICLES : Erreur chargement",
                                     u"LireArticle ARTICLES : Erreur de convertion",
                                     u"Erreur conversion déserialisation ARTICLES (TNetToutGenreEssai)",
                                     u"Article inexistant TXiCibleEssaiStockee - IDENT = 77",
                                     u"Article inexistant TXiCibleEssaiStockee - IDENT = 77",
                                     u"Article inexistant TXiCibleEssaiStockee - IDENT = 77"};
  std::size_t position = 0;
  for (const String& attendu : attendus)
  {
    const std::size_t trouve = erreurs.find(attendu, position);
    ASSERT_NE(trouve, String::npos) << "manque : " << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(erreurs);
    position = trouve + attendu.size();
  }
  EXPECT_EQ(erreurs.find(u"LireArticle ARTICLES", erreurs.find(u"LireArticle ARTICLES") + 1), String::npos)
    << "one article in error";
}

} // namespace
