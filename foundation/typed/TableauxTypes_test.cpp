#include "foundation/typed/TableauxTypes.h"

#include "foundation/containers/Conteneurs_test.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {
template <class A>
std::vector<typename A::TypeElement> Contenu(A& tableau)
{
  std::vector<typename A::TypeElement> v;
  tableau.ToDynArray(v);
  return v;
}

// An owned object that counts its destructions, so that a double free or a
// leak shows. Mode 0 orders by Cle, mode 2 by Groupe; identity otherwise.
class TTemoinTableau : public TCustomComparable
{
  XI_DECLARER_CLASSE(TTemoinTableau, TCustomComparable)

  TTemoinTableau(int* destructions, Integer cle, Integer groupe = 0)
    : TCustomComparable(false), Cle(cle), Groupe(groupe), FDestructions(destructions)
  {
  }
  ~TTemoinTableau() override { ++*FDestructions; }

  TypeResultatComparaison ComparerAvec(TObject* objet, Integer mode) override
  {
    auto* autre = dynamic_cast<TTemoinTableau*>(objet);
    if (!autre)
      return ComparerAdresses(this, objet, mode);
    const Integer a = mode == 2 ? Groupe : Cle;
    const Integer b = mode == 2 ? autre->Groupe : autre->Cle;
    return static_cast<TypeResultatComparaison>(a < b ? -1 : (a > b ? 1 : 0));
  }

  Integer Cle;
  Integer Groupe;

private:
  int* FDestructions;
};

class TableauxTypes : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserCustomParametre();
    InitialiserParametreObject();
    InitialiserTableauxTypes();
  }
};

// Runs f on a thread whose stack is far smaller than a recursion as deep as
// the input would need.
void SurPetitePile(std::function<void()> f)
{
  pthread_attr_t attributs;
  pthread_attr_init(&attributs);
  pthread_attr_setstacksize(&attributs, 64 * 1024);
  pthread_t fil;
  auto corps = [](void* p) -> void* {
    (*static_cast<std::function<void()>*>(p))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&fil, &attributs, corps, &f), 0);
  pthread_join(fil, nullptr);
  pthread_attr_destroy(&attributs);
}
} // namespace

TEST_F(TableauxTypes, AnAlwaysSortedArrayPlacesEachAdditionAndKeepsOrDropsDuplicates)
{
  struct TCas
  {
    const char* Nom;
    Boolean Doublons;
    Integer Mode;
    std::vector<Integer> Positions; // answered by each Ajouter of 5, 3, 5, 1, 3
    std::vector<Integer> Attendu;
  };
  const TCas cas[] = {
    {"avec doublons", true, 0, {0, 0, 1, 0, 1}, {1, 3, 3, 5, 5}},
    {"sans doublons", false, 0, {0, 0, 1, 0, 1}, {1, 3, 5}},
    {"avec doublons, ordre inverse", true, 1, {0, 1, 0, 3, 2}, {5, 5, 3, 3, 1}},
    {"sans doublons, ordre inverse", false, 1, {0, 1, 0, 2, 1}, {5, 3, 1}},
  };
  for (const TCas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    Possede<TArrayOfInteger> t = CreerPossede<TArrayOfInteger>(0, 100);
    t->SetModeComparaison(c.Mode);
    t->SetAvecDoublons(c.Doublons);
    t->SetToujoursTrie(true);
    std::vector<Integer> positions;
    for (Integer v : {5, 3, 5, 1, 3})
      positions.push_back(t->Ajouter(v));
    EXPECT_EQ(positions, c.Positions);
    EXPECT_EQ(Contenu(*t), c.Attendu);
    EXPECT_TRUE(t->GetTrie());
    EXPECT_EQ(t->GetDoublonsAutorises(), c.Doublons);
  }

  // The new value goes before the equal ones already there (texts compare
  // ignoring case).
  Possede<TArrayOfString> s = CreerPossede<TArrayOfString>(0, 100);
  s->SetToujoursTrie(true);
  EXPECT_EQ(s->Ajouter(u"b"), 0);
  EXPECT_EQ(s->Ajouter(u"a"), 0);
  EXPECT_EQ(s->Ajouter(u"A"), 0);
  EXPECT_EQ(Contenu(*s), (std::vector<String>{u"A", u"a", u"b"}));
}

