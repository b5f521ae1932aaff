#include "foundation/containers/Associations.h"

#include "foundation/containers/Conteneurs_test.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {
constexpr Cardinal Defaut = 0xFFFFFFFFu;

// Reads the slots and checks every invariant of the indexes.
template <class TAssociation>
class TAvecEmplacements : public TAssociation
{
public:
  using TAssociation::TAssociation;
  using typename TAssociation::TypeCouple;

  Integer EmplacementDe(Cardinal ACle)
  {
    Integer pos;
    return this->ChercherClef(ACle, pos) ? this->FIndexParClef[pos] : -1;
  }
  Integer NbEmplacements() const { return this->FNbEmplacements; }
  std::size_t LongueurCouples() const { return this->FCouples.size(); }
  Integer LongueurIndexParClef() const { return this->FIndexParClef.Nombre(); }

  void VerifierInvariants() const
  {
    const Integer n = this->FNbCouples;
    const Integer e = this->FNbEmplacements;
    ASSERT_LE(n, e);
    std::vector<int> vus(static_cast<std::size_t>(e), 0);
    if constexpr (TAssociation::ClesEnLigne)
    {
      ASSERT_EQ(this->FClesParClef.Nombre(), n);
    }
    for (Integer i = 0; i < n; ++i)
    {
      const Integer s = this->FIndexParClef[i];
      ASSERT_TRUE(s >= 0 && s < e);
      ++vus[static_cast<std::size_t>(s)];
      const TypeCouple& c = this->FCouples[static_cast<std::size_t>(s)];
      EXPECT_NE(c.Valeur, this->FValeurDefaut) << "a couple holds the default value";
      if constexpr (TAssociation::ClesEnLigne)
      {
        EXPECT_EQ(this->FClesParClef[i], c.Cle) << "the inline keys left the key index at " << i;
      }
      if (i > 0)
      {
        const TypeCouple& p = this->CoupleParClef(i - 1);
        if (this->FClefsUniques)
          EXPECT_LT(p.Cle, c.Cle);
        else
          EXPECT_LT(std::make_pair(p.Cle, p.Valeur), std::make_pair(c.Cle, c.Valeur));
      }
    }
    for (Integer t = 0; t < e - n; ++t)
    {
      const Integer s = this->FTrous[static_cast<std::size_t>(t)];
      ASSERT_TRUE(s >= 0 && s < e);
      ++vus[static_cast<std::size_t>(s)];
      EXPECT_EQ(this->FCouples[static_cast<std::size_t>(s)].Valeur, this->FValeurDefaut) << "a free slot holds a value";
    }
    for (int v : vus)
      EXPECT_EQ(v, 1) << "a slot is missing or listed twice";
    if (!this->FAvecIndexParValeur)
      return;
    std::vector<int> parValeur(static_cast<std::size_t>(e), 0);
    for (Integer i = 0; i < n; ++i)
    {
      const Integer s = this->FIndexParValeur[i];
      ASSERT_TRUE(s >= 0 && s < e);
      ++parValeur[static_cast<std::size_t>(s)];
      if (i > 0)
      {
        const TypeCouple& c = this->FCouples[static_cast<std::size_t>(s)];
        const TypeCouple& p = this->CoupleParValeur(i - 1);
        EXPECT_LT(std::make_pair(p.Valeur, p.Cle), std::make_pair(c.Valeur, c.Cle));
      }
    }
    for (Integer i = 0; i < n; ++i)
      EXPECT_EQ(parValeur[static_cast<std::size_t>(this->FIndexParClef[i])], 1);
  }
};

using TEssai = TAvecEmplacements<TAssociationCardinalCardinal>;
using TEssaiMulti = TAvecEmplacements<TMultiAssociationCardinalCardinal>;

template <class TAssociation>
std::vector<std::pair<Cardinal, Cardinal>> Couples(TAssociation& a)
{
  std::vector<std::pair<Cardinal, Cardinal>> r;
  Cardinal k, v;
  for (Boolean ok = a.PremierCouple(k, v); ok; ok = a.CoupleSuivant(k, v))
    r.emplace_back(k, v);
  return r;
}

template <class TAssociation>
std::vector<std::pair<Cardinal, Cardinal>> CouplesParValeur(TAssociation& a)
{
  std::vector<std::pair<Cardinal, Cardinal>> r;
  Cardinal k, v;
  for (Boolean ok = a.PremierCoupleParValeur(k, v); ok; ok = a.CoupleSuivantParValeur(k, v))
    r.emplace_back(k, v);
  return r;
}

