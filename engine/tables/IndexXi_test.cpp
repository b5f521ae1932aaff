#include "engine/tables/IndexXi.h"
#include "engine/tables/TablesTypees.h"

#include "foundation/runtime/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {
struct TypeEleveEssai
{
  Integer Code;
  String Nom;
  Integer Age;
  Boolean Supprime;
};

const TDescriptionRecord& DecrireRecord(const TypeEleveEssai*)
{
  static const TDescriptionRecord d{"TypeEleveEssai",
                                    {Champ(u"Code", &TypeEleveEssai::Code), Champ(u"Nom", &TypeEleveEssai::Nom),
                                     Champ(u"Age", &TypeEleveEssai::Age),
                                     Champ(u"Supprime", &TypeEleveEssai::Supprime)}};
  return d;
}

Possede<TXi> CreerTable()
{
  return CreerPossede<TXi>(&TArticle<TypeEleveEssai>::DecrireArticle);
}

TIndexComparaison_* Declarer(TXi* ATable, Boolean AUnique, TTableauOuvert<String> ANoms, StringView AFiltre = u"")
{
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(ATable, AFiltre, AUnique, objetFiltre, filtre);
  return Creer<TIndexComparaison_>(ATable, std::move(objetFiltre), filtre,
                                   TComparateurChamps::CreerDepuisChamps(ANoms, ATable->GetInfosChamps()));
}

// The same index with its comparison compiled from the key members.
template <auto... AChamps>
TIndexComparaison_* DeclarerCompile(TXi* ATable, Boolean AUnique, StringView AFiltre = u"")
{
  using TCle = TCleIndexType_<TypeEleveEssai, AChamps...>;
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(ATable, AFiltre, AUnique, objetFiltre, filtre);
  Possede<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisChamps(TCle::Noms(ATable->GetInfosChamps()),
                                                                                  ATable->GetInfosChamps());
  EXPECT_TRUE(TCle::Conforme(*comparateur));
  return Creer<TIndexComparaison_>(ATable, std::move(objetFiltre), filtre, std::move(comparateur),
                                   TypeComparaisonIndex{&TCle::Comparer, nullptr});
}

Cardinal Ajouter(TXi* ATable, Integer ACode, const String& ANom, Integer AAge = 0, Boolean ASupprime = false)
{
  const TypeEleveEssai e{ACode, ANom, AAge, ASupprime};
  return ATable->AjouterArticle(&e);
}

TypeEleveEssai Lire(TXi* ATable, Cardinal ANumero)
{
  TypeEleveEssai e{};
  ATable->LireArticle(ANumero, &e);
  return e;
}

Boolean Modifier(TXi* ATable, Cardinal ANumero, const TypeEleveEssai& AContenu)
{
  return ATable->ModifierContenu(ANumero, &AContenu);
}

TypeEleveEssai Cle(const String& ANom, Integer AAge = 0, Integer ACode = 0)
{
  return {ACode, ANom, AAge, false};
}

// Switches a library option for the length of a scope.
class TOptionTemporaire
{
public:
  explicit TOptionTemporaire(Boolean& AOption) : FOption(AOption), FAvant(AOption) { FOption = true; }
  ~TOptionTemporaire() { FOption = FAvant; }

private:
  Boolean& FOption;
  Boolean FAvant;
};

// A hook that reads an index while the table asks or tells it of a change
// (before the index itself when registered first), as referencing checks
// and derived fields may.
class THookLecteur : public THookXi
{
  XI_DECLARER_CLASSE(THookLecteur, THookXi)

  explicit THookLecteur(TXi* ATable, TIndexXi* AIndex = nullptr) : THookXi(ATable), Index(AIndex) {}

  Boolean PeutCreer(Cardinal, const void*) override { return Lire(); }
  void ApresCreation(Cardinal) override { Lire(); }
  Boolean PeutModifier(Cardinal, const void*, const void*) override { return Lire(); }
  Boolean PeutSupprimer(Cardinal, const void*) override { return Lire(); }
  TObject* DebutTransaction() override { return nullptr; }

  TIndexXi* Index;
  Boolean Actif = true;

private:
  Boolean Lire()
  {
    if (Actif && Index)
      Index->Nombre();
    return true;
  }
};
struct TypeMesureEssai
{
  Double Valeur;
  TDateTime Jour;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeMesureEssai*)
{
  static const TDescriptionRecord d{"TypeMesureEssai",
                                    {Champ(u"Valeur", &TypeMesureEssai::Valeur),
                                     Champ(u"Jour", &TypeMesureEssai::Jour, &InfoTypeTDateTime),
                                     Champ(u"Nom", &TypeMesureEssai::Nom)}};
  return d;
}

// A hook that looks a code up in a unique index when the table tells it of
// a deletion or a rollback: registered first, it reads before the index has
// heard.
class THookChercheurCode : public THookXi
{
  XI_DECLARER_CLASSE(THookChercheurCode, THookXi)

  explicit THookChercheurCode(TXi* ATable) : THookXi(ATable) {}

  void ApresSuppression(Cardinal) override { Chercher(); }
  TObject* DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TObject*) override { Chercher(); }

  TIndexComparaison_* Index = nullptr;
  Integer Code = 0;
  std::vector<std::pair<Cardinal, const TArticleXi_*>> Trouves;

private:
  void Chercher()
  {
    const TypeEleveEssai cle{Code, u"", 0, false};
    Trouves.emplace_back(Index->ChercherNumero(&cle, 0), Index->ChercherArticle(&cle, 0));
  }
};
} // namespace

TEST(IndexXi, UniqueIndexRefusesDuplicateCreationAndModificationButAcceptsUnchangedKey)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), true, {u"Code"});
  const Cardinal a = Ajouter(table.get(), 20, u"a");
  const Cardinal b = Ajouter(table.get(), 10, u"b");
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{b, a}));

  EXPECT_EQ(Ajouter(table.get(), 20, u"c"), 0u);
  EXPECT_EQ(table->DernierStatut(), -2);
  EXPECT_EQ(table->DernierHookRefusant(), index);
  EXPECT_EQ(table->NbArticles(), 2);

  TypeEleveEssai eb = Lire(table.get(), b);
  eb.Code = 20;
  EXPECT_FALSE(Modifier(table.get(), b, eb));
  EXPECT_EQ(table->DernierStatut(), -5);
  EXPECT_EQ(table->DernierHookRefusant(), index);

  // Same code, other fields changed.
  TypeEleveEssai ea = Lire(table.get(), a);
  ea.Nom = u"autre";
  EXPECT_TRUE(Modifier(table.get(), a, ea));
  EXPECT_EQ(table->DernierStatut(), 0);

  // A new code moves the entry.
  eb.Code = 30;
  EXPECT_TRUE(Modifier(table.get(), b, eb));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{a, b}));
  EXPECT_EQ(index->RangDe(b), 2u);
  EXPECT_TRUE(table->SupprimerArticle(a));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{b}));
  EXPECT_EQ(Ajouter(table.get(), 30, u"d"), 0u);
  EXPECT_NE(Ajouter(table.get(), 20, u"d"), 0u);
}

