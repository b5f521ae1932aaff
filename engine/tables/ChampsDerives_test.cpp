#include "engine/tables/ChampsDerives.h"

#include "engine/tables/IndexXi.h"
#include "engine/tables/TableXi_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
struct TypeLigneEssai
{
  String Nom;
  Integer Rang;
  Cardinal Parent;
  Integer Valeur;
  Boolean Visible;
};

const TDescriptionRecord& DecrireRecord(const TypeLigneEssai*)
{
  static const TDescriptionRecord d{"TypeLigneEssai",
                                    {Champ(u"Nom", &TypeLigneEssai::Nom), Champ(u"Rang", &TypeLigneEssai::Rang),
                                     Champ(u"Parent", &TypeLigneEssai::Parent),
                                     Champ(u"Valeur", &TypeLigneEssai::Valeur),
                                     Champ(u"Visible", &TypeLigneEssai::Visible)}};
  return d;
}

const TypeLigneEssai& Ligne(const void* AContenu)
{
  return *static_cast<const TypeLigneEssai*>(AContenu);
}

Integer ParNom(const void* A, const void* B)
{
  const String& a = Ligne(A).Nom;
  const String& b = Ligne(B).Nom;
  return a < b ? -1 : (b < a ? 1 : 0);
}

// A table of lines with a hook that records every change it hears.
class TEssaiChamps : public ::testing::Test
{
protected:
  TEssaiChamps()
    : Table(CreerPossede<TXiEssai>(&TArticle<TypeLigneEssai>::DecrireArticle)), Espion(Creer<THookEssai>(Table.get()))
  {
    Table->AjouterHook(Espion);
  }

  TInfoChamp* ChampNomme(StringView ANom) { return Table->GetInfosChamps()->GetInfoChamp(ANom); }

  Cardinal Ajouter(const char16_t* ANom, Cardinal AParent = 0, Integer AValeur = 0, Integer ARang = 0)
  {
    const TypeLigneEssai l{ANom, ARang, AParent, AValeur, false};
    return Table->AjouterArticle(&l);
  }

  TypeLigneEssai Lire(Cardinal ANumero)
  {
    TypeLigneEssai l{};
    EXPECT_TRUE(Table->LireArticle(ANumero, &l)) << ANumero;
    return l;
  }

  void Modifier(Cardinal ANumero, void (*AChangement)(TypeLigneEssai&, Integer), Integer AArgument)
  {
    TypeLigneEssai l = Lire(ANumero);
    AChangement(l, AArgument);
    ASSERT_TRUE(Table->ModifierContenu(ANumero, &l));
  }

  void Renommer(Cardinal ANumero, const char16_t* ANom)
  {
    TypeLigneEssai l = Lire(ANumero);
    l.Nom = ANom;
    ASSERT_TRUE(Table->ModifierContenu(ANumero, &l));
  }

  // The names in rank order; no rank may be held twice. Ranks are only
  // renumbered when the order changes, so they may have gaps.
  std::vector<std::u16string> OrdreParRangs()
  {
    std::map<Integer, std::u16string> parRang;
    for (Cardinal n : Table->Numeros())
    {
      const TypeLigneEssai l = Lire(n);
      EXPECT_TRUE(parRang.emplace(l.Rang, l.Nom).second) << "rang " << l.Rang << " deux fois";
    }
    std::vector<std::u16string> noms;
    for (const auto& [rang, nom] : parRang)
      noms.push_back(nom);
    return noms;
  }

  std::vector<Integer> Rangs()
  {
    std::vector<Integer> rangs;
    for (Cardinal n : Table->Numeros())
      rangs.push_back(Lire(n).Rang);
    return rangs;
  }

  std::map<std::u16string, Boolean> Visibles()
  {
    std::map<std::u16string, Boolean> v;
    for (Cardinal n : Table->Numeros())
      v[Lire(n).Nom] = Lire(n).Visible;
    return v;
  }

  Integer Modifications() const
  {
    return static_cast<Integer>(std::count_if(Espion->Journal.begin(), Espion->Journal.end(),
                                              [](const std::string& e) { return e.starts_with("ApresModification"); }));
  }