template <class TAssociation>
std::vector<Cardinal> Clefs(TAssociation& a)
{
  std::vector<Cardinal> r;
  Cardinal k;
  for (Boolean ok = a.PremiereClef(k); ok; ok = a.ClefSuivante(k))
    r.push_back(k);
  return r;
}

template <class TAssociation>
std::vector<Cardinal> Valeurs(TAssociation& a)
{
  std::vector<Cardinal> r;
  Cardinal v;
  for (Boolean ok = a.PremiereValeur(v); ok; ok = a.ValeurSuivante(v))
    r.push_back(v);
  return r;
}

// Counts its destructions, so that a leak or a double release shows.
class TObjetCompte : public TObject
{
  XI_DECLARER_CLASSE(TObjetCompte, TObject)
  explicit TObjetCompte(int* ADestructions) : FDestructions(ADestructions) {}
  ~TObjetCompte() override { ++*FDestructions; }

private:
  int* FDestructions;
};

template <class F>
void AttendreOperationInvalide(F&& f, const TChaineRessource& AMessage)
{
  try
  {
    f();
    ADD_FAILURE() << "no EInvalidOperation raised";
  }
  catch (const EInvalidOperation& e)
  {
    EXPECT_EQ(e.Message(), String(AMessage.Texte));
  }
}
} // namespace

TEST(Associations, UneAssociationVideRepondLaValeurParDefaut)
{
  TEssai a(7, true);
  Cardinal k = 1, v = 2;
  EXPECT_EQ(a.GetValeur(3), 7u);
  EXPECT_FALSE(a.ExisteClef(3));
  EXPECT_EQ(a.NbClefs(), 0);
  EXPECT_FALSE(a.PremiereClef(k));
  EXPECT_FALSE(a.PremierCouple(k, v));
  EXPECT_FALSE(a.PremiereValeur(v));
  EXPECT_FALSE(a.PremierCoupleParValeur(k, v));
  EXPECT_FALSE(a.PremiereValeurDeClef(3, v));
  EXPECT_FALSE(a.PremiereClefDeValeur(3, k));
  EXPECT_FALSE(a.ClefDeValeur(3, k));
  EXPECT_FALSE(a.Parcourir([](Cardinal, Cardinal, void*) { return true; }, nullptr));
  EXPECT_EQ(a.RetirerClef(3), 0);
  EXPECT_EQ(a.AppliquerRetraits(), 0);
  // A next operation on a walk that was never started answers False.
  EXPECT_FALSE(a.ClefSuivante(k));
  EXPECT_FALSE(a.CoupleSuivant(k, v));
  EXPECT_FALSE(a.ValeurSuivante(v));
  EXPECT_FALSE(a.CoupleSuivantParValeur(k, v));
  EXPECT_FALSE(a.ValeurSuivanteDeClef(3, v));
  EXPECT_FALSE(a.ClefSuivanteDeValeur(3, k));
  EXPECT_EQ(k, 1u);
  EXPECT_EQ(v, 2u);
  // Storing the default value for an absent key takes no slot.
  a.SetValeur(3, 7);
  EXPECT_EQ(a.NbEmplacements(), 0);
}

TEST(Associations, StockerLaValeurParDefautRetireLaClef)
{
  for (Boolean avecIndex : {false, true})
  {
    SCOPED_TRACE(avecIndex ? "value index" : "no value index");
    TEssai a(Defaut, avecIndex);
    a.SetValeur(4, 10);
    a.SetValeur(2, 20);
    a.SetValeur(4, 30);
    a.SetValeur(2, 20);
    EXPECT_EQ(Couples(a), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 20}, {4, 30}}));
    EXPECT_EQ(a.NbClefs(), 2);
    if (avecIndex)
    {
      Cardinal k = 0;
      EXPECT_FALSE(a.ClefDeValeur(10, k));
      ASSERT_TRUE(a.ClefDeValeur(30, k));
      EXPECT_EQ(k, 4u);
    }
    a.SetValeur(4, Defaut);
    EXPECT_FALSE(a.ExisteClef(4));
    EXPECT_EQ(a.GetValeur(4), Defaut);
    EXPECT_EQ(Couples(a), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 20}}));
    a.VerifierInvariants();
  }
}

