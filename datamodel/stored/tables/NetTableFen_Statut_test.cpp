#include "datamodel/stored/tables/NetTableFen_Statut.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"

namespace {
using NetTableFenStatut = TProfesseursStockesEssai;

TypeStatut LireStatutStocke(TBaseProfesseursEssai& ABase, Cardinal AIdent)
{
  TypeStatut s{};
  EXPECT_TRUE(ABase.Statuts->ChercherArticle(ABase.Statuts->NumeroDepuisIdent(AIdent), s)) << AIdent;
  return s;
}

TEST_F(NetTableFenStatut, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeStatut s = Source->Statuts->ContenuParDefaut();
  s.OrigineCreation = OCST_Pre_Definitif;
  s.Libelle = u"Définitif";
  Source->Statuts->Creer(s);
  s.OrigineCreation = OCST_Utilisateur;
  s.Libelle = u"Vacataire";
  s.Statut = STP_Aucun;
  Source->Statuts->Creer(s);

  TImageSectionStockee image;
  image.Entete(2, 2).Canari().Entier(1).Octet(2).Texte(u"Définitif").Octet(0);
  image.Canari().Entier(2).Octet(0).Texte(u"Vacataire").Octet(2);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionStatut(), *Source, u"STATUT");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionStatut(), *Source, DispositionStatut(), *Cible, u"STATUT"), u"");
  EXPECT_EQ(LireStatutStocke(*Cible, 1).OrigineCreation, OCST_Pre_Definitif);
  const TypeStatut v = LireStatutStocke(*Cible, 2);
  EXPECT_EQ(v.Libelle, u"Vacataire");
  EXPECT_EQ(v.Statut, STP_Aucun);
}

TEST_F(NetTableFenStatut, OlderLayoutsReadShortLabelsTheOldestTakingItsOriginFromTheLabel)
{
  TNetXi* avant20 = Instancier(InstanciateurStatut(), *Cible, cProduitORVO, TypeVersion{17});
  ASSERT_NE(avant20, nullptr);
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(0).ChaineCourte(u"Stagiaire", 50).Octet(1);
  EXPECT_EQ(LireSectionStockee(*avant20, image.Octets()), u"");
  const TypeStatut s = LireStatutStocke(*Cible, 1);
  EXPECT_EQ(s.Libelle, u"Stagiaire");
  EXPECT_EQ(s.OrigineCreation, OCST_Utilisateur);
  EXPECT_EQ(s.Statut, STP_Provisoire);

  // Another base: the first read made the predefined statuses.
  Crees.clear();
  Cible = CreerPossede<TBaseProfesseursStockesEssai>();
  TNetXi* orvo = Instancier(InstanciateurStatut(), *Cible, cProduitORVO, TypeVersion{15});
  ASSERT_NE(orvo, nullptr);
  TImageSectionStockee ancienne;
  // A timetabling base before 16: no canaries.
  ancienne.Entete(4, 2).Entier(3).ChaineCourte(u"PROVISOIRE", 50).Octet(1).Octet(1);
  ancienne.Entier(4).ChaineCourte(u"Vacataire", 50).Octet(2).Octet(0);
  EXPECT_EQ(LireSectionStockee(*orvo, ancienne.Octets()), u"");
  EXPECT_EQ(LireStatutStocke(*Cible, 3).OrigineCreation, OCST_Pre_Provisoire);
  EXPECT_EQ(LireStatutStocke(*Cible, 3).Libelle, u"PROVISOIRE");
  EXPECT_EQ(LireStatutStocke(*Cible, 4).OrigineCreation, OCST_Utilisateur);
  EXPECT_EQ(LireStatutStocke(*Cible, 4).Statut, STP_Aucun);
}

TEST(NetTableFenStatutPays, TheOldestLabelsAreComparedWithTheTextsOfTheCountry)
{
  const struct
  {
    const char16_t* Libelle;
    TypePaysDistribution Pays;
    TypeOrigineCreationStatutProfesseur Origine;
  } cas[] = {
    {u"titolare", ITALIE, OCST_Pre_Definitif},
    {u"titolare", FRANCE, OCST_Utilisateur},
    {u"PROVVISORIO", ITALIE, OCST_Pre_Provisoire},
    {u"DÉFINITIF", FRANCE, OCST_Pre_Definitif},
    {u"Définitif", ITALIE, OCST_Utilisateur},
    {u"temporary", ANGLETERRE, OCST_Pre_Provisoire},
    {u"Definitive", ANGLETERRE, OCST_Pre_Definitif},
    {u"Provisoire", BELGIQUE, OCST_Pre_Provisoire},
    {u"", FRANCE, OCST_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineStatutDepuisLibelle(c.Libelle, c.Pays), c.Origine)
      << ChaineVersUtf8(c.Libelle) << " " << Integer(c.Pays);
}

TEST_F(NetTableFenStatut, ThePredefinedStatusesAreMadeOnceAndAUsersStatusOfThatNameTakesTheOrigin)
{
  TypeStatut s = Cible->Statuts->ContenuParDefaut();
  s.Libelle = u"Provisoire";
  s.Statut = STP_Aucun;
  const Cardinal provisoire = Cible->Statuts->Creer(s);
  Instancier(InstanciateurStatut(), *Cible, cProduitFenmor, TypeVersion{22});

  Cible->CreerArticlesInitiaux(&TXiStatut::InfoClasse, true);
  EXPECT_EQ(Cible->Statuts->NbArticles(), 1);
  EXPECT_EQ(Cible->Statuts->StatutPredefini(OCST_Pre_Provisoire), 0u);

  Cible->CreerArticlesInitiaux(&TXiStatut::InfoClasse, false);
  Cible->CreerArticlesInitiaux(&TXiStatut::InfoClasse, false);
  EXPECT_EQ(Cible->Statuts->NbArticles(), 2);
  EXPECT_EQ(Cible->Statuts->StatutPredefini(OCST_Pre_Provisoire), provisoire);
  TypeStatut r;
  ASSERT_TRUE(Cible->Statuts->ChercherArticle(provisoire, r));
  EXPECT_EQ(r.Statut, STP_Aucun);
  ASSERT_TRUE(Cible->Statuts->ChercherArticle(Cible->Statuts->StatutParDefaut(), r));
  EXPECT_EQ(r.Libelle, u"Définitif");
  EXPECT_EQ(r.Statut, STP_Definitif);
}

TEST_F(NetTableFenStatut, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitORVO, TypeVersion{15, 9}, u"TNetStatutORVOAvant1600"},
    {cProduitORVO, TypeVersion{16}, u"TNetStatutFenAvant20_0_0"},
    {cProduitORVO, TypeVersion{20}, u"TNetStatut"},
    {cProduitFenmor, TypeVersion{19}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetStatut"},
    {cProduitDalmire, TypeVersion{11, 9}, u""},
    {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetStatutFenAvant20_0_0"},
    {cProduitDalmire, TypeVersion{15}, u"TNetStatutFenAvant20_0_0"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurStatut(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}
} // namespace
