#include "datamodel/timetable/Ponderation.h"

#include "datamodel/timetable/BaseTables_test.h"

#include <gtest/gtest.h>

namespace {
class TablesDuCours : public ::testing::Test
{
protected:
  Possede<TBaseTablesEssai> Base = CreerPossede<TBaseTablesEssai>();
};

TEST_F(TablesDuCours, WeightingsProtectionAndCoefficients)
{
  TXiPonderation* p = Base->Ponderations;
  const Cardinal defaut = p->PonderationParDefaut();
  const Cardinal demi = p->PonderationDe(1, 2);
  ASSERT_NE(defaut, 0u);
  ASSERT_TRUE(p->EstPonderationProtegee(demi));
  EXPECT_FALSE(p->ModificationAutorisee(defaut));
  EXPECT_FALSE(p->SuppressionAutorisee(defaut));
  EXPECT_TRUE(p->ModificationAutorisee(demi));
  EXPECT_FALSE(p->SuppressionAutorisee(demi));

  TypePonderation nulle{0, 3, 0, false};
  const Cardinal n = p->Creer(nulle);
  EXPECT_EQ(p->CoefficientPonderation(n), 0.0);
  EXPECT_EQ(p->CoefficientPonderation(demi), 0.5);
  p->Supprimer(n);
  EXPECT_EQ(p->CoefficientPonderation(n), 1.0);
  TypeDuree d;
  p->DureePonderee(TypeDuree(2.0 / 24), demi, d);
  EXPECT_DOUBLE_EQ(static_cast<Double>(d), 1.0 / 24);

  // The coefficient order: 1/2 before 1/1.
  TXiPonderation::TIterateur it;
  p->OuvrirParcoursIndex(p->IndexCoefficient, it);
  ASSERT_TRUE(p->ParcoursSuivant(it));
  EXPECT_EQ(it.Numero(), demi);
}

TEST_F(TablesDuCours, ProtectedSetFollowsRollback)
{
  TXiPonderation* p = Base->Ponderations;
  TypeTransactionXi t = p->InitTransaction();
  TypePonderation tiers{0, 1, 3, false};
  const Cardinal n = p->Creer(tiers);
  p->AjouterPonderationProtegee(n);
  p->NoterPonderationParDefaut(n);
  t.Rollback();
  EXPECT_FALSE(p->EstPonderationProtegee(n));
  EXPECT_NE(p->PonderationParDefaut(), n) << "the protected number comes back with the rollback";
  EXPECT_EQ(p->PonderationParDefaut(), p->PonderationDe(1, 1));
}

TEST_F(TablesDuCours, LabelsAndModalities)
{
  TXiLibelleCours* l = Base->Libelles;
  const Cardinal general = l->LibelleDOrigine(OCLC_Pre_General);
  ASSERT_NE(general, 0u);
  EXPECT_FALSE(l->SuppressionAutorisee(general));
  TypeLibelleCours perso = l->ContenuParDefaut();
  perso.Libelle = u"Soutien";
  const Cardinal soutien = l->Creer(perso);
  EXPECT_TRUE(l->ModificationAutorisee(soutien));
  EXPECT_THROW(l->Creer(perso), EOperationImpossibleCS) << "labels are unique";

  TXiModalite* m = Base->Modalites;
  EXPECT_EQ(m->ModaliteDeCode(u"CG"), m->ModaliteParDefaut());
  EXPECT_EQ(m->ModaliteDOrigine(OCMod_Vide), m->ModaliteVide());
  EXPECT_FALSE(m->SuppressionAutorisee(m->ModaliteVide()));
  EXPECT_EQ(m->CodeModalite(999), u"");
}
} // namespace