TEST(IndexXi, UniqueIndexFilteredOnNotDeletedIgnoresMarkedArticles)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), true, {u"Code"}, u"!Supprime");
  const Cardinal a = Ajouter(table.get(), 5, u"a", 0, false);
  const Cardinal b = Ajouter(table.get(), 5, u"b", 0, true);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{a}));
  EXPECT_EQ(index->RangDe(b), 0u);

  TypeEleveEssai eb = Lire(table.get(), b);
  eb.Supprime = false;
  EXPECT_FALSE(Modifier(table.get(), b, eb));
  EXPECT_EQ(table->DernierStatut(), -5);

  // Marking the first lets the second in.
  TypeEleveEssai ea = Lire(table.get(), a);
  ea.Supprime = true;
  EXPECT_TRUE(Modifier(table.get(), a, ea));
  EXPECT_TRUE(Modifier(table.get(), b, eb));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{b}));
}

TEST(IndexXi, NonUniqueIndexFindsEqualKeysInNumberOrder)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), false, {u"Nom"});
  Ajouter(table.get(), 1, u"Martin");
  const Cardinal d1 = Ajouter(table.get(), 2, u"Dupont");
  Ajouter(table.get(), 3, u"Bernard");
  const Cardinal d2 = Ajouter(table.get(), 4, u"Dupont");
  const Cardinal d3 = Ajouter(table.get(), 5, u"Dupont");

  const TypeEleveEssai cle = Cle(u"Dupont");
  EXPECT_EQ(index->ChercherNumeros(&cle, 0), (TCardinalDynArray{d1, d2, d3}));
  EXPECT_EQ(index->NombreEgaux(&cle, 0), 3);
  EXPECT_EQ(index->ChercherNumero(&cle, 0), d1);
  const TArrayArticles_ articles = index->ChercherArticles(&cle, 0);
  ASSERT_EQ(articles.size(), 3u);
  EXPECT_EQ(articles[1]->Numero(), d2);

  Boolean trouve = false;
  EXPECT_EQ(index->Chercher(&cle, 0, trouve), 2);
  EXPECT_TRUE(trouve);
  const TypeEleveEssai absent = Cle(u"Durand");
  EXPECT_EQ(index->Chercher(&absent, 0, trouve), 5);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(index->ChercherNumero(&absent, 0), 0u);
  EXPECT_TRUE(index->ChercherNumeros(&absent, 0).empty());
  const TypeEleveEssai apres = Cle(u"Zola");
  EXPECT_EQ(index->Chercher(&apres, 0, trouve), 6);
  EXPECT_FALSE(trouve);
}

TEST(IndexXi, DescendingFieldAndPartialLevelSearch)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), false, {u"Nom", u"!Age"});
  EXPECT_EQ(index->ToString(), u"TIndexComparaison_ [Nom, !Age]");
  const Cardinal b12 = Ajouter(table.get(), 0, u"b", 12);
  const Cardinal a10 = Ajouter(table.get(), 0, u"a", 10);
  const Cardinal b15 = Ajouter(table.get(), 0, u"b", 15);
  const Cardinal a11 = Ajouter(table.get(), 0, u"a", 11);
  const Cardinal b12bis = Ajouter(table.get(), 0, u"b", 12);
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{a11, a10, b15, b12, b12bis}));

  // On the first field only: every "b", whatever the age.
  const TypeEleveEssai cle = Cle(u"b", 99);
  EXPECT_EQ(index->ChercherNumeros(&cle, 1), (TCardinalDynArray{b15, b12, b12bis}));
  EXPECT_TRUE(index->ChercherNumeros(&cle, 0).empty());
  const TypeEleveEssai cle12 = Cle(u"b", 12);
  EXPECT_EQ(index->ChercherNumeros(&cle12, 0), (TCardinalDynArray{b12, b12bis}));
}

TEST(IndexXi, PendingNumbersArePlacedAfterCreationsModificationsAndDeletions)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), false, {u"Nom"});
  const Cardinal c = Ajouter(table.get(), 0, u"c");
  const Cardinal a = Ajouter(table.get(), 0, u"a");
  const Cardinal b = Ajouter(table.get(), 0, u"b");
  EXPECT_EQ(index->Nombre(), 3);
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{a, b, c}));

  // A placed entry changed, a new one pending, then the pending one changed
  // and another deleted, all before the next read.
  TypeEleveEssai ec = Lire(table.get(), c);
  ec.Nom = u"0";
  EXPECT_TRUE(Modifier(table.get(), c, ec));
  const Cardinal d = Ajouter(table.get(), 0, u"d");
  TypeEleveEssai ed = Lire(table.get(), d);
  ed.Nom = u"ab";
  EXPECT_TRUE(Modifier(table.get(), d, ed));
  EXPECT_TRUE(table->SupprimerArticle(b));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{c, a, d}));
  EXPECT_EQ(index->RangDe(d), 3u);
  EXPECT_EQ(index->RangDe(b), 0u);
  EXPECT_EQ(index->NumeroAuRang(1), c);
  EXPECT_EQ(index->NumeroAuRang(0), 0u);
  EXPECT_EQ(index->NumeroAuRang(4), 0u);

  // A pending number deleted before any read.
  const Cardinal e = Ajouter(table.get(), 0, u"e");
  EXPECT_TRUE(table->SupprimerArticle(e));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{c, a, d}));

  table->Vider();
  EXPECT_EQ(index->Nombre(), 0);
  EXPECT_EQ(Ajouter(table.get(), 0, u"x"), 1u);
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{1}));
}

TEST(IndexXi, FilteredIndexFollowsItsBooleanField)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* marques = Declarer(table.get(), false, {u"Nom"}, u"Supprime");
  const Cardinal a = Ajouter(table.get(), 0, u"a", 0, true);
  const Cardinal b = Ajouter(table.get(), 0, u"b", 0, false);
  EXPECT_EQ(marques->Numeros(), (TCardinalDynArray{a}));
  TypeEleveEssai eb = Lire(table.get(), b);
  eb.Supprime = true;
  Modifier(table.get(), b, eb);
  TypeEleveEssai ea = Lire(table.get(), a);
  ea.Supprime = false;
  Modifier(table.get(), a, ea);
  EXPECT_EQ(marques->Numeros(), (TCardinalDynArray{b}));
  EXPECT_EQ(marques->TrierNumeros({a, b}, false), (TCardinalDynArray{b}));
}

TEST(IndexXi, FilterOnUnknownOrNonBooleanFieldIsRefused)
{
  Possede<TXi> table = CreerTable();
  EXPECT_THROW(Declarer(table.get(), false, {u"Nom"}, u"Inconnu"), EExceptionErreurCreationIndex);
  EXPECT_THROW(Declarer(table.get(), false, {u"Nom"}, u"!Age"), EExceptionErreurCreationIndex);
  EXPECT_THROW(Declarer(table.get(), false, {u"Inconnu"}), EExceptionErreurCreationIndex);
  EXPECT_TRUE(table->Hooks().empty());
}

