#include "datamodel/stored/tables/NetTableFen_RelationPersonnelRessource.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenRelationPersonnelRessource : public ::testing::Test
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
      Personnel = base->CreerPersonnel(u"Dupont");
      Classe6A = base->CreerClasse(u"6A");
      Classe6B = base->CreerClasse(u"6B");
      Groupe = base->CreerGroupe(u"Latin");
    }
  }

  Cardinal Ident(TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->IdentDepuisNumero(ANumero); }

  TNetXi* Instancier(TBaseEcoleEssai& ABase, Byte AProduit, const TypeVersion& AVersion,
                     TDictionnaireConvertisseurs* AConvertisseurs)
  {
    TypeContexteInstanciation contexte = ContexteInstanciationEssai(ABase, AProduit, AVersion, Crees);
    contexte.Convertisseurs = AConvertisseurs;
    return ::Instancier(InstanciateurRelationPersonnelRessource(), contexte);
  }

  Possede<TBaseEcoleEssai> Source;
  Possede<TBaseEcoleEssai> Cible;
  Cardinal Personnel = 0;
  Cardinal Classe6A = 0;
  Cardinal Classe6B = 0;
  Cardinal Groupe = 0;
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenRelationPersonnelRessource, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeRelationPersonnelRessource a{0, Personnel, TypeGenreRessource::Classe, Classe6B};
  TypeRelationPersonnelRessource b{0, Personnel, TypeGenreRessource::Groupe, Groupe};
  Source->RelationsPersonnel->Creer(a);
  Source->RelationsPersonnel->Creer(b);
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Entier(Ident(Source->Personnels, Personnel)).Octet(Byte(TypeGenreRessource::Classe));
  image.Entier(Ident(Source->Classes, Classe6B));
  image.Canari().Entier(2).Entier(Ident(Source->Personnels, Personnel)).Octet(Byte(TypeGenreRessource::Groupe));
  image.Entier(Ident(Source->Groupes, Groupe));
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationPersonnelRessource(), *Source,
                                                            u"RELATIONPERSONNELRESSOURCE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionRelationPersonnelRessource(), *Source,
                                     DispositionRelationPersonnelRessource(), *Cible, u"RELATIONPERSONNELRESSOURCE"),
            u"");
  EXPECT_NE(Cible->RelationsPersonnel->RelationDePersonnelEtRessource(Personnel, TypeGenreRessource::Classe, Classe6B),
            0u);
  EXPECT_NE(Cible->RelationsPersonnel->RelationDePersonnelEtRessource(Personnel, TypeGenreRessource::Groupe, Groupe),
            0u);
}

TEST_F(NetTableFenRelationPersonnelRessource, AKindBeyondTheResourcesIsReportedNeverTranslated)
{
  // Kind 9, with the ident of a teacher: nothing must be bound to it.
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(Ident(Cible->Personnels, Personnel)).Octet(9);
  image.Entier(Ident(Cible->Professeurs, Cible->CreerProfesseur(u"Martin")));
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationPersonnelRessource(), *Cible,
                                                           u"RELATIONPERSONNELRESSOURCE");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Ressource inexistante"), String::npos) << ChaineVersUtf8(erreurs);
  const Cardinal n = Cible->RelationsPersonnel->NumeroDepuisIdent(1);
  if (n != 0)
  {
    EXPECT_EQ(Cible->RelationsPersonnel->ValeurChamp(n, &TypeRelationPersonnelRessource::NumeroRessource), 0u);
  }
}

TEST_F(NetTableFenRelationPersonnelRessource, BasesBefore21GiveEveryStaffMemberEveryClass)
{
  for (const auto& [produit, version, section, convertisseur] :
       {std::tuple{cProduitORVO, TypeVersion{19, 9}, false, true},
        std::tuple{cProduitDalmire, TypeVersion{20, 5}, true, true},
        std::tuple{cProduitFenmor, TypeVersion{21, 0, 0, 0}, true, false}})
  {
    Possede<TDictionnaireConvertisseurs> dictionnaire = CreerPossede<TDictionnaireConvertisseurs>();
    TNetXi* netXi = Instancier(*Cible, produit, version, dictionnaire.get());
    EXPECT_EQ(netXi != nullptr, section) << Integer(produit);
    EXPECT_EQ(dictionnaire->ContainsKey(u"RelationPersonnelRessourceAvant20"), convertisseur) << Integer(produit);
  }

  // A member who already follows 6B is sent the whole list; the empty
  // class is never given.
  const Cardinal autre = Cible->CreerPersonnel(u"Durand");
  TypeRelationPersonnelRessource existante{0, Personnel, TypeGenreRessource::Classe, Classe6B};
  Cible->RelationsPersonnel->Creer(existante);
  Possede<TDictionnaireConvertisseurs> dictionnaire = CreerPossede<TDictionnaireConvertisseurs>();
  Instancier(*Cible, cProduitFenmor, TypeVersion{20, 5}, dictionnaire.get());
  Intf<IErreur> erreur;
  dictionnaire->TraiterPostLecture(erreur);
  EXPECT_FALSE(erreur);
  for (const Cardinal personnel : Cible->Personnels->Numeros())
  {
    TCardinalDynArray classes = Cible->RelationsPersonnel->RessourcesDuPersonnel(personnel, TypeGenreRessource::Classe);
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (TCardinalDynArray{Classe6A, Classe6B})) << personnel;
  }
  EXPECT_EQ(Cible->RelationsPersonnel->RessourcesDuPersonnel(autre, TypeGenreRessource::Classe).size(), 2u);
}
} // namespace