TEST(Associations, UneMultiAssociationParcourtClefsValeursEtCouples)
{
  TEssaiMulti a(0, true);
  a.SetAssocies(5, 9, true);
  a.SetAssocies(5, 3, true);
  a.SetAssocies(2, 7, true);
  a.SetAssocies(8, 3, true);
  a.SetAssocies(5, 3, true);
  a.VerifierInvariants();

  EXPECT_EQ(Clefs(a), (std::vector<Cardinal>{2, 5, 8}));
  EXPECT_EQ(Couples(a), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 7}, {5, 3}, {5, 9}, {8, 3}}));
  EXPECT_EQ(Valeurs(a), (std::vector<Cardinal>{3, 7, 9}));
  EXPECT_EQ(CouplesParValeur(a), (std::vector<std::pair<Cardinal, Cardinal>>{{5, 3}, {8, 3}, {2, 7}, {5, 9}}));
  EXPECT_TRUE(a.GetAssocies(5, 9));
  EXPECT_FALSE(a.GetAssocies(2, 9));
  // GetValeur of a multi-valued association: the key's smallest value.
  EXPECT_EQ(a.GetValeur(5), 3u);

  std::vector<Cardinal> valeursDe5;
  Cardinal v;
  for (Boolean ok = a.PremiereValeurDeClef(5, v); ok; ok = a.ValeurSuivanteDeClef(5, v))
    valeursDe5.push_back(v);
  EXPECT_EQ(valeursDe5, (std::vector<Cardinal>{3, 9}));

  std::vector<Cardinal> clefsDe3;
  Cardinal k;
  for (Boolean ok = a.PremiereClefDeValeur(3, k); ok; ok = a.ClefSuivanteDeValeur(3, k))
    clefsDe3.push_back(k);
  EXPECT_EQ(clefsDe3, (std::vector<Cardinal>{5, 8}));

  // Counting the keys stops the key walk.
  ASSERT_TRUE(a.PremiereClef(k));
  EXPECT_EQ(a.NbClefs(), 3);
  EXPECT_FALSE(a.ClefSuivante(k));

  a.SetAssocies(5, 9, false);
  a.SetAssocies(5, 4, false);
  EXPECT_EQ(Couples(a), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 7}, {5, 3}, {8, 3}}));
  // The default value as the value removes every couple of the key.
  a.SetAssocies(5, 9, true);
  a.SetAssocies(5, 0, true);
  EXPECT_EQ(Couples(a), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 7}, {8, 3}}));
  EXPECT_EQ(a.NbClefs(), 2);
  a.VerifierInvariants();
}

TEST(Associations, RetirerClefCompteLesCouplesRetires)
{
  TEssaiMulti a(0, true);
  for (Cardinal v : {4u, 1u, 6u})
    a.SetAssocies(3, v, true);
  a.SetAssocies(2, 1, true);
  a.SetAssocies(9, 1, true);
  EXPECT_EQ(a.RetirerClef(5), 0);
  EXPECT_EQ(a.RetirerClef(3), 3);
  EXPECT_EQ(Couples(a), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 1}, {9, 1}}));
  a.VerifierInvariants();
}

TEST(Associations, LesEmplacementsLibresSontReprisLeDernierLibereDAbord)
{
  TEssai a(0, true);
  for (Cardinal k : {10u, 20u, 30u, 40u})
    a.SetValeur(k, k + 1);
  EXPECT_EQ(a.EmplacementDe(10), 0);
  EXPECT_EQ(a.EmplacementDe(40), 3);
  a.SetValeur(20, 0);
  a.SetValeur(40, 0);
  EXPECT_EQ(a.NbEmplacements(), 4);

  a.SetValeur(35, 1);
  a.SetValeur(25, 1);
  a.SetValeur(45, 1);
  EXPECT_EQ(a.EmplacementDe(35), 3) << "the last freed slot comes first";
  EXPECT_EQ(a.EmplacementDe(25), 1);
  EXPECT_EQ(a.EmplacementDe(45), 4) << "a fresh slot once none is free";
  EXPECT_EQ(Clefs(a), (std::vector<Cardinal>{10, 25, 30, 35, 45}));
  a.VerifierInvariants();

  // Storage grows by 20 entries beyond what it needs.
  EXPECT_EQ(a.LongueurCouples(), 20u);
  for (Cardinal k = 100; k < 116; ++k)
    a.SetValeur(k, 1);
  EXPECT_EQ(a.LongueurCouples(), 40u);
  // The key index holds the couples alone, in blocks of its own.
  EXPECT_EQ(a.LongueurIndexParClef(), 21);

  a.Vider();
  a.SetValeur(7, 1);
  EXPECT_EQ(a.EmplacementDe(7), 0);
  EXPECT_EQ(a.LongueurCouples(), 40u) << "emptying keeps the capacity";
}

