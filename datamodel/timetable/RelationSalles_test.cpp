#include "datamodel/timetable/RelationSalles.h"

#include "datamodel/timetable/BaseTables_test.h"

#include <gtest/gtest.h>

namespace {
class RelationSalles : public ::testing::Test
{
protected:
  Possede<TBaseTablesEssai> Base = CreerPossede<TBaseTablesEssai>();
  TXiSalle* Salles = Base->Salles;
  TXiRelationSalles* Relations = Base->RelationsSalles;

  Cardinal Salle(const char16_t* ANom, Integer AOccurrences = 1)
  {
    TypeSalle s = Salles->ContenuParDefaut();
    s.Nom = ANom;
    s.NombreDOccurences = AOccurrences;
    return Salles->Creer(s);
  }
  Cardinal Membre(Cardinal AGroupe, Cardinal ASalle, Cardinal APriorite = 0)
  {
    TypeRelationSalles r{0, AGroupe, ASalle, APriorite};
    return Relations->Creer(r);
  }
};

TEST_F(RelationSalles, WalksNestedGroupsUpAndDown)
{
  // G1 holds R1 (priority 2), R2 (priority 1) and the sub-group G2 of R3, R4.
  const Cardinal r1 = Salle(u"R1");
  const Cardinal r2 = Salle(u"R2");
  const Cardinal g2 = Salle(u"G2", 2);
  const Cardinal r3 = Salle(u"R3");
  const Cardinal r4 = Salle(u"R4");
  const Cardinal g1 = Salle(u"G1", 3);
  const Cardinal rel1 = Membre(g1, r1, 2);
  const Cardinal rel2 = Membre(g1, r2, 1);
  const Cardinal relG2 = Membre(g1, g2, 3);
  Membre(g2, r3);
  Membre(g2, r4);

  EXPECT_EQ(Relations->RelationsDuGroupeParPriorite(g1), (TCardinalDynArray{rel2, rel1, relG2}));
  EXPECT_EQ(Relations->SallesDuGroupe(g1, cMembresSallesSimples), (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(Relations->SallesDuGroupe(g1, cMembresSousGroupes), TCardinalDynArray{g2});
  EXPECT_EQ(Relations->SallesDuGroupe(g1, cMembresSallesSimples | cMembresDeveloppes),
            (TCardinalDynArray{r1, r2, r3, r4}));
  EXPECT_EQ(Relations->NombreOccurrencesDuGroupe(g1, cMembresSallesSimples | cMembresSousGroupes), 4);
  EXPECT_EQ(Relations->PrioriteMaximale(g1), 3u);
  EXPECT_EQ(Relations->GenreDeSalle(g1), 2);
  EXPECT_EQ(Relations->GenreDeSalle(g2), 6);
  EXPECT_EQ(Relations->GenreDeSalle(r1), 5);
  EXPECT_EQ(Relations->GenreDeSalle(r3), 13);
  EXPECT_EQ(Relations->GenreDeSalle(999), 0);
  EXPECT_EQ(Relations->GroupeDeSallesRacine(r3), g1);
  EXPECT_EQ(Relations->GroupeRacineOuSalle(g1), g1);
  EXPECT_TRUE(Relations->EstDansLeGroupe(r3, g1));
  EXPECT_FALSE(Relations->EstDansLeGroupe(r1, g2));
  TCardinalDynArray englobants;
  EXPECT_TRUE(Relations->AjouterGroupesEnglobants(&englobants, r3, true));
  EXPECT_EQ(englobants, (TCardinalDynArray{r3, g2, g1}));
  EXPECT_FALSE(Relations->AjouterGroupesEnglobants(nullptr, r3, true));
}

TEST_F(RelationSalles, AWalkOverACycleEndsAndReportsIt)
{
  const Cardinal a = Salle(u"A", 2);
  const Cardinal b = Salle(u"B", 2);
  const Cardinal r = Salle(u"R");
  Membre(a, b);
  Membre(b, a);
  Membre(a, r);
  EXPECT_THROW(Relations->GroupeDeSallesRacine(r), ECycleGroupesSalles);
  EXPECT_THROW(Relations->EstDansLeGroupe(r, 999), ECycleGroupesSalles);
  // Going down expands one level of sub-groups only: it ends by itself.
  EXPECT_EQ(Relations->SallesDuGroupe(a, cMembresSallesSimples | cMembresDeveloppes), TCardinalDynArray{r});
}

TEST_F(RelationSalles, BlankRoomAndPrincipalSiteAreProtected)
{
  const Cardinal vide = Salles->SalleVide();
  ASSERT_NE(vide, 0u);
  const Cardinal r = Salle(u"R");
  EXPECT_EQ(Salles->ValeurChamp(r, &TypeSalle::NumeroSite), Base->Sites->SitePrincipal());
  TypeRelationSalles dansVide{0, vide, r, 0};
  EXPECT_THROW(Relations->Creer(dansVide), EExceptionReferencementInvalide);
  EXPECT_THROW(Membre(r, 999), EExceptionReferencementInvalide);
  EXPECT_FALSE(Salles->SuppressionAutorisee(vide));
  EXPECT_FALSE(Salles->SetEstExtrait(vide, true));
  EXPECT_TRUE(Salles->SetEstExtrait(r, true));
  EXPECT_EQ(Salles->SallesExtraites(), TCardinalDynArray{r});
  EXPECT_EQ(Salles->SallesReelles(), TCardinalDynArray{r});
  Integer n = -1;
  EXPECT_FALSE(Salles->OccurrencesMultiples(r, n));
  EXPECT_EQ(n, 0);

  const Cardinal principal = Base->Sites->SitePrincipal();
  EXPECT_TRUE(Base->Sites->ModificationAutorisee(principal));
  EXPECT_FALSE(Base->Sites->SuppressionAutorisee(principal));
  EXPECT_EQ(Base->Sites->SiteDeNom(u"Principal"), principal);
  EXPECT_EQ(Base->Sites->CouleurDuSite(0), cCouleurArgent);
  TypeSite second = Base->Sites->ContenuParDefaut();
  second.Nom = u"Annexe";
  second.OrigineCreation = OCS_Pre_Principal;
  EXPECT_THROW(Base->Sites->Creer(second), EOperationImpossibleCS) << "one principal site at most";
}
} // namespace
