#include "datamodel/stored/tables/NetTableFen_ContraintesProfesseur.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenContraintesProfesseur = TDiversStockesEssai;

TEST_F(NetTableFenContraintesProfesseur, TheFreeDaysComeAfterTheWorkedAfternoons)
{
  TypeContraintesProfesseur c;
  c.MaxHeuresParJour = 1;
  c.MaxHeuresMatin = 2;
  c.MaxHeuresApresMidi = 3;
  c.MaxMatinsTravailles = 4;
  c.MaxApresMidisTravailles = 5;
  c.JoursLibresGarantis = 6;
  c.DemiJoursLibresGarantis = 7;
  c.JoursEcourtesAuPlusTotGarantis = 8;
  c.NombreHeuresEcourteesAuPlusTot = 9;
  c.JoursEcourtesAuPlusTardGarantis = 10;
  c.NombreHeuresEcourteesAuPlusTard = 11;
  c.JoursConcernesDemiPension = TypeJoursSemaine{2, 6};
  AjouterDiversStockeIdent(Source->ContraintesProfesseurs, c, 7);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionContraintesProfesseur(), *Source,
                                                            u"CONTRAINTESPROFESSEUR");
  TImageSectionStockee image;
  image.Entete(7, 1).Canari().Entier(7).Octet(0);
  for (Cardinal v = 1; v <= 11; ++v)
    image.Entier(v);
  image.Octet(0x44);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionContraintesProfesseur(), *Source, DispositionContraintesProfesseur(),
                                     *Cible, u"CONTRAINTESPROFESSEUR"),
            u"");
  const auto r = LireDiversStockeIdent<TypeContraintesProfesseur>(Cible->ContraintesProfesseurs, 7);
  EXPECT_FALSE(r.TravailEnDemiJournee);
  EXPECT_EQ(r.JoursLibresGarantis, 6u);
  EXPECT_EQ(r.DemiJoursLibresGarantis, 7u);
  EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTard, 11u);
  EXPECT_EQ(r.JoursConcernesDemiPension, c.JoursConcernesDemiPension);
}

TEST_F(NetTableFenContraintesProfesseur, OlderBasesHoldNoSection)
{
  VerifierChoix(InstanciateurContraintesProfesseur(), *Cible,
                {
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitORVO, TypeVersion{15}, u""},
                  {cProduitDalmire, TypeVersion{11}, u""},
                  {cProduitORVO, TypeVersion{16, 0, 0, 0}, u"TNetContraintesProfesseur"},
                  {cProduitNonAssigne, TypeVersion{3}, u"TNetContraintesProfesseur"},
                });
}
} // namespace
