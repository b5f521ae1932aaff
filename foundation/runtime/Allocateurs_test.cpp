#include "foundation/runtime/Allocateurs.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <vector>

namespace {
std::vector<Integer> TaillesBlocs(const TAllocateurParBloc& a)
{
  std::vector<Integer> tailles;
  for (TypePtrBlocMemoire b = a.DernierBloc(); b; b = b->BlocPrecedent)
    tailles.insert(tailles.begin(), b->NbElems);
  return tailles;
}

Boolean DansBloc(const TypeBlocMemoire* bloc, const void* element, std::size_t pas)
{
  auto* debut = static_cast<const Byte*>(bloc->Adresse);
  auto* e = static_cast<const Byte*>(element);
  return e >= debut && e < debut + pas * bloc->NbElems && (e - debut) % pas == 0;
}

Boolean Aligne(const void* p, std::size_t alignement)
{
  return reinterpret_cast<std::uintptr_t>(p) % alignement == 0;
}

// Counts constructions and destructions, and carries a heap string so that
// a skipped destructor also shows as a leak under the sanitizers.
struct TCompte
{
  static inline int Constructions = 0;
  static inline int Destructions = 0;
  static inline bool EchouerConstruction = false;
  static void Raz()
  {
    Constructions = Destructions = 0;
    EchouerConstruction = false;
  }

  TCompte()
  {
    if (EchouerConstruction)
      throw std::runtime_error("construction refused");
    ++Constructions;
  }
  ~TCompte() { ++Destructions; }

  String Nom = u"un nom bien trop long pour tenir dans le tampon court d'une chaîne";
  Integer Valeur = 0;
};

struct alignas(64) TSurAligne
{
  static inline int Vivants = 0;
  TSurAligne() { ++Vivants; }
  ~TSurAligne() { --Vivants; }
  double Donnees[3] = {};
};

// Trivially destructible: no destructor, no owner slot.
struct TBrut
{
  Integer A;
  Int64 B;
  Byte C[5];
};

class TNoeud : public TObject
{
  XI_DECLARER_CLASSE(TNoeud, TObject)
  TNoeud() { ++Vivants; }
  ~TNoeud() override { --Vivants; }
  static inline int Vivants = 0;
  TNoeud* Suivant = nullptr;
  Cardinal Numero = 0;
};
} // namespace

TEST(AllocateurParBloc, ThreeAllocationsOfTwoElementBlocksMakeBlocksOfTwoAndFour)
{
  TAllocateurParBloc a(8, 2);
  void* e1 = a.Allouer();
  void* e2 = a.Allouer();
  void* e3 = a.Allouer();
  ASSERT_EQ(TaillesBlocs(a), (std::vector<Integer>{2, 4}));
  EXPECT_EQ(a.NbElemsAlloues(), 3);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 7);

  // Fresh elements are handed out in address order within a block.
  const TypeBlocMemoire* premier = a.DernierBloc()->BlocPrecedent;
  EXPECT_EQ(e1, premier->Adresse);
  EXPECT_GT(e2, e1);
  EXPECT_TRUE(DansBloc(premier, e2, static_cast<const Byte*>(e2) - static_cast<const Byte*>(e1)));
  EXPECT_EQ(e3, a.DernierBloc()->Adresse);

  a.Liberer(e2);
  EXPECT_EQ(a.NbElemsAlloues(), 2);
  EXPECT_EQ(a.Allouer(), e2);
  EXPECT_EQ(a.NbElemsAlloues(), 3);
}

TEST(AllocateurParBloc, ReleasedElementsComeBackLastReleasedFirstBeforeAnyFreshOne)
{
  TAllocateurParBloc a(16, 10);
  std::vector<void*> e;
  for (int i = 0; i < 5; ++i)
    e.push_back(a.Allouer());
  a.Liberer(e[1]);
  a.Liberer(e[3]);
  a.Liberer(e[0]);
  EXPECT_EQ(a.Allouer(), e[0]);
  EXPECT_EQ(a.Allouer(), e[3]);
  EXPECT_EQ(a.Allouer(), e[1]);
  void* frais = a.Allouer();
  EXPECT_EQ(static_cast<Byte*>(frais) - static_cast<Byte*>(e[4]), static_cast<Byte*>(e[4]) - static_cast<Byte*>(e[3]));
  EXPECT_EQ(TaillesBlocs(a).size(), 1u);
}

TEST(AllocateurParBloc, BlocksGrowByHalfAndEveryElementIsDistinctAndAligned)
{
  TAllocateurParBloc a(20, 100);
  std::set<void*> vus;
  for (int i = 0; i < 100 + 151 + 227 + 1; ++i)
  {
    void* e = a.Allouer();
    EXPECT_TRUE(Aligne(e, alignof(std::max_align_t)));
    EXPECT_TRUE(vus.insert(e).second);
    // Writing the whole element must stay inside its block (sanitizers).
    std::memset(e, 0xAB, 20);
  }
  EXPECT_EQ(TaillesBlocs(a), (std::vector<Integer>{100, 151, 227, 341}));
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 512);
}

