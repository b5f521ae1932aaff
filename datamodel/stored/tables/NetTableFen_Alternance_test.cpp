#include "datamodel/stored/tables/NetTableFen_Alternance.h"

#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenAlternance : public TEcoleStockeeEssai
{
protected:
  TypeAlternance LireAlternance(Cardinal AIdent)
  {
    TypeAlternance a;
    const Cardinal n = Cible->Alternances->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Alternances->LireArticle(n, a);
    return a;
  }

  // The target without alternances (nor the relation that names the empty
  // one).
  void ViderAlternancesCible()
  {
    GarderSeulement(Cible->Relations, {});
    GarderSeulement(Cible->Alternances, {});
  }
};

TEST_F(NetTableFenAlternance, CurrentLayoutIsItsImageAndReadsBack)
{
  TypeAlternance a = Source->Alternances->ContenuParDefaut();
  a.Code = u"S7";
  a.Numerateur = 9;
  a.ChoixFrequence = {TypeFrequencePlace::QZ2};
  a.DomaineAlternance = TBaseEcoleEssai::Semaines(2, 8);
  const Cardinal n = Source->Alternances->Creer(a);
  GarderSeulement(Source->Alternances, {n, Source->Alternances->AlternanceVide()});
  const Cardinal identVide = Source->Alternances->IdentDepuisNumero(Source->Alternances->AlternanceVide());
  TImageSectionStockee image;
  image.Entete(Source->Alternances->DernierIdent(), 2);
  image.Canari().Entier(identVide).Octet(OCA_Vide).Texte(u"").Entier(0).Octet(1).Entier64(0);
  image.Canari().Entier(a.Ident).Octet(OCA_Utilisateur).Texte(u"S7").Entier(9).Octet(4);
  image.Entier64(static_cast<Int64>(a.DomaineAlternance.Valeur()));
  {
    Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionAlternance(), *Source, u"ALTERNANCE");
    EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  }

  ViderAlternancesCible();
  EXPECT_EQ(TransfererSectionStockee(DispositionAlternance(), *Source, DispositionAlternance(), *Cible, u"ALTERNANCE"),
            u"");
  const TypeAlternance r = LireAlternance(a.Ident);
  EXPECT_EQ(r.Code, u"S7");
  EXPECT_EQ(r.Numerateur, 9u);
  EXPECT_EQ(r.ChoixFrequence, TypeChoixFrequencePlace{TypeFrequencePlace::QZ2});
  EXPECT_EQ(r.DomaineAlternance, TBaseEcoleEssai::Semaines(2, 8));
  EXPECT_EQ(LireAlternance(identVide).OrigineCreation, OCA_Vide);
}

