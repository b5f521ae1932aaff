#include "datamodel/stored/tables/NetTableFen_Matiere.h"

#include "datamodel/stored/tables/BaseReferencesStockees_test.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenMatiere : public TEssaiReferencesStockees
{
protected:
  // Meta-subject 5 ("LV1") and discipline 9 in a base; the target base
  // holds them under other numbers.
  static void RemplirCiblesMatiere(TBaseReferencesStockeesEssai& ABase, Boolean ADecaler)
  {
    TypeMetaMatiere meta;
    TypeDiscipline discipline;
    if (ADecaler)
    {
      meta.Libelle = u"AUTRE";
      AjouterReferenceStockeeIdent(ABase.MetaMatieres, meta, 50);
      discipline.Nom = u"AUT";
      AjouterReferenceStockeeIdent(ABase.Disciplines, discipline, 90);
    }
    meta.Libelle = u"LV1";
    AjouterReferenceStockeeIdent(ABase.MetaMatieres, meta, 5);
    meta.Libelle = u"SCIENCES";
    AjouterReferenceStockeeIdent(ABase.MetaMatieres, meta, 6);
    discipline.Nom = u"ANG";
    AjouterReferenceStockeeIdent(ABase.Disciplines, discipline, 9);
    // The discipline without name, which older bases named for none.
    discipline.Nom = u"";
    AjouterReferenceStockeeIdent(ABase.Disciplines, discipline, 3);
  }

  TypeMatiere LireMatiere(Cardinal AIdent) { return LireReferenceStockee<TypeMatiere>(Cible->Matieres, AIdent); }
};

TEST_F(NetTableFenMatiere, CurrentLayoutIsWrittenAsItsImageAndReadBackIntoABaseHoldingTheTargets)
{
  RemplirCiblesMatiere(*Source, false);
  RemplirCiblesMatiere(*Cible, true);
  TypeMatiere m = Source->Matieres->ContenuParDefaut();
  m.Code = u"ANG";
  m.Libelle = u"Anglais";
  m.LibelleLong = u"Langue anglaise";
  m.CouleurMatiere = -2;
  m.EffectifParGroupe = 24;
  m.NumeroMetaMatiere = Source->MetaMatieres->NumeroDepuisIdent(5);
  m.NumeroDiscipline = Source->Disciplines->NumeroDepuisIdent(9);
  m.EstExtraite = true;
  m.EstSpecialite = true;
  m.EstLVE = true;
  Source->Matieres->Creer(m);
  TypeMatiere vide = Source->Matieres->ContenuParDefaut();
  vide.CouleurMatiere = cCouleurArgent;
  Source->Matieres->Creer(vide);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionMatiere(), *Source, u"MATIERE");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Texte(u"ANG").Texte(u"Anglais").Texte(u"Langue anglaise").Entier(0xFFFFFFFE).Entier(24);
  image.Entier(5).Entier(9).Octet(1).Octet(1);
  image.Canari().Entier(2).Texte(u"").Texte(u"").Texte(u"").Entier(0xC0C0C0).Entier(15).Entier(0).Entier(0);
  image.Octet(0).Octet(0);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionMatiere(), *Source, DispositionMatiere(), *Cible, u"MATIERE"), u"");
  ASSERT_EQ(Cible->Matieres->NbArticles(), 2);
  const TypeMatiere r = LireMatiere(1);
  EXPECT_EQ(r.Code, u"ANG");
  EXPECT_EQ(r.Libelle, u"Anglais");
  EXPECT_EQ(r.LibelleLong, u"Langue anglaise");
  EXPECT_EQ(r.CouleurMatiere, -2);
  EXPECT_EQ(r.EffectifParGroupe, 24u);
  EXPECT_EQ(r.NumeroMetaMatiere, Cible->MetaMatieres->NumeroDepuisIdent(5));
  EXPECT_NE(r.NumeroMetaMatiere, m.NumeroMetaMatiere);
  EXPECT_EQ(r.NumeroDiscipline, Cible->Disciplines->NumeroDepuisIdent(9));
  EXPECT_TRUE(r.EstSpecialite);
  EXPECT_TRUE(r.EstLVE);
  // Not stored: the new subject's value.
  EXPECT_FALSE(r.EstExtraite);
  const TypeMatiere v = LireMatiere(2);
  EXPECT_EQ(v.NumeroMetaMatiere, 0u);
  EXPECT_EQ(v.NumeroDiscipline, 0u);
  EXPECT_EQ(v.CouleurMatiere, cCouleurArgent);
}

TEST_F(NetTableFenMatiere, TimetableProductSubjectsBefore16NeedADisciplineAndLoseTheUnnamedOne)
{
  RemplirCiblesMatiere(*Cible, true);
  TNetXi* netXi = Instancier(InstanciateurMatiere(), cProduitORVO, TypeVersion{15, 2});
  ASSERT_NE(netXi, nullptr);
  // No canaries in these bases.
  TImageSectionStockee image;
  image.Entete(3, 3);
  const auto matiere = [&](Cardinal AIdent, StringView ACode, StringView ALibelle, Cardinal ADiscipline) {
    image.Entier(AIdent).ChaineCourte(ACode, 6).ChaineCourte(ALibelle, 30).Entier(0x00FF00).Entier(40);
    image.Entier(ADiscipline).Entier(28).Octet(1);
  };
  matiere(1, u"ANG", u"Anglais", 9);
  matiere(2, u"MATHS", u"Mathématiques", 3);
  matiere(3, u"EPS", u"Sport", 0);
  const String erreurs = LireSectionStockee(*netXi, image.Octets());
  EXPECT_NE(erreurs.find(u"Erreur conversion déserialisation MATIERE (TNetMatiereORVOAvant1600)"), String::npos)
    << ChaineVersUtf8(erreurs);
  const TypeMatiere a = LireMatiere(1);
  EXPECT_EQ(a.Code, u"ANG");
  EXPECT_EQ(a.Libelle, u"Anglais");
  EXPECT_EQ(a.LibelleLong, u"");
  EXPECT_EQ(a.CouleurMatiere, 0x00FF00);
  EXPECT_EQ(a.EffectifParGroupe, 28u);
  EXPECT_EQ(a.NumeroDiscipline, Cible->Disciplines->NumeroDepuisIdent(9));
  EXPECT_EQ(a.NumeroMetaMatiere, 0u);
  EXPECT_FALSE(a.EstLVE);
  EXPECT_EQ(LireMatiere(2).Libelle, u"Mathématiques");
  EXPECT_EQ(LireMatiere(2).NumeroDiscipline, 0u);
  EXPECT_EQ(LireMatiere(3).NumeroDiscipline, 0u);
}

