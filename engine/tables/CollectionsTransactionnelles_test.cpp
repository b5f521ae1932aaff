#include "engine/tables/CollectionsTransactionnelles.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Contenu = std::vector<Cardinal>;

// Shows the storage and the journal, which the collections keep to
// themselves.
class TListeTest : public TListe_Transactionnelle
{
public:
  Integer Capacite() const { return FCapacity; }
  const TJournalRollback* Journal() const { return FJournal; }
  // The slot just past the elements, which Delete must zero.
  Cardinal SlotApresFin() const { return FItems[FCount]; }
  // Journal elements in use: one per open level and one per record.
  Integer ElementsJournal() const { return FJournal ? FJournal->NbElemsAlloues() : 0; }
};

class TEnsembleTest : public TEnsemble_Transactionnel
{
public:
  Integer Capacite() const { return FCapacity; }
  const TJournalRollback* Journal() const { return FJournal; }
};

// Applies a script of list operations, tokens separated by spaces:
// +v append, iP:v insert, dP delete, sP:v set, mP:Q move, c clear,
// gN grow, -v remove all, =a,b,... assign.
void Executer(TListe_Transactionnelle& liste, const std::string& script)
{
  std::istringstream flux(script);
  std::string jeton;
  while (flux >> jeton)
  {
    const char code = jeton[0];
    std::istringstream args(jeton.substr(1));
    long a = 0, b = 0;
    char sep;
    switch (code)
    {
    case '+':
      args >> a;
      liste.Append(static_cast<Cardinal>(a));
      break;
    case 'i':
      args >> a >> sep >> b;
      liste.Insert(static_cast<Integer>(a), static_cast<Cardinal>(b));
      break;
    case 'd':
      args >> a;
      liste.Delete(static_cast<Integer>(a));
      break;
    case 's':
      args >> a >> sep >> b;
      liste.SetVal(static_cast<Integer>(a), static_cast<Cardinal>(b));
      break;
    case 'm':
      args >> a >> sep >> b;
      liste.MovePos(static_cast<Integer>(a), static_cast<Integer>(b));
      break;
    case 'c':
      liste.Clear();
      break;
    case 'g':
      args >> a;
      liste.Grow(static_cast<Integer>(a));
      break;
    case '-':
      args >> a;
      liste.RemoveAll(static_cast<Cardinal>(a));
      break;
    case '=':
    {
      Contenu valeurs;
      while (args >> a)
      {
        valeurs.push_back(static_cast<Cardinal>(a));
        args >> sep;
      }
      liste.Assign(valeurs);
      break;
    }
    default:
      FAIL() << "unknown operation " << jeton;
    }
  }
}
} // namespace

// --- storage and plain operations -----------------------------------------

TEST(CollectionTransactionnelle, StorageGrowsAsSpecifiedAndDeleteZeroesTheVacatedSlot)
{
  TListeTest l;
  EXPECT_EQ(l.Capacite(), 0);
  l.Append(1);
  EXPECT_EQ(l.Capacite(), 20);
  for (Cardinal i = 2; i <= 20; ++i)
    l.Append(i);
  EXPECT_EQ(l.Capacite(), 20);
  l.Append(21);
  EXPECT_EQ(l.Capacite(), 31); // 20 + 10 + 1

  EXPECT_EQ(l.Delete(20), 21u);
  EXPECT_EQ(l.Delete(0), 1u);
  EXPECT_EQ(l.Count(), 19);
  EXPECT_EQ(l.SlotApresFin(), 0u);

  l.Grow(5); // exact capacity, elements beyond it cut
  EXPECT_EQ(l.Capacite(), 5);
  EXPECT_EQ(l.Items(), (Contenu{2, 3, 4, 5, 6}));
  l.Grow(0);
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 0);

  // Assign of n values: n + 20 when the capacity is below n, else unchanged.
  Contenu trente(30, 7);
  l.Assign(trente);
  EXPECT_EQ(l.Capacite(), 50);
  l.Assign({1, 2});
  EXPECT_EQ(l.Capacite(), 50);
  EXPECT_EQ(l.Items(), (Contenu{1, 2}));

  // Outside a transaction Clear keeps the buffer.
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 50);
}

