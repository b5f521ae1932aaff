#include "datamodel/timetable/Discipline.h"

#include "datamodel/timetable/BaseTables_test.h"

#include <gtest/gtest.h>

namespace {
class Discipline : public ::testing::Test
{
protected:
  Possede<TBaseTablesEssai> Base = CreerPossede<TBaseTablesEssai>();
  TXiDiscipline* Table = Base->Disciplines;

  Cardinal CreerGEP(const char16_t* ANom)
  {
    TypeDisciplineGEP g{0, ANom, ANom};
    return Base->DisciplinesGEP->Creer(g);
  }
  Cardinal Creer(const char16_t* ANom, const char16_t* ALibelle, Cardinal AGEP = 0)
  {
    TypeDiscipline d = Table->ContenuParDefaut();
    d.Nom = ANom;
    d.Libelle = ALibelle;
    d.NumeroDisciplineGEP = AGEP;
    return Table->Creer(d);
  }
};

TEST_F(Discipline, QuestionsByNameAndMinistryDiscipline)
{
  const Cardinal lettres = CreerGEP(u"L0202");
  const Cardinal autre = CreerGEP(u"L1300");
  const Cardinal sansNom = Creer(u"", u"Divers");
  const Cardinal francais = Creer(u"FR", u"Français", lettres);
  const Cardinal latin = Creer(u"LA", u"Latin", lettres);
  Creer(u"MA", u"Mathématiques");

  EXPECT_EQ(Table->DisciplineDeNom(u"FR"), francais);
  EXPECT_EQ(Table->DisciplineDeNom(u"fr"), 0u) << "exactly that name";
  EXPECT_EQ(Table->DisciplineDeNom(u"XX"), 0u);
  EXPECT_EQ(Table->DisciplineSansNom(), sansNom);
  EXPECT_EQ(Table->DisciplinesDeDisciplineGEP(lettres), (TCardinalDynArray{francais, latin}));
  EXPECT_TRUE(Table->DisciplinesDeDisciplineGEP(autre).empty());
  EXPECT_EQ(Table->PremiereDisciplineDeDisciplineGEP(lettres), francais);
  EXPECT_EQ(Table->PremiereDisciplineDeDisciplineGEP(0), 0u) << "0 is no ministry discipline";
  EXPECT_EQ(Table->PremiereDisciplineDeDisciplineGEP(autre), 0u);

  EXPECT_EQ(Table->NomDiscipline(latin), u"LA");
  EXPECT_EQ(Table->LibelleDiscipline(latin), u"Latin");
  EXPECT_EQ(Table->NomEtLibelleDiscipline(francais), u"FR   Français");
  EXPECT_EQ(Table->NomEtLibelleDiscipline(0), u"");
  EXPECT_EQ(Table->NomDiscipline(999), u"");
}

TEST_F(Discipline, MinistryDisciplineMustExistAndNamesAreUnique)
{
  const Cardinal lettres = CreerGEP(u"L0202");
  Creer(u"FR", u"Français", lettres);
  EXPECT_THROW(Creer(u"FR", u"Autre"), EOperationImpossibleCS);
  EXPECT_THROW(Creer(u"HG", u"Histoire", lettres + 100), EOperationImpossibleCS);
  EXPECT_THROW(Base->DisciplinesGEP->Supprimer(lettres), EExceptionReferencementArticleSurSuppression);
}
} // namespace
