#include "engine/base/MajGlobalesTablesXi.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

namespace {
struct TypePieceG
{
  Cardinal ident;
  Integer Code;
};

const TDescriptionRecord& DecrireRecord(const TypePieceG*)
{
  static const TDescriptionRecord d{"TypePieceG",
                                    {Champ(u"ident", &TypePieceG::ident), Champ(u"Code", &TypePieceG::Code)}};
  return d;
}

class TXiPiecesG : public TXiClientServeur_
{
  XI_DECLARER_CLASSE(TXiPiecesG, TXiClientServeur_)
  TXiPiecesG() : TXiClientServeur_(&TArticle<TypePieceG>::DecrireArticle) {}
};

class TXiSallesG : public TXiPiecesG
{
  XI_DECLARER_CLASSE(TXiSallesG, TXiPiecesG)
  TXiSallesG() = default;
};

// A base with a table of pieces, a table of rooms (derived from pieces), or
// both.
class TBaseG : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseG, TBaseXi)

  TBaseG(Integer AIndice, Boolean AAvecPieces, Boolean AAvecSalles)
    : TBaseXi(AIndice), FAvecPieces(AAvecPieces), FAvecSalles(AAvecSalles)
  {
  }

protected:
  void CreerTables() override
  {
    if (FAvecPieces)
      AjouterTable(Creer<TXiPiecesG>());
    if (FAvecSalles)
      AjouterTable(Creer<TXiSallesG>());
  }

private:
  Boolean FAvecPieces;
  Boolean FAvecSalles;
};

// A program's globals: the pointer to base 0, an array of bases and arrays
// of the tables of three classes, one of which no base registers.
class TMajEssai : public TMajGlobalesTablesXi
{
public:
  TBaseXi* BaseCourante = nullptr;
  TBaseXi* Bases[3] = {};
  TXi* Pieces[3] = {};
  TXi* Salles[3] = {};
  TXi* Generiques[3] = {};

protected:
  void DeclarerGlobales() override
  {
    AjouterGlobaleBase(0, &BaseCourante);
    AjouterTableauBases(Bases);
    AjouterTableauTables(&TXiPiecesG::InfoClasse, Pieces);
    AjouterTableauTables(&TXiSallesG::InfoClasse, Salles);
    AjouterTableauTables(&TXiClientServeur_::InfoClasse, Generiques);
  }
};
} // namespace

TEST(MajGlobalesTablesXi, GlobalsFollowTheBaseAtEachIndexAndItsTableOfExactlyTheirClass)
{
  TMajEssai* maj = Creer<TMajEssai>();
  Intf<IMajGlobalesTablesXi> intf(maj);
  ASSERT_EQ(maj->Globales().size(), 5u);
  Possede<TBaseG> b0 = CreerPossede<TBaseG>(0, true, true);
  Possede<TBaseG> b1 = CreerPossede<TBaseG>(1, true, false);
  Possede<TBaseG> b2 = CreerPossede<TBaseG>(2, false, true);

  intf->MettreAJour(0, b0.get());
  EXPECT_EQ(maj->BaseCourante, b0.get());
  EXPECT_EQ(maj->Bases[0], b0.get());
  EXPECT_EQ(maj->Pieces[0], b0->GetTableFromIndex(0));
  EXPECT_EQ(maj->Salles[0], b0->GetTableFromIndex(1));
  // Every table derives from that class, none is registered under it.
  EXPECT_EQ(maj->Generiques[0], nullptr);

  intf->MettreAJour(1, b1.get());
  EXPECT_EQ(maj->BaseCourante, b0.get());
  EXPECT_EQ(maj->Bases[1], b1.get());
  EXPECT_EQ(maj->Pieces[1], b1->GetTableFromIndex(0));
  EXPECT_EQ(maj->Salles[1], nullptr);

  // A table of a derived class is no table of exactly its parent's class.
  intf->MettreAJour(2, b2.get());
  EXPECT_EQ(maj->Pieces[2], nullptr);
  EXPECT_EQ(maj->Salles[2], b2->GetTableFromIndex(0));

  intf->MettreAJour(0, nullptr);
  EXPECT_EQ(maj->BaseCourante, nullptr);
  EXPECT_EQ(maj->Bases[0], nullptr);
  EXPECT_EQ(maj->Pieces[0], nullptr);
  EXPECT_EQ(maj->Salles[0], nullptr);
  EXPECT_EQ(maj->Bases[1], b1.get());
  EXPECT_EQ(maj->Pieces[1], b1->GetTableFromIndex(0));

  // Beyond the arrays: raises before writing anything.
  EXPECT_THROW(intf->MettreAJour(3, b0.get()), ERangeError);
  EXPECT_THROW(intf->MettreAJour(-1, b0.get()), ERangeError);
  EXPECT_EQ(maj->BaseCourante, nullptr);
  EXPECT_THROW(maj->AjouterGlobaleBase(-1, &maj->BaseCourante), EArgumentException);
  EXPECT_THROW(maj->AjouterGlobaleBase(0, nullptr), EArgumentException);
  EXPECT_THROW(maj->AjouterTableauTables(nullptr, maj->Pieces), EArgumentException);
}
