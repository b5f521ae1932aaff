#include "engine/tables/HachageIndex.h"

#include "engine/tables/TableXi.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {
using TCouples = std::set<std::pair<Cardinal, Cardinal>>;

// Every couple of the model is found, and a few absent ones are not, both
// by Contient and by a lookup through the same long, wrapping runs.
void VerifierContenu(const THachageIndex& AHachage, const TCouples& AModele)
{
  EXPECT_EQ(AHachage.Nombre(), static_cast<Integer>(AModele.size()));
  for (const auto& [hachage, numero] : AModele)
    EXPECT_TRUE(AHachage.Contient(hachage, numero)) << hachage << " " << numero;
  for (Cardinal numero = 1; numero <= 64; ++numero)
    for (Cardinal hachage : {0u, 7u, 15u, 16u, 31u, 0xFFFFFFFFu})
    {
      const Boolean attendu = AModele.count({hachage, numero}) == 1;
      EXPECT_EQ(AHachage.Contient(hachage, numero), attendu);
      const Cardinal trouve = AHachage.Chercher(hachage, [&](Cardinal n, TArticleXi_*) { return n == numero; }).Numero;
      EXPECT_EQ(trouve, attendu ? numero : 0u) << hachage << " " << numero;
    }
}
} // namespace

// Few distinct hashes, clustered at the end of the table so that probes wrap
// around: removals must shift back exactly the entries whose home lies
// before the hole, and rollbacks at any depth must undo additions and
// removals alike.
TEST(HachageIndex, RandomChangesAndNestedTransactionsMatchAModel)
{
  for (unsigned graine : {1u, 2u, 3u, 4u})
  {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    THachageIndex hachage;
    TCouples modele;
    std::vector<TCouples> sauvegardes;
    const Cardinal hachages[] = {0, 7, 15, 16, 31, 0xFFFFFFFFu};
    for (int pas = 0; pas < 3000; ++pas)
    {
      const unsigned choix = alea() % 100;
      const Cardinal h = hachages[alea() % 6];
      const Cardinal n = 1 + alea() % 64;
      if (choix < 45)
      {
        if (!modele.count({h, n}))
        {
          hachage.Ajouter(h, n, nullptr);
          modele.insert({h, n});
        }
      }
      else if (choix < 80)
        EXPECT_EQ(hachage.Retirer(h, n), modele.erase({h, n}) == 1);
      else if (choix < 86)
      {
        hachage.InitTrans();
        sauvegardes.push_back(modele);
      }
      else if (choix < 95 && !sauvegardes.empty())
      {
        if (alea() % 2)
        {
          hachage.Rollback();
          modele = sauvegardes.back();
        }
        else
          hachage.Commit();
        sauvegardes.pop_back();
      }
      else if (choix == 95)
      {
        hachage.Vider();
        modele.clear();
      }
      else
        VerifierContenu(hachage, modele);
      if (HasFailure())
        return;
    }
    while (!sauvegardes.empty())
    {
      hachage.Rollback();
      modele = sauvegardes.back();
      sauvegardes.pop_back();
      VerifierContenu(hachage, modele);
    }
    EXPECT_EQ(hachage.NiveauxOuverts(), 0);
  }
}

TEST(HachageIndex, LookupMatchesHashAndTestAndKeepsTheArticleAndEndsWithoutTransactionRaise)
{
  THachageIndex hachage;
  TArticleXi_ articles[4];
  const auto tous = [](Cardinal, TArticleXi_*) { return true; };
  EXPECT_EQ(hachage.Chercher(5, tous).Numero, 0u);
  hachage.Ajouter(5, 10, &articles[0]);
  hachage.Ajouter(5, 11, &articles[1]);
  hachage.Ajouter(6, 12, &articles[2]);
  const THachageIndex::TypeTrouve premier = hachage.Chercher(5, tous);
  EXPECT_EQ(premier.Numero, 10u);
  EXPECT_EQ(premier.Article, &articles[0]);
  // The test tells apart what the hash does not, by number or by article.
  EXPECT_EQ(hachage.Chercher(5, [](Cardinal n, TArticleXi_*) { return n == 11; }).Article, &articles[1]);
  EXPECT_EQ(hachage.Chercher(5, [&](Cardinal, TArticleXi_* a) { return a == &articles[1]; }).Numero, 11u);
  EXPECT_EQ(hachage.Chercher(5, [](Cardinal n, TArticleXi_*) { return n == 12; }).Numero, 0u);
  EXPECT_EQ(hachage.Chercher(6, tous).Article, &articles[2]);
  // A rolled-back removal gives the article back with its number.
  hachage.InitTrans();
  EXPECT_TRUE(hachage.Retirer(5, 10));
  EXPECT_EQ(hachage.Chercher(5, tous).Numero, 11u);
  hachage.Rollback();
  EXPECT_EQ(hachage.Chercher(5, [](Cardinal n, TArticleXi_*) { return n == 10; }).Article, &articles[0]);
  EXPECT_THROW(hachage.Commit(), EInvalidOperation);
  EXPECT_THROW(hachage.Rollback(), EInvalidOperation);
}

// A reservation made inside a transaction rehashes once, then the couples
// added up to the reserved count find room without another; a rollback
// still takes them all out, and a reservation below the count changes
// nothing.
TEST(HachageIndex, ReservationMakesRoomOnceAndKeepsCouplesAndTransactions)
{
  THachageIndex hachage;
  TCouples modele;
  for (Cardinal n = 1; n <= 10; ++n)
  {
    hachage.Ajouter(n % 3, n, nullptr);
    modele.insert({n % 3, n});
  }
  const TCouples avant = modele;
  hachage.InitTrans();
  hachage.Ajouter(7, 11, nullptr);
  hachage.Reserver(1000);
  const std::size_t capacite = hachage.Capacite();
  EXPECT_GE(capacite * 3, std::size_t{1000} * 4);
  EXPECT_EQ(capacite & (capacite - 1), 0u);
  modele.insert({7, 11});
  VerifierContenu(hachage, modele);
  for (Cardinal n = 12; n <= 1000; ++n)
  {
    hachage.Ajouter(n * 2654435761u, n, nullptr);
    modele.insert({n * 2654435761u, n});
  }
  EXPECT_EQ(hachage.Capacite(), capacite);
  VerifierContenu(hachage, modele);
  hachage.Reserver(10);
  EXPECT_EQ(hachage.Capacite(), capacite);
  hachage.Rollback();
  VerifierContenu(hachage, avant);
}
