#include "engine/tables/TransactionsXi.h"

#include "engine/tables/TableXi_test.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {
using TArticleEssai = TArticle<TypeEssaiXi>;

Possede<TXiEssai> CreerTable()
{
  return CreerPossede<TXiEssai>(&TArticleEssai::DecrireArticle);
}

Cardinal AjouterEssai(TXi& ATable, Integer AValeur)
{
  const TypeEssaiXi r{static_cast<Cardinal>(AValeur), AValeur, 0.0};
  return ATable.AjouterArticle(&r);
}

Boolean Modifier(TXi& ATable, Cardinal ANumero, Integer AValeur)
{
  const TypeEssaiXi r{static_cast<Cardinal>(AValeur), AValeur, 0.0};
  return ATable.ModifierContenu(ANumero, &r);
}

std::map<Cardinal, Integer> Contenu(const TXi& ATable)
{
  std::map<Cardinal, Integer> contenu;
  for (Cardinal n : ATable.Numeros())
  {
    TypeEssaiXi r{};
    ATable.LireArticle(n, &r);
    contenu[n] = r.Valeur;
  }
  return contenu;
}

// Every article object is accounted for once the table is out of its
// transactions.
void VerifierHorsTransaction(const TXiEssai& ATable)
{
  EXPECT_FALSE(ATable.EnTransaction());
  EXPECT_EQ(ATable.NiveauTransaction(), 0);
  EXPECT_EQ(ATable.ArticlesVivants(), ATable.NbArticles());
  EXPECT_EQ(ATable.SauvegardesVivantes(), 0);
  for (Cardinal n : ATable.Numeros())
    EXPECT_EQ(ATable.TrouverArticle(n)->FMarqueTransaction, cMarqueArticleValide) << n;
}

enum TypeOp
{
  opInit,
  opCommit,
  opRollback,
  opCreer,
  opModifier,
  opSupprimer,
  opVider
};

struct TypeEtape
{
  TypeOp Op;
  // opCreer: the number expected; opModifier, opSupprimer: the article.
  Cardinal Numero = 0;
  Integer Valeur = 0;
};

TypeEtape Init()
{
  return {opInit};
}
TypeEtape Commit()
{
  return {opCommit};
}
TypeEtape Rollback()
{
  return {opRollback};
}
TypeEtape Creer(Cardinal ANumeroAttendu, Integer AValeur)
{
  return {opCreer, ANumeroAttendu, AValeur};
}
TypeEtape Mod(Cardinal ANumero, Integer AValeur)
{
  return {opModifier, ANumero, AValeur};
}
TypeEtape Sup(Cardinal ANumero)
{
  return {opSupprimer, ANumero};
}
TypeEtape Vider()
{
  return {opVider};
}

const std::map<Cardinal, Integer> cDepart{{1, 10}, {2, 20}, {3, 30}};
} // namespace

