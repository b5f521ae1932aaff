#include "datamodel/resources/Service.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
// A teacher of maths to a class, a group, and the group within the class,
// with sub-services under the group's service.
class Service : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiService* Table = Base->Services;
  Cardinal Prof = Base->CreerProfesseur(u"Martin");
  Cardinal Prof2 = Base->CreerProfesseur(u"Bernard");
  Cardinal Maths = Base->CreerMatiere(u"Maths");
  Cardinal Classe = Base->CreerClasse(u"6A");
  Cardinal Groupe = Base->CreerGroupe(u"G1");

  Cardinal CreerSousMatiere(const String& ALibelle)
  {
    TypeSousMatiere s{0, ALibelle, Maths};
    return Base->SousMatieres->Creer(s);
  }
  // A root unless a parent is given.
  Cardinal Creer(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf,
                 Cardinal APere = 0, Boolean ACoEnseignement = false)
  {
    TypeService s = Table->ContenuParDefaut();
    s.GenreService = AGenre;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProf;
    s.EstEnCoEnseignement = ACoEnseignement;
    s.IdentServicePere = APere != 0 ? Table->IdentDepuisNumero(APere) : 0;
    const Cardinal numero = Table->Creer(s);
    if (APere == 0)
    {
      // A root holds its own ident as its parent's.
      RendreRacine(numero);
    }
    return numero;
  }
  void RendreRacine(Cardinal ANumero)
  {
    TypeService s{};
    Table->ChercherArticle(ANumero, s);
    s.IdentServicePere = s.Ident;
    Table->Modifier(ANumero, s);
  }
};

TEST_F(Service, NewRecordTakesTheConfigurationOptions)
{
  Base->OptionsService.AfficherSousMatiere = true;
  Base->OptionsService.AfficherMatiereProfSurMemeLigne = true;
  const TypeService s = Table->ContenuParDefaut();
  EXPECT_EQ(s.GenreService, GS_Matiere);
  EXPECT_TRUE(s.Visible);
  EXPECT_TRUE(s.VisibleDansReleve);
  EXPECT_TRUE(s.AfficherProfResponsable);
  EXPECT_EQ(s.OrdreDansReleve, 0xFFFFFFFFu);
  EXPECT_TRUE(s.AfficherSousMatiere);
  EXPECT_TRUE(s.AfficherMatiereProfSurMemeLigne);
  EXPECT_FALSE(s.AvecMoyenneMatiere);
}

TEST_F(Service, ReferencesAndUniqueKey)
{
  const Cardinal s = Creer(GS_Matiere, Maths, Classe, 0, Prof);
  EXPECT_THROW(Creer(GS_Matiere, Maths, Classe, 0, Prof), EOperationImpossibleCS);
  EXPECT_THROW(Creer(GS_Matiere, Maths, Classe, 0, 0), EOperationImpossibleCS) << "no teacher";
  EXPECT_THROW(Creer(GS_SousMatiere, Maths, Classe, 0, Prof), EOperationImpossibleCS)
    << "a sub-service's subject is a sub-subject: Maths is none";
  EXPECT_THROW(Base->Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Table->ServiceDeCle(GS_Matiere, Maths, Classe, 0, Prof), s);
}

TEST_F(Service, ResourcesAndClassAndGroupLists)
{
  const Cardinal deClasse = Creer(GS_Matiere, Maths, Classe, 0, Prof);
  const Cardinal deGroupe = Creer(GS_Matiere, Maths, 0, Groupe, Prof);
  const Cardinal groupeDansClasse = Creer(GS_Matiere, Maths, Classe, Groupe, Prof);
  TypeGenreRessource genre{};
  Cardinal ressource = 0;
  EXPECT_TRUE(Table->RessourceDuService(groupeDansClasse, genre, ressource));
  EXPECT_EQ(genre, TypeGenreRessource::Groupe);
  EXPECT_EQ(ressource, Groupe);
  EXPECT_FALSE(Table->RessourceDuService(9999, genre, ressource));
  EXPECT_EQ(genre, TypeGenreRessource::Classe);
  EXPECT_EQ(ressource, 0u);
  EXPECT_EQ(Table->RessourceDuServiceDeGenre(groupeDansClasse, TypeGenreRessource::Salle), 0u);

  EXPECT_EQ(Table->ServicesDeLaClasse(Classe, false), TCardinalDynArray{deClasse});
  EXPECT_EQ(Table->ServicesDeLaClasse(Classe, true), (TCardinalDynArray{deClasse, groupeDansClasse}));
  EXPECT_EQ(Table->ServicesDuGroupe(Groupe, false), TCardinalDynArray{deGroupe});
  EXPECT_EQ(Table->ServicesDuGroupeDansLaClasse(Groupe, Classe, false), TCardinalDynArray{groupeDansClasse});
  EXPECT_EQ(Table->ServiceDeGroupeSansClasse(groupeDansClasse), deGroupe);
  EXPECT_EQ(Table->ServiceDeGroupeSansClasse(deClasse), 0u);
  EXPECT_EQ(Table->ServicesDuProfesseur(Prof).size(), 3u);
  EXPECT_EQ(Table->MatieresDuGroupe(Groupe), TCardinalDynArray{Maths});
  EXPECT_TRUE(Table->EstServiceDeGroupeDansClasse(groupeDansClasse));
  EXPECT_TRUE(Table->EstServiceSansClasse(deGroupe));
}

