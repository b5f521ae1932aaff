#include "datamodel/scheduling/Violation.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/scheduling/RelationViolationCours.h"
#include "foundation/serialisation/FormatterMemoire_test.h"

#include <gtest/gtest.h>

namespace {
using G = TypeGenreRessource;

TypeIdentiteViolation Identite(G AGenre, Cardinal ARessource, TypeDiagnostic ADiagnostic, Cardinal AContrainte = 0)
{
  TypeIdentiteViolation i{};
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ARessource;
  i.FPremierJour = 1;
  i.FDernierJour = 1;
  i.FPlage = pvJournee;
  i.FDiagnostic = ADiagnostic;
  i.FNumeroContrainteMatiere = AContrainte;
  return i;
}

TEST(IdentiteViolation, ComparesByteByByteFromTheLowBytesOfNumbers)
{
  const TypeIdentiteViolation a = Identite(G::Professeur, 256, DiagOccupe);
  const TypeIdentiteViolation b = Identite(G::Professeur, 1, DiagOccupe);
  EXPECT_EQ(ComparerIdentitesViolations(a, b), -1);
  EXPECT_EQ(ComparerIdentitesViolations(b, a), 1);
  EXPECT_EQ(ComparerIdentitesViolations(a, a), 0);
  // The kind decides before the number.
  EXPECT_EQ(ComparerIdentitesViolations(Identite(G::Professeur, 9, DiagOccupe), Identite(G::Groupe, 1, DiagOccupe)),
            -1);
  // The constraint is compared last.
  EXPECT_EQ(ComparerIdentitesViolations(Identite(G::Classe, 1, DiagOccupe, 2), Identite(G::Classe, 1, DiagOccupe, 1)),
            1);
}

TEST(QuantiteViolation, TheReadingsShareTheirBytesAndTravelAs21Bytes)
{
  TypeQuantiteViolation q;
  q.SetDemiJours(2, {1, -2, 3});
  // Day 2 of the half-days is bytes 6 to 8; day 3 of the limits is bytes 6 and 7.
  EXPECT_EQ(q.LimitesAuPlus(3).TotalAuPlusTot, 1);
  EXPECT_EQ(q.LimitesAuPlus(3).TotalAuPlusTard, -2);
  q.SetPlaces(-5);
  EXPECT_EQ(q.Couples(), -5);
  BitSet services;
  services.Inclure(0);
  services.Inclure(31);
  q.SetServicesOqp(services);
  EXPECT_TRUE(q.ServicesOqp() == services);
  EXPECT_THROW(q.DemiJours(7), ERangeError);

  Possede<TFormatterMemoire> f = CreerPossede<TFormatterMemoire>();
  q.Serialiser(f->TypesSimples());
  EXPECT_EQ(f->GetFlux()->GetSize(), TypeQuantiteViolation::cTaille);
  TypeContributionViolation contribution;
  contribution.FQuantiteContribuee = q;
  contribution.Serialiser(f->TypesSimples());
  EXPECT_EQ(f->GetFlux()->GetSize(), TypeQuantiteViolation::cTaille);

  f->Rembobiner();
  TypeQuantiteViolation relue;
  relue.Deserialiser(f->TypesSimples());
  EXPECT_TRUE(relue == q);
  // Nothing left: a short read raises and keeps the value.
  EXPECT_THROW(relue.Deserialiser(f->TypesSimples()), EReadError);
  EXPECT_TRUE(relue == q);
}

class Violations : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TBaseEcoleEssai* B = E.B;
  TXiViolation* V = E.B->Violations;
  TXiRelationViolationCours* R = E.B->ViolationsCours;

  Cardinal Creer(const TypeIdentiteViolation& AIdentite)
  {
    TypeViolation v{};
    v.FIdentite = AIdentite;
    v.FDomaineViole = E.Semestre1;
    return V->Creer(v);
  }
  Cardinal Contrainte(Cardinal AClasse)
  {
    TypeContrainteMatiereClasse c{};
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = E.Maths;
    c.NumeroMatiere2 = E.Francais;
    return B->ContraintesMatieres->Creer(c);
  }
};

