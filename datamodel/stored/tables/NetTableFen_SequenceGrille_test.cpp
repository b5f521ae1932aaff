#include "datamodel/stored/tables/NetTableFen_SequenceGrille.h"

#include "datamodel/stored/tables/BaseSequencesStockees_test.h"

namespace {
class NetTableFenSequenceGrille : public TSequencesStockeesEssai
{
};

TEST_F(NetTableFenSequenceGrille, CurrentLayoutRoundTripsByteExact)
{
  TypeSequenceGrille a{0, u"Matin", {true, false}};
  BaseSource->SequencesGrille->Creer(a);
  TypeSequenceGrille b{0, u"Soir", {false, true}};
  BaseSource->SequencesGrille->Creer(b);
  EXPECT_EQ(TransfererSectionStockee(DispositionSequenceGrille(), *BaseSource, DispositionSequenceGrille(),
                                     *BaseLecture, u"SEQUENCEGRILLE"),
            u"");
  Possede<TNetTableStockee> source = CreerNetTableStockee(DispositionSequenceGrille(), *BaseSource, u"SEQUENCEGRILLE");
  Possede<TNetTableStockee> relue = CreerNetTableStockee(DispositionSequenceGrille(), *BaseLecture, u"SEQUENCEGRILLE");
  EXPECT_EQ(EcrireSectionStockee(*relue), EcrireSectionStockee(*source));
  const TypeSequenceGrille* r = BaseLecture->SequencesGrille->Contenu(
    BaseLecture->SequencesGrille->NumeroDepuisIdent(b.Ident));
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->AffichageSequence[PourEcran]);
  EXPECT_TRUE(r->AffichageSequence[PourImpression]);
}

TEST_F(NetTableFenSequenceGrille, OnlyTheGradesProductBefore20ReadsTheThreeLetterName)
{
  VerifierChoixSequences(InstanciateurSequenceGrille(),
                         {{cProduitORVO, TypeVersion{15, 9}, u""},
                          {cProduitORVO, TypeVersion{19, 9}, u"TNetSequenceGrille"},
                          {cProduitDalmire, TypeVersion{19, 9}, u"TNetSequenceGrilleFenAvant2000"},
                          {cProduitDalmire, TypeVersion{20}, u"TNetSequenceGrille"},
                          {cProduitFenmor, TypeVersion{19, 9}, u""},
                          {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetSequenceGrille"}});

  TNetXi* netXi = Instancier(InstanciateurSequenceGrille(), *BaseLecture, cProduitDalmire, TypeVersion{19});
  ASSERT_NE(netXi, nullptr);
  TImageSectionStockee image;
  image.Entete(3, 1).Canari().Entier(3).ChaineCourte(u"Mat", 3).Octet(1).Octet(1);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  const TypeSequenceGrille* r = BaseLecture->SequencesGrille->Contenu(
    BaseLecture->SequencesGrille->NumeroDepuisIdent(3));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nom, u"Mat");
  EXPECT_TRUE(r->AffichageSequence[PourEcran]);
  EXPECT_TRUE(r->AffichageSequence[PourImpression]);
}
} // namespace