TEST(TransactionsXi, NestedCommitsAndRollbacksEndInTheExpectedTable)
{
  struct TypeCas
  {
    const char* Nom;
    std::vector<TypeEtape> Etapes;
    std::map<Cardinal, Integer> Attendu;
    TCardinalDynArray Libres;
  };
  const TypeCas cas[] = {
    {"untouched level rolled back", {Init(), Rollback()}, cDepart, {}},
    {"inner commit then outer rollback", {Init(), Init(), Creer(4, 40), Commit(), Rollback()}, cDepart, {}},
    {"inner modification rolled back, outer committed",
     {Init(), Creer(4, 40), Init(), Mod(4, 41), Rollback(), Commit()},
     {{1, 10}, {2, 20}, {3, 30}, {4, 40}},
     {}},
    {"modified twice then rolled back", {Init(), Mod(1, 11), Mod(1, 12), Rollback()}, cDepart, {}},
    {"modified in both levels, inner committed, outer rolled back",
     {Init(), Mod(1, 11), Init(), Mod(1, 12), Commit(), Rollback()},
     cDepart,
     {}},
    {"modified in both levels, both committed",
     {Init(), Mod(1, 11), Init(), Mod(1, 12), Commit(), Commit()},
     {{1, 12}, {2, 20}, {3, 30}},
     {}},
    {"saved only in the inner level, merged, then rolled back",
     {Init(), Mod(2, 21), Init(), Mod(1, 11), Commit(), Rollback()},
     cDepart,
     {}},
    {"created then deleted in one level, rolled back", {Init(), Creer(4, 40), Sup(4), Rollback()}, cDepart, {}},
    {"created then deleted in one level, committed", {Init(), Creer(4, 40), Sup(4), Commit()}, cDepart, {}},
    {"deleted then rolled back", {Init(), Sup(2), Rollback()}, cDepart, {}},
    {"hole reused in an inner level, outer rolled back",
     {Init(), Sup(2), Init(), Creer(2, 21), Commit(), Rollback()},
     cDepart,
     {}},
    {"hole reused in an inner level, both committed",
     {Init(), Sup(2), Init(), Creer(2, 21), Commit(), Commit()},
     {{1, 10}, {2, 21}, {3, 30}},
     {}},
    {"highest deleted in two levels, both committed",
     {Init(), Sup(3), Init(), Sup(2), Commit(), Commit()},
     {{1, 10}},
     {}},
    {"highest deleted in two levels, inner rolled back",
     {Init(), Sup(3), Init(), Sup(2), Rollback(), Commit()},
     {{1, 10}, {2, 20}},
     {}},
    {"hole below the highest, committed", {Init(), Sup(1), Init(), Rollback(), Commit()}, {{2, 20}, {3, 30}}, {1}},
    {"created then emptied in one level, committed", {Init(), Creer(4, 40), Vider(), Commit()}, {}, {}},
    {"emptied, refilled, rolled back", {Init(), Vider(), Creer(1, 50), Rollback()}, cDepart, {}},
    {"created, emptied in an inner level, both committed",
     {Init(), Creer(4, 40), Init(), Vider(), Commit(), Commit()},
     {},
     {}},
    {"created, emptied in an inner level committed, outer rolled back",
     {Init(), Creer(4, 40), Init(), Vider(), Commit(), Rollback()},
     cDepart,
     {}},
    {"folded requests: inner rolled back, then a change committed by the outer",
     {Init(), Init(), Mod(2, 21), Rollback(), Mod(3, 31), Commit()},
     {{1, 10}, {2, 20}, {3, 31}},
     {}},
    {"modified then deleted in an inner level, both rolled back",
     {Init(), Mod(1, 11), Init(), Sup(1), Rollback(), Rollback()},
     cDepart,
     {}},
    {"modified then deleted in an inner level, both committed",
     {Init(), Mod(1, 11), Init(), Sup(1), Commit(), Commit()},
     {{2, 20}, {3, 30}},
     {1}},
    {"created by a merged level, deleted in a later inner level",
     {Init(), Init(), Creer(4, 40), Commit(), Init(), Sup(4), Commit(), Commit()},
     cDepart,
     {}},
    {"three levels, middle one rolled back",
     {Init(), Mod(1, 11), Init(), Creer(4, 40), Init(), Mod(4, 41), Sup(2), Commit(), Rollback(), Commit()},
     {{1, 11}, {2, 20}, {3, 30}},
     {}},
    {"everything deleted and a new article 1, rolled back",
     {Init(), Sup(1), Sup(2), Sup(3), Creer(1, 60), Rollback()},
     cDepart,
     {}},
    {"everything deleted and a new article 1, committed",
     {Init(), Sup(1), Sup(2), Sup(3), Creer(1, 60), Commit()},
     {{1, 60}},
     {}},
  };

  for (const TypeCas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    Possede<TXiEssai> t = CreerTable();
    for (const auto& [n, v] : cDepart)
      ASSERT_EQ(AjouterEssai(*t, v), n);
    for (const TypeEtape& e : c.Etapes)
    {
      switch (e.Op)
      {
      case opInit:
        t->InitTransaction();
        break;
      case opCommit:
        t->Commit();
        break;
      case opRollback:
        t->Rollback();
        break;
      case opCreer:
        EXPECT_EQ(AjouterEssai(*t, e.Valeur), e.Numero);
        break;
      case opModifier:
        EXPECT_TRUE(Modifier(*t, e.Numero, e.Valeur));
        break;
      case opSupprimer:
        EXPECT_TRUE(t->SupprimerArticle(e.Numero));
        break;
      case opVider:
        t->Vider();
        break;
      }
      VerifierInvariants(*t);
    }
    EXPECT_EQ(Contenu(*t), c.Attendu);
    EXPECT_EQ(t->NumerosLibres().Items(), c.Libres);
    VerifierHorsTransaction(*t);
  }
}