TEST(IndexXi, CreationOrderAnswersByArithmeticOnFreeNumbers)
{
  Possede<TXi> table = CreerTable();
  for (Integer i = 1; i <= 6; ++i)
    Ajouter(table.get(), i, u"x");
  table->SupprimerArticle(2);
  table->SupprimerArticle(4);
  TIndexCreation_* index = table->IndexCreation();
  EXPECT_EQ(index->NumeroAuRang(3), 5u);
  EXPECT_EQ(index->NumeroAuRang(4), 6u);
  EXPECT_EQ(index->NumeroAuRang(1), 1u);
  EXPECT_EQ(index->NumeroAuRang(5), 0u);
  EXPECT_EQ(index->RangDe(5), 3u);
  EXPECT_EQ(index->RangDe(4), 0u);
  EXPECT_EQ(index->RangDe(7), 0u);
  EXPECT_EQ(index->Nombre(), 4);

  // Many free numbers: the bisection agrees with the existing numbers.
  Possede<TXi> grande = CreerTable();
  for (Integer i = 1; i <= 60; ++i)
    Ajouter(grande.get(), i, u"x");
  for (Cardinal n : {2u, 3u, 7u, 11u, 12u, 13u, 20u, 31u, 40u, 41u, 55u})
    grande->SupprimerArticle(n);
  const TCardinalDynArray numeros = grande->GetNumerosArticles();
  TIndexCreation_* creation = grande->IndexCreation();
  for (std::size_t i = 0; i < numeros.size(); ++i)
  {
    EXPECT_EQ(creation->NumeroAuRang(static_cast<Cardinal>(i + 1)), numeros[i]);
    EXPECT_EQ(creation->RangDe(numeros[i]), i + 1);
  }
  Cardinal rang = 0;
  Cardinal numero = 0;
  TCardinalDynArray parcours;
  for (creation->Suivant(rang, numero); numero != 0; creation->Suivant(rang, numero))
    parcours.push_back(numero);
  EXPECT_EQ(parcours, numeros);
}

TEST(IndexXi, IterationReactsToChangesOfTheCurrentArticle)
{
  struct TypeCas
  {
    const char* Nom;
    // The change made to b while it is current; nil deletes it.
    const char16_t* NouveauNom;
    TCardinalDynArray Attendus;
  };
  // a=1, b=2, c=3, d=4, walked by name.
  const TypeCas cas[] = {
    {"deleted", nullptr, {1, 2}},
    {"moved later", u"cc", {1, 2, 4}},
    {"moved earlier", u"0", {1, 2}},
    {"unchanged key", u"B", {1, 2, 3, 4}},
  };
  for (const TypeCas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    Possede<TXi> table = CreerTable();
    TIndexComparaison_* index = Declarer(table.get(), false, {u"Nom"});
    for (const char16_t* nom : {u"a", u"b", u"c", u"d"})
      Ajouter(table.get(), 0, nom);
    TIterateurIndexXi it;
    it.Initialiser(index);
    TCardinalDynArray vus;
    TypeEleveEssai e{};
    while (it.Suivant(&e))
    {
      vus.push_back(it.Numero());
      EXPECT_EQ(e.Nom, Lire(table.get(), it.Numero()).Nom);
      if (it.Numero() != 2)
        continue;
      if (!c.NouveauNom)
        table->SupprimerArticle(2);
      else
      {
        e.Nom = c.NouveauNom;
        Modifier(table.get(), 2, e);
      }
    }
    EXPECT_EQ(vus, c.Attendus);
    EXPECT_EQ(it.FEtat, 2);
    EXPECT_FALSE(it.MoveNext());
  }
}

TEST(IndexXi, IterationFromAKeyAndOverEmptyTable)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), false, {u"Nom"});
  TIterateurIndexXi vide;
  vide.Initialiser(index);
  EXPECT_FALSE(vide.MoveNext());
  vide.Initialiser(table->IndexCreation());
  EXPECT_FALSE(vide.MoveNext());

  for (const char16_t* nom : {u"d", u"b", u"c", u"a"})
    Ajouter(table.get(), 0, nom);
  TIterateurIndexXi it;
  const TypeEleveEssai cle = Cle(u"bb");
  EXPECT_FALSE(it.InitialiserSurCle(index, &cle, 0));
  TCardinalDynArray vus;
  while (it.MoveNext())
    vus.push_back(it.Numero());
  EXPECT_EQ(vus, (TCardinalDynArray{3, 1}));

  const TypeEleveEssai cleB = Cle(u"b");
  EXPECT_TRUE(it.InitialiserSurCle(index, &cleB, 0));
  EXPECT_EQ(it.Numero(), 2u);
  const TypeEleveEssai apres = Cle(u"z");
  EXPECT_FALSE(it.InitialiserSurCle(index, &apres, 0));
  EXPECT_FALSE(it.MoveNext());

  TIterateurIndexXi creation;
  creation.Initialiser(table->IndexCreation());
  vus.clear();
  while (creation.MoveNext())
    vus.push_back(creation.Numero());
  EXPECT_EQ(vus, (TCardinalDynArray{1, 2, 3, 4}));
}

TEST(IndexXi, RollbackRestoresSortedAndPendingNumbers)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* noms = Declarer(table.get(), false, {u"Nom"});
  TIndexComparaison_* codes = Declarer(table.get(), true, {u"Code"});
  const Cardinal b = Ajouter(table.get(), 2, u"b");
  const Cardinal a = Ajouter(table.get(), 1, u"a");
  EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{a, b}));
  // One pending before the level opens.
  const Cardinal c = Ajouter(table.get(), 3, u"0");

  table->InitTransaction();
  TypeEleveEssai ea = Lire(table.get(), a);
  ea.Nom = u"z";
  ea.Code = 9;
  Modifier(table.get(), a, ea);
  Ajouter(table.get(), 4, u"m");
  table->SupprimerArticle(b);
  EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{c, 4, a}));
  table->Rollback();
  EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{c, a, b}));
  EXPECT_EQ(codes->Numeros(), (TCardinalDynArray{a, b, c}));

  // Commit keeps what the level did, nested in another.
  table->InitTransaction();
  table->InitTransaction();
  Ajouter(table.get(), 5, u"aa");
  table->Commit();
  table->Commit();
  EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{c, a, 4, b}));
}

TEST(IndexXi, SortsGivenNumbersInIndexOrder)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), false, {u"Nom"}, u"!Supprime");
  for (Integer i = 1; i <= 8; ++i)
    Ajouter(table.get(), i, String(1, static_cast<Char>(u'z' - i)), 0, i == 5);
  EXPECT_EQ(index->TrierNumeros({7, 3, 7}, true), (TCardinalDynArray{7, 3}));
  EXPECT_EQ(index->TrierNumeros({7, 3, 7}, false), (TCardinalDynArray{7, 7, 3}));
  // 5 is filtered out, 42 does not exist.
  EXPECT_EQ(index->TrierNumeros({1, 5, 42, 8}, true), (TCardinalDynArray{8, 1}));

  const TCardinalDynArray parAge = TrierNumerosParComparateur(
    table.get(), {4, 1, 42, 2, 3, 2}, true, [](Cardinal n, const void*) { return n != 3; },
    [](const void* x, const void* y) {
      const auto* a = static_cast<const TypeEleveEssai*>(x);
      const auto* b = static_cast<const TypeEleveEssai*>(y);
      return (a->Code % 2) - (b->Code % 2);
    });
  EXPECT_EQ(parAge, (TCardinalDynArray{2, 4, 1}));
}