TEST_F(TableauxTypes, OptionsFollowTheirSettersInOrder)
{
  // Forbidding duplicates where two equal values are present: sorted and
  // always sorted, but duplicates stay allowed.
  Possede<TArrayOfInteger> t = CreerPossede<TArrayOfInteger>(0, 100);
  t->AjouterTableau({4, 2, 4});
  EXPECT_FALSE(t->GetTrie());
  t->SetAvecDoublons(false);
  EXPECT_TRUE(t->GetToujoursTrie());
  EXPECT_TRUE(t->GetDoublonsAutorises());
  EXPECT_EQ(Contenu(*t), (std::vector<Integer>{2, 4, 4}));
  // Without duplicates they become forbidden; turning the sort off allows
  // them again.
  t->Enlever(4, 1);
  t->SetAvecDoublons(false);
  EXPECT_FALSE(t->GetDoublonsAutorises());
  t->SetToujoursTrie(false);
  EXPECT_TRUE(t->GetDoublonsAutorises());

  Possede<TArrayOfNumero> n = CreerPossede<TArrayOfNumero>(false, true);
  EXPECT_TRUE(n->GetToujoursTrie());
  EXPECT_FALSE(n->GetDoublonsAutorises());
  EXPECT_EQ(n->GetIncrementTaille(), 100);
  n = CreerPossede<TArrayOfNumero>(false, false);
  EXPECT_FALSE(n->GetToujoursTrie());
  EXPECT_TRUE(n->GetDoublonsAutorises());

  // Positional writes are refused while always sorted.
  Possede<TArrayOfCardinal> c = CreerPossede<TArrayOfCardinal>(0, 100);
  c->AjouterTableau({3, 1});
  c->SetToujoursTrie(true);
  c->SetElement(0, 9);
  c->Inserer(9, 0);
  EXPECT_EQ(Contenu(*c), (std::vector<Cardinal>{1, 3}));
  // Changing the mode of an always-sorted array sorts it again.
  c->SetModeComparaison(1);
  EXPECT_EQ(Contenu(*c), (std::vector<Cardinal>{3, 1}));
  c->SetToujoursTrie(false);
  c->SetModeComparaison(0);
  EXPECT_FALSE(c->GetTrie());
  c->Inserer(7, 2);
  c->Inserer(8, 4);
  c->SetElement(5, 8);
  EXPECT_EQ(Contenu(*c), (std::vector<Cardinal>{3, 1, 7}));
  c->SetElement(1, 2);
  EXPECT_EQ(Contenu(*c), (std::vector<Cardinal>{3, 2, 7}));
}

TEST_F(TableauxTypes, SortingThatMeetsEqualElementsAllowsDuplicates)
{
  int destructions = 0;
  {
    Possede<TArrayOfObject> t = CreerPossede<TArrayOfObject>(0, 100);
    t->SetLibererElements(true);
    t->AjouterTableau({Creer<TTemoinTableau>(&destructions, 2, 7), Creer<TTemoinTableau>(&destructions, 1, 7)});
    t->SetAvecDoublons(false);
    EXPECT_FALSE(t->GetDoublonsAutorises());
    EXPECT_EQ(static_cast<TTemoinTableau*>(t->GetElement(0))->Cle, 1);
    // Under mode 2 both belong to group 7.
    t->SetModeComparaison(2);
    EXPECT_EQ(t->GetModeComparaison(), 2);
    EXPECT_TRUE(t->GetDoublonsAutorises());
    EXPECT_TRUE(t->ContientDoublons(2, nullptr));
    EXPECT_FALSE(t->ContientDoublons(0, nullptr));
  }
  EXPECT_EQ(destructions, 2);
}

