#include "datamodel/timetable/RelationAlternancePeriodeCalendrierCalendrier.h"

#include "datamodel/timetable/BaseTables_test.h"

#include <gtest/gtest.h>

namespace {
class Calendriers : public ::testing::Test
{
protected:
  Possede<TBaseTablesEssai> Base = CreerPossede<TBaseTablesEssai>();
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations = Base->Relations;

  Cardinal Calendrier(const char16_t* ALibelle, TypeModeleCalendrier AModele, Cardinal ARang)
  {
    TypeCalendrier c{0, ALibelle, AModele, ARang};
    return Base->Calendriers->Creer(c);
  }
  Cardinal Periode(const char16_t* ALibelle, Cardinal ADebut, Cardinal AFin)
  {
    TypePeriodeCalendrier p = Base->Periodes->ContenuParDefaut();
    p.Libelle = ALibelle;
    p.DomainePeriode.AjouterIntervalle(ADebut, AFin);
    return Base->Periodes->Creer(p);
  }
  Cardinal Alternance(const char16_t* ACode)
  {
    TypeAlternance a = Base->Alternances->ContenuParDefaut();
    a.Code = ACode;
    return Base->Alternances->Creer(a);
  }
  Cardinal Relation(Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode)
  {
    TypeRelationAlternancePeriodeCalendrierCalendrier r = Relations->ContenuParDefaut();
    r.NumeroAlternance = AAlternance;
    r.NumeroCalendrier = ACalendrier;
    r.NumeroPeriodeCalendrier = APeriode;
    return Relations->Creer(r);
  }
};

TEST_F(Calendriers, InitialRowsAreMadeAndProtected)
{
  TXiAlternance* alternances = Base->Alternances;
  for (TypeOrigineCreationAlternance o : {OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
  {
    EXPECT_NE(alternances->AlternanceDOrigine(o), 0u);
    EXPECT_EQ(alternances->AlternanceDOrigine(o), alternances->NumeroAlternanceReservee(o));
    EXPECT_FALSE(alternances->SuppressionAutorisee(alternances->AlternanceDOrigine(o)));
  }
  EXPECT_EQ(alternances->ValeurChamp(alternances->AlternanceDeCode(u"Q1"), &TypeAlternance::Numerateur), 26u);
  const Cardinal annee = Base->Periodes->PeriodeAnneeComplete();
  EXPECT_FALSE(Base->Periodes->ModificationAutorisee(annee));
  const Cardinal vide = Relations->RelationVide();
  EXPECT_TRUE(Relations->ModificationAutorisee(vide));
  EXPECT_FALSE(Relations->SuppressionAutorisee(vide));
  EXPECT_THROW(Base->Alternances->Supprimer(alternances->AlternanceVide()),
               EExceptionReferencementArticleSurSuppression);
  const Cardinal user = Alternance(u"X");
  EXPECT_TRUE(alternances->SuppressionAutorisee(user));
  EXPECT_EQ(alternances->AlternanceDOrigine(OCA_Utilisateur), 0u);
}

TEST_F(Calendriers, ANewBaseHasTheWholeYearRowsWithoutCalendarOnce)
{
  const Cardinal annee = Base->Periodes->PeriodeAnneeComplete();
  const Cardinal vide = Relations->RelationDe(Base->Alternances->AlternanceVide(), 0, annee);
  EXPECT_EQ(vide, Relations->RelationVide()) << "the empty relation is that triple";
  EXPECT_EQ(Relations->ValeurChamp(vide, &TypeRelationAlternancePeriodeCalendrierCalendrier::OrigineCreation),
            OCRAPCC_Vide);
  for (TypeOrigineCreationAlternance o : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
  {
    const Cardinal r = Relations->RelationDe(Base->Alternances->AlternanceDOrigine(o), 0, annee);
    ASSERT_NE(r, 0u) << int(o);
    EXPECT_EQ(Relations->ValeurChamp(r, &TypeRelationAlternancePeriodeCalendrierCalendrier::OrigineCreation),
              OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  }
  EXPECT_EQ(Relations->NbArticles(), 5);
  Base->CreerArticlesInitiaux(&TXiRelationAlternancePeriodeCalendrierCalendrier::InfoClasse, false);
  Relations->CreerAnnuellesCalendrier(0);
  EXPECT_EQ(Relations->NbArticles(), 5);
}

TEST_F(Calendriers, WholeYearRowsOfACalendarFollowTheWeeksOfEachAlternance)
{
  TXiAlternance* alternances = Base->Alternances;
  auto semaines = [&](TypeOrigineCreationAlternance AOrigine, TypeDomaine ADomaine) {
    const Cardinal n = alternances->AlternanceDOrigine(AOrigine);
    TypeAlternance a = *alternances->Contenu(n);
    a.DomaineAlternance = ADomaine;
    ASSERT_TRUE(alternances->ModifierArticle(n, a));
  };
  TypeDomaine premierSemestre;
  premierSemestre.AjouterIntervalle(1, 26);
  semaines(OCA_Pre_Q, DomaineVide);
  semaines(OCA_Pre_Q1, premierSemestre);
  // A spare position beyond week 52 does not count.
  semaines(OCA_Pre_Q2, TypeDomaine::DepuisValeur(TypeDomaine::MasqueSemaines | (1ull << 54)));
  const Cardinal utilisateur = Alternance(u"X");
  ASSERT_EQ(alternances->Contenu(utilisateur)->DomaineAlternance, DomaineVide);

  const Cardinal cal = Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Integer avant = Relations->NbArticles();
  Relations->CreerAnnuellesCalendrier(cal);
  const Cardinal annee = Base->Periodes->PeriodeAnneeComplete();
  const struct
  {
    Cardinal Alternance;
    TypeOrigineCreationRAPCC Origine; // OCRAPCC_Utilisateur: no row
  } attendus[] = {{alternances->AlternanceVide(), OCRAPCC_Pre_AltVidePeAnnuelle},
                  {alternances->AlternanceDOrigine(OCA_Pre_H), OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
                  {alternances->AlternanceDOrigine(OCA_Pre_Q), OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
                  {alternances->AlternanceDOrigine(OCA_Pre_Q1), OCRAPCC_Utilisateur},
                  {alternances->AlternanceDOrigine(OCA_Pre_Q2), OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
                  {utilisateur, OCRAPCC_Utilisateur}};
  for (const auto& a : attendus)
  {
    const Cardinal r = Relations->RelationDe(a.Alternance, cal, annee);
    if (a.Origine == OCRAPCC_Utilisateur)
      EXPECT_EQ(r, 0u) << a.Alternance;
    else
      EXPECT_EQ(Relations->ValeurChamp(r, &TypeRelationAlternancePeriodeCalendrierCalendrier::OrigineCreation),
                a.Origine)
        << a.Alternance;
  }
  EXPECT_EQ(Relations->NbArticles(), avant + 4);
  Relations->CreerAnnuellesCalendrier(cal);
  EXPECT_EQ(Relations->NbArticles(), avant + 4);
}

TEST_F(Calendriers, WholeYearRowsOfACalendarAreAllOrNothing)
{
  const Integer avant = Relations->NbArticles();
  EXPECT_THROW(Relations->CreerAnnuellesCalendrier(999), EExceptionArticleInexistant);
  EXPECT_EQ(Relations->NbArticles(), avant);

  // The row of "Q" is refused after the empty alternance's was made.
  const Cardinal cal = Calendrier(u"Semestres", TypeModeleCalendrier::Semestriel, 1);
  Relations->InterdireValeur(u"NumeroAlternance", Base->Alternances->AlternanceDOrigine(OCA_Pre_Q));
  EXPECT_THROW(Relations->CreerAnnuellesCalendrier(cal), EExceptionReferencementInvalide);
  EXPECT_EQ(Relations->NbArticles(), avant);
  EXPECT_EQ(Relations->RelationsDuCalendrier(cal), TCardinalDynArray{});
  EXPECT_FALSE(Relations->EnTransaction());
}

TEST_F(Calendriers, CalendarsByRankAndModel)
{
  const Cardinal c2 = Calendrier(u"Semestres", TypeModeleCalendrier::Semestriel, 2);
  const Cardinal c1 = Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  TXiCalendrier* calendriers = Base->Calendriers;
  EXPECT_EQ(calendriers->PremierCalendrier(), c1);
  EXPECT_EQ(calendriers->NumeroCalendrierDeRang(2), c2);
  EXPECT_EQ(calendriers->NumeroCalendrierDeRang(3), 0u);
  EXPECT_EQ(calendriers->AutreCalendrier(c1), c2);
  EXPECT_EQ(calendriers->CalendrierDeModele(TypeModeleCalendrier::Semestriel), c2);
  Calendrier(u"Autres semestres", TypeModeleCalendrier::Semestriel, 3);
  EXPECT_EQ(calendriers->CalendrierDeModele(TypeModeleCalendrier::Semestriel), 0u);
  EXPECT_TRUE(calendriers->ExisteCalendrierDeModele(TypeModeleCalendrier::Semestriel));
  EXPECT_EQ(LibelleModeleCalendrier(TypeModeleCalendrier::PourTestAuto), u"(pathologique)");
}

TEST_F(Calendriers, PeriodsOfACalendar)
{
  const Cardinal annee = Base->Periodes->PeriodeAnneeComplete();
  const Cardinal cal = Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Cardinal h = Base->Alternances->AlternanceDOrigine(OCA_Pre_H);
  Relation(h, cal, annee);
  using M = TypeModePeriodesCalendrier;
  EXPECT_EQ(Relations->PeriodesDuCalendrier(cal, M::SansAnneeSiAutres), TCardinalDynArray{annee});
  EXPECT_EQ(Relations->PeriodesDuCalendrier(cal, M::SansAnnee), TCardinalDynArray{});

  const Cardinal t1 = Periode(u"T1", 1, 12);
  const Cardinal t2 = Periode(u"T2", 13, 24);
  const Cardinal a1 = Alternance(u"A1");
  const Cardinal a2 = Alternance(u"A2");
  Relation(a1, cal, t1);
  Relation(a2, cal, t1);
  EXPECT_EQ(Relations->PeriodesDuCalendrier(cal, M::SansAnneeSiAutres), TCardinalDynArray{t1});
  EXPECT_EQ(Relations->PeriodesDuCalendrier(cal, M::AvecAnnee), (TCardinalDynArray{annee, t1}));
  EXPECT_EQ(Relations->AlternanceDeLaPeriode(t1, cal), cAlternanceIndeterminee);
  Relation(a1, cal, t2);
  EXPECT_EQ(Relations->AlternanceDeLaPeriode(t1, cal), a2) << "a1 also runs on T2";
  EXPECT_EQ(Relations->PeriodeDuCalendrierContenantSemaine(cal, 14), t2);

  TypeDomaine d;
  Relations->DomaineDeLAlternance(a1, d);
  EXPECT_EQ(d.PremiereSemaine(), 1u);
  EXPECT_EQ(d.DerniereSemaine(), 24u);
  EXPECT_FALSE(Base->Periodes->PeriodeContientSemaine(t1, 60));
  EXPECT_TRUE(Base->Periodes->PeriodeCommenceEnSemaine(t2, 13));
  EXPECT_THROW(Base->Periodes->Supprimer(t1), EExceptionReferencementArticleSurSuppression);
}
} // namespace
