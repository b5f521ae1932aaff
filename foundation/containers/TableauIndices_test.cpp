#include "foundation/containers/TableauIndices.h"

#include "foundation/serialisation/FormatterMemoire_test.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
Possede<TTableauIndices> Tableau(std::initializer_list<Cardinal> valeurs, Integer increment = 16)
{
  Possede<TTableauIndices> t = CreerPossede<TTableauIndices>(increment);
  for (Cardinal v : valeurs)
    t->AjouterEnFin(v);
  return t;
}

TCardinalDynArray Valeurs(std::initializer_list<Cardinal> valeurs)
{
  return TCardinalDynArray(valeurs);
}
} // namespace

TEST(TableauIndices, AddingKeepsTheNumbersAscendingWithoutDuplicates)
{
  Possede<TTableauIndices> t = CreerPossede<TTableauIndices>(16);
  EXPECT_FALSE(t->LibererSurZero());
  EXPECT_TRUE(t->Ajouter(5));
  EXPECT_TRUE(t->Ajouter(1));
  EXPECT_TRUE(t->Ajouter(3));
  EXPECT_EQ(t->ToDynArray(), Valeurs({1, 3, 5}));
  EXPECT_FALSE(t->Ajouter(3));
  EXPECT_EQ(t->Nombre(), 3);
  t->Ajouter({4, 0xFFFFFFFFu, 4, 0});
  EXPECT_EQ(t->ToDynArray(), Valeurs({0, 1, 3, 4, 5, 0xFFFFFFFFu}));
  EXPECT_EQ(t->GetElement0(5), 0xFFFFFFFFu);

  TCardinalDynArray parcourus;
  for (Cardinal v : *t)
    parcourus.push_back(v);
  EXPECT_EQ(parcourus, t->ToDynArray());
}

