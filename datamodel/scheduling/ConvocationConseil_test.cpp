#include "datamodel/scheduling/ConvocationConseil.h"

#include "datamodel/scheduling/CoursGenantSession.h"
#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/scheduling/HoraireSession.h"

#include <gtest/gtest.h>

namespace {
// Two sessions of a year, each with the council of 6A.
class SessionsAvecConseils : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TBaseEcoleEssai* B = E.B;
  Cardinal Annuelle = [this] {
    TypePeriodeNotationEssai p{0, u"Année"};
    return B->PeriodesNotation->Creer(p);
  }();
  Cardinal Noel = Session(u"Noël");
  Cardinal Paques = Session(u"Pâques");
  Cardinal ConseilNoel = Conseil(Noel);
  Cardinal ConseilPaques = Conseil(Paques);
  Cardinal Chef = B->CreerPersonnel(u"Principal");
  Cardinal Adjoint = B->CreerPersonnel(u"Adjoint");

  Cardinal Session(const String& ALibelle)
  {
    TypeSessionConseil s = B->Sessions->ContenuParDefaut();
    s.Libelle = ALibelle;
    s.NumeroPeriodeNotation = Annuelle;
    return B->Sessions->Creer(s);
  }
  Cardinal Conseil(Cardinal ASession)
  {
    TypeConseilDeClasse c = B->Conseils->ContenuParDefaut();
    c.NumeroSession = ASession;
    c.NumeroCours = B->CreerCours(E.Maths, 0, 2, E.Annee, TypeStatutCours::ConseilDeClasse);
    return B->Conseils->Creer(c);
  }
  Cardinal Convoquer(Cardinal AConseil, TypeGenreConvocationConseil AGenre, Cardinal APersonne)
  {
    TypeConvocationConseil c{0, AConseil, AGenre, APersonne, true};
    return B->Convocations->Creer(c);
  }
};

TEST_F(SessionsAvecConseils, ACouncilHasOnePresidentAndAnyNumberOfOthers)
{
  TXiConvocationConseil* t = B->Convocations;
  const Cardinal president = Convoquer(ConseilNoel, GCC_President, Chef);
  const Cardinal eleveAlice = B->CreerEleve(u"Alice");
  const Cardinal alice = Convoquer(ConseilNoel, GCC_Eleve, eleveAlice);
  const Cardinal bob = Convoquer(ConseilNoel, GCC_Eleve, B->CreerEleve(u"Bob"));
  EXPECT_THROW(Convoquer(ConseilNoel, GCC_President, Adjoint), EOperationImpossibleCS);
  EXPECT_THROW(Convoquer(ConseilNoel, GCC_Eleve, eleveAlice), EOperationImpossibleCS);
  // The same person to the other council; a person of a missing row is refused.
  const Cardinal presidentPaques = Convoquer(ConseilPaques, GCC_President, Chef);
  EXPECT_THROW(Convoquer(ConseilPaques, GCC_Eleve, 9999), EOperationImpossibleCS);
  EXPECT_THROW(Convoquer(ConseilPaques, GCC_AutrePersonnel, 9999), EOperationImpossibleCS);
  EXPECT_THROW(Convoquer(9999, GCC_AutrePersonnel, Adjoint), EOperationImpossibleCS);

  EXPECT_EQ(t->ConvocationsDuConseil(ConseilNoel), (TCardinalDynArray{president, alice, bob}));
  EXPECT_EQ(t->ConvocationsDuConseilDuGenre(ConseilNoel, GCC_Eleve), (TCardinalDynArray{alice, bob}));
  EXPECT_EQ(t->ConvocationDuConvoque(GCC_President, Chef, ConseilPaques), presidentPaques);
  Cardinal trouvee = 99;
  EXPECT_FALSE(t->TrouverConvocation(GCC_President, Adjoint, ConseilNoel, trouvee));
  EXPECT_EQ(trouvee, 0u);
  EXPECT_EQ(t->ConvocationsDuConvoque(Chef, GCC_President), (TCardinalDynArray{president, presidentPaques}));
  EXPECT_EQ(t->NombreConvocationsDuConvoque(Chef, GCC_President), 2);
  EXPECT_EQ(t->NombreConvocationsDuConvoque(Chef, GCC_AutrePersonnel), 0);
  EXPECT_EQ(t->ConvocationsDuConvoqueDansLaSession(Paques, Chef, GCC_President), (TCardinalDynArray{presidentPaques}));
  EXPECT_THROW(B->Conseils->Supprimer(ConseilNoel), EOperationImpossibleCS);
}