TEST(CollectionTransactionnelle, ListOperationsOutsideTransactions)
{
  TListeTest l;
  l.Assign({4, 5, 6, 5, 7, 5});
  EXPECT_TRUE(l.Contains(7));
  EXPECT_FALSE(l.Contains(8));
  EXPECT_EQ(l.RemoveAll(5), 3);
  EXPECT_EQ(l.RemoveAll(5), 0);
  EXPECT_TRUE(l.IsEqual({4, 6, 7}));
  EXPECT_FALSE(l.IsEqual({4, 6}));
  EXPECT_FALSE(l.IsEqual({4, 6, 8}));

  l.Insert(0, 1);
  l.Insert(4, 9);
  l.Insert(2, 3);
  EXPECT_EQ(l.Items(), (Contenu{1, 4, 3, 6, 7, 9}));
  l.MovePos(1, 4); // forward: those between shift down
  EXPECT_EQ(l.Items(), (Contenu{1, 3, 6, 7, 4, 9}));
  l.MovePos(5, 0); // backward: those between shift up
  EXPECT_EQ(l.Items(), (Contenu{9, 1, 3, 6, 7, 4}));
  l.SetVal(2, 30);
  EXPECT_EQ(l.GetVal(2), 30u);

  l.Retirer(30);
  EXPECT_EQ(l.Items(), (Contenu{9, 1, 6, 7, 4}));

  Contenu vus;
  for (Cardinal v : l)
    vus.push_back(v);
  EXPECT_EQ(vus, l.Items());
  TypeEnumerateur_Collection_Cardinal e = l.GetEnumerator();
  vus.clear();
  while (e.MoveNext())
    vus.push_back(e.Current());
  EXPECT_EQ(vus, l.Items());
  EXPECT_FALSE(e.MoveNext());

  TListeTest vide;
  EXPECT_TRUE(vide.IsEqual({}));
  EXPECT_TRUE(vide.Items().empty());
  EXPECT_FALSE(vide.GetEnumerator().MoveNext());
}

// A position outside the elements raises before anything is recorded or
// changed, inside a transaction as outside.
TEST(CollectionTransactionnelle, PositionsOutsideTheElementsRaiseAndChangeNothing)
{
  const std::vector<std::pair<const char*, std::function<void(TListeTest&)>>> cas = {
    {"GetVal -1", [](TListeTest& l) { l.GetVal(-1); }},
    {"GetVal count", [](TListeTest& l) { l.GetVal(3); }},
    {"SetVal count", [](TListeTest& l) { l.SetVal(3, 0); }},
    {"Insert count + 1", [](TListeTest& l) { l.Insert(4, 0); }},
    {"Insert -1", [](TListeTest& l) { l.Insert(-1, 0); }},
    {"Delete count", [](TListeTest& l) { l.Delete(3); }},
    {"MovePos from count", [](TListeTest& l) { l.MovePos(3, 0); }},
    {"MovePos to count", [](TListeTest& l) { l.MovePos(0, 3); }},
    {"Grow -1", [](TListeTest& l) { l.Grow(-1); }},
  };
  for (const auto& [nom, operation] : cas)
    for (const bool enTransaction : {false, true})
    {
      SCOPED_TRACE(std::string(nom) + (enTransaction ? " inside" : " outside"));
      TListeTest l;
      l.Assign({1, 2, 3});
      if (enTransaction)
        l.InitTrans();
      const Integer elements = l.ElementsJournal();
      try
      {
        operation(l);
        ADD_FAILURE() << "no exception";
      }
      catch (const ERangeError& e)
      {
        EXPECT_EQ(e.Message(), String(RS_ErreurVerificationEtendue));
      }
      EXPECT_EQ(l.Items(), (Contenu{1, 2, 3}));
      EXPECT_EQ(l.ElementsJournal(), elements);
    }
}

// --- transactions ---------------------------------------------------------

TEST(CollectionTransactionnelle, RollbackUndoesEveryKindOfChange)
{
  struct Cas
  {
    Contenu Depart;
    const char* Script;
    Contenu Apres;
  };
  const Cas cas[] = {
    {{5, 7}, "d0 i0:9 s1:3", {9, 3}},
    {{1, 2, 3}, "m0:2", {2, 3, 1}},
    {{1, 2, 3}, "m2:0 m1:2", {3, 2, 1}},
    {{1, 2, 3, 2}, "-2 +2 i0:2", {2, 1, 3, 2}},
    {{1, 2, 3, 4}, "g1", {1}},
    {{}, "+1 +2 d0", {2}},
    {{}, "c +1", {1}},
    {{1, 2}, "c +3 c +4", {4}},
    {{6}, "=1,2,3 s0:4", {4, 2, 3}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Script);
    TListeTest l;
    l.Assign(c.Depart);
    l.InitTrans();
    Executer(l, c.Script);
    EXPECT_EQ(l.Items(), c.Apres);
    l.Rollback();
    EXPECT_EQ(l.Items(), c.Depart);
    EXPECT_EQ(l.Journal(), nullptr);
  }
}