TEST(Associations, LesRetraitsDifferesSAppliquentApresLeParcours)
{
  TEssaiMulti a(0, true);
  for (Cardinal k = 1; k <= 6; ++k)
  {
    a.SetAssocies(k, k * 10, true);
    a.SetAssocies(k, k * 10 + 1, true);
  }
  std::vector<std::pair<Cardinal, Cardinal>> vus;
  Cardinal k, v;
  for (Boolean ok = a.PremierCouple(k, v); ok; ok = a.CoupleSuivant(k, v))
  {
    vus.emplace_back(k, v);
    if (k % 2 == 0 && v % 2 == 1)
      a.RetirerPlusTard(k, v);
  }
  EXPECT_EQ(vus.size(), 12u) << "recording a removal leaves the walk alone";
  a.RetirerPlusTard(5, 0);  // every couple of key 5
  a.RetirerPlusTard(1, 99); // absent: counts nothing
  a.RetirerPlusTard(2, 21); // recorded twice: removed once
  EXPECT_EQ(Couples(a).size(), 12u);
  EXPECT_EQ(a.AppliquerRetraits(), 5);
  EXPECT_EQ(Couples(a), (std::vector<std::pair<Cardinal, Cardinal>>{
                          {1, 10}, {1, 11}, {2, 20}, {3, 30}, {3, 31}, {4, 40}, {6, 60}}));
  EXPECT_EQ(a.AppliquerRetraits(), 0) << "the recorded removals are forgotten once applied";

  a.RetirerPlusTard(1, 10);
  a.AnnulerRetraits();
  EXPECT_EQ(a.AppliquerRetraits(), 0);
  EXPECT_TRUE(a.GetAssocies(1, 10));
  a.VerifierInvariants();
}

// An object shared by two keys of an owning association is released once,
// when its last couple goes, with or without the value index.
TEST(Associations, UnObjetPartageEstLibereUneSeuleFois)
{
  for (Boolean avecIndex : {true, false})
  {
    SCOPED_TRACE(avecIndex ? "value index" : "no value index");
    int detruits = 0;
    {
      Possede<TAssociationCardinalObjet> a = CreerPossede<TAssociationCardinalObjet>(true, avecIndex);
      TObjetCompte* partage = Creer<TObjetCompte>(&detruits);
      a->SetValeur(1, partage);
      a->SetValeur(2, partage);
      a->SetValeur(3, Creer<TObjetCompte>(&detruits));
      a->SetValeur(1, nullptr);
      EXPECT_EQ(detruits, 0);
      EXPECT_EQ(a->GetValeur(2), partage);
      a->SetValeur(2, nullptr);
      EXPECT_EQ(detruits, 1);
      a->RetirerClef(3);
      EXPECT_EQ(detruits, 2);

      TObjetCompte* autre = Creer<TObjetCompte>(&detruits);
      a->SetValeur(4, autre);
      a->SetValeur(5, autre);
      a->SetValeur(6, autre);
      a->SetValeur(7, Creer<TObjetCompte>(&detruits));
      a->Vider();
      EXPECT_EQ(detruits, 4);
      EXPECT_EQ(a->GetValeur(4), nullptr);

      a->SetValeur(8, Creer<TObjetCompte>(&detruits));
      a->SetValeur(9, a->GetValeur(8));
    }
    EXPECT_EQ(detruits, 5) << "the association's destruction releases what it still holds";
  }
}

TEST(Associations, UneMultiAssociationProprietaireLibereChaqueObjetUneFois)
{
  int detruits = 0;
  {
    TMultiAssociationCardinalObjet a(true, false);
    TObjetCompte* o1 = Creer<TObjetCompte>(&detruits);
    TObjetCompte* o2 = Creer<TObjetCompte>(&detruits);
    a.SetAssocies(1, o1, true);
    a.SetAssocies(1, o2, true);
    a.SetAssocies(2, o1, true);
    a.RetirerPlusTard(1, nullptr);
    EXPECT_EQ(a.AppliquerRetraits(), 2);
    EXPECT_EQ(detruits, 1) << "o2 goes, o1 is still held by key 2";
  }
  EXPECT_EQ(detruits, 2);
}