  Possede<TXiEssai> Table;
  THookEssai* Espion;
};

using V = std::vector<std::u16string>;

// --- Rank fields ---

TEST_F(TEssaiChamps, RangsDejaDansLOrdreNeSontPasReecrits_UnChangementLesReecritTous)
{
  Ajouter(u"A", 0, 0, 1);
  Ajouter(u"B", 0, 0, 2);
  Ajouter(u"C", 0, 0, 3);
  Intf<IChampTri> tri = CreerChampTri(Table.get(), ChampNomme(u"Rang"), ParNom);
  Espion->Journal.clear();
  tri->Update();
  EXPECT_EQ(Modifications(), 0);
  EXPECT_EQ(OrdreParRangs(), (V{u"A", u"B", u"C"}));

  Renommer(1, u"D");
  Espion->Journal.clear();
  tri->Update();
  EXPECT_EQ(Modifications(), 3);
  EXPECT_EQ(OrdreParRangs(), (V{u"B", u"C", u"D"}));
  EXPECT_EQ(Rangs(), (std::vector<Integer>{3, 1, 2}));
  EXPECT_EQ(Table->TamponsVivants(), 0);
  // Nothing to do the second time.
  Espion->Journal.clear();
  tri->Update();
  EXPECT_EQ(Modifications(), 0);
}

TEST_F(TEssaiChamps, UneSeuleLigneNEstJamaisRenumerotee)
{
  Ajouter(u"A", 0, 0, 7);
  Intf<IChampTri> tri = CreerChampTri(Table.get(), ChampNomme(u"Rang"), ParNom);
  Espion->Journal.clear();
  tri->Update();
  EXPECT_EQ(Modifications(), 0);
  EXPECT_EQ(Lire(1).Rang, 7);
}

TEST_F(TEssaiChamps, LesRangsSuiventCreationsModificationsEtSuppressions_UnIndexSurLeRangAussi)
{
  Possede<TObject> sansFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(Table.get(), u"", false, sansFiltre, filtre);
  auto* index = Creer<TIndexComparaison_>(Table.get(), std::move(sansFiltre), filtre,
                                          TComparateurChamps::CreerDepuisChamps({u"Rang"}, Table->GetInfosChamps()));
  Intf<IChampTri> tri = CreerChampTri(Table.get(), ChampNomme(u"Rang"), ParNom);
  const Cardinal m = Ajouter(u"M");
  const Cardinal b = Ajouter(u"B");
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"B", u"M"}));

  const Cardinal a = Ajouter(u"A");
  const Cardinal z = Ajouter(u"Z");
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"A", u"B", u"M", u"Z"}));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{a, b, m, z}));

  Renommer(a, u"N");
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"B", u"M", u"N", u"Z"}));

  ASSERT_TRUE(Table->SupprimerArticle(m));
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"B", u"N", u"Z"}));
  // The order still held: the ranks were left as they were.
  EXPECT_EQ(Rangs(), (std::vector<Integer>{1, 3, 4}));
  EXPECT_EQ(index->Numeros(), (TCardinalDynArray{b, a, z}));

  // Freed numbers taken again by new articles.
  ASSERT_TRUE(Table->SupprimerArticle(b));
  Ajouter(u"C");
  Ajouter(u"O");
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"C", u"N", u"O", u"Z"}));
  EXPECT_EQ(index->Nombre(), 4);
}

TEST_F(TEssaiChamps, EgalitesDeComparateurDepartageesParNumero)
{
  Ajouter(u"Y");
  Ajouter(u"X");
  Ajouter(u"X");
  Intf<IChampTri> tri = CreerChampTri(Table.get(), ChampNomme(u"Rang"), ParNom);
  tri->Update();
  EXPECT_EQ(Lire(2).Rang, 1);
  EXPECT_EQ(Lire(3).Rang, 2);
  EXPECT_EQ(Rangs(), (std::vector<Integer>{3, 1, 2}));
}