TEST_F(TableauxTypes, SearchesBisectWhenSortedAndScanOtherwise)
{
  Possede<TArrayOfInteger> t = CreerPossede<TArrayOfInteger>(0, 100);
  Integer p = 99;
  EXPECT_EQ(t->GetElement(0), 0);
  EXPECT_FALSE(t->Rechercher(3, p, 0, true));
  EXPECT_EQ(p, 0);
  EXPECT_TRUE(t->EstNul(0));

  t->SetToujoursTrie(true);
  t->AjouterTableau({10, 20, 20, 30});
  struct TCas
  {
    Integer Valeur, Debut;
    Boolean EnAvant, Trouve;
    Integer Position;
  };
  const TCas sorted[] = {
    {20, 0, true, true, 1},    {25, 0, true, false, 3},  {40, 0, true, false, 4},  {20, 2, true, true, 2},
    {20, 3, false, true, 2},   {5, 3, false, false, -1}, {25, 3, false, false, 2}, {20, 1, false, true, 1},
    {20, -1, true, false, -1}, {20, 4, false, false, 4},
  };
  for (const TCas& c : sorted)
  {
    SCOPED_TRACE(testing::Message() << c.Valeur << " from " << c.Debut << (c.EnAvant ? " forward" : " backward"));
    EXPECT_EQ(t->Rechercher(c.Valeur, p, c.Debut, c.EnAvant), c.Trouve);
    EXPECT_EQ(p, c.Position);
  }

  // Under another mode, or unsorted, the scan finds equal elements only.
  EXPECT_FALSE(t->Rechercher(25, 1, nullptr, p, 0, true));
  EXPECT_EQ(p, 4);
  EXPECT_TRUE(t->Rechercher(20, 1, nullptr, p, 3, false));
  EXPECT_EQ(p, 2);
  EXPECT_FALSE(t->Rechercher(5, 1, nullptr, p, 3, false));
  EXPECT_EQ(p, -1);
  EXPECT_TRUE(t->Contient(30));
  EXPECT_FALSE(t->Contient(31));
}

TEST_F(TableauxTypes, RemovalsCountWhatTheyTakeAndKeepTheCapacity)
{
  Possede<TArrayOfString> t = CreerPossede<TArrayOfString>(0, 100);
  for (const char16_t* v : {u"x", u"y", u"x", u"z", u"x"})
    t->Ajouter(v);
  EXPECT_EQ(t->Enlever(u"x", 0), 0);
  EXPECT_EQ(t->Enlever(u"X", 2), 2);
  EXPECT_EQ(Contenu(*t), (std::vector<String>{u"y", u"z", u"x"}));
  EXPECT_EQ(t->Enlever(u"x", -1), 1);
  EXPECT_FALSE(t->Enlever(u"x"));
  EXPECT_TRUE(t->Enlever(u"y"));
  t->Supprimer(5);
  t->Supprimer(-1);
  t->Supprimer(0);
  EXPECT_EQ(t->NombreElements(), 0);
  EXPECT_EQ(t->Taille(), 100);
  EXPECT_EQ(t->GetElement(0), u"");

  // EnleverTout removes every occurrence of each element, also of itself.
  Possede<TArrayOfInteger> a = CreerPossede<TArrayOfInteger>(0, 100);
  Possede<TArrayOfInteger> b = CreerPossede<TArrayOfInteger>(0, 100);
  a->AjouterTableau({1, 2, 1, 3, 2});
  b->AjouterTableau({2, 1});
  a->EnleverTout(b.get());
  EXPECT_EQ(Contenu(*a), (std::vector<Integer>{3}));
  a->AjouterTout(a.get());
  EXPECT_EQ(Contenu(*a), (std::vector<Integer>{3, 3}));
  a->EnleverTout(a.get());
  EXPECT_EQ(a->NombreElements(), 0);
}

