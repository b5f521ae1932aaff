#include "datamodel/stored/tables/NetTableFen_Departement.h"

#include "datamodel/resources/Departement.h"
#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
class NetTableFenDepartement : public TDiversStockesEssai
{
protected:
  void SetUp() override
  {
    TDiversStockesEssai::SetUp();
    EcoleCible = CreerPossede<TBaseEcoleDiversStockesEssai>();
  }

  Possede<TBaseEcoleDiversStockesEssai> EcoleCible;
};

TEST_F(NetTableFenDepartement, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  Possede<TBaseEcoleDiversStockesEssai> source = CreerPossede<TBaseEcoleDiversStockesEssai>();
  TypeDepartement d;
  d.Code = u"075";
  d.Libelle = u"Paris";
  AjouterDiversStockeIdent(source->Departements, d, 3);
  {
    Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionDepartement(), *source, u"DEPARTEMENT");
    TImageSectionStockee image;
    image.Entete(3, 1).Canari().Entier(3).Texte(u"075").Texte(u"Paris");
    EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  }
  EXPECT_EQ(
    TransfererSectionStockee(DispositionDepartement(), *source, DispositionDepartement(), *EcoleCible, u"DEPARTEMENT"),
    u"");
  const auto r = LireDiversStockeIdent<TypeDepartement>(EcoleCible->Departements, 3);
  EXPECT_EQ(r.Code, u"075");
  EXPECT_EQ(r.Libelle, u"Paris");
}

TEST_F(NetTableFenDepartement, GradesNumbersBecomeNormalisedCodes)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionDepartementDlmAvantFenmor(), *EcoleCible,
                                                           u"DEPARTEMENT");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).ChaineCourte(u"5", 2).ChaineCourte(u"Hautes-Alpes", 30);
  image.Canari().Entier(2).ChaineCourte(u"2a", 2).ChaineCourte(u"Corse-du-Sud", 30);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeDepartement>(EcoleCible->Departements, 1).Code, u"005");
  EXPECT_EQ(LireDiversStockeIdent<TypeDepartement>(EcoleCible->Departements, 2).Code, u"2A");
  EXPECT_EQ(LireDiversStockeIdent<TypeDepartement>(EcoleCible->Departements, 2).Libelle, u"Corse-du-Sud");

  const struct
  {
    const char16_t* Code;
    const char16_t* Normalise;
  } cas[] = {{u" 7 ", u"007"}, {u"75", u"075"}, {u"971", u"971"}, {u"2B", u"2B"}, {u"", u""}, {u"1a", u"1A"}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiDepartement::NormaliserCode(c.Code), c.Normalise) << ChaineVersUtf8(c.Code);

  Possede<TNetTableStockee> avant20 = CreerNetTableStockee(DispositionDepartementFenAvant2000(), *EcoleCible,
                                                           u"DEPARTEMENT");
  TImageSectionStockee ancienne;
  ancienne.Entete(3, 1).Canari().Entier(3).ChaineCourte(u"974", 3).ChaineCourte(u"La Réunion", 30);
  EXPECT_EQ(LireSectionStockee(*avant20, ancienne.Octets()), u"");
  EXPECT_EQ(LireDiversStockeIdent<TypeDepartement>(EcoleCible->Departements, 3).Libelle, u"La Réunion");
}

TEST_F(NetTableFenDepartement, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurDepartement(), *EcoleCible,
                {
                  {cProduitDalmire, TypeVersion{3}, u"TNetDepartementDlmAvantFenmor"},
                  {cProduitDalmire, TypeVersion{12}, u"TNetDepartementFenAvant2000"},
                  {cProduitDalmire, TypeVersion{20}, u"TNetDepartement"},
                  {cProduitORVO, TypeVersion{15}, u""},
                  {cProduitORVO, TypeVersion{16, 0, 0, 0}, u"TNetDepartementFenAvant2000"},
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetDepartement"},
                });
}
} // namespace