TEST(Associations, RemplacerUneValeurNeLibereNiExtraire)
{
  int detruits = 0;
  TObjetCompte* ancien = Creer<TObjetCompte>(&detruits);
  TObjetCompte* nouveau = Creer<TObjetCompte>(&detruits);
  {
    TAssociationStringObject a(true, false);
    a.SetValeur(u"x", ancien);
    a.SetValeur(u"x", nouveau);
    EXPECT_EQ(detruits, 0) << "a replaced value stays its caller's to free";
    EXPECT_FALSE(a.Extraire(u"x", ancien));
    EXPECT_TRUE(a.Extraire(u"x", nouveau));
    EXPECT_FALSE(a.ExisteClef(u"x"));
    EXPECT_EQ(detruits, 0);
    // Ownership is back after the extraction.
    a.SetValeur(u"y", Creer<TObjetCompte>(&detruits));
    a.SetValeur(u"y", nullptr);
    EXPECT_EQ(detruits, 1);
  }
  Liberer(ancien);
  Liberer(nouveau);
  EXPECT_EQ(detruits, 3);
}

TEST(Associations, CopierDesObjetsVersUnProprietaireEstRefuse)
{
  int detruits = 0;
  {
    TAssociationCardinalObjet proprietaire(true, true);
    TAssociationCardinalObjet autreProprietaire(true, true);
    TAssociationCardinalObjet emprunteur(false, false);
    TObjetCompte* o = Creer<TObjetCompte>(&detruits);
    proprietaire.SetValeur(1, o);
    autreProprietaire.SetValeur(2, Creer<TObjetCompte>(&detruits));
    emprunteur.SetValeur(3, o);

    AttendreOperationInvalide([&] { autreProprietaire.Assigner(proprietaire); }, RS_AssociationCopieVersProprietaire);
    AttendreOperationInvalide([&] { proprietaire.Assigner(emprunteur); }, RS_AssociationCopieVersProprietaire);
    AttendreOperationInvalide([&] { autreProprietaire.AjouterAssociation(proprietaire); },
                              RS_AssociationDeuxProprietaires);
    EXPECT_EQ(detruits, 0) << "a refused copy changes nothing";
    EXPECT_EQ(proprietaire.GetValeur(1), o);
    EXPECT_FALSE(autreProprietaire.ExisteClef(1));
    EXPECT_TRUE(autreProprietaire.ExisteClef(2));

    // Copying into an association that does not own its values leaves one owner.
    TAssociationCardinalObjet copie(false, true);
    copie.Assigner(proprietaire);
    EXPECT_EQ(copie.GetValeur(1), o);
    copie.Vider();
    EXPECT_EQ(detruits, 0);
    EXPECT_TRUE(emprunteur.AjouterAssociation(proprietaire));
    EXPECT_EQ(emprunteur.GetValeur(1), o);
  }
  EXPECT_EQ(detruits, 2);
}

TEST(Associations, UnProprietairePrendLesObjetsDUneAssociationQuiNeLesPossedePas)
{
  int detruits = 0;
  {
    TAssociationCardinalObjet proprietaire(true, false);
    {
      TMultiAssociationCardinalObjet recueil(false, false);
      recueil.SetAssocies(1, Creer<TObjetCompte>(&detruits), true);
      recueil.SetAssocies(1, Creer<TObjetCompte>(&detruits), true);
      recueil.SetAssocies(2, Creer<TObjetCompte>(&detruits), true);
      TMultiAssociationCardinalObjet multi(true, false);
      EXPECT_TRUE(multi.AjouterAssociation(recueil));
      Cardinal k;
      TObject* o;
      for (Boolean ok = recueil.PremierCouple(k, o); ok; ok = recueil.CoupleSuivant(k, o))
        multi.SetAssocies(k, o, false);
      EXPECT_EQ(detruits, 3) << "the owning association released what it took";
    }
    TAssociationCardinalObjet source(false, false);
    TObjetCompte* a = Creer<TObjetCompte>(&detruits);
    TObjetCompte* b = Creer<TObjetCompte>(&detruits);
    TObjetCompte* c = Creer<TObjetCompte>(&detruits);
    source.SetValeur(1, a);
    source.SetValeur(4, b);
    source.SetValeur(6, c);
    TObjetCompte* x = Creer<TObjetCompte>(&detruits);
    proprietaire.SetValeur(4, x);
    // Key 4 holds another object: the walk stops there, key 1 is kept.
    EXPECT_FALSE(proprietaire.AjouterAssociation(source));
    EXPECT_EQ(proprietaire.GetValeur(1), a);
    EXPECT_EQ(proprietaire.GetValeur(4), x);
    EXPECT_FALSE(proprietaire.ExisteClef(6));
    proprietaire.SetValeur(4, nullptr);
    proprietaire.SetValeur(4, b);
    EXPECT_TRUE(proprietaire.AjouterAssociation(source)) << "a key holding the same object goes on";
    EXPECT_EQ(proprietaire.GetValeur(6), c);
    EXPECT_EQ(detruits, 4);
  }
  EXPECT_EQ(detruits, 7);
}

