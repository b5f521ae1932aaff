#include "datamodel/resources/Personnel.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class Personnel : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiPersonnel* Table = Base->Personnels;

  Cardinal CreerFonction(const String& ANom, TypeGenreFonctionPersonnel AGenre)
  {
    TypeFonctionPersonnel f{0, ANom, AGenre};
    return Base->FonctionsPersonnel->Creer(f);
  }
  Cardinal Creer(const String& ANom, Cardinal AFonction, Cardinal ACoordonnees = 0)
  {
    TypePersonnel p = Table->ContenuParDefaut();
    p.Nom = ANom;
    p.NumeroFonction = AFonction;
    p.NumeroCoordonnees = ACoordonnees;
    p.DestinataireInfosParent = true;
    TypeAuthentifiant a{};
    p.NumeroAuthentifiant = Base->Authentifiants->Creer(a);
    p.NumeroAuthentifiantENT = p.NumeroAuthentifiant;
    return Table->Creer(p);
  }
};

TEST_F(Personnel, PredefinedRowsByOrigin)
{
  const Cardinal cpe = Table->PersonnelPredefini(OCPe_Expl_CPE);
  ASSERT_NE(cpe, 0u);
  EXPECT_EQ(Table->ValeurChamp(cpe, &TypePersonnel::Nom), u"CPE");
  EXPECT_EQ(Table->PersonnelPredefini(OCPe_Utilisateur), 0u);
  EXPECT_TRUE(Table->SuppressionAutorisee(cpe)) << "the staff table protects no row";
  EXPECT_EQ(Table->LireAuthentifiant(cpe).MotDePasse.ValeurChiffree(), TBytes{}) << "no password given";
  const Integer avant = Table->NbArticles();
  Base->CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Table->NbArticles(), avant);
  EXPECT_EQ(Table->ContenuParDefaut().NumeroAutorisation, Base->AutorisationsPersonnel->ProfilParDefaut());
}

TEST_F(Personnel, ParentInformationNeedsAnAdmittedFunctionAndEmailPermission)
{
  TypeCoordonnees c = Base->Coordonnees->ContenuParDefaut();
  c.EmailAutorise = false;
  c.Email = u"a@b.fr";
  const Cardinal sansEmail = Base->Coordonnees->Creer(c);
  const struct
  {
    TypeGenreFonctionPersonnel Genre;
    Boolean Admis;
  } cas[] = {{FP_Aucune, false},       {FP_Direction, true},    {FP_VieScolaire, true},
             {FP_Administratif, true}, {FP_Encadrement, false}, {FP_Autre, true}};
  Integer i = 0;
  for (const auto& c : cas)
  {
    const String nom = u"P" + String(1, static_cast<char16_t>(u'0' + i++));
    const Cardinal p = Creer(nom, CreerFonction(nom, c.Genre), sansEmail);
    EXPECT_EQ(Table->EstDestinataireInfosParent(p), c.Admis) << i;
    EXPECT_FALSE(Table->RecoitInfosGeneralesParEmail(p)) << "e-mail not allowed";
    EXPECT_TRUE(Table->AEmail(p));
  }
  EXPECT_FALSE(Table->EstDestinataireInfosParent(Creer(u"Sans fonction", 0)));
}

TEST_F(Personnel, FollowedClassesByLevel)
{
  TypeNiveau n = Base->Niveaux->ContenuParDefaut();
  n.Libelle = u"N1";
  const Cardinal l1 = Base->Niveaux->Creer(n);
  n.Libelle = u"N2";
  const Cardinal l2 = Base->Niveaux->Creer(n);
  const Cardinal a1 = Base->CreerClasse(u"A1", l1);
  const Cardinal b1 = Base->CreerClasse(u"B1", l1);
  const Cardinal a2 = Base->CreerClasse(u"A2", l2);
  Base->CreerClasse(u"B2", l2);
  const Cardinal p = Creer(u"Suivi", 0);
  TXiRelationPersonnelRessource* r = Base->RelationsPersonnel;
  for (Cardinal classe : {a1, b1, a2})
  {
    TypeRelationPersonnelRessource rel{0, p, TypeGenreRessource::Classe, classe};
    r->Creer(rel);
  }
  TypeRelationPersonnelRessource doublon{0, p, TypeGenreRessource::Classe, a1};
  EXPECT_THROW(r->Creer(doublon), EOperationImpossibleCS);
  TypeRelationPersonnelRessource pendante{0, p, TypeGenreRessource::Groupe, 9999};
  EXPECT_THROW(r->Creer(pendante), EOperationImpossibleCS) << "no such group";

  TCardinalDynArray niveaux, classes;
  r->NiveauxEtClassesDuPersonnel(p, niveaux, classes);
  EXPECT_EQ(niveaux, TCardinalDynArray{l1});
  EXPECT_EQ(classes, TCardinalDynArray{a2});
  EXPECT_EQ(r->RessourcesDuPersonnel(p, TypeGenreRessource::Classe), (TCardinalDynArray{a1, b1, a2}));
  EXPECT_NE(r->RelationDePersonnelEtRessource(p, TypeGenreRessource::Classe, b1), 0u);
  EXPECT_EQ(r->RelationsDeLaRessource(a2, TypeGenreRessource::Classe).size(), 1u);
}
} // namespace