TEST_F(TEssaiChamps, UnIndexUniqueQuiRefuseLaisseLeRangSansLever)
{
  Possede<TObject> sansFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(Table.get(), u"", true, sansFiltre, filtre);
  Creer<TIndexComparaison_>(Table.get(), std::move(sansFiltre), filtre,
                            TComparateurChamps::CreerDepuisChamps({u"Rang"}, Table->GetInfosChamps()));
  Ajouter(u"A", 0, 0, 1);
  Ajouter(u"B", 0, 0, 2);
  Ajouter(u"C", 0, 0, 3);
  Intf<IChampTri> tri = CreerChampTri(Table.get(), ChampNomme(u"Rang"), ParNom);
  // B, A, C: giving B rank 1 clashes with A, A rank 2 with B.
  Renommer(1, u"BB");
  Renommer(2, u"B");
  EXPECT_NO_THROW(tri->Update());
  EXPECT_EQ(Lire(1).Rang, 1);
  EXPECT_EQ(Lire(2).Rang, 2);
  EXPECT_EQ(Lire(3).Rang, 3);
  EXPECT_EQ(Table->TamponsVivants(), 0);
}

// --- Tree-shaped rank fields ---

TEST_F(TEssaiChamps, ArbreEnProfondeurDAbord)
{
  const Cardinal d = Ajouter(u"D");
  const Cardinal a = Ajouter(u"A");
  const Cardinal c = Ajouter(u"C", a);
  Ajouter(u"B", a);
  Intf<IChampTri> tri = CreerChampTriAvecParente(Table.get(), ChampNomme(u"Rang"), ChampNomme(u"Parent"), ParNom);
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"A", u"B", u"C", u"D"}));

  // A grandchild, and a root that sorts between A and D.
  Ajouter(u"A0", c);
  Ajouter(u"B0");
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"A", u"B", u"C", u"A0", u"B0", u"D"}));

  // Moving C's subtree under D.
  Modifier(
    c, [](TypeLigneEssai& l, Integer p) { l.Parent = static_cast<Cardinal>(p); }, static_cast<Integer>(d));
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"A", u"B", u"B0", u"D", u"C", u"A0"}));
}

TEST_F(TEssaiChamps, ArbreAvecParentsQuiNeFontPasUnArbre)
{
  // 1 and 2 name each other (1, the lower, is the root), 3 is its own
  // parent, 4 names a missing article: 3 and 4 are roots; 5 hangs below the
  // cycle.
  Ajouter(u"X", 2);
  Ajouter(u"Y", 1);
  Ajouter(u"W", 3);
  Ajouter(u"V", 99);
  Ajouter(u"U", 2);
  Intf<IChampTri> tri = CreerChampTriAvecParente(Table.get(), ChampNomme(u"Rang"), ChampNomme(u"Parent"), ParNom);
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"V", u"W", u"X", u"Y", u"U"}));
}

// --- Computed Boolean fields ---

TEST_F(TEssaiChamps, ChampCalculeSuitLesDonnees_SeulesLesLignesChangeesSontReecrites)
{
  Possede<TObject> objetFiltre;
  TypeFiltreIndex filtre;
  PreparerFiltreIndex(Table.get(), u"Visible", false, objetFiltre, filtre);
  auto* visibles = Creer<TIndexComparaison_>(Table.get(), std::move(objetFiltre), filtre,
                                             TComparateurChamps::CreerDepuisChamps({u"Nom"}, Table->GetInfosChamps()));
  TXiEssai* table = Table.get();
  Intf<IMajChampBool> calcul = CreerCalculChampBool(Table.get(), ChampNomme(u"Visible"), [table](Cardinal n) {
    TypeLigneEssai l{};
    table->LireArticle(n, &l);
    return l.Valeur > 10;
  });
  Ajouter(u"A", 0, 5);
  const Cardinal b = Ajouter(u"B", 0, 20);
  const Cardinal c = Ajouter(u"C", 0, 30);
  Espion->Journal.clear();
  calcul->Update();
  EXPECT_EQ(Modifications(), 2);
  EXPECT_EQ(Visibles(), (std::map<std::u16string, Boolean>{{u"A", false}, {u"B", true}, {u"C", true}}));
  EXPECT_EQ(visibles->Numeros(), (TCardinalDynArray{b, c}));

  Modifier(
    b, [](TypeLigneEssai& l, Integer v) { l.Valeur = v; }, 1);
  Ajouter(u"D", 0, 40);
  Espion->Journal.clear();
  calcul->Update();
  EXPECT_EQ(Modifications(), 2);
  EXPECT_EQ(Visibles(), (std::map<std::u16string, Boolean>{{u"A", false}, {u"B", false}, {u"C", true}, {u"D", true}}));

  ASSERT_TRUE(Table->SupprimerArticle(c));
  Espion->Journal.clear();
  calcul->Update();
  EXPECT_EQ(Modifications(), 0);
  EXPECT_EQ(visibles->Nombre(), 1);
  EXPECT_EQ(Table->TamponsVivants(), 0);
}