TEST(TableauIndices, FindGivesThePositionOfTheValueOrOfTheNextOne)
{
  Possede<TTableauIndices> t = Tableau({1, 3, 5});
  struct Cas
  {
    Cardinal X;
    Boolean Trouve;
    Integer Position;
  };
  const Cas cas[] = {{4, false, 3}, {6, false, 4}, {0, false, 1}, {1, true, 1}, {3, true, 2}, {5, true, 3}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.X);
    Integer position = -1;
    EXPECT_EQ(t->Trouver(c.X, position), c.Trouve);
    EXPECT_EQ(position, c.Position);
    EXPECT_EQ(t->Contient(c.X), c.Trouve);
  }
  Possede<TTableauIndices> vide = Tableau({});
  Integer position = -1;
  EXPECT_FALSE(vide->Trouver(7, position));
  EXPECT_EQ(position, 1);

  Possede<TTableauIndices> desordre = Tableau({9, 2, 9});
  EXPECT_TRUE(desordre->ChercherLineaire(9, position));
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(desordre->ChercherLineaire(2, position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(desordre->ChercherLineaire(4, position));
}

TEST(TableauIndices, StorageGrowsAndShrinksByTheIncrement)
{
  Possede<TTableauIndices> t = CreerPossede<TTableauIndices>(16);
  EXPECT_EQ(t->Capacite(), 0);
  for (Cardinal i = 1; i <= 16; ++i)
    t->Ajouter(i);
  EXPECT_EQ(t->Capacite(), 16);
  t->Ajouter(17);
  EXPECT_EQ(t->Capacite(), 32);
  EXPECT_TRUE(t->Supprimer(17));
  EXPECT_EQ(t->Nombre(), 16);
  EXPECT_EQ(t->Capacite(), 16);
  EXPECT_FALSE(t->Supprimer(17));
  for (Cardinal i = 1; i <= 16; ++i)
    t->Supprimer(i);
  EXPECT_EQ(t->Nombre(), 0);
  EXPECT_EQ(t->Capacite(), 0);

  Possede<TTableauIndices> petit = CreerPossede<TTableauIndices>(2);
  petit->Ajouter({1, 2, 3});
  EXPECT_EQ(petit->Capacite(), 4);
  petit->SupprimerElement0(0);
  EXPECT_EQ(petit->ToDynArray(), Valeurs({2, 3}));
  EXPECT_EQ(petit->Capacite(), 2);
  petit->SupprimerPosition(2);
  EXPECT_EQ(petit->ToDynArray(), Valeurs({2}));
  EXPECT_EQ(petit->Capacite(), 2);
  petit->Vider();
  EXPECT_EQ(petit->Nombre(), 0);
  EXPECT_EQ(petit->Capacite(), 0);
}

TEST(TableauIndices, PositionsOutsideTheTableAreRefused)
{
  Possede<TTableauIndices> t = Tableau({1, 2});
  EXPECT_THROW(t->GetElement0(2), ERangeError);
  EXPECT_THROW(t->GetElement0(-1), ERangeError);
  EXPECT_THROW(t->SupprimerElement0(2), ERangeError);
  EXPECT_THROW(t->SupprimerPosition(0), ERangeError);
  EXPECT_THROW(t->SupprimerPosition(3), ERangeError);
  EXPECT_EQ(t->ToDynArray(), Valeurs({1, 2}));
  EXPECT_THROW(CreerPossede<TTableauIndices>(0), EArgumentException);
}

TEST(TableauIndices, RemovingDuplicatesKeepsFirstOccurrencesInOrder)
{
  Possede<TTableauIndices> t = Tableau({3, 1, 3, 2, 1});
  t->SupprimerDoublons();
  EXPECT_EQ(t->ToDynArray(), Valeurs({3, 1, 2}));
  EXPECT_EQ(t->Capacite(), 16);
}

TEST(TableauIndices, UnionAppendAndRemovalOfWholeTables)
{
  Possede<TTableauIndices> t = Tableau({1, 3});
  Possede<TTableauIndices> source = Tableau({2, 4}, 5);
  t->AjouterTableau(*source);
  EXPECT_EQ(t->ToDynArray(), Valeurs({1, 2, 3, 4}));

  Possede<TTableauIndices> recouvrement = Tableau({0, 2, 3, 7, 9});
  t->AjouterTableau(*recouvrement);
  EXPECT_EQ(t->ToDynArray(), Valeurs({0, 1, 2, 3, 4, 7, 9}));
  t->AjouterTableau(*t);
  EXPECT_EQ(t->ToDynArray(), Valeurs({0, 1, 2, 3, 4, 7, 9}));

  // An empty table without storage takes a copy of the source, capacity included.
  Possede<TTableauIndices> vide = CreerPossede<TTableauIndices>(16);
  vide->AjouterTableau(*source);
  EXPECT_EQ(vide->ToDynArray(), Valeurs({2, 4}));
  EXPECT_EQ(vide->Capacite(), source->Capacite());
  EXPECT_EQ(vide->Increment(), 16);

  Possede<TTableauIndices> fin = Tableau({5});
  fin->AjouterTableauEnFin(*source);
  fin->AjouterTableauEnFin(*fin);
  EXPECT_EQ(fin->ToDynArray(), Valeurs({5, 2, 4, 5, 2, 4}));

  t->SupprimerTableau(*Tableau({1, 4, 8}));
  EXPECT_EQ(t->ToDynArray(), Valeurs({0, 2, 3, 7, 9}));
  t->SupprimerTableau(*t);
  EXPECT_EQ(t->Nombre(), 0);
  t->SupprimerTableau(*source); // nothing to remove from
  EXPECT_EQ(t->Nombre(), 0);
}

TEST(TableauIndices, CopyTakesCapacityCountAndNumbers)
{
  Possede<TTableauIndices> source = Tableau({4, 8, 15}, 3);
  Possede<TTableauIndices> t = Tableau({1, 2, 3, 4, 5});
  t->Copier(*source);
  EXPECT_EQ(t->ToDynArray(), Valeurs({4, 8, 15}));
  EXPECT_EQ(t->Capacite(), 3);
  EXPECT_EQ(t->Increment(), 16);
  t->Copier(*t);
  EXPECT_EQ(t->ToDynArray(), Valeurs({4, 8, 15}));
}

TEST(TableauIndices, InclusionAndIntersection)
{
  struct Cas
  {
    std::initializer_list<Cardinal> A;
    std::initializer_list<Cardinal> B;
    Boolean Inclus;
    Boolean Intersecte;
  };
  const Cas cas[] = {
    {{1, 3}, {1, 2, 3}, true, true}, {{1, 4}, {1, 2, 3}, false, true}, {{}, {}, true, false},
    {{}, {1}, true, false},          {{5, 6}, {1, 2}, false, false},
  };
  for (const Cas& c : cas)
  {
    Possede<TTableauIndices> a = Tableau(c.A), b = Tableau(c.B);
    EXPECT_EQ(a->EstInclusDans(*b), c.Inclus);
    EXPECT_EQ(a->Intersecte(*b), c.Intersecte);
    EXPECT_EQ(b->Intersecte(*a), c.Intersecte);
  }

  Possede<TTableauIndices> a = Tableau({1, 2, 3}), b = Tableau({2, 3, 4}, 7);
  Possede<TTableauIndices> commun = a->Intersection(*b);
  EXPECT_EQ(commun->ToDynArray(), Valeurs({2, 3}));
  EXPECT_EQ(commun->Increment(), 7);
  EXPECT_FALSE(commun->LibererSurZero());
}

TEST(TableauIndices, WritingThenReadingGivesTheNumbersBackWithWholeIncrements)
{
  Possede<TTableauIndices> t = CreerPossede<TTableauIndices>(16);
  for (Cardinal i = 0; i < 17; ++i)
    t->Ajouter(0xFFFFFFFFu - 3 * i);
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  t->Serialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat);
  ASSERT_EQ(f->Journal.size(), 18u);
  EXPECT_EQ(f->Journal[0], "LongInt");
  EXPECT_EQ(f->Journal[1], "LongWord");

  f->Rembobiner();
  Possede<TTableauIndices> lu = Tableau({42, 43}, 16);
  lu->Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat);
  EXPECT_EQ(lu->ToDynArray(), t->ToDynArray());
  EXPECT_EQ(lu->Capacite(), 32);

  // A count that is a whole number of increments is the capacity itself.
  Possede<TTableauIndices> seize = CreerPossede<TTableauIndices>(4);
  seize->Ajouter({1, 2, 3, 4, 5, 6, 7, 8});
  f = CreerPossede<TFormatterMemoire>();
  seize->Serialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat);
  f->Rembobiner();
  Possede<TTableauIndices> relu = CreerPossede<TTableauIndices>(4);
  relu->Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat);
  EXPECT_EQ(relu->ToDynArray(), seize->ToDynArray());
  EXPECT_EQ(relu->Capacite(), 8);
}

