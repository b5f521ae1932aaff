#include "datamodel/resources/Professeur.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class Professeur : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiProfesseur* Table = Base->Professeurs;
};

TEST_F(Professeur, PlaceholdersExistAreProtectedAndLeftOutOfRealTeachers)
{
  const Cardinal vide = Table->ProfesseurVide();
  const Cardinal nonDesigne = Table->ProfesseurNonDesigne();
  ASSERT_NE(vide, 0u);
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_EQ(Table->ProfesseurDeNomPrenom(u"", u""), vide);
  EXPECT_EQ(Table->ValeurChamp(nonDesigne, &TypeProfesseur::NombreDOccurences), 300);
  for (Cardinal reserve : {vide, nonDesigne})
  {
    EXPECT_FALSE(Table->ModificationAutorisee(reserve));
    EXPECT_FALSE(Table->SuppressionAutorisee(reserve));
    EXPECT_FALSE(Table->EstProfesseurReel(reserve));
    EXPECT_FALSE(Table->SetEstExtrait(reserve, true));
  }
  EXPECT_TRUE(Table->SuppressionAutorisee(9999)) << "a number without a row";

  const Cardinal dupont = Base->CreerProfesseur(u"Dupont", u"Marie");
  const Cardinal alain = Base->CreerProfesseur(u"Alain", u"Paul");
  EXPECT_EQ(Table->NombreProfesseursReserves(), 2);
  EXPECT_EQ(Table->NombreProfesseursReels(), 2);
  EXPECT_EQ(Table->ProfesseursReelsParNom(), (TCardinalDynArray{alain, dupont}));
  EXPECT_TRUE(Table->SetEstExtraitTous(true));
  EXPECT_EQ(Table->ProfesseursExtraits(), (TCardinalDynArray{dupont, alain}));
  EXPECT_FALSE(Table->SetEstExtrait(dupont, true)) << "already stored";
  EXPECT_FALSE(Table->SetEstExtraitTous(true));

  // Re-running the managers finds the placeholders instead of doubling them.
  const Integer avant = Table->NbArticles();
  Base->CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Table->NbArticles(), avant);
  EXPECT_EQ(Table->ProfesseurVide(), vide);
}

TEST_F(Professeur, PlaceholdersNeverCarryAPassword)
{
  for (Cardinal reserve : {Table->ProfesseurVide(), Table->ProfesseurNonDesigne()})
  {
    const TypeProfesseur* p = Table->Contenu(reserve);
    ASSERT_NE(p, nullptr);
    for (Cardinal auth : {p->NumeroAuthentifiant, p->NumeroAuthentifiantENT, p->NumeroAuthentifiantQuorvel})
    {
      const TypeAuthentifiant* a = Base->Authentifiants->Contenu(auth);
      ASSERT_NE(a, nullptr);
      EXPECT_TRUE(a->MotDePasse.ValeurChiffree().empty());
    }
    EXPECT_NE(p->NumeroContraintes, 0u);
  }
}

TEST_F(Professeur, NewRecordDefaults)
{
  const TypeProfesseur p = Table->ContenuParDefaut();
  EXPECT_EQ(p.NombreDOccurences, 1);
  EXPECT_EQ(p.MaxHeuresServices, TypeDuree(1.0 / 24));
  EXPECT_EQ(p.QuotiteService, TypeDuree(18.0 / 24));
  EXPECT_EQ(p.NumeroStatut, Base->Statuts->StatutPredefini(OCST_Pre_Definitif));
  EXPECT_NE(p.NumeroStatut, 0u);
  EXPECT_EQ(p.NumeroMatierePref, Base->Matieres->MatiereVide());
  EXPECT_EQ(p.NumeroAutorisation, Base->Autorisations->ProfilPredefini1());
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_EQ(p.Support, TypeSupport::Principal);
}

TEST_F(Professeur, EngineRefusesMissingMandatoryReferencesAndDuplicates)
{
  TypeProfesseur p = Table->ContenuParDefaut();
  p.Nom = u"Sans";
  EXPECT_THROW(Table->Creer(p), EOperationImpossibleCS) << "no credentials nor constraints";
  Base->CreerProfesseur(u"Martin");
  EXPECT_THROW(Base->CreerProfesseur(u"Martin"), EOperationImpossibleCS);
  EXPECT_THROW(Base->Statuts->Supprimer(Base->Statuts->StatutParDefaut()), EOperationImpossibleCS);
}

TEST_F(Professeur, PhotoBelongsToOneTeacher)
{
  TypeFichierExterne f{};
  f.Nom = u"photo.jpg";
  const Cardinal photo = Base->FichiersExternes->Creer(f);
  const Cardinal a = Base->CreerProfesseur(u"A");
  const Cardinal b = Base->CreerProfesseur(u"B");
  TypeProfesseur p{};
  ASSERT_TRUE(Table->ChercherArticle(a, p));
  p.NumeroFichierExternePhoto = photo;
  Table->Modifier(a, p);
  EXPECT_EQ(Table->PhotoDuProfesseur(a), photo);
  ASSERT_TRUE(Table->ChercherArticle(b, p));
  p.NumeroFichierExternePhoto = photo;
  EXPECT_THROW(Table->Modifier(b, p), EOperationImpossibleCS);
}

TEST_F(Professeur, PerTeacherQuestions)
{
  TypeVille v{};
  v.Nom = u"Lyon";
  const Cardinal lyon = Base->Villes->Creer(v);
  TypeCoordonnees c = Base->Coordonnees->ContenuParDefaut();
  c.NumeroVille = lyon;
  c.NumeroPays = 33;
  c.Email = u"   ";
  c.EmailAutorise = true;
  const Cardinal coordonnees = Base->Coordonnees->Creer(c);

  const Cardinal prof = Base->CreerProfesseur(u"Durand");
  TypeProfesseur p{};
  ASSERT_TRUE(Table->ChercherArticle(prof, p));
  p.NumeroCoordonnees = coordonnees;
  p.NombreDOccurences = 2;
  p.RemplacantPotentiel = true;
  Table->Modifier(prof, p);

  EXPECT_TRUE(Table->AOccurrencesMultiples(prof));
  EXPECT_FALSE(Table->AOccurrencesMultiples(Table->ProfesseurVide()));
  EXPECT_FALSE(Table->AOccurrencesMultiples(9999));
  EXPECT_TRUE(Table->EstRemplacantPotentiel(prof));
  EXPECT_EQ(Table->VilleDuProfesseur(prof), lyon);
  EXPECT_EQ(Table->PaysDuProfesseur(prof), 33u);
  EXPECT_FALSE(Table->AEmail(prof)) << "spaces only";
  EXPECT_TRUE(Table->RecoitInfosGeneralesParEmail(prof));
  EXPECT_FALSE(Table->RecoitInfosParentParEmail(prof));
  EXPECT_EQ(Table->ProfesseursDeLaVille(lyon), TCardinalDynArray{prof});
  EXPECT_EQ(Table->NombreProfesseursDeLaVille(lyon + 1), 0);
  EXPECT_EQ(Table->ProfesseursDeCoordonnees(coordonnees), TCardinalDynArray{prof});
  EXPECT_EQ(Table->ProfesseursDeStatut(Base->Statuts->StatutParDefaut()).size(), 3u) << "placeholders included";
  EXPECT_EQ(Table->AutorisationDuProfesseur(9999), Base->Autorisations->ProfilPredefini1());
  EXPECT_NE(Table->AutorisationDuProfesseur(9999), 0u);
  EXPECT_EQ(Table->EtatNubrelDuProfesseur(prof), ENB_DemandeCreation);
}
} // namespace