TEST(IndexXi, FindsIndexesByFieldsAndUniqueDeclarations)
{
  Possede<TXi> table = CreerTable();
  TInfosChamps* infos = table->GetInfosChamps();
  TInfoChamp* code = infos->GetInfoChamp(u"Code");
  TInfoChamp* nom = infos->GetInfoChamp(u"Nom");
  TInfoChamp* age = infos->GetInfoChamp(u"Age");
  TIndexComparaison_* filtre = Declarer(table.get(), true, {u"Nom", u"Code"}, u"Supprime");
  TIndexComparaison_* nonUnique = Declarer(table.get(), false, {u"Nom", u"Code", u"Age"});
  TIndexComparaison_* unique = Declarer(table.get(), true, {u"Code", u"Nom"});
  TIndexComparaisonInterne_* interne = CreerIndexInterne(table.get(),
                                                         TComparateurChamps::CreerDepuisChamps({u"Age"}, infos));

  EXPECT_EQ(ChercherIndexSurChamps(table.get(), {nom, code}), unique);
  EXPECT_EQ(ChercherIndexSurChamps(table.get(), {nom}), nonUnique);
  EXPECT_EQ(ChercherIndexSurChamps(table.get(), {age}), interne);
  EXPECT_EQ(ChercherIndexSurChamps(table.get(), {code, age}), nullptr);
  EXPECT_EQ(IndexUniques(table.get()), (std::vector<TIndexComparaison_*>{unique}));
  EXPECT_FALSE(filtre->SansFiltreChamp());
  EXPECT_EQ(interne->ToString(), u"IndexReferencement : TIndexComparaisonInterne_ [Age]");
}

TEST(IndexXi, IndexDeclaredOnFilledTableStartsEmptyAndStaysSound)
{
  Possede<TXi> table = CreerTable();
  const Cardinal a = Ajouter(table.get(), 1, u"a");
  TIndexComparaison_* unique = Declarer(table.get(), true, {u"Code"});
  TIndexComparaison_* noms = Declarer(table.get(), false, {u"Nom"});
  EXPECT_EQ(unique->Nombre(), 0);
  TypeEleveEssai ea = Lire(table.get(), a);
  ea.Code = 2;
  ea.Nom = u"b";
  EXPECT_TRUE(Modifier(table.get(), a, ea));
  EXPECT_EQ(unique->Numeros(), (TCardinalDynArray{a}));
  EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{a}));
}

TEST(IndexXi, VerificationReportsEachKindOfDisorder)
{
  TOptionTemporaire option(OptionsLibrairies.xi.verifindexes);
  struct TypeCas
  {
    const char* Nom;
    Boolean Unique;
    // Written straight into the articles, behind the index's back.
    String Nom1;
    String Nom2;
    const char16_t* Message;
  };
  const TypeCas cas[] = {
    {"order", false, u"z", u"a", u"Erreur de tri !"},
    {"duplicate", true, u"x", u"x", u"Erreur de tri (doublon) !"},
    {"numbers", false, u"x", u"x", u"Erreur de tri (numéros articles sur tri non unique)"},
  };
  for (const TypeCas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    Possede<TXi> table = CreerTable();
    TIndexComparaison_* index = Declarer(table.get(), c.Unique, {u"Nom"});
    Ajouter(table.get(), 0, u"b");
    Ajouter(table.get(), 0, u"a");
    EXPECT_EQ(index->Nombre(), 2);
    EXPECT_NO_THROW(index->VerifierTri());
    // Entries 2, 1: article 2 first.
    static_cast<TypeEleveEssai*>(table->ContenuArticle(table->TrouverArticle(2)))->Nom = c.Nom1;
    static_cast<TypeEleveEssai*>(table->ContenuArticle(table->TrouverArticle(1)))->Nom = c.Nom2;
    try
    {
      index->VerifierTri();
      ADD_FAILURE() << "no error";
    }
    catch (const Exception& e)
    {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }

  // Modes out of order: a filter giving unique to odd codes, non-unique to
  // even ones.
  Possede<TXi> table = CreerTable();
  struct TFiltreParite
  {
    TypeModeIndexation Filtrer(const void* c)
    {
      return static_cast<const TypeEleveEssai*>(c)->Code % 2 ? modeUnique : modeNonUnique;
    }
  } parite;
  auto* index = Creer<TIndexComparaison_>(table.get(), Possede<TObject>(),
                                          TypeFiltreIndex::Methode<&TFiltreParite::Filtrer>(&parite),
                                          TComparateurChamps::CreerDepuisChamps({u"Nom"}, table->GetInfosChamps()));
  Ajouter(table.get(), 1, u"x");
  Ajouter(table.get(), 2, u"x");
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{1, 2}));
  static_cast<TypeEleveEssai*>(table->ContenuArticle(table->TrouverArticle(1)))->Code = 4;
  static_cast<TypeEleveEssai*>(table->ContenuArticle(table->TrouverArticle(2)))->Code = 3;
  try
  {
    index->VerifierTri();
    ADD_FAILURE() << "no error";
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur de tri (mode indexation) !");
  }
}

TEST(IndexXi, MixedModesSeeEqualKeysStillPendingAndNeverTheArticleItself)
{
  Possede<TXi> table = CreerTable();
  struct TFiltreParite
  {
    TypeModeIndexation Filtrer(const void* c)
    {
      return static_cast<const TypeEleveEssai*>(c)->Code % 2 ? modeUnique : modeNonUnique;
    }
  } parite;
  auto* index = Creer<TIndexComparaison_>(table.get(), Possede<TObject>(),
                                          TypeFiltreIndex::Methode<&TFiltreParite::Filtrer>(&parite),
                                          TComparateurChamps::CreerDepuisChamps({u"Nom"}, table->GetInfosChamps()));
  const Cardinal pair = Ajouter(table.get(), 2, u"x");
  // The non-unique "x" is still pending, unread.
  EXPECT_EQ(Ajouter(table.get(), 1, u"x"), 0u);
  EXPECT_EQ(table->DernierHookRefusant(), index);
  // Becoming unique under the same key conflicts with nobody.
  TypeEleveEssai e = Lire(table.get(), pair);
  e.Code = 3;
  EXPECT_TRUE(Modifier(table.get(), pair, e));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{pair}));
}

TEST(IndexXi, ReadsBetweenAQuestionAndItsNotificationLoseNoNumber)
{
  struct TypeCas
  {
    const char* Nom;
    Boolean LecteurAvant;
  };
  for (const TypeCas& c : {TypeCas{"reader after the index", false}, TypeCas{"reader before the index", true}})
  {
    SCOPED_TRACE(c.Nom);
    Possede<TXi> table = CreerTable();
    THookLecteur* lecteur = Creer<THookLecteur>(table.get());
    if (c.LecteurAvant)
      table->AjouterHook(lecteur);
    TIndexComparaison_* noms = Declarer(table.get(), false, {u"Nom"});
    TIndexComparaison_* codes = Declarer(table.get(), true, {u"Code"});
    if (!c.LecteurAvant)
      table->AjouterHook(lecteur);
    lecteur->Index = noms;

    // Deleting a placed entry while an earlier-sorting one is pending: the
    // read in between shifts the ranks.
    const Cardinal b = Ajouter(table.get(), 2, u"b");
    EXPECT_EQ(noms->Nombre(), 1);
    lecteur->Actif = false;
    const Cardinal a = Ajouter(table.get(), 1, u"a");
    lecteur->Actif = true;
    EXPECT_TRUE(table->SupprimerArticle(b));
    EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{a}));

    // Modifying a pending entry: the read places it before the notification.
    lecteur->Actif = false;
    const Cardinal d = Ajouter(table.get(), 4, u"d");
    lecteur->Actif = true;
    TypeEleveEssai ed = Lire(table.get(), d);
    ed.Nom = u"0";
    EXPECT_TRUE(Modifier(table.get(), d, ed));
    EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{d, a}));

    // Deleting a pending entry.
    lecteur->Actif = false;
    const Cardinal e = Ajouter(table.get(), 5, u"e");
    lecteur->Actif = true;
    EXPECT_TRUE(table->SupprimerArticle(e));
    EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{d, a}));

    // A unique index read while it is asked.
    lecteur->Index = codes;
    TypeEleveEssai ea = Lire(table.get(), a);
    ea.Code = 9;
    EXPECT_TRUE(Modifier(table.get(), a, ea));
    EXPECT_EQ(codes->Numeros(), (TCardinalDynArray{d, a}));
    EXPECT_EQ(noms->Numeros(), (TCardinalDynArray{d, a}));
  }
}

