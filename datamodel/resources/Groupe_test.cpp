#include "datamodel/resources/Groupe.h"

#include "datamodel/resources/BaseProfesseurs_test.h"
#include "datamodel/resources/RelationGroupeComposante.h"

#include <gtest/gtest.h>

namespace {
class Groupe : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiGroupe* Table = Base->Groupes;

  Cardinal CreerNoms(const String& AOrvo, const String& ADalmire)
  {
    TypeGroupe g = Table->ContenuParDefaut();
    g.NomORVO = AOrvo;
    g.NomDALMIRE = ADalmire;
    return Table->Creer(g);
  }
  // The candidates the grades product's naming tries for ABase with one
  // filler and one prefix, in order.
  static std::vector<String> Candidats(const String& ABase, char16_t ARemplissage, const String& APrefixe)
  {
    std::vector<String> candidats;
    String c = APrefixe + ABase.substr(0, 20 - APrefixe.size());
    for (int i = 0; i <= 20; ++i)
    {
      candidats.push_back(c);
      c = ARemplissage + c.substr(0, 19);
    }
    return candidats;
  }
};

TEST_F(Groupe, EmptyGroupDefaultsAndUniqueNames)
{
  const Cardinal vide = Table->GroupeVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Table->GroupeDOrigine(OCGr_Vide), vide);
  EXPECT_EQ(Table->NomDuGroupe(vide, true), u"");
  EXPECT_FALSE(Table->ModificationAutorisee(vide));
  EXPECT_FALSE(Table->SuppressionAutorisee(vide));
  EXPECT_FALSE(Table->ModifierEstExtrait(vide, true));

  const TypeGroupe d = Table->ContenuParDefaut();
  EXPECT_EQ(d.NumeroContrat, Base->Contrats->ContratVide());
  EXPECT_NE(d.NumeroContrat, 0u);
  EXPECT_EQ(d.GenreNotation, Semestrielle);
  EXPECT_TRUE(d.Visible);

  const Cardinal g1 = CreerNoms(u"G1", u"DL1");
  EXPECT_EQ(Table->GroupeDeNom(u"G1"), g1);
  EXPECT_EQ(Table->GroupeDeNomDalmire(u"DL1"), g1);
  EXPECT_EQ(Table->NomDuGroupe(g1, false), u"DL1");
  EXPECT_EQ(Table->GroupeDOrigine(OCGr_Utilisateur), 0u) << "even with user groups";
  EXPECT_EQ(Table->GroupeDOrigine(OCGr_Hist_ConservationNotesDL), 0u);
  EXPECT_THROW(CreerNoms(u"G1", u"DL2"), EOperationImpossibleCS);
  EXPECT_THROW(CreerNoms(u"G2", u"DL1"), EOperationImpossibleCS);
  TypeGroupe g = Table->ContenuParDefaut();
  g.NomORVO = u"G3";
  g.NomDALMIRE = u"DL3";
  g.OrigineCreation = OCGr_Vide;
  EXPECT_THROW(Table->Creer(g), EOperationImpossibleCS) << "a second empty group";

  EXPECT_EQ(Table->GroupesVisibles(), (TCardinalDynArray{g1}));
  EXPECT_TRUE(Table->ModifierEstExtrait(g1, true));
  EXPECT_EQ(Table->NombreGroupesVisiblesExtraits(), 1);

  struct Cas
  {
    Cardinal Effectif;
    const char16_t* Texte;
  } const cas[] = {{0, u"-"}, {28, u"28"}};
  for (const Cas& k : cas)
  {
    Table->ChercherArticle(g1, g);
    g.Effectif = k.Effectif;
    ASSERT_TRUE(Table->ModifierArticle(g1, g));
    EXPECT_EQ(Table->EffectifDuGroupeEnTexte(g1), k.Texte);
  }
  EXPECT_EQ(Table->EffectifDuGroupeEnTexte(999), u"");
}