TEST(CollectionTransactionnelle, EachChangeCostsOneRecordUntilAClearAndNothingAfterIt)
{
  TListeTest l;
  l.InitTrans();
  EXPECT_EQ(l.ElementsJournal(), 1); // the level
  l.Append(1);
  l.Append(2);
  l.SetVal(0, 5);
  EXPECT_EQ(l.ElementsJournal(), 4);
  l.Clear(); // one record keeping the whole array
  EXPECT_EQ(l.ElementsJournal(), 5);
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  l.Append(1);
  l.Append(2);
  l.InitTrans();
  EXPECT_EQ(l.ElementsJournal(), 6);
  l.Clear(); // the inner level keeps its own start
  l.Append(3);
  l.MovePos(0, 0);
  EXPECT_EQ(l.ElementsJournal(), 7);
  EXPECT_EQ(l.Journal()->NbBackups(), 2);
  l.Commit(); // the outer level already has a backup: the inner one's array goes
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  EXPECT_EQ(l.Items(), (Contenu{3}));
  l.Rollback(); // contents before the first InitTrans
  EXPECT_TRUE(l.Items().empty());
  EXPECT_EQ(l.Journal(), nullptr);

  // The same from a filled list.
  l.Assign({8, 9});
  l.InitTrans();
  l.Clear();
  l.Append(1);
  l.Append(2);
  l.InitTrans();
  l.Clear();
  l.Append(3);
  l.Commit();
  l.Rollback();
  EXPECT_EQ(l.Items(), (Contenu{8, 9}));
}

TEST(CollectionTransactionnelle, CommitOfTheOnlyLevelEndsTheTransaction)
{
  TListeTest l;
  l.Assign({1});
  l.InitTrans();
  l.Append(2);
  l.InitTrans();
  l.Append(3);
  l.Commit();
  ASSERT_NE(l.Journal(), nullptr);
  EXPECT_EQ(l.Journal()->NbTrans(), 1);
  l.Commit();
  EXPECT_EQ(l.Journal(), nullptr);
  l.Append(4); // recorded nowhere
  EXPECT_EQ(l.Journal(), nullptr);
  EXPECT_EQ(l.Items(), (Contenu{1, 2, 3, 4}));
  // A new transaction starts from the committed state.
  l.InitTrans();
  l.Delete(0);
  l.Rollback();
  EXPECT_EQ(l.Items(), (Contenu{1, 2, 3, 4}));
}