TEST_F(SessionsAvecConseils, ObstructingCoursesAndTheirPriority)
{
  TXiCoursGenantSession* t = B->CoursGenants;
  TypeCoursGenantSession g = t->ContenuParDefaut();
  EXPECT_EQ(g.Priorite, pcgObligatoire);
  g.NumeroSession = Noel;
  g.NumeroCours = E.MathsB;
  g.Priorite = pcgNonObligatoire;
  const Cardinal mathsB = t->Creer(g);
  EXPECT_THROW(t->Creer(g), EOperationImpossibleCS);
  g.NumeroCours = E.MathsA;
  g.Priorite = pcgObligatoire;
  const Cardinal mathsA = t->Creer(g);
  g.NumeroSession = Paques;
  const Cardinal mathsAPaques = t->Creer(g);

  EXPECT_EQ(t->RelationsGenantesDeLaSession(Noel), (TCardinalDynArray{mathsA, mathsB}));
  EXPECT_EQ(t->CoursGenantsDeLaSession(Noel), (TCardinalDynArray{E.MathsA, E.MathsB}));
  EXPECT_EQ(t->RelationsGenantesDuCours(E.MathsA), (TCardinalDynArray{mathsA, mathsAPaques}));
  EXPECT_EQ(t->CoursGenantDeLaSession(Paques, E.MathsA), mathsAPaques);
  EXPECT_EQ(t->RelationGenanteDePriorite(E.MathsB, Noel, pcgNonObligatoire), mathsB);
  EXPECT_EQ(t->RelationGenanteDePriorite(E.MathsB, Noel, pcgObligatoire), 0u);
  EXPECT_EQ(t->PrioriteDuCoursDansLaSession(E.MathsB, Noel), pcgNonObligatoire);
  // No row: cancelled.
  EXPECT_EQ(t->PrioriteDuCoursDansLaSession(E.MathsB, Paques), pcgAnnule);
  EXPECT_EQ(LibellePrioriteCoursGenant(pcgAnnule), u"Annulé");
  EXPECT_EQ(LibellePrioriteCoursGenant(pcgObligatoire), u"Prioritaire");
  EXPECT_EQ(LibellePrioriteCoursGenant(static_cast<TypePrioriteCoursGenant>(7)), u"");
}

TEST_F(SessionsAvecConseils, PotentialObstructionsLeaveCouncilsAndFathersOut)
{
  TypeCours pere = B->Cours->ContenuParDefaut();
  pere.NumeroMatiere = E.Maths;
  pere.Parente = TypeParenteCours::CoursPere;
  const Cardinal nPere = B->Cours->Creer(pere);
  TypeCours fils = pere;
  fils.Parente = TypeParenteCours::CoursFils;
  fils.NumeroCoursPere = nPere;
  const Cardinal nFils = B->Cours->Creer(fils);
  const Cardinal annule = B->CreerCours(E.Maths, 0, 1, E.Annee, TypeStatutCours::EnseignementAnnule);
  EXPECT_EQ(B->CoursGenants->CoursGenantsPotentiels(),
            (TCardinalDynArray{E.MathsA, E.FrancaisA1, E.LatinGroupe, E.MathsB, E.Chorale, nFils, annule}));
}

TEST_F(SessionsAvecConseils, SessionHoursOfAPlaceAndPosition)
{
  TXiHoraireSession* t = B->Horaires;
  EXPECT_EQ(t->HeureDeLaPlace(Noel, 0, H_Debut), 0.0);
  EXPECT_FALSE(t->AffichageDeLHeure(Noel, 0, H_Debut, Ecran));
  TypeHoraireSession h = t->ContenuParDefaut();
  EXPECT_TRUE(h.AffichageHeure[Ecran]);
  EXPECT_TRUE(h.AffichageHeure[Imprimante]);
  h.NumeroSession = Noel;
  h.PlaceDansJour = 0;
  h.PositionPlage = H_Debut;
  h.Horaire = 8.0 / 24;
  h.AffichageHeure[Imprimante] = false;
  const Cardinal debut = t->Creer(h);
  EXPECT_THROW(t->Creer(h), EOperationImpossibleCS);
  h.PositionPlage = H_Fin;
  h.Horaire = 9.0 / 24;
  const Cardinal fin = t->Creer(h);
  h.NumeroSession = 9999;
  EXPECT_THROW(t->Creer(h), EOperationImpossibleCS);

  EXPECT_EQ(t->HorairesDeLaSession(Noel), (TCardinalDynArray{debut, fin}));
  EXPECT_EQ(t->HoraireSessionDeLaPlace(Noel, 0, H_Fin), fin);
  EXPECT_DOUBLE_EQ(t->HeureDeLaPlace(Noel, 0, H_Fin), 9.0 / 24);
  EXPECT_TRUE(t->AffichageDeLHeure(Noel, 0, H_Debut, Ecran));
  EXPECT_FALSE(t->AffichageDeLHeure(Noel, 0, H_Debut, Imprimante));
  EXPECT_THROW(B->Sessions->Supprimer(Noel), EOperationImpossibleCS);
}
} // namespace