TEST_F(TEssaiChamps, ChampCalculeAvecParenteLitLaNouvelleValeurDuParent)
{
  // Visible when its own value is above 10 and its parent (if any) is
  // visible, as stored: the child (1) has a lower number than its parent
  // (2), itself below the grandparent (3).
  TXiEssai* table = Table.get();
  Intf<IMajChampBool> calcul = CreerCalculChampBoolAvecParente(Table.get(), ChampNomme(u"Visible"),
                                                               ChampNomme(u"Parent"), [table](Cardinal n) {
                                                                 TypeLigneEssai l{};
                                                                 table->LireArticle(n, &l);
                                                                 if (l.Valeur <= 10)
                                                                   return false;
                                                                 if (l.Parent == 0)
                                                                   return true;
                                                                 TypeLigneEssai p{};
                                                                 return table->LireArticle(l.Parent, &p) && p.Visible;
                                                               });
  Ajouter(u"Enfant", 2, 50);
  Ajouter(u"Parent", 3, 50);
  Ajouter(u"Racine", 0, 50);
  calcul->Update();
  EXPECT_EQ(Visibles(), (std::map<std::u16string, Boolean>{{u"Enfant", true}, {u"Parent", true}, {u"Racine", true}}));

  Modifier(
    3, [](TypeLigneEssai& l, Integer v) { l.Valeur = v; }, 0);
  calcul->Update();
  EXPECT_EQ(Visibles(),
            (std::map<std::u16string, Boolean>{{u"Enfant", false}, {u"Parent", false}, {u"Racine", false}}));

  // A cycle and a missing parent end the walk up.
  Modifier(
    3,
    [](TypeLigneEssai& l, Integer) {
      l.Parent = 1;
      l.Valeur = 50;
    },
    0);
  Ajouter(u"Orphelin", 99, 50);
  EXPECT_NO_THROW(calcul->Update());
  EXPECT_FALSE(Visibles()[u"Orphelin"]);
}

// --- Transactions ---

// Each kind of derived field, updated in an inner level, then: rolled back
// there, committed there and rolled back outside, or committed twice.
enum class TypeIssue
{
  AnnulerInterne,
  ValiderInterneAnnulerExterne,
  ValiderTout
};

class TEssaiChampsTransactions : public TEssaiChamps,
                                 public ::testing::WithParamInterface<std::tuple<Boolean, TypeIssue>>
{
};

