#include "datamodel/stored/tables/NetTableFen_PoleDisciplinaire.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"

namespace {
class NetTableFenPoleDisciplinaire : public TProfesseursStockesEssai
{
protected:
  // The coordinator is left out: a teacher here needs the teachers'
  // reserved rows, which this fixture does not make.
  TypePoleDisciplinaire Pole(Cardinal AIdent)
  {
    TypePoleDisciplinaire p;
    const Cardinal n = Cible->Poles->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << "ident " << AIdent;
    if (n != 0)
      Cible->Poles->LireArticle(n, p);
    return p;
  }

  const Cardinal Martin = 0;
  const Cardinal IdentMartin = 0;
};

TEST_F(NetTableFenPoleDisciplinaire, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypePoleDisciplinaire p = Source->Poles->ContenuParDefaut();
  p.OrigineCreation = OCPD_Expl_Artistique;
  p.Libelle = u"Pôle artistique";
  p.NumeroCoordinateur = Martin;
  AjouterProfStockeIdent(Source->Poles, p, 1);
  p.OrigineCreation = OCPD_Utilisateur;
  p.Libelle = u"Langues";
  p.NumeroCoordinateur = 0;
  AjouterProfStockeIdent(Source->Poles, p, 2);

  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Octet(OCPD_Expl_Artistique).Texte(u"Pôle artistique").Entier(IdentMartin);
  image.Canari().Entier(2).Octet(OCPD_Utilisateur).Texte(u"Langues").Entier(0);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPoleDisciplinaire(), *Source,
                                                            u"POLEDISCIPLINAIRE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionPoleDisciplinaire(), *Source, DispositionPoleDisciplinaire(), *Cible,
                                     u"POLEDISCIPLINAIRE"),
            u"");
  const TypePoleDisciplinaire a = Pole(1);
  EXPECT_EQ(a.OrigineCreation, OCPD_Expl_Artistique);
  EXPECT_EQ(a.Libelle, u"Pôle artistique");
  EXPECT_EQ(a.NumeroCoordinateur, 0u);
  EXPECT_EQ(Pole(2).NumeroCoordinateur, 0u);
}

TEST_F(NetTableFenPoleDisciplinaire, OlderTimetablingLabelsGiveTheSampleOrigins)
{
  struct TypeCasLibellePole
  {
    const char16_t* Libelle;
    TypePaysDistribution Pays;
    Int64 Origine;
  };
  const TypeCasLibellePole cas[] = {
    {u"pôle LITTÉRAIRE", FRANCE, OCPD_Expl_Litteraire},     {u"Pôle artistique", FRANCE, OCPD_Expl_Artistique},
    {u"Pôle scientifique", FRANCE, OCPD_Expl_Scientifique}, {u"Pôle scientifique ", FRANCE, OCPD_Utilisateur},
    {u"Pôle littéraire", ITALIE, OCPD_Utilisateur},         {u"dipartimento LETTERARIO", ITALIE, OCPD_Expl_Litteraire},
    {u"Dipartimento artistico", FRANCE, OCPD_Utilisateur}};
  for (const TypeCasLibellePole& c : cas)
    EXPECT_EQ(OriginePoleDisciplinaireDepuisLibelle(c.Libelle, c.Pays), c.Origine)
      << ChaineVersUtf8(c.Libelle) << " " << Integer(c.Pays);

  TImageSectionStockee image;
  image.Entete(4, 2);
  image.Canari().Entier(3).ChaineCourte(u"pôle littéraire", 30).Entier(IdentMartin);
  image.Canari().Entier(4).ChaineCourte(u"Musique", 30).Entier(0);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPoleDisciplinaireORVOAvantFenmor(), *Cible,
                                                           u"POLEDISCIPLINAIRE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypePoleDisciplinaire litteraire = Pole(3);
  EXPECT_EQ(litteraire.OrigineCreation, PaysDistribution() == ITALIE ? OCPD_Utilisateur : OCPD_Expl_Litteraire);
  EXPECT_EQ(litteraire.Libelle, u"pôle littéraire");
  EXPECT_EQ(litteraire.NumeroCoordinateur, 0u);
  EXPECT_EQ(Pole(4).OrigineCreation, OCPD_Utilisateur);
}