TEST_F(Groupe, NameInThisProductIsPushedBehindUnderscores)
{
  EXPECT_EQ(Table->NomOrvoUnique(u"B", 0), u"B");
  const Cardinal b = CreerNoms(u"B", u"1");
  EXPECT_EQ(Table->NomOrvoUnique(u"B", 0), u"_B");
  EXPECT_EQ(Table->NomOrvoUnique(u"B", b), u"B") << "the group's own name is free for it";
  CreerNoms(u"_B", u"2");
  EXPECT_EQ(Table->NomOrvoUnique(u"B", 0), u"__B");
  EXPECT_EQ(Table->NomOrvoUnique(u"b", 0), u"__b") << "held without regard to case, as the index holds it";
  const String nom = Table->NomOrvoUnique(u"B", 0);
  EXPECT_NE(CreerNoms(nom, u"3"), 0u);
}

TEST_F(Groupe, NameInTheGradesProductEndsOnManyClashes)
{
  const String longue = u"ABCDEFGHIJKLMNOPQRSTUVWXY";
  EXPECT_EQ(Table->NomDalmireUnique(longue, 0), u"ABCDEFGHIJKLMNOPQRST");

  // Every candidate with "_" held: the empty prefix down to twenty "_",
  // then each digit prefix until only fillers are left.
  Integer n = 0;
  auto tenir = [&](const std::vector<String>& ACandidats) {
    for (const String& c : ACandidats)
      if (Table->GroupeDeNomDalmire(c) == 0)
        CreerNoms(u"G" + IntToStr(++n), c);
  };
  tenir(Candidats(u"B", u'_', u""));
  EXPECT_EQ(Table->NomDalmireUnique(u"B", 0), u"1B");
  for (char16_t chiffre = u'1'; chiffre <= u'9'; ++chiffre)
    tenir(Candidats(u"B", u'_', String(1, chiffre)));
  EXPECT_EQ(Table->NomDalmireUnique(u"B", 0), u"-B") << "then the same with '-'";

  // Every candidate held: the last one is answered, and the naming ends.
  tenir(Candidats(u"B", u'-', u""));
  for (char16_t chiffre = u'1'; chiffre <= u'9'; ++chiffre)
    tenir(Candidats(u"B", u'-', String(1, chiffre)));
  const String dernier = Table->NomDalmireUnique(u"B", 0);
  EXPECT_EQ(dernier, String(20, u'-'));
  EXPECT_NE(Table->GroupeDeNomDalmire(dernier), 0u) << "held: its creation would be refused";
}

class Composantes : public Groupe
{
protected:
  TXiRelationGroupeComposante* Relations = Base->Composantes;
  Cardinal ClasseA = Base->CreerClasse(u"6A");
  Cardinal ClasseB = Base->CreerClasse(u"6B");
  Cardinal Moities = Base->CreerPartition(ClasseA, u"Moitiés");
  Cardinal Gr1 = Base->CreerPartie(Moities, u"Gr1");
  Cardinal Gr2 = Base->CreerPartie(Moities, u"Gr2");
  Cardinal Latin = Base->CreerGroupe(u"Latin");
  Cardinal Options = Base->CreerGroupe(u"Options");
};