TEST(Associations, AssignerCopieLesCouplesEtLesEmplacements)
{
  TEssai source(Defaut, false);
  for (Cardinal k : {5u, 1u, 9u, 3u})
    source.SetValeur(k, 100 - k);
  source.SetValeur(9, Defaut);
  source.RetirerPlusTard(1, 99);

  TEssai copie(Defaut, true);
  copie.SetValeur(42, 1);
  copie.Assigner(source);
  copie.VerifierInvariants();
  EXPECT_EQ(Couples(copie), Couples(source));
  EXPECT_EQ(copie.NbEmplacements(), 4);
  // The value index this copy keeps is built although the source has none.
  EXPECT_EQ(CouplesParValeur(copie), (std::vector<std::pair<Cardinal, Cardinal>>{{5, 95}, {3, 97}, {1, 99}}));
  EXPECT_EQ(copie.AppliquerRetraits(), 0) << "recorded removals are not copied";

  copie.SetValeur(7, 1);
  EXPECT_EQ(copie.EmplacementDe(7), 2) << "the free slots come with the copy";
  source.SetValeur(5, Defaut);
  EXPECT_EQ(copie.GetValeur(5), 95u);

  copie.Assigner(copie);
  EXPECT_EQ(copie.NbClefs(), 4) << "assigning an association to itself changes nothing";

  TMultiAssociationCardinalCardinal multi(Defaut, false);
  multi.SetAssocies(1, 1, true);
  try
  {
    copie.Assigner(multi);
    ADD_FAILURE() << "no EInvalidOperation raised";
  }
  catch (const EInvalidOperation& e)
  {
    EXPECT_EQ(e.Message(), u"Copie refusée : une association TAssociationCardinalCardinal ne reçoit pas une "
                           u"TMultiAssociationCardinalCardinal");
  }
  EXPECT_EQ(copie.NbClefs(), 4);
}

TEST(Associations, LesLimitesDeLAppelantSontVerifiees)
{
  TEssai a(0, false);
  a.SetValeur(3, 1);
  a.SetValeur(1, 2);
  EXPECT_EQ(a.ClefDIndice(0), 1u);
  EXPECT_EQ(a.ClefDIndice(1), 3u);
  AttendreErreurEtendue([&] { a.ClefDIndice(2); });
  AttendreErreurEtendue([&] { a.ClefDIndice(-1); });

  Cardinal k, v;
  AttendreOperationInvalide([&] { a.PremiereValeur(v); }, RS_AssociationSansIndexParValeur);
  AttendreOperationInvalide([&] { a.PremierCoupleParValeur(k, v); }, RS_AssociationSansIndexParValeur);
  AttendreOperationInvalide([&] { a.ClefDeValeur(1, k); }, RS_AssociationSansIndexParValeur);
  AttendreOperationInvalide([&] { a.PremiereClefDeValeur(1, k); }, RS_AssociationSansIndexParValeur);

  // Setting a second value through the multi-valued form is refused; the
  // cases that keep one value per key work.
  AttendreOperationInvalide([&] { a.SetAssocies(3, 5, true); }, RS_AssociationSecondeValeur);
  a.SetAssocies(3, 1, true);
  a.SetAssocies(4, 6, true);
  EXPECT_EQ(a.GetValeur(4), 6u);
  EXPECT_TRUE(a.GetAssocies(4, 6));
  a.SetAssocies(4, 6, false);
  EXPECT_FALSE(a.ExisteClef(4));

  TMultiAssociationCardinalCardinal multi(0, false);
  AttendreOperationInvalide([&] { multi.SetValeur(1, 1); }, RS_AssociationSetValeurMultiple);

  try
  {
    a.Parcourir({}, nullptr);
    ADD_FAILURE() << "no EArgumentException raised";
  }
  catch (const EArgumentException&)
  {
  }

  // A walk that has ended stays ended.
  ASSERT_TRUE(a.PremiereClef(k));
  ASSERT_TRUE(a.ClefSuivante(k));
  EXPECT_FALSE(a.ClefSuivante(k));
  EXPECT_FALSE(a.ClefSuivante(k));
}

