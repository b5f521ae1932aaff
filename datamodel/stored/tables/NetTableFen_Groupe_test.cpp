#include "datamodel/stored/tables/NetTableFen_Groupe.h"

#include "datamodel/resources/Groupe.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "engine/base/BaseXi.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
// The groups and the tables their references target.
class TBaseGroupesStockesEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseGroupesStockesEssai, TBaseXi)

public:
  TBaseGroupesStockesEssai() : TBaseXi(0) {}

  TXiNiveau* Niveaux = nullptr;
  TXiContrat* Contrats = nullptr;
  TXiGroupeGEP* GroupesGEP = nullptr;
  TXiGroupe* Groupes = nullptr;

protected:
  void CreerTables() override
  {
    Niveaux = Creer<TXiNiveau>();
    AjouterTable(Niveaux);
    Contrats = Creer<TXiContrat>();
    AjouterTable(Contrats);
    GroupesGEP = Creer<TXiGroupeGEP>();
    AjouterTable(GroupesGEP);
    Groupes = Creer<TXiGroupe>([] { return Trimestrielle; }, Contrats, GroupesGEP, Niveaux);
    AjouterTable(Groupes);
  }
};

// A row of that ident, as a base that already holds it has it.
template <class T, class X>
Cardinal AjouterGroupeStockeIdent(X* ATable, T AContenu, Cardinal AIdent)
{
  AContenu.Ident = AIdent;
  const Cardinal n = ATable->AjouterArticle(&AContenu);
  if (AIdent > ATable->DernierIdent())
    ATable->DefinirDernierIdent(AIdent);
  return n;
}

class NetTableFenGroupe : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseGroupesStockesEssai>();
    Cible = CreerPossede<TBaseGroupesStockesEssai>();
  }

  // Level 7, contract 3 and ministry group 11 in both bases; the target
  // base holds them under other numbers.
  static void RemplirCibles(TBaseGroupesStockesEssai& ABase, Boolean ADecaler)
  {
    TypeNiveau niveau;
    TypeContrat contrat;
    TypeGroupeGEP gep;
    if (ADecaler)
    {
      niveau.Libelle = u"autre";
      AjouterGroupeStockeIdent(ABase.Niveaux, niveau, 70);
      contrat.Nom = u"autre";
      AjouterGroupeStockeIdent(ABase.Contrats, contrat, 30);
      gep.Nom = u"autre";
      AjouterGroupeStockeIdent(ABase.GroupesGEP, gep, 110);
    }
    niveau.Libelle = u"5EME";
    AjouterGroupeStockeIdent(ABase.Niveaux, niveau, 7);
    contrat.Nom = u"CDI";
    AjouterGroupeStockeIdent(ABase.Contrats, contrat, 3);
    gep.Nom = u"5G1";
    AjouterGroupeStockeIdent(ABase.GroupesGEP, gep, 11);
  }

  TypeGroupe LireGroupe(TBaseGroupesStockesEssai& ABase, Cardinal AIdent)
  {
    TypeGroupe g;
    const Cardinal numero = ABase.Groupes->NumeroDepuisIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    if (numero != 0)
      ABase.Groupes->LireArticle(numero, g);
    return g;
  }

  TNetXi* Instancier(TBaseGroupesStockesEssai& ABase, Byte AProduit, const TypeVersion& AVersion)
  {
    return ::Instancier(InstanciateurGroupe(), ContexteInstanciationEssai(ABase, AProduit, AVersion, Crees));
  }

  Possede<TBaseGroupesStockesEssai> Source;
  Possede<TBaseGroupesStockesEssai> Cible;
  Possede<TBaseGroupesStockesEssai> Autre;
  // The serialisers made; freed before the bases they point at.
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenGroupe, CurrentLayoutIsWrittenAsItsImageAndReadBackIntoABaseHoldingTheTargets)
{
  RemplirCibles(*Source, false);
  RemplirCibles(*Cible, true);
  TypeGroupe g = Source->Groupes->ContenuParDefaut();
  g.NomORVO = u"G1";
  g.NomDALMIRE = u"Grp 1";
  g.CreeDansORVO = true;
  g.Effectif = 25;
  g.NumeroNiveau = Source->Niveaux->NumeroDepuisIdent(7);
  g.NumeroContrat = Source->Contrats->NumeroDepuisIdent(3);
  g.GenreNotation = Semestrielle;
  g.NumeroGroupeGEP = Source->GroupesGEP->NumeroDepuisIdent(11);
  g.NomGroupeGEP = u"GEP";
  g.MAJAutoDepuisORVO = true;
  Source->Groupes->Creer(g);
  TypeGroupe vide = Source->Groupes->ContenuParDefaut();
  vide.OrigineCreation = OCGr_Vide;
  vide.CreeParRepartition = true;
  Source->Groupes->Creer(vide);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionGroupe(), *Source, u"GROUPE");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Octet(0).Texte(u"G1").Texte(u"Grp 1").Octet(1).Entier(25).Octet(0).Entier(7).Entier(3);
  image.Octet(2).Entier(11).Texte(u"GEP").Octet(1);
  image.Canari().Entier(2).Octet(1).Texte(u"").Texte(u"").Octet(0).Entier(0).Octet(1).Entier(0).Entier(0);
  image.Octet(1).Entier(0).Texte(u"").Octet(0);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionGroupe(), *Source, DispositionGroupe(), *Cible, u"GROUPE"), u"");
  ASSERT_EQ(Cible->Groupes->NbArticles(), 2);
  const TypeGroupe r = LireGroupe(*Cible, 1);
  EXPECT_EQ(r.NomORVO, u"G1");
  EXPECT_EQ(r.NomDALMIRE, u"Grp 1");
  EXPECT_TRUE(r.CreeDansORVO);
  EXPECT_EQ(r.Effectif, 25u);
  EXPECT_EQ(r.NumeroNiveau, Cible->Niveaux->NumeroDepuisIdent(7));
  EXPECT_EQ(r.NumeroContrat, Cible->Contrats->NumeroDepuisIdent(3));
  EXPECT_EQ(r.NumeroGroupeGEP, Cible->GroupesGEP->NumeroDepuisIdent(11));
  EXPECT_NE(r.NumeroNiveau, g.NumeroNiveau);
  EXPECT_EQ(r.GenreNotation, Semestrielle);
  EXPECT_EQ(r.NomGroupeGEP, u"GEP");
  EXPECT_TRUE(r.MAJAutoDepuisORVO);
  // Not stored: the new group's values.
  EXPECT_TRUE(r.Visible);
  EXPECT_FALSE(r.EstExtrait);
  const TypeGroupe v = LireGroupe(*Cible, 2);
  EXPECT_EQ(v.OrigineCreation, OCGr_Vide);
  EXPECT_EQ(v.GenreNotation, Trimestrielle);
  EXPECT_TRUE(v.CreeParRepartition);
  EXPECT_EQ(v.NumeroContrat, 0u);
}

