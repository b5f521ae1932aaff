#include "datamodel/stored/tables/NetTableFen_Sequence.h"

#include "datamodel/stored/tables/BaseSequencesStockees_test.h"

namespace {
class NetTableFenSequence : public TSequencesStockeesEssai
{
};

TEST_F(NetTableFenSequence, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeSequenceDuJour s{0, u"M1", 0, 2};
  BaseSource->Sequences->Creer(s);
  TypeSequenceDuJour t{0, u"Après-midi", 6, 4};
  BaseSource->Sequences->Creer(t);

  TImageSectionStockee image;
  image.Entete(t.Ident, 2).Canari().Entier(s.Ident).Texte(u"M1").Entier(0).Entier(2);
  image.Canari().Entier(t.Ident).Texte(u"Après-midi").Entier(6).Entier(4);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionSequence(), *BaseSource, u"SEQUENCE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionSequence(), *BaseLecture, u"SEQUENCE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeSequenceDuJour* r = BaseLecture->Sequences->Contenu(BaseLecture->Sequences->NumeroDepuisIdent(t.Ident));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CodeSequence, u"Après-midi");
  EXPECT_EQ(r->PlaceDebut, 6u);
  EXPECT_EQ(r->DureeSequence, 4u);
}

TEST_F(NetTableFenSequence, EveryProductBefore20ReadsTheTwoLetterCode)
{
  VerifierChoixSequences(InstanciateurSequence(), {{cProduitORVO, TypeVersion{15, 9}, u""},
                                                   {cProduitORVO, TypeVersion{19, 9}, u"TNetSequenceFenAvant20_0_0"},
                                                   {cProduitORVO, TypeVersion{20}, u"TNetSequence"},
                                                   {cProduitDalmire, TypeVersion{19, 9}, u"TNetSequenceFenAvant20_0_0"},
                                                   {cProduitFenmor, TypeVersion{19, 9}, u""},
                                                   {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetSequence"}});

  TNetXi* netXi = Instancier(InstanciateurSequence(), *BaseLecture, cProduitORVO, TypeVersion{19});
  ASSERT_NE(netXi, nullptr);
  TImageSectionStockee image;
  image.Entete(4, 1).Canari().Entier(4).ChaineCourte(u"S2", 2).Entier(12).Entier(2);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  const TypeSequenceDuJour* r = BaseLecture->Sequences->Contenu(BaseLecture->Sequences->NumeroDepuisIdent(4));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CodeSequence, u"S2");
  EXPECT_EQ(r->PlaceDebut, 12u);
}
} // namespace