TEST_F(TableauxTypes, StorageGrowsByItsFixedStep)
{
  Possede<TArrayOfCardinal> t = CreerPossede<TArrayOfCardinal>(0, 100);
  EXPECT_EQ(t->Taille(), 0);
  for (Cardinal i = 0; i < 100; ++i)
    t->Ajouter(i);
  EXPECT_EQ(t->Taille(), 100);
  t->Ajouter(100);
  EXPECT_EQ(t->Taille(), 200);
  t->SetTaille(50); // below the count: nothing
  EXPECT_EQ(t->Taille(), 200);
  t->Compacter();
  EXPECT_EQ(t->Taille(), 101);
  t->Vider();
  EXPECT_EQ(t->Taille(), 101);

  // A step of 0 still makes room.
  Possede<TArrayOfCardinal> sansPas = CreerPossede<TArrayOfCardinal>(1, 0);
  sansPas->Ajouter(1);
  sansPas->Ajouter(2);
  EXPECT_EQ(Contenu(*sansPas), (std::vector<Cardinal>{1, 2}));
  EXPECT_EQ(sansPas->Taille(), 2);
  AttendreErreurEtendue([&] { sansPas->SetNombreElements(3); });
}

TEST_F(TableauxTypes, AnOwningArrayFreesEachObjectOnceWhenItLetsItGo)
{
  int destructions = 0;
  TTemoinTableau* garde = nullptr;
  {
    Possede<TArrayOfObject> t = CreerPossede<TArrayOfObject>(0, 100);
    t->SetLibererElements(true);
    TTemoinTableau* premier = Creer<TTemoinTableau>(&destructions, 1);
    t->Ajouter(premier);
    for (Integer cle = 2; cle <= 5; ++cle)
      t->Ajouter(Creer<TTemoinTableau>(&destructions, cle));
    t->SetElement(0, premier); // the same object: kept
    EXPECT_EQ(destructions, 0);
    t->SetElement(0, Creer<TTemoinTableau>(&destructions, 6));
    EXPECT_EQ(destructions, 1);
    t->Supprimer(1);
    EXPECT_EQ(destructions, 2);
    TObject* troisieme = t->GetElement(1);
    EXPECT_TRUE(t->Enlever(troisieme));
    EXPECT_EQ(destructions, 3);
    // A non-owning array frees nothing.
    Possede<TArrayOfObject> vue = CreerPossede<TArrayOfObject>(0, 100);
    garde = Creer<TTemoinTableau>(&destructions, 9);
    vue->Ajouter(garde);
    vue->Vider();
    EXPECT_EQ(destructions, 3);
    t->Vider();
    EXPECT_EQ(destructions, 6);
    t->Ajouter(Creer<TTemoinTableau>(&destructions, 7));
  }
  EXPECT_EQ(destructions, 7);
  Liberer(garde);
  EXPECT_EQ(destructions, 8);
}

