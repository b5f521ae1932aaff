#include "datamodel/stored/tables/NetTableFen_RelationGroupeComposante.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenRelationGroupeComposante : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseEcoleEssai>();
    Cible = CreerPossede<TBaseEcoleEssai>();
    for (TBaseEcoleEssai* base : {Source.get(), Cible.get()})
    {
      Classe = base->CreerClasse(u"6A");
      Partie = base->CreerPartie(base->CreerPartition(Classe, u"Demi-groupes"), u"6A1");
      Groupe = base->CreerGroupe(u"Latin");
    }
  }

  Cardinal Ident(TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->IdentDepuisNumero(ANumero); }

  Possede<TBaseEcoleEssai> Source;
  Possede<TBaseEcoleEssai> Cible;
  Cardinal Classe = 0;
  Cardinal Partie = 0;
  Cardinal Groupe = 0;
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenRelationGroupeComposante, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  Source->CreerComposante(Groupe, TypeGenreRessource::Classe, Classe);
  Source->CreerComposante(Groupe, TypeGenreRessource::PartieDivision, Partie);
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Entier(Ident(Source->Groupes, Groupe)).Entier(Ident(Source->Classes, Classe));
  image.Octet(Byte(TypeGenreRessource::Classe));
  image.Canari().Entier(2).Entier(Ident(Source->Groupes, Groupe)).Entier(Ident(Source->Parties, Partie));
  image.Octet(Byte(TypeGenreRessource::PartieDivision));
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationGroupeComposante(), *Source,
                                                            u"RELATIONGROUPECOMPOSANTE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionRelationGroupeComposante(), *Source,
                                     DispositionRelationGroupeComposante(), *Cible, u"RELATIONGROUPECOMPOSANTE"),
            u"");
  EXPECT_TRUE(Cible->Composantes->EstComposanteDuGroupe(Groupe, TypeGenreRessource::Classe, Classe));
  EXPECT_TRUE(Cible->Composantes->EstComposanteDuGroupe(Groupe, TypeGenreRessource::PartieDivision, Partie));
}

TEST_F(NetTableFenRelationGroupeComposante, AnyKindButClassIsLookedUpAmongTheParts)
{
  // The part's ident under the kind Salle; the class's ident under the
  // kind Classe.
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Entier(Ident(Cible->Groupes, Groupe)).Entier(Ident(Cible->Parties, Partie));
  image.Octet(Byte(TypeGenreRessource::Salle));
  image.Canari().Entier(2).Entier(0).Entier(0).Octet(Byte(TypeGenreRessource::Classe));
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationGroupeComposante(), *Cible,
                                                           u"RELATIONGROUPECOMPOSANTE");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  TypeRelationGroupeComposante r;
  ASSERT_TRUE(Cible->Composantes->ChercherArticle(Cible->Composantes->NumeroDepuisIdent(1), r));
  EXPECT_EQ(r.GenreComposante, TypeGenreRessource::Salle);
  EXPECT_EQ(r.NumeroComposante, Partie);
  // Both references are required.
  for (const char16_t* attendu :
       {u"Article inexistant TXiGroupe - IDENT = 0", u"Article inexistant TXiClasse - IDENT = 0"})
    EXPECT_NE(erreurs.find(attendu), String::npos) << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(erreurs);
}
} // namespace