TEST_F(NetTableFenAlternance, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurAlternance(), {{cProduitORVO, TypeVersion{15, 9}, u"TNetAlternanceORVOAvant1600"},
                                            {cProduitORVO, TypeVersion{16}, u"TNetAlternanceFenAvant2000"},
                                            {cProduitORVO, TypeVersion{20}, u"TNetAlternance"},
                                            {cProduitDalmire, TypeVersion{11, 9}, u""},
                                            {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetAlternanceFenAvant2000"},
                                            {cProduitDalmire, TypeVersion{20}, u"TNetAlternance"},
                                            {cProduitFenmor, TypeVersion{20, 0, 0}, u""},
                                            {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetAlternance"},
                                            {cProduitNonAssigne, TypeVersion{19}, u"TNetAlternanceFenAvant2000"}});
}

TEST_F(NetTableFenAlternance, OlderTimetableAlternationsGetTheirOriginFromTheirCode)
{
  ViderAlternancesCible();
  TNetXi* avant16 = Instancier(InstanciateurAlternance(), *Cible, cProduitORVO, TypeVersion{15});
  ASSERT_NE(avant16, nullptr);
  TImageSectionStockee image;
  const auto alternance = [&](Cardinal AIdent, StringView ACode, Cardinal ANumerateur) {
    image.Entier(AIdent).ChaineCourte(ACode, 3).Entier(ANumerateur).Octet(1).Entier64(0);
  };
  image.Entete(5, 5);
  alternance(1, u"q1", 26);
  alternance(2, u"F12", 0);
  alternance(3, u"f13", 0);
  alternance(4, u"", 0);
  alternance(5, u"12", 1);
  EXPECT_EQ(LireSectionStockee(*avant16, image.Octets()), u"");
  EXPECT_EQ(LireAlternance(1).OrigineCreation, OCA_Pre_Q1);
  EXPECT_EQ(LireAlternance(1).Code, u"q1");
  EXPECT_EQ(LireAlternance(1).Numerateur, 26u);
  EXPECT_EQ(LireAlternance(2).OrigineCreation, OCA_Expl_Hebdo);
  EXPECT_EQ(LireAlternance(3).OrigineCreation, OCA_Utilisateur);
  EXPECT_EQ(LireAlternance(4).OrigineCreation, OCA_Vide);
  EXPECT_EQ(LireAlternance(5).OrigineCreation, OCA_Expl_Hebdo);

  // The codes follow the country the program is built for.
  struct TypeCasCodeAlternance
  {
    const char16_t* Code;
    Cardinal Numerateur;
    TypePaysDistribution Pays;
    TypeOrigineCreationAlternance Origine;
  };
  const TypeCasCodeAlternance cas[] = {{u"A", 18, PAYSBAS, OCA_Pre_Q1},
                                       {u"A", 18, FRANCE, OCA_Utilisateur},
                                       {u"s", 35, ITALIE, OCA_Pre_H},
                                       {u"H", 35, ITALIE, OCA_Utilisateur},
                                       {u"w2", 18, ANGLETERRE, OCA_PreSiSem_S2},
                                       {u"T23", 0, FRANCE, OCA_PreSiTrim_T23},
                                       {u"F52", 0, FRANCE, OCA_Expl_Hebdo},
                                       {u"F53", 0, FRANCE, OCA_Utilisateur},
                                       {u"F12", 1, FRANCE, OCA_Utilisateur},
                                       {u"f12", 0, FRANCE, OCA_Utilisateur},
                                       {u"12", 0, FRANCE, OCA_Utilisateur}};
  for (const TypeCasCodeAlternance& c : cas)
    EXPECT_EQ(OrigineAlternanceDeCode(c.Code, c.Numerateur, c.Pays), c.Origine) << ChaineVersUtf8(c.Code);
}

TEST_F(NetTableFenAlternance, AlternationsBefore20HaveAShortCode)
{
  ViderAlternancesCible();
  TNetXi* avant20 = Instancier(InstanciateurAlternance(), *Cible, cProduitDalmire, TypeVersion{15});
  ASSERT_NE(avant20, nullptr);
  TImageSectionStockee image;
  image.Entete(8, 1).Canari().Entier(8).Octet(OCA_Pre_Q).ChaineCourte(u"QZ", 3).Entier(18).Octet(6);
  image.Entier64(static_cast<Int64>(TBaseEcoleEssai::Semaines(1, 36).Valeur()));
  EXPECT_EQ(LireSectionStockee(*avant20, image.Octets()), u"");
  const TypeAlternance a = LireAlternance(8);
  EXPECT_EQ(a.OrigineCreation, OCA_Pre_Q);
  EXPECT_EQ(a.Code, u"QZ");
  EXPECT_EQ(a.ChoixFrequence, (TypeChoixFrequencePlace{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}));
  EXPECT_EQ(a.DomaineAlternance, TBaseEcoleEssai::Semaines(1, 36));
}

TEST_F(NetTableFenAlternance, ThePredefinedAlternationsFollowTheWeeksOfTheYear)
{
  auto* grille = Creer<TParametresGrille>();
  Cible->AjouterParametresBase(grille);
  auto* annee = Creer<TParametresAnnee>(grille);
  Cible->AjouterParametresBase(annee);
  annee->ModifierNombreSemaines(35);
  ViderAlternancesCible();
  Instancier(InstanciateurAlternance(), *Cible, cProduitFenmor, TypeVersion{22});

  Cible->CreerArticlesInitiaux(&TXiAlternance::InfoClasse, false);
  struct TypeCasPredefinie
  {
    TypeOrigineCreationAlternance Origine;
    const char16_t* Code;
    Cardinal Numerateur;
    TypeChoixFrequencePlace Frequences;
    TypeDomaine Domaine;
  };
  const TypeCasPredefinie attendues[] = {
    {OCA_Vide, u"", 0, {TypeFrequencePlace::H}, DomaineVide},
    {OCA_Pre_H, u"H", 35, {TypeFrequencePlace::H}, DomaineComplet},
    {OCA_Pre_Q, u"Q", 18, {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}, DomaineComplet},
    {OCA_Pre_Q1, u"Q1", 18, {TypeFrequencePlace::QZ1}, DomaineComplet},
    {OCA_Pre_Q2, u"Q2", 18, {TypeFrequencePlace::QZ2}, DomaineComplet}};
  ASSERT_EQ(Cible->Alternances->NbArticles(), 5);
  for (const TypeCasPredefinie& p : attendues)
  {
    const Cardinal n = Cible->Alternances->AlternanceDOrigine(p.Origine);
    ASSERT_NE(n, 0u) << Integer(p.Origine);
    EXPECT_EQ(Cible->Alternances->NumeroAlternanceReservee(p.Origine), n);
    const TypeAlternance* a = Cible->Alternances->Contenu(n);
    EXPECT_EQ(a->Code, p.Code);
    EXPECT_EQ(a->Numerateur, p.Numerateur) << ChaineVersUtf8(p.Code);
    EXPECT_EQ(a->ChoixFrequence, p.Frequences);
    EXPECT_EQ(a->DomaineAlternance, p.Domaine);
  }
  // Run again, nothing is added.
  Cible->CreerArticlesInitiaux(&TXiAlternance::InfoClasse, false);
  EXPECT_EQ(Cible->Alternances->NbArticles(), 5);
}
} // namespace