// Every index always holds exactly the numbers of the articles its filter
// keeps, in (key, mode, number) order, whatever the sequence of changes,
// reads, transactions and hooks reading the index in between.
TEST(IndexXi, RandomisedChangesKeepEveryIndexExact)
{
  TOptionTemporaire option(OptionsLibrairies.xi.verifindexes);
  for (unsigned graine : {1u, 2u, 3u, 4u, 5u, 6u})
  {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    auto tirer = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
    Possede<TXi> table = CreerTable();
    TIndexComparaison_* noms = Declarer(table.get(), false, {u"Nom", u"!Age"});
    TIndexComparaison_* codes = Declarer(table.get(), true, {u"Code"}, u"!Supprime");
    ASSERT_TRUE(codes->AUnHachage());
    ASSERT_FALSE(noms->AUnHachage());
    TIndexComparaison_* marques = Declarer(table.get(), false, {u"Nom"}, u"Supprime");
    // The same orders compiled: they must stay equal to the comparers'.
    TIndexComparaison_* nomsCompiles = DeclarerCompile<&TypeEleveEssai::Nom, TDecroissant<&TypeEleveEssai::Age>{}>(
      table.get(), false);
    TIndexComparaison_* codesCompiles = DeclarerCompile<&TypeEleveEssai::Code>(table.get(), true, u"!Supprime");
    ASSERT_TRUE(nomsCompiles->AUneComparaisonCompilee());
    ASSERT_TRUE(codesCompiles->AUnHachage());
    THookLecteur* lecteur = Creer<THookLecteur>(table.get(), noms);
    table->AjouterHook(lecteur);
    THookLecteur* lecteurMarques = Creer<THookLecteur>(table.get(), marques);
    table->AjouterHook(lecteurMarques);
    Integer niveaux = 0;

    auto contenu = [&](Cardinal n) { return Lire(table.get(), n); };
    auto verifier = [&]() {
      const TCardinalDynArray tous = table->GetNumerosArticles();
      auto attendu = [&](auto garder, auto avant) {
        TCardinalDynArray r;
        for (Cardinal n : tous)
          if (garder(contenu(n)))
            r.push_back(n);
        std::stable_sort(r.begin(), r.end(), [&](Cardinal x, Cardinal y) { return avant(contenu(x), contenu(y)); });
        return r;
      };
      EXPECT_EQ(noms->Numeros(), attendu([](const TypeEleveEssai&) { return true; },
                                         [](const TypeEleveEssai& x, const TypeEleveEssai& y) {
                                           return x.Nom != y.Nom ? x.Nom < y.Nom : x.Age > y.Age;
                                         }));
      EXPECT_EQ(codes->Numeros(),
                attendu([](const TypeEleveEssai& x) { return !x.Supprime; },
                        [](const TypeEleveEssai& x, const TypeEleveEssai& y) { return x.Code < y.Code; }));
      EXPECT_EQ(marques->Numeros(),
                attendu([](const TypeEleveEssai& x) { return x.Supprime; },
                        [](const TypeEleveEssai& x, const TypeEleveEssai& y) { return x.Nom < y.Nom; }));
      EXPECT_EQ(nomsCompiles->Numeros(), noms->Numeros());
      EXPECT_EQ(codesCompiles->Numeros(), codes->Numeros());
      for (Cardinal n : tous)
      {
        EXPECT_EQ(noms->NumeroAuRang(noms->RangDe(n)), n);
        EXPECT_EQ(nomsCompiles->RangDe(n), noms->RangDe(n));
      }
      for (Integer niveau : {1, 2})
      {
        TypeEleveEssai cle{};
        cle.Nom = u"c";
        cle.Age = 2;
        EXPECT_EQ(nomsCompiles->ChercherNumeros(&cle, niveau), noms->ChercherNumeros(&cle, niveau)) << niveau;
      }
      // The hash table of the unique index against a map of the kept codes,
      // codes never used included.
      std::map<Integer, Cardinal> parCode;
      for (Cardinal n : tous)
      {
        if (!contenu(n).Supprime)
        {
          EXPECT_TRUE(parCode.emplace(contenu(n).Code, n).second);
        }
      }
      for (Integer code = -1; code <= 40; ++code)
      {
        TypeEleveEssai cle{};
        cle.Code = code;
        const auto it = parCode.find(code);
        EXPECT_EQ(codes->ChercherNumero(&cle, 0), it == parCode.end() ? 0u : it->second) << code;
        EXPECT_EQ(codesCompiles->ChercherNumero(&cle, 0), it == parCode.end() ? 0u : it->second) << code;
      }
    };
    auto codePris = [&](Integer code, Cardinal sauf) {
      for (Cardinal n : table->GetNumerosArticles())
        if (n != sauf && !contenu(n).Supprime && contenu(n).Code == code)
          return true;
      return false;
    };
    auto auHasard = [&]() {
      TypeEleveEssai e{tirer(40), String(1, static_cast<Char>(u'a' + tirer(6))), tirer(4), tirer(4) == 0};
      return e;
    };

    for (int pas = 0; pas < 600; ++pas)
    {
      lecteur->Actif = tirer(3) == 0;
      lecteurMarques->Actif = tirer(3) == 0;
      const int choix = tirer(100);
      const TCardinalDynArray tous = table->GetNumerosArticles();
      if (choix < 40 || tous.empty())
      {
        // Now and then the table is told of creations to come, inside a
        // transaction or not: only room is made.
        if (tirer(8) == 0)
          table->PreparerAjouts(tirer(64));
        const TypeEleveEssai e = auHasard();
        const Boolean refuse = !e.Supprime && codePris(e.Code, 0);
        const Cardinal n = table->AjouterArticle(&e);
        EXPECT_EQ(n == 0, refuse);
      }
      else if (choix < 65)
      {
        const Cardinal n = tous[static_cast<std::size_t>(tirer(static_cast<int>(tous.size())))];
        TypeEleveEssai e = contenu(n);
        switch (tirer(4))
        {
        case 0:
          e.Nom = String(1, static_cast<Char>(u'a' + tirer(6)));
          break;
        case 1:
          e.Code = tirer(40);
          break;
        case 2:
          e.Supprime = !e.Supprime;
          break;
        default:
          e = auHasard();
        }
        const Boolean refuse = !e.Supprime && codePris(e.Code, n);
        EXPECT_EQ(Modifier(table.get(), n, e), !refuse);
      }
      else if (choix < 80)
        EXPECT_TRUE(table->SupprimerArticle(tous[static_cast<std::size_t>(tirer(static_cast<int>(tous.size())))]));
      else if (choix < 85)
      {
        table->InitTransaction();
        ++niveaux;
      }
      else if (choix < 90 && niveaux > 0)
      {
        if (tirer(2))
          table->Commit();
        else
        {
          table->Rollback();
          verifier();
        }
        --niveaux;
      }
      else if (choix < 92)
        table->Vider();
      else if (choix < 96)
        verifier();
      else
        noms->RangDe(tous.front());
      if (HasFailure())
        return;
    }
    while (niveaux-- > 0)
      table->Rollback();
    verifier();
  }
}

