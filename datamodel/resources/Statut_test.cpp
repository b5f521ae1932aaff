#include "datamodel/resources/Statut.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class ReferencesProfesseur : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
};

TEST_F(ReferencesProfesseur, PredefinedStatusesAreProtectedAndUniqueByOrigin)
{
  TXiStatut* t = Base->Statuts;
  const Cardinal definitif = t->StatutParDefaut();
  ASSERT_NE(definitif, 0u);
  EXPECT_EQ(t->ValeurChamp(definitif, &TypeStatut::Libelle), u"Définitif");
  EXPECT_TRUE(t->EstDeStatut(definitif, STP_Definitif));
  EXPECT_FALSE(t->ModificationAutorisee(definitif));
  EXPECT_FALSE(t->SuppressionAutorisee(definitif));

  TypeStatut s = t->ContenuParDefaut();
  s.Libelle = u"Contractuel";
  const Cardinal utilisateur = t->Creer(s);
  EXPECT_TRUE(t->ModificationAutorisee(utilisateur));
  EXPECT_TRUE(t->SuppressionAutorisee(utilisateur));
  EXPECT_EQ(t->StatutPredefini(OCST_Utilisateur), 0u);

  s.Libelle = u"Autre provisoire";
  s.OrigineCreation = OCST_Pre_Provisoire;
  EXPECT_THROW(t->Creer(s), EOperationImpossibleCS) << "second row of a predefined origin";
  s.OrigineCreation = OCST_Utilisateur;
  s.Libelle = u"contractuel";
  EXPECT_THROW(t->Creer(s), EOperationImpossibleCS) << "labels are unique";
}

TEST_F(ReferencesProfesseur, PredefinedRowsOfTheOtherTables)
{
  EXPECT_NE(Base->ModalitesAffectation->ModaliteAffectationDeLibelle(u"POSTE DEF"), 0u);
  EXPECT_NE(Base->ModalitesService->ModaliteServiceDeLibelle(u"TMPS PART"), 0u);
  const Cardinal snb = Base->NaturesSupport->ArticleDOrigine(OCNS_Pre_SNB);
  EXPECT_TRUE(Base->NaturesSupport->EstPredefini(snb));
  EXPECT_EQ(Base->NaturesSupport->LibelleNatureSupport(snb), u"SNB");
  EXPECT_EQ(Base->NaturesSupport->LibelleNatureSupport(9999), u"");
  TypeNatureSupport n{};
  n.Libelle = u"Autre";
  const Cardinal autre = Base->NaturesSupport->Creer(n);
  EXPECT_FALSE(Base->NaturesSupport->EstPredefini(autre));
  EXPECT_FALSE(Base->NaturesSupport->EstPredefini(9999));

  TypeGrade g{0, OCG_Pre_AGREGE, u"AGREGE"};
  const Cardinal agrege = Base->Grades->Creer(g);
  TypeGrade certifie{0, OCG_Utilisateur, u"CERTIFIE"};
  const Cardinal c = Base->Grades->Creer(certifie);
  EXPECT_TRUE(Base->Grades->EstGradePredefini(agrege));
  EXPECT_FALSE(Base->Grades->ModificationAutorisee(agrege));
  EXPECT_FALSE(Base->Grades->EstGradePredefini(c));
  EXPECT_TRUE(Base->Grades->SuppressionAutorisee(9999));
  EXPECT_EQ(Base->Grades->GradeDeLibelle(u"CERTIFIE"), c);
}

TEST_F(ReferencesProfesseur, FunctionProtectionFollowsRollback)
{
  TXiFonctionProf* t = Base->FonctionsProf;
  TypeFonctionProf f{0, OCFP_Pre_Direction, u"Direction"};
  const Cardinal direction = t->Creer(f);
  EXPECT_TRUE(t->SuppressionAutorisee(direction)) << "protection goes by the noted numbers";
  TypeTransactionXi tr = t->InitTransaction();
  t->NoterFonctionProtegee(direction);
  EXPECT_FALSE(t->SuppressionAutorisee(direction));
  tr.Rollback();
  EXPECT_TRUE(t->SuppressionAutorisee(direction));
  EXPECT_EQ(t->FonctionDeLibelle(u"Direction"), direction);
}

TEST_F(ReferencesProfesseur, NewConstraintsFollowTheGrid)
{
  const TypeContraintesProfesseur c = Base->Contraintes->ContenuParDefaut();
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(c.MaxMatinsTravailles, 8u);
  EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(c.MaxHeuresParJour, 0u);
  EXPECT_TRUE(c.JoursConcernesDemiPension.Contient(1));
  EXPECT_FALSE(c.JoursConcernesDemiPension.Contient(2));
}

TEST_F(ReferencesProfesseur, Inspectors)
{
  TXiInspecteurPedagogique* t = Base->Inspecteurs;
  TypeInspecteurPedagogique i = t->ContenuParDefaut();
  EXPECT_TRUE(i.EstExtrait);
  i.Nom = u"Hélène";
  i.Prenom = u"Marc";
  EXPECT_THROW(t->Creer(i), EOperationImpossibleCS) << "credentials are required";
  TypeAuthentifiant a{};
  i.NumeroAuthentifiant = Base->Authentifiants->Creer(a);
  i.NumeroAuthentifiantENT = i.NumeroAuthentifiant;
  const Cardinal helene = t->Creer(i);
  EXPECT_EQ(t->InspecteurDeNomPrenom(u"Hélène", u"Marc"), helene);
  EXPECT_EQ(t->ChercherInspecteur(u"Helena", u"Marc", true), 0u) << "more than case and accents differ";
  EXPECT_EQ(t->ChercherInspecteur(u"Hélène", u"Marc", false), helene);
  EXPECT_EQ(t->InspecteursDeAuthentifiant(i.NumeroAuthentifiant), TCardinalDynArray{helene});
  EXPECT_EQ(t->NombreInspecteursDeVille(77), 0);
  EXPECT_FALSE(t->AEmail(helene));
}
} // namespace
