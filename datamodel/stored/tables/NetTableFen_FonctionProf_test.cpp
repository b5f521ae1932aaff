#include "datamodel/stored/tables/NetTableFen_FonctionProf.h"

#include "datamodel/stored/tables/BaseReferencesStockees_test.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenFonctionProf : public TEssaiReferencesStockees
{
protected:
  TypeFonctionProf LireFonction(Cardinal AIdent)
  {
    return LireReferenceStockee<TypeFonctionProf>(Cible->FonctionsProf, AIdent);
  }
};

TEST_F(NetTableFenFonctionProf, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeFonctionProf f = Source->FonctionsProf->ContenuParDefaut();
  f.OrigineCreation = OCFP_Pre_Documentation;
  f.Libelle = u"DOCUMENT";
  Source->FonctionsProf->Creer(f);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionFonctionProf(), *Source, u"FONCTIONPROF");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(5).Texte(u"DOCUMENT");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(
    TransfererSectionStockee(DispositionFonctionProf(), *Source, DispositionFonctionProf(), *Cible, u"FONCTIONPROF"),
    u"");
  EXPECT_EQ(LireFonction(1).OrigineCreation, OCFP_Pre_Documentation);
  EXPECT_EQ(LireFonction(1).Libelle, u"DOCUMENT");
}

TEST_F(NetTableFenFonctionProf, TimetableProductFunctionsBefore16TakeTheirOriginFromTheLabel)
{
  struct TypeCasOrigineFonction
  {
    const char16_t* Libelle;
    TypeOrigineCreationFonctionProf Origine;
  };
  const TypeCasOrigineFonction cas[] = {{u"ENSEIGNT", OCFP_Pre_Enseignement}, {u"direction", OCFP_Pre_Direction},
                                        {u"Surveill.", OCFP_Pre_Surveillant}, {u"SURVEILL", OCFP_Utilisateur},
                                        {u"EDUCATION", OCFP_Pre_Education},   {u"DOCUMENT", OCFP_Pre_Documentation},
                                        {u"assist etr", OCFP_Pre_AssistEtr},  {u"CPE", OCFP_Utilisateur}};
  for (const TypeCasOrigineFonction& c : cas)
    EXPECT_EQ(OrigineFonctionProfDeLibelle(c.Libelle), c.Origine) << ChaineVersUtf8(c.Libelle);

  TNetXi* orvo = Instancier(InstanciateurFonctionProf(), cProduitORVO, TypeVersion{14});
  ASSERT_NE(orvo, nullptr);
  TImageSectionStockee image;
  image.Entete(2, 2).Entier(1).ChaineCourte(u"ENSEIGNT", 25).Entier(2).ChaineCourte(u"Vie scolaire", 25);
  EXPECT_EQ(LireSectionStockee(*orvo, image.Octets()), u"");
  EXPECT_EQ(LireFonction(1).OrigineCreation, OCFP_Pre_Enseignement);
  EXPECT_EQ(LireFonction(2).OrigineCreation, OCFP_Utilisateur);
  EXPECT_EQ(LireFonction(2).Libelle, u"Vie scolaire");

  // The section was followed by the predefined functions: start again.
  Cible->FonctionsProf->Vider();
  TNetXi* avant20 = Instancier(InstanciateurFonctionProf(), cProduitORVO, TypeVersion{18});
  ASSERT_NE(avant20, nullptr);
  TImageSectionStockee ancienne;
  ancienne.Entete(3, 1).Canari().Entier(3).Octet(6).ChaineCourte(u"Assistant", 25);
  EXPECT_EQ(LireSectionStockee(*avant20, ancienne.Octets()), u"");
  EXPECT_EQ(LireFonction(3).OrigineCreation, OCFP_Pre_AssistEtr);
  EXPECT_EQ(LireFonction(3).Libelle, u"Assistant");
}

TEST_F(NetTableFenFonctionProf, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoixReferences(InstanciateurFonctionProf(),
                          {{cProduitORVO, TypeVersion{15}, u"TNetFonctionProfORVOAvant1600"},
                           {cProduitORVO, TypeVersion{19}, u"TNetFonctionProfFenAvant2000"},
                           {cProduitDalmire, TypeVersion{11, 255}, u""},
                           {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetFonctionProfFenAvant2000"},
                           {cProduitDalmire, TypeVersion{20}, u"TNetFonctionProf"},
                           {cProduitFenmor, TypeVersion{20, 0, 0}, u""},
                           {cProduitFenmor, TypeVersion{21}, u"TNetFonctionProf"}});
}

TEST_F(NetTableFenFonctionProf, PredefinedFunctionsAreFoundByOriginOnlyAndProtected)
{
  // A user's function holds one predefined label: it stays the user's.
  TypeFonctionProf f = Cible->FonctionsProf->ContenuParDefaut();
  f.Libelle = u"DIRECTION";
  const Cardinal utilisateur = Cible->FonctionsProf->Creer(f);
  f.Libelle = u"Doc";
  f.OrigineCreation = OCFP_Pre_Documentation;
  const Cardinal documentation = Cible->FonctionsProf->Creer(f);
  Instancier(InstanciateurFonctionProf(), cProduitFenmor, TypeVersion{22});

  Cible->CreerArticlesInitiaux(&TXiFonctionProf::InfoClasse, true);
  EXPECT_EQ(Cible->FonctionsProf->NbArticles(), 2);
  EXPECT_TRUE(Cible->FonctionsProf->EstFonctionProtegee(documentation));
  EXPECT_FALSE(Cible->FonctionsProf->EstFonctionProtegee(utilisateur));

  Cible->CreerArticlesInitiaux(&TXiFonctionProf::InfoClasse, false);
  const TypeOrigineCreationFonctionProf crees[] = {OCFP_Pre_Enseignement, OCFP_Pre_Surveillant, OCFP_Pre_Education,
                                                   OCFP_Pre_AssistEtr};
  for (TypeOrigineCreationFonctionProf origine : crees)
  {
    const Cardinal n = Cible->FonctionsProf->ArticleDOrigine(origine);
    ASSERT_NE(n, 0u) << Integer(origine);
    EXPECT_TRUE(Cible->FonctionsProf->EstFonctionProtegee(n));
  }
  // The label taken refused the direction's row; the user's keeps its origin.
  EXPECT_EQ(Cible->FonctionsProf->ArticleDOrigine(OCFP_Pre_Direction), 0u);
  EXPECT_EQ(Cible->FonctionsProf->ValeurChamp(utilisateur, &TypeFonctionProf::OrigineCreation), OCFP_Utilisateur);
  EXPECT_FALSE(Cible->FonctionsProf->EstFonctionProtegee(utilisateur));
  EXPECT_EQ(Cible->FonctionsProf->ValeurChamp(documentation, &TypeFonctionProf::Libelle), u"Doc");
  EXPECT_EQ(Cible->FonctionsProf->NbArticles(), 6);
}
} // namespace