TEST_F(Violations, OneArticlePerIdentity)
{
  const Cardinal c1 = Contrainte(E.Classe6A);
  const Cardinal c2 = Contrainte(E.Classe6B);
  const Cardinal v1 = Creer(Identite(G::Classe, E.Classe6A, DiagSuccessionMatiere, c1));
  const Cardinal v2 = Creer(Identite(G::Classe, E.Classe6A, DiagSuccessionMatiere, c2));
  EXPECT_NE(v1, v2);
  EXPECT_THROW(Creer(Identite(G::Classe, E.Classe6A, DiagSuccessionMatiere, c1)), EOperationImpossibleCS);
  EXPECT_EQ(V->ViolationDIdentite(Identite(G::Classe, E.Classe6A, DiagSuccessionMatiere, c2)), v2);
  EXPECT_EQ(V->ViolationsDeRessource(E.Classe6A, G::Classe), (TCardinalDynArray{v1, v2}));
  EXPECT_EQ(V->ViolationsDeContrainteMatiere(c2), (TCardinalDynArray{v2}));
  // A subject constraint still named cannot go.
  EXPECT_THROW(B->ContraintesMatieres->Supprimer(c1), EOperationImpossibleCS);
}

TEST_F(Violations, ResourcesMustExistAndNotBeTheProtectedRows)
{
  const struct
  {
    const char* Cas;
    G Genre;
    Cardinal Ressource;
  } refus[] = {{"no resource", G::Professeur, 0},
               {"missing teacher", G::Professeur, 9999},
               {"blank teacher", G::Professeur, B->Professeurs->ProfesseurVide()},
               {"empty class", G::Classe, B->Classes->ClasseVide()},
               {"blank room", G::Salle, B->Salles->SalleVide()}};
  for (const auto& c : refus)
    EXPECT_THROW(Creer(Identite(c.Genre, c.Ressource, DiagOccupe)), EOperationImpossibleCS) << c.Cas;
  ASSERT_NE(B->Professeurs->ProfesseurVide(), 0u);
  ASSERT_NE(B->Classes->ClasseVide(), 0u);
  EXPECT_NE(Creer(Identite(G::Groupe, E.GroupeLatin, DiagOccupe)), 0u);
  EXPECT_NE(Creer(Identite(G::PartieDivision, E.Partie6A2, DiagOccupe)), 0u);
}

TEST_F(Violations, AViolationIsRecordedWithItsContributingCourses)
{
  // Martin is over his maximum on Mondays: his two maths courses take part,
  // 6B's through the course of 6A as accomplice.
  const Cardinal v = Creer(Identite(G::Professeur, E.Martin, DiagMaximumHoraireRessourceJourneeAB));
  TypeRelationViolationCours r{};
  r.FNumeroViolation = v;
  r.FNumeroCours = E.MathsA;
  r.FNumeroCoursPere = E.MathsA;
  r.FContribution.FDomaineContribue = E.Semestre1;
  r.FContribution.FQuantiteContribuee.SetPlaces(2);
  const Cardinal rA = R->Creer(r);
  r.FNumeroCours = E.MathsB;
  r.FNumeroCoursPere = E.MathsB;
  r.FContribution.FNumeroCompliceEsclave = E.MathsA;
  r.FContribution.FNumeroPereDeCompliceEsclave = E.Chorale;
  const Cardinal rB = R->Creer(r);
  // The same course through the same accomplice is one row only.
  EXPECT_THROW(R->Creer(r), EOperationImpossibleCS);

  EXPECT_EQ(R->RelationsDeViolation(v), (TCardinalDynArray{rA, rB}));
  EXPECT_EQ(R->RelationsDuCours(E.MathsB), (TCardinalDynArray{rB}));
  EXPECT_EQ(R->RelationsDuComplice(E.MathsA), (TCardinalDynArray{rB}));
  EXPECT_EQ(R->RelationsDuCoursPere(E.MathsA), (TCardinalDynArray{rA}));
  EXPECT_EQ(R->RelationsDuPereDeComplice(E.Chorale), (TCardinalDynArray{rB}));
  EXPECT_EQ(R->ValeurChamp(rA, &TypeRelationViolationCours::FContribution).FQuantiteContribuee.Places(), 2);
  // Named only as an accomplice's father is enough.
  EXPECT_TRUE(R->CoursImpliqueDansViolation(E.Chorale));
  EXPECT_TRUE(R->CoursImpliqueDansViolation(E.MathsA));
  EXPECT_FALSE(R->CoursImpliqueDansViolation(E.LatinGroupe));
  // Neither the violation nor its courses go while rows name them.
  EXPECT_THROW(V->Supprimer(v), EOperationImpossibleCS);
  EXPECT_THROW(B->Cours->Supprimer(E.Chorale), EOperationImpossibleCS);
  R->Supprimer(rA);
  R->Supprimer(rB);
  V->Supprimer(v);
  EXPECT_EQ(V->NbArticles(), 0);
}
} // namespace
