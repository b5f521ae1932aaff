#include "datamodel/stored/tables/NetTableFen_IPR.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"

namespace {
class NetTableFenInspecteurPedagogique : public TProfesseursStockesEssai
{
protected:
  // Civility 4 and logins 5 and 6 in both bases; the target base holds
  // them under other numbers.
  static void RemplirCiblesInspecteur(TBaseProfesseursEssai& ABase, Boolean ADecaler)
  {
    TypeCivilite civilite{};
    TypeAuthentifiant a{};
    if (ADecaler)
    {
      civilite.Libelle = u"autre";
      AjouterProfStockeIdent(ABase.Civilites, civilite, 40);
      AjouterProfStockeIdent(ABase.Authentifiants, a, 50);
    }
    civilite.Libelle = u"Mme";
    AjouterProfStockeIdent(ABase.Civilites, civilite, 4);
    AjouterProfStockeIdent(ABase.Authentifiants, a, 5);
    AjouterProfStockeIdent(ABase.Authentifiants, a, 6);
  }

  const TypeInspecteurPedagogique* Inspecteur(TBaseProfesseursEssai& ABase, Cardinal AIdent)
  {
    return ABase.Inspecteurs->Contenu(ABase.Inspecteurs->NumeroDepuisIdent(AIdent));
  }
};

TEST_F(NetTableFenInspecteurPedagogique, CurrentLayoutIsWrittenAsItsImageAndItsReferencesTranslated)
{
  RemplirCiblesInspecteur(*Source, false);
  RemplirCiblesInspecteur(*Cible, true);
  TypeInspecteurPedagogique i = Source->Inspecteurs->ContenuParDefaut();
  i.NumeroCivilite = Source->Civilites->NumeroDepuisIdent(4);
  i.Nom = u"Martin";
  i.Prenom = u"Anne";
  i.NumeroAuthentifiant = Source->Authentifiants->NumeroDepuisIdent(5);
  i.NumeroAuthentifiantENT = Source->Authentifiants->NumeroDepuisIdent(6);
  i.EstExtrait = true;
  Source->Inspecteurs->Creer(i);

  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(4).Texte(u"Martin").Texte(u"Anne").Entier(5).Entier(6).Entier(0);
  image.Entier(0);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionInspecteurPedagogique(), *Source,
                                                            u"INSPECTEURPEDAGOGIQUE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionInspecteurPedagogique(), *Source, DispositionInspecteurPedagogique(),
                                     *Cible, u"INSPECTEURPEDAGOGIQUE"),
            u"");
  const TypeInspecteurPedagogique* r = Inspecteur(*Cible, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NumeroCivilite, Cible->Civilites->NumeroDepuisIdent(4));
  EXPECT_NE(r->NumeroCivilite, i.NumeroCivilite);
  EXPECT_EQ(r->NumeroAuthentifiant, Cible->Authentifiants->NumeroDepuisIdent(5));
  EXPECT_EQ(r->NumeroAuthentifiantENT, Cible->Authentifiants->NumeroDepuisIdent(6));
  EXPECT_EQ(r->NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(r->Nom, u"Martin");
}

TEST_F(NetTableFenInspecteurPedagogique, AMissingWorkspaceLoginIsTheArticlesError)
{
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(0).Texte(u"Sans").Texte(u"").Entier(5).Entier(0).Entier(0).Entier(0);
  RemplirCiblesInspecteur(*Cible, false);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionInspecteurPedagogique(), *Cible,
                                                           u"INSPECTEURPEDAGOGIQUE");
  const String lues = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(lues.find(u"Article inexistant TXiAuthentifiant - IDENT = 0"), String::npos) << ChaineVersUtf8(lues);
  EXPECT_NE(Inspecteur(*Cible, 1), nullptr);
}

TEST_F(NetTableFenInspecteurPedagogique, InspectorsOfOlderBasesEachGetAWorkspaceLoginWithoutPassword)
{
  RemplirCiblesInspecteur(*Cible, true);
  const Integer avant = Cible->Authentifiants->NbArticles();
  TNetXi* netXi = Instancier(InstanciateurInspecteurPedagogique(), *Cible, cProduitORVO, TypeVersion{19});
  ASSERT_NE(netXi, nullptr);
  EXPECT_EQ(netXi->ClassName(), u"TNetInspecteurPedagogiqueAvantFenmor");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Entier(4).Texte(u"Martin").Texte(u"Anne").Entier(5).Entier(6).Entier(0);
  image.Canari().Entier(2).Entier(0).Texte(u"Durand").Texte(u"Paul").Entier(6).Entier(0).Entier(0);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  ASSERT_EQ(Cible->Authentifiants->NbArticles(), avant + 2);
  const TypeInspecteurPedagogique* a = Inspecteur(*Cible, 1);
  const TypeInspecteurPedagogique* b = Inspecteur(*Cible, 2);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->NumeroAuthentifiantCAS, Cible->Authentifiants->NumeroDepuisIdent(6));
  EXPECT_NE(a->NumeroAuthentifiantENT, b->NumeroAuthentifiantENT);
  for (const TypeInspecteurPedagogique* i : {a, b})
  {
    const TypeAuthentifiant* ent = Cible->Authentifiants->Contenu(i->NumeroAuthentifiantENT);
    ASSERT_NE(ent, nullptr);
    EXPECT_EQ(ent->GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(ent->GenreConnexion, GConnex_Academie);
    EXPECT_TRUE(ent->MotDePasse.ValeurChiffree().empty());
  }
}

TEST_F(NetTableFenInspecteurPedagogique, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitFenmor, TypeVersion{19}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetInspecteurPedagogique"},
    {cProduitORVO, TypeVersion{15}, u""},
    {cProduitORVO, TypeVersion{16, 0, 0, 0}, u"TNetInspecteurPedagogiqueAvantFenmor"},
    {cProduitDalmire, TypeVersion{11}, u""},
    {cProduitDalmire, TypeVersion{19, 9}, u"TNetInspecteurPedagogiqueAvantFenmor"},
    {cProduitDalmire, TypeVersion{20}, u"TNetInspecteurPedagogique"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurInspecteurPedagogique(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}
} // namespace
