#include "datamodel/stored/tables/NetTableFen_Partition.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "datamodel/stored/tables/NetTableFen_PartieDeClasse.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenPartition : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseEcoleEssai>();
    Cible = CreerPossede<TBaseEcoleEssai>();
    // The same classes in both bases, so the same idents.
    for (TBaseEcoleEssai* base : {Source.get(), Cible.get()})
    {
      Classe = base->CreerClasse(u"6A");
      base->Partitions->Vider();
    }
  }

  Possede<TBaseEcoleEssai> Source;
  Possede<TBaseEcoleEssai> Cible;
  Cardinal Classe = 0;
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenPartition, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypePartition p = Source->Partitions->ContenuParDefaut();
  p.Nom = u"Demi-groupes";
  p.NumeroClasse = Classe;
  p.CouleurParties = 0x0000FF;
  p.GenerationAutomatique = GAPDedoublement;
  p.Gaev = true;
  const Cardinal numero = Source->Partitions->Creer(p);
  const Cardinal ident = Source->Partitions->IdentDepuisNumero(numero);
  const Cardinal identClasse = Source->Classes->IdentDepuisNumero(Classe);

  TImageSectionStockee image;
  image.Entete(ident, 1).Canari().Entier(ident).Texte(u"Demi-groupes").Entier(identClasse).Entier(0x0000FF);
  image.Octet(GAPDedoublement).Octet(1);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPartition(), *Source, u"PARTITION");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionPartition(), *Source, DispositionPartition(), *Cible, u"PARTITION"),
            u"");
  TypePartition r;
  ASSERT_TRUE(Cible->Partitions->ChercherArticle(Cible->Partitions->NumeroDepuisIdent(ident), r));
  EXPECT_EQ(r.Nom, u"Demi-groupes");
  EXPECT_EQ(r.NumeroClasse, Classe);
  EXPECT_EQ(r.CouleurParties, 0x0000FF);
  EXPECT_EQ(r.GenerationAutomatique, GAPDedoublement);
  EXPECT_TRUE(r.Gaev);
}

TEST_F(NetTableFenPartition, OlderPartitionsHaveShortNamesAndAreNeverGaev)
{
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).ChaineCourte(u"Langues", 12).Entier(Cible->Classes->IdentDepuisNumero(Classe));
  image.Entier(0x00FF00).Octet(GAPMatiere);
  // No class: the partition is still read, with the error.
  image.Canari().Entier(2).ChaineCourte(u"Sans classe", 12).Entier(0).Entier(0).Octet(GAPAucun);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPartitionORVOAvantFenmor(), *Cible, u"PARTITION");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Article inexistant TXiClasse - IDENT = 0"), String::npos) << ChaineVersUtf8(erreurs);
  TypePartition r;
  ASSERT_TRUE(Cible->Partitions->ChercherArticle(Cible->Partitions->NumeroDepuisIdent(1), r));
  EXPECT_EQ(r.Nom, u"Langues");
  EXPECT_EQ(r.NumeroClasse, Classe);
  EXPECT_EQ(r.CouleurParties, 0x00FF00);
  EXPECT_EQ(r.GenerationAutomatique, GAPMatiere);
  EXPECT_FALSE(r.Gaev);
}

struct TypeCasChoixPartition
{
  Byte Produit;
  TypeVersion Version;
  // The partitions' reader; the parts' one is named alike. "": none.
  const char16_t* Partition;
  const char16_t* Partie;
};

TEST_F(NetTableFenPartition, PartitionsAndPartsAreChosenAlike)
{
  const TypeCasChoixPartition cas[] = {
    {cProduitORVO, TypeVersion{8}, u"TNetPartitionORVOAvantFenmor", u"TNetPartieDeClasseORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{19, 9}, u"TNetPartitionORVOAvantFenmor", u"TNetPartieDeClasseORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{20}, u"TNetPartition", u"TNetPartieDeClasse"},
    {cProduitDalmire, TypeVersion{19, 9}, u"", u""},
    {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetPartition", u"TNetPartieDeClasse"},
    {cProduitFenmor, TypeVersion{19}, u"", u""},
    {cProduitFenmor, TypeVersion{22}, u"TNetPartition", u"TNetPartieDeClasse"},
    {cProduitNonAssigne, TypeVersion{3}, u"TNetPartition", u"TNetPartieDeClasse"},
  };
  for (const auto& c : cas)
  {
    const TypeContexteInstanciation contexte = ContexteInstanciationEssai(*Cible, c.Produit, c.Version, Crees);
    TNetXi* partition = Instancier(InstanciateurPartition(), contexte);
    TNetXi* partie = Instancier(InstanciateurPartieDeClasse(), contexte);
    EXPECT_EQ(partition ? partition->ClassName() : String(), String(c.Partition)) << Integer(c.Produit);
    EXPECT_EQ(partie ? partie->ClassName() : String(), String(c.Partie)) << Integer(c.Produit);
  }
}
} // namespace
