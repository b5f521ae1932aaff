#include "datamodel/stored/tables/NetTableFen_PeriodeCalendrier.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenPeriodeCalendrier : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseEcoleEssai>();
    Cible = CreerPossede<TBaseEcoleEssai>();
    for (TBaseEcoleEssai* base : {Source.get(), Cible.get()})
    {
      base->Periodes->Vider();
      base->Periodes->DefinirDernierIdent(0);
      base->Periodes->NoterPeriodeAnneeComplete(0);
    }
  }

  TypePeriodeCalendrier LirePeriode(Cardinal AIdent)
  {
    TypePeriodeCalendrier p;
    const Cardinal numero = Cible->Periodes->NumeroDepuisIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    if (numero != 0)
      Cible->Periodes->LireArticle(numero, p);
    return p;
  }

  Possede<TBaseEcoleEssai> Source;
  Possede<TBaseEcoleEssai> Cible;
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenPeriodeCalendrier, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypePeriodeCalendrier p = Source->Periodes->ContenuParDefaut();
  p.OrigineCreation = OCPC_Expl_Trimestriel;
  p.Libelle = u"Trimestre 2";
  p.DomainePeriode = TBaseEcoleEssai::Semaines(14, 26);
  p.Abreviation = u"T2";
  p.LibelleRacine = u"Trimestre";
  p.Couleur = 0x112233;
  p.EstCloturee = true;
  Source->Periodes->Creer(p);

  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(OCPC_Expl_Trimestriel).Texte(u"Trimestre 2");
  image.Entier64(static_cast<Int64>(p.DomainePeriode.Valeur())).Texte(u"T2").Texte(u"Trimestre");
  image.Entier(0x112233).Octet(1);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPeriodeCalendrier(), *Source,
                                                            u"PERIODECALENDRIER");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionPeriodeCalendrier(), *Source, DispositionPeriodeCalendrier(), *Cible,
                                     u"PERIODECALENDRIER"),
            u"");
  const TypePeriodeCalendrier r = LirePeriode(1);
  EXPECT_EQ(r.OrigineCreation, OCPC_Expl_Trimestriel);
  EXPECT_EQ(r.Libelle, u"Trimestre 2");
  EXPECT_EQ(r.DomainePeriode.Valeur(), p.DomainePeriode.Valeur());
  EXPECT_EQ(r.Abreviation, u"T2");
  EXPECT_EQ(r.LibelleRacine, u"Trimestre");
  EXPECT_EQ(r.Couleur, 0x112233);
  EXPECT_TRUE(r.EstCloturee);
}

TEST_F(NetTableFenPeriodeCalendrier, OlderLayoutsReadShortTextsAndTheOldestTellsTheOrigin)
{
  const TypeDomaine semaines = TBaseEcoleEssai::Semaines(1, 13);
  TImageSectionStockee avant2000;
  avant2000.Entete(1, 1).Canari().Entier(1).Octet(OCPC_Expl_Hebdo).ChaineCourte(u"Semaine A", 25);
  avant2000.Entier64(static_cast<Int64>(semaines.Valeur())).ChaineCourte(u"SA", 2).ChaineCourte(u"Racine", 25);
  avant2000.Entier(7).Octet(0);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPeriodeCalendrierFenAvant2000(), *Cible,
                                                           u"PERIODECALENDRIER");
  EXPECT_EQ(LireSectionStockee(*lecture, avant2000.Octets()), u"");
  const TypePeriodeCalendrier a = LirePeriode(1);
  // The stored origin is kept, whatever the root label says.
  EXPECT_EQ(a.OrigineCreation, OCPC_Expl_Hebdo);
  EXPECT_EQ(a.Libelle, u"Semaine A");
  EXPECT_EQ(a.Abreviation, u"SA");
  EXPECT_EQ(a.LibelleRacine, u"Racine");
  EXPECT_EQ(a.DomainePeriode.Valeur(), semaines.Valeur());
}

TEST_F(NetTableFenPeriodeCalendrier, TheOldestLayoutTellsTheOriginFromTheRootLabel)
{
  TImageSectionStockee avant1600;
  avant1600.Entete(2, 1).Canari().Entier(2).ChaineCourte(u"T2", 25);
  // Another domain: two periods never share one.
  avant1600.Entier64(static_cast<Int64>(TBaseEcoleEssai::Semaines(14, 26).Valeur()))
    .ChaineCourte(u"T2", 2)
    .ChaineCourte(u"trimestre 2", 25);
  avant1600.Entier(7).Octet(1);
  Possede<TNetTableStockee> ancienne = CreerNetTableStockee(DispositionPeriodeCalendrierORVOAvant1600(), *Cible,
                                                            u"PERIODECALENDRIER");
  EXPECT_EQ(LireSectionStockee(*ancienne, avant1600.Octets()), u"");
  const TypePeriodeCalendrier b = LirePeriode(2);
  EXPECT_EQ(b.OrigineCreation, OCPC_Expl_Trimestriel);
  EXPECT_TRUE(b.EstCloturee);
}

struct TypeCasOrigineRacine
{
  const char16_t* Racine;
  TypePaysDistribution Pays;
  TypeOrigineCreationPeriodeCalendrier Origine;
};

