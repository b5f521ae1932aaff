#include "datamodel/stored/tables/NetTableFen_AnnulationCours.h"

#include "datamodel/scheduling/AnnulationCours.h"
#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"

namespace {
class NetTableFenAnnulationCours : public TEcoleStockeeEssai
{
protected:
  // Maths A in both bases (its subject too), under other numbers in Cible;
  // the absence of ident 57 in Source, and in Cible when asked.
  void PreparerBases(Boolean AAbsenceDansCible)
  {
    Reporter<TypeMatiere>(Source->Matieres, Cible->Matieres, {Ecole.Maths, Ecole.Latin});
    Reporter<TypeCours>(Source->Cours, Cible->Cours, {Ecole.MathsA, Ecole.MathsB});
    TypeAbsenceRessource absence;
    absence.Ident = 57;
    absence.NumeroRessource = Ecole.Martin;
    AbsenceSource = Source->Absences->AjouterArticle(absence);
    Source->Absences->DefinirDernierIdent(57);
    if (AAbsenceDansCible)
    {
      TypeAbsenceRessource autre;
      autre.Ident = 12;
      Cible->Absences->AjouterArticle(autre);
      AbsenceCible = Cible->Absences->AjouterArticle(absence);
    }
    IdentMathsA = Source->Cours->IdentDepuisNumero(Ecole.MathsA);
  }

  TypeAnnulationCours LireAnnulation(Cardinal AIdent)
  {
    TypeAnnulationCours a;
    const Cardinal n = Cible->Annulations->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Annulations->LireArticle(n, a);
    return a;
  }

  Cardinal MathsACible() const { return Cible->Cours->NumeroDepuisIdent(IdentMathsA); }

  Cardinal AbsenceSource = 0;
  Cardinal AbsenceCible = 0;
  Cardinal IdentMathsA = 0;
};

TEST_F(NetTableFenAnnulationCours, CurrentLayoutIsItsImageAndReadsBackIntoABaseHoldingTheTargets)
{
  PreparerBases(true);
  GarderSeulement(Source->Annulations, {});
  TypeAnnulationCours a = Source->Annulations->ContenuParDefaut();
  a.NumeroCours = Ecole.MathsA;
  a.GenreCauseAnnulation = cacAbsence;
  a.NumeroCauseAnnulation = AbsenceSource;
  a.DomaineAnnulation = TBaseEcoleEssai::Semaines(4, 5);
  Source->Annulations->Creer(a);
  TypeAnnulationCours m = a;
  m.GenreCauseAnnulation = cacManuelle;
  m.NumeroCauseAnnulation = 0;
  m.DomaineAnnulation = TBaseEcoleEssai::Semaines(9, 9);
  Source->Annulations->Creer(m);
  ASSERT_NE(AbsenceCible, AbsenceSource);

  TImageSectionStockee image;
  image.Entete(Source->Annulations->DernierIdent(), 2);
  image.Canari().Entier(a.Ident).Entier(IdentMathsA).Octet(cacAbsence).Entier(57);
  image.Entier64(static_cast<Int64>(a.DomaineAnnulation.Valeur()));
  image.Canari().Entier(m.Ident).Entier(IdentMathsA).Octet(cacManuelle).Entier(0);
  image.Entier64(static_cast<Int64>(m.DomaineAnnulation.Valeur()));
  {
    Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionAnnulationCours(), *Source,
                                                              u"ANNULATIONCOURS");
    EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  }

