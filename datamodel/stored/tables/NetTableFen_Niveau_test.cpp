#include "datamodel/stored/tables/NetTableFen_Niveau.h"

#include "datamodel/stored/tables/BaseReferencesStockees_test.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenNiveau : public TEssaiReferencesStockees
{
protected:
  TypeNiveau LireNiveau(Cardinal AIdent) { return LireReferenceStockee<TypeNiveau>(Cible->Niveaux, AIdent); }
};

TEST_F(NetTableFenNiveau, CurrentLayoutKeepsBothStagesOfTheOptions)
{
  TypeNiveau n = Source->Niveaux->ContenuParDefaut();
  n.Libelle = u"2NDE PRO";
  n.TexteInformatif = u"Voie professionnelle";
  n.PublierTexteInformatif = true;
  // Away from the defaults, which hold every request option.
  for (Integer etape : {0, 1})
  {
    n.OptionsDemandeFamille[etape] = {};
    n.OptionsDecisionOrientation[etape] = {};
  }
  n.OptionsDemandeFamille[0].Inclure(ODF_AvecOptions);
  n.OptionsDemandeFamille[0].Inclure(ODF_AvecCommentaireCE);
  n.OptionsDemandeFamille[1].Inclure(ODF_AvecSpecialite);
  n.OptionsDecisionOrientation[1].Inclure(ODO_AvecZone);
  n.NombreMaxDemandeFamille[0] = 3;
  n.NombreMaxDemandeFamille[1] = -1;
  Source->Niveaux->Creer(n);
  TypeNiveau troisieme = Source->Niveaux->ContenuParDefaut();
  troisieme.OrigineCreation = OCN_Pre_3EME;
  troisieme.Libelle = u"3EME";
  for (Integer etape : {0, 1})
  {
    troisieme.OptionsDemandeFamille[etape] = {};
    troisieme.OptionsDecisionOrientation[etape] = {};
    troisieme.NombreMaxDemandeFamille[etape] = 0;
  }
  Source->Niveaux->Creer(troisieme);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionNiveau(), *Source, u"NIVEAU");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Octet(0).Texte(u"2NDE PRO").Texte(u"Voie professionnelle").Octet(1);
  image.Octet(0x22).Octet(0x01).Octet(0x00).Octet(0x20).Entier(3).Entier(0xFFFFFFFF);
  image.Canari().Entier(2).Octet(4).Texte(u"3EME").Texte(u"").Octet(0);
  image.Octet(0).Octet(0).Octet(0).Octet(0).Entier(0).Entier(0);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionNiveau(), *Source, DispositionNiveau(), *Cible, u"NIVEAU"), u"");
  const TypeNiveau r = LireNiveau(1);
  EXPECT_EQ(r.Libelle, u"2NDE PRO");
  EXPECT_EQ(r.TexteInformatif, u"Voie professionnelle");
  EXPECT_TRUE(r.PublierTexteInformatif);
  EXPECT_TRUE(r.OptionsDemandeFamille[0] == n.OptionsDemandeFamille[0]);
  EXPECT_TRUE(r.OptionsDemandeFamille[1] == n.OptionsDemandeFamille[1]);
  EXPECT_TRUE(r.OptionsDecisionOrientation[0].EstVide());
  EXPECT_TRUE(r.OptionsDecisionOrientation[1] == n.OptionsDecisionOrientation[1]);
  EXPECT_EQ(r.NombreMaxDemandeFamille[0], 3);
  EXPECT_EQ(r.NombreMaxDemandeFamille[1], -1);
  EXPECT_EQ(LireNiveau(2).OrigineCreation, OCN_Pre_3EME);
}