// Indexes whose first key fields pack into the sort keys beside their
// numbers (signed values, a descending field, a key going on past the
// packed fields), with unique and non-unique entries mixed so that no hash
// table answers: the numbers, the searches at each level and the refusals
// follow a model through changes, reads between a question and its
// notification, commits and rollbacks.
TEST(IndexXi, RandomisedChangesKeepTheSortKeysExact)
{
  TOptionTemporaire option(OptionsLibrairies.xi.verifindexes);
  // Unique while not deleted, non-unique once deleted.
  auto filtreMixte = [](TXi* ATable, Possede<TObject>& AObjet) {
    auto* filtre = Creer<TFiltreChampBool>(TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), u"Supprime")->Offset(),
                                           modeUnique, modeNonUnique);
    AObjet.reset(filtre);
    return TypeFiltreIndex::Methode<&TFiltreChampBool::Filtrer>(filtre);
  };
  for (unsigned graine : {11u, 12u, 13u, 14u})
  {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    auto tirer = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
    Possede<TXi> table = CreerTable();
    Possede<TObject> objet1;
    const TypeFiltreIndex filtre1 = filtreMixte(table.get(), objet1);
    auto* agesCodes = Creer<TIndexComparaison_>(
      table.get(), std::move(objet1), filtre1,
      TComparateurChamps::CreerDepuisChamps({u"Age", u"!Code"}, table->GetInfosChamps()));
    Possede<TObject> objet2;
    const TypeFiltreIndex filtre2 = filtreMixte(table.get(), objet2);
    auto* codesNoms = Creer<TIndexComparaison_>(
      table.get(), std::move(objet2), filtre2,
      TComparateurChamps::CreerDepuisChamps({u"Code", u"Nom"}, table->GetInfosChamps()));
    TIndexComparaison_* agesCompiles = DeclarerCompile<&TypeEleveEssai::Age, TDecroissant<&TypeEleveEssai::Code>{}>(
      table.get(), false);
    ASSERT_EQ(agesCodes->NbChampsCleTriee(), 2);
    ASSERT_EQ(codesNoms->NbChampsCleTriee(), 1);
    ASSERT_EQ(agesCompiles->NbChampsCleTriee(), 2);
    ASSERT_FALSE(agesCodes->AUnHachage());
    ASSERT_FALSE(codesNoms->AUnHachage());
    THookLecteur* lecteur = Creer<THookLecteur>(table.get(), agesCodes);
    table->AjouterHook(lecteur);
    Integer niveaux = 0;

    auto contenu = [&](Cardinal n) { return Lire(table.get(), n); };
    auto avantAgesCodes = [](const TypeEleveEssai& x, const TypeEleveEssai& y) {
      return x.Age != y.Age ? x.Age < y.Age : x.Code > y.Code;
    };
    auto avantCodesNoms = [](const TypeEleveEssai& x, const TypeEleveEssai& y) {
      return x.Code != y.Code ? x.Code < y.Code : x.Nom < y.Nom;
    };
    // Key, then unique before non-unique, then number.
    auto attendu = [&](auto avant, Boolean AModes) {
      TCardinalDynArray r = table->GetNumerosArticles();
      std::stable_sort(r.begin(), r.end(), [&](Cardinal x, Cardinal y) {
        const TypeEleveEssai a = contenu(x);
        const TypeEleveEssai b = contenu(y);
        if (avant(a, b) || avant(b, a))
          return avant(a, b);
        return AModes && a.Supprime != b.Supprime ? !a.Supprime : x < y;
      });
      return r;
    };
    // Those of AOrdre whose key equals ACle on the fields avant compares.
    auto egaux = [&](const TCardinalDynArray& AOrdre, auto avant, const TypeEleveEssai& ACle) {
      TCardinalDynArray r;
      for (Cardinal n : AOrdre)
        if (!avant(contenu(n), ACle) && !avant(ACle, contenu(n)))
          r.push_back(n);
      return r;
    };
    auto verifier = [&]() {
      const TCardinalDynArray ordreAgesCodes = attendu(avantAgesCodes, true);
      const TCardinalDynArray ordreCodesNoms = attendu(avantCodesNoms, true);
      EXPECT_EQ(agesCodes->Numeros(), ordreAgesCodes);
      EXPECT_EQ(agesCompiles->Numeros(), attendu(avantAgesCodes, false));
      EXPECT_EQ(codesNoms->Numeros(), ordreCodesNoms);
      for (Integer age = -4; age <= 3; ++age)
        for (Integer code = -21; code <= 20; code += 3)
        {
          const TypeEleveEssai cle{code, u"b", age, false};
          EXPECT_EQ(agesCodes->ChercherNumeros(&cle, 0), egaux(ordreAgesCodes, avantAgesCodes, cle))
            << age << " " << code;
          EXPECT_EQ(
            agesCodes->ChercherNumeros(&cle, 1),
            egaux(
              ordreAgesCodes, [](const TypeEleveEssai& x, const TypeEleveEssai& y) { return x.Age < y.Age; }, cle))
            << age;
          EXPECT_EQ(codesNoms->ChercherNumeros(&cle, 0), egaux(ordreCodesNoms, avantCodesNoms, cle)) << code;
          EXPECT_EQ(
            codesNoms->ChercherNumeros(&cle, 1),
            egaux(
              ordreCodesNoms, [](const TypeEleveEssai& x, const TypeEleveEssai& y) { return x.Code < y.Code; }, cle))
            << code;
          // The lower bound: every entry before it is below the key.
          Boolean trouve = false;
          const Integer rang = agesCodes->Chercher(&cle, 0, trouve);
          const TCardinalDynArray tous = agesCodes->Numeros();
          for (Integer i = 0; i < static_cast<Integer>(tous.size()); ++i)
            EXPECT_EQ(i + 1 < rang, avantAgesCodes(contenu(tous[static_cast<std::size_t>(i)]), cle)) << i;
          EXPECT_EQ(trouve, !egaux(ordreAgesCodes, avantAgesCodes, cle).empty());
        }
      for (Cardinal n : table->GetNumerosArticles())
        EXPECT_EQ(agesCodes->NumeroAuRang(agesCodes->RangDe(n)), n);
    };
    // A unique entry is refused by an equal key in either mixed index.
    auto refuse = [&](const TypeEleveEssai& e, Cardinal sauf) {
      if (e.Supprime)
        return false;
      for (Cardinal n : table->GetNumerosArticles())
      {
        const TypeEleveEssai a = contenu(n);
        if (n != sauf && ((a.Age == e.Age && a.Code == e.Code) || (a.Code == e.Code && a.Nom == e.Nom)))
          return true;
      }
      return false;
    };
    auto auHasard = [&]() {
      return TypeEleveEssai{tirer(40) - 20, String(1, static_cast<Char>(u'a' + tirer(3))), tirer(6) - 3, tirer(3) == 0};
    };

    for (int pas = 0; pas < 500; ++pas)
    {
      lecteur->Actif = tirer(3) == 0;
      const int choix = tirer(100);
      const TCardinalDynArray tous = table->GetNumerosArticles();
      if (choix < 40 || tous.empty())
      {
        const TypeEleveEssai e = auHasard();
        const Boolean attenduRefus = refuse(e, 0);
        EXPECT_EQ(table->AjouterArticle(&e) == 0, attenduRefus);
      }
      else if (choix < 65)
      {
        const Cardinal n = tous[static_cast<std::size_t>(tirer(static_cast<int>(tous.size())))];
        TypeEleveEssai e = contenu(n);
        switch (tirer(3))
        {
        case 0:
          e.Age = tirer(6) - 3;
          break;
        case 1:
          e.Supprime = !e.Supprime;
          break;
        default:
          e = auHasard();
        }
        const Boolean attenduRefus = refuse(e, n);
        EXPECT_EQ(Modifier(table.get(), n, e), !attenduRefus);
      }
      else if (choix < 78)
        EXPECT_TRUE(table->SupprimerArticle(tous[static_cast<std::size_t>(tirer(static_cast<int>(tous.size())))]));
      else if (choix < 84)
      {
        table->InitTransaction();
        ++niveaux;
      }
      else if (choix < 90 && niveaux > 0)
      {
        if (tirer(2))
          table->Commit();
        else
        {
          table->Rollback();
          verifier();
        }
        --niveaux;
      }
      else if (choix < 92)
        table->Vider();
      else
        verifier();
      if (HasFailure())
        return;
    }
    while (niveaux-- > 0)
      table->Rollback();
    verifier();
  }
}