TEST_F(NetTableFenPoleDisciplinaire, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitFenmor, TypeVersion{19, 9}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetPoleDisciplinaire"},
    {cProduitDalmire, TypeVersion{19}, u""},
    {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetPoleDisciplinaire"},
    {cProduitORVO, TypeVersion{8}, u"TNetPoleDisciplinaireORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{19, 9}, u"TNetPoleDisciplinaireORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{20, 0, 0, 0}, u"TNetPoleDisciplinaire"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurPoleDisciplinaire(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}

// The manager as the base runs it: system rows, then the samples with the
// count taken before.
struct TypeResultatPolesInitiaux
{
  std::vector<String> Erreurs;
  std::vector<String> ErreursExemples;
};

TypeResultatPolesInitiaux CreerPolesInitiaux(TXiPoleDisciplinaire* APoles, Boolean ARechercheSeule)
{
  const Integer avant = APoles->NbArticles();
  Intf<TGestionnaireArticlesInitiauxPoleDisciplinaireStocke> gestionnaire(
    Creer<TGestionnaireArticlesInitiauxPoleDisciplinaireStocke>(APoles));
  gestionnaire->CreerArticlesSysteme(ARechercheSeule);
  if (!ARechercheSeule)
    gestionnaire->CreerArticlesSiVide(avant);
  return {gestionnaire->Erreurs(), gestionnaire->ErreursExemples()};
}

TEST_F(NetTableFenPoleDisciplinaire, AnEmptyTableReceivesTheEmptyDepartmentAndTheThreeSamples)
{
  const TypeResultatPolesInitiaux r = CreerPolesInitiaux(Cible->Poles, false);
  EXPECT_TRUE(r.Erreurs.empty());
  EXPECT_TRUE(r.ErreursExemples.empty());
  ASSERT_EQ(Cible->Poles->NbArticles(), 4);
  const Cardinal vide = Cible->Poles->PoleDOrigine(OCPD_Vide);
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Cible->Poles->ArticleParDefaut(), vide);
  EXPECT_EQ(Cible->Poles->Contenu(vide)->Libelle, u"");
  const std::pair<TypeOrigineCreationPoleDisciplinaire, const char16_t*> exemples[] = {
    {OCPD_Expl_Artistique, u"Pôle artistique"},
    {OCPD_Expl_Litteraire, u"Pôle littéraire"},
    {OCPD_Expl_Scientifique, u"Pôle scientifique"}};
  for (const auto& [origine, libelle] : exemples)
  {
    const Cardinal n = Cible->Poles->PoleDOrigine(origine);
    ASSERT_NE(n, 0u) << ChaineVersUtf8(libelle);
    EXPECT_EQ(Cible->Poles->Contenu(n)->Libelle, String(libelle));
  }

  // A second run finds them all and makes nothing more.
  CreerPolesInitiaux(Cible->Poles, false);
  EXPECT_EQ(Cible->Poles->NbArticles(), 4);
  EXPECT_EQ(Cible->Poles->ArticleParDefaut(), vide);
}

TEST_F(NetTableFenPoleDisciplinaire, ATableInUseGetsNoSamplesAndACopyCreatesNothing)
{
  TypePoleDisciplinaire p = Cible->Poles->ContenuParDefaut();
  p.Libelle = u"Sciences";
  Cible->Poles->Creer(p);

  // A copy base looks up only: no row is made, no default noted.
  CreerPolesInitiaux(Cible->Poles, true);
  EXPECT_EQ(Cible->Poles->NbArticles(), 1);
  EXPECT_EQ(Cible->Poles->ArticleParDefaut(), 0u);

  CreerPolesInitiaux(Cible->Poles, false);
  EXPECT_EQ(Cible->Poles->NbArticles(), 2);
  EXPECT_NE(Cible->Poles->ArticleParDefaut(), 0u);
  EXPECT_EQ(Cible->Poles->PoleDOrigine(OCPD_Expl_Scientifique), 0u);
}

TEST_F(NetTableFenPoleDisciplinaire, AUserDepartmentWithoutLabelBecomesTheEmptyDepartment)
{
  TypePoleDisciplinaire p = Cible->Poles->ContenuParDefaut();
  const Cardinal sansLibelle = Cible->Poles->Creer(p);
  CreerPolesInitiaux(Cible->Poles, false);
  EXPECT_EQ(Cible->Poles->PoleDOrigine(OCPD_Vide), sansLibelle);
  EXPECT_EQ(Cible->Poles->ArticleParDefaut(), sansLibelle);
  EXPECT_EQ(Cible->Poles->NbArticles(), 1);
}
} // namespace