TEST_F(NetTableFenNiveau, PlatformLayoutsBefore22DoNotCarryTheOptionsOver)
{
  TNetXi* avant22 = Instancier(InstanciateurNiveau(), cProduitFenmor, TypeVersion{21, 5});
  ASSERT_NE(avant22, nullptr);
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(1).Texte(u"6EME").Texte(u"Info").Octet(1).Octet(0x3F).Octet(0x3F);
  image.Entier(4);
  EXPECT_EQ(LireSectionStockee(*avant22, image.Octets()), u"");
  const TypeNiveau a = LireNiveau(1);
  EXPECT_EQ(a.OrigineCreation, OCN_Pre_6EME);
  EXPECT_EQ(a.TexteInformatif, u"Info");
  EXPECT_TRUE(a.PublierTexteInformatif);
  for (Integer etape : {0, 1})
  {
    EXPECT_TRUE(a.OptionsDemandeFamille[etape].EstVide());
    EXPECT_TRUE(a.OptionsDecisionOrientation[etape].EstVide());
    EXPECT_EQ(a.NombreMaxDemandeFamille[etape], 0);
  }

  // Before 21 the origin came after the label, on four bytes.
  // The section was followed by the predefined levels: start again.
  Cible->Niveaux->Vider();
  TNetXi* avant21 = Instancier(InstanciateurNiveau(), cProduitFenmor, TypeVersion{20, 5});
  ASSERT_NE(avant21, nullptr);
  TImageSectionStockee ancienne;
  ancienne.Entete(3, 2).Canari().Entier(2).Texte(u"5EME").Entier(2).Texte(u"").Octet(0);
  ancienne.Canari().Entier(3).Texte(u"BTS").Entier(0).Texte(u"Post-bac").Octet(1);
  EXPECT_EQ(LireSectionStockee(*avant21, ancienne.Octets()), u"");
  EXPECT_EQ(LireNiveau(2).OrigineCreation, OCN_Pre_5EME);
  EXPECT_EQ(LireNiveau(3).OrigineCreation, OCN_Utilisateur);
  EXPECT_EQ(LireNiveau(3).TexteInformatif, u"Post-bac");
}

TEST_F(NetTableFenNiveau, OlderProductsDeriveTheOriginFromTheWholeLabel)
{
  struct TypeCasOrigineNiveau
  {
    const char16_t* Libelle;
    TypeOrigineCreationNiveau Origine;
  };
  const TypeCasOrigineNiveau cas[] = {{u"6EME", OCN_Pre_6EME},      {u"2nd", OCN_Pre_2ND},
                                      {u"2NDE", OCN_Utilisateur},   {u"terminale", OCN_Pre_TERMINALE},
                                      {u"1ERE S", OCN_Utilisateur}, {u"", OCN_Utilisateur}};
  for (const TypeCasOrigineNiveau& c : cas)
    EXPECT_EQ(OrigineNiveauDeLibelle(c.Libelle), c.Origine) << ChaineVersUtf8(c.Libelle);

  // A timetabling-product base of 15: no canaries, the label alone.
  TNetXi* orvo = Instancier(InstanciateurNiveau(), cProduitORVO, TypeVersion{15});
  ASSERT_NE(orvo, nullptr);
  TImageSectionStockee image;
  image.Entete(2, 2).Entier(1).ChaineCourte(u"2NDE", 10).Entier(2).ChaineCourte(u"Terminale", 10);
  EXPECT_EQ(LireSectionStockee(*orvo, image.Octets()), u"");
  // "2NDE" is no predefined label; the predefined levels, made once the
  // section is read, then find it by its label and give it origin 5.
  EXPECT_EQ(LireNiveau(1).OrigineCreation, OCN_Pre_2ND);
  EXPECT_EQ(LireNiveau(2).OrigineCreation, OCN_Pre_TERMINALE);
  EXPECT_EQ(LireNiveau(2).Libelle, u"Terminale");

  Cible->CreerArticlesInitiaux(&TXiNiveau::InfoClasse, false);
  EXPECT_EQ(Cible->Niveaux->Niveau2ND(), Cible->Niveaux->NumeroDepuisIdent(1));
  EXPECT_EQ(Cible->Niveaux->NiveauTERMINALE(), Cible->Niveaux->NumeroDepuisIdent(2));
  EXPECT_EQ(Cible->Niveaux->NbArticles(), 7);

  TNetXi* dlm = Instancier(InstanciateurNiveau(), cProduitDalmire, TypeVersion{11});
  ASSERT_NE(dlm, nullptr);
  TImageSectionStockee ancienne;
  ancienne.Entete(20, 1).Canari().Entier(20).ChaineCourte(u"4eme", 10).Octet(0).ChaineCourte(u"Texte", 255).Octet(1);
  Cible->Niveaux->Vider();
  EXPECT_EQ(LireSectionStockee(*dlm, ancienne.Octets()), u"");
  const TypeNiveau d = LireNiveau(20);
  EXPECT_EQ(d.OrigineCreation, OCN_Pre_4EME);
  EXPECT_EQ(d.TexteInformatif, u"Texte");
  EXPECT_TRUE(d.PublierTexteInformatif);
}

