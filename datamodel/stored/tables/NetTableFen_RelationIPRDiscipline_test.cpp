#include "datamodel/stored/tables/NetTableFen_RelationIPRDiscipline.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"

namespace {
class NetTableFenRelationInspecteurDiscipline : public TProfesseursStockesEssai
{
protected:
  void SetUp() override
  {
    TProfesseursStockesEssai::SetUp();
    // Inspector 3 and discipline 5 in both bases; the target holds them
    // under other numbers.
    for (TBaseProfesseursStockesEssai* base : {Source.get(), Cible.get()})
    {
      if (base == Cible.get())
      {
        TypeInspecteurPedagogique autre{};
        autre.Nom = u"Autre";
        AjouterProfStockeIdent(base->Inspecteurs, autre, 30);
        TypeDiscipline autreDiscipline{};
        autreDiscipline.Nom = u"Arts";
        AjouterProfStockeIdent(base->Disciplines, autreDiscipline, 50);
      }
      TypeInspecteurPedagogique i{};
      i.Nom = u"Lenoir";
      AjouterProfStockeIdent(base->Inspecteurs, i, 3);
      TypeDiscipline d{};
      d.Nom = u"Lettres";
      AjouterProfStockeIdent(base->Disciplines, d, 5);
    }
  }

  const TypeRelationInspecteurDiscipline* Relation(Cardinal AIdent)
  {
    return Cible->InspecteursDisciplines->Contenu(Cible->InspecteursDisciplines->NumeroDepuisIdent(AIdent));
  }
};

TEST_F(NetTableFenRelationInspecteurDiscipline, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeRelationInspecteurDiscipline r{};
  r.NumeroInspecteur = Source->Inspecteurs->NumeroDepuisIdent(3);
  r.NumeroDiscipline = Source->Disciplines->NumeroDepuisIdent(5);
  AjouterProfStockeIdent(Source->InspecteursDisciplines, r, 1);

  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(3).Entier(5);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationInspecteurDiscipline(), *Source,
                                                            u"RELATIONINSPECTEURDISCIPLINE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionRelationInspecteurDiscipline(), *Source,
                                     DispositionRelationInspecteurDiscipline(), *Cible,
                                     u"RELATIONINSPECTEURDISCIPLINE"),
            u"");
  const TypeRelationInspecteurDiscipline* lue = Relation(1);
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->NumeroInspecteur, Cible->Inspecteurs->NumeroDepuisIdent(3));
  EXPECT_EQ(lue->NumeroDiscipline, Cible->Disciplines->NumeroDepuisIdent(5));
  EXPECT_NE(lue->NumeroInspecteur, r.NumeroInspecteur);
}

TEST_F(NetTableFenRelationInspecteurDiscipline, OldGradesAgentsBecomeInspectorsThroughTheTranslator)
{
  Possede<TDictionnaireConvertisseurs> convertisseurs = CreerPossede<TDictionnaireConvertisseurs>();
  convertisseurs->AjouterTranslateurCardinal(cTranslateurAgentDlmEnInspecteur);
  // Agent 70 became inspector 3; agent 80 is unknown.
  convertisseurs->AjouterTranslation(cTranslateurAgentDlmEnInspecteur, 70, 3);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationInspecteurDisciplineDlmAvant12_0_0(),
                                                           *Cible, u"RELATIONINSPECTEURDISCIPLINE");
  lecture->SetConvertisseurs(convertisseurs.get());
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Entier(70).Entier(5);
  image.Canari().Entier(2).Entier(80).Entier(5);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  const TypeRelationInspecteurDiscipline* lue = Relation(1);
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->NumeroInspecteur, Cible->Inspecteurs->NumeroDepuisIdent(3));
  EXPECT_EQ(lue->NumeroDiscipline, Cible->Disciplines->NumeroDepuisIdent(5));
  // The unknown agent is named in the article's error.
  EXPECT_NE(erreurs.find(u"Article inexistant TXiInspecteurPedagogique - IDENT = 80"), String::npos)
    << ChaineVersUtf8(erreurs);
  EXPECT_EQ(erreurs.find(u"IDENT = 70"), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_FALSE(Relation(2) && Relation(2)->NumeroInspecteur != 0);
}

TEST_F(NetTableFenRelationInspecteurDiscipline, WithoutTranslatorEveryAgentIsAnError)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationInspecteurDisciplineDlmAvant12_0_0(),
                                                           *Cible, u"RELATIONINSPECTEURDISCIPLINE");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(3).Entier(5);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"IDENT = 3"), String::npos) << ChaineVersUtf8(erreurs);
}

TEST_F(NetTableFenRelationInspecteurDiscipline, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitFenmor, TypeVersion{19, 9}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationInspecteurDiscipline"},
    {cProduitORVO, TypeVersion{19}, u""},
    {cProduitORVO, TypeVersion{20, 0, 0, 0}, u"TNetRelationInspecteurDiscipline"},
    {cProduitDalmire, TypeVersion{5}, u"TNetRelationInspecteurDisciplineDlmAvant12_0_0"},
    {cProduitDalmire, TypeVersion{11, 9}, u"TNetRelationInspecteurDisciplineDlmAvant12_0_0"},
    {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetRelationInspecteurDiscipline"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurRelationInspecteurDiscipline(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}
} // namespace
