#include "datamodel/scheduling/AbsenceRessource.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/scheduling/MotifAbsenceRessource.h"
#include "datamodel/scheduling/RelationAbsenceRessourceProf.h"

#include <gtest/gtest.h>

namespace {
using G = TypeGenreRessource;

class Absences : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TBaseEcoleEssai* B = E.B;
  TXiAbsenceRessource* A = E.B->Absences;
  TXiMotifAbsenceRessource* M = E.B->Motifs;

  Cardinal Motif(const String& ALibelle, TypeOrigineCreationMotifAbsenceRessource AOrigine = OCMAR_Utilisateur,
                 TypeStatutMotif AStatutProfesseur = SMAucun)
  {
    TypeMotifAbsenceRessource m = M->ContenuParDefaut();
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    m.StatutMotif[static_cast<std::size_t>(G::Professeur)] = AStatutProfesseur;
    return M->Creer(m);
  }
  Cardinal Absence(G AGenre, Cardinal ARessource, Cardinal AMotif, Cardinal ADebut, Cardinal AFin)
  {
    TypeAbsenceRessource a = A->ContenuParDefaut();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return A->Creer(a);
  }
};

TEST_F(Absences, SpansAreCoveredOrMetEndsIncluded)
{
  const Cardinal a = Absence(G::Professeur, E.Martin, Motif(u"Stage"), 10, 20);
  const struct
  {
    Cardinal Premiere, Derniere;
    Boolean Couvre, Rencontre;
  } cas[] = {{12, 15, true, true},   {5, 15, false, true}, {20, 30, false, true},
             {21, 30, false, false}, {10, 20, true, true}, {0, 9, false, false}};
  for (const auto& c : cas)
  {
    EXPECT_EQ(A->AbsenceCouvreIntervalle(a, c.Premiere, c.Derniere), c.Couvre) << c.Premiere << "-" << c.Derniere;
    EXPECT_EQ(A->AbsenceRencontreIntervalle(a, c.Premiere, c.Derniere), c.Rencontre) << c.Premiere << "-" << c.Derniere;
  }
  EXPECT_THROW(A->AbsenceCouvreIntervalle(9999, 1, 2), EExceptionArticleInexistant);

  Cardinal trouvee = 99;
  EXPECT_TRUE(A->AbsenceDeRessourceContenantPlace(G::Professeur, E.Martin, trouvee, 20));
  EXPECT_EQ(trouvee, a);
  EXPECT_FALSE(A->AbsenceDeRessourceContenantPlace(G::Professeur, E.Martin, trouvee, 21));
  EXPECT_EQ(trouvee, 0u);
}

TEST_F(Absences, OneAbsencePerResourceReasonAndStart)
{
  const Cardinal maladie = Motif(u"Rhume");
  const Cardinal stage = Motif(u"Stage");
  const Cardinal a1 = Absence(G::Professeur, E.Martin, maladie, 10, 20);
  EXPECT_THROW(Absence(G::Professeur, E.Martin, maladie, 10, 12), EOperationImpossibleCS);
  const Cardinal a2 = Absence(G::Professeur, E.Martin, stage, 10, 12);
  const Cardinal a3 = Absence(G::Salle, E.S101, stage, 5, 6);
  EXPECT_EQ(A->AbsencesDeLaRessourceParFin(E.Martin, G::Professeur), (TCardinalDynArray{a2, a1}));
  EXPECT_EQ(A->AbsencesDuMotif(stage), (TCardinalDynArray{a2, a3}));
  EXPECT_EQ(A->AbsencesDesGenres({G::Salle, G::Professeur}), (TCardinalDynArray{a1, a2, a3}));
  EXPECT_FALSE(A->AbsencesDeMemeMotif({}));
  EXPECT_TRUE(A->AbsencesDeMemeMotif({a2, a3}));
  EXPECT_FALSE(A->AbsencesDeMemeMotif({a1, a2}));
  EXPECT_EQ(A->RessourceDeLAbsence(a3), E.S101);
  // A reason in use cannot go.
  EXPECT_THROW(M->Supprimer(stage), EOperationImpossibleCS);
}

TEST_F(Absences, RefusedResources)
{
  const Cardinal motif = Motif(u"Sortie");
  ASSERT_NE(B->Classes->ClasseVide(), 0u);
  const struct
  {
    const char* Cas;
    G Genre;
    Cardinal Ressource;
    Cardinal Motif;
  } refus[] = {{"empty class", G::Classe, B->Classes->ClasseVide(), motif},
               {"blank teacher", G::Professeur, B->Professeurs->ProfesseurVide(), motif},
               {"missing room", G::Salle, 9999, motif},
               {"no reason", G::Classe, E.Classe6A, 0}};
  for (const auto& c : refus)
    EXPECT_THROW(Absence(c.Genre, c.Ressource, c.Motif, 1, 2), EOperationImpossibleCS) << c.Cas;
}

