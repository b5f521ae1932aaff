#include "datamodel/stored/tables/NetTableFen_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenRAPCC : public TEcoleStockeeEssai
{
protected:
  TypeRelationAlternancePeriodeCalendrierCalendrier LireRelation(Cardinal AIdent)
  {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    const Cardinal n = Cible->Relations->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Relations->LireArticle(n, r);
    return r;
  }

  Cardinal IdentCible(TXiClientServeur_* ATable, Cardinal ANumero) const { return ATable->IdentDepuisNumero(ANumero); }
};

TEST_F(NetTableFenRAPCC, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  const Cardinal vide = Source->Relations->RelationVide();
  ASSERT_NE(vide, 0u);
  GarderSeulement(Source->Relations, {vide});
  const auto& r = *Source->Relations->Contenu(vide);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationAlternancePeriodeCalendrierCalendrier(),
                                                            *Source, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  TImageSectionStockee image;
  image.Entete(Source->Relations->DernierIdent(), 1).Canari().Entier(r.Ident).Octet(OCRAPCC_Vide);
  image.Entier(Source->Alternances->IdentDepuisNumero(Source->Alternances->AlternanceVide()));
  image.Entier(Source->Periodes->IdentDepuisNumero(Source->Periodes->PeriodeAnneeComplete())).Entier(0);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  GarderSeulement(Cible->Relations, {});
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationAlternancePeriodeCalendrierCalendrier(),
                                                           *Cible, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const auto lu = LireRelation(r.Ident);
  EXPECT_EQ(lu.OrigineCreation, OCRAPCC_Vide);
  EXPECT_EQ(lu.NumeroAlternance, Cible->Alternances->AlternanceVide());
  EXPECT_EQ(lu.NumeroPeriodeCalendrier, Cible->Periodes->PeriodeAnneeComplete());
  EXPECT_EQ(lu.NumeroCalendrier, 0u);
}