TEST(TableauIndices, ATableIsReadBackAsAnObjectThroughItsFactory)
{
  InitialiserTableauIndices();
  Intf<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(u"TTableauIndices");
  ASSERT_TRUE(metaInfo);
  EXPECT_TRUE(metaInfo.Query<IInstanciateur>());
  EXPECT_FALSE(metaInfo.Query<IInstanciateurObjetSerialisable>());

  Possede<TTableauIndices> t = Tableau({2, 7, 11}, 3);
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  f->EcrireObjet(Intf<IInterface>(t->InterfaceDeBase()), &TFSComplet::InfoFormat);
  f->Rembobiner();
  TObject* objet = f->LireInstance(&TFSComplet::InfoFormat);
  ASSERT_NE(objet, nullptr);
  Possede<TTableauIndices> lu(dynamic_cast<TTableauIndices*>(objet));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->ToDynArray(), Valeurs({2, 7, 11}));
  EXPECT_EQ(lu->Increment(), 16);
  EXPECT_EQ(lu->Capacite(), 16);
  EXPECT_FALSE(lu->LibererSurZero());
}

TEST(TableauIndices, ABadCountIsAReadErrorAndAShortStreamKeepsWhatWasRead)
{
  // A negative count, or one that the bytes left cannot hold: a read error
  // from a formatter that raises, nothing read from one that does not.
  for (Integer faux : {-3, 2000000000, 0x7FFFFFFE})
  {
    Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
    f->EcrireInteger(faux);
    f->EcrireCardinal(5);
    f->EcrireCardinal(6);
    f->Rembobiner();
    Possede<TTableauIndices> t = Tableau({1});
    f->SetExceptionsSurErreur(true);
    EXPECT_THROW(t->Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat), EReadError) << faux;
    EXPECT_EQ(t->Nombre(), 0);
    EXPECT_EQ(t->Capacite(), 0);

    f->Rembobiner();
    f->SetExceptionsSurErreur(false);
    t = Tableau({1});
    t->Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat);
    EXPECT_EQ(t->Nombre(), 0) << faux;
    EXPECT_EQ(t->Capacite(), 0);
  }

  // A count the bytes left can hold but the stream ends early: the numbers
  // there are kept.
  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  f->EcrireInteger(3);
  f->EcrireCardinal(5);
  f->EcrireCardinal(6);
  f->Rembobiner();
  Possede<TTableauIndices> t = Tableau({1});
  t->Deserialiser(f->CommeIFormatter(), &TFSComplet::InfoFormat);
  EXPECT_EQ(t->ToDynArray(), Valeurs({5, 6}));
}
