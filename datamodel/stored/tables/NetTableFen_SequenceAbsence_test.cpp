#include "datamodel/stored/tables/NetTableFen_SequenceAbsence.h"

#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "engine/base/BaseXi.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class TBaseSequenceAbsenceEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseSequenceAbsenceEssai, TBaseXi)

public:
  TBaseSequenceAbsenceEssai() : TBaseXi(0) {}

  TXiSequenceAbsence* Sequences = nullptr;

protected:
  void CreerTables() override
  {
    Sequences = Creer<TXiSequenceAbsence>();
    AjouterTable(Sequences);
  }
};

class NetTableFenSequenceAbsence : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
  }
  void TearDown() override { Crees.clear(); }

  TNetXi* Instancier(TBaseXi& ABase, Byte AProduit, const TypeVersion& AVersion)
  {
    return ::Instancier(InstanciateurSequenceAbsence(), ContexteInstanciationEssai(ABase, AProduit, AVersion, Crees));
  }

  TypeSequenceAbsence Lue(TBaseSequenceAbsenceEssai& ABase, Cardinal AIdent)
  {
    TypeSequenceAbsence s{};
    const Cardinal n = ABase.Sequences->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      ABase.Sequences->LireArticle(n, s);
    return s;
  }

  static String TexteHeureEssai(Integer AHeures) { return (AHeures < 10 ? u"0" : u"") + IntToStr(AHeures) + u"H00"; }
  static TDateTime HeureEssai(Integer AHeures, Integer AMinutes) { return (AHeures * 60 + AMinutes) / 1440.0; }

  Possede<TBaseSequenceAbsenceEssai> Source = CreerPossede<TBaseSequenceAbsenceEssai>();
  Possede<TBaseSequenceAbsenceEssai> Cible = CreerPossede<TBaseSequenceAbsenceEssai>();
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenSequenceAbsence, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeSequenceAbsence s = Source->Sequences->ContenuParDefaut();
  s.OrigineCreation = OCSA_Expl_S2;
  s.CodeSequence = u"S2";
  s.HeureDebutSequence = HeureEssai(15, 0);
  s.HeureFinSequence = HeureEssai(16, 30);
  s.ChaineHeureDebut = u"15H00";
  s.ChaineHeureFin = u"16H30";
  s.GenreSequence = SeqSoir;
  const Cardinal ident = Source->Sequences->IdentDepuisNumero(Source->Sequences->Creer(s));
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionSequenceAbsence(), *Source, u"SEQUENCEABSENCE");
  TImageSectionStockee image;
  image.Entete(ident, 1).Canari().Entier(ident).Octet(OCSA_Expl_S2).Texte(u"S2");
  image.Reel(HeureEssai(15, 0)).Reel(HeureEssai(16, 30)).Texte(u"15H00").Texte(u"16H30").Octet(SeqSoir);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionSequenceAbsence(), *Cible, u"SEQUENCEABSENCE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeSequenceAbsence r = Lue(*Cible, ident);
  EXPECT_EQ(r.OrigineCreation, OCSA_Expl_S2);
  EXPECT_EQ(r.CodeSequence, u"S2");
  EXPECT_DOUBLE_EQ(r.HeureDebutSequence, HeureEssai(15, 0));
  EXPECT_DOUBLE_EQ(r.HeureFinSequence, HeureEssai(16, 30));
  EXPECT_EQ(r.ChaineHeureDebut, u"15H00");
  EXPECT_EQ(r.ChaineHeureFin, u"16H30");
  EXPECT_EQ(r.GenreSequence, SeqSoir);
}

TEST_F(NetTableFenSequenceAbsence, GradesSequencesTakeTheirOriginFromTheirCode)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionSequenceAbsenceDlmAvantFenmor(), *Cible,
                                                           u"SEQUENCEABSENCE");
  TImageSectionStockee image;
  image.Entete(3, 3);
  image.Canari().Entier(1).ChaineCourte(u"m3", 2).Reel(HeureEssai(10, 0)).Reel(HeureEssai(11, 0));
  image.ChaineCourte(u"10H00", 5).ChaineCourte(u"11H00", 5).Octet(SeqMatin);
  image.Canari().Entier(2).ChaineCourte(u"X1", 2).Reel(HeureEssai(20, 0)).Reel(HeureEssai(22, 0));
  image.ChaineCourte(u"20H00", 5).ChaineCourte(u"22H00", 5).Octet(SeqNuit);
  image.Canari().Entier(3).ChaineCourte(u"s4", 2).Reel(HeureEssai(17, 0)).Reel(HeureEssai(18, 0));
  image.ChaineCourte(u"17H00", 5).ChaineCourte(u"18H00", 5).Octet(SeqSoir);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeSequenceAbsence m = Lue(*Cible, 1);
  EXPECT_EQ(m.CodeSequence, u"m3");
  EXPECT_EQ(m.OrigineCreation, OCSA_Expl_M3);
  EXPECT_EQ(m.ChaineHeureDebut, u"10H00");
  EXPECT_DOUBLE_EQ(m.HeureFinSequence, HeureEssai(11, 0));
  const TypeSequenceAbsence x = Lue(*Cible, 2);
  EXPECT_EQ(x.OrigineCreation, OCSA_Utilisateur);
  EXPECT_EQ(x.GenreSequence, SeqNuit);
  EXPECT_EQ(x.ChaineHeureFin, u"22H00");
  EXPECT_EQ(Lue(*Cible, 3).OrigineCreation, OCSA_Expl_S4);
}