TEST_F(NetTableFenMatiere, OlderSubjectsAreLanguagesWhenTheirMetaSubjectIsOne)
{
  RemplirCiblesMatiere(*Cible, true);
  TypeMetaMatiere lv2;
  lv2.Libelle = u"lv2";
  AjouterReferenceStockeeIdent(Cible->MetaMatieres, lv2, 7);

  TNetXi* orvo = Instancier(InstanciateurMatiere(), cProduitORVO, TypeVersion{19});
  ASSERT_NE(orvo, nullptr);
  TImageSectionStockee complete;
  complete.Entete(3, 3);
  for (const auto& [ident, meta] : {std::pair{1u, 5u}, {2u, 6u}, {3u, 7u}})
  {
    complete.Canari().Entier(ident).Texte(u"C" + IntToStr(Integer(ident))).Texte(u"L" + IntToStr(Integer(ident)));
    complete.Texte(u"").Entier(0).Entier(20).Entier(meta).Entier(9);
  }
  EXPECT_EQ(LireSectionStockee(*orvo, complete.Octets()), u"");
  EXPECT_TRUE(LireMatiere(1).EstLVE);
  EXPECT_FALSE(LireMatiere(2).EstLVE);
  EXPECT_TRUE(LireMatiere(3).EstLVE);
  EXPECT_FALSE(LireMatiere(1).EstSpecialite);

  // The section was followed by the empty subject: start again.
  Cible->Matieres->Vider();
  TNetXi* dlm = Instancier(InstanciateurMatiere(), cProduitDalmire, TypeVersion{11, 5});
  ASSERT_NE(dlm, nullptr);
  TImageSectionStockee ancienne;
  ancienne.Entete(4, 1).Canari().Entier(4).ChaineCourte(u"ALL", 16).ChaineCourte(u"Allemand", 30);
  ancienne.ChaineCourte(u"Langue allemande", 65).Entier(7).ChaineCourte(u"030600", 6);
  EXPECT_EQ(LireSectionStockee(*dlm, ancienne.Octets()), u"");
  const TypeMatiere d = LireMatiere(4);
  EXPECT_EQ(d.Code, u"ALL");
  EXPECT_EQ(d.LibelleLong, u"Langue allemande");
  EXPECT_EQ(d.NumeroMetaMatiere, Cible->MetaMatieres->NumeroDepuisIdent(7));
  EXPECT_TRUE(d.EstLVE);
}

TEST_F(NetTableFenMatiere, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoixReferences(InstanciateurMatiere(), {{cProduitORVO, TypeVersion{15, 9}, u"TNetMatiereORVOAvant1600"},
                                                   {cProduitORVO, TypeVersion{16}, u"TNetMatiereORVOAvant2000"},
                                                   {cProduitORVO, TypeVersion{19, 255}, u"TNetMatiereORVOAvant2000"},
                                                   {cProduitORVO, TypeVersion{20}, u"TNetMatiere"},
                                                   {cProduitDalmire, TypeVersion{11, 5}, u"TNetMatiereDlmAvant1200"},
                                                   {cProduitDalmire, TypeVersion{12, 0}, u"TNetMatiere"},
                                                   {cProduitFenmor, TypeVersion{19, 9}, u""},
                                                   {cProduitFenmor, TypeVersion{20, 0, 0}, u""},
                                                   {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetMatiere"},
                                                   {cProduitNonAssigne, TypeVersion(), u"TNetMatiere"}});
}

TEST_F(NetTableFenMatiere, TheEmptySubjectIsMadeOnlyWhenNotLookingUp)
{
  Instancier(InstanciateurMatiere(), cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiMatiere::InfoClasse, true);
  EXPECT_EQ(Cible->Matieres->NbArticles(), 0);
  EXPECT_EQ(Cible->Matieres->MatiereVide(), 0u);

  Cible->CreerArticlesInitiaux(&TXiMatiere::InfoClasse, false);
  const Cardinal vide = Cible->Matieres->MatiereVide();
  ASSERT_NE(vide, 0u);
  TypeMatiere m;
  Cible->Matieres->LireArticle(vide, m);
  EXPECT_EQ(m.Libelle, u"");
  EXPECT_EQ(m.Code, u"");
  EXPECT_EQ(m.CouleurMatiere, cCouleurArgent);

  // A second run finds it; look-up only notes it in a base that has it.
  Cible->CreerArticlesInitiaux(&TXiMatiere::InfoClasse, false);
  EXPECT_EQ(Cible->Matieres->NbArticles(), 1);
  Cible->Matieres->NoterMatiereVide(0);
  Cible->CreerArticlesInitiaux(&TXiMatiere::InfoClasse, true);
  EXPECT_EQ(Cible->Matieres->MatiereVide(), vide);
}
} // namespace
