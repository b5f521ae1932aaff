// A unique index on one field of four bytes keeps the key in its hash slots
// and answers a lookup from the slot alone: these tests hold it to the
// article's stored key whenever a slot may lag behind it.
#include "engine/tables/IndexXi.h"
#include "engine/tables/TableXi.h"
#include "engine/tables/TransactionsXi.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
struct TypeFicheEssai
{
  Integer Code;
  Int64 Matricule;
  Integer Rang;
};

const TDescriptionRecord& DecrireRecord(const TypeFicheEssai*)
{
  static const TDescriptionRecord d{"TypeFicheEssai",
                                    {Champ(u"Code", &TypeFicheEssai::Code),
                                     Champ(u"Matricule", &TypeFicheEssai::Matricule),
                                     Champ(u"Rang", &TypeFicheEssai::Rang)}};
  return d;
}

using TTrouve = std::pair<Cardinal, const TArticleXi_*>;

// Looks a code up through the index while the table tells it of a change,
// before the index has heard when registered first; may refuse
// modifications.
class THookTemoin : public THookXi
{
  XI_DECLARER_CLASSE(THookTemoin, THookXi)

  explicit THookTemoin(TXi* ATable) : THookXi(ATable) {}

  Boolean PeutModifier(Cardinal, const void*, const void*) override { return !Refuser; }
  void ApresModification(Cardinal) override
  {
    if (Index)
      for (const TypeFicheEssai& cle : Cles)
        Trouves.emplace_back(Index->ChercherNumero(&cle, 0), Index->ChercherArticle(&cle, 0));
  }
  TObject* DebutTransaction() override { return nullptr; }

  TIndexComparaison_* Index = nullptr;
  std::vector<TypeFicheEssai> Cles;
  std::vector<TTrouve> Trouves;
  Boolean Refuser = false;
};

TIndexComparaison_* DeclarerUnique(TXi* ATable, StringView AChamp)
{
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(ATable, u"", true, objetFiltre, filtre);
  return Creer<TIndexComparaison_>(ATable, std::move(objetFiltre), filtre,
                                   TComparateurChamps::CreerDepuisChamps({String(AChamp)}, ATable->GetInfosChamps()));
}

TypeFicheEssai Fiche(Integer ACode, Int64 AMatricule = 0)
{
  return {ACode, AMatricule, 0};
}
} // namespace

// Between a modification's question and the index's notification the slot
// still holds the old key while the article has the new one: a hook reading
// the index then must not get the article for its old key. A modification
// refused by a later hook and one rolled back leave every key answering its
// article; so does the same run on an eight-byte key, kept as a hash.
TEST(IndexCleGardee, LookupsNeverAnswerAnArticleForAKeyItNoLongerHas)
{
  struct TypeCas
  {
    const char16_t* Champ;
    Boolean CleGardee;
  };
  for (const TypeCas& c : {TypeCas{u"Code", true}, TypeCas{u"Matricule", false}})
  {
    SCOPED_TRACE(c.CleGardee ? "Code" : "Matricule");
    const Boolean parCode = c.CleGardee;
    const auto fiche = [&](Integer AValeur) { return parCode ? Fiche(AValeur) : Fiche(0, AValeur); };
    Possede<TXi> table = CreerPossede<TXi>(&TArticle<TypeFicheEssai>::DecrireArticle);
    THookTemoin* avant = Creer<THookTemoin>(table.get());
    table->AjouterHook(avant);
    TIndexComparaison_* index = DeclarerUnique(table.get(), c.Champ);
    THookTemoin* apres = Creer<THookTemoin>(table.get());
    table->AjouterHook(apres);
    ASSERT_TRUE(index->AUnHachage());
    ASSERT_EQ(index->GardeClesHachees(), c.CleGardee);
    const auto trouver = [&](Integer AValeur) {
      const TypeFicheEssai cle = fiche(AValeur);
      return TTrouve(index->ChercherNumero(&cle, 0), index->ChercherArticle(&cle, 0));
    };
    const auto modifier = [&](Cardinal ANumero, Integer AValeur) {
      const TypeFicheEssai f = fiche(AValeur);
      return table->ModifierContenu(ANumero, &f);
    };
    TypeFicheEssai f = fiche(5);
    const Cardinal a = table->AjouterArticle(&f);
    f = fiche(9);
    const Cardinal b = table->AjouterArticle(&f);
    const TArticleXi_* articleA = table->TrouverArticle(a);
    const TTrouve rien{0u, nullptr};

    // The old key read before the index hears, then the new one after.
    avant->Index = index;
    avant->Cles = {fiche(5), fiche(6), fiche(9)};
    ASSERT_TRUE(modifier(a, 6));
    EXPECT_EQ(avant->Trouves[0], rien);
    EXPECT_EQ(avant->Trouves[2], TTrouve(b, table->TrouverArticle(b)));
    avant->Index = nullptr;
    EXPECT_EQ(trouver(5), rien);
    EXPECT_EQ(trouver(6), TTrouve(a, articleA));

    // Refused after the index accepted: nothing changed, every key still
    // answers its article, and the next modification is heard as usual.
    apres->Refuser = true;
    EXPECT_FALSE(modifier(a, 7));
    apres->Refuser = false;
    EXPECT_EQ(trouver(6), TTrouve(a, articleA));
    EXPECT_EQ(trouver(7), rien);
    ASSERT_TRUE(modifier(b, 10));
    EXPECT_EQ(trouver(9), rien);
    EXPECT_EQ(trouver(10).first, b);
    EXPECT_EQ(trouver(6), TTrouve(a, articleA));

    // Rolled back: the article has its old key again and so do the slots.
    table->InitTransaction();
    ASSERT_TRUE(modifier(a, 8));
    EXPECT_EQ(trouver(8), TTrouve(a, articleA));
    EXPECT_EQ(trouver(6), rien);
    table->Rollback();
    EXPECT_EQ(trouver(6), TTrouve(a, articleA));
    EXPECT_EQ(trouver(8), rien);

    // The old key is free for another article; the uniqueness check reads
    // the new one.
    f = fiche(5);
    const Cardinal d = table->AjouterArticle(&f);
    EXPECT_NE(d, 0u);
    EXPECT_EQ(trouver(5).first, d);
    f = fiche(6);
    EXPECT_EQ(table->AjouterArticle(&f), 0u);
  }
}