// Three nested levels, each with its own operations, closed by every
// sequence of commits and rollbacks. A rollback brings back the state the
// level was opened on; the final content is the state after the last level
// that was committed together with all its enclosing ones.
TEST(CollectionTransactionnelle, NestedCommitAndRollbackMatrix)
{
  struct Scenario
  {
    const char* Nom;
    std::array<const char*, 3> Niveaux; // operations at levels 1, 2, 3
    std::array<Contenu, 4> Etats;       // start, then after each level's operations
  };
  const Contenu depart{1, 2, 3};
  const Scenario scenarios[] = {
    {"plain changes",
     {"+4 s0:10", "d1 i0:20", "m0:2 +30"},
     {depart, {10, 2, 3, 4}, {20, 10, 3, 4}, {10, 3, 20, 4, 30}}},
    {"clears at every level", {"c +6 c +7 +8", "s1:9 c +5", "c"}, {depart, {7, 8}, {5}, {}}},
    {"clear at the innermost level", {"d0 +6", "i1:4 s0:1", "+5 c +9"}, {depart, {2, 3, 6}, {1, 4, 3, 6}, {9}}},
    {"clear at the middle level", {"s2:0 +1", "c +3 +4", "d0 i1:8 m0:1"}, {depart, {1, 2, 0, 1}, {3, 4}, {8, 4}}},
    {"clear at the outer level only", {"c", "", "+1 +2 m1:0"}, {depart, {}, {}, {2, 1}}},
    {"clears at outer and inner levels", {"+9 c +1", "+2 s0:3", "c +4"}, {depart, {1}, {3, 2}, {4}}},
    {"grow, remove all, assign", {"g2", "-2 +2 +2", "=5,6 m1:0"}, {depart, {1, 2}, {1, 2, 2}, {6, 5}}},
  };

  for (const Scenario& s : scenarios)
    for (int sequence = 0; sequence < 8; ++sequence)
    {
      // Bit i set: the level 3 - i is committed (level 3 closes first).
      const std::array<bool, 3> valide{(sequence & 1) != 0, (sequence & 2) != 0, (sequence & 4) != 0};
      std::string nomSequence;
      for (bool v : valide)
        nomSequence += v ? 'C' : 'R';
      SCOPED_TRACE(std::string(s.Nom) + ", closed " + nomSequence);

      TListeTest l;
      l.Assign(depart);
      for (int niveau = 1; niveau <= 3; ++niveau)
      {
        l.InitTrans();
        Executer(l, s.Niveaux[niveau - 1]);
        ASSERT_EQ(l.Items(), s.Etats[niveau]) << "level " << niveau;
      }
      for (int i = 0; i < 3; ++i)
      {
        const int niveau = 3 - i;
        const Contenu avant = l.Items();
        if (valide[i])
        {
          l.Commit();
          EXPECT_EQ(l.Items(), avant) << "commit of level " << niveau;
        }
        else
        {
          l.Rollback();
          EXPECT_EQ(l.Items(), s.Etats[niveau - 1]) << "rollback of level " << niveau;
        }
        if (niveau > 1)
        {
          ASSERT_NE(l.Journal(), nullptr);
          EXPECT_EQ(l.Journal()->NbTrans(), niveau - 1);
        }
      }
      EXPECT_EQ(l.Journal(), nullptr);

      int survivants = 0; // levels kept together with all their enclosing ones
      while (survivants < 3 && valide[2 - survivants])
        ++survivants;
      EXPECT_EQ(l.Items(), s.Etats[survivants]);

      // The collection works normally afterwards.
      l.Append(99);
      EXPECT_EQ(l.GetVal(l.Count() - 1), 99u);
    }
}

TEST(CollectionTransactionnelle, UnmatchedCommitOrRollbackRaisesAndChangesNothing)
{
  TListeTest l;
  l.Assign({1, 2});
  try
  {
    l.Commit();
    ADD_FAILURE() << "no exception";
  }
  catch (const EInvalidOperation& e)
  {
    EXPECT_EQ(e.Message(), String(RS_CommitSansTransaction));
  }
  try
  {
    l.Rollback();
    ADD_FAILURE() << "no exception";
  }
  catch (const EInvalidOperation& e)
  {
    EXPECT_EQ(e.Message(), String(RS_RollbackSansTransaction));
  }

  // One level too many closed, after a commit and after a rollback.
  l.InitTrans();
  l.Append(3);
  l.Commit();
  EXPECT_THROW(l.Commit(), EInvalidOperation);
  l.InitTrans();
  l.Append(4);
  l.Rollback();
  EXPECT_THROW(l.Rollback(), EInvalidOperation);
  EXPECT_EQ(l.Items(), (Contenu{1, 2, 3}));
  EXPECT_EQ(l.Journal(), nullptr);

  TEnsembleTest e;
  EXPECT_THROW(e.Rollback(), EInvalidOperation);
  EXPECT_THROW(e.Commit(), EInvalidOperation);
}

// Run under the sanitizers: the saved arrays of open levels must be freed
// with the collection, once.
TEST(CollectionTransactionnelle, DestroyedWithOpenLevelsFreesEverything)
{
  auto* l = Creer<TListeTest>();
  l->Assign({1, 2, 3});
  l->InitTrans();
  l->Clear();
  l->Append(4);
  l->InitTrans();
  l->Append(5);
  l->InitTrans();
  l->Clear();
  l->InitTrans();
  EXPECT_EQ(l->Journal()->NbBackups(), 2);
  Liberer(l);
}

// --- the sorted set -------------------------------------------------------