TEST_F(TableauxTypes, ACopyOfAnOwningArraySharesItsObjectsWithoutOwningThem)
{
  int destructions = 0;
  {
    Possede<TArrayOfObject> t = CreerPossede<TArrayOfObject>(0, 100);
    t->SetLibererElements(true);
    t->SetIncrementTaille(7);
    t->AjouterTableau({Creer<TTemoinTableau>(&destructions, 1), Creer<TTemoinTableau>(&destructions, 2)});

    Possede<TCustomArray> clone = t->Cloner();
    ASSERT_EQ(clone->ClassType(), &TArrayOfObject::InfoClasse);
    auto* copie = static_cast<TArrayOfObject*>(clone.get());
    EXPECT_EQ(copie->GetElement(1), t->GetElement(1));
    EXPECT_EQ(copie->GetIncrementTaille(), 7);
    EXPECT_EQ(copie->Taille(), 2);
    EXPECT_FALSE(copie->GetLibererElements());
    EXPECT_TRUE(t->GetLibererElements());

    Possede<TArrayOfObject> assigne = CreerPossede<TArrayOfObject>(0, 100);
    assigne->SetLibererElements(true);
    assigne->Ajouter(Creer<TTemoinTableau>(&destructions, 3));
    assigne->Assign(t.get());
    EXPECT_EQ(destructions, 1); // its own object went
    EXPECT_FALSE(assigne->GetLibererElements());
    clone.reset();
    assigne.reset();
    EXPECT_EQ(destructions, 1);

    // An owning array refuses the objects of another owning array, itself
    // included; a view takes them.
    Possede<TArrayOfObject> autre = CreerPossede<TArrayOfObject>(0, 100);
    autre->SetLibererElements(true);
    EXPECT_THROW(autre->AjouterTout(t.get()), EInvalidOperation);
    EXPECT_THROW(t->AjouterTout(t.get()), EInvalidOperation);
    EXPECT_EQ(autre->NombreElements(), 0);
    EXPECT_EQ(t->NombreElements(), 2);
    Possede<TArrayOfObject> vue = CreerPossede<TArrayOfObject>(0, 100);
    vue->AjouterTout(t.get());
    EXPECT_EQ(vue->NombreElements(), 2);
  }
  EXPECT_EQ(destructions, 3);
}

TEST_F(TableauxTypes, CopiesNeedTheSameElementTypeAndChangeNothingOtherwise)
{
  Possede<TArrayOfInteger> entiers = CreerPossede<TArrayOfInteger>(0, 100);
  entiers->AjouterTableau({3, 1});
  entiers->SetToujoursTrie(true);
  Possede<TArrayOfCardinal> cardinaux = CreerPossede<TArrayOfCardinal>(0, 100);
  cardinaux->AjouterTableau({7});
  for (auto operation : {&TCustomArray::Assign, &TCustomArray::AjouterTout, &TCustomArray::EnleverTout})
  {
    EXPECT_THROW((cardinaux.get()->*operation)(entiers.get()), EInvalidCast);
    EXPECT_EQ(Contenu(*cardinaux), (std::vector<Cardinal>{7}));
    EXPECT_FALSE(cardinaux->GetToujoursTrie());
  }
  EXPECT_THROW(cardinaux->Assign(nullptr), EInvalidCast);

  // An article-number array is an array of cardinals.
  Possede<TArrayOfNumero> numeros = CreerPossede<TArrayOfNumero>(true, true);
  numeros->AjouterTableau({9, 8});
  cardinaux->Assign(numeros.get());
  EXPECT_EQ(Contenu(*cardinaux), (std::vector<Cardinal>{8, 9}));
  EXPECT_TRUE(cardinaux->GetToujoursTrie());
  cardinaux->Assign(cardinaux.get());
  EXPECT_EQ(Contenu(*cardinaux), (std::vector<Cardinal>{8, 9}));
  EXPECT_EQ(numeros->Cloner()->ClassType(), &TArrayOfNumero::InfoClasse);
}

TEST_F(TableauxTypes, MovingKeepsTheElementAndIsRefusedWhereItCouldNotBeInserted)
{
  Possede<TArrayOfInteger> t = CreerPossede<TArrayOfInteger>(0, 100);
  t->AjouterTableau({0, 1, 2, 3});
  t->Deplacer(0, 3);
  EXPECT_EQ(Contenu(*t), (std::vector<Integer>{1, 2, 3, 0}));
  t->Deplacer(2, 0);
  EXPECT_EQ(Contenu(*t), (std::vector<Integer>{3, 1, 2, 0}));
  AttendreErreurEtendue([&] { t->Deplacer(0, 4); });
  AttendreErreurEtendue([&] { t->Deplacer(-1, 0); });
  AttendreErreurEtendue([&] { t->Echanger(0, 4); });
  EXPECT_EQ(Contenu(*t), (std::vector<Integer>{3, 1, 2, 0}));

  int destructions = 0;
  {
    Possede<TArrayOfObject> o = CreerPossede<TArrayOfObject>(0, 100);
    o->SetLibererElements(true);
    o->SetToujoursTrie(true);
    TTemoinTableau* un = Creer<TTemoinTableau>(&destructions, 1);
    o->AjouterTableau({Creer<TTemoinTableau>(&destructions, 2), un});
    o->Deplacer(0, 1);
    EXPECT_EQ(o->NombreElements(), 2);
    EXPECT_EQ(o->GetElement(0), un);
    EXPECT_EQ(destructions, 0);
  }
  EXPECT_EQ(destructions, 2);
}

