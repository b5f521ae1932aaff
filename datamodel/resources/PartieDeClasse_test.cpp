#include "datamodel/resources/PartieDeClasse.h"

#include "datamodel/resources/BaseProfesseurs_test.h"
#include "datamodel/resources/Partition.h"
#include "datamodel/resources/RelationPartiesDeClasse.h"

#include <gtest/gtest.h>

namespace {
// A class divided in halves and by languages, and a second class.
class PartieDeClasse : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiPartition* Partitions = Base->Partitions;
  TXiPartieDeClasse* Parties = Base->Parties;
  TXiRelationPartiesDeClasse* Liens = Base->RelationsParties;
  Cardinal Classe = Base->CreerClasse(u"6A");
  Cardinal Autre = Base->CreerClasse(u"6B");
  Cardinal Moities = Base->CreerPartition(Classe, u"Moitiés", GAPDedoublement);
  Cardinal Langues = Base->CreerPartition(Classe, u"Langues");
  Cardinal Groupe1 = Base->CreerPartie(Moities, u"Gr1");
  Cardinal Groupe2 = Base->CreerPartie(Moities, u"Gr2");
  Cardinal Anglais = Base->CreerPartie(Langues, u"Anglais");
  Cardinal Allemand = Base->CreerPartie(Langues, u"Allemand");
  Cardinal AutreMoities = Base->CreerPartition(Autre, u"Moitiés", GAPDedoublement);
  Cardinal AutreGroupe = Base->CreerPartie(AutreMoities, u"Gr1");

  Cardinal Lier(Cardinal A, Cardinal B)
  {
    TypeRelationPartiesDeClasse r{0, A, B, false, true};
    return Liens->Creer(r);
  }
};

TEST_F(PartieDeClasse, AClassWithPartitionsAndPartsAnswersItsQuestions)
{
  EXPECT_EQ(Partitions->PartitionDeNom(Classe, u"Langues"), Langues);
  EXPECT_EQ(Partitions->PartitionDeNom(Autre, u"Langues"), 0u);
  EXPECT_EQ(Partitions->PartitionsDeLaClasse(Classe), (TCardinalDynArray{Langues, Moities})) << "by name";
  EXPECT_EQ(Partitions->PartitionsDedoublementDeLaClasse(Classe).GetItems(), (TCardinalDynArray{Moities}));

  EXPECT_EQ(Parties->PartiesDeLaPartition(Langues), (TCardinalDynArray{Allemand, Anglais})) << "by name";
  EXPECT_EQ(Parties->PartiesDeLaClasse(Classe), (TCardinalDynArray{Groupe1, Groupe2, Anglais, Allemand}));
  EXPECT_EQ(Parties->PartieDeNom(AutreMoities, u"Gr1"), AutreGroupe);
  EXPECT_EQ(Parties->PartiesSoeurs(Groupe1).GetItems(), (TCardinalDynArray{Groupe2}));
  EXPECT_TRUE(Parties->SontPartiesSoeurs(Anglais, Allemand));
  EXPECT_FALSE(Parties->SontPartiesSoeurs(Anglais, Anglais));
  EXPECT_FALSE(Parties->SontPartiesSoeurs(Anglais, Groupe1));
  EXPECT_EQ(Parties->AutresPartiesDeLaClasse(Groupe1).GetItems(), (TCardinalDynArray{Groupe2, Anglais, Allemand}));
  EXPECT_EQ(Parties->PartiesDeLaClasseHorsPartition(Classe, Moities), (TCardinalDynArray{Anglais, Allemand}));
  EXPECT_EQ(Parties->NumeroClasseDeLaPartie(AutreGroupe), Autre);
  EXPECT_EQ(Parties->GenerationDeLaPartie(999), (TypeGenerationPartie{GAPAucun, 0}));

  // Variable-headcount parts follow their partition.
  TypePartition p{};
  Partitions->ChercherArticle(Langues, p);
  p.Gaev = true;
  ASSERT_TRUE(Partitions->ModifierArticle(Langues, p));
  EXPECT_EQ(Partitions->NombrePartitionsGaev(), 1);
  EXPECT_TRUE(Parties->EstPartieGaev(Anglais));
  EXPECT_FALSE(Parties->EstPartieGaev(Groupe1));
  EXPECT_EQ(Parties->PartiesGaevDeLaClasse(Classe).GetItems(), (TCardinalDynArray{Anglais, Allemand}));
}

