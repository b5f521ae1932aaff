#include "engine/tables/CourantXi.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
struct TypeSalleEssai
{
  Integer Capacite;
  String Nom;
  Boolean Fermee;
};

const TDescriptionRecord& DecrireRecord(const TypeSalleEssai*)
{
  static const TDescriptionRecord d{"TypeSalleEssai",
                                    {Champ(u"Capacite", &TypeSalleEssai::Capacite), Champ(u"Nom", &TypeSalleEssai::Nom),
                                     Champ(u"Fermee", &TypeSalleEssai::Fermee)}};
  return d;
}

// The typed manager: its window is a field of the record type.
class TGestionCourantEssai : public TGestionCourant_
{
  XI_DECLARER_CLASSE(TGestionCourantEssai, TGestionCourant_)

  explicit TGestionCourantEssai(TXiCourant* ATable) : TGestionCourant_(ATable) { FPointeurFenetre = &Contenu; }

  TypeSalleEssai Contenu{};
};

class TXiSallesEssai : public TXiCourant
{
  XI_DECLARER_CLASSE(TXiSallesEssai, TXiCourant)

  TXiSallesEssai() : TXiCourant(&TArticle<TypeSalleEssai>::DecrireArticle) {}

  TGestionCourant_* CreerGestionCourant() override { return Creer<TGestionCourantEssai>(this); }

  TGestionCourantEssai* Gestion() const { return static_cast<TGestionCourantEssai*>(GestionCourant()); }
  TypeSalleEssai& Fenetre() const { return Gestion()->Contenu; }

  Cardinal Ajouter(const String& ANom, Integer ACapacite = 0, Boolean AFermee = false)
  {
    const TypeSalleEssai s{ACapacite, ANom, AFermee};
    return AjouterArticle(&s);
  }
};

TIndexComparaison_* Declarer(TXi* ATable, TTableauOuvert<String> ANoms, Boolean AUnique = false,
                             StringView AFiltre = u"")
{
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(ATable, AFiltre, AUnique, objetFiltre, filtre);
  return Creer<TIndexComparaison_>(ATable, std::move(objetFiltre), filtre,
                                   TComparateurChamps::CreerDepuisChamps(ANoms, ATable->GetInfosChamps()));
}

struct TSallesEssai : ::testing::Test
{
  Possede<TXiSallesEssai> table = CreerPossede<TXiSallesEssai>();
  TGestionCourantEssai* gestion = table->Gestion();
  TIndexComparaison_* parNom = Declarer(table.get(), {u"Nom"});
};
} // namespace

TEST_F(TSallesEssai, AccessByNumberLoadsOrClearsTheWindow)
{
  ASSERT_NE(gestion, nullptr);
  const Cardinal a = table->Ajouter(u"A101", 30);
  EXPECT_TRUE(gestion->Acceder(a));
  EXPECT_EQ(gestion->Numero(), a);
  EXPECT_EQ(table->Fenetre().Nom, u"A101");
  EXPECT_EQ(table->DernierStatut(), 1);
  EXPECT_EQ(ResultatDernierAcces, 1);

  EXPECT_FALSE(gestion->Acceder(0));
  EXPECT_EQ(gestion->Numero(), 0u);
  EXPECT_EQ(table->Fenetre().Nom, u"");
  EXPECT_EQ(table->Fenetre().Capacite, 0);
  EXPECT_EQ(ResultatDernierAcces, 0);
  EXPECT_FALSE(gestion->Acceder(99));
  EXPECT_EQ(table->DernierStatut(), 0);
}

TEST_F(TSallesEssai, SearchByTheWindowsKeyTellsExactOtherOrNone)
{
  const Cardinal b = table->Ajouter(u"B", 10);
  const Cardinal d = table->Ajouter(u"D", 20);
  struct TypeCas
  {
    const char16_t* Cle;
    Cardinal Rang;
    Cardinal Numero;
    Integer Statut;
  };
  const TypeCas cas[] = {
    {u"C", 2, d, 2}, {u"d", 2, d, 1}, {u"B", 1, b, 1}, {u"A", 1, b, 2}, {u"E", 3, 0, 0},
  };
  for (const TypeCas& c : cas)
  {
    SCOPED_TRACE(std::string(c.Cle, c.Cle + 1));
    table->Fenetre() = TypeSalleEssai{};
    table->Fenetre().Nom = c.Cle;
    EXPECT_EQ(gestion->Chercher(parNom), c.Rang);
    EXPECT_EQ(gestion->Numero(), c.Numero);
    EXPECT_EQ(ResultatDernierAcces, c.Statut);
    EXPECT_EQ(table->DernierStatut(), c.Statut);
    EXPECT_EQ(table->Fenetre().Capacite, c.Numero == 0 ? 0 : c.Numero == b ? 10 : 20);
  }
}

