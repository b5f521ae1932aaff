#include "datamodel/stored/tables/NetTableFen_TrajetSite.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenTrajetSite : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    Principal = Source->Sites->SitePrincipal();
    TypeSite s = Source->Sites->ContenuParDefaut();
    s.Nom = u"Annexe";
    Annexe = Source->Sites->Creer(s);
    Reporter<TypeSite>(Source->Sites, Cible->Sites, {Principal, Annexe});
  }

  Cardinal Principal = 0;
  Cardinal Annexe = 0;
};

TEST_F(NetTableFenTrajetSite, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  GarderSeulement(Source->Trajets, {});
  TypeTrajetSite t = Source->Trajets->ContenuParDefaut();
  t.NumeroSiteA = Annexe;
  t.NumeroSiteB = Principal;
  t.DureeTrajet = TypeDuree(0.0125);
  Source->Trajets->Creer(t);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionTrajetSite(), *Source, u"TRAJETSITE");
  TImageSectionStockee image;
  image.Entete(t.Ident, 1).Canari().Entier(t.Ident).Entier(Source->Sites->IdentDepuisNumero(Annexe));
  image.Entier(Source->Sites->IdentDepuisNumero(Principal)).Reel(0.0125);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionTrajetSite(), *Cible, u"TRAJETSITE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  TypeDuree duree;
  EXPECT_TRUE(Cible->Trajets->DureeTrajet(Homologue(Source->Sites, Cible->Sites, Annexe),
                                          Homologue(Source->Sites, Cible->Sites, Principal), duree));
  EXPECT_EQ(duree, TypeDuree(0.0125));
}

TEST_F(NetTableFenTrajetSite, ASecondSiteOf0IsOneErrorAndNoSite)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionTrajetSite(), *Cible, u"TRAJETSITE");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(Source->Sites->IdentDepuisNumero(Annexe)).Entier(0).Reel(0.5);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  AttendreErreursStockees(erreurs, {u"Article inexistant TXiSite - IDENT = 0"});
  EXPECT_EQ(erreurs.find(u"Article inexistant"), erreurs.rfind(u"Article inexistant"));
  const TypeTrajetSite* t = Cible->Trajets->Contenu(Cible->Trajets->NumeroDepuisIdent(1));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->NumeroSiteB, 0u);
  EXPECT_EQ(t->NumeroSiteA, Homologue(Source->Sites, Cible->Sites, Annexe));
}

TEST_F(NetTableFenTrajetSite, TravelTimesAreStoredFromTheirMinimumVersion)
{
  VerifierChoix(InstanciateurTrajetSite(), {{cProduitFenmor, TypeVersion{19}, u""},
                                            {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetTrajetSite"},
                                            {cProduitDalmire, TypeVersion{11}, u""},
                                            {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetTrajetSite"},
                                            {cProduitORVO, TypeVersion{3}, u"TNetTrajetSite"}});
}
} // namespace
