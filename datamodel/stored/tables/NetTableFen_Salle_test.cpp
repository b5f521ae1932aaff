#include "datamodel/stored/tables/NetTableFen_Salle.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenSalle : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    TypeSite s = Source->Sites->ContenuParDefaut();
    s.Nom = u"Annexe";
    Annexe = Source->Sites->Creer(s);
    Reporter<TypeSite>(Source->Sites, Cible->Sites, {Source->Sites->SitePrincipal(), Annexe});
    IdentAnnexe = Source->Sites->IdentDepuisNumero(Annexe);
  }

  TypeSalle LireSalle(Cardinal AIdent)
  {
    TypeSalle s;
    const Cardinal n = Cible->Salles->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Salles->LireArticle(n, s);
    return s;
  }

  Cardinal Annexe = 0;
  Cardinal IdentAnnexe = 0;
};

TEST_F(NetTableFenSalle, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeSalle s = *Source->Salles->Contenu(Ecole.Labos);
  s.Capacite = 30;
  s.NumeroSite = Annexe;
  s.Infos = u"2 paillasses";
  s.EmailResponsable = u"labo@ecole.fr";
  s.EstExtraite = true;
  ASSERT_TRUE(Source->Salles->ModifierContenu(Ecole.Labos, &s));
  GarderSeulement(Source->Salles, {Ecole.Labos});

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionSalle(), *Source, u"SALLE");
  TImageSectionStockee image;
  image.Entete(Source->Salles->DernierIdent(), 1).Canari().Entier(s.Ident).Texte(u"Labos").Entier(2).Entier(30);
  image.Entier(IdentAnnexe).Texte(u"2 paillasses").Texte(u"labo@ecole.fr");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionSalle(), *Cible, u"SALLE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeSalle r = LireSalle(s.Ident);
  EXPECT_EQ(r.Nom, u"Labos");
  EXPECT_EQ(r.NombreDOccurences, 2);
  EXPECT_EQ(r.Capacite, 30u);
  EXPECT_EQ(r.NumeroSite, Cible->Sites->NumeroDepuisIdent(IdentAnnexe));
  EXPECT_EQ(r.Infos, u"2 paillasses");
  EXPECT_EQ(r.EmailResponsable, u"labo@ecole.fr");
  // Never stored.
  EXPECT_FALSE(r.EstExtraite);
}

TEST_F(NetTableFenSalle, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurSalle(), {{cProduitORVO, TypeVersion{15, 9}, u"TNetSalleORVOAvant1600"},
                                       {cProduitORVO, TypeVersion{16}, u"TNetSalleORVOAvant2200"},
                                       {cProduitORVO, TypeVersion{21, 9}, u"TNetSalleORVOAvant2200"},
                                       {cProduitORVO, TypeVersion{22}, u"TNetSalle"},
                                       {cProduitFenmor, TypeVersion{19, 9}, u""},
                                       {cProduitFenmor, TypeVersion{21, 5}, u"TNetSalleORVOAvant2200"},
                                       {cProduitFenmor, TypeVersion{22, 0, 1}, u"TNetSalle"},
                                       {cProduitDalmire, TypeVersion{11, 9}, u""},
                                       {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetSalleORVOAvant2200"},
                                       {cProduitDalmire, TypeVersion{15}, u"TNetSalleORVOAvant2200"}});
}

TEST_F(NetTableFenSalle, OlderLayoutsNeverReadTheAddressAndASiteOf0IsAnError)
{
  struct TypeCasSalleAncienne
  {
    TypeVersion Version;
    Boolean Court;
  };
  Cardinal ident = 100;
  for (const TypeCasSalleAncienne& c : {TypeCasSalleAncienne{{15}, true}, TypeCasSalleAncienne{{21}, false}})
  {
    SCOPED_TRACE(c.Court);
    TNetXi* netXi = Instancier(InstanciateurSalle(), *Cible, cProduitORVO, c.Version);
    ASSERT_NE(netXi, nullptr);
    TImageSectionStockee image;
    image.Entete(ident + 1, 2);
    for (const auto& [i, site] :
         std::initializer_list<std::pair<Cardinal, Cardinal>>{{ident, IdentAnnexe}, {ident + 1, 0}})
    {
      // Timetabling files before 16 have no canaries.
      if (!c.Court)
        image.Canari();
      image.Entier(i);
      c.Court ? image.ChaineCourte(u"B" + IntToStr(Integer(i)), 15) : image.Texte(u"B" + IntToStr(Integer(i)));
      image.Entier(1).Entier(12).Entier(site).Entier(77);
      c.Court ? image.ChaineCourte(u"info", 40).ChaineCourte(u"x@y.fr", 60) : image.Texte(u"info").Texte(u"x@y.fr");
    }
    AttendreErreursStockees(LireSectionStockee(*netXi, image.Octets()), {u"Article inexistant TXiSite - IDENT = 0"});
    const TypeSalle s = LireSalle(ident);
    EXPECT_EQ(s.Nom, u"B" + IntToStr(Integer(ident)));
    EXPECT_EQ(s.Capacite, 12u);
    EXPECT_EQ(s.NumeroSite, Cible->Sites->NumeroDepuisIdent(IdentAnnexe));
    EXPECT_EQ(s.Infos, u"info");
    EXPECT_EQ(s.EmailResponsable, u"");
    EXPECT_EQ(LireSalle(ident + 1).NumeroSite, 0u);
    ident += 10;
    Crees.clear();
  }
}

TEST_F(NetTableFenSalle, TheUnnamedRoomIsMadeOnlyWhenNotLookingUp)
{
  ASSERT_TRUE(Cible->Salles->SupprimerArticle(Cible->Salles->SalleVide()));
  Instancier(InstanciateurSalle(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiSalle::InfoClasse, true);
  EXPECT_EQ(Cible->Salles->SalleVide(), 0u);
  EXPECT_EQ(Cible->Salles->SalleDeNom(u""), 0u);

  Cible->CreerArticlesInitiaux(&TXiSalle::InfoClasse, false);
  const Cardinal vide = Cible->Salles->SalleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Cible->Salles->Contenu(vide)->Nom, u"");
  const Integer nombre = Cible->Salles->NbArticles();
  Cible->CreerArticlesInitiaux(&TXiSalle::InfoClasse, false);
  EXPECT_EQ(Cible->Salles->NbArticles(), nombre);
  EXPECT_EQ(Cible->Salles->SalleVide(), vide);
}
} // namespace