TEST(AllocateurParBloc, ClearStartsGrowthAgainFromTheInitialCount)
{
  TAllocateurParBloc a(8, 100);
  for (int i = 0; i < 101; ++i)
    a.Allouer();
  void* libere = a.Allouer();
  a.Liberer(libere);
  ASSERT_EQ(TaillesBlocs(a), (std::vector<Integer>{100, 151}));
  a.Clear();
  EXPECT_EQ(a.DernierBloc(), nullptr);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 100);
  // The free list went with the blocks: the next element is a fresh one.
  void* e = a.Allouer();
  EXPECT_EQ(TaillesBlocs(a), (std::vector<Integer>{100}));
  EXPECT_EQ(e, a.DernierBloc()->Adresse);
}

TEST(AllocateurParBloc, ReserverEnFinEnlargesElementsBeforeTheFirstBlockOnly)
{
  TAllocateurParBloc a(20, 4);
  EXPECT_EQ(a.ReserverEnFin(4), 20);
  EXPECT_EQ(a.TailleElement(), 24);
  void* e = a.Allouer();
  std::memset(e, 0xCD, 24);
  EXPECT_THROW(a.ReserverEnFin(4), EInvalidOperation);
  EXPECT_EQ(a.TailleElement(), 24);
  a.Clear();
  EXPECT_EQ(a.ReserverEnFin(8), 24);
}

TEST(AllocateurParBloc, ElementsHoldAtLeastAPointerAndNeverLessThanPointerAlignment)
{
  TAllocateurParBloc a(1, 3, 1);
  EXPECT_EQ(a.TailleElement(), static_cast<Integer>(sizeof(void*)));
  EXPECT_EQ(a.Alignement(), static_cast<Integer>(alignof(void*)));
  void* e1 = a.Allouer();
  void* e2 = a.Allouer();
  EXPECT_TRUE(Aligne(e1, alignof(void*)));
  EXPECT_TRUE(Aligne(e2, alignof(void*)));
  a.Liberer(e1);
  a.Liberer(e2);
  EXPECT_EQ(a.Allouer(), e2);
  EXPECT_EQ(a.Allouer(), e1);
}

TEST(AllocateurParBloc, InvalidArgumentsAreRefused)
{
  EXPECT_THROW(TAllocateurParBloc(-1, 10), EArgumentException);
  EXPECT_THROW(TAllocateurParBloc(8, 0), EArgumentException);
  EXPECT_THROW(TAllocateurParBloc(8, -5), EArgumentException);
  EXPECT_THROW(TAllocateurParBloc(8, 10, 24), EArgumentException);
  EXPECT_THROW(TAllocateurParBloc(8, 10, 0), EArgumentException);
  TAllocateurParBloc a(8, 10);
  EXPECT_THROW(a.ReserverEnFin(-1), EArgumentException);
  EXPECT_EQ(a.TailleElement(), 8);
}

TEST(AllocateurRawObjects, ConstructsEachInstanceOnceAndDestroysItOnce)
{
  TCompte::Raz();
  {
    TAllocateurRawObjects a(InfosInstance<TCompte>, 2, false);
    EXPECT_TRUE(a.CleanupNecessaire());
    EXPECT_GE(a.OffsetOwner(), static_cast<Integer>(sizeof(TCompte)));
    std::vector<TCompte*> objets;
    for (int i = 0; i < 10; ++i)
    {
      auto* o = static_cast<TCompte*>(a.AllouerObjet());
      o->Valeur = i;
      o->Nom += u'!';
      objets.push_back(o);
    }
    EXPECT_EQ(TCompte::Constructions, 10);
    EXPECT_EQ(TaillesBlocs(a), (std::vector<Integer>{2, 4, 7}));

    a.DetruireObjet(objets[4]);
    a.DetruireObjet(objets[7]);
    EXPECT_EQ(TCompte::Destructions, 2);
    EXPECT_EQ(a.NbElemsAlloues(), 8);

    // Reuse places a fresh instance, last released first.
    auto* r = static_cast<TCompte*>(a.AllouerObjet());
    EXPECT_EQ(r, objets[7]);
    EXPECT_EQ(r->Valeur, 0);
    EXPECT_EQ(TCompte::Constructions, 11);
    a.DetruireObjet(nullptr);
    EXPECT_EQ(TCompte::Destructions, 2);
  }
  // The allocator's destruction destroys the 9 instances still live.
  EXPECT_EQ(TCompte::Destructions, 11);
}

