#include "engine/tables/TablesTypees.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <random>
#include <string>
#include <vector>

namespace {
// A record with a managed part (copied and released by its own rules: the
// sanitizers see mistakes).
struct TypeSalleTT
{
  Cardinal ident;
  String Nom;
  Integer Capacite;
};

const TDescriptionRecord& DecrireRecord(const TypeSalleTT*)
{
  static const TDescriptionRecord d{"TypeSalleTT",
                                    {Champ(u"ident", &TypeSalleTT::ident), Champ(u"Nom", &TypeSalleTT::Nom),
                                     Champ(u"Capacite", &TypeSalleTT::Capacite)}};
  return d;
}

struct TypeCoursTT
{
  Cardinal ident;
  Cardinal Salle;
  Integer GenreParticipant;
  Cardinal NoParticipant;
};

const TDescriptionRecord& DecrireRecord(const TypeCoursTT*)
{
  static const TDescriptionRecord d{"TypeCoursTT",
                                    {Champ(u"ident", &TypeCoursTT::ident), Champ(u"Salle", &TypeCoursTT::Salle),
                                     Champ(u"GenreParticipant", &TypeCoursTT::GenreParticipant),
                                     Champ(u"NoParticipant", &TypeCoursTT::NoParticipant)}};
  return d;
}

// No ident field.
struct TypeLigneTT
{
  Integer Rang;
  String Libelle;
  Integer Valeur;
  Boolean Visible;
};

const TDescriptionRecord& DecrireRecord(const TypeLigneTT*)
{
  static const TDescriptionRecord d{"TypeLigneTT",
                                    {Champ(u"Rang", &TypeLigneTT::Rang), Champ(u"Libelle", &TypeLigneTT::Libelle),
                                     Champ(u"Valeur", &TypeLigneTT::Valeur), Champ(u"Visible", &TypeLigneTT::Visible)}};
  return d;
}

// Tables as the school's data declares them.
class TXiSallesTT : public TXiClientServeur<TypeSalleTT>
{
  XI_DECLARER_CLASSE(TXiSallesTT, TXiClientServeur<TypeSalleTT>)

  TXiSallesTT() { ParNom = DeclarerIndex(false, {u"Nom", u"!Capacite"}); }

  void DefautContenu(TypeSalleTT& AContenu) override
  {
    inherited::DefautContenu(AContenu);
    AContenu.Capacite = 30;
  }

  TIndexComparaison<TypeSalleTT>* ParNom;
};

class TXiCoursTT : public TXiClientServeur<TypeCoursTT>
{
  XI_DECLARER_CLASSE(TXiCoursTT, TXiClientServeur<TypeCoursTT>)

  explicit TXiCoursTT(TXiSallesTT* ASalles) : FSalles(ASalles)
  {
    ParParticipant = DeclarerIndex(true, {u"GenreParticipant", u"NoParticipant"});
  }

  void DeclarerReferencements() override { Referencer(u"Salle", FSalles, false); }

  TIndexComparaison<TypeCoursTT>* ParParticipant;

private:
  TXiSallesTT* FSalles;
};

struct TTablesTypees : ::testing::Test
{
  Possede<TXiSallesTT> salles = CreerPossede<TXiSallesTT>();
  Possede<TXiCoursTT> cours = CreerPossede<TXiCoursTT>(salles.get());

  void SetUp() override
  {
    salles->DeclarerReferencements();
    cours->DeclarerReferencements();
  }

  Cardinal Salle(const char16_t* ANom, Integer ACapacite)
  {
    TypeSalleTT s{0, ANom, ACapacite};
    return salles->Creer(s);
  }

