#include "datamodel/stored/tables/NetTableFen_RelationCoursSubstitut.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
using NetTableFenRelationCoursSubstitut = TEcoleStockeeEssai;

TEST_F(NetTableFenRelationCoursSubstitut, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  GarderSeulement(Source->Substituts, {});
  TypeRelationCoursSubstitut r = Source->Substituts->ContenuParDefaut();
  r.NumeroCoursNormal = Ecole.MathsA;
  r.NumeroCoursSubstitut = Ecole.MathsB;
  r.Domaine = Ecole.Semestre2;
  Source->Substituts->Creer(r);
  Reporter<TypeCours>(Source->Cours, Cible->Cours, {Ecole.MathsA, Ecole.MathsB});

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationCoursSubstitut(), *Source,
                                                            u"RELATIONCOURSSUBSTITUT");
  TImageSectionStockee image;
  image.Entete(r.Ident, 1).Canari().Entier(r.Ident).Entier(Source->Cours->IdentDepuisNumero(Ecole.MathsA));
  image.Entier(Source->Cours->IdentDepuisNumero(Ecole.MathsB)).Entier64(static_cast<Int64>(Ecole.Semestre2.Valeur()));
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationCoursSubstitut(), *Cible,
                                                           u"RELATIONCOURSSUBSTITUT");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const Cardinal normal = Homologue(Source->Cours, Cible->Cours, Ecole.MathsA);
  const Cardinal substitut = Homologue(Source->Cours, Cible->Cours, Ecole.MathsB);
  ASSERT_NE(normal, Ecole.MathsA);
  EXPECT_EQ(Cible->Substituts->DomaineRelationCoursSubstitut(normal, substitut), Ecole.Semestre2);
}

TEST_F(NetTableFenRelationCoursSubstitut, SubstitutesAreStoredFromTheirMinimumVersion)
{
  VerifierChoix(InstanciateurRelationCoursSubstitut(),
                {{cProduitFenmor, TypeVersion{19}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationCoursSubstitut"},
                 {cProduitDalmire, TypeVersion{8, 0, 0, 9}, u""},
                 {cProduitDalmire, TypeVersion{8, 0, 1, 0}, u"TNetRelationCoursSubstitut"},
                 {cProduitORVO, TypeVersion{3}, u"TNetRelationCoursSubstitut"}});
}
} // namespace