TEST_F(TableauxTypes, TheSortHandlesLargeInputsWithoutDeepRecursion)
{
  std::mt19937 alea(12345);
  std::vector<Integer> valeurs(50000);
  for (Integer& v : valeurs)
    v = static_cast<Integer>(alea() % 20000);
  Possede<TArrayOfInteger> t = CreerPossede<TArrayOfInteger>(static_cast<Integer>(valeurs.size()), 100);
  t->AjouterTableau(valeurs);
  t->Trier(1, nullptr);
  std::sort(valeurs.begin(), valeurs.end(), std::greater<>());
  EXPECT_EQ(Contenu(*t), valeurs);
  EXPECT_TRUE(t->GetTrie());

  // Equal elements make every partition one element shorter than the last:
  // a recursive sort and a recursive removal would go as deep as the count.
  constexpr Integer n = 3000;
  Possede<TArrayOfInteger> egaux = CreerPossede<TArrayOfInteger>(n + 1, 100);
  egaux->AjouterTableau(std::vector<Integer>(n, 4));
  egaux->Ajouter(1);
  Integer enleves = 0;
  SurPetitePile([&] {
    egaux->SetToujoursTrie(true);
    enleves = egaux->Enlever(4, -1);
  });
  EXPECT_EQ(enleves, n);
  EXPECT_EQ(Contenu(*egaux), (std::vector<Integer>{1}));
}

TEST_F(TableauxTypes, ParameterOperationsExchangeValuesOfTheElementTypeOnly)
{
  Possede<TArrayOfString> t = CreerPossede<TArrayOfString>(0, 100);
  Intf<ICustomParametre> p(Creer<TParametreString>(u"P", u"b"));
  TCustomParametre* parametre = p->GetObjet();
  EXPECT_EQ(t->AjouterParametre(parametre), 0);
  t->InsererParametre(parametre, 0);
  static_cast<TParametreString*>(parametre)->SetValeur(u"c");
  t->SetElementParametre(1, parametre);
  EXPECT_EQ(Contenu(*t), (std::vector<String>{u"b", u"c"}));
  Integer position = 0;
  EXPECT_TRUE(t->RechercherParametre(parametre, 0, nullptr, position, 0, true));
  EXPECT_EQ(position, 1);
  t->GetElementParametre(0, parametre);
  EXPECT_EQ(static_cast<TParametreString*>(parametre)->GetValeur(), u"b");
  t->GetElementParametre(5, parametre);
  EXPECT_EQ(static_cast<TParametreString*>(parametre)->GetValeur(), u"");
  EXPECT_EQ(t->EnleverParametre(parametre, -1), 0);

  Intf<ICustomParametre> entier(Creer<TParametreInteger>(u"N", 1));
  EXPECT_THROW(t->AjouterParametre(entier->GetObjet()), EInvalidCast);
  EXPECT_THROW(t->SetElementParametre(0, nullptr), EInvalidCast);
  EXPECT_EQ(t->NombreElements(), 2);
}

