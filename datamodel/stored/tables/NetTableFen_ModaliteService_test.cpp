#include "datamodel/stored/tables/NetTableFen_ModaliteService.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenModaliteService = TDiversStockesEssai;

TypeModaliteService ModaliteServiceEssai(TypeOrigineCreationModaliteService AOrigine, StringView ALibelle)
{
  TypeModaliteService m;
  m.OrigineCreation = AOrigine;
  m.Libelle = String(ALibelle);
  return m;
}

TEST_F(NetTableFenModaliteService, EveryLayoutReadsItsImage)
{
  AjouterDiversStockeIdent(Source->ModalitesService, ModaliteServiceEssai(OCMS_Pre_MiTemps, u"MI-TMPS"), 1);
  AjouterDiversStockeIdent(Source->ModalitesService, ModaliteServiceEssai(OCMS_Utilisateur, u"80 %"), 2);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionModaliteService(), *Source, u"MODALITESERVICE");
  TImageSectionStockee image;
  image.Entete(2, 2).Canari().Entier(1).Octet(3).Texte(u"MI-TMPS").Canari().Entier(2).Octet(0).Texte(u"80 %");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  EXPECT_EQ(TransfererSectionStockee(DispositionModaliteService(), *Source, DispositionModaliteService(), *Cible,
                                     u"MODALITESERVICE"),
            u"");
  const auto m = LireDiversStockeIdent<TypeModaliteService>(Cible->ModalitesService, 1);
  EXPECT_EQ(m.OrigineCreation, OCMS_Pre_MiTemps);
  EXPECT_EQ(m.Libelle, u"MI-TMPS");

  // Below 20 the origin is stored and the label is a short string.
  Possede<TNetTableStockee> avant20 = CreerNetTableStockee(DispositionModaliteServiceFenAvant2000(), *Cible,
                                                           u"MODALITESERVICE");
  TImageSectionStockee ancienne;
  ancienne.Entete(5, 1).Canari().Entier(5).Octet(2).ChaineCourte(u"TMPS PART", 25);
  EXPECT_EQ(LireSectionStockee(*avant20, ancienne.Octets()), u"");
  const auto p = LireDiversStockeIdent<TypeModaliteService>(Cible->ModalitesService, 5);
  EXPECT_EQ(p.OrigineCreation, OCMS_Pre_TempsPartage);
  EXPECT_EQ(p.Libelle, u"TMPS PART");
}

TEST_F(NetTableFenModaliteService, TimetablingBasesBefore16TakeTheOriginFromTheLabel)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionModaliteServiceORVOAvant1600(), *Cible,
                                                           u"MODALITESERVICE", false);
  TImageSectionStockee image;
  image.Entete(3, 3);
  image.Entier(1).ChaineCourte(u"tmps plein", 25);
  image.Entier(2).ChaineCourte(u"MI-TMPZ", 25);
  image.Entier(3).ChaineCourte(u"Mi-Tmps", 25);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteService>(Cible->ModalitesService, 1).OrigineCreation,
            OCMS_Pre_TempsPlein);
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteService>(Cible->ModalitesService, 1).Libelle, u"tmps plein");
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteService>(Cible->ModalitesService, 2).OrigineCreation, OCMS_Utilisateur);
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteService>(Cible->ModalitesService, 3).OrigineCreation, OCMS_Pre_MiTemps);

  // The Italian distribution knows full time by its own words only.
  const struct
  {
    TypePaysDistribution Pays;
    const char16_t* Libelle;
    Int64 Origine;
  } cas[] = {{FRANCE, u"TMPS PLEIN", OCMS_Pre_TempsPlein},
             {ITALIE, u"tmps plein", OCMS_Utilisateur},
             {ITALIE, u"Tempo Pieno", OCMS_Pre_TempsPlein},
             {FRANCE, u"TEMPO PIENO", OCMS_Utilisateur},
             {ITALIE, u"TMPS PART", OCMS_Pre_TempsPartage}};
  for (const auto& c : cas)
    EXPECT_EQ(OrigineModaliteServiceDepuisLibelle(c.Libelle, c.Pays), c.Origine) << ChaineVersUtf8(c.Libelle);
}

TEST_F(NetTableFenModaliteService, PredefinedRowsAreCreatedBesideALookAlikeAndGivenToAUserRowOfTheirLabel)
{
  AjouterDiversStockeIdent(Cible->ModalitesService, ModaliteServiceEssai(OCMS_Utilisateur, u"MI-TMPZ"), 1);
  const Cardinal plein = AjouterDiversStockeIdent(Cible->ModalitesService,
                                                  ModaliteServiceEssai(OCMS_Utilisateur, u"tmps plein"), 2);
  Instancier(InstanciateurModaliteService(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiModaliteService::InfoClasse, false);
  EXPECT_EQ(Cible->ModalitesService->NbArticles(), 4);
  EXPECT_EQ(Cible->ModalitesService->ArticleDOrigine(OCMS_Pre_TempsPlein), plein);
  const Cardinal mi = Cible->ModalitesService->ArticleDOrigine(OCMS_Pre_MiTemps);
  ASSERT_NE(mi, 0u);
  EXPECT_EQ(Cible->ModalitesService->Contenu(mi)->Libelle, u"MI-TMPS");
  EXPECT_NE(Cible->ModalitesService->ArticleDOrigine(OCMS_Pre_TempsPartage), 0u);
  EXPECT_EQ(LireDiversStockeIdent<TypeModaliteService>(Cible->ModalitesService, 1).OrigineCreation, OCMS_Utilisateur);
}

TEST_F(NetTableFenModaliteService, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurModaliteService(), *Cible,
                {
                  {cProduitORVO, TypeVersion{15}, u"TNetModaliteServiceORVOAvant1600"},
                  {cProduitORVO, TypeVersion{16}, u"TNetModaliteServiceFenAvant2000"},
                  {cProduitORVO, TypeVersion{20}, u"TNetModaliteService"},
                  {cProduitDalmire, TypeVersion{11}, u""},
                  {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetModaliteServiceFenAvant2000"},
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{21}, u"TNetModaliteService"},
                });
}
} // namespace