TEST(AllocateurRawObjects, ClearDestroysEveryLiveInstanceAcrossBlocks)
{
  TCompte::Raz();
  TAllocateurRawObjects a(InfosInstance<TCompte>, 3, false);
  std::vector<void*> objets;
  for (int i = 0; i < 3; ++i)
    objets.push_back(a.AllouerObjet());
  a.Clear();
  EXPECT_EQ(TCompte::Destructions, 3);
  EXPECT_EQ(a.NbElemsAlloues(), 0);

  // Live and released instances mixed over several blocks, the last one
  // partly handed out: only the live ones are destroyed.
  objets.clear();
  for (int i = 0; i < 12; ++i)
    objets.push_back(a.AllouerObjet());
  ASSERT_EQ(TaillesBlocs(a), (std::vector<Integer>{3, 5, 8}));
  a.DetruireObjet(objets[0]);
  a.DetruireObjet(objets[5]);
  a.DetruireObjet(objets[11]);
  TCompte::Raz();
  a.Clear();
  EXPECT_EQ(TCompte::Destructions, 9);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 3);
  EXPECT_EQ(a.DernierBloc(), nullptr);
}

TEST(AllocateurRawObjects, OverAlignedInstancesAreAlignedInEveryBlock)
{
  TSurAligne::Vivants = 0;
  TAllocateurRawObjects a(InfosInstance<TSurAligne>, 2, true);
  EXPECT_EQ(a.Alignement(), 64);
  std::vector<void*> objets;
  for (int i = 0; i < 20; ++i)
  {
    void* o = a.AllouerObjet();
    EXPECT_TRUE(Aligne(o, 64)) << i;
    objets.push_back(o);
  }
  for (void* o : objets)
    a.DetruireObjet(o);
  for (int i = 0; i < 20; ++i)
    EXPECT_TRUE(Aligne(a.AllouerObjet(), 64));
  EXPECT_EQ(TSurAligne::Vivants, 20);
  a.Clear();
  EXPECT_EQ(TSurAligne::Vivants, 0);
}

TEST(AllocateurRawObjects, TrivialTypesAreValueInitialisedAndNeedNoOwnerSlot)
{
  TAllocateurRawObjects a(InfosInstance<TBrut>, 4, false);
  EXPECT_FALSE(a.CleanupNecessaire());
  EXPECT_EQ(a.OffsetOwner(), 0);
  EXPECT_EQ(a.InfosClasse().Classe, nullptr);
  auto* o = static_cast<TBrut*>(a.AllouerObjet());
  o->A = 7;
  o->B = -1;
  o->C[4] = 9;
  a.DetruireObjet(o);
  auto* r = static_cast<TBrut*>(a.AllouerObjet());
  ASSERT_EQ(r, o);
  EXPECT_EQ(r->A, 0);
  EXPECT_EQ(r->B, 0);
  EXPECT_EQ(r->C[4], 0);
  a.Clear();
  EXPECT_EQ(a.NbElemsAlloues(), 0);
}

TEST(AllocateurRawObjects, ObjectsOfTheClassFamilyKeepTheirClass)
{
  TNoeud::Vivants = 0;
  {
    TAllocateurRawObjects a(InfosInstance<TNoeud>, 20, false);
    EXPECT_EQ(a.InfosClasse().Classe, &TNoeud::InfoClasse);
    TNoeud* tete = nullptr;
    for (Cardinal i = 1; i <= 30; ++i)
    {
      auto* n = static_cast<TNoeud*>(a.AllouerObjet());
      EXPECT_EQ(n->Suivant, nullptr);
      n->Numero = i;
      n->Suivant = tete;
      tete = n;
    }
    EXPECT_EQ(tete->ClassType(), &TNoeud::InfoClasse);
    EXPECT_TRUE(tete->InheritsFrom(&TObject::InfoClasse));
    EXPECT_EQ(tete->Suivant->Numero, 29u);
    EXPECT_EQ(TNoeud::Vivants, 30);
  }
  EXPECT_EQ(TNoeud::Vivants, 0);
}

TEST(AllocateurRawObjects, FailedConstructionGivesTheElementBack)
{
  TCompte::Raz();
  TAllocateurRawObjects a(InfosInstance<TCompte>, 4, false);
  void* premier = a.AllouerObjet();
  a.DetruireObjet(premier);
  TCompte::EchouerConstruction = true;
  EXPECT_THROW(a.AllouerObjet(), std::runtime_error);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  TCompte::EchouerConstruction = false;
  EXPECT_EQ(a.AllouerObjet(), premier);
  a.Clear();
  EXPECT_EQ(TCompte::Constructions, TCompte::Destructions);
}

#ifndef NDEBUG
TEST(AllocateurRawObjectsDeathTest, DestroyingTwiceIsCaught)
{
  EXPECT_DEATH(
    {
      TAllocateurRawObjects a(InfosInstance<TCompte>, 4, true);
      void* o = a.AllouerObjet();
      a.AllouerObjet();
      a.DetruireObjet(o);
      a.DetruireObjet(o);
    },
    "destroyed twice");
}
#endif