TEST_F(Composantes, GroupsWithComponents)
{
  Base->CreerComposante(Latin, TypeGenreRessource::PartieDivision, Gr1);
  Base->CreerComposante(Latin, TypeGenreRessource::Classe, ClasseB);
  EXPECT_TRUE(Relations->EstComposanteDuGroupe(Latin, TypeGenreRessource::Classe, ClasseB));
  EXPECT_FALSE(Relations->EstComposanteDuGroupe(Latin, TypeGenreRessource::Classe, ClasseA));
  EXPECT_EQ(Relations->ClassesDuGroupe(Latin).GetItems(), (TCardinalDynArray{ClasseA, ClasseB}));
  EXPECT_EQ(Relations->PartiesDuGroupeDansLaClasse(Latin, ClasseA), (TCardinalDynArray{Gr1}));
  EXPECT_TRUE(Relations->PartiesDeClassesDistinctes(Latin));
  EXPECT_EQ(Relations->NombreComposantesDuGroupe(Latin), 2);
  TypeListeGenreRessourceEtNumero liste;
  Relations->ListeComposantesDuGroupe(Latin, liste);
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste[0], GenreRessourceEtNumero(TypeGenreRessource::Classe, ClasseB)) << "by kind, then number";
  TypeListesRessources parGenre;
  Relations->ComposantesDuGroupeParGenre(Latin, parGenre);
  EXPECT_EQ(NbRessources(parGenre), 2);

  EXPECT_TRUE(Relations->GroupeSansComposante(Options));
  EXPECT_TRUE(Relations->PartiesDeClassesDistinctes(Options)) << "no part at all";
  EXPECT_FALSE(Relations->GroupesOntComposanteCommune(Latin, Options));
  Base->CreerComposante(Options, TypeGenreRessource::PartieDivision, Gr1);
  Base->CreerComposante(Options, TypeGenreRessource::PartieDivision, Gr2);
  EXPECT_FALSE(Relations->PartiesDeClassesDistinctes(Options)) << "two parts of 6A";
  EXPECT_TRUE(Relations->GroupesOntComposanteCommune(Latin, Options));
  EXPECT_EQ(Relations->GroupesDeLaComposante(TypeGenreRessource::PartieDivision, Gr1),
            (TCardinalDynArray{Latin, Options}));
  EXPECT_EQ(Relations->GroupesDesComposantes(TypeGenreRessource::PartieDivision, {Gr1, Gr2}).GetItems(),
            (TCardinalDynArray{Latin, Options}));
  EXPECT_TRUE(Relations->ComposanteEstDansUnGroupe(TypeGenreRessource::PartieDivision, Gr2));
  EXPECT_FALSE(Relations->ComposanteEstDansUnGroupe(TypeGenreRessource::Classe, ClasseA));
  EXPECT_THROW(Base->Parties->Supprimer(Gr2), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Table->Supprimer(Options), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Composantes, ComponentsWithinAllowedResources)
{
  const Cardinal prof = Base->CreerProfesseur(u"Martin");
  const Cardinal salle = Base->Salles->SalleVide();
  ASSERT_NE(salle, 0u);
  Base->CreerComposante(Options, TypeGenreRessource::Professeur, prof);
  Base->CreerComposante(Options, TypeGenreRessource::Salle, salle);
  TypeEnsemblesRessources autorisees;
  TypeEnsemblesRessources duGroupe;
  EXPECT_TRUE(Relations->ComposantesDuGroupeDansRessources(autorisees, Options, duGroupe))
    << "teachers and rooms are not asked for";
  EXPECT_EQ(NbRessources(duGroupe), 2);

  Base->CreerComposante(Latin, TypeGenreRessource::PartieDivision, Gr1);
  Base->CreerComposante(Latin, TypeGenreRessource::Classe, ClasseB);
  autorisees[static_cast<std::size_t>(TypeGenreRessource::Classe)].Add(ClasseB);
  EXPECT_FALSE(Relations->ComposantesDuGroupeDansRessources(autorisees, Latin, duGroupe)) << "Gr1 is not allowed";
  EXPECT_EQ(NbRessources(duGroupe), 4) << "added to, not emptied";
  autorisees[static_cast<std::size_t>(TypeGenreRessource::PartieDivision)].Add(Gr1);
  EXPECT_TRUE(Relations->ComposantesDuGroupeDansRessources(autorisees, Latin, duGroupe));
}

TEST_F(Composantes, RefusedComponents)
{
  Base->CreerComposante(Latin, TypeGenreRessource::Classe, ClasseA);
  struct Cas
  {
    const char* Quoi;
    Cardinal Groupe;
    TypeGenreRessource Genre;
    Cardinal Numero;
  } const cas[] = {
    {"the same component twice", Latin, TypeGenreRessource::Classe, ClasseA},
    {"a missing class", Latin, TypeGenreRessource::Classe, 999},
    {"a missing part", Latin, TypeGenreRessource::PartieDivision, 999},
    {"no component", Latin, TypeGenreRessource::Classe, 0},
    {"an unknown kind", Latin, static_cast<TypeGenreRessource>(7), ClasseA},
    {"the empty group", Table->GroupeVide(), TypeGenreRessource::Classe, ClasseB},
    {"no group", 0, TypeGenreRessource::Classe, ClasseB},
  };
  for (const Cas& k : cas)
    EXPECT_THROW(Base->CreerComposante(k.Groupe, k.Genre, k.Numero), EOperationImpossibleCS) << k.Quoi;
  EXPECT_EQ(Relations->NbArticles(), 1);
}
} // namespace