TEST(TransactionsXi, ARolledBackDeletionPutsTheSameArticleObjectBack)
{
  Possede<TXiEssai> t = CreerTable();
  for (Integer v : {10, 20, 30})
    AjouterEssai(*t, v);
  TArticleXi_* deux = t->TrouverArticle(2);
  TArticleXi_* trois = t->TrouverArticle(3);
  t->InitTransaction();
  Modifier(*t, 2, 21);
  ASSERT_TRUE(t->SupprimerArticle(2));
  ASSERT_TRUE(t->SupprimerArticle(3));
  EXPECT_EQ(t->NbArticles(), 1);
  t->Rollback();
  EXPECT_EQ(t->TrouverArticle(2), deux);
  EXPECT_EQ(t->TrouverArticle(3), trois);
  EXPECT_EQ(Contenu(*t), cDepart);
  VerifierHorsTransaction(*t);
}

TEST(TransactionsXi, HooksFollowOnlyRealLevelsAndGetTheirObjectBackOnce)
{
  Possede<TXiEssai> t = CreerTable();
  Integer detruits = 0;
  THookEssai* h = Creer<THookEssai>(t.get());
  h->TemoinsDetruits = &detruits;
  t->AjouterHook(h);
  AjouterEssai(*t, 10);
  h->Journal.clear();

  // A level with no change costs nothing: no snapshot, no hook level.
  t->InitTransaction();
  EXPECT_TRUE(t->EnTransaction());
  t->Rollback();
  t->InitTransaction();
  t->Commit();
  EXPECT_EQ(h->Journal, TJournalHook{});

  t->InitTransaction();
  t->InitTransaction();
  Modifier(*t, 1, 11); // one real level for both requests: witness 1
  t->InitTransaction();
  AjouterEssai(*t, 20); // witness 2
  EXPECT_EQ(t->NiveauTransaction(), 3);
  t->Commit();
  EXPECT_EQ(detruits, 1);
  t->Rollback(); // undoes both folded requests' changes
  EXPECT_EQ(detruits, 2);
  EXPECT_EQ(t->NiveauTransaction(), 1);
  t->Rollback(); // the folded request, with nothing behind it
  EXPECT_EQ(h->Journal, (TJournalHook{"PeutModifier 1", "Debut", "ApresModification 1", "PeutCreer 2", "Debut",
                                      "ApresCreation 2", "Valider 2", "Annuler 1"}));
  EXPECT_EQ(Contenu(*t), (std::map<Cardinal, Integer>{{1, 10}}));
  VerifierHorsTransaction(*t);

  // A hook removed inside a level hears nothing more of it; its object is
  // freed.
  t->InitTransaction();
  AjouterEssai(*t, 30);
  EXPECT_TRUE(t->RetirerHook(h));
  EXPECT_EQ(detruits, 3);
  h->Journal.clear();
  t->Rollback();
  EXPECT_EQ(h->Journal, TJournalHook{});
  Liberer(h);
  VerifierHorsTransaction(*t);
}

TEST(TransactionsXi, UnmatchedCommitOrRollbackRaisesAndChangesNothing)
{
  Possede<TXiEssai> t = CreerTable();
  AjouterEssai(*t, 10);
  EXPECT_THROW(t->Commit(), EInvalidOperation);
  EXPECT_THROW(t->Rollback(), EInvalidOperation);
  t->InitTransaction();
  Modifier(*t, 1, 11);
  t->Commit();
  EXPECT_THROW(t->Commit(), EInvalidOperation);
  EXPECT_THROW(t->Rollback(), EInvalidOperation);
  EXPECT_EQ(Contenu(*t), (std::map<Cardinal, Integer>{{1, 11}}));
  VerifierHorsTransaction(*t);

  // Records close their own level, innermost first, once.
  TypeTransactionXi vide;
  EXPECT_THROW(vide.Commit(), EInvalidOperation);
  EXPECT_THROW(vide.Rollback(), EInvalidOperation);
  TypeTransactionXi externe = t->InitTransaction();
  Modifier(*t, 1, 12);
  TypeTransactionXi interne = t->InitTransaction();
  AjouterEssai(*t, 20);
  EXPECT_THROW(externe.Rollback(), EInvalidOperation);
  EXPECT_EQ(t->NiveauTransaction(), 2);
  TypeTransactionXi copie = interne;
  interne.Commit();
  EXPECT_EQ(interne.FTable, nullptr);
  EXPECT_THROW(interne.Commit(), EInvalidOperation);
  EXPECT_THROW(copie.Commit(), EInvalidOperation);
  externe.Rollback();
  EXPECT_EQ(Contenu(*t), (std::map<Cardinal, Integer>{{1, 11}}));
  VerifierHorsTransaction(*t);
}