TEST_F(Absences, AccompanyingTeachersBelongToOutingsOfPupilsOnly)
{
  const Cardinal sortie = Motif(u"Sortie", OCMAR_Utilisateur, Accompagnateur);
  const Cardinal sortieClasse = Absence(G::Classe, E.Classe6A, sortie, 10, 20);
  const Cardinal salleFermee = Absence(G::Salle, E.S101, sortie, 10, 20);
  TXiRelationAbsenceRessourceProf* r = B->AccompagnateursAbsences;
  for (Cardinal absence : {sortieClasse, salleFermee})
    for (Cardinal prof : {E.Durand, E.Martin})
    {
      TypeRelationAbsenceRessourceProf rel{0, absence, prof};
      r->Creer(rel);
    }
  TypeRelationAbsenceRessourceProf doublon{0, sortieClasse, E.Durand};
  EXPECT_THROW(r->Creer(doublon), EOperationImpossibleCS);

  TCardinalDynArray profs;
  r->ProfesseursDeLAbsence(sortieClasse, profs);
  EXPECT_EQ(profs, (TCardinalDynArray{E.Martin, E.Durand}));
  r->ProfesseursDeLAbsence(salleFermee, profs);
  EXPECT_TRUE(profs.empty());
  EXPECT_NE(r->RelationDeAbsenceEtProf(sortieClasse, E.Martin), 0u);
  EXPECT_EQ(r->RelationsDuProfesseur(E.Martin).size(), 2u);

  EXPECT_TRUE(A->EstAbsenceAccompagnee(sortieClasse));
  EXPECT_FALSE(A->EstAbsenceAccompagnee(salleFermee));
  EXPECT_FALSE(A->EstAbsenceAccompagnee(Absence(G::Classe, E.Classe6B, Motif(u"Grève"), 1, 2)));
  // An absence with teachers cannot go before them.
  EXPECT_THROW(A->Supprimer(sortieClasse), EOperationImpossibleCS);
}

TEST_F(Absences, PredefinedReasonsMayBeRenamedButNotDeleted)
{
  // The base made the eleven predefined reasons and noted them.
  const Cardinal maladie = M->GetMotifStandard(OCMAR_Pre_Maladie);
  ASSERT_NE(maladie, 0u);
  EXPECT_EQ(M->ValeurChamp(maladie, &TypeMotifAbsenceRessource::Libelle), u"Maladie");
  EXPECT_EQ(M->ValeurChamp(M->GetMotifStandard(OCMAR_Pre_SortiePedagogique), &TypeMotifAbsenceRessource::Libelle),
            u"Sortie pédagogique");
  EXPECT_EQ(M->GetMotifStandard(OCMAR_Pre_Stage), 0u);
  EXPECT_EQ(M->NbArticles(), 11);
  EXPECT_EQ(M->MotifDOrigine(OCMAR_Pre_Maladie), maladie);
  EXPECT_EQ(M->MotifDOrigine(OCMAR_Utilisateur), 0u);
  EXPECT_TRUE(M->EstMotifPredefini(maladie));
  EXPECT_THROW(Motif(u"Autre maladie", OCMAR_Pre_Maladie), EOperationImpossibleCS);
  EXPECT_THROW(Motif(u"Maladie"), EOperationImpossibleCS);
  // Made again on reading, nothing doubles.
  B->CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(M->NbArticles(), 11);

  TypeMotifAbsenceRessource m = M->ContenuParDefaut();
  M->LireArticle(maladie, m);
  m.Libelle = u"Maladie ordinaire";
  M->Modifier(maladie, m);
  EXPECT_EQ(M->ValeurChamp(maladie, &TypeMotifAbsenceRessource::Libelle), u"Maladie ordinaire");
  // The services ask the table before they delete.
  EXPECT_TRUE(M->ModificationAutorisee(maladie));
  EXPECT_FALSE(M->SuppressionAutorisee(maladie));

  const Cardinal perso = Motif(u"Perso", OCMAR_Utilisateur, Personnel);
  EXPECT_FALSE(M->EstMotifPredefini(perso));
  EXPECT_EQ(M->StatutMotifDuMotif(perso, G::Professeur), Personnel);
  EXPECT_EQ(M->StatutMotifDuMotif(9999, G::Professeur), SMAucun);
  EXPECT_TRUE(M->SuppressionAutorisee(perso));
  M->Supprimer(perso);
  EXPECT_FALSE(M->ArticleExiste(perso));
}
} // namespace