TEST_F(PartieDeClasse, ImportedPartitionsAndGeneratedParts)
{
  const Cardinal sconetB = Base->CreerPartition(Classe, u"Sconet B", GAPSconet);
  const Cardinal sconetA = Base->CreerPartition(Classe, u"Sconet A", GAPSconet);
  EXPECT_EQ(Partitions->PartitionSconetDeLaClasse(Classe), sconetA) << "the first by name";
  EXPECT_NE(sconetA, sconetB);
  EXPECT_EQ(Partitions->PartitionDalmireNonGaevDeLaClasse(Classe), 0u);

  const Cardinal maths = Base->CreerMatiere(u"Maths");
  TypePartieDeClasse p = Parties->ContenuParDefaut();
  p.NumeroClasse = Classe;
  p.NumeroPartition = Langues;
  p.Nom = u"Maths";
  p.GenerationAutomatique = GAPMatiere;
  p.ValeurGeneration = maths + 100;
  EXPECT_THROW(Parties->Creer(p), EOperationImpossibleCS) << "made by subject: the value is a subject";
  p.ValeurGeneration = maths;
  const Cardinal parMatiere = Parties->Creer(p);
  EXPECT_EQ(Parties->PartiesGenereesPourMatiere(maths), (TCardinalDynArray{parMatiere}));

  struct Cas
  {
    TypeGenreGenerationAutomatiquePartie Generation;
    Boolean Automatique, Dalmire;
  } const cas[] = {{GAPAucun, false, false},        {GAPMatiere, true, false},   {GAPUnTiersDeuxTiers, true, false},
                   {GAPDalmireNonGAEV, true, true}, {GADalmireGAEV, true, true}, {GAPSconet, false, false}};
  for (const Cas& k : cas)
  {
    Parties->ChercherArticle(Groupe1, p);
    p.GenerationAutomatique = k.Generation;
    ASSERT_TRUE(Parties->ModifierArticle(Groupe1, p));
    EXPECT_EQ(Parties->EstPartieGenereeAutomatiquement(Groupe1), k.Automatique) << int(k.Generation);
    EXPECT_EQ(Parties->EstPartieGenereeParDalmire(Groupe1), k.Dalmire) << int(k.Generation);
  }
}

TEST_F(PartieDeClasse, EmptyPartAndRefusedRows)
{
  const Cardinal vide = Parties->PartieVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Parties->NumeroClasseDeLaPartie(vide), Base->Classes->ClasseVide());
  EXPECT_EQ(Parties->NumeroPartitionDeLaPartie(vide), 0u);
  EXPECT_FALSE(Parties->ModificationAutorisee(vide));
  EXPECT_FALSE(Parties->SuppressionAutorisee(vide));
  EXPECT_TRUE(Parties->SuppressionAutorisee(vide + 100)) << "a number without a row";

  TypePartition p = Partitions->ContenuParDefaut();
  EXPECT_EQ(p.NumeroClasse, Base->Classes->ClasseVide());
  p.Nom = u"Nouvelle";
  EXPECT_THROW(Partitions->Creer(p), EOperationImpossibleCS) << "the empty class is refused";
  EXPECT_THROW(Base->CreerPartition(Classe, u"Langues"), EOperationImpossibleCS) << "one name per class";
  EXPECT_NE(Base->CreerPartition(Autre, u"Langues"), 0u);
  EXPECT_THROW(Base->CreerPartie(Langues, u"Anglais"), EOperationImpossibleCS) << "one name per partition";
  EXPECT_THROW(Partitions->Supprimer(Langues), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Classes->Supprimer(Classe), EExceptionReferencementArticleSurSuppression);

  EXPECT_THROW(Lier(vide, Anglais), EOperationImpossibleCS);
  EXPECT_THROW(Lier(Anglais, vide), EOperationImpossibleCS);
  EXPECT_THROW(Lier(Anglais, 999), EOperationImpossibleCS);
}

TEST_F(PartieDeClasse, LinksAreStoredInOneDirection)
{
  const Cardinal ab = Lier(Anglais, Groupe1);
  EXPECT_TRUE(Liens->PartiesSontLiees(Anglais, Groupe1));
  EXPECT_FALSE(Liens->PartiesSontLiees(Groupe1, Anglais));
  EXPECT_EQ(Liens->RelationsEntrePartiesDansLesDeuxSens(Groupe1, Anglais), (TCardinalDynArray{ab}));
  EXPECT_THROW(Lier(Anglais, Groupe1), EOperationImpossibleCS) << "the ordered pair is unique";
  const Cardinal ba = Lier(Groupe1, Anglais);
  EXPECT_EQ(Liens->RelationsEntrePartiesDansLesDeuxSens(Groupe1, Anglais), (TCardinalDynArray{ba, ab}));
  const Cardinal ac = Lier(Anglais, Groupe2);
  EXPECT_EQ(Liens->RelationsOuPartieEstPremiere(Anglais), (TCardinalDynArray{ab, ac}));
  EXPECT_EQ(Liens->RelationsDeLaPartie(Anglais), (TCardinalDynArray{ab, ac, ba}));
  EXPECT_EQ(Liens->PartiesLieesEnSecond(Anglais), (TCardinalDynArray{Groupe1, Groupe2}));
  EXPECT_TRUE(Liens->RelationsDeLaPartie(Allemand).empty());
  EXPECT_THROW(Parties->Supprimer(Groupe2), EExceptionReferencementArticleSurSuppression);
}
} // namespace
