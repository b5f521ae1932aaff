#include "datamodel/scheduling/SessionConseil.h"

#include "datamodel/scheduling/ConseilDeClasse.h"
#include "datamodel/scheduling/EcoleEssai_test.h"

#include <gtest/gtest.h>

namespace {
class Sessions : public ::testing::Test
{
protected:
  TEcoleEssai E;
  TBaseEcoleEssai* B = E.B;
  TXiSessionConseil* T = E.B->Sessions;
  Cardinal Annuelle = Periode(u"Année");

  Cardinal Periode(const String& ALibelle)
  {
    TypePeriodeNotationEssai p{0, ALibelle};
    return B->PeriodesNotation->Creer(p);
  }
  Cardinal Session(const String& ALibelle, TDateTime AFin, Cardinal APeriode)
  {
    TypeSessionConseil s = T->ContenuParDefaut();
    s.Libelle = ALibelle;
    s.DateFin = AFin;
    s.NumeroPeriodeNotation = APeriode;
    return T->Creer(s);
  }
};

TEST_F(Sessions, ANewSessionStartsTodayInTheYearElseOnItsFirstDay)
{
  B->PeriodeAnnuelle = Annuelle;
  const struct
  {
    TDateTime Maintenant;
    TDateTime Debut;
  } cas[] = {{cPremiereDateEssai + 10.5, cPremiereDateEssai + 10},
             {cDerniereDateEssai + 1.25, cPremiereDateEssai},
             {cPremiereDateEssai - 1, cPremiereDateEssai},
             {cDerniereDateEssai, cDerniereDateEssai}};
  for (const auto& c : cas)
  {
    B->Maintenant = c.Maintenant;
    const TypeSessionConseil s = T->ContenuParDefaut();
    EXPECT_EQ(s.DateDebut, c.Debut) << c.Maintenant;
    EXPECT_EQ(s.DateFin, c.Debut + 7) << c.Maintenant;
  }
  // A grid of 10 places a day in sequences of 2.
  const TypeSessionConseil s = T->ContenuParDefaut();
  EXPECT_EQ(s.PlaceRelativeAOrvo, 10u);
  EXPECT_EQ(s.PlacesParSequence, 2u);
  EXPECT_EQ(s.DureeParJour, 4u);
  EXPECT_EQ(s.PlacesDansSession, 4u);
  EXPECT_EQ(s.DureeParDefaut, 2u);
  EXPECT_EQ(s.NumeroPeriodeNotation, Annuelle);
  EXPECT_TRUE(s.ProfsObligatoiresSurAjoutConseil);
  EXPECT_EQ(s.JoursDansSession, 0u);
}

TEST_F(Sessions, NamesAreUniqueAndTheLastEndingComesFirst)
{
  const Cardinal trimestre = Periode(u"T1");
  const Cardinal noel = Session(u"Noël", cPremiereDateEssai + 100, trimestre);
  const Cardinal ete = Session(u"Eté", cPremiereDateEssai + 290, Annuelle);
  const Cardinal paques = Session(u"Pâques", cPremiereDateEssai + 220, trimestre);
  EXPECT_THROW(Session(u"Noël", cPremiereDateEssai + 50, trimestre), EOperationImpossibleCS);
  EXPECT_THROW(Session(u"Sans période", cPremiereDateEssai + 50, 0), EOperationImpossibleCS);

  TXiSessionConseil::TIterateur it;
  T->OuvrirParcoursIndex(T->IndexFinDecroissante, it);
  TCardinalDynArray ordre;
  while (T->ParcoursSuivant(it))
    ordre.push_back(it.FNumero);
  EXPECT_EQ(ordre, (TCardinalDynArray{ete, paques, noel}));
  EXPECT_EQ(T->SessionsDeLaPeriodeNotation(trimestre), (TCardinalDynArray{noel, paques}));
  EXPECT_THROW(B->PeriodesNotation->Supprimer(trimestre), EOperationImpossibleCS);
}

TEST_F(Sessions, OneCouncilPerCourse)
{
  TXiConseilDeClasse* c = B->Conseils;
  const Cardinal session = Session(u"Noël", cPremiereDateEssai + 100, Annuelle);
  const Cardinal cours6A = B->CreerCours(E.Maths, 0, 2, E.Annee, TypeStatutCours::ConseilDeClasse);
  const Cardinal cours6B = B->CreerCours(E.Maths, 2, 2, E.Annee, TypeStatutCours::ConseilDeClasse);
  TypeConseilDeClasse conseil = c->ContenuParDefaut();
  EXPECT_TRUE(conseil.EstExtrait);
  EXPECT_EQ(conseil.CouleurConseil, cCouleurConseilParDefaut);
  conseil.NumeroSession = session;
  conseil.NumeroCours = cours6A;
  const Cardinal conseil6A = c->Creer(conseil);
  EXPECT_THROW(c->Creer(conseil), EOperationImpossibleCS);
  conseil.NumeroCours = cours6B;
  const Cardinal conseil6B = c->Creer(conseil);
  conseil.NumeroCours = E.MathsB;
  conseil.NumeroSession = 0;
  EXPECT_THROW(c->Creer(conseil), EOperationImpossibleCS);

  EXPECT_EQ(c->ConseilDuCours(cours6B), conseil6B);
  EXPECT_EQ(c->ConseilDuCours(E.MathsA), 0u);
  EXPECT_EQ(c->ConseilsDeLaSession(session), (TCardinalDynArray{conseil6A, conseil6B}));
  EXPECT_EQ(c->SessionDuConseil(conseil6A), session);
  EXPECT_EQ(c->SessionDuConseil(9999), 0u);
  EXPECT_THROW(T->Supprimer(session), EOperationImpossibleCS);
  EXPECT_THROW(B->Cours->Supprimer(cours6A), EOperationImpossibleCS);
}
} // namespace
