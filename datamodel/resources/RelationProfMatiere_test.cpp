#include "datamodel/resources/RelationProfMatiere.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class RelationsProfesseur : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  Cardinal Prof = Base->CreerProfesseur(u"Martin");
  Cardinal Vide = Base->Professeurs->ProfesseurVide();
};

TEST_F(RelationsProfesseur, SubjectsMainFirstAndRefusals)
{
  TXiRelationProfMatiere* t = Base->ProfsMatieres;
  const Cardinal maths = Base->CreerMatiere(u"Maths");
  const Cardinal physique = Base->CreerMatiere(u"Physique");
  const Cardinal chimie = Base->CreerMatiere(u"Chimie");
  TypeRelationProfMatiere r{0, Prof, maths, false, true};
  const Cardinal rMaths = t->Creer(r);
  r = {0, Prof, physique, true, true};
  t->Creer(r);
  r = {0, Prof, chimie, true, false};
  t->Creer(r);
  // Both main subjects first, in subject-number order.
  EXPECT_EQ(t->MatieresDuProf(Prof), (TCardinalDynArray{physique, chimie, maths}));
  EXPECT_EQ(t->RelationProfMatiere(maths, Prof), rMaths);
  EXPECT_EQ(t->ChercherRelationProfMatiere(Prof, maths), rMaths);

  const struct
  {
    const char* Cas;
    TypeRelationProfMatiere Relation;
  } refus[] = {{"duplicate", {0, Prof, maths, false, false}},
               {"blank teacher", {0, Vide, maths, false, false}},
               {"blank subject", {0, Prof, Base->Matieres->MatiereVide(), false, false}},
               {"dangling teacher", {0, 9999, maths, false, false}},
               {"no subject", {0, Prof, 0, false, false}}};
  for (const auto& c : refus)
  {
    TypeRelationProfMatiere rel = c.Relation;
    EXPECT_THROW(t->Creer(rel), EOperationImpossibleCS) << c.Cas;
  }
}

TEST_F(RelationsProfesseur, LevelsByOrder)
{
  TXiRelationProfNiveau* t = Base->ProfsNiveaux;
  TypeNiveau n = Base->Niveaux->ContenuParDefaut();
  n.Libelle = u"N1";
  const Cardinal n1 = Base->Niveaux->Creer(n);
  n.Libelle = u"N2";
  const Cardinal n2 = Base->Niveaux->Creer(n);
  TypeRelationProfNiveau r{};
  r.NumeroProf = Prof;
  r.NumeroNiveau = n1;
  r.Ordre = OrdreRelationProfNiveauAutomatique();
  const Cardinal r1 = t->Creer(r);
  r.NumeroNiveau = n2;
  r.Ordre = 1;
  const Cardinal r2 = t->Creer(r);
  EXPECT_EQ(t->RelationsDuProf(Prof), (TCardinalDynArray{r2, r1}));
  EXPECT_EQ(t->RelationProfNiveau(Prof, n1), r1);
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS) << "one relation per teacher and level";
  r.NumeroProf = Vide;
  EXPECT_THROW(t->Creer(r), EOperationImpossibleCS) << "the blank teacher";
}

TEST_F(RelationsProfesseur, PolesAndTheirMembers)
{
  TXiPoleDisciplinaire* poles = Base->Poles;
  const Cardinal vide = poles->ArticleParDefaut();
  ASSERT_NE(vide, 0u);
  EXPECT_FALSE(poles->ModificationAutorisee(vide));
  EXPECT_FALSE(poles->SuppressionAutorisee(vide));
  EXPECT_NE(poles->PoleDOrigine(OCPD_Expl_Litteraire), 0u);
  TypePoleDisciplinaire p{0, OCPD_Expl_Litteraire, u"Lettres", 0};
  EXPECT_THROW(poles->Creer(p), EOperationImpossibleCS) << "one pole per system origin";
  p = {0, OCPD_Utilisateur, u"Langues", Prof};
  const Cardinal langues = poles->Creer(p);
  p = {0, OCPD_Utilisateur, u"Sport", 0};
  poles->Creer(p);
  EXPECT_EQ(poles->PolesDuCoordinateur(Prof), TCardinalDynArray{langues});

  TXiRelationProfPoleDisciplinaire* membres = Base->ProfsPoles;
  const Cardinal autre = Base->CreerProfesseur(u"Autre");
  for (Cardinal prof : {autre, Prof})
  {
    TypeRelationProfPoleDisciplinaire r{0, prof, langues};
    membres->Creer(r);
  }
  TypeRelationProfPoleDisciplinaire r{0, Prof, langues};
  EXPECT_THROW(membres->Creer(r), EOperationImpossibleCS);
  r = {0, Vide, langues};
  EXPECT_THROW(membres->Creer(r), EOperationImpossibleCS);
  r = {0, Prof, vide};
  EXPECT_NO_THROW(membres->Creer(r)) << "the empty pole may be named";
  EXPECT_EQ(membres->ProfsDuPole(langues), (TCardinalDynArray{Prof, autre}));

  poles->Vider();
  EXPECT_EQ(poles->ArticleParDefaut(), 0u);
}
} // namespace