TEST_F(NetTableFenNiveau, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoixReferences(InstanciateurNiveau(),
                          {{cProduitDalmire, TypeVersion{11, 9}, u"TNetNiveauDlmAvant12_0_0"},
                           {cProduitDalmire, TypeVersion{12}, u"TNetNiveauFenmorAvant21_0_0"},
                           {cProduitORVO, TypeVersion{15}, u"TNetNiveauORVOAvant1600"},
                           {cProduitORVO, TypeVersion{16}, u"TNetNiveauFenmorAvant21_0_0"},
                           {cProduitFenmor, TypeVersion{19, 9}, u""},
                           {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetNiveauFenmorAvant21_0_0"},
                           {cProduitFenmor, TypeVersion{21}, u"TNetNiveauFenmorAvant22_0_0"},
                           {cProduitFenmor, TypeVersion{21, 5}, u"TNetNiveauFenmorAvant22_0_0"},
                           {cProduitFenmor, TypeVersion{22}, u"TNetNiveau"},
                           {cProduitNonAssigne, TypeVersion{22, 0, 3}, u"TNetNiveau"}});
  struct TypeCasRenommage
  {
    TypePaysDistribution Pays;
    TypeVersion Version;
    Boolean Renommer;
  };
  const TypeCasRenommage cas[] = {
    {ITALIE, TypeVersion{21, 9}, true}, {ITALIE, TypeVersion{22, 0}, false}, {FRANCE, TypeVersion{21}, false}};
  for (const TypeCasRenommage& c : cas)
    EXPECT_EQ(RenommerNiveauxPredefinis(c.Pays, c.Version), c.Renommer) << Integer(c.Pays);
}

TEST_F(NetTableFenNiveau, LookingUpOnlyNotesThePredefinedLevelsItFindsAndCreatesNone)
{
  TypeNiveau n = Cible->Niveaux->ContenuParDefaut();
  n.Libelle = u"6EME";
  const Cardinal sixieme = Cible->Niveaux->Creer(n);
  n.Libelle = u"5EME";
  n.OrigineCreation = OCN_Pre_5EME;
  const Cardinal cinquieme = Cible->Niveaux->Creer(n);
  Instancier(InstanciateurNiveau(), cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiNiveau::InfoClasse, true);
  EXPECT_EQ(Cible->Niveaux->NbArticles(), 2);
  EXPECT_EQ(Cible->Niveaux->NumeroReserve(OCN_Pre_6EME), sixieme);
  EXPECT_EQ(Cible->Niveaux->ValeurChamp(sixieme, &TypeNiveau::OrigineCreation), OCN_Utilisateur);
  EXPECT_EQ(Cible->Niveaux->NumeroReserve(OCN_Pre_5EME), cinquieme);
  EXPECT_EQ(Cible->Niveaux->NumeroReserve(OCN_Pre_4EME), 0u);
}
} // namespace