TEST(TransactionsXi, DestroyingATableRollsItsOpenLevelsBack)
{
  class THookCompteur : public THookEssai
  {
  public:
    THookCompteur(TXi* ATable, Integer* AAnnulations) : THookEssai(ATable), FAnnulations(AAnnulations) {}
    void AnnulerTransaction(TObject* ASauvegarde) override
    {
      ++*FAnnulations;
      THookEssai::AnnulerTransaction(ASauvegarde);
    }

  private:
    Integer* FAnnulations;
  };

  Integer annulations = 0;
  Integer detruits = 0;
  {
    Possede<TXiEssai> t = CreerPossede<TXiEssai>(&TArticle<TypeGereXi>::DecrireArticle);
    THookCompteur* h = Creer<THookCompteur>(t.get(), &annulations);
    h->TemoinsDetruits = &detruits;
    t->AjouterHook(h);
    TypeGereXi r{1, String(64, u'x')};
    t->AjouterArticle(&r);
    t->InitTransaction();
    r.Texte = String(80, u'y');
    t->ModifierContenu(1, &r);
    t->AjouterArticle(&r);
    t->InitTransaction();
    t->SupprimerArticle(1);
    t->InitTransaction();
  }
  EXPECT_EQ(annulations, 2);
  EXPECT_EQ(detruits, 2);
}

