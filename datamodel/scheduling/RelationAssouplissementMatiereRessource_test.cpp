#include "datamodel/scheduling/RelationAssouplissementMatiereRessource.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/scheduling/RelationClasseMatiere.h"

#include <gtest/gtest.h>

namespace {
using G = TypeGenreRessource;

TEST(RelationClasseMatiere, OneWeightPerClassAndSubjectNeverOnTheProtectedRows)
{
  TEcoleEssai e;
  TXiRelationClasseMatiere* t = e.B->PoidsMatieres;
  TypeRelationClasseMatiere r = t->ContenuParDefaut();
  EXPECT_EQ(r.Poids, 1u);
  r.NumeroClasse = e.Classe6A;
  r.NumeroMatiere = e.Maths;
  const Cardinal mathsA = t->Creer(r);
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS);
  r.NumeroMatiere = e.Latin;
  const Cardinal latinA = t->Creer(r);
  r.NumeroClasse = e.Classe6B;
  const Cardinal latinB = t->Creer(r);
  EXPECT_EQ(t->RelationClasseMatiere(e.Classe6A, e.Latin), latinA);
  EXPECT_EQ(t->RelationClasseMatiere(e.Classe6B, e.Maths), 0u);
  EXPECT_EQ(t->RelationsDeClasse(e.Classe6A), (TCardinalDynArray{mathsA, latinA}));
  EXPECT_EQ(t->RelationsDeMatiere(e.Latin), (TCardinalDynArray{latinA, latinB}));

  ASSERT_NE(e.B->Classes->ClasseVide(), 0u);
  ASSERT_NE(e.B->Matieres->MatiereVide(), 0u);
  r = {0, e.B->Classes->ClasseVide(), e.Francais, 3};
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS);
  r = {0, e.Classe6A, e.B->Matieres->MatiereVide(), 3};
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS);
}

class Assouplissements : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TXiRelationAssouplissementMatiereRessource* T = E.B->Assouplissements;
  // Made by the base's initial-article manager.
  Cardinal Vide = T->ArticleParDefaut();

  Cardinal Creer(TypeDiagnostic ADiagnostic, G AGenre, Cardinal ARessource, Cardinal AMatiere)
  {
    TypeRelationAssouplissementMatiereRessource r{0, OCRAMR_Utilisateur, ADiagnostic, AGenre, ARessource, AMatiere};
    return T->Creer(r);
  }
};

TEST_F(Assouplissements, CreatedOrDeletedNeverChangedAndTheEmptyOneStays)
{
  ASSERT_NE(Vide, 0u);
  EXPECT_EQ(T->NbArticles(), 1);
  E.B->CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(T->NbArticles(), 1);
  const Cardinal a = Creer(DiagSuccessionMatiere, G::Classe, E.Classe6A, E.Maths);
  EXPECT_THROW(Creer(DiagSuccessionMatiere, G::Classe, E.Classe6A, E.Maths), EOperationImpossibleCS);
  const Cardinal b = Creer(DiagRecreation, G::Classe, E.Classe6A, E.Maths);
  EXPECT_THROW(Creer(DiagRecreation, G::Professeur, 9999, E.Maths), EOperationImpossibleCS);

  // The services ask the table before they change or delete.
  for (Cardinal n : {a, b, Vide})
    EXPECT_FALSE(T->ModificationAutorisee(n)) << n;
  EXPECT_TRUE(T->SuppressionAutorisee(a));
  EXPECT_FALSE(T->SuppressionAutorisee(Vide));
  T->Supprimer(b);
  EXPECT_FALSE(T->ArticleExiste(b));

  EXPECT_EQ(T->ArticleDOrigine(OCRAMR_Vide), Vide);
  EXPECT_EQ(T->ArticleDOrigine(OCRAMR_Utilisateur), 0u);
  EXPECT_EQ(T->ArticleParDefaut(), Vide);
  // A second empty article is refused by its index.
  TypeRelationAssouplissementMatiereRessource autreVide{0, OCRAMR_Vide, DiagRecreation, G::Classe, E.Classe6B, E.Maths};
  EXPECT_THROW(T->Creer(autreVide), EOperationImpossibleCS);
}

TEST_F(Assouplissements, Lookups)
{
  const Cardinal a = Creer(DiagSuccessionMatiere, G::Classe, E.Classe6A, E.Maths);
  const Cardinal b = Creer(DiagRecreation, G::Classe, E.Classe6A, E.Latin);
  const Cardinal c = Creer(DiagRecreation, G::Professeur, E.Martin, E.Maths);
  EXPECT_EQ(T->RelationAssouplissement(DiagRecreation, G::Classe, E.Classe6A, E.Latin), b);
  EXPECT_FALSE(T->AssouplissementExiste(DiagRecreation, G::Classe, E.Classe6B, E.Latin));
  EXPECT_EQ(T->AssouplissementsDeClasse(E.Classe6A), (TCardinalDynArray{a, b}));
  EXPECT_EQ(T->AssouplissementsDeMatiere(E.Maths), (TCardinalDynArray{a, c}));
  EXPECT_TRUE(T->DiagnosticAssoupli(DiagRecreation));
  EXPECT_FALSE(T->DiagnosticAssoupli(DiagHorsGrille));

  TypeRelationAssouplissementMatiereRessource r{};
  T->LireArticle(Vide, r);
  r.OrigineCreation = OCRAMR_Utilisateur;
  EXPECT_TRUE(T->EstRelationVide(r));
  T->LireArticle(a, r);
  EXPECT_FALSE(T->EstRelationVide(r));
}
} // namespace