TEST_F(TableauxTypes, TheIteratorWalksTheCurrentElements)
{
  Possede<TArrayOfString> t = CreerPossede<TArrayOfString>(100, 100);
  t->AjouterTableau({u"un", u"deux"});
  auto it = t->GetEnumerator();
  std::vector<String> vus;
  while (it->MoveNext())
  {
    vus.push_back(it->GetCurrent());
    if (vus.size() == 1)
      t->Ajouter(u"trois");
  }
  EXPECT_EQ(vus, (std::vector<String>{u"un", u"deux", u"trois"}));
}

TEST_F(TableauxTypes, TheTraceShowsAttributesParameterAndElementsUnlessDisabled)
{
  Possede<TArrayOfInteger> t = CreerPossede<TArrayOfInteger>(0, 100);
  t->Ajouter(7);
  Possede<TTraceurTexte> traceur = CreerPossede<TTraceurTexte>();
  const String attendu = u"TArrayOfInteger\r\n"
                         u"  NombreElements = 1\r\n"
                         u"  Taille = 100\r\n"
                         u"  IncrementTaille = 100\r\n"
                         u"  LibererElements = 0\r\n"
                         u"  Trie = 0\r\n"
                         u"  ModeComparaison = 0\r\n"
                         u"  ToujoursTrie = 0\r\n"
                         u"  DoublonsAutorises = 1\r\n"
                         u"  ParamComparaison\r\n"
                         u"    TOBJECT\r\n"
                         u"      Valeur = $00000000\r\n"
                         u"      NIL\r\n"
                         u"  Elements\r\n"
                         u"    0\r\n"
                         u"      INTEGER\r\n"
                         u"        Valeur = 7\r\n";
  EXPECT_EQ(U8(t->Tracer(false, traceur.get())), U8(attendu));

  Intf<ITracable> tracable(static_cast<ITracable*>(t.get()));
  tracable->SetTraceActive(false);
  EXPECT_EQ(tracable->TracerAttributs(traceur.get()), u"");
  EXPECT_EQ(tracable->TracerElements(true, traceur.get()), u"");
  EXPECT_EQ(tracable->Tracer(true, traceur.get()), u"");
  EXPECT_EQ(tracable->TraceDebug(), u"");
}

TEST_F(TableauxTypes, EachClassHasItsFactoriesAndTheFirstClassOfATypeKeepsIt)
{
  Intf<IMetaInfoClasse> classe = TArrayOfDuree::DeclarerMetaInfoClasse();
  ASSERT_TRUE(classe);
  Possede<TObject> cree(classe.Query<IInstanciateur>()->Instancier());
  ASSERT_EQ(cree->ClassType(), &TArrayOfDuree::InfoClasse);
  EXPECT_EQ(static_cast<TCustomArray*>(cree.get())->GetIncrementTaille(), 100);
  Possede<TCustomArray> dimensionne(classe.Query<IInstanciateurArray>()->Creer(5, 10));
  EXPECT_EQ(dimensionne->Taille(), 5);
  EXPECT_EQ(dimensionne->GetIncrementTaille(), 10);
  EXPECT_EQ(classe.Query<IAvecMetaInfoTypeElements>()->GetMetaInfo(), TMethodesDuree::DeclarerMetaInfo());
  EXPECT_EQ(TMethodesDuree::DeclarerMetaInfo().Query<IAvecClasseArray>()->GetMetaInfoClasse(), classe);

  // Article numbers came first among the cardinal arrays.
  EXPECT_EQ(TMethodesCardinal::DeclarerMetaInfo().Query<IAvecClasseArray>()->GetMetaInfoClasse(),
            TArrayOfNumero::DeclarerMetaInfoClasse());
  EXPECT_EQ(TArrayOfCardinal::DeclarerMetaInfoClasse().Query<IAvecMetaInfoTypeElements>()->GetMetaInfo(),
            TMethodesCardinal::DeclarerMetaInfo());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"tarrayofstring"), TArrayOfString::DeclarerMetaInfoClasse());
}
