#include "datamodel/stored/tables/NetTableFen_RelationSalles.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
using NetTableFenRelationSalles = TEcoleStockeeEssai;

TEST_F(NetTableFenRelationSalles, LinksAreWrittenAsTheirImageAndReadBackEvenFromAGroupToItself)
{
  TXiRelationSalles* t = Source->RelationsSalles;
  GarderSeulement(t, {});
  TypeRelationSalles r;
  r.NumeroGroupe = Ecole.Labos;
  r.NumeroSalle = Ecole.S101;
  r.PrioriteSalle = 3;
  t->Creer(r);
  r.Ident = 0;
  r.NumeroSalle = Ecole.Labos;
  r.PrioriteSalle = 1;
  t->Creer(r);
  ASSERT_EQ(t->NbArticles(), 2);
  Reporter<TypeSalle>(Source->Salles, Cible->Salles, {Ecole.S101, Ecole.Labos});

  const auto ident = [&](Cardinal ASalle) { return Source->Salles->IdentDepuisNumero(ASalle); };
  TImageSectionStockee image;
  image.Entete(t->DernierIdent(), 2);
  for (Cardinal n : t->NumerosOrdreIdent())
  {
    const TypeRelationSalles& c = *t->Contenu(n);
    image.Canari().Entier(c.Ident).Entier(ident(c.NumeroGroupe)).Entier(ident(c.NumeroSalle)).Entier(c.PrioriteSalle);
  }
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationSalles(), *Source, u"RELATIONSALLES");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationSalles(), *Cible, u"RELATIONSALLES");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const Cardinal labos = Homologue(Source->Salles, Cible->Salles, Ecole.Labos);
  const Cardinal s101 = Homologue(Source->Salles, Cible->Salles, Ecole.S101);
  ASSERT_NE(labos, Ecole.Labos);
  const Cardinal lien = Cible->RelationsSalles->RelationDeGroupeEtSalle(labos, s101);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(Cible->RelationsSalles->Contenu(lien)->PrioriteSalle, 3u);
  const Cardinal boucle = Cible->RelationsSalles->RelationDeGroupeEtSalle(labos, labos);
  ASSERT_NE(boucle, 0u);
  EXPECT_EQ(Cible->RelationsSalles->Contenu(boucle)->PrioriteSalle, 1u);
}

TEST_F(NetTableFenRelationSalles, TheLinksAreStoredFromTheirMinimumVersion)
{
  VerifierChoix(InstanciateurRelationSalles(), {{cProduitFenmor, TypeVersion{19}, u""},
                                                {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationSalles"},
                                                {cProduitDalmire, TypeVersion{11}, u""},
                                                {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetRelationSalles"},
                                                {cProduitORVO, TypeVersion{9}, u"TNetRelationSalles"}});
}
} // namespace
