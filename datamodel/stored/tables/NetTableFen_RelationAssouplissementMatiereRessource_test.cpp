#include "datamodel/stored/tables/NetTableFen_RelationAssouplissementMatiereRessource.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenAssouplissement : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    Reporter<TypeProfesseur>(Source->Professeurs, Cible->Professeurs, {Ecole.Martin, Ecole.Durand});
    Reporter<TypeMatiere>(Source->Matieres, Cible->Matieres, {Ecole.Maths, Ecole.Francais});
    GarderSeulement(Cible->Assouplissements, {});
  }

  TypeRelationAssouplissementMatiereRessource LireAssouplissement(Cardinal AIdent)
  {
    TypeRelationAssouplissementMatiereRessource r;
    const Cardinal n = Cible->Assouplissements->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Assouplissements->LireArticle(n, r);
    return r;
  }

  Cardinal Ident(TXiClientServeur_* ATable, Cardinal ANumero) const { return ATable->IdentDepuisNumero(ANumero); }
};

TEST_F(NetTableFenAssouplissement, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  GarderSeulement(Source->Assouplissements, {});
  TypeRelationAssouplissementMatiereRessource r = Source->Assouplissements->ContenuParDefaut();
  r.Diagnostic = DiagOrdreHebdo;
  r.GenreRessource = TypeGenreRessource::Professeur;
  r.NumeroRessource = Ecole.Martin;
  r.NumeroMatiere = Ecole.Maths;
  Source->Assouplissements->Creer(r);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationAssouplissementMatiereRessource(),
                                                            *Source, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  TImageSectionStockee image;
  image.Entete(r.Ident, 1).Canari().Entier(r.Ident).Octet(OCRAMR_Utilisateur).Octet(DiagOrdreHebdo).Octet(0);
  image.Entier(Ident(Source->Professeurs, Ecole.Martin)).Entier(Ident(Source->Matieres, Ecole.Maths));
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationAssouplissementMatiereRessource(), *Cible,
                                                           u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const auto lu = LireAssouplissement(r.Ident);
  EXPECT_EQ(lu.OrigineCreation, OCRAMR_Utilisateur);
  EXPECT_EQ(lu.Diagnostic, DiagOrdreHebdo);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(lu.NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Martin));
  EXPECT_NE(lu.NumeroRessource, Ecole.Martin);
  EXPECT_EQ(lu.NumeroMatiere, Homologue(Source->Matieres, Cible->Matieres, Ecole.Maths));
}

TEST_F(NetTableFenAssouplissement, AKindOutOfRangeGivesNoResource)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationAssouplissementMatiereRessource(), *Cible,
                                                           u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(OCRAMR_Utilisateur).Octet(DiagOrdreHebdo).Octet(5);
  image.Entier(Ident(Source->Professeurs, Ecole.Martin)).Entier(Ident(Source->Matieres, Ecole.Maths));
  AttendreErreursStockees(LireSectionStockee(*lecture, image.Octets()), {u"Ressource inexistante - IDENT = "});
  EXPECT_EQ(LireAssouplissement(1).NumeroRessource, 0u);
}

TEST_F(NetTableFenAssouplissement, OldTimetableBasesRecogniseTheEmptyRelaxationByItsValues)
{
  TNetXi* netXi = Instancier(InstanciateurRelationAssouplissementMatiereRessource(), *Cible, cProduitORVO,
                             TypeVersion{19});
  ASSERT_NE(netXi, nullptr);
  const Cardinal classeVide = Ident(Cible->Classes, Cible->Classes->ClasseVide());
  const Cardinal matiereVide = Ident(Cible->Matieres, Cible->Matieres->MatiereVide());
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Octet(DiagAucun).Octet(2).Entier(classeVide).Entier(matiereVide);
  image.Canari().Entier(2).Octet(DiagAucun).Octet(0).Entier(Ident(Source->Professeurs, Ecole.Martin));
  image.Entier(matiereVide);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  EXPECT_EQ(LireAssouplissement(1).OrigineCreation, OCRAMR_Vide);
  EXPECT_EQ(LireAssouplissement(2).OrigineCreation, OCRAMR_Utilisateur);
  // The section's initial row is the one read.
  EXPECT_EQ(Cible->Assouplissements->ArticleParDefaut(), Cible->Assouplissements->NumeroDepuisIdent(1));
  EXPECT_EQ(Cible->Assouplissements->NbArticles(), 2);
}

TEST_F(NetTableFenAssouplissement, TheEmptyRelaxationIsMadeOnlyWhenNotLookingUp)
{
  Instancier(InstanciateurRelationAssouplissementMatiereRessource(), *Cible, cProduitFenmor, TypeVersion{22});
  TXiRelationAssouplissementMatiereRessource* t = Cible->Assouplissements;
  Cible->CreerArticlesInitiaux(&TXiRelationAssouplissementMatiereRessource::InfoClasse, true);
  EXPECT_EQ(t->NbArticles(), 0);
  EXPECT_EQ(t->ArticleParDefaut(), 0u);

  Cible->CreerArticlesInitiaux(&TXiRelationAssouplissementMatiereRessource::InfoClasse, false);
  const Cardinal vide = t->ArticleParDefaut();
  ASSERT_NE(vide, 0u);
  const auto& r = *t->Contenu(vide);
  EXPECT_EQ(r.OrigineCreation, OCRAMR_Vide);
  EXPECT_TRUE(t->EstRelationVide(r));
  Cible->CreerArticlesInitiaux(&TXiRelationAssouplissementMatiereRessource::InfoClasse, false);
  EXPECT_EQ(t->NbArticles(), 1);
}

TEST_F(NetTableFenAssouplissement, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurRelationAssouplissementMatiereRessource(),
                {{cProduitORVO, TypeVersion{19, 9}, u"TNetRelationAssouplissementMatiereRessourceORVOAvantFenmor"},
                 {cProduitORVO, TypeVersion{20}, u"TNetRelationAssouplissementMatiereRessource"},
                 {cProduitFenmor, TypeVersion{19}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationAssouplissementMatiereRessource"},
                 {cProduitDalmire, TypeVersion{19}, u""},
                 {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetRelationAssouplissementMatiereRessource"}});
}
} // namespace