// Hundreds of numbers waiting at once (creations, changes and deletions
// with no read between them) are placed in one sort by their sort keys: the
// orders, ranks and lookups follow a model after a burst, after a rolled
// back burst and after a committed one.
TEST(IndexXi, ManyPendingNumbersArePlacedInOneSort)
{
  TOptionTemporaire option(OptionsLibrairies.xi.verifindexes);
  for (unsigned graine : {31u, 32u})
  {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    auto tirer = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
    Possede<TXi> table = CreerTable();
    // Two packed fields, one descending.
    TIndexComparaison_* agesCodes = Declarer(table.get(), false, {u"Age", u"!Code"});
    // Unique, so hashed: its entries wait as well.
    TIndexComparaison_* codes = Declarer(table.get(), true, {u"Code"});
    // The articles not deleted, by a signed age shared by many.
    TIndexComparaison_* ages = Declarer(table.get(), false, {u"Age"}, u"!Supprime");
    ASSERT_EQ(agesCodes->NbChampsCleTriee(), 2);
    ASSERT_EQ(codes->NbChampsCleTriee(), 1);
    ASSERT_TRUE(codes->AUnHachage());

    auto contenu = [&](Cardinal n) { return Lire(table.get(), n); };
    // Those AGarder keeps, by key (avant), then number.
    auto attendu = [&](auto avant, auto AGarder) {
      TCardinalDynArray r;
      for (Cardinal n : table->GetNumerosArticles())
        if (AGarder(contenu(n)))
          r.push_back(n);
      std::stable_sort(r.begin(), r.end(), [&](Cardinal x, Cardinal y) {
        const TypeEleveEssai a = contenu(x);
        const TypeEleveEssai b = contenu(y);
        return avant(a, b) || (!avant(b, a) && x < y);
      });
      return r;
    };
    auto tous = [](const TypeEleveEssai&) { return true; };
    auto verifier = [&]() {
      EXPECT_EQ(agesCodes->Numeros(),
                attendu([](const TypeEleveEssai& x,
                           const TypeEleveEssai& y) { return x.Age != y.Age ? x.Age < y.Age : x.Code > y.Code; },
                        tous));
      EXPECT_EQ(codes->Numeros(),
                attendu([](const TypeEleveEssai& x, const TypeEleveEssai& y) { return x.Code < y.Code; }, tous));
      EXPECT_EQ(ages->Numeros(), attendu([](const TypeEleveEssai& x, const TypeEleveEssai& y) { return x.Age < y.Age; },
                                         [](const TypeEleveEssai& x) { return !x.Supprime; }));
      for (Cardinal n : table->GetNumerosArticles())
      {
        EXPECT_EQ(agesCodes->NumeroAuRang(agesCodes->RangDe(n)), n);
        const TypeEleveEssai cle{contenu(n).Code, u"", 0, false};
        EXPECT_EQ(codes->ChercherNumero(&cle, 0), n);
      }
    };
    Integer prochainCode = 0;
    auto rafale = [&](int ANombre) {
      for (int i = 0; i < ANombre; ++i)
      {
        const TCardinalDynArray numeros = table->GetNumerosArticles();
        const int choix = tirer(10);
        if (choix < 7 || numeros.empty())
        {
          // Codes handed out scattered and never twice.
          const Integer code = static_cast<Integer>((prochainCode++ * 7919) % 100003) - 50000;
          const TypeEleveEssai e{code, u"", tirer(7) - 3, tirer(4) == 0};
          EXPECT_NE(table->AjouterArticle(&e), 0u);
        }
        else
        {
          const Cardinal n = numeros[static_cast<std::size_t>(tirer(static_cast<int>(numeros.size())))];
          if (choix < 9)
          {
            TypeEleveEssai e = contenu(n);
            e.Age = tirer(7) - 3;
            e.Supprime = tirer(4) == 0;
            EXPECT_TRUE(Modifier(table.get(), n, e));
          }
          else
            EXPECT_TRUE(table->SupprimerArticle(n));
        }
      }
    };
    rafale(700);
    verifier();
    const TCardinalDynArray avantRafale = agesCodes->Numeros();
    table->InitTransaction();
    rafale(400);
    table->Rollback();
    verifier();
    EXPECT_EQ(agesCodes->Numeros(), avantRafale);
    table->InitTransaction();
    rafale(400);
    table->Commit();
    verifier();
    EXPECT_GT(ages->Numeros().size(), 300u);
  }
}

// A key of nine bytes: keys alike on their first eight must still be told
// apart by the articles, through changes and a rollback.
TEST(IndexXi, UniqueIndexOnAKeyLongerThanEightBytesTellsKeysApartByTheArticles)
{
  Possede<TXi> table = CreerTable();
  TIndexComparaison_* index = Declarer(table.get(), true, {u"Code", u"Age", u"Supprime"});
  ASSERT_TRUE(index->AUnHachage());
  EXPECT_FALSE(Declarer(table.get(), false, {u"Code"})->AUnHachage());

  const Cardinal vivant = Ajouter(table.get(), 1, u"a", 7, false);
  const Cardinal supprime = Ajouter(table.get(), 1, u"b", 7, true);
  ASSERT_NE(vivant, 0u);
  ASSERT_NE(supprime, 0u);
  EXPECT_EQ(Ajouter(table.get(), 1, u"c", 7, true), 0u);
  auto chercher = [&](Integer ACode, Integer AAge, Boolean ASupprime) {
    const TypeEleveEssai cle{ACode, u"", AAge, ASupprime};
    return index->ChercherNumero(&cle, 0);
  };
  EXPECT_EQ(chercher(1, 7, false), vivant);
  EXPECT_EQ(chercher(1, 7, true), supprime);
  EXPECT_EQ(chercher(1, 8, true), 0u);

  table->InitTransaction();
  TypeEleveEssai e = Lire(table.get(), vivant);
  e.Supprime = true;
  // Would take the other's key.
  EXPECT_FALSE(Modifier(table.get(), vivant, e));
  e.Age = 8;
  EXPECT_TRUE(Modifier(table.get(), vivant, e));
  EXPECT_TRUE(table->SupprimerArticle(supprime));
  const Cardinal nouveau = Ajouter(table.get(), 1, u"d", 7, true);
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(chercher(1, 7, true), nouveau);
  EXPECT_EQ(chercher(1, 8, true), vivant);
  EXPECT_EQ(chercher(1, 7, false), 0u);
  table->Rollback();

  EXPECT_EQ(chercher(1, 7, false), vivant);
  EXPECT_EQ(chercher(1, 7, true), supprime);
  EXPECT_EQ(chercher(1, 8, true), 0u);
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{vivant, supprime}));
  EXPECT_EQ(Ajouter(table.get(), 1, u"e", 7, false), 0u);
}