TEST_F(TSallesEssai, WalksAlongAnIndexBothWays)
{
  // On an empty table nothing is current.
  EXPECT_FALSE(gestion->AccederAuPremier(parNom));
  EXPECT_FALSE(gestion->AccederAuDernier(parNom));
  EXPECT_FALSE(gestion->Avancer(parNom));
  EXPECT_FALSE(gestion->Reculer(parNom));
  EXPECT_EQ(ResultatDernierAcces, 0);

  const Cardinal c = table->Ajouter(u"C");
  const Cardinal a = table->Ajouter(u"A");
  const Cardinal b = table->Ajouter(u"B");

  // The typical loop: while the last access succeeded.
  std::vector<Cardinal> vus;
  for (gestion->AccederAuPremier(parNom); ResultatDernierAcces > 0; gestion->Avancer(parNom))
    vus.push_back(gestion->Numero());
  EXPECT_EQ(vus, (std::vector<Cardinal>{a, b, c}));
  EXPECT_EQ(gestion->Numero(), 0u);

  vus.clear();
  for (gestion->AccederAuDernier(parNom); ResultatDernierAcces > 0; gestion->Reculer(parNom))
    vus.push_back(gestion->Numero());
  EXPECT_EQ(vus, (std::vector<Cardinal>{c, b, a}));

  // Off the ends: nothing current.
  EXPECT_TRUE(gestion->AccederAuPremier(parNom));
  EXPECT_FALSE(gestion->Reculer(parNom));
  EXPECT_TRUE(gestion->AccederAuDernier(parNom));
  EXPECT_EQ(table->Fenetre().Nom, u"C");
  EXPECT_FALSE(gestion->Avancer(parNom));

  // From no current article: forward starts at the first, backward at the
  // last.
  gestion->Acceder(0);
  EXPECT_TRUE(gestion->Avancer(parNom));
  EXPECT_EQ(gestion->Numero(), a);
  gestion->Acceder(0);
  EXPECT_TRUE(gestion->Reculer(parNom));
  EXPECT_EQ(gestion->Numero(), c);

  // The creation order.
  TIndexCreation_* creation = table->IndexCreation();
  EXPECT_TRUE(gestion->AccederAuDernier(creation));
  EXPECT_EQ(gestion->Numero(), b);
  EXPECT_EQ(ResultatDernierAcces, 1);
  EXPECT_TRUE(gestion->Reculer(creation));
  EXPECT_EQ(gestion->Numero(), a);

  EXPECT_THROW(gestion->Avancer(nullptr), EArgumentException);
}

TEST_F(TSallesEssai, FilteredIndexWalksToItsOwnLastEntry)
{
  TIndexComparaison_* ouvertes = Declarer(table.get(), {u"Nom"}, false, u"!Fermee");
  table->Ajouter(u"A", 0, true);
  const Cardinal b = table->Ajouter(u"B");
  const Cardinal c = table->Ajouter(u"C");
  table->Ajouter(u"D", 0, true);
  EXPECT_TRUE(gestion->AccederAuDernier(ouvertes));
  EXPECT_EQ(gestion->Numero(), c);
  // From an article the index leaves out, backward goes to the index's last.
  gestion->Acceder(1);
  EXPECT_TRUE(gestion->Reculer(ouvertes));
  EXPECT_EQ(gestion->Numero(), c);
  EXPECT_TRUE(gestion->Reculer(ouvertes));
  EXPECT_EQ(gestion->Numero(), b);
  EXPECT_FALSE(gestion->Reculer(ouvertes));
}

TEST_F(TSallesEssai, SaveAndRestorePositions)
{
  const Cardinal a = table->Ajouter(u"A");
  const Cardinal b = table->Ajouter(u"B");
  EXPECT_FALSE(gestion->Restaurer());

  gestion->Acceder(b);
  EXPECT_FALSE(gestion->Restaurer());
  EXPECT_EQ(gestion->Numero(), b);
  EXPECT_EQ(table->Fenetre().Nom, u"B");

  gestion->Sauver();
  gestion->Acceder(a);
  gestion->Sauver();
  gestion->Acceder(0);
  EXPECT_TRUE(gestion->Restaurer());
  EXPECT_EQ(gestion->Numero(), a);
  EXPECT_TRUE(gestion->Restaurer());
  EXPECT_EQ(gestion->Numero(), b);
  EXPECT_EQ(table->Fenetre().Nom, u"B");
  EXPECT_FALSE(gestion->Restaurer());

  // A saved article deleted since: nothing current once restored.
  gestion->Sauver();
  table->SupprimerArticle(b);
  gestion->Acceder(a);
  EXPECT_FALSE(gestion->Restaurer());
  EXPECT_EQ(gestion->Numero(), 0u);
}

TEST(TypePile, GrowsFromTenByHalfAndRaisesWhenEmpty)
{
  TypePile pile;
  pile.Init();
  EXPECT_THROW(pile.Remove(), EListError);
  for (Cardinal i = 1; i <= 11; ++i)
  {
    pile.Add(i);
    EXPECT_EQ(pile.FItems.size(), i <= 10 ? 10u : 16u);
  }
  TypePile copie;
  copie.Assign(pile);
  EXPECT_EQ(pile.Peek(), 11u);
  for (Cardinal i = 11; i >= 1; --i)
    EXPECT_EQ(pile.Remove(), i);
  EXPECT_THROW(pile.Peek(), EListError);
  EXPECT_EQ(copie.Remove(), 11u);
}

