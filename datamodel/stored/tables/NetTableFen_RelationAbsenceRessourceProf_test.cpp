#include "datamodel/stored/tables/NetTableFen_RelationAbsenceRessourceProf.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
using NetTableFenRelationAbsenceRessourceProf = TEcoleStockeeEssai;

TEST_F(NetTableFenRelationAbsenceRessourceProf, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeAbsenceRessource a = Source->Absences->ContenuParDefaut();
  a.GenreRessource = TypeGenreRessource::Classe;
  a.NumeroRessource = Ecole.Classe6A;
  // Added straight: the test base has no absence reasons.
  a.Ident = 500;
  const Cardinal absence = Source->Absences->AjouterArticle(&a);
  Source->Absences->DefinirDernierIdent(500);
  ASSERT_NE(absence, 0u);
  TypeRelationAbsenceRessourceProf r = Source->AccompagnateursAbsences->ContenuParDefaut();
  r.NumeroAbsenceRessource = absence;
  r.NumeroProf = Ecole.Durand;
  Source->AccompagnateursAbsences->Creer(r);
  GarderSeulement(Source->AccompagnateursAbsences, {Source->AccompagnateursAbsences->NumeroDepuisIdent(r.Ident)});
  Reporter<TypeAbsenceRessource>(Source->Absences, Cible->Absences, {absence});
  Reporter<TypeProfesseur>(Source->Professeurs, Cible->Professeurs, {Ecole.Martin, Ecole.Durand});

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationAbsenceRessourceProf(), *Source,
                                                            u"RELATIONABSENCERESSOURCEPROF");
  TImageSectionStockee image;
  image.Entete(r.Ident, 1).Canari().Entier(r.Ident).Entier(Source->Absences->IdentDepuisNumero(absence));
  image.Entier(Source->Professeurs->IdentDepuisNumero(Ecole.Durand));
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationAbsenceRessourceProf(), *Cible,
                                                           u"RELATIONABSENCERESSOURCEPROF");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  EXPECT_NE(Cible->AccompagnateursAbsences->RelationDeAbsenceEtProf(
              Homologue(Source->Absences, Cible->Absences, absence),
              Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Durand)),
            0u);
}

TEST_F(NetTableFenRelationAbsenceRessourceProf, TheRelationIsStoredFromItsMinimumVersion)
{
  VerifierChoix(InstanciateurRelationAbsenceRessourceProf(),
                {{cProduitFenmor, TypeVersion{19}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationAbsenceRessourceProf"},
                 {cProduitDalmire, TypeVersion{19}, u""},
                 {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetRelationAbsenceRessourceProf"}});
}
} // namespace