TEST_F(NetTableFenRAPCC, OldTimetableRelationsTakeTheirOriginFromWhatTheyName)
{
  GarderSeulement(Cible->Relations, {});
  TypeCalendrier cal = Cible->Calendriers->ContenuParDefaut();
  cal.Libelle = u"Trimestres";
  cal.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  const Cardinal trimestriel = Cible->Calendriers->Creer(cal);
  TypePeriodeCalendrier per = Cible->Periodes->ContenuParDefaut();
  per.Libelle = u"T1";
  per.OrigineCreation = OCPC_Expl_Trimestriel;
  const Cardinal t1 = Cible->Periodes->Creer(per);
  per.Libelle = u"Stage";
  per.OrigineCreation = OCPC_Utilisateur;
  const Cardinal stage = Cible->Periodes->Creer(per);
  TypeAlternance alt = Cible->Alternances->ContenuParDefaut();
  alt.Code = u"X";
  const Cardinal utilisateur = Cible->Alternances->Creer(alt);
  ASSERT_NE(trimestriel * t1 * stage * utilisateur, 0u);

  const Cardinal vide = IdentCible(Cible->Alternances, Cible->Alternances->AlternanceVide());
  const Cardinal h = IdentCible(Cible->Alternances, Cible->Alternances->AlternanceDOrigine(OCA_Pre_H));
  const Cardinal annee = IdentCible(Cible->Periodes, Cible->Periodes->PeriodeAnneeComplete());
  const Cardinal cal1 = IdentCible(Cible->Calendriers, trimestriel);
  struct TypeCasRAPCCAncienne
  {
    Cardinal Alternance;
    Cardinal Periode;
    Cardinal Calendrier;
    TypeOrigineCreationRAPCC Origine;
  };
  const TypeCasRAPCCAncienne cas[] = {
    {vide, annee, 0, OCRAPCC_Vide},
    {vide, annee, cal1, OCRAPCC_Pre_AltVidePeAnnuelle},
    {vide, IdentCible(Cible->Periodes, t1), cal1, OCRAPCC_Expl_Trimestrielles},
    {vide, IdentCible(Cible->Periodes, stage), cal1, OCRAPCC_Pre_AltVidePeriode},
    {h, annee, 0, OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
    {IdentCible(Cible->Alternances, utilisateur), annee, 0, OCRAPCC_Utilisateur},
    {h, IdentCible(Cible->Periodes, stage), 0, OCRAPCC_Utilisateur},
  };
  TNetXi* netXi = Instancier(InstanciateurRelationAlternancePeriodeCalendrierCalendrier(), *Cible, cProduitORVO,
                             TypeVersion{15});
  ASSERT_NE(netXi, nullptr);
  // A timetabling file before 16: no canaries.
  TImageSectionStockee image;
  image.Entete(std::size(cas), std::size(cas));
  Cardinal ident = 0;
  for (const TypeCasRAPCCAncienne& c : cas)
    image.Entier(++ident).Entier(c.Alternance).Entier(c.Periode).Entier(c.Calendrier);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  ident = 0;
  for (const TypeCasRAPCCAncienne& c : cas)
    EXPECT_EQ(LireRelation(++ident).OrigineCreation, c.Origine) << ident;
  // The section's initial rows found the empty relation it read.
  EXPECT_EQ(Cible->Relations->RelationVide(), Cible->Relations->NumeroDepuisIdent(1));
}

TEST_F(NetTableFenRAPCC, TheEmptyRelationIsMadeOnlyWhenNotLookingUp)
{
  GarderSeulement(Cible->Relations, {});
  Instancier(InstanciateurRelationAlternancePeriodeCalendrierCalendrier(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiRelationAlternancePeriodeCalendrierCalendrier::InfoClasse, true);
  EXPECT_EQ(Cible->Relations->NbArticles(), 0);
  EXPECT_EQ(Cible->Relations->RelationVide(), 0u);

  Cible->CreerArticlesInitiaux(&TXiRelationAlternancePeriodeCalendrierCalendrier::InfoClasse, false);
  const Cardinal vide = Cible->Relations->RelationVide();
  ASSERT_NE(vide, 0u);
  const auto& r = *Cible->Relations->Contenu(vide);
  EXPECT_EQ(r.OrigineCreation, OCRAPCC_Vide);
  EXPECT_EQ(r.NumeroAlternance, Cible->Alternances->AlternanceVide());
  EXPECT_EQ(r.NumeroPeriodeCalendrier, Cible->Periodes->PeriodeAnneeComplete());
  EXPECT_EQ(r.NumeroCalendrier, 0u);
  // With the whole-year rows of "H", "Q", "Q1" and "Q2"; made once.
  EXPECT_EQ(Cible->Relations->NbArticles(), 5);
  Cible->CreerArticlesInitiaux(&TXiRelationAlternancePeriodeCalendrierCalendrier::InfoClasse, false);
  EXPECT_EQ(Cible->Relations->NbArticles(), 5);
}

TEST_F(NetTableFenRAPCC, AReadBaseGetsTheWholeYearRowsBesideTheEmptyRelationItRead)
{
  GarderSeulement(Cible->Relations, {});
  TNetXi* netXi = Instancier(InstanciateurRelationAlternancePeriodeCalendrierCalendrier(), *Cible, cProduitFenmor,
                             TypeVersion{22});
  ASSERT_NE(netXi, nullptr);
  const Cardinal annee = Cible->Periodes->PeriodeAnneeComplete();
  TImageSectionStockee image;
  image.Entete(7, 1).Canari().Entier(7).Octet(OCRAPCC_Vide);
  image.Entier(IdentCible(Cible->Alternances, Cible->Alternances->AlternanceVide()));
  image.Entier(IdentCible(Cible->Periodes, annee)).Entier(0);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");

  EXPECT_EQ(Cible->Relations->RelationVide(), Cible->Relations->NumeroDepuisIdent(7));
  EXPECT_EQ(Cible->Relations->NbArticles(), 5) << "the empty relation read is not made again";
  for (TypeOrigineCreationAlternance o : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
  {
    const Cardinal n = Cible->Relations->RelationDe(Cible->Alternances->AlternanceDOrigine(o), 0, annee);
    ASSERT_NE(n, 0u) << int(o);
    EXPECT_EQ(Cible->Relations->Contenu(n)->OrigineCreation, OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  }
}

TEST_F(NetTableFenRAPCC, InitialRowsThatCannotBeMadeAreReported)
{
  GarderSeulement(Cible->Relations, {});
  // Without the whole-year period neither step can name it.
  Cible->Periodes->NoterPeriodeAnneeComplete(0);
  Intf<IGestionnaireArticlesInitiaux> g = InstanciateurRelationAlternancePeriodeCalendrierCalendrier().Gestionnaire(
    Cible, Cible->Relations);
  auto* stocke = dynamic_cast<TGestionnaireArticlesInitiauxRAPCCStocke*>(g.Get());
  ASSERT_NE(stocke, nullptr);
  g->CreerArticlesSysteme(false);
  g->CreerArticlesStandard(false);
  EXPECT_EQ(stocke->Erreurs().size(), 2u);
  EXPECT_EQ(Cible->Relations->NbArticles(), 0);
  EXPECT_EQ(Cible->Relations->RelationVide(), 0u);
  EXPECT_FALSE(Cible->Relations->EnTransaction());

  EXPECT_THROW(InstanciateurRelationAlternancePeriodeCalendrierCalendrier().Gestionnaire(Cible, Cible->Periodes),
               EInvalidOperation)
    << "a table of another class";
}

TEST_F(NetTableFenRAPCC, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurRelationAlternancePeriodeCalendrierCalendrier(),
                {{cProduitORVO, TypeVersion{15, 9}, u"TNetRelationAlternancePeriodeCalendrierORVOAvant1600"},
                 {cProduitORVO, TypeVersion{16}, u"TNetRelationAlternancePeriodeCalendrierCalendrier"},
                 {cProduitFenmor, TypeVersion{12}, u"TNetRelationAlternancePeriodeCalendrierCalendrier"},
                 {cProduitDalmire, TypeVersion{5}, u"TNetRelationAlternancePeriodeCalendrierCalendrier"}});
}
} // namespace