TEST_P(TEssaiChampsTransactions, UneAnnulationRestaureLesChampsDerives)
{
  const auto [rangs, issue] = GetParam();
  TXiEssai* table = Table.get();
  Intf<IChampTri> tri = CreerChampTri(Table.get(), ChampNomme(u"Rang"), ParNom);
  Intf<IMajChampBool> calcul = CreerCalculChampBool(Table.get(), ChampNomme(u"Visible"), [table](Cardinal n) {
    TypeLigneEssai l{};
    table->LireArticle(n, &l);
    return l.Nom < u"M";
  });
  auto mettreAJour = [&, rangs = rangs] {
    if (rangs)
      tri->Update();
    else
      calcul->Update();
  };
  Ajouter(u"C");
  Ajouter(u"A");
  Ajouter(u"N");
  mettreAJour();
  const V ordreAvant = rangs ? OrdreParRangs() : V{};
  const auto visiblesAvant = Visibles();

  Table->InitTransaction();
  Renommer(3, u"B");
  Table->InitTransaction();
  Renommer(1, u"Z");
  Ajouter(u"D");
  mettreAJour();
  const V ordreApres = rangs ? OrdreParRangs() : V{};
  const auto visiblesApres = Visibles();
  if (rangs)
  {
    EXPECT_EQ(ordreApres, (V{u"A", u"B", u"D", u"Z"}));
  }
  else
  {
    EXPECT_EQ(visiblesApres,
              (std::map<std::u16string, Boolean>{{u"A", true}, {u"B", true}, {u"D", true}, {u"Z", false}}));
  }

  switch (issue)
  {
  case TypeIssue::AnnulerInterne:
    Table->Rollback();
    Table->Rollback();
    break;
  case TypeIssue::ValiderInterneAnnulerExterne:
    Table->Commit();
    Table->Rollback();
    break;
  case TypeIssue::ValiderTout:
    Table->Commit();
    Table->Commit();
    break;
  }
  const Boolean garde = issue == TypeIssue::ValiderTout;
  if (rangs)
  {
    EXPECT_EQ(OrdreParRangs(), garde ? ordreApres : ordreAvant);
  }
  EXPECT_EQ(Visibles(), garde ? visiblesApres : visiblesAvant);

  // An update after the rollback starts from the restored data, whatever it
  // last computed.
  Renommer(2, u"Y");
  mettreAJour();
  if (rangs)
  {
    EXPECT_EQ(OrdreParRangs(), garde ? (V{u"B", u"D", u"Y", u"Z"}) : (V{u"C", u"N", u"Y"}));
  }
  else
  {
    EXPECT_FALSE(Visibles()[u"Y"]);
  }
}

INSTANTIATE_TEST_SUITE_P(Matrice, TEssaiChampsTransactions,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(TypeIssue::AnnulerInterne,
                                                              TypeIssue::ValiderInterneAnnulerExterne,
                                                              TypeIssue::ValiderTout)));

TEST_F(TEssaiChamps, RangsApresAnnulationDUneMiseAJourSansAutreChangement)
{
  // The rollback leaves the order last computed in the cache while the
  // stored ranks and names are the old ones again.
  Ajouter(u"A");
  Ajouter(u"B");
  Ajouter(u"C");
  Intf<IChampTri> tri = CreerChampTri(Table.get(), ChampNomme(u"Rang"), ParNom);
  tri->Update();
  Table->InitTransaction();
  Renommer(1, u"Z");
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"B", u"C", u"Z"}));
  Table->Rollback();
  EXPECT_EQ(OrdreParRangs(), (V{u"A", u"B", u"C"}));
  Espion->Journal.clear();
  tri->Update();
  EXPECT_EQ(OrdreParRangs(), (V{u"A", u"B", u"C"}));
}

// --- Sets of numbers ---

TEST_F(TEssaiChamps, EnsembleDeNumerosSuitSuppressionsAnnulationsEtVidage)
{
  for (const char16_t* nom : {u"a", u"b", u"c", u"d", u"e"})
    Ajouter(nom);
  auto* ensemble = Creer<TEnsembleNumerosArticles>(Table.get());
  ensemble->Add(2);
  ensemble->Add(5);

  Table->InitTransaction();
  ASSERT_TRUE(Table->SupprimerArticle(5));
  EXPECT_TRUE(ensemble->IsEqual({2}));
  Table->Rollback();
  EXPECT_TRUE(ensemble->IsEqual({2, 5}));

  // Nested: the inner deletion committed, the outer level rolled back.
  Table->InitTransaction();
  ASSERT_TRUE(Table->SupprimerArticle(3));
  Table->InitTransaction();
  ASSERT_TRUE(Table->SupprimerArticle(2));
  EXPECT_TRUE(ensemble->IsEqual({5}));
  Table->Commit();
  EXPECT_TRUE(ensemble->IsEqual({5}));
  Table->Rollback();
  EXPECT_TRUE(ensemble->IsEqual({2, 5}));

  // Committed deletions stay.
  Table->InitTransaction();
  ASSERT_TRUE(Table->SupprimerArticle(2));
  Table->Commit();
  EXPECT_TRUE(ensemble->IsEqual({5}));

  // Emptied, then the emptying rolled back, then for good.
  Table->InitTransaction();
  Table->Vider();
  EXPECT_EQ(ensemble->Count(), 0);
  Table->Rollback();
  EXPECT_TRUE(ensemble->IsEqual({5}));
  Table->Vider();
  EXPECT_EQ(ensemble->Count(), 0);
  // The table frees the set.
}