  std::string Texte(const TypeSalleTT& s) { return ChaineVersUtf8(s.Nom) + "/" + std::to_string(s.Capacite); }
};

TEST_F(TTablesTypees, CreationLectureModificationSuppression)
{
  TypeSalleTT s{0, u"Gymnase", 40};
  const Cardinal n = salles->Creer(s);
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(s.ident, 1u) << "the record receives its ident";

  TypeSalleTT lu;
  salles->LireArticle(n, lu);
  EXPECT_EQ(Texte(lu), "Gymnase/40");
  EXPECT_EQ(lu.ident, 1u);

  lu.Nom = u"Grand gymnase";
  salles->Modifier(n, lu);
  ASSERT_TRUE(salles->ChercherArticle(n, lu));
  EXPECT_EQ(Texte(lu), "Grand gymnase/40");

  // The unchecked forms.
  TypeSalleTT t{0, u"Labo", 12};
  const Cardinal m = salles->AjouterArticle(t);
  ASSERT_EQ(m, 2u);
  t.Capacite = 14;
  EXPECT_TRUE(salles->ModifierArticle(m, t));
  EXPECT_FALSE(salles->ModifierArticle(9, t));
  EXPECT_EQ(salles->DernierStatut(), cStatutXiModificationInexistant);

  salles->Supprimer(n);
  EXPECT_FALSE(salles->ArticleExiste(n));
  EXPECT_EQ(salles->NbArticles(), 1);
}

TEST_F(TTablesTypees, ArticleManquantDefautsEtModesAcces)
{
  // ChercherArticle of a missing number: false and the blank record, not the
  // table's default values.
  TypeSalleTT s{7, u"Reste", 3};
  EXPECT_FALSE(salles->ChercherArticle(5, s));
  EXPECT_EQ(s.ident, 0u);
  EXPECT_TRUE(s.Nom.empty());
  EXPECT_EQ(s.Capacite, 0);

  EXPECT_EQ(MessageDe<EExceptionArticleInexistant>([&] { salles->LireArticle(5, s); }), "Article inexistant");

  // A new record gets the defaults.
  TypeSalleTT nouveau{3, u"x", 1};
  salles->InitialiserContenu(&nouveau);
  EXPECT_EQ(nouveau.ident, 0u);
  EXPECT_TRUE(nouveau.Nom.empty());
  EXPECT_EQ(nouveau.Capacite, 30);

  EXPECT_EQ(salles->AccederArticle(5, cAccesArticleNil), nullptr);
  EXPECT_THROW(salles->AccederArticleVerifie(5), EExceptionArticleInexistant);
  for (Integer mode : {2, 3})
  {
    TArticle<TypeSalleTT>* vide = salles->AccederArticle(5, mode);
    ASSERT_NE(vide, nullptr);
    EXPECT_EQ(vide->Numero(), 0u);
    EXPECT_EQ(vide->Contenu.Capacite, 0);
  }
  EXPECT_THROW(salles->AccederArticle(5, 4), ERangeError);

  TArticle<TypeSalleTT>* article = reinterpret_cast<TArticle<TypeSalleTT>*>(1);
  EXPECT_FALSE(salles->TrouverArticle(5, article));
  EXPECT_TRUE(TXiSallesTT::EstArticleAbsent(article));
}

TEST_F(TTablesTypees, TrouverArticleDonneLArticleVivant)
{
  const Cardinal n = Salle(u"B12", 25);
  TArticle<TypeSalleTT>* article = nullptr;
  ASSERT_TRUE(salles->TrouverArticle(n, article));
  EXPECT_EQ(article, salles->AccederArticleVerifie(n));

  TypeSalleTT s;
  salles->LireArticle(n, s);
  s.Capacite = 26;
  salles->Modifier(n, s);
  EXPECT_EQ(article->Contenu.Capacite, 26) << "no copy: the stored article itself";
  EXPECT_EQ(article->Numero(), n);
}

TEST_F(TTablesTypees, IndexParNomsAvecInverseEtParcoursParLArticleCourant)
{
  for (auto [nom, capacite] :
       std::vector<std::pair<const char16_t*, Integer>>{{u"B", 10}, {u"A", 5}, {u"C", 1}, {u"A", 20}})
    Salle(nom, capacite);
  const std::vector<std::string> attendu{"A/20", "A/5", "B/10", "C/1"};

  // The typed manager: its window is a TypeSalleTT.
  TGestionCourant<TypeSalleTT>* gestion = salles->GestionCourant();
  ASSERT_NE(gestion, nullptr);
  std::vector<std::string> vus;
  gestion->AccederAuPremier(salles->ParNom);
  while (ResultatDernierAcces > 0)
  {
    vus.push_back(Texte(gestion->Contenu));
    gestion->Avancer(salles->ParNom);
  }
  EXPECT_EQ(vus, attendu);

  // The same through a typed walk.
  vus.clear();
  TXiSallesTT::TIterateur it;
  salles->OuvrirParcoursIndex(salles->ParNom, it);
  EXPECT_EQ(it.Article(), nullptr) << "no current article before the first step";
  TypeSalleTT s;
  while (salles->ParcoursSuivantArticle(it, s))
  {
    vus.push_back(Texte(s));
    EXPECT_EQ(Texte(it.Article()->Contenu), Texte(s));
  }
  EXPECT_EQ(vus, attendu);

  // From a key on the first field.
  vus.clear();
  TypeSalleTT cle{};
  cle.Nom = u"B";
  EXPECT_TRUE(salles->OuvrirParcoursSurCle(salles->ParNom, cle, 1, it));
  while (salles->ParcoursSuivantArticle(it, s))
    vus.push_back(Texte(s));
  EXPECT_EQ(vus, (std::vector<std::string>{"B/10", "C/1"}));
}

TEST_F(TTablesTypees, RecherchesParCleTypee)
{
  const Cardinal b = Salle(u"B", 10);
  const Cardinal a5 = Salle(u"A", 5);
  const Cardinal a20 = Salle(u"A", 20);

  TypeSalleTT cle{};
  cle.Nom = u"a"; // fields compare ignoring case
  EXPECT_EQ(salles->ChercherNumeros(salles->ParNom, cle, 1), (TCardinalDynArray{a20, a5}));
  EXPECT_EQ(salles->NombreEgaux(salles->ParNom, cle, 1), 2);
  const TXiSallesTT::TArticlesIteration articles = salles->ChercherArticles(salles->ParNom, cle, 1);
  ASSERT_EQ(articles.size(), 2u);
  EXPECT_EQ(articles[0]->Contenu.Capacite, 20);
  EXPECT_EQ(articles[1]->Contenu.Capacite, 5);

  cle.Capacite = 5;
  EXPECT_EQ(salles->ChercherArticleParIndex(salles->ParNom, cle, 0), a5);
  EXPECT_EQ(cle.ident, salles->IdentDepuisNumero(a5)) << "the found record is copied into the key";

  TypeSalleTT absent{};
  absent.Nom = u"Z";
  EXPECT_EQ(salles->ChercherArticleParIndex(salles->ParNom, absent, 1), 0u);
  EXPECT_EQ(ChaineVersUtf8(absent.Nom), "Z") << "left as given when not found";
  EXPECT_EQ(salles->ChercherNumero(salles->ParNom, absent, 1), 0u);

  // The ident index is typed too.
  TypeSalleTT parIdent{};
  parIdent.ident = salles->IdentDepuisNumero(b);
  ASSERT_NE(salles->IndexIdent(), nullptr);
  EXPECT_EQ(salles->ChercherNumero(salles->IndexIdent(), parIdent, 0), b);
}

TEST_F(TTablesTypees, ParcoursApresSuppressionEtIndexInvalides)
{
  Salle(u"A", 1);
  const Cardinal b = Salle(u"B", 2);
  Salle(u"C", 3);

  TXiSallesTT::TIterateur it;
  salles->OuvrirParcoursIndex(salles->ParNom, it);
  ASSERT_TRUE(salles->ParcoursSuivant(it));
  ASSERT_TRUE(salles->ParcoursSuivant(it));
  EXPECT_EQ(it.Article()->Numero(), b);
  salles->Supprimer(b);
  // The walk over a comparison index ends at a deleted current article.
  EXPECT_FALSE(salles->ParcoursSuivant(it));
  ASSERT_NE(it.Article(), nullptr);
  EXPECT_EQ(it.Article(), salles->ArticleVide());
  EXPECT_TRUE(it.Article()->Contenu.Nom.empty());

  // Creation order.
  std::vector<Cardinal> numeros;
  salles->OuvrirParcours(it);
  while (salles->ParcoursSuivant(it))
    numeros.push_back(it.Article()->Numero());
  EXPECT_EQ(numeros, (std::vector<Cardinal>{1, 3}));

  TXiSallesTT::TIterateur jamaisOuvert;
  EXPECT_THROW(salles->ParcoursSuivant(jamaisOuvert), EInvalidOperation);
  Possede<TXiSallesTT> autre = CreerPossede<TXiSallesTT>();
  TypeSalleTT cle{};
  EXPECT_THROW(salles->ChercherNumero(autre->ParNom, cle, 0), EArgumentException);
  EXPECT_THROW(salles->OuvrirParcoursIndex(nullptr, it), EArgumentException);
  EXPECT_THROW(salles->DeclarerIndex(false, {u"Inconnu"}), EExceptionErreurCreationIndex);
}

TEST_F(TTablesTypees, IndexUniqueSurDeuxChampsEtReference)
{
  const Cardinal salle = Salle(u"A", 1);
  TypeCoursTT c{0, salle, 1, 7};
  const Cardinal premier = cours->Creer(c);
  ASSERT_NE(premier, 0u);

  // Same (GenreParticipant, NoParticipant): refused.
  TypeCoursTT doublon{0, salle, 1, 7};
  EXPECT_EQ(cours->AjouterArticle(doublon), 0u);
  EXPECT_EQ(cours->DernierStatut(), cStatutXiCreationRefusee);
  EXPECT_THROW(cours->Creer(doublon), EExceptionCreationImpossible);
  doublon.NoParticipant = 8;
  EXPECT_NE(cours->Creer(doublon), 0u);
  EXPECT_EQ(cours->NbArticles(), 2);

  // The reference to a room.
  TypeCoursTT sansSalle{0, 99, 2, 1};
  EXPECT_THROW(cours->Creer(sansSalle), EExceptionReferencementInvalide);
  TypeCoursTT modifie;
  cours->LireArticle(premier, modifie);
  modifie.Salle = 0;
  EXPECT_THROW(cours->Modifier(premier, modifie), EExceptionReferencementInvalide);
  EXPECT_THROW(salles->Supprimer(salle), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(salles->ArticleExiste(salle));
  EXPECT_TRUE(salles->EstReference(salle));
}

TEST_F(TTablesTypees, IndexAvecFiltreType)
{
  TIndexComparaison<TypeSalleTT>* grandes = salles->DeclarerIndexAvecFiltre(
    {u"Capacite"}, [](const TypeSalleTT& s) { return s.Capacite >= 20 ? modeNonUnique : modeNonIndexe; });
  Salle(u"A", 25);
  Salle(u"B", 5);
  const Cardinal c = Salle(u"C", 20);
  EXPECT_EQ(grandes->Numeros(), (TCardinalDynArray{c, 1}));
  EXPECT_THROW(salles->DeclarerIndexAvecFiltre({u"Nom"}, nullptr), EArgumentException);
}

TEST_F(TTablesTypees, TypeEtIdentDeLaTable)
{
  Intf<IInterface> i(static_cast<IXiClientServeur*>(salles.get()));
  EXPECT_TRUE(i.Query<IXiType<TypeSalleTT>>());
  EXPECT_FALSE(i.Query<IXiType<TypeCoursTT>>()) << "a table answers only for its own record type";
  EXPECT_TRUE(i.Query<IXiClientServeur>());

  // A record without ident field: no ident index.
  Possede<TXiClientServeur<TypeLigneTT>> lignes = CreerPossede<TXiClientServeur<TypeLigneTT>>();
  EXPECT_EQ(lignes->IndexIdent(), nullptr);
  EXPECT_EQ(lignes->CreerIndexIdent(true), nullptr);
  TypeLigneTT l{0, u"x", 1, true};
  EXPECT_EQ(lignes->Creer(l), 1u);

  // Only the typed class itself can make a table of the same type.
  Possede<TXiClientServeur_> copie(lignes->CreerTableDeMemeType());
  EXPECT_NE(dynamic_cast<TXiClientServeur<TypeLigneTT>*>(copie.get()), nullptr);
  EXPECT_EQ(copie->NbArticles(), 0);
  EXPECT_THROW(salles->CreerTableDeMemeType(), EInvalidOperation);
}

// A table private to a computation.
class TXiLignesTT : public TXiType<TypeLigneTT>
{
  XI_DECLARER_CLASSE(TXiLignesTT, TXiType<TypeLigneTT>)

  void DefautContenu(TypeLigneTT& AContenu) override
  {
    inherited::DefautContenu(AContenu);
    AContenu.Visible = true;
  }
};

TEST(TXiTypeTT, TablePrivee)
{
  Possede<TXiLignesTT> lignes = CreerPossede<TXiLignesTT>();
  EXPECT_EQ(lignes->GestionCourant(), nullptr);

  TIndexComparaison<TypeLigneTT>* visibles = lignes->DeclarerIndex(false, {u"Libelle"}, u"Visible");
  TIndexComparaison<TypeLigneTT>* cachees = lignes->DeclarerIndex(false, {u"Libelle"}, u"!Visible");
  EXPECT_THROW(lignes->DeclarerIndex(false, {u"Libelle"}, u"Valeur"), EExceptionErreurCreationIndex);
  TIndexComparaison<TypeLigneTT>* parLibelle = lignes->DeclarerIndex(true, {u"Libelle"});

  const Cardinal a = lignes->AjouterArticle(TypeLigneTT{0, u"a", 3, true});
  const Cardinal b = lignes->AjouterArticle(TypeLigneTT{0, u"b", 1, false});
  const Cardinal c = lignes->AjouterArticle(TypeLigneTT{0, u"c", 2, true});
  EXPECT_EQ(visibles->Numeros(), (TCardinalDynArray{a, c}));
  EXPECT_EQ(cachees->Numeros(), (TCardinalDynArray{b}));

  TypeLigneTT l;
  ASSERT_TRUE(lignes->ChercherArticle(c, l));
  l.Visible = false;
  EXPECT_TRUE(lignes->ModifierArticle(c, l));
  EXPECT_EQ(cachees->Numeros(), (TCardinalDynArray{b, c}));
  EXPECT_FALSE(lignes->ChercherArticle(9, l));
  EXPECT_FALSE(l.Visible) << "blank, not the defaults";

  // Rank field by descending value.
  Intf<IChampTri> tri;
  lignes->CreerChampTri(u"Rang", tri, [](const TypeLigneTT& x, const TypeLigneTT& y) { return y.Valeur - x.Valeur; });
  ASSERT_TRUE(tri);
  tri->Update();
  std::vector<Integer> rangs;
  for (Cardinal n : {a, b, c})
  {
    lignes->ChercherArticle(n, l);
    rangs.push_back(l.Rang);
  }
  EXPECT_EQ(rangs, (std::vector<Integer>{1, 3, 2}));
  Intf<IChampTri> mauvais;
  EXPECT_THROW(lignes->CreerChampTri(u"Inconnu", mauvais, nullptr), EArgumentException);

  // Walk from a key.
  TXiLignesTT::TIterateur it;
  TypeLigneTT cle{};
  cle.Libelle = u"b";
  EXPECT_TRUE(lignes->OuvrirParcoursSurCle(parLibelle, cle, 0, it));
  std::string vus;
  while (lignes->ParcoursSuivantArticle(it, l))
    vus += ChaineVersUtf8(l.Libelle);
  EXPECT_EQ(vus, "bc");
  EXPECT_EQ(lignes->AjouterArticle(TypeLigneTT{0, u"B", 0, true}), 0u) << "unique index, case ignored";

  TypeLigneTT nouveau{5, u"z", 5, false};
  lignes->InitialiserContenu(&nouveau);
  EXPECT_TRUE(nouveau.Visible);
  EXPECT_TRUE(nouveau.Libelle.empty());
}
} // namespace

namespace {
// Keys of every kind a member index compiles in line, and a text that it
// leaves to the field's comparer.
struct TypeMesureTT
{
  Int64 Grand;
  Cardinal NonSigne;
  Double Reel;
  Byte Octet;
  SmallInt Court;
  String Nom;
  // Not described.
  Integer Cache;
};

const TDescriptionRecord& DecrireRecord(const TypeMesureTT*)
{
  static const TDescriptionRecord d{"TypeMesureTT",
                                    {Champ(u"Grand", &TypeMesureTT::Grand), Champ(u"NonSigne", &TypeMesureTT::NonSigne),
                                     Champ(u"Reel", &TypeMesureTT::Reel), Champ(u"Octet", &TypeMesureTT::Octet),
                                     Champ(u"Court", &TypeMesureTT::Court), Champ(u"Nom", &TypeMesureTT::Nom)}};
  return d;
}

// An index on members beside the same index on names, through creations,
// changes and a rollback: same order, same ranks, same searches.
template <auto... AChamps>
void VerifierIndexMembres(TTableauOuvert<String> ANoms, Boolean AUnique)
{
  Possede<TXiType<TypeMesureTT>> table = CreerPossede<TXiType<TypeMesureTT>>();
  TIndexComparaison<TypeMesureTT>* parNoms = table->DeclarerIndex(AUnique, ANoms);
  TIndexComparaison<TypeMesureTT>* parMembres = table->template DeclarerIndexCle<AChamps...>(AUnique);
  EXPECT_TRUE(parMembres->AUneComparaisonCompilee());
  EXPECT_FALSE(parNoms->AUneComparaisonCompilee());
  EXPECT_EQ(parMembres->ToString(), parNoms->ToString());
  EXPECT_EQ(parMembres->AUnHachage(), parNoms->AUnHachage());

  // Few values, so that keys tie; signs, large unsigned values, and reals
  // that their comparer's tolerance makes equal.
  const Int64 grands[] = {-5000000000LL, -1, 0, 7, 5000000000LL};
  const Cardinal nonSignes[] = {0u, 1u, 0x80000000u, 0xFFFFFFFFu};
  const Double reels[] = {-2.5, -0.0, 0.0, 1e-300, 3.0};
  const Byte octets[] = {0, 1, 200};
  const SmallInt courts[] = {-300, 0, 300};
  const char16_t* noms[] = {u"b", u"A", u"a", u"C"};
  std::mt19937 alea(7);
  auto auHasard = [&]() {
    TypeMesureTT m{};
    m.Grand = grands[alea() % 5];
    m.NonSigne = nonSignes[alea() % 4];
    m.Reel = reels[alea() % 5];
    m.Octet = octets[alea() % 3];
    m.Court = courts[alea() % 3];
    m.Nom = noms[alea() % 4];
    m.Cache = static_cast<Integer>(alea() % 100);
    return m;
  };
  auto verifier = [&]() {
    ASSERT_EQ(parMembres->Numeros(), parNoms->Numeros());
    for (Cardinal n : parNoms->Numeros())
      EXPECT_EQ(parMembres->RangDe(n), parNoms->RangDe(n));
    for (int i = 0; i < 20; ++i)
    {
      const TypeMesureTT cle = auHasard();
      for (Integer niveau = 0; niveau <= static_cast<Integer>(ANoms.size()); ++niveau)
      {
        EXPECT_EQ(parMembres->ChercherNumeros(&cle, niveau), parNoms->ChercherNumeros(&cle, niveau)) << niveau;
        Boolean trouveMembres = false;
        Boolean trouveNoms = false;
        EXPECT_EQ(parMembres->Chercher(&cle, niveau, trouveMembres), parNoms->Chercher(&cle, niveau, trouveNoms));
        EXPECT_EQ(trouveMembres, trouveNoms);
      }
    }
  };
  for (int i = 0; i < 150; ++i)
    table->AjouterArticle(auHasard());
  verifier();
  table->InitTransaction();
  const TCardinalDynArray numeros = table->GetNumerosArticles();
  for (std::size_t i = 0; i < numeros.size(); i += 3)
    table->ModifierArticle(numeros[i], auHasard());
  for (std::size_t i = 1; i < numeros.size(); i += 5)
    table->SupprimerArticle(numeros[i]);
  verifier();
  table->Rollback();
  verifier();
}
} // namespace

TEST(TXiTypeTT, IndexSurMembresOrdonneCommeLIndexSurNoms)
{
  VerifierIndexMembres<&TypeMesureTT::Grand>({u"Grand"}, true);
  VerifierIndexMembres<&TypeMesureTT::Grand>({u"Grand"}, false);
  VerifierIndexMembres<TDecroissant<&TypeMesureTT::NonSigne>{}, &TypeMesureTT::Reel>({u"!NonSigne", u"Reel"}, false);
  VerifierIndexMembres<&TypeMesureTT::Octet, TDecroissant<&TypeMesureTT::Court>{}, &TypeMesureTT::Grand>(
    {u"Octet", u"!Court", u"Grand"}, true);
  // Reals and texts go through their field comparers (tolerance, case
  // ignored), the other members in line.
  VerifierIndexMembres<&TypeMesureTT::Nom, &TypeMesureTT::Court>({u"Nom", u"Court"}, false);
}

TEST(TXiTypeTT, IndexSurUnMembreNonDecritRefuse)
{
  Possede<TXiType<TypeMesureTT>> table = CreerPossede<TXiType<TypeMesureTT>>();
  EXPECT_THROW(table->DeclarerIndexCle<&TypeMesureTT::Cache>(false), EExceptionErreurCreationIndex);
  EXPECT_TRUE(table->Hooks().empty()) << "nothing is registered";
}