TEST(Associations, ParcourirSArreteAuPremierVrai)
{
  TAssociationCardinalCardinal a(0, false);
  for (Cardinal k = 1; k <= 5; ++k)
    a.SetValeur(k, k * k);
  std::vector<Cardinal> vus;
  int param = 0;
  EXPECT_TRUE(a.Parcourir(
    [&](Cardinal k, Cardinal v, void* p) {
      EXPECT_EQ(p, &param);
      vus.push_back(k);
      return v > 8;
    },
    &param));
  EXPECT_EQ(vus, (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_FALSE(a.Parcourir([](Cardinal, Cardinal, void*) { return false; }, nullptr));
}

TEST(Associations, LesChainesSeRangentParUniteDeCode)
{
  TAssociationStringCardinal a(0, true);
  for (const char16_t* s : {u"b", u"ab", u"a", u"A", u"\u00e9", u"B"})
    a.SetValeur(s, 1);
  std::vector<String> clefs;
  String k;
  for (Boolean ok = a.PremiereClef(k); ok; ok = a.ClefSuivante(k))
    clefs.push_back(k);
  EXPECT_EQ(clefs, (std::vector<String>{u"A", u"B", u"a", u"ab", u"b", u"\u00e9"}));
  EXPECT_EQ(a.GetValeur(u"ab"), 1u);
  EXPECT_EQ(a.GetValeur(u"AB"), 0u);
  String trouvee;
  ASSERT_TRUE(a.ClefDeValeur(1, trouvee));
  EXPECT_EQ(trouvee, u"A");
}

TEST(Associations, ReferencesDeClassesEtDObjets)
{
  TAssociationClasseClasse classes;
  classes.SetValeur(&TObjetCompte::InfoClasse, &TObjetInterfacable::InfoClasse);
  EXPECT_EQ(classes.GetValeur(&TObjetCompte::InfoClasse), &TObjetInterfacable::InfoClasse);
  EXPECT_EQ(classes.GetValeur(&TObjetInterfacable::InfoClasse), &TObject::InfoClasse);
  classes.SetValeur(&TObjetCompte::InfoClasse, &TObject::InfoClasse);
  EXPECT_EQ(classes.NbClefs(), 0) << "the root class stands for none";

  int detruits = 0;
  TObjetCompte o1(&detruits), o2(&detruits);
  TAssociationObjetClasse objets;
  objets.SetValeur(&o2, o2.ClassType());
  objets.SetValeur(&o1, &TObject::InfoClasse);
  EXPECT_EQ(objets.GetValeur(&o2), &TObjetCompte::InfoClasse);
  EXPECT_FALSE(objets.ExisteClef(&o1));

  {
    TAssociationClasseObjet parClasse(true, false);
    parClasse.SetValeur(&TObjetCompte::InfoClasse, Creer<TObjetCompte>(&detruits));
    parClasse.SetValeur(&TObject::InfoClasse, Creer<TObjetCompte>(&detruits));
    // Classes come in the order of their addresses.
    const Boolean compteAvant = std::uintptr_t(&TObjetCompte::InfoClasse) < std::uintptr_t(&TObject::InfoClasse);
    TClass c;
    ASSERT_TRUE(parClasse.PremiereClef(c));
    EXPECT_EQ(c, compteAvant ? &TObjetCompte::InfoClasse : &TObject::InfoClasse);
    EXPECT_EQ(detruits, 0);
  }
  EXPECT_EQ(detruits, 2);
}

TEST(Associations, LesClassesSontNommeesCommeLeProgramme)
{
  struct TCas
  {
    Possede<TObject> Objet;
    const char16_t* Nom;
    const char16_t* Parent;
  };
  TCas cas[] = {
    {CreerPossede<TAssociationCardinalCardinal>(0u, false), u"TAssociationCardinalCardinal",
     u"TAssociationCardinalCardinal_BASE"},
    {CreerPossede<TMultiAssociationCardinalCardinal>(0u, false), u"TMultiAssociationCardinalCardinal",
     u"TAssociationCardinalCardinal_BASE"},
    {CreerPossede<TAssociationStringCardinal>(0u, false), u"TAssociationStringCardinal",
     u"TAssociationStringCardinal_BASE"},
    {CreerPossede<TAssociationClasseClasse>(), u"TAssociationClasseClasse", u"TAssociationClasseClasse_BASE"},
    {CreerPossede<TAssociationObjetClasse>(), u"TAssociationObjetClasse", u"TAssociationObjetClasse_BASE"},
    {CreerPossede<TAssociationStringObject>(false, false), u"TAssociationStringObject",
     u"TAssociationStringObject_BASE"},
    {CreerPossede<TAssociationCardinalObjet>(false, false), u"TAssociationCardinalObjet",
     u"TAssociationCardinalObjet_BASE"},
    {CreerPossede<TMultiAssociationCardinalObjet>(false, false), u"TMultiAssociationCardinalObjet",
     u"TAssociationCardinalObjet_BASE"},
    {CreerPossede<TAssociationClasseObjet>(false, false), u"TAssociationClasseObjet", u"TAssociationClasseObjet_BASE"},
  };
  for (const TCas& c : cas)
  {
    EXPECT_EQ(c.Objet->ClassName(), c.Nom);
    EXPECT_EQ(c.Objet->ClassType()->Parent->NomClasse(), c.Parent);
    EXPECT_EQ(c.Objet->ClassType()->Parent->Parent, &TObjetInterfacable::InfoClasse) << ChaineVersUtf8(c.Nom);
  }
}

// Random changes against a std::set of couples, checking every invariant;
// with many keys the indexes span several of their blocks.
TEST(Associations, SuitUnModeleSurDesChangementsAleatoires)
{
  for (Cardinal nbClefs : {200u, 4000u})
    for (Boolean multi : {false, true})
      for (Boolean avecIndex : {false, true})
      {
        SCOPED_TRACE(std::string(multi ? "multi" : "single") + (avecIndex ? ", value index, " : ", ") +
                     std::to_string(nbClefs) + " keys");
        std::mt19937 alea(multi * 2 + avecIndex + 17 + nbClefs);
        TEssai simple(0, avecIndex);
        TEssaiMulti plusieurs(0, avecIndex);
        TAssociationCardinalCardinal_BASE& a = multi ? static_cast<TAssociationCardinalCardinal_BASE&>(plusieurs)
                                                     : static_cast<TAssociationCardinalCardinal_BASE&>(simple);
        std::set<std::pair<Cardinal, Cardinal>> modele;
        for (int i = 0; i < 6000; ++i)
        {
          const Cardinal k = alea() % nbClefs;
          const Cardinal v = alea() % 8;
          switch (alea() % 6)
          {
          case 0:
            a.RetirerClef(k);
            modele.erase(modele.lower_bound({k, 0}), modele.upper_bound({k, 0xFFFFFFFFu}));
            break;
          case 1:
            a.RetirerPlusTard(k, v);
            if (alea() % 2 == 0)
            {
              a.AnnulerRetraits();
              break;
            }
            a.AppliquerRetraits();
            if (v == 0)
              modele.erase(modele.lower_bound({k, 0}), modele.upper_bound({k, 0xFFFFFFFFu}));
            else
              modele.erase({k, v});
            break;
          default:
            if (multi)
            {
              const Boolean associer = alea() % 3 != 0;
              a.SetAssocies(k, v, associer);
              if (v == 0)
                modele.erase(modele.lower_bound({k, 0}), modele.upper_bound({k, 0xFFFFFFFFu}));
              else if (associer)
                modele.insert({k, v});
              else
                modele.erase({k, v});
            }
            else
            {
              a.SetValeur(k, v);
              modele.erase(modele.lower_bound({k, 0}), modele.upper_bound({k, 0xFFFFFFFFu}));
              if (v != 0)
                modele.insert({k, v});
            }
          }
          if (i % 500 == 0)
          {
            if (multi)
              plusieurs.VerifierInvariants();
            else
              simple.VerifierInvariants();
          }
        }
        const std::vector<std::pair<Cardinal, Cardinal>> couples(modele.begin(), modele.end());
        EXPECT_EQ(Couples(a), couples);
        std::set<Cardinal> clefs;
        for (const auto& c : modele)
        {
          clefs.insert(c.first);
          EXPECT_TRUE(a.GetAssocies(c.first, c.second));
        }
        EXPECT_EQ(Clefs(a), std::vector<Cardinal>(clefs.begin(), clefs.end()));
        EXPECT_EQ(a.NbClefs(), static_cast<Integer>(clefs.size()));
        if (avecIndex)
        {
          std::vector<std::pair<Cardinal, Cardinal>> attendu;
          for (const auto& [k, v] : modele)
            attendu.emplace_back(v, k);
          std::sort(attendu.begin(), attendu.end());
          std::vector<std::pair<Cardinal, Cardinal>> lu;
          for (const auto& [k, v] : CouplesParValeur(a))
            lu.emplace_back(v, k);
          EXPECT_EQ(lu, attendu);
        }
      }
}
