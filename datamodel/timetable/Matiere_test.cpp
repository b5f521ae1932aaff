#include "datamodel/timetable/Matiere.h"

#include "datamodel/timetable/BaseTables_test.h"

#include <gtest/gtest.h>

namespace {
class Matiere : public ::testing::Test
{
protected:
  Possede<TBaseTablesEssai> Base = CreerPossede<TBaseTablesEssai>();
  TXiMatiere* Table = Base->Matieres;

  Cardinal Creer(const char16_t* ALibelle, const char16_t* ACode = u"")
  {
    TypeMatiere m = Table->ContenuParDefaut();
    m.Libelle = ALibelle;
    m.Code = ACode;
    return Table->Creer(m);
  }
};

TEST_F(Matiere, BlankSubjectIsProtectedAndLeftOutOfRealSubjects)
{
  const Cardinal vide = Table->MatiereVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Table->MatiereDeLibelleCode(u"", u""), vide);
  EXPECT_FALSE(Table->ModificationAutorisee(vide));
  EXPECT_FALSE(Table->SuppressionAutorisee(vide));
  const Cardinal maths = Creer(u"Maths", u"MA");
  const Cardinal anglais = Creer(u"Anglais");
  EXPECT_TRUE(Table->SuppressionAutorisee(maths));
  EXPECT_EQ(Table->NombreMatieresReelles(), 2);
  EXPECT_EQ(Table->MatieresReelles(false), (TCardinalDynArray{anglais, maths}));

  // Never the blank subject for all; any existing one alone.
  EXPECT_TRUE(Table->SetEstExtraitTous(true));
  EXPECT_FALSE(Table->EstMatiereExtraite(vide));
  EXPECT_TRUE(Table->SetEstExtrait(vide, true));
  EXPECT_EQ(Table->NombreMatieresExtraites(), 2);

  Table->Vider();
  EXPECT_EQ(Table->MatiereVide(), 0u);
}

TEST_F(Matiere, LabelsAndColours)
{
  const Cardinal maths = Creer(u"Maths", u"MA");
  const Cardinal anglais = Creer(u"Anglais");
  const Cardinal histoire = Creer(u"Histoire");
  EXPECT_EQ(Table->LibelleMatiereAvecCode(maths, true), u"MA - Maths");
  EXPECT_EQ(Table->LibelleMatiereAvecCode(anglais, true), u"Anglais");
  EXPECT_EQ(Table->LibellesMatieres({maths, anglais, histoire}, 2, u", "), u"...");
  EXPECT_EQ(Table->LibellesMatieres({maths, anglais, histoire}, 0, u", "), u"Maths, Anglais, Histoire");
  EXPECT_EQ(Table->LibellesMatieres({maths, anglais, histoire}, 3, u"/"), u"Maths/Anglais/Histoire");
  EXPECT_EQ(Table->CouleurDeLaMatiere(0), cCouleurArgent);
  EXPECT_EQ(Table->ValeurChamp(maths, &TypeMatiere::EffectifParGroupe), cEffectifParGroupeParDefaut);
  EXPECT_THROW(Creer(u"Maths", u"MA"), EOperationImpossibleCS) << "label and code are unique";
  TListeLibellesNumeros lignes;
  Table->RemplirListeLibelles(&lignes);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes.front(), std::make_pair(String(u"Anglais"), anglais));
}

TEST_F(Matiere, Lv1FollowsTheMetaSubjectLabel)
{
  TypeMetaMatiere lv1{0, u"LV1"};
  const Cardinal meta = Base->MetaMatieres->Creer(lv1);
  TypeMatiere m = Table->ContenuParDefaut();
  m.Libelle = u"Espagnol";
  m.NumeroMetaMatiere = meta;
  const Cardinal espagnol = Table->Creer(m);
  EXPECT_TRUE(Table->EstMatiereLV1(espagnol));
  EXPECT_EQ(Table->MatieresDeLaMetaMatiere(meta), TCardinalDynArray{espagnol});
  EXPECT_THROW(Base->MetaMatieres->Supprimer(meta), EExceptionReferencementArticleSurSuppression);
}
} // namespace