TEST(EnsembleTransactionnel, AddFindRemoveKeepAscendingUnsignedOrder)
{
  TEnsembleTest e;
  EXPECT_TRUE(e.Add(4));
  EXPECT_TRUE(e.Add(2));
  EXPECT_FALSE(e.Add(4));
  EXPECT_TRUE(e.Add(0xFFFFFFF0u)); // above every signed value
  EXPECT_TRUE(e.Add(0));
  EXPECT_EQ(e.Items(), (Contenu{0, 2, 4, 0xFFFFFFF0u}));
  EXPECT_EQ(e.Find(4), 2);
  EXPECT_LT(e.Find(3), 0);
  EXPECT_EQ(e.Find(3), -1 - 2); // encodes where 3 would go
  EXPECT_EQ(e.Find(5), -1 - 3);
  EXPECT_TRUE(e.Contains(0));
  EXPECT_FALSE(e.Contains(1));
  EXPECT_TRUE(e.Remove(2));
  EXPECT_FALSE(e.Remove(2));
  e.Retirer(0);
  EXPECT_EQ(e.Items(), (Contenu{4, 0xFFFFFFF0u}));
}

TEST(EnsembleTransactionnel, AssignSortedSkipsRepeatsAndRefusesDisorderLosingNothing)
{
  TEnsembleTest e;
  e.AssignSorted({1, 1, 2});
  EXPECT_EQ(e.Items(), (Contenu{1, 2}));
  EXPECT_EQ(e.Capacite(), 23); // 3 values asked for
  try
  {
    e.AssignSorted({3, 4, 2, 5});
    ADD_FAILURE() << "no exception";
  }
  catch (const ERangeError& x)
  {
    EXPECT_EQ(x.Message(), u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  EXPECT_EQ(e.Items(), (Contenu{1, 2}));
  e.InitTrans();
  EXPECT_THROW(e.AssignSorted({2, 1}), ERangeError);
  EXPECT_EQ(e.Items(), (Contenu{1, 2}));
  e.AssignSorted({});
  EXPECT_EQ(e.Count(), 0);
  e.Rollback();
  EXPECT_EQ(e.Items(), (Contenu{1, 2}));
}

TEST(EnsembleTransactionnel, NestedLevelsRollBackAddsRemovesAndAssignSorted)
{
  TEnsembleTest e;
  e.AssignSorted({2, 4, 6});
  e.InitTrans();
  e.Add(5);
  e.Remove(2);
  e.InitTrans();
  e.AssignSorted({1, 9});
  e.Add(3);
  e.Commit();
  EXPECT_EQ(e.Items(), (Contenu{1, 3, 9}));
  e.InitTrans();
  e.Remove(9);
  e.Add(7);
  e.Rollback();
  EXPECT_EQ(e.Items(), (Contenu{1, 3, 9}));
  e.Rollback();
  EXPECT_EQ(e.Items(), (Contenu{2, 4, 6}));
  EXPECT_EQ(e.Journal(), nullptr);
}

// --- collections of object pointers -----------------------------------------

namespace {
// Counts its instances, so that a collection that freed or duplicated an
// object it does not own would show.
class TElement : public TObject
{
  XI_DECLARER_CLASSE(TElement, TObject)
  static inline int Vivants = 0;
  explicit TElement(Integer AValeur) : Valeur(AValeur) { ++Vivants; }
  ~TElement() override { --Vivants; }
  Integer Valeur;
};

// Shaped as the table's article list: slots of objects it does not own.
class TListeElements : public TCollection_Transactionnelle<TElement*>
{
public:
  using TCollection_Transactionnelle<TElement*>::SetVal;
  using TCollection_Transactionnelle<TElement*>::Append;
};
} // namespace

TEST(CollectionTransactionnelle, ObjectDeletedInsideALevelIsBackInItsSlotAfterRollback)
{
  {
    std::vector<Possede<TElement>> proprietaire;
    TListeElements l;
    for (Integer i = 1; i <= 3; ++i)
    {
      proprietaire.push_back(CreerPossede<TElement>(i * 10));
      l.Append(proprietaire.back().get());
    }
    TElement* deuxieme = l.GetVal(1);

    l.InitTrans();
    l.SetVal(1, nullptr); // the slot of a deleted article
    TElement* retire = l.Delete(2);
    EXPECT_EQ(retire, proprietaire[2].get());
    l.InitTrans();
    l.Append(nullptr);
    l.Clear();
    l.Commit();
    l.Rollback();

    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetVal(1), deuxieme); // the same object, with its content
    EXPECT_EQ(l.GetVal(1)->Valeur, 20);
    EXPECT_EQ(l.GetVal(2), proprietaire[2].get());
    EXPECT_EQ(TElement::Vivants, 3);
  }
  EXPECT_EQ(TElement::Vivants, 0);

  // The table's own list has the same shape; nil slots roll back too.
  TListeArticlesXi articles;
  articles.Append(nullptr);
  articles.InitTrans();
  articles.Delete(0);
  articles.Rollback();
  ASSERT_EQ(articles.Count(), 1);
  EXPECT_EQ(articles.GetVal(0), nullptr);
}

// --- transactional objects ------------------------------------------------

namespace {
struct TCompteurs
{
  int Vivants = 0;
  int Sauvegardes = 0;
  int SauvegardesLiberees = 0;
  int AnnulationsSansSauvegarde = 0;
  int Initialisations = 0;
};

class TReglage : public TObjetTransactionnel
{
  XI_DECLARER_CLASSE(TReglage, TObjetTransactionnel)

  explicit TReglage(TCompteurs* ACompteurs) : FCompteurs(ACompteurs) { ++FCompteurs->Vivants; }
  ~TReglage() override { --FCompteurs->Vivants; }

  void Modifier(Integer AValeur, const String& ANom)
  {
    AvantModification();
    Valeur = AValeur;
    Nom = ANom;
  }

  void RestaurerDepuis(TObjetTransactionnel* ASauvegarde) override
  {
    auto* copie = static_cast<TReglage*>(ASauvegarde);
    Valeur = copie->Valeur;
    Nom = copie->Nom;
    inherited::RestaurerDepuis(ASauvegarde);
  }
  void LibererSauvegarde() override { ++FCompteurs->SauvegardesLiberees; }
  void AnnulerSansSauvegarde() override { ++FCompteurs->AnnulationsSansSauvegarde; }
  void Initialiser() override
  {
    ++FCompteurs->Initialisations;
    Valeur = 0;
  }

  Integer Valeur = 0;
  String Nom; // long enough to live on the heap: a leaked copy shows
  TCompteurs* FCompteurs;

protected:
  TObjetTransactionnel* CreerSauvegarde() override
  {
    auto* copie = Creer<TReglage>(FCompteurs);
    copie->RestaurerDepuis(this);
    ++FCompteurs->Sauvegardes;
    return copie;
  }
};

const String NomLong = u"un nom bien trop long pour le tampon court d'une chaîne";
} // namespace

TEST(ObjetTransactionnel, NestedLevelsSaveOncePerLevelAndRestoreOnRollback)
{
  TCompteurs c;
  auto* r = Creer<TReglage>(&c);
  r->Modifier(1, NomLong); // outside: nothing saved
  EXPECT_EQ(c.Sauvegardes, 0);
  EXPECT_FALSE(r->EnTransaction());

  r->InitTransaction();
  EXPECT_TRUE(r->EnTransaction());
  EXPECT_EQ(c.Sauvegardes, 0); // a request costs nothing
  r->Modifier(2, u"deux");
  r->Modifier(3, u"trois"); // the same level: saved once
  EXPECT_EQ(c.Sauvegardes, 1);
  r->InitTransaction();
  r->Modifier(4, u"quatre");
  EXPECT_EQ(c.Sauvegardes, 2);
  EXPECT_EQ(r->NiveauTransaction(), 2);

  r->Rollback();
  EXPECT_EQ(r->Valeur, 3);
  EXPECT_EQ(r->Nom, u"trois");
  r->InitTransaction();
  r->Modifier(5, u"cinq");
  r->Commit(); // merged into the outer level
  EXPECT_EQ(r->Valeur, 5);
  EXPECT_EQ(r->NiveauTransaction(), 1);
  r->Rollback();
  EXPECT_EQ(r->Valeur, 1);
  EXPECT_EQ(r->Nom, NomLong);
  EXPECT_FALSE(r->EnTransaction());
  EXPECT_EQ(r->NiveauTransaction(), 0);

  EXPECT_EQ(c.SauvegardesLiberees, c.Sauvegardes);
  EXPECT_EQ(c.Vivants, 1); // every copy freed
  EXPECT_EQ(c.AnnulationsSansSauvegarde, 0);
  Liberer(r);
  EXPECT_EQ(c.Vivants, 0);
}

TEST(ObjetTransactionnel, RequestsBeforeTheFirstChangeShareOneCopy)
{
  for (const bool commitInterne : {true, false})
  {
    SCOPED_TRACE(commitInterne ? "inner commit" : "inner rollback");
    TCompteurs c;
    auto* r = Creer<TReglage>(&c);
    r->Modifier(1, u"un");
    r->InitTransaction();
    r->InitTransaction();
    r->Modifier(2, u"deux");
    EXPECT_EQ(c.Sauvegardes, 1);
    EXPECT_EQ(r->NiveauTransaction(), 2);
    if (commitInterne)
    {
      r->Commit(); // consumes the folded request, keeps the change
      EXPECT_EQ(r->Valeur, 2);
    }
    else
    {
      r->Rollback(); // restores; the folded request is pending again
      EXPECT_EQ(r->Valeur, 1);
    }
    EXPECT_EQ(r->NiveauTransaction(), 1);
    EXPECT_TRUE(r->EnTransaction());
    r->Rollback();
    EXPECT_EQ(r->Valeur, 1);
    EXPECT_FALSE(r->EnTransaction());
    EXPECT_EQ(c.AnnulationsSansSauvegarde, 0);
    Liberer(r);
    EXPECT_EQ(c.Vivants, 0);
    EXPECT_EQ(c.SauvegardesLiberees, 1);
  }
}

// The base commits and rolls back its singletons without opening a level on
// them: a commit then does nothing, a rollback tells AnnulerSansSauvegarde.
TEST(ObjetTransactionnel, CommitOrRollbackWithoutALevelTouchesNoState)
{
  TCompteurs c;
  auto* r = Creer<TReglage>(&c);
  r->Modifier(7, u"sept");
  r->Commit();
  r->Rollback();
  EXPECT_EQ(c.AnnulationsSansSauvegarde, 1);
  EXPECT_EQ(r->Valeur, 7);
  EXPECT_FALSE(r->EnTransaction());
  Liberer(r);
  EXPECT_EQ(c.Vivants, 0);
}

TEST(ObjetTransactionnel, DestroyedInsideLevelsRollsBackAndFreesEveryCopy)
{
  TCompteurs c;
  auto* r = Creer<TReglage>(&c);
  r->InitTransaction();
  r->Modifier(1, NomLong);
  r->InitTransaction();
  r->InitTransaction();
  r->Modifier(2, NomLong);
  r->InitTransaction();
  EXPECT_EQ(c.Vivants, 3);
  Liberer(r);
  EXPECT_EQ(c.Vivants, 0);
  EXPECT_EQ(c.SauvegardesLiberees, 2);
  EXPECT_EQ(c.AnnulationsSansSauvegarde, 0);
}

TEST(CollectionSingletonsTransactionnels, DrivesEveryObjectAndOwnsThem)
{
  TCompteurs c;
  {
    TCollectionSingletonsTransactionnels s;
    auto* a = Creer<TReglage>(&c);
    auto* b = Creer<TReglage>(&c);
    s.Add(&TReglage::InfoClasse, a);
    s.Add(&TObjetTransactionnel::InfoClasse, b); // the key is the caller's
    s.Add(&TObject::InfoClasse, nullptr);        // skipped by every operation
    EXPECT_EQ(s.Count(), 3);

    auto* double_ = Creer<TReglage>(&c);
    EXPECT_THROW(s.Add(&TReglage::InfoClasse, double_), EListError);
    Liberer(double_); // still the caller's

    TObjetTransactionnel* trouve = nullptr;
    EXPECT_TRUE(s.TryGetValue(&TReglage::InfoClasse, trouve));
    EXPECT_EQ(trouve, a);
    EXPECT_TRUE(s.TryGetValue(&TObject::InfoClasse, trouve));
    EXPECT_EQ(trouve, nullptr);
    EXPECT_FALSE(s.TryGetValue(&TElement::InfoClasse, trouve));

    a->Modifier(1, u"a");
    b->Modifier(1, u"b");
    s.InitTransaction();
    a->Modifier(2, u"a2");
    s.InitTransaction();
    b->Modifier(3, u"b3");
    s.Commit();
    s.Rollback();
    EXPECT_EQ(a->Valeur, 1);
    EXPECT_EQ(b->Valeur, 1);
    EXPECT_FALSE(a->EnTransaction());
    EXPECT_FALSE(b->EnTransaction());

    s.Initialiser();
    EXPECT_EQ(c.Initialisations, 2);
    EXPECT_EQ(a->Valeur, 0);
    EXPECT_EQ(c.Vivants, 2);
  }
  EXPECT_EQ(c.Vivants, 0);
}