// The hash table names articles: a lookup made while the table tells its
// hooks of released articles, or by an index that never heard of a
// rollback, must not answer with a released article.
TEST(IndexXi, KeyLookupsNeverAnswerAReleasedArticle)
{
  using TTrouve = std::pair<Cardinal, const TArticleXi_*>;
  const TTrouve rien{0u, nullptr};
  for (const std::vector<String>& champs : {std::vector<String>{u"Code"}, std::vector<String>{u"Code", u"Age"}})
  {
    SCOPED_TRACE(champs.size());
    Possede<TXi> table = CreerTable();
    THookChercheurCode* chercheur = Creer<THookChercheurCode>(table.get());
    table->AjouterHook(chercheur);
    TIndexComparaison_* index = Declarer(table.get(), true, champs);
    ASSERT_TRUE(index->AUnHachage());
    chercheur->Index = index;
    auto trouver = [&](Integer ACode, TIndexComparaison_* AIndex) {
      const TypeEleveEssai cle{ACode, u"", 0, false};
      const Cardinal numero = AIndex->ChercherNumero(&cle, 0);
      const TArticleXi_* article = AIndex->ChercherArticle(&cle, 0);
      EXPECT_EQ(article, numero != 0 ? table->TrouverArticle(numero) : nullptr) << ACode;
      return TTrouve{numero, article};
    };

    const Cardinal a = Ajouter(table.get(), 5, u"a");
    const Cardinal b = Ajouter(table.get(), 6, u"b");
    EXPECT_EQ(trouver(5, index), TTrouve(a, table->TrouverArticle(a)));
    chercheur->Code = 5;
    EXPECT_TRUE(table->SupprimerArticle(a));
    EXPECT_EQ(chercheur->Trouves, std::vector<TTrouve>{rien});

    // A creation rolled back; then a deletion rolled back gives the same
    // article back.
    table->InitTransaction();
    ASSERT_NE(Ajouter(table.get(), 7, u"c"), 0u);
    chercheur->Code = 7;
    chercheur->Trouves.clear();
    table->Rollback();
    EXPECT_EQ(chercheur->Trouves, std::vector<TTrouve>{rien});
    const TArticleXi_* articleB = table->TrouverArticle(b);
    table->InitTransaction();
    EXPECT_TRUE(table->SupprimerArticle(b));
    EXPECT_EQ(trouver(6, index), rien);
    table->Rollback();
    EXPECT_EQ(table->TrouverArticle(b), articleB);
    EXPECT_EQ(trouver(6, index), TTrouve(b, articleB));
    EXPECT_EQ(trouver(7, index), rien);

    // Declared inside a level, an index never hears of its rollback; the
    // released number and memory come back for another key.
    table->InitTransaction();
    ASSERT_NE(Ajouter(table.get(), 8, u"d"), 0u);
    TIndexComparaison_* tardif = Declarer(table.get(), true, champs);
    ASSERT_NE(Ajouter(table.get(), 9, u"e"), 0u);
    EXPECT_NE(trouver(9, tardif).first, 0u);
    table->Rollback();
    EXPECT_EQ(trouver(9, tardif), rien);
    const Cardinal f = Ajouter(table.get(), 10, u"f");
    EXPECT_EQ(trouver(10, tardif), TTrouve(f, table->TrouverArticle(f)));
    EXPECT_EQ(trouver(9, tardif), rien);
    EXPECT_NE(Ajouter(table.get(), 9, u"g"), 0u);
  }
}

// Keys told equal by their comparers: texts ignoring case (and a decomposed
// accent equal to the composed one) and exact reals (the two zeros equal)
// are hashed so that equal keys meet; reals within a tolerance get no hash
// table and still refuse a near duplicate.
TEST(IndexXi, UniqueIndexHashesKeysAsTheirComparersTellThemEqual)
{
  Possede<TXi> table = CreerPossede<TXi>(&TArticle<TypeMesureEssai>::DecrireArticle);
  TIndexComparaison_* noms = Declarer(table.get(), true, {u"Nom"});
  TIndexComparaison_* jours = Declarer(table.get(), true, {u"Jour"});
  TIndexComparaison_* valeurs = Declarer(table.get(), true, {u"Valeur"});
  ASSERT_TRUE(noms->AUnHachage());
  ASSERT_TRUE(jours->AUnHachage());
  EXPECT_FALSE(valeurs->AUnHachage());
  Double suivante = 100;
  auto ajouter = [&](const String& ANom, TDateTime AJour) {
    const TypeMesureEssai m{suivante += 1, AJour, ANom};
    return table->AjouterArticle(&m);
  };
  auto parNom = [&](const String& ANom) {
    const TypeMesureEssai cle{0, 0, ANom};
    return noms->ChercherNumero(&cle, 0);
  };

  const Cardinal dupont = ajouter(u"Dupont", 1);
  const Cardinal eric = ajouter(u"\u00C9ric", 2);
  ASSERT_NE(dupont, 0u);
  ASSERT_NE(eric, 0u);
  struct TypeCasNom
  {
    const char16_t* Nom;
    Cardinal Attendu;
  };
  TDateTime jour = 10;
  for (const TypeCasNom& c :
       {TypeCasNom{u"Dupont", dupont}, TypeCasNom{u"DUPONT", dupont}, TypeCasNom{u"\u00E9ric", eric},
        TypeCasNom{u"E\u0301ric", eric}, TypeCasNom{u"Eric", 0}, TypeCasNom{u"Dupond", 0}})
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Nom));
    EXPECT_EQ(parNom(c.Nom), c.Attendu);
    EXPECT_EQ(ajouter(c.Nom, jour += 1) == 0, c.Attendu != 0);
    EXPECT_EQ(parNom(c.Nom), c.Attendu != 0 ? c.Attendu : table->NumeroMax());
  }

  table->InitTransaction();
  EXPECT_TRUE(table->SupprimerArticle(dupont));
  const Cardinal autre = ajouter(u"dUPONT", 3);
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(parNom(u"dupont"), autre);
  table->Rollback();
  EXPECT_EQ(parNom(u"dupont"), dupont);
  EXPECT_EQ(ajouter(u"DuPont", 4), 0u);

  // The two zeros are one date.
  const Cardinal zero = ajouter(u"z\u00E9ro", 0.0);
  ASSERT_NE(zero, 0u);
  EXPECT_EQ(ajouter(u"moins z\u00E9ro", -0.0), 0u);
  const TypeMesureEssai cleJour{0, -0.0, u""};
  EXPECT_EQ(jours->ChercherNumero(&cleJour, 0), zero);

  // Within the tolerance of the real comparer: refused all the same.
  TypeMesureEssai m{};
  ASSERT_TRUE(table->LireArticle(zero, &m));
  const TypeMesureEssai presque{m.Valeur * (1 + 1e-14), 51, u"presque"};
  EXPECT_EQ(table->AjouterArticle(&presque), 0u);
  EXPECT_EQ(table->DernierHookRefusant(), valeurs);
}