// The table driven at random against a plain map, with a stack of copies of
// the map for the open levels; a hook refuses some changes and keeps its own
// transactional copy of the numbers, which must follow too.
TEST(TransactionsXi, RandomChangesAndTransactionsMatchAPlainMapModel)
{
  using TModele = std::map<Cardinal, TypeGereXi>;

  class THookMiroir : public THookXi
  {
  public:
    explicit THookMiroir(TXi* ATable) : THookXi(ATable) {}

    Boolean PeutCreer(Cardinal, const void* AContenu) override
    {
      return static_cast<const TypeGereXi*>(AContenu)->Valeur % 17 != 0;
    }
    void ApresCreation(Cardinal ANumero) override { Numeros.Add(ANumero); }
    Boolean PeutModifier(Cardinal, const void*, const void* ANouveau) override
    {
      return static_cast<const TypeGereXi*>(ANouveau)->Valeur % 13 != 0;
    }
    Boolean PeutSupprimer(Cardinal, const void* AContenu) override
    {
      return static_cast<const TypeGereXi*>(AContenu)->Valeur % 11 != 0;
    }
    void ApresSuppression(Cardinal ANumero) override { Numeros.Remove(ANumero); }
    void Vider() override { Numeros.Clear(); }
    TObject* DebutTransaction() override
    {
      Numeros.InitTrans();
      return nullptr;
    }
    void AnnulerTransaction(TObject*) override { Numeros.Rollback(); }
    void ValiderTransaction(TObject*) override { Numeros.Commit(); }

    TEnsemble_Transactionnel Numeros;
  };

  Possede<TXiEssai> t = CreerPossede<TXiEssai>(&TArticle<TypeGereXi>::DecrireArticle);
  THookMiroir* miroir = Creer<THookMiroir>(t.get());
  t->AjouterHook(miroir);

  TModele modele;
  std::vector<TModele> niveaux;
  std::mt19937 alea(20240611u);
  auto tirer = [&](Integer ABorne) { return static_cast<Integer>(alea() % static_cast<unsigned>(ABorne)); };
  auto contenu = [](Integer AValeur) {
    return TypeGereXi{AValeur, String(static_cast<std::size_t>(AValeur % 40), u'é')};
  };
  // An existing number, or any number up to two past the highest.
  auto numero = [&]() -> Cardinal {
    const Cardinal max = modele.empty() ? 0 : modele.rbegin()->first;
    if (!modele.empty() && tirer(4) != 0)
    {
      auto it = modele.begin();
      std::advance(it, tirer(static_cast<Integer>(modele.size())));
      return it->first;
    }
    return static_cast<Cardinal>(tirer(static_cast<Integer>(max) + 3));
  };

  for (Integer pas = 0; pas < 4000; ++pas)
  {
    SCOPED_TRACE(pas);
    const Integer tirage = tirer(100);
    const Integer valeur = tirer(1000);
    if (tirage < 30)
    {
      const TypeGereXi r = contenu(valeur);
      Cardinal attendu = 1;
      while (modele.contains(attendu))
        ++attendu;
      const Cardinal n = t->AjouterArticle(&r);
      if (valeur % 17 == 0)
      {
        ASSERT_EQ(n, 0u);
        ASSERT_EQ(t->DernierStatut(), cStatutXiCreationRefusee);
      }
      else
      {
        ASSERT_EQ(n, attendu);
        modele[n] = r;
      }
    }
    else if (tirage < 55)
    {
      const Cardinal n = numero();
      const TypeGereXi r = contenu(valeur);
      const Boolean fait = t->ModifierContenu(n, &r);
      if (!modele.contains(n))
        ASSERT_EQ(t->DernierStatut(), cStatutXiModificationInexistant);
      else if (valeur % 13 == 0)
        ASSERT_EQ(t->DernierStatut(), cStatutXiModificationRefusee);
      else
        modele[n] = r;
      ASSERT_EQ(fait, t->DernierStatut() == cStatutXiFait);
    }
    else if (tirage < 75)
    {
      const Cardinal n = numero();
      const Boolean fait = t->SupprimerArticle(n);
      if (!modele.contains(n))
        ASSERT_EQ(t->DernierStatut(), cStatutXiSuppressionInexistant);
      else if (modele[n].Valeur % 11 == 0)
        ASSERT_EQ(t->DernierStatut(), cStatutXiSuppressionRefusee);
      else
        modele.erase(n);
      ASSERT_EQ(fait, t->DernierStatut() == cStatutXiFait);
    }
    else if (tirage < 85)
    {
      if (niveaux.size() < 6)
      {
        t->InitTransaction();
        niveaux.push_back(modele);
      }
    }
    else if (tirage < 92)
    {
      if (niveaux.empty())
        ASSERT_THROW(t->Commit(), EInvalidOperation);
      else
      {
        t->Commit();
        niveaux.pop_back();
      }
    }
    else if (tirage < 99)
    {
      if (niveaux.empty())
        ASSERT_THROW(t->Rollback(), EInvalidOperation);
      else
      {
        t->Rollback();
        modele = niveaux.back();
        niveaux.pop_back();
      }
    }
    else
    {
      t->Vider();
      modele.clear();
    }

    ASSERT_EQ(t->NiveauTransaction(), static_cast<Integer>(niveaux.size()));
    ASSERT_EQ(t->NbArticles(), static_cast<Integer>(modele.size()));
    TCardinalDynArray numeros;
    for (const auto& [n, r] : modele)
    {
      numeros.push_back(n);
      TypeGereXi lu;
      ASSERT_TRUE(t->LireArticle(n, &lu)) << n;
      ASSERT_EQ(lu, r) << n;
    }
    ASSERT_EQ(t->GetNumerosArticles(), numeros);
    ASSERT_EQ(miroir->Numeros.Items(), numeros);
    VerifierInvariants(*t);
    if (niveaux.empty())
    {
      ASSERT_EQ(t->ArticlesVivants(), t->NbArticles());
      ASSERT_EQ(t->SauvegardesVivantes(), 0);
    }
  }
  while (!niveaux.empty())
  {
    t->Rollback();
    modele = niveaux.back();
    niveaux.pop_back();
  }
  ASSERT_EQ(t->NbArticles(), static_cast<Integer>(modele.size()));
  VerifierHorsTransaction(*t);
}
