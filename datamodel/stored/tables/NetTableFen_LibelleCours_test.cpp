#include "datamodel/stored/tables/NetTableFen_LibelleCours.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenLibelleCours = TDiversStockesEssai;

TypeLibelleCours LibelleCoursEssai(TypeOrigineCreationLibelleCours AOrigine, StringView ALibelle)
{
  TypeLibelleCours l;
  l.OrigineCreation = AOrigine;
  l.Libelle = String(ALibelle);
  return l;
}

TEST_F(NetTableFenLibelleCours, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  AjouterDiversStockeIdent(Source->Libelles, LibelleCoursEssai(OCLC_Pre_TP, u"Travaux pratiques"), 3);
  AjouterDiversStockeIdent(Source->Libelles, LibelleCoursEssai(OCLC_Utilisateur, u"Soutien"), 4);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionLibelleCours(), *Source, u"LIBELLECOURS");
  TImageSectionStockee image;
  image.Entete(4, 2).Canari().Entier(3).Octet(3).Texte(u"Travaux pratiques");
  image.Canari().Entier(4).Octet(0).Texte(u"Soutien");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  EXPECT_EQ(
    TransfererSectionStockee(DispositionLibelleCours(), *Source, DispositionLibelleCours(), *Cible, u"LIBELLECOURS"),
    u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeLibelleCours>(Cible->Libelles, 3).OrigineCreation, OCLC_Pre_TP);
  EXPECT_EQ(LireDiversStockeIdent<TypeLibelleCours>(Cible->Libelles, 4).Libelle, u"Soutien");
}

TEST_F(NetTableFenLibelleCours, OldTimetablingLabelsGetTheOriginOfTheirCountry)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionLibelleCoursORVOAvantFenmor(), *Cible,
                                                           u"LIBELLECOURS", false);
  TImageSectionStockee image;
  image.Entete(2, 2).Entier(1).ChaineCourte(u"COURS GÉNÉRAL", 20).Entier(2).ChaineCourte(u"Atelier", 20);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeLibelleCours>(Cible->Libelles, 1).OrigineCreation, OCLC_Pre_General);
  EXPECT_EQ(LireDiversStockeIdent<TypeLibelleCours>(Cible->Libelles, 1).Libelle, u"COURS GÉNÉRAL");
  EXPECT_EQ(LireDiversStockeIdent<TypeLibelleCours>(Cible->Libelles, 2).OrigineCreation, OCLC_Utilisateur);

  const struct
  {
    TypePaysDistribution Pays;
    const char16_t* Libelle;
    Int64 Origine;
  } cas[] = {{FRANCE, u"cours général", 1},      {ITALIE, u"cours général", 0},
             {ITALIE, u"LABORATORIO", 2},        {ALLEMAGNE, u"praktische arbeiten", 3},
             {ANGLETERRE, u"Tutorial works", 2}, {BELGIQUE, u"Travaux dirigés", 2}};
  for (const auto& c : cas)
    EXPECT_EQ(OrigineLibelleCoursDepuisLibelle(c.Libelle, c.Pays), c.Origine) << ChaineVersUtf8(c.Libelle);

  VerifierChoix(InstanciateurLibelleCours(), *Cible,
                {
                  {cProduitORVO, TypeVersion{19}, u"TNetLibelleCoursORVOAvantFenmor"},
                  {cProduitORVO, TypeVersion{20}, u"TNetLibelleCours"},
                  {cProduitDalmire, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetLibelleCours"},
                });
}

TEST_F(NetTableFenLibelleCours, AUserLabelOfAPredefinedTextTakesItsOrigin)
{
  const Cardinal td = AjouterDiversStockeIdent(Cible->Libelles, LibelleCoursEssai(OCLC_Utilisateur, u"Travaux dirigés"),
                                               1);
  Instancier(InstanciateurLibelleCours(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiLibelleCours::InfoClasse, true);
  EXPECT_EQ(Cible->Libelles->NbArticles(), 1);
  EXPECT_EQ(Cible->Libelles->LibelleDOrigine(OCLC_Pre_TD), 0u);

  Cible->CreerArticlesInitiaux(&TXiLibelleCours::InfoClasse, false);
  EXPECT_EQ(Cible->Libelles->NbArticles(), 3);
  EXPECT_EQ(Cible->Libelles->LibelleDOrigine(OCLC_Pre_TD), td);
  const Cardinal general = Cible->Libelles->LibelleDOrigine(OCLC_Pre_General);
  ASSERT_NE(general, 0u);
  EXPECT_EQ(Cible->Libelles->Contenu(general)->Libelle, u"Cours général");
  EXPECT_NE(Cible->Libelles->LibelleDOrigine(OCLC_Pre_TP), 0u);
}
} // namespace