TEST_F(NetTableFenGroupe, ReferencesNotFoundAreReportedAndTheGroupIsKept)
{
  TImageSectionStockee image;
  image.Entete(1, 1);
  image.Canari().Entier(1).Octet(0).Texte(u"G").Texte(u"G").Octet(0).Entier(0).Octet(0).Entier(8).Entier(0);
  image.Octet(9).Entier(12).Texte(u"").Octet(0);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionGroupe(), *Cible, u"GROUPE");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  for (const char16_t* attendu :
       {u"Erreur conversion déserialisation GROUPE (TNetGroupe)", u"Article inexistant TXiNiveau - IDENT = 8",
        u"Valeur hors bornes pour le champ \"GenreNotation\" (9)", u"Article inexistant TXiGroupeGEP - IDENT = 12"})
    EXPECT_NE(erreurs.find(attendu), String::npos) << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(erreurs);
  const TypeGroupe g = LireGroupe(*Cible, 1);
  EXPECT_EQ(g.NumeroNiveau, 0u);
  EXPECT_EQ(g.NumeroGroupeGEP, 0u);
  EXPECT_EQ(g.GenreNotation, Trimestrielle);
}

struct TypeCasChoixGroupe
{
  Byte Produit;
  TypeVersion Version;
  // "": no section (the stored base is older than the table).
  const char16_t* Classe;
};

