#include "datamodel/stored/tables/NetTableFen_Grade.h"

#include "datamodel/stored/tables/BaseReferencesStockees_test.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenGrade : public TEssaiReferencesStockees
{
protected:
  TypeGrade LireGrade(Cardinal AIdent) { return LireReferenceStockee<TypeGrade>(Cible->Grades, AIdent); }
};

TEST_F(NetTableFenGrade, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeGrade g = Source->Grades->ContenuParDefaut();
  g.OrigineCreation = OCG_Pre_AGREGE;
  g.Libelle = u"Agrégé";
  Source->Grades->Creer(g);
  g.OrigineCreation = OCG_Utilisateur;
  g.Libelle = u"Certifié";
  Source->Grades->Creer(g);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionGrade(), *Source, u"GRADE");
  TImageSectionStockee image;
  image.Entete(2, 2).Canari().Entier(1).Octet(2).Texte(u"Agrégé").Canari().Entier(2).Octet(0).Texte(u"Certifié");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionGrade(), *Source, DispositionGrade(), *Cible, u"GRADE"), u"");
  EXPECT_EQ(LireGrade(1).OrigineCreation, OCG_Pre_AGREGE);
  EXPECT_EQ(LireGrade(1).Libelle, u"Agrégé");
  EXPECT_EQ(LireGrade(2).OrigineCreation, OCG_Utilisateur);
}

TEST_F(NetTableFenGrade, OlderLayoutsReadTheLabelAsAShortString)
{
  struct TypeCasOrigineGrade
  {
    const char16_t* Libelle;
    TypeOrigineCreationGrade Origine;
  };
  const TypeCasOrigineGrade cas[] = {{u"PEGC", OCG_Pre_PEGC},
                                     {u"agrege", OCG_Pre_AGREGE},
                                     {u"Ae", OCG_Pre_AE},
                                     {u"AGREGEE", OCG_Utilisateur},
                                     {u"", OCG_Utilisateur}};
  for (const TypeCasOrigineGrade& c : cas)
    EXPECT_EQ(OrigineGradeDeLibelle(c.Libelle), c.Origine) << ChaineVersUtf8(c.Libelle);

  // The timetabling product at 15: no canaries, the label alone.
  TNetXi* orvo = Instancier(InstanciateurGrade(), cProduitORVO, TypeVersion{15, 3});
  ASSERT_NE(orvo, nullptr);
  TImageSectionStockee image;
  image.Entete(2, 2).Entier(1).ChaineCourte(u"agrege", 25).Entier(2).ChaineCourte(u"Contractuel", 25);
  EXPECT_EQ(LireSectionStockee(*orvo, image.Octets()), u"");
  EXPECT_EQ(LireGrade(1).OrigineCreation, OCG_Pre_AGREGE);
  EXPECT_EQ(LireGrade(1).Libelle, u"agrege");
  EXPECT_EQ(LireGrade(2).OrigineCreation, OCG_Utilisateur);

  // The section was followed by the predefined grades: start again.
  Cible->Grades->Vider();
  TNetXi* avant20 = Instancier(InstanciateurGrade(), cProduitDalmire, TypeVersion{15});
  ASSERT_NE(avant20, nullptr);
  TImageSectionStockee ancienne;
  ancienne.Entete(3, 1).Canari().Entier(3).Octet(1).ChaineCourte(u"P.E.G.C.", 25);
  EXPECT_EQ(LireSectionStockee(*avant20, ancienne.Octets()), u"");
  EXPECT_EQ(LireGrade(3).OrigineCreation, OCG_Pre_PEGC);
  EXPECT_EQ(LireGrade(3).Libelle, u"P.E.G.C.");
}

TEST_F(NetTableFenGrade, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoixReferences(InstanciateurGrade(), {{cProduitORVO, TypeVersion{15, 9}, u"TNetGradeORVOAvant1600"},
                                                 {cProduitORVO, TypeVersion{16}, u"TNetGradeFenAvant2000"},
                                                 {cProduitORVO, TypeVersion{20}, u"TNetGrade"},
                                                 {cProduitDalmire, TypeVersion{11}, u""},
                                                 {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetGradeFenAvant2000"},
                                                 {cProduitFenmor, TypeVersion{19}, u""},
                                                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetGrade"}});
}

TEST_F(NetTableFenGrade, ThePredefinedGradesAreMadeOnlyWhenNotLookingUp)
{
  TypeGrade g = Cible->Grades->ContenuParDefaut();
  g.Libelle = u"AGREGE";
  const Cardinal agrege = Cible->Grades->Creer(g);
  Instancier(InstanciateurGrade(), cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiGrade::InfoClasse, true);
  EXPECT_EQ(Cible->Grades->NbArticles(), 1);
  EXPECT_EQ(Cible->Grades->ValeurChamp(agrege, &TypeGrade::OrigineCreation), OCG_Utilisateur);

  Cible->CreerArticlesInitiaux(&TXiGrade::InfoClasse, false);
  EXPECT_EQ(Cible->Grades->NbArticles(), 3);
  // The user's grade of that label became the predefined one.
  EXPECT_EQ(Cible->Grades->ArticleDOrigine(OCG_Pre_AGREGE), agrege);
  EXPECT_EQ(Cible->Grades->ValeurChamp(Cible->Grades->ArticleDOrigine(OCG_Pre_PEGC), &TypeGrade::Libelle), u"PEGC");
  EXPECT_EQ(Cible->Grades->ValeurChamp(Cible->Grades->ArticleDOrigine(OCG_Pre_AE), &TypeGrade::Libelle), u"AE");
}
} // namespace