TEST_F(TEssaiChamps, EnsembleLibereAvantLaTableQuitteSesHooks)
{
  Ajouter(u"a");
  const std::size_t hooks = Table->Hooks().size();
  auto* ensemble = Creer<TEnsembleNumerosArticles>(Table.get());
  EXPECT_EQ(ensemble->Table(), Table.get());
  EXPECT_EQ(Table->Hooks().size(), hooks + 1);
  Table->InitTransaction();
  ASSERT_TRUE(Table->SupprimerArticle(1));
  // Freed inside a real level: the level forgets its hook.
  Liberer(ensemble);
  EXPECT_EQ(Table->Hooks().size(), hooks);
  Table->Rollback();
  EXPECT_TRUE(Table->ArticleExiste(1));
}

// --- Bad arguments ---

TEST_F(TEssaiChamps, ArgumentsInvalidesLevent)
{
  Possede<TXiEssai> autre = CreerPossede<TXiEssai>(&TArticle<TypeLigneEssai>::DecrireArticle);
  TInfoChamp* rang = ChampNomme(u"Rang");
  TInfoChamp* parent = ChampNomme(u"Parent");
  TInfoChamp* visible = ChampNomme(u"Visible");
  TInfoChamp* rangAutre = autre->GetInfosChamps()->GetInfoChamp(u"Rang");
  const TCalculBool vrai = [](Cardinal) { return true; };
  struct TypeCas
  {
    const char* Nom;
    std::function<void()> Creation;
  };
  const std::vector<TypeCas> cas = {
    {"tri sans table", [&] { CreerChampTri(nullptr, rang, ParNom); }},
    {"tri sans champ", [&] { CreerChampTri(Table.get(), nullptr, ParNom); }},
    {"tri sur un texte", [&] { CreerChampTri(Table.get(), ChampNomme(u"Nom"), ParNom); }},
    {"tri sur un booléen", [&] { CreerChampTri(Table.get(), visible, ParNom); }},
    {"tri sur le champ d'une autre table", [&] { CreerChampTri(Table.get(), rangAutre, ParNom); }},
    {"tri sans comparateur", [&] { CreerChampTri(Table.get(), rang, nullptr); }},
    {"arbre sans parent", [&] { CreerChampTriAvecParente(Table.get(), rang, nullptr, ParNom); }},
    {"arbre sur parent texte", [&] { CreerChampTriAvecParente(Table.get(), rang, ChampNomme(u"Nom"), ParNom); }},
    {"arbre sans comparateur", [&] { CreerChampTriAvecParente(Table.get(), rang, parent, nullptr); }},
    {"calcul sans table", [&] { CreerCalculChampBool(nullptr, visible, vrai); }},
    {"calcul sur un entier", [&] { CreerCalculChampBool(Table.get(), rang, vrai); }},
    {"calcul sans calcul", [&] { CreerCalculChampBool(Table.get(), visible, nullptr); }},
    {"calcul avec parent booléen", [&] { CreerCalculChampBoolAvecParente(Table.get(), visible, visible, vrai); }},
    {"ensemble sans table", [&] { Creer<TEnsembleNumerosArticles>(nullptr); }},
  };
  for (const TypeCas& c : cas)
    EXPECT_THROW(c.Creation(), EArgumentException) << c.Nom;
  EXPECT_EQ(Table->Hooks().size(), 1u);
}
} // namespace