TEST_F(NetTableFenGroupe, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixGroupe cas[] = {
    {cProduitORVO, TypeVersion{15, 2}, u"TNetGroupeORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{19, 255}, u"TNetGroupeORVOAvantFenmor"},
    {cProduitORVO, TypeVersion(), u"TNetGroupeORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{20}, u"TNetGroupeAvant21"},
    {cProduitDalmire, TypeVersion{11, 9}, u"TNetGroupeDlmAvant12_0_0"},
    {cProduitDalmire, TypeVersion{12}, u"TNetGroupeDlmAvantFenmor"},
    {cProduitDalmire, TypeVersion{19, 255}, u"TNetGroupeDlmAvantFenmor"},
    {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetGroupeAvant21"},
    {cProduitFenmor, TypeVersion{19, 5}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetGroupeAvant21"},
    {cProduitFenmor, TypeVersion{20, 5}, u"TNetGroupeAvant21"},
    {cProduitFenmor, TypeVersion{21}, u"TNetGroupe"},
    {cProduitFenmor, TypeVersion{22, 0, 3, 7}, u"TNetGroupe"},
    {cProduitNonAssigne, TypeVersion{22, 0, 3, 7}, u"TNetGroupe"},
  };
  for (const auto& c : cas)
  {
    TNetXi* netXi = Instancier(*Cible, c.Produit, c.Version);
    EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe))
      << "produit " << Integer(c.Produit) << ", " << ChaineVersUtf8(netXi ? netXi->NomDonnee() : String());
    if (netXi)
    {
      EXPECT_EQ(netXi->NomDonnee(), u"GROUPE");
    }
  }
}

TEST_F(NetTableFenGroupe, APlatformBaseBefore20HasNoSectionButGroupsStillGetIdents)
{
  EXPECT_EQ(Instancier(*Cible, cProduitFenmor, TypeVersion{19, 5}), nullptr);
  TypeGroupe g = Cible->Groupes->ContenuParDefaut();
  g.NomORVO = u"A";
  g.NomDALMIRE = u"A";
  const Cardinal n = Cible->Groupes->Creer(g);
  EXPECT_EQ(Cible->Groupes->IdentDepuisNumero(n), 1u);
}

TEST_F(NetTableFenGroupe, TimetableProductGroupsBefore20GetUniqueGradesNames)
{
  RemplirCibles(*Cible, true);
  TypeGroupe existant = Cible->Groupes->ContenuParDefaut();
  existant.NomORVO = u"X";
  existant.NomDALMIRE = u"4A";
  AjouterGroupeStockeIdent(Cible->Groupes, existant, 40);
  // A timetable-product base of 15.x: no canaries.
  TNetXi* netXi = Instancier(*Cible, cProduitORVO, TypeVersion{15, 2});
  ASSERT_NE(netXi, nullptr);
  TImageSectionStockee image;
  image.Entete(3, 3);
  const auto groupe = [&](Cardinal AIdent, StringView ANom, StringView ANomDalmire, Cardinal AIdentNiveau) {
    image.Entier(AIdent).ChaineCourte(ANom, 16).Entier(30).Octet(1).Entier(AIdentNiveau).Entier(11);
    image.ChaineCourte(u"GEP", 16).Entier(3).ChaineCourte(ANomDalmire, 16);
  };
  groupe(1, u"4A", u" \t ", 7);
  groupe(2, u"4B", u"Groupe B", 0);
  groupe(3, u"", u"", 0);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  const TypeGroupe a = LireGroupe(*Cible, 1);
  EXPECT_EQ(a.NomORVO, u"4A");
  EXPECT_EQ(a.NomDALMIRE, u"_4A");
  EXPECT_EQ(a.OrigineCreation, OCGr_Utilisateur);
  EXPECT_TRUE(a.CreeDansORVO);
  EXPECT_FALSE(a.MAJAutoDepuisORVO);
  EXPECT_EQ(a.GenreNotation, NotationAucune);
  EXPECT_EQ(a.Effectif, 30u);
  EXPECT_TRUE(a.CreeParRepartition);
  EXPECT_EQ(a.NumeroNiveau, Cible->Niveaux->NumeroDepuisIdent(7));
  EXPECT_EQ(a.NumeroGroupeGEP, Cible->GroupesGEP->NumeroDepuisIdent(11));
  EXPECT_EQ(a.NumeroContrat, Cible->Contrats->NumeroDepuisIdent(3));
  EXPECT_EQ(a.NomGroupeGEP, u"GEP");
  EXPECT_EQ(LireGroupe(*Cible, 2).NomDALMIRE, u"Groupe B");
  EXPECT_EQ(LireGroupe(*Cible, 3).OrigineCreation, OCGr_Vide);
}

TEST_F(NetTableFenGroupe, GradesProductGroupsGetUniqueTimetableNames)
{
  TypeGroupe existant = Cible->Groupes->ContenuParDefaut();
  existant.NomORVO = u"Anglais";
  existant.NomDALMIRE = u"ANG";
  AjouterGroupeStockeIdent(Cible->Groupes, existant, 40);
  existant.NomORVO = u"Allemand";
  existant.NomDALMIRE = u"ALL";
  AjouterGroupeStockeIdent(Cible->Groupes, existant, 41);
  existant.NomORVO = u"_Allemand";
  existant.NomDALMIRE = u"ALL2";
  AjouterGroupeStockeIdent(Cible->Groupes, existant, 42);

  TNetXi* avantFenmor = Instancier(*Cible, cProduitDalmire, TypeVersion{15});
  ASSERT_NE(avantFenmor, nullptr);
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).ChaineCourte(u"Anglais", 16).ChaineCourte(u"ANG1", 8).Octet(2);
  EXPECT_EQ(LireSectionStockee(*avantFenmor, image.Octets()), u"");
  const TypeGroupe g = LireGroupe(*Cible, 1);
  EXPECT_EQ(g.NomDALMIRE, u"Anglais");
  EXPECT_EQ(g.NomORVO, u"_Anglais");
  EXPECT_EQ(g.NomGroupeGEP, u"ANG1");
  EXPECT_EQ(g.GenreNotation, Semestrielle);
  EXPECT_FALSE(g.CreeDansORVO);
  EXPECT_TRUE(g.Visible);
  EXPECT_FALSE(g.MAJAutoDepuisORVO);

  // After the section, its initial rows: the empty group (ident 2).
  ASSERT_NE(Cible->Groupes->GroupeVide(), 0u);
  EXPECT_EQ(Cible->Groupes->IdentDepuisNumero(Cible->Groupes->GroupeVide()), 2u);

  TNetXi* avant12 = Instancier(*Cible, cProduitDalmire, TypeVersion{11});
  ASSERT_NE(avant12, nullptr);
  TImageSectionStockee ancienne;
  ancienne.Entete(3, 1).Canari().Entier(3).ChaineCourte(u"Allemand", 16).Octet(3);
  EXPECT_EQ(LireSectionStockee(*avant12, ancienne.Octets()), u"");
  const TypeGroupe h = LireGroupe(*Cible, 3);
  EXPECT_EQ(h.NomDALMIRE, u"Allemand");
  EXPECT_EQ(h.NomORVO, u"__Allemand");
  EXPECT_EQ(h.NomGroupeGEP, u"");
  EXPECT_EQ(h.GenreNotation, Annuelle);
}

TEST_F(NetTableFenGroupe, TheEmptyGroupIsMadeOnlyWhenNotLookingUp)
{
  Instancier(*Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiGroupe::InfoClasse, true);
  EXPECT_EQ(Cible->Groupes->NbArticles(), 0);
  EXPECT_EQ(Cible->Groupes->GroupeVide(), 0u);

  Cible->CreerArticlesInitiaux(&TXiGroupe::InfoClasse, false);
  ASSERT_NE(Cible->Groupes->GroupeVide(), 0u);
  TypeGroupe g;
  Cible->Groupes->LireArticle(Cible->Groupes->GroupeVide(), g);
  EXPECT_EQ(g.OrigineCreation, OCGr_Vide);
  EXPECT_EQ(g.NomORVO, u"");
  EXPECT_EQ(g.NomDALMIRE, u"");

  // Look-up only records an existing unnamed group without changing it.
  Autre = CreerPossede<TBaseGroupesStockesEssai>();
  TBaseGroupesStockesEssai* autre = Autre.get();
  TypeGroupe sansNom = autre->Groupes->ContenuParDefaut();
  sansNom.NomDALMIRE = u"D";
  const Cardinal n = autre->Groupes->Creer(sansNom);
  Instancier(*autre, cProduitFenmor, TypeVersion{22});
  autre->CreerArticlesInitiaux(&TXiGroupe::InfoClasse, true);
  EXPECT_EQ(autre->Groupes->GroupeVide(), n);
  autre->Groupes->LireArticle(n, g);
  EXPECT_EQ(g.OrigineCreation, OCGr_Utilisateur);
  EXPECT_EQ(g.NomDALMIRE, u"D");
}

} // namespace
