#include "datamodel/stored/tables/NetTableFen_RelationCoursEtiquette.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
using NetTableFenRelationCoursEtiquette = TEcoleStockeeEssai;

TEST_F(NetTableFenRelationCoursEtiquette, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  // A label of the test base, added straight.
  TypeEtiquetteCours e = Source->Etiquettes->ContenuParDefaut();
  e.Ident = 500;
  ASSERT_NE(Source->Etiquettes->AjouterArticle(&e), 0u);
  Source->Etiquettes->DefinirDernierIdent(500);
  std::vector<Cardinal> etiquettes;
  for (Cardinal n : Source->Etiquettes->Numeros())
    etiquettes.push_back(n);
  ASSERT_GE(etiquettes.size(), 1u);
  GarderSeulement(Source->EtiquettesDesCours, {});
  TypeRelationCoursEtiquette r = Source->EtiquettesDesCours->ContenuParDefaut();
  r.NumeroCours = Ecole.MathsA;
  r.NumeroEtiquetteCours = etiquettes[0];
  r.Semaine = 12;
  Source->EtiquettesDesCours->Creer(r);
  Reporter<TypeCours>(Source->Cours, Cible->Cours, {Ecole.MathsA, Ecole.MathsB});
  Reporter<TypeEtiquetteCours>(Source->Etiquettes, Cible->Etiquettes, {etiquettes[0]});

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationCoursEtiquette(), *Source,
                                                            u"RELATIONCOURSETIQUETTE");
  TImageSectionStockee image;
  image.Entete(r.Ident, 1).Canari().Entier(r.Ident).Entier(Source->Cours->IdentDepuisNumero(Ecole.MathsA));
  image.Entier(Source->Etiquettes->IdentDepuisNumero(etiquettes[0])).Entier(12);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationCoursEtiquette(), *Cible,
                                                           u"RELATIONCOURSETIQUETTE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeRelationCoursEtiquette* lu = Cible->EtiquettesDesCours->Contenu(
    Cible->EtiquettesDesCours->NumeroDepuisIdent(r.Ident));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->NumeroCours, Homologue(Source->Cours, Cible->Cours, Ecole.MathsA));
  EXPECT_EQ(lu->NumeroEtiquetteCours, Homologue(Source->Etiquettes, Cible->Etiquettes, etiquettes[0]));
  EXPECT_EQ(lu->Semaine, 12u);
}

TEST_F(NetTableFenRelationCoursEtiquette, LabelsAreStoredFromTheirMinimumVersion)
{
  VerifierChoix(InstanciateurRelationCoursEtiquette(),
                {{cProduitFenmor, TypeVersion{19}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationCoursEtiquette"},
                 {cProduitDalmire, TypeVersion{9, 9}, u""},
                 {cProduitDalmire, TypeVersion{10, 0, 0, 0}, u"TNetRelationCoursEtiquette"},
                 {cProduitORVO, TypeVersion{3}, u"TNetRelationCoursEtiquette"}});
}
} // namespace
