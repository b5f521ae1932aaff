#include "datamodel/stored/tables/NetTableFen_Calendrier.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
using NetTableFenCalendrier = TDiversStockesEssai;

TEST_F(NetTableFenCalendrier, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeCalendrier c;
  c.Libelle = u"Trimestres";
  c.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  c.Rang = 1;
  Source->Calendriers->Creer(c);
  c.Libelle = u"Hebdo";
  c.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
  c.Rang = 2;
  Source->Calendriers->Creer(c);
  // The target already holds a calendar: the rows read take other numbers.
  c.Libelle = u"Autre";
  c.Rang = 9;
  AjouterDiversStockeIdent(Cible->Calendriers, c, 9);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionCalendrier(), *Source, u"CALENDRIER");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Texte(u"Trimestres").Octet(0).Entier(1);
  image.Canari().Entier(2).Texte(u"Hebdo").Octet(2).Entier(2);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionCalendrier(), *Source, DispositionCalendrier(), *Cible, u"CALENDRIER"),
            u"");
  const auto h = LireDiversStockeIdent<TypeCalendrier>(Cible->Calendriers, 2);
  EXPECT_EQ(h.Libelle, u"Hebdo");
  EXPECT_EQ(h.ModeleCalendrier, TypeModeleCalendrier::Hebdomadaire);
  EXPECT_EQ(h.Rang, 2u);
  EXPECT_EQ(LireDiversStockeIdent<TypeCalendrier>(Cible->Calendriers, 1).Libelle, u"Trimestres");
}

TEST_F(NetTableFenCalendrier, BasesBelow20ReadShortStringLabels)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionCalendrierFenAvant2000(), *Cible, u"CALENDRIER");
  TImageSectionStockee image;
  image.Entete(4, 1).Canari().Entier(4).ChaineCourte(u"Semestres de l'année", 25).Octet(1).Entier(3);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const auto c = LireDiversStockeIdent<TypeCalendrier>(Cible->Calendriers, 4);
  EXPECT_EQ(c.Libelle, u"Semestres de l'année");
  EXPECT_EQ(c.ModeleCalendrier, TypeModeleCalendrier::Semestriel);
  EXPECT_EQ(c.Rang, 3u);
}

TEST_F(NetTableFenCalendrier, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurCalendrier(), *Cible,
                {
                  {cProduitFenmor, TypeVersion{19, 5}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetCalendrier"},
                  {cProduitORVO, TypeVersion{15}, u"TNetCalendrierFenAvant2000"},
                  {cProduitORVO, TypeVersion{19, 255}, u"TNetCalendrierFenAvant2000"},
                  {cProduitORVO, TypeVersion{20}, u"TNetCalendrier"},
                  {cProduitDalmire, TypeVersion{11, 9}, u""},
                  {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetCalendrierFenAvant2000"},
                  {cProduitDalmire, TypeVersion{20}, u"TNetCalendrier"},
                  {cProduitNonAssigne, TypeVersion{22}, u"TNetCalendrier"},
                });
}
} // namespace
