#include "datamodel/stored/tables/NetTableFen_Modalite.h"

#include "datamodel/stored/tables/BaseReferencesStockees_test.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenModalite : public TEssaiReferencesStockees
{
protected:
  // The ministry modality 4; the target base holds it under another number.
  static void RemplirModalitesGEP(TBaseReferencesStockeesEssai& ABase, Boolean ADecaler)
  {
    TypeModaliteGEP gep;
    if (ADecaler)
    {
      gep.Code = u"Z";
      AjouterReferenceStockeeIdent(ABase.ModalitesGEP, gep, 40);
    }
    gep.Code = u"S";
    AjouterReferenceStockeeIdent(ABase.ModalitesGEP, gep, 4);
  }

  TypeModalite LireModalite(Cardinal AIdent) { return LireReferenceStockee<TypeModalite>(Cible->Modalites, AIdent); }
};

TEST_F(NetTableFenModalite, CurrentLayoutIsWrittenAsItsImageAndReadBackIntoABaseHoldingTheTargets)
{
  RemplirModalitesGEP(*Source, false);
  RemplirModalitesGEP(*Cible, true);
  TypeModalite m = Source->Modalites->ContenuParDefaut();
  m.OrigineCreation = OCMod_Pre_CG;
  m.NumeroModaliteGEP = Source->ModalitesGEP->NumeroDepuisIdent(4);
  m.Code = u"CG";
  m.Libelle = u"Commun";
  Source->Modalites->Creer(m);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionModalite(), *Source, u"MODALITE");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(2).Entier(4).Texte(u"CG").Texte(u"Commun");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionModalite(), *Source, DispositionModalite(), *Cible, u"MODALITE"), u"");
  const TypeModalite r = LireModalite(1);
  EXPECT_EQ(r.OrigineCreation, OCMod_Pre_CG);
  EXPECT_EQ(r.NumeroModaliteGEP, Cible->ModalitesGEP->NumeroDepuisIdent(4));
  EXPECT_NE(r.NumeroModaliteGEP, m.NumeroModaliteGEP);
  EXPECT_EQ(r.Code, u"CG");
  EXPECT_EQ(r.Libelle, u"Commun");
}

TEST_F(NetTableFenModalite, TimetableProductModalitiesTakeTheirOriginFromTheCode)
{
  struct TypeCasOrigineModalite
  {
    const char16_t* Code;
    TypePaysDistribution Pays;
    TypeOrigineCreationModalite Origine;
  };
  const TypeCasOrigineModalite cas[] = {{u"", FRANCE, OCMod_Vide},          {u"cg", FRANCE, OCMod_Pre_CG},
                                        {u"OP", FRANCE, OCMod_Utilisateur}, {u"SS", ITALIE, OCMod_Pre_CG},
                                        {u"CG", ITALIE, OCMod_Utilisateur}, {u"af", ALLEMAGNE, OCMod_Pre_CG},
                                        {u"", ALLEMAGNE, OCMod_Vide},       {u"CG", BELGIQUE, OCMod_Pre_CG}};
  for (const TypeCasOrigineModalite& c : cas)
    EXPECT_EQ(OrigineModaliteDeCode(c.Code, c.Pays), c.Origine) << ChaineVersUtf8(c.Code) << " " << Integer(c.Pays);

  RemplirModalitesGEP(*Cible, true);
  TNetXi* orvo = Instancier(InstanciateurModalite(), cProduitORVO, TypeVersion{19});
  ASSERT_NE(orvo, nullptr);
  TImageSectionStockee image;
  image.Entete(3, 3);
  image.Canari().Entier(1).Entier(0).ChaineCourte(u"", 2).ChaineCourte(u"", 15);
  image.Canari().Entier(2).Entier(4).ChaineCourte(u"cg", 2).ChaineCourte(u"Tronc commun", 15);
  image.Canari().Entier(3).Entier(0).ChaineCourte(u"OP", 2).ChaineCourte(u"Option", 15);
  EXPECT_EQ(LireSectionStockee(*orvo, image.Octets()), u"");
  EXPECT_EQ(LireModalite(1).OrigineCreation, OCMod_Vide);
  const TypeModalite cg = LireModalite(2);
  // The reference code of the country the program is built for.
  EXPECT_EQ(cg.OrigineCreation, OrigineModaliteDeCode(u"cg", PaysDistribution()));
  EXPECT_EQ(cg.Libelle, u"Tronc commun");
  EXPECT_EQ(cg.NumeroModaliteGEP, Cible->ModalitesGEP->NumeroDepuisIdent(4));
  EXPECT_EQ(LireModalite(3).OrigineCreation, OCMod_Utilisateur);

  // The managers then find the two protected modalities among them.
  Cible->CreerArticlesInitiaux(&TXiModalite::InfoClasse, false);
  EXPECT_EQ(Cible->Modalites->NbArticles(), 3);
  EXPECT_EQ(Cible->Modalites->ModaliteVide(), Cible->Modalites->NumeroDepuisIdent(1));
  EXPECT_EQ(Cible->Modalites->ModaliteParDefaut(), Cible->Modalites->NumeroDepuisIdent(2));
}

TEST_F(NetTableFenModalite, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoixReferences(InstanciateurModalite(), {{cProduitORVO, TypeVersion{19, 9}, u"TNetModaliteORVOAvant20_0_0"},
                                                    {cProduitORVO, TypeVersion{20}, u"TNetModalite"},
                                                    {cProduitDalmire, TypeVersion{19}, u""},
                                                    {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetModalite"},
                                                    {cProduitFenmor, TypeVersion{19}, u""},
                                                    {cProduitFenmor, TypeVersion{22}, u"TNetModalite"}});
}

TEST_F(NetTableFenModalite, TheProtectedModalitiesAreMadeOnlyWhenNotLookingUp)
{
  Instancier(InstanciateurModalite(), cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiModalite::InfoClasse, true);
  EXPECT_EQ(Cible->Modalites->NbArticles(), 0);
  EXPECT_EQ(Cible->Modalites->ModaliteVide(), 0u);

  Cible->CreerArticlesInitiaux(&TXiModalite::InfoClasse, false);
  ASSERT_NE(Cible->Modalites->ModaliteVide(), 0u);
  ASSERT_NE(Cible->Modalites->ModaliteParDefaut(), 0u);
  EXPECT_EQ(Cible->Modalites->CodeModalite(Cible->Modalites->ModaliteVide()), u"");
  EXPECT_EQ(Cible->Modalites->CodeModalite(Cible->Modalites->ModaliteParDefaut()), u"CG");
}
} // namespace
