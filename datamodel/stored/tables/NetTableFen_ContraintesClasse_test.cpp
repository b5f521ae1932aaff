#include "datamodel/stored/tables/NetTableFen_ContraintesClasse.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenContraintesClasse = TDiversStockesEssai;

TEST_F(NetTableFenContraintesClasse, EveryFieldIsWrittenInItsPlaceAndReadBack)
{
  TypeContraintesClasse c;
  c.TravailEnDemiJournee = true;
  c.MaxHeuresParJour = 1;
  c.MaxHeuresMatin = 2;
  c.MaxHeuresApresMidi = 3;
  c.MaxMatinsTravailles = 4;
  c.MaxApresMidisTravailles = 5;
  c.JoursEcourtesAuPlusTotGarantis = 6;
  c.NombreHeuresEcourteesAuPlusTot = 7;
  c.JoursEcourtesAuPlusTardGarantis = 8;
  c.NombreHeuresEcourteesAuPlusTard = 9;
  c.JoursConcernesDemiPension = TypeJoursSemaine{0, 1, 3, 4};
  AjouterDiversStockeIdent(Source->ContraintesClasses, c, 3);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionContraintesClasse(), *Source,
                                                            u"CONTRAINTESCLASSE");
  TImageSectionStockee image;
  image.Entete(3, 1).Canari().Entier(3).Octet(1);
  for (Cardinal v = 1; v <= 9; ++v)
    image.Entier(v);
  image.Octet(0x1B);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionContraintesClasse(), *Source, DispositionContraintesClasse(), *Cible,
                                     u"CONTRAINTESCLASSE"),
            u"");
  const auto r = LireDiversStockeIdent<TypeContraintesClasse>(Cible->ContraintesClasses, 3);
  EXPECT_TRUE(r.TravailEnDemiJournee);
  EXPECT_EQ(r.MaxHeuresParJour, 1u);
  EXPECT_EQ(r.MaxApresMidisTravailles, 5u);
  EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTard, 9u);
  EXPECT_EQ(r.JoursConcernesDemiPension, c.JoursConcernesDemiPension);
}

TEST_F(NetTableFenContraintesClasse, OlderBasesHoldNoSection)
{
  VerifierChoix(InstanciateurContraintesClasse(), *Cible,
                {
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetContraintesClasse"},
                  {cProduitORVO, TypeVersion{15, 9}, u""},
                  {cProduitORVO, TypeVersion{16, 0, 0, 0}, u"TNetContraintesClasse"},
                  {cProduitDalmire, TypeVersion{11}, u""},
                  {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetContraintesClasse"},
                });
}
} // namespace
