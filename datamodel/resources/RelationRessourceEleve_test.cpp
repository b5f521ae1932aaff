#include "datamodel/resources/RelationRessourceEleve.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class RelationRessourceEleve : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiRelationRessourceEleve* Table = Base->ElevesRessources;
  Cardinal ClasseA = Base->CreerClasse(u"6A");
  Cardinal ClasseB = Base->CreerClasse(u"6B");
  Cardinal Latin = Base->CreerGroupe(u"Latin");
  Cardinal Paul = Base->CreerEleve(u"Paul");
  Cardinal Marie = Base->CreerEleve(u"Marie");

  Cardinal Inscrire(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut,
                    TDateTime AFin = cDateFinOuverte)
  {
    TypeRelationRessourceEleve r = Table->ContenuParDefaut();
    r.NumeroEleve = AEleve;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Table->Creer(r);
  }
};

TEST_F(RelationRessourceEleve, ActivityOverAPeriodIncludesBothBounds)
{
  const TDateTime d1 = 46000;
  const TDateTime d2 = 46010;
  TypeRelationRessourceEleve r{0, TypeGenreRessource::Classe, 1, 1, d1, d2};
  struct Cas
  {
    TDateTime Debut, Fin;
    Boolean Active;
  } const cas[] = {{d2, d2 + 5, true},      {d1 - 5, d1, true},     {d2 + 1, d2 + 5, false},
                   {d1 - 5, d1 - 1, false}, {d1 + 2, d1 + 3, true}, {0, cDateFinOuverte, true}};
  for (const Cas& k : cas)
    EXPECT_EQ(TXiRelationRessourceEleve::EstActive(r, k.Debut, k.Fin), k.Active) << k.Debut << " " << k.Fin;

  const TypeRelationRessourceEleve ouverte = Table->ContenuParDefaut();
  EXPECT_EQ(ouverte.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(ouverte.DateFin, cDateFinOuverte);
  EXPECT_TRUE(TXiRelationRessourceEleve::EstActive(ouverte, 50000, 50000));
  r = ouverte;
  r.DateDebut = d1;
  EXPECT_TRUE(TXiRelationRessourceEleve::EstActive(r, 0, d1)) << "a period that ends on its first day";
  EXPECT_FALSE(TXiRelationRessourceEleve::EstActive(r, 0, d1 - 1));
}

TEST_F(RelationRessourceEleve, StudentMembershipsOverTheYear)
{
  // Paul leaves 6A for 6B, then comes back to 6A until the end; he leaves
  // Latin and joins it again. Marie was in 6A in the autumn only.
  const Cardinal paulA1 = Inscrire(Paul, TypeGenreRessource::Classe, ClasseA, 45900, 45950);
  const Cardinal paulB = Inscrire(Paul, TypeGenreRessource::Classe, ClasseB, 45951, 45999);
  const Cardinal paulA2 = Inscrire(Paul, TypeGenreRessource::Classe, ClasseA, 46000);
  Inscrire(Paul, TypeGenreRessource::Groupe, Latin, 45900, 45920);
  Inscrire(Paul, TypeGenreRessource::Groupe, Latin, 45940);
  const Cardinal marie = Inscrire(Marie, TypeGenreRessource::Classe, ClasseA, 45900, 45930);

  EXPECT_EQ(Table->DerniereRelationEleveRessourceSurPeriode(Paul, TypeGenreRessource::Classe, ClasseA, 45900, 46200),
            paulA2);
  EXPECT_EQ(Table->RelationsEleveRessourceSurPeriode(Paul, TypeGenreRessource::Classe, ClasseA, 45900, 46200),
            (TCardinalDynArray{paulA1, paulA2}));
  EXPECT_EQ(Table->DerniereRelationEleveRessourceSurPeriode(Paul, TypeGenreRessource::Classe, ClasseA, 45960, 45970),
            0u);
  EXPECT_EQ(Table->RessourcesDeLEleveSurPeriode(TypeGenreRessource::Classe, Paul, 45940, 45960).GetItems(),
            (TCardinalDynArray{ClasseA, ClasseB}));
  EXPECT_EQ(Table->RessourcesDeLEleveSurPeriode(TypeGenreRessource::Groupe, Paul, 45900, 46200).GetItems(),
            (TCardinalDynArray{Latin}))
    << "left and joined again: once";
  EXPECT_TRUE(Table->RessourcesDeLEleveSurPeriode(TypeGenreRessource::Groupe, Paul, 45925, 45935).Count() == 0);

  EXPECT_EQ(Table->ElevesDeLaRessource(ClasseA, TypeGenreRessource::Classe).GetItems(),
            (TCardinalDynArray{Paul, Marie}))
    << "past students included";
  EXPECT_EQ(Table->ElevesDeLaRessourceSurPeriode(ClasseA, TypeGenreRessource::Classe, 45960, 46100).GetItems(),
            (TCardinalDynArray{Paul}));
  EXPECT_EQ(Table->RelationsDeLaRessourceSurPeriode(TypeGenreRessource::Classe, ClasseA, 45900, 45900),
            (TCardinalDynArray{marie, paulA1}))
    << "by end date";
  EXPECT_EQ(Table->RelationsDeLEleveDuGenreSurPeriode(Paul, TypeGenreRessource::Classe, 45990, 46000),
            (TCardinalDynArray{paulB, paulA2}));
  EXPECT_EQ(Table->RelationsDeLEleve(Paul).size(), 5u);
  EXPECT_EQ(Table->RelationsDuGenreDeLEleve(TypeGenreRessource::Groupe, Paul).size(), 2u);
  EXPECT_EQ(Table->RelationsDeLaRessource(TypeGenreRessource::Classe, ClasseA).size(), 3u);
  EXPECT_EQ(Table->RelationEleveRessource(TypeGenreRessource::Classe, ClasseA, Paul, cDateFinOuverte), paulA2);
  EXPECT_THROW(Base->Eleves->Supprimer(Marie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationRessourceEleve, RefusedMemberships)
{
  Inscrire(Paul, TypeGenreRessource::Classe, ClasseA, 45900, 45950);
  EXPECT_THROW(Inscrire(Paul, TypeGenreRessource::Classe, ClasseA, 45960, 45950), EOperationImpossibleCS)
    << "two memberships of one student in one resource end on different dates";
  EXPECT_THROW(Inscrire(999, TypeGenreRessource::Classe, ClasseA, 45900), EOperationImpossibleCS);
  EXPECT_THROW(Inscrire(0, TypeGenreRessource::Classe, ClasseA, 45900), EOperationImpossibleCS);
  EXPECT_THROW(Inscrire(Paul, TypeGenreRessource::Groupe, 999, 45900), EOperationImpossibleCS);
  EXPECT_THROW(Inscrire(Paul, static_cast<TypeGenreRessource>(9), ClasseA, 45900), EOperationImpossibleCS)
    << "an unknown kind";
  EXPECT_EQ(Table->NbArticles(), 1);
}
} // namespace