TEST(OrigineDeLibelleRacine, FollowsTheWordsOfTheCountry)
{
  const TypeCasOrigineRacine cas[] = {
    {u"  Année Complète", FRANCE, OCPC_Pre_AnneeComplete},
    {u"  année complète", FRANCE, OCPC_Pre_AnneeComplete},
    {u"Année Complète", FRANCE, OCPC_Utilisateur},
    {u"trimestre 2", FRANCE, OCPC_Expl_Trimestriel},
    {u"Semestre 1", FRANCE, OCPC_Expl_Semestriel},
    {u"Semestre 1", ITALIE, OCPC_Utilisateur},
    {u"Quadrimestre 1", ITALIE, OCPC_Expl_Semestriel},
    {u"Trimestre 3", ITALIE, OCPC_Expl_Trimestriel},
    {u"Trimester 1", PAYSBAS, OCPC_Expl_Trimestriel},
    {u"Semestre 2", PAYSBAS, OCPC_Expl_Semestriel},
    {u"Term 3", ANGLETERRE, OCPC_Expl_Trimestriel},
    {u"Semester 2", ANGLETERRE, OCPC_Expl_Semestriel},
    {u"Trimestre 1", ANGLETERRE, OCPC_Utilisateur},
    {u"F", FRANCE, OCPC_Expl_Hebdo},
    {u"f", FRANCE, OCPC_Expl_Hebdo},
    {u"1", FRANCE, OCPC_Expl_Hebdo},
    {u"52", FRANCE, OCPC_Expl_Hebdo},
    {u"53", FRANCE, OCPC_Utilisateur},
    {u"0", FRANCE, OCPC_Utilisateur},
    {u"07", FRANCE, OCPC_Utilisateur},
    {u" 7", FRANCE, OCPC_Utilisateur},
    {u"", FRANCE, OCPC_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineDeLibelleRacine(c.Racine, c.Pays), c.Origine)
      << ChaineVersUtf8(c.Racine) << " " << Integer(c.Pays);
}

struct TypeCasChoixPeriode
{
  Byte Produit;
  TypeVersion Version;
  const char16_t* Classe;
};

TEST_F(NetTableFenPeriodeCalendrier, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixPeriode cas[] = {
    {cProduitORVO, TypeVersion{8, 9}, u""},
    {cProduitORVO, TypeVersion{9, 0, 0, 0}, u"TNetPeriodeCalendrierORVOAvant1600"},
    {cProduitORVO, TypeVersion{15, 9}, u"TNetPeriodeCalendrierORVOAvant1600"},
    {cProduitORVO, TypeVersion{16}, u"TNetPeriodeCalendrierFenAvant2000"},
    {cProduitORVO, TypeVersion{19, 9}, u"TNetPeriodeCalendrierFenAvant2000"},
    {cProduitORVO, TypeVersion{20}, u"TNetPeriodeCalendrier"},
    {cProduitDalmire, TypeVersion{11}, u""},
    {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetPeriodeCalendrierFenAvant2000"},
    {cProduitDalmire, TypeVersion{19, 9}, u"TNetPeriodeCalendrierFenAvant2000"},
    {cProduitFenmor, TypeVersion{19, 9}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetPeriodeCalendrier"},
    {cProduitNonAssigne, TypeVersion{15}, u"TNetPeriodeCalendrierFenAvant2000"},
  };
  for (const auto& c : cas)
  {
    TNetXi* netXi = Instancier(InstanciateurPeriodeCalendrier(),
                               ContexteInstanciationEssai(*Cible, c.Produit, c.Version, Crees));
    EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe)) << Integer(c.Produit);
  }
}

TEST_F(NetTableFenPeriodeCalendrier, TheWholeYearIsMadeOnceAndOnlyWhenNotLookingUp)
{
  Instancier(InstanciateurPeriodeCalendrier(),
             ContexteInstanciationEssai(*Cible, cProduitFenmor, TypeVersion{22}, Crees));
  Cible->CreerArticlesInitiaux(&TXiPeriodeCalendrier::InfoClasse, true);
  EXPECT_EQ(Cible->Periodes->NbArticles(), 0);
  EXPECT_EQ(Cible->Periodes->PeriodeAnneeComplete(), 0u);

  Cible->CreerArticlesInitiaux(&TXiPeriodeCalendrier::InfoClasse, false);
  Cible->CreerArticlesInitiaux(&TXiPeriodeCalendrier::InfoClasse, false);
  EXPECT_EQ(Cible->Periodes->NbArticles(), 1);
  const Cardinal annee = Cible->Periodes->PeriodeAnneeComplete();
  ASSERT_NE(annee, 0u);
  TypePeriodeCalendrier p;
  Cible->Periodes->LireArticle(annee, p);
  EXPECT_EQ(p.OrigineCreation, OCPC_Pre_AnneeComplete);
  EXPECT_EQ(p.Libelle, u"  Année Complète");
  EXPECT_EQ(p.Abreviation, u"AC");
  EXPECT_EQ(p.LibelleRacine, u"AC");
  EXPECT_EQ(p.DomainePeriode.Valeur(), TBaseEcoleEssai::Semaines(1, 52).Valeur());
}
} // namespace