  GarderSeulement(Cible->Annulations, {});
  EXPECT_EQ(TransfererSectionStockee(DispositionAnnulationCours(), *Source, DispositionAnnulationCours(), *Cible,
                                     u"ANNULATIONCOURS"),
            u"");
  const TypeAnnulationCours ra = LireAnnulation(a.Ident);
  EXPECT_EQ(ra.NumeroCours, MathsACible());
  EXPECT_EQ(ra.GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(ra.NumeroCauseAnnulation, AbsenceCible);
  EXPECT_EQ(ra.DomaineAnnulation, TBaseEcoleEssai::Semaines(4, 5));
  const TypeAnnulationCours rm = LireAnnulation(m.Ident);
  EXPECT_EQ(rm.GenreCauseAnnulation, cacManuelle);
  EXPECT_EQ(rm.NumeroCauseAnnulation, 0u);

  Possede<TNetTableStockee> reecriture = CreerNetTableStockee(DispositionAnnulationCours(), *Cible, u"ANNULATIONCOURS");
  EXPECT_EQ(EcrireSectionStockee(*reecriture), image.Octets());
}

TEST_F(NetTableFenAnnulationCours, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurAnnulationCours(),
                {{cProduitORVO, TypeVersion{15, 9}, u"TNetAnnulationCoursORVOAvant1600"},
                 {cProduitORVO, TypeVersion{16}, u"TNetAnnulationCoursORVOAvantFenmor"},
                 {cProduitORVO, TypeVersion{20}, u"TNetAnnulationCours"},
                 {cProduitDalmire, TypeVersion{8, 0, 0, 9}, u""},
                 {cProduitDalmire, TypeVersion{8, 0, 1, 0}, u"TNetAnnulationCoursDlmAvantFenmor"},
                 {cProduitDalmire, TypeVersion{20}, u"TNetAnnulationCours"},
                 {cProduitFenmor, TypeVersion{19}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetAnnulationCours"},
                 {cProduitNonAssigne, TypeVersion{12}, u"TNetAnnulationCours"}});
}

TEST_F(NetTableFenAnnulationCours, OlderTimetableCausesAreMappedToTheCurrentOnes)
{
  PreparerBases(true);
  GarderSeulement(Cible->Annulations, {});
  TNetXi* avantFenmor = Instancier(InstanciateurAnnulationCours(), *Cible, cProduitORVO, TypeVersion{17});
  ASSERT_NE(avantFenmor, nullptr);
  TImageSectionStockee image;
  image.Entete(3, 3);
  // gcaAbsence, gcaPourFairePlace, an unknown cause.
  image.Canari().Entier(1).Entier(IdentMathsA).Octet(3).Entier(57).Entier64(0);
  image.Canari().Entier(2).Entier(IdentMathsA).Octet(1).Entier(0).Entier64(0);
  image.Canari().Entier(3).Entier(IdentMathsA).Octet(7).Entier(0).Entier64(0);
  EXPECT_EQ(LireSectionStockee(*avantFenmor, image.Octets()), u"");
  EXPECT_EQ(LireAnnulation(1).GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(LireAnnulation(1).NumeroCauseAnnulation, AbsenceCible);
  EXPECT_EQ(LireAnnulation(2).GenreCauseAnnulation, cacPourFairePlace);
  EXPECT_EQ(LireAnnulation(3).GenreCauseAnnulation, cacTemporaire);
  EXPECT_EQ(LireAnnulation(3).NumeroCours, MathsACible());
}

TEST_F(NetTableFenAnnulationCours, CodedCausesBefore16AreDecoded)
{
  PreparerBases(false);
  GarderSeulement(Cible->Annulations, {});
  TNetXi* avant16 = Instancier(InstanciateurAnnulationCours(), *Cible, cProduitORVO, TypeVersion{15});
  ASSERT_NE(avant16, nullptr);
  struct TypeCasCauseCodee
  {
    Cardinal Ident;
    Integer Code;
    TypeCauseAnnulationCours Cause;
    Cardinal Cours;
  };
  // The absence 57 is missing from the target; -5 leaves the new
  // cancellation's cause (on another course: one cause per course).
  const Cardinal identMathsB = Source->Cours->IdentDepuisNumero(Ecole.MathsB);
  const TypeCasCauseCodee cas[] = {{1, 57, cacAbsence, IdentMathsA},
                                   {2, -2, cacTemporaire, IdentMathsA},
                                   {3, -1, cacPourFairePlace, IdentMathsA},
                                   {4, 0, cacManuelle, IdentMathsA},
                                   {5, -5, cacAbsence, identMathsB}};
  TImageSectionStockee image;
  image.Entete(5, 5);
  for (const TypeCasCauseCodee& c : cas)
    image.Entier(c.Ident).Entier(c.Cours).Entier(static_cast<Cardinal>(c.Code)).Entier64(0);
  AttendreErreursStockees(LireSectionStockee(*avant16, image.Octets()),
                          {u"Erreur conversion déserialisation ANNULATIONCOURS (TNetAnnulationCoursORVOAvant1600)",
                           u"Article inexistant TXiAbsenceRessource - IDENT = 57"});
  for (const TypeCasCauseCodee& c : cas)
  {
    const TypeAnnulationCours a = LireAnnulation(c.Ident);
    EXPECT_EQ(a.GenreCauseAnnulation, c.Cause) << c.Code;
    EXPECT_EQ(a.NumeroCauseAnnulation, 0u) << c.Code;
    EXPECT_EQ(a.NumeroCours, Cible->Cours->NumeroDepuisIdent(c.Cours));
  }

  // With the absence there, the cancellation is bound to it.
  Crees.clear();
  GarderSeulement(Cible->Annulations, {});
  TypeAbsenceRessource absence;
  absence.Ident = 57;
  const Cardinal numeroAbsence = Cible->Absences->AjouterArticle(absence);
  TNetXi* relecture = Instancier(InstanciateurAnnulationCours(), *Cible, cProduitORVO, TypeVersion{15});
  ASSERT_NE(relecture, nullptr);
  TImageSectionStockee une;
  une.Entete(1, 1).Entier(1).Entier(IdentMathsA).Entier(57).Entier64(0);
  EXPECT_EQ(LireSectionStockee(*relecture, une.Octets()), u"");
  EXPECT_EQ(LireAnnulation(1).NumeroCauseAnnulation, numeroAbsence);
}

TEST_F(NetTableFenAnnulationCours, AGradesCancellationForACouncilLabelsTheCourse)
{
  PreparerBases(true);
  GarderSeulement(Cible->Annulations, {});
  Intf<IGestionnaireArticlesInitiaux> etiquettes(Creer<TGestionnaireArticlesInitiauxEtiquetteCours>(Cible->Etiquettes));
  etiquettes->CreerArticlesSysteme(false);
  const Cardinal conseil = Cible->Etiquettes->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
  ASSERT_NE(conseil, 0u);
  const Cardinal autre = Cible->Etiquettes->GetNumeroStd(OCEC_Pre_Deplace);
  // Week 6 is already labelled otherwise.
  TypeRelationCoursEtiquette deja = Cible->EtiquettesDesCours->ContenuParDefaut();
  deja.NumeroCours = MathsACible();
  deja.NumeroEtiquetteCours = autre;
  deja.Semaine = 6;
  Cible->EtiquettesDesCours->Creer(deja);

  TNetXi* dlm = Instancier(InstanciateurAnnulationCours(), *Cible, cProduitDalmire, TypeVersion{15});
  ASSERT_NE(dlm, nullptr);
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Entier(IdentMathsA).Entier(static_cast<Cardinal>(-3));
  image.Entier64(static_cast<Int64>(TBaseEcoleEssai::Semaines(5, 7).Valeur()));
  image.Canari().Entier(2).Entier(IdentMathsA).Entier(57).Entier64(0);
  EXPECT_EQ(LireSectionStockee(*dlm, image.Octets()), u"");
  const TypeAnnulationCours a = LireAnnulation(1);
  EXPECT_EQ(a.GenreCauseAnnulation, cacManuelle);
  EXPECT_EQ(a.NumeroCauseAnnulation, 0u);
  EXPECT_EQ(a.DomaineAnnulation, TBaseEcoleEssai::Semaines(5, 7));
  EXPECT_EQ(Cible->EtiquettesDesCours->GetEtiquette(MathsACible(), 5), conseil);
  EXPECT_EQ(Cible->EtiquettesDesCours->GetEtiquette(MathsACible(), 6), autre);
  EXPECT_EQ(Cible->EtiquettesDesCours->GetEtiquette(MathsACible(), 7), conseil);
  EXPECT_EQ(Cible->EtiquettesDesCours->GetEtiquette(MathsACible(), 8), 0u);
  EXPECT_EQ(LireAnnulation(2).GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(LireAnnulation(2).NumeroCauseAnnulation, AbsenceCible);
}
} // namespace
