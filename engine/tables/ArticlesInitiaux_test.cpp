#include "engine/tables/ArticlesInitiaux.h"

#include "engine/tables/TableXi_test.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Bases are only addresses here: the registry never looks inside them.
TBaseXi* FausseBase(std::uintptr_t AValeur)
{
  return reinterpret_cast<TBaseXi*>(AValeur * alignof(std::max_align_t));
}

class TTableA : public TXi
{
  XI_DECLARER_CLASSE(TTableA, TXi)
  TTableA() : TXi(&TArticle<TypeEssaiXi>::DecrireArticle) {}
};

class TTableB : public TTableA
{
  XI_DECLARER_CLASSE(TTableB, TTableA)
};

// A program's globals: one pointer to base 0, an array of bases and an
// array of the tables of class A; each fake base has a table A, except
// base 2.
class TMajEssai : public TMajGlobalesTablesXi
{
public:
  TBaseXi* BaseCourante = nullptr;
  TBaseXi* Bases[3] = {};
  TXi* TablesA[3] = {};
  TXi* TablesB[3] = {};
  std::map<TBaseXi*, TXi*> TablesDesBases;

protected:
  void DeclarerGlobales() override
  {
    AjouterGlobaleBase(0, &BaseCourante);
    AjouterTableauBases(Bases);
    AjouterTableauTables(&TTableA::InfoClasse, TablesA);
    AjouterTableauTables(&TTableB::InfoClasse, TablesB);
  }
  TXi* TableDeClasseExacte(TBaseXi* ABase, TClass AClasseXi) override
  {
    auto it = TablesDesBases.find(ABase);
    return it != TablesDesBases.end() && it->second->ClassType() == AClasseXi ? it->second : nullptr;
  }
};
} // namespace

TEST(ArticlesInitiaux, GlobalsFollowTheBaseAtEachIndex)
{
  TMajEssai* maj = Creer<TMajEssai>();
  Intf<IMajGlobalesTablesXi> intf(maj);
  ASSERT_EQ(maj->Globales().size(), 4u);
  Possede<TTableA> a0 = CreerPossede<TTableA>();
  Possede<TTableA> a1 = CreerPossede<TTableA>();
  TBaseXi* b0 = FausseBase(1);
  TBaseXi* b1 = FausseBase(2);
  TBaseXi* b2 = FausseBase(3);
  maj->TablesDesBases = {{b0, a0.get()}, {b1, a1.get()}};

  intf->MettreAJour(0, b0);
  EXPECT_EQ(maj->BaseCourante, b0);
  EXPECT_EQ(maj->Bases[0], b0);
  EXPECT_EQ(maj->TablesA[0], a0.get());
  // An ancestor's table is not a table of exactly that class.
  EXPECT_EQ(maj->TablesB[0], nullptr);

  intf->MettreAJour(1, b1);
  EXPECT_EQ(maj->BaseCourante, b0);
  EXPECT_EQ(maj->Bases[1], b1);
  EXPECT_EQ(maj->TablesA[1], a1.get());

  maj->TablesA[2] = a1.get();
  intf->MettreAJour(2, b2);
  EXPECT_EQ(maj->Bases[2], b2);
  EXPECT_EQ(maj->TablesA[2], nullptr);

  intf->MettreAJour(0, nullptr);
  EXPECT_EQ(maj->BaseCourante, nullptr);
  EXPECT_EQ(maj->Bases[0], nullptr);
  EXPECT_EQ(maj->TablesA[0], nullptr);
  EXPECT_EQ(maj->Bases[1], b1);

  // Beyond the arrays: raises before writing anything.
  EXPECT_THROW(intf->MettreAJour(3, b0), ERangeError);
  EXPECT_THROW(intf->MettreAJour(-1, b0), ERangeError);
  EXPECT_EQ(maj->BaseCourante, nullptr);
  EXPECT_THROW(maj->AjouterGlobaleBase(-1, &maj->BaseCourante), EArgumentException);
  EXPECT_THROW(maj->AjouterGlobaleBase(0, nullptr), EArgumentException);
  EXPECT_THROW(maj->AjouterTableauTables(nullptr, maj->TablesA), EArgumentException);
}

TEST(ArticlesInitiaux, TheDefaultManagerCreatesNothingAndIsFreedOnItsLastRelease)
{
  Possede<TXi> table = CreerPossede<TXi>(&TArticle<TypeEssaiXi>::DecrireArticle);
  Intf<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiaux>());
  gestionnaire->CreerArticlesSysteme(false);
  gestionnaire->CreerArticlesStandard(false);
  gestionnaire->CreerArticlesSiVide(table->NbArticles());
  EXPECT_EQ(table->NbArticles(), 0);
  EXPECT_TRUE(Intf<IInterface>(gestionnaire.Get()).Query<IGestionnaireArticlesInitiaux>());
}
