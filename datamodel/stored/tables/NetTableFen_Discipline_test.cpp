#include "datamodel/stored/tables/NetTableFen_Discipline.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
class NetTableFenDiscipline : public TDiversStockesEssai
{
protected:
  // The ministry discipline of ident 6, in the target under another number.
  void SetUp() override
  {
    TDiversStockesEssai::SetUp();
    TypeDisciplineGEP g;
    g.Nom = u"L0100";
    g.Libelle = u"Lettres";
    AjouterDiversStockeIdent(Source->DisciplinesGEP, g, 6);
    g.Nom = u"L9999";
    AjouterDiversStockeIdent(Cible->DisciplinesGEP, g, 60);
    g.Nom = u"L0100";
    AjouterDiversStockeIdent(Cible->DisciplinesGEP, g, 6);
  }
};

TEST_F(NetTableFenDiscipline, CurrentLayoutTranslatesTheMinistryDiscipline)
{
  TypeDiscipline d;
  d.Nom = u"LET";
  d.NumeroDisciplineGEP = Source->DisciplinesGEP->NumeroDepuisIdent(6);
  d.Libelle = u"Lettres modernes";
  AjouterDiversStockeIdent(Source->Disciplines, d, 2);
  d.Nom = u"EPS";
  d.NumeroDisciplineGEP = 0;
  d.Libelle = u"";
  AjouterDiversStockeIdent(Source->Disciplines, d, 3);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionDiscipline(), *Source, u"DISCIPLINE");
  TImageSectionStockee image;
  image.Entete(3, 2);
  image.Canari().Entier(2).Texte(u"LET").Entier(6).Texte(u"Lettres modernes");
  image.Canari().Entier(3).Texte(u"EPS").Entier(0).Texte(u"");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionDiscipline(), *Source, DispositionDiscipline(), *Cible, u"DISCIPLINE"),
            u"");
  const auto r = LireDiversStockeIdent<TypeDiscipline>(Cible->Disciplines, 2);
  EXPECT_EQ(r.Nom, u"LET");
  EXPECT_EQ(r.Libelle, u"Lettres modernes");
  EXPECT_EQ(r.NumeroDisciplineGEP, Cible->DisciplinesGEP->NumeroDepuisIdent(6));
  EXPECT_NE(r.NumeroDisciplineGEP, d.NumeroDisciplineGEP);
  EXPECT_EQ(LireDiversStockeIdent<TypeDiscipline>(Cible->Disciplines, 3).NumeroDisciplineGEP, 0u);
}

TEST_F(NetTableFenDiscipline, OlderLayoutsReadShortStringsAndTheGradesCode)
{
  Possede<TNetTableStockee> avant20 = CreerNetTableStockee(DispositionDisciplineFenAvant2000(), *Cible, u"DISCIPLINE");
  TImageSectionStockee image;
  image.Entete(4, 1).Canari().Entier(4).ChaineCourte(u"HG", 8).Entier(6).ChaineCourte(u"Histoire-géo", 15);
  EXPECT_EQ(LireSectionStockee(*avant20, image.Octets()), u"");
  const auto a = LireDiversStockeIdent<TypeDiscipline>(Cible->Disciplines, 4);
  EXPECT_EQ(a.Nom, u"HG");
  EXPECT_EQ(a.Libelle, u"Histoire-géo");
  EXPECT_EQ(a.NumeroDisciplineGEP, Cible->DisciplinesGEP->NumeroDepuisIdent(6));

  Possede<TNetTableStockee> dlm = CreerNetTableStockee(DispositionDisciplineDlmAvant12_0_0(), *Cible, u"DISCIPLINE");
  TImageSectionStockee ancienne;
  ancienne.Entete(5, 1).Canari().Entier(5).ChaineCourte(u"MUS", 8).ChaineCourte(u"Musique", 15);
  EXPECT_EQ(LireSectionStockee(*dlm, ancienne.Octets()), u"");
  const auto m = LireDiversStockeIdent<TypeDiscipline>(Cible->Disciplines, 5);
  EXPECT_EQ(m.Nom, u"MUS");
  EXPECT_EQ(m.Libelle, u"Musique");
  EXPECT_EQ(m.NumeroDisciplineGEP, 0u);
}

TEST_F(NetTableFenDiscipline, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurDiscipline(), *Cible,
                {
                  {cProduitDalmire, TypeVersion{8}, u""},
                  {cProduitDalmire, TypeVersion{9, 0, 0, 0}, u"TNetDisciplineDlmAvant12_0_0"},
                  {cProduitDalmire, TypeVersion{11, 255}, u"TNetDisciplineDlmAvant12_0_0"},
                  {cProduitDalmire, TypeVersion{12}, u"TNetDisciplineFenAvant2000"},
                  {cProduitORVO, TypeVersion{10}, u"TNetDisciplineFenAvant2000"},
                  {cProduitORVO, TypeVersion{20}, u"TNetDiscipline"},
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetDiscipline"},
                });
}
} // namespace