TEST_F(TSallesEssai, ChangesKeepTheWindowInStep)
{
  Declarer(table.get(), {u"Nom"}, true);
  const Cardinal a = table->Ajouter(u"A", 10);
  gestion->Acceder(a);

  // Modified from another buffer: the window follows.
  TypeSalleEssai autre{25, u"A2", false};
  EXPECT_TRUE(table->ModifierContenu(a, &autre));
  EXPECT_EQ(table->Fenetre().Capacite, 25);
  EXPECT_EQ(ResultatDernierAcces, 0);

  // Edits to the window are discarded on demand.
  table->Fenetre().Capacite = 99;
  EXPECT_TRUE(gestion->AnnulerModifications());
  EXPECT_EQ(table->Fenetre().Capacite, 25);

  // A refused creation leaves its status.
  EXPECT_EQ(table->Ajouter(u"A2"), 0u);
  EXPECT_EQ(ResultatDernierAcces, -2);
  EXPECT_EQ(gestion->Numero(), a);

  // Deleting the current article clears the window.
  EXPECT_TRUE(table->SupprimerArticle(a));
  EXPECT_EQ(gestion->Numero(), 0u);
  EXPECT_EQ(table->Fenetre().Nom, u"");
  EXPECT_FALSE(table->SupprimerArticle(a));
  EXPECT_EQ(ResultatDernierAcces, -3);
}

TEST_F(TSallesEssai, CreateFromTheWindowAndRollBack)
{
  const Cardinal a = table->Ajouter(u"A");
  table->InitTransaction();
  table->Fenetre() = TypeSalleEssai{40, u"Nouvelle", false};
  const Cardinal n = gestion->CreerEtAcceder();
  ASSERT_NE(n, 0u);
  EXPECT_EQ(gestion->Numero(), n);
  EXPECT_EQ(ResultatDernierAcces, 1);
  EXPECT_EQ(gestion->IndexCourant(), nullptr);

  // Rolling back the level that created it: nothing current.
  table->Rollback();
  EXPECT_EQ(gestion->Numero(), 0u);
  EXPECT_EQ(table->Fenetre().Nom, u"");

  // A rollback reloads the window of a surviving current article.
  gestion->Acceder(a);
  table->InitTransaction();
  const TypeSalleEssai change{5, u"Z", false};
  table->ModifierContenu(a, &change);
  EXPECT_EQ(table->Fenetre().Nom, u"Z");
  table->Rollback();
  EXPECT_EQ(gestion->Numero(), a);
  EXPECT_EQ(table->Fenetre().Nom, u"A");

  table->Vider();
  EXPECT_EQ(gestion->Numero(), 0u);
  EXPECT_EQ(table->Fenetre().Nom, u"");
}

TEST_F(TSallesEssai, NonModifieChecksTheWindowOnlyWhenAsked)
{
  const Cardinal a = table->Ajouter(u"A", 10);
  gestion->Acceder(a);
  table->Fenetre().Capacite = 11;
  EXPECT_TRUE(gestion->NonModifie());
  const Boolean avant = OptionsLibrairies.xi.verifximodifie;
  OptionsLibrairies.xi.verifximodifie = true;
  EXPECT_FALSE(gestion->NonModifie());
  table->Fenetre().Capacite = 10;
  EXPECT_TRUE(gestion->NonModifie());
  table->Fenetre().Nom = u"B";
  EXPECT_FALSE(gestion->NonModifie());
  gestion->Acceder(0);
  EXPECT_TRUE(gestion->NonModifie());
  OptionsLibrairies.xi.verifximodifie = avant;
}

TEST_F(TSallesEssai, LastAccessResultBelongsToEachThread)
{
  gestion->Acceder(table->Ajouter(u"A"));
  EXPECT_EQ(ResultatDernierAcces, 1);
  Integer vuAilleurs = -99;
  std::thread autre([&] { vuAilleurs = ResultatDernierAcces; });
  autre.join();
  EXPECT_EQ(vuAilleurs, 0);
  EXPECT_EQ(ResultatDernierAcces, 1);

  // A table without manager leaves it alone.
  Possede<TXiCourant> sansGestion = CreerPossede<TXiCourant>(&TArticle<TypeSalleEssai>::DecrireArticle);
  EXPECT_EQ(sansGestion->GestionCourant(), nullptr);
  EXPECT_EQ(TXiCourant::GestionCourant(nullptr), nullptr);
  const TypeSalleEssai s{1, u"X", false};
  sansGestion->SupprimerArticle(5);
  sansGestion->AjouterArticle(&s);
  EXPECT_EQ(ResultatDernierAcces, 1);
  EXPECT_EQ(sansGestion->DernierStatut(), 1);
  sansGestion->SupprimerArticle(5);
  EXPECT_EQ(ResultatDernierAcces, 1);
  EXPECT_EQ(sansGestion->DernierStatut(), -3);
}