TEST_F(NetTableFenSequenceAbsence, AnEmptyTableReceivesTheTenSequences)
{
  Instancier(*Cible, cProduitFenmor, TypeVersion{22});
  // Looking up only creates nothing.
  Cible->CreerArticlesInitiaux(&TXiSequenceAbsence::InfoClasse, true);
  EXPECT_EQ(Cible->Sequences->NbArticles(), 0);
  Cible->CreerArticlesInitiaux(&TXiSequenceAbsence::InfoClasse, false);
  ASSERT_EQ(Cible->Sequences->NbArticles(), 10);
  const struct
  {
    const char16_t* Code;
    Integer Heure;
    TypeGenreSequence Genre;
  } attendues[] = {{u"M1", 8, SeqMatin},  {u"M2", 9, SeqMatin}, {u"M3", 10, SeqMatin}, {u"M4", 11, SeqMatin},
                   {u"M5", 12, SeqMatin}, {u"S0", 13, SeqSoir}, {u"S1", 14, SeqSoir},  {u"S2", 15, SeqSoir},
                   {u"S3", 16, SeqSoir},  {u"S4", 17, SeqSoir}};
  Cardinal ident = 0;
  for (const auto& a : attendues)
  {
    // Created in this order.
    const TypeSequenceAbsence s = Lue(*Cible, ++ident);
    EXPECT_EQ(s.CodeSequence, a.Code);
    EXPECT_EQ(s.GenreSequence, a.Genre) << ChaineVersUtf8(a.Code);
    EXPECT_DOUBLE_EQ(s.HeureDebutSequence, HeureEssai(a.Heure, 0)) << ChaineVersUtf8(a.Code);
    EXPECT_DOUBLE_EQ(s.HeureFinSequence, HeureEssai(a.Heure + 1, 0)) << ChaineVersUtf8(a.Code);
    EXPECT_EQ(s.ChaineHeureDebut, TexteHeureEssai(a.Heure));
    EXPECT_EQ(s.ChaineHeureFin, TexteHeureEssai(a.Heure + 1));
  }

  // Run again, the table is no longer empty.
  Cible->CreerArticlesInitiaux(&TXiSequenceAbsence::InfoClasse, false);
  EXPECT_EQ(Cible->Sequences->NbArticles(), 10);
}

TEST_F(NetTableFenSequenceAbsence, ATableHoldingOneSequenceReceivesNone)
{
  TypeSequenceAbsence s = Cible->Sequences->ContenuParDefaut();
  s.CodeSequence = u"M2";
  Cible->Sequences->Creer(s);
  Instancier(*Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiSequenceAbsence::InfoClasse, false);
  EXPECT_EQ(Cible->Sequences->NbArticles(), 1);
}

TEST_F(NetTableFenSequenceAbsence, HourTextsAreReadAsTimes)
{
  const struct
  {
    const char16_t* Texte;
    Double Attendue;
  } cas[] = {{u"08H00", HeureEssai(8, 0)},
             {u"8h30", HeureEssai(8, 30)},
             {u"08:30", HeureEssai(8, 30)},
             {u"23h59", HeureEssai(23, 59)},
             {u"00H00", 0},
             {u"24H00", -1},
             {u"08H60", -1},
             {u"8H", -1},
             {u"", -1},
             {u"ab:cd", -1},
             {u"108H00", -1}};
  for (const auto& c : cas)
  {
    if (c.Attendue < 0)
    {
      EXPECT_THROW(TGestionnaireArticlesInitiauxSequenceAbsence::HeureDepuisChaine(c.Texte), EConvertError)
        << ChaineVersUtf8(c.Texte);
      continue;
    }
    EXPECT_NEAR(TGestionnaireArticlesInitiauxSequenceAbsence::HeureDepuisChaine(c.Texte), c.Attendue, 1e-9)
      << ChaineVersUtf8(c.Texte);
  }
  // A text that is no hour creates nothing.
  EXPECT_THROW(TGestionnaireArticlesInitiauxSequenceAbsence::Creer(Cible->Sequences, u"Z1", u"08H00", u"9", SeqMatin),
               EConvertError);
  EXPECT_EQ(Cible->Sequences->NbArticles(), 0);
}

TEST_F(NetTableFenSequenceAbsence, TheReaderIsChosenByProductAndVersion)
{
  const struct
  {
    Byte Produit;
    TypeVersion Version;
    const char16_t* Classe;
  } cas[] = {{cProduitDalmire, TypeVersion{19, 9}, u"TNetSequenceAbsenceDlmAvantFenmor"},
             {cProduitDalmire, TypeVersion{20}, u"TNetSequenceAbsence"},
             {cProduitFenmor, TypeVersion{19}, u""},
             {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetSequenceAbsence"},
             {cProduitORVO, TypeVersion{19}, u""},
             {cProduitORVO, TypeVersion{20, 0, 0, 0}, u"TNetSequenceAbsence"},
             {cProduitNonAssigne, TypeVersion{1}, u"TNetSequenceAbsence"}};
  for (const auto& c : cas)
  {
    Possede<TBaseSequenceAbsenceEssai> base = CreerPossede<TBaseSequenceAbsenceEssai>();
    TNetXi* netXi = Instancier(*base, c.Produit, c.Version);
    EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe)) << Integer(c.Produit);
    Crees.clear();
  }
}
} // namespace
