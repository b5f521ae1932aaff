#include "datamodel/stored/tables/NetTableFen_RelationViolationCours.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenRelationViolationCours : public TEcoleStockeeEssai
{
protected:
  // The same violation in a base: the same ident in both schools.
  static Cardinal CreerViolation(TEcoleEssai& AEcole)
  {
    TypeViolation v{};
    v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
    v.FIdentite.FNumeroRessource = AEcole.Classe6B;
    v.FIdentite.FDiagnostic = DiagOrdreHebdo;
    return AEcole.B->Violations->Creer(v);
  }

  // The same school built again: its rows have the source's idents.
  TEcoleEssai Autre;
};

TEST_F(NetTableFenRelationViolationCours, CurrentLayoutRoundTripsAndFindsTheFathersAgain)
{
  const Cardinal violation = CreerViolation(Ecole);
  ASSERT_EQ(CreerViolation(Autre), violation);
  // In the base read into, MathsB is a son of MathsA.
  TypeRelationCours rc{0, Autre.MathsA, Autre.MathsB};
  Autre.B->RelationsCours->Creer(rc);

  TypeRelationViolationCours avecComplice{};
  avecComplice.FNumeroCours = Ecole.MathsB;
  avecComplice.FNumeroCoursPere = Ecole.MathsB;
  avecComplice.FNumeroViolation = violation;
  avecComplice.FDomaineVioleSiCoursAbsent = Ecole.Semestre1;
  avecComplice.FContribution.FNumeroCompliceEsclave = Ecole.Chorale;
  avecComplice.FContribution.FNumeroPereDeCompliceEsclave = Ecole.Chorale;
  avecComplice.FContribution.FDomaineContribue = Ecole.Semestre2;
  for (Integer o = 0; o < TypeQuantiteViolation::cTaille; ++o)
    avecComplice.FContribution.FQuantiteContribuee.FOctets[o] = static_cast<Byte>(o * 11 + 3);
  Source->ViolationsCours->Creer(avecComplice);
  TypeRelationViolationCours seule{};
  seule.FNumeroCours = Ecole.Chorale;
  seule.FNumeroCoursPere = Ecole.Chorale;
  seule.FNumeroViolation = violation;
  Source->ViolationsCours->Creer(seule);

  EXPECT_EQ(TransfererSectionStockee(DispositionRelationViolationCours(), *Source, DispositionRelationViolationCours(),
                                     *Autre.B, u"RELATIONVIOLATIONCOURS"),
            u"");
  Possede<TNetTableStockee> source = CreerNetTableStockee(DispositionRelationViolationCours(), *Source,
                                                          u"RELATIONVIOLATIONCOURS");
  Possede<TNetTableStockee> relue = CreerNetTableStockee(DispositionRelationViolationCours(), *Autre.B,
                                                         u"RELATIONVIOLATIONCOURS");
  EXPECT_EQ(EcrireSectionStockee(*relue), EcrireSectionStockee(*source));

  const TypeRelationViolationCours* r = Autre.B->ViolationsCours->Contenu(
    Autre.B->ViolationsCours->NumeroDepuisIdent(avecComplice.Ident));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->FNumeroCours, Autre.MathsB);
  EXPECT_EQ(r->FNumeroCoursPere, Autre.MathsA);
  EXPECT_EQ(r->FContribution.FNumeroCompliceEsclave, Autre.Chorale);
  EXPECT_EQ(r->FContribution.FNumeroPereDeCompliceEsclave, Autre.Chorale);
  EXPECT_EQ(r->FContribution.FQuantiteContribuee, avecComplice.FContribution.FQuantiteContribuee);
  r = Autre.B->ViolationsCours->Contenu(Autre.B->ViolationsCours->NumeroDepuisIdent(seule.Ident));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->FNumeroCoursPere, Autre.Chorale);
  EXPECT_EQ(r->FContribution.FNumeroCompliceEsclave, 0u);
  EXPECT_EQ(r->FContribution.FNumeroPereDeCompliceEsclave, 0u);
}

TEST_F(NetTableFenRelationViolationCours, StoredFromTwentyInPlatformAndGradesBasesAlways)
{
  VerifierChoix(InstanciateurRelationViolationCours(),
                {{cProduitFenmor, TypeVersion{19, 9}, u""},
                 {cProduitDalmire, TypeVersion{19, 9}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationViolationCours"},
                 {cProduitORVO, TypeVersion{12}, u"TNetRelationViolationCours"}});
}
} // namespace
