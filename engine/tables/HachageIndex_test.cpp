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

// The slot values the tests use: hashes clustered at both ends of the
// table, or, when the slots keep keys, keys whose hashes land there at every
// capacity up to 512 slots, so that probes wrap around either way.
std::vector<Cardinal> Valeurs(Boolean ACles)
{
  if (!ACles)
    return {0, 7, 15, 16, 31, 0xFFFFFFFFu};
  std::vector<Cardinal> debut, fin;
  for (Cardinal k = 0; debut.size() < 3 || fin.size() < 3; ++k)
  {
    const Cardinal origine = THachageIndex::HacherCle(k) & 511;
    if (origine == 0 && debut.size() < 3)
      debut.push_back(k);
    else if (origine == 511 && fin.size() < 3)
      fin.push_back(k);
  }
  return {debut[0], debut[1], debut[2], fin[0], fin[1], fin[2]};
}

// Every couple of the model is found, and a few absent ones are not, both
// by Contient and by a lookup through the same long, wrapping runs.
void VerifierContenu(const THachageIndex& AHachage, const TCouples& AModele, const std::vector<Cardinal>& AValeurs)
{
  EXPECT_EQ(AHachage.Nombre(), static_cast<Integer>(AModele.size()));
  for (const auto& [hachage, numero] : AModele)
    EXPECT_TRUE(AHachage.Contient(hachage, numero)) << hachage << " " << numero;
  for (Cardinal numero = 1; numero <= 64; ++numero)
    for (Cardinal hachage : AValeurs)
    {
      const Boolean attendu = AModele.count({hachage, numero}) == 1;
      EXPECT_EQ(AHachage.Contient(hachage, numero), attendu);
      const Cardinal trouve = AHachage.Chercher(hachage, [&](Cardinal n, TArticleXi_*) { return n == numero; }).Numero;
      EXPECT_EQ(trouve, attendu ? numero : 0u) << hachage << " " << numero;
    }
  if (!AHachage.GardeCles())
    return;
  // A key answers its lowest-placed couple from the slot alone; the model
  // tells which numbers may answer.
  for (Cardinal cle : AValeurs)
  {
    const Cardinal trouve = AHachage.ChercherCle(cle).Numero;
    const auto premier = AModele.lower_bound({cle, 0});
    if (premier == AModele.end() || premier->first != cle)
      EXPECT_EQ(trouve, 0u) << cle;
    else
      EXPECT_EQ(AModele.count({cle, trouve}), 1u) << cle;
  }
}

void VerifierContenu(const THachageIndex& AHachage, const TCouples& AModele)
{
  VerifierContenu(AHachage, AModele, Valeurs(AHachage.GardeCles()));
}
} // namespace

// Few distinct hashes, clustered at the end of the table so that probes wrap
// around: removals must shift back exactly the entries whose home lies
// before the hole, and rollbacks at any depth must undo additions and
// removals alike.
TEST(HachageIndex, RandomChangesAndNestedTransactionsMatchAModel)
{
  for (unsigned graine : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
  {
    // Half the runs keep the keys in the slots.
    const Boolean cles = graine % 2 == 0;
    SCOPED_TRACE(testing::Message() << graine << (cles ? " keys" : " hashes"));
    std::mt19937 alea(graine);
    THachageIndex hachage;
    if (cles)
      hachage.GarderCles();
    TCouples modele;
    std::vector<TCouples> sauvegardes;
    const std::vector<Cardinal> hachages = Valeurs(cles);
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
  EXPECT_GE(capacite * 7, std::size_t{1000} * 8);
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

// Keys go into the slots only from the start: once a couple was added, or a
// change journalled, the slots hold hashes for good.
TEST(HachageIndex, KeysAreKeptOnlyFromAnEmptyTable)
{
  THachageIndex hachage;
  hachage.Ajouter(5, 1, nullptr);
  EXPECT_THROW(hachage.GarderCles(), EInvalidOperation);
  EXPECT_FALSE(hachage.GardeCles());
  THachageIndex journalise;
  journalise.InitTrans();
  journalise.Ajouter(5, 1, nullptr);
  journalise.Retirer(5, 1);
  EXPECT_THROW(journalise.GarderCles(), EInvalidOperation);
  journalise.Rollback();
  THachageIndex cles;
  cles.GarderCles();
  EXPECT_EQ(cles.ChercherCle(0).Numero, 0u);
  cles.Ajouter(0, 3, nullptr);
  EXPECT_EQ(cles.ChercherCle(0).Numero, 3u);
  EXPECT_EQ(cles.ChercherCle(1).Numero, 0u);
}

// Slots of several megabytes come from the huge-page path: they start empty
// and keep growing, shrinking and rolling back like small ones.
TEST(HachageIndex, LargeSlotArraysStartEmptyAndKeepTheirCouples)
{
  THachageIndex hachage;
  hachage.Reserver(200000);
  ASSERT_GE(hachage.Capacite() * 16, std::size_t{2} << 20);
  TCouples modele;
  hachage.InitTrans();
  for (Cardinal n = 1; n <= 64; ++n)
  {
    hachage.Ajouter(n % 6 == 0 ? 0xFFFFFFFFu : n % 6, n, nullptr);
    modele.insert({n % 6 == 0 ? 0xFFFFFFFFu : n % 6, n});
  }
  VerifierContenu(hachage, modele);
  hachage.Rollback();
  VerifierContenu(hachage, {});
  hachage.Vider();
  EXPECT_EQ(hachage.Capacite(), 0u);
  EXPECT_EQ(hachage.Chercher(0, [](Cardinal, TArticleXi_*) { return true; }).Numero, 0u);
}