TEST_F(Service, HierarchyCoTeachingAndGrouping)
{
  const Cardinal algebre = CreerSousMatiere(u"Algèbre");
  const Cardinal geometrie = CreerSousMatiere(u"Géométrie");
  const Cardinal racine = Creer(GS_Matiere, Maths, 0, Groupe, Prof, 0, true);
  const Cardinal sous1 = Creer(GS_SousMatiere, algebre, 0, Groupe, Prof, racine);
  const Cardinal sous2 = Creer(GS_SousMatiere, geometrie, 0, Groupe, Prof2, racine);
  const Cardinal fils = Creer(GS_Matiere, Maths, 0, Groupe, Prof2, racine);

  EXPECT_FALSE(Table->AUnPere(racine));
  EXPECT_TRUE(Table->AUnPere(sous1));
  EXPECT_EQ(Table->ServicePere(sous1), racine);
  EXPECT_EQ(Table->ServiceAncetre(sous1), racine);
  EXPECT_EQ(Table->SousServices(racine), TCardinalDynArray{fils}) << "same kind, never itself";
  EXPECT_EQ(Table->SousServicesDuService(racine), (TCardinalDynArray{sous1, sous2}));
  EXPECT_EQ(Table->ServicesDependants(racine), (TCardinalDynArray{sous1, sous2, fils}));
  EXPECT_EQ(Table->SousServicesDuProfesseur(racine, Prof2), TCardinalDynArray{sous2});
  EXPECT_EQ(Table->MatiereDuService(sous2), Maths) << "the mother subject of the sub-subject";
  EXPECT_TRUE(Table->EstEnCoEnseignementEffectif(sous2));
  EXPECT_TRUE(Table->EstProfesseurCoEnseignant(sous2, Prof2));
  EXPECT_EQ(Table->ProfesseursCoEnseignants(racine, false), TCardinalDynArray{Prof2});
  EXPECT_EQ(Table->ProfesseursCoEnseignants(racine, true), (TCardinalDynArray{Prof, Prof2}));
  EXPECT_EQ(Table->ProfesseursDuService(sous1), (TCardinalDynArray{Prof, Prof2}));

  Cardinal ordre = 1, surMatiere = 1, dansRegroupement = 1;
  EXPECT_FALSE(Table->RegroupementDuService(racine, ordre, surMatiere, dansRegroupement)) << "no class";
  EXPECT_EQ(ordre + surMatiere + dansRegroupement, 0u);

  // The same teaching for one class of the group finds its sub-services
  // through the group's.
  const Cardinal dansClasse = Creer(GS_Matiere, Maths, Classe, Groupe, Prof);
  const Cardinal sousDansClasse = Creer(GS_SousMatiere, algebre, Classe, Groupe, Prof, sous1);
  EXPECT_EQ(Table->SousServicesDuService(dansClasse), TCardinalDynArray{sousDansClasse});
  TypeService s{};
  ASSERT_TRUE(Table->ChercherArticle(dansClasse, s));
  s.OrdreRegroupement = 3;
  s.OrdreDansRegroupement = 4;
  Table->Modifier(dansClasse, s);
  EXPECT_TRUE(Table->RegroupementDuService(sousDansClasse, ordre, surMatiere, dansRegroupement));
  EXPECT_EQ(ordre, 3u);
  EXPECT_EQ(dansRegroupement, 4u);
}
} // namespace
