#include "datamodel/resources/Classe.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class Classe : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiClasse* Table = Base->Classes;

  TypeClasse Lire(Cardinal ANumero)
  {
    TypeClasse c{};
    Table->ChercherArticle(ANumero, c);
    return c;
  }
  void Ecrire(Cardinal ANumero, const TypeClasse& AContenu) { ASSERT_TRUE(Table->ModifierArticle(ANumero, AContenu)); }
};

TEST_F(Classe, EmptyClassIsProtectedAndLeftOutOfCountsAndLists)
{
  const Cardinal vide = Table->ClasseVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Table->ClasseDOrigineVide(), vide);
  EXPECT_EQ(Table->NombreClassesReelles(), 0) << "only the empty class";
  EXPECT_FALSE(Table->ModificationAutorisee(vide));
  EXPECT_FALSE(Table->SuppressionAutorisee(vide));
  EXPECT_TRUE(Table->SuppressionAutorisee(vide + 100)) << "a number without a row";
  EXPECT_FALSE(Table->ModifierEstExtrait(vide, true));
  EXPECT_FALSE(Table->EstExtraitDeLaClasse(vide));

  const Cardinal b = Base->CreerClasse(u"6B");
  const Cardinal a = Base->CreerClasse(u"6A");
  EXPECT_EQ(Table->NombreClassesReelles(), 2);
  EXPECT_EQ(Table->ClassesVisibles(), (TCardinalDynArray{a, b}));
  EXPECT_TRUE(Table->ClassesVisiblesExtraites().empty());
  EXPECT_TRUE(Table->ModifierEstExtraitDeToutes(true));
  EXPECT_FALSE(Table->EstExtraitDeLaClasse(vide));
  EXPECT_EQ(Table->ClassesVisiblesExtraites(), (TCardinalDynArray{a, b}));
  EXPECT_FALSE(Table->ModifierEstExtraitDeToutes(true)) << "every real class already extracted";
  TypeClasse c = Lire(b);
  c.Visible = false;
  Ecrire(b, c);
  EXPECT_EQ(Table->NombreClassesVisibles(), 1);
  EXPECT_TRUE(Table->ModifierEstExtraitDeToutes(false)) << "the hidden classes too";
  EXPECT_FALSE(Table->EstExtraitDeLaClasse(b));

  // A rolled-back emptying gives the empty class back.
  Table->InitTransaction();
  Table->Vider();
  EXPECT_EQ(Table->ClasseVide(), 0u);
  Table->Rollback();
  EXPECT_EQ(Table->ClasseVide(), vide);
}

TEST_F(Classe, NewClassAndConstraintDefaults)
{
  const TypeClasse c = Table->ContenuParDefaut();
  EXPECT_EQ(c.OrigineCreation, OCCL_Utilisateur);
  EXPECT_TRUE(c.Visible);
  EXPECT_FALSE(c.EstExtrait);
  EXPECT_TRUE(c.PublierBrevet);
  EXPECT_TRUE(c.PublierCompetence);
  EXPECT_EQ(c.GenreNotation, Semestrielle) << "the grading block's";
  EXPECT_NE(c.NumeroEtablissementBase, 0u);
  EXPECT_EQ(c.NumeroEtablissementBase, Base->Etablissements->EtablissementDeRang(Et_Principal));
  EXPECT_NE(c.NumeroMaquetteReleve, 0u);
  EXPECT_EQ(Base->MaquettesReleve->ValeurChamp(c.NumeroMaquetteReleve, &TypeMaquetteReleve::Libelle), u"Standard");
  EXPECT_EQ(c.Couleur, cCouleurClasseParDefaut);
  EXPECT_EQ(c.NumeroContraintes, 0u) << "given by whoever creates the class";

  const TypeContraintesClasse k = Base->ContraintesClasses->ContenuParDefaut();
  EXPECT_EQ(k.MaxMatinsTravailles, 8u);
  EXPECT_EQ(k.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, 2u) << "one sequence of the grid";
  EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(k.MaxHeuresParJour, 0u);
  EXPECT_EQ(k.JoursConcernesDemiPension, (TypeJoursSemaine{0, 1}));
}

TEST_F(Classe, RowsTheEngineRefuses)
{
  const Cardinal a = Base->CreerClasse(u"6A");
  struct Cas
  {
    const char* Quoi;
    std::function<void(TypeClasse&)> Changer;
  };
  const Cardinal vide = Base->Professeurs->ProfesseurVide();
  const Cas cas[] = {
    {"same name", [](TypeClasse& c) { c.Nom = u"6A"; }},
    {"no constraints row", [](TypeClasse& c) { c.NumeroContraintes = 0; }},
    {"missing constraints row", [](TypeClasse& c) { c.NumeroContraintes = 999; }},
    {"no establishment", [](TypeClasse& c) { c.NumeroEtablissementBase = 0; }},
    {"no grade-sheet template", [](TypeClasse& c) { c.NumeroMaquetteReleve = 0; }},
    {"the blank teacher as principal", [vide](TypeClasse& c) { c.NumeroProfPrincipal = vide; }},
    {"the blank teacher as second principal", [vide](TypeClasse& c) { c.NumeroProfPrincipal2 = vide; }},
    {"missing level", [](TypeClasse& c) { c.NumeroNiveau = 999; }},
  };
  for (const Cas& k : cas)
  {
    TypeClasse c = Lire(a);
    c.Nom = u"6Z";
    TypeContraintesClasse contraintes = Base->ContraintesClasses->ContenuParDefaut();
    c.NumeroContraintes = Base->ContraintesClasses->Creer(contraintes);
    k.Changer(c);
    EXPECT_THROW(Table->Creer(c), EOperationImpossibleCS) << k.Quoi;
  }
  EXPECT_THROW(Base->ContraintesClasses->Supprimer(Lire(a).NumeroContraintes),
               EExceptionReferencementArticleSurSuppression);
}

TEST_F(Classe, PrincipalTeachers)
{
  const Cardinal martin = Base->CreerProfesseur(u"Martin");
  const Cardinal durand = Base->CreerProfesseur(u"Durand");
  const Cardinal a = Base->CreerClasse(u"6A");
  const Cardinal b = Base->CreerClasse(u"6B");
  TypeClasse c = Lire(a);
  c.NumeroProfPrincipal = martin;
  c.NumeroProfPrincipal2 = durand;
  Ecrire(a, c);
  c = Lire(b);
  c.NumeroProfPrincipal2 = martin;
  Ecrire(b, c);

  struct Cas
  {
    Cardinal Classe, Prof;
    Integer Quel;
    Boolean Attendu;
  } const cas[] = {{a, martin, 0, true}, {a, martin, 1, true},  {a, martin, 2, false}, {a, durand, 2, true},
                   {b, martin, 0, true}, {b, martin, 1, false}, {b, durand, 0, false}, {999, martin, 0, false}};
  for (const Cas& k : cas)
    EXPECT_EQ(Table->EstProfPrincipal(k.Classe, k.Prof, k.Quel), k.Attendu) << k.Classe << " " << k.Quel;
  EXPECT_EQ(Table->ProfsPrincipaux(a), (TCardinalDynArray{martin, durand}));
  EXPECT_EQ(Table->ProfsPrincipaux(b), (TCardinalDynArray{martin}));
  EXPECT_EQ(Table->ClassesDuProfPrincipal(martin).GetItems(), (TCardinalDynArray{a, b}));
  EXPECT_EQ(Table->ClassesParNumeroProfPrincipal2(martin), (TCardinalDynArray{b}));

  // A number that holds no teacher row is no principal teacher, whatever
  // the field holds (written below the reference checks, as a read file
  // may).
  c = Lire(b);
  c.NumeroProfPrincipal = 999;
  Ecrire(b, c);
  EXPECT_FALSE(Table->EstProfPrincipal(b, 999, 0));
  EXPECT_FALSE(Table->EstProfPrincipal(b, 999, 1));
}

TEST_F(Classe, LookupsColoursAndGradingPeriods)
{
  const Cardinal accent = Base->CreerClasse(u"6ème A");
  const Cardinal autre = Base->CreerClasse(u"5A");
  EXPECT_EQ(Table->ClasseDeNom(u"6ème A"), accent);
  EXPECT_EQ(Table->ClasseDeNom(u"6EME A"), 0u);
  EXPECT_EQ(Table->ChercherClasseDeNom(u"6EME A", false), 0u);
  EXPECT_EQ(Table->ChercherClasseDeNom(u"6EME A", true), accent);
  EXPECT_EQ(Table->ChercherClasseDeNom(u"4A", true), 0u) << "the next name, 5A, is another class";

  TypeClasse c = Lire(autre);
  c.Couleur = 0x123456;
  c.NomDivisionGEP = u"5EME1";
  Ecrire(autre, c);
  c = Lire(accent);
  c.Couleur = 0x123456;
  Ecrire(accent, c);
  EXPECT_EQ(Table->ClasseDeNomDivisionGEP(u"5EME1"), autre);
  EXPECT_EQ(Table->CouleurCommune({}), cCouleurClasseParDefaut);
  EXPECT_EQ(Table->CouleurCommune({accent, autre}), 0x123456);
  EXPECT_EQ(Table->CouleurCommune({accent, Table->ClasseVide()}), cCouleurClasseParDefaut);
  EXPECT_EQ(Table->CouleurDeLaClasse(999), cCouleurClasseParDefaut);

  Base->FinSecondTrimestre = 46100;
  Base->FinPremierSemestre = 46050;
  Base->PremiereDate = 45900;
  struct Cas
  {
    TypeGenreNotation Genre;
    TDateTime Attendu;
  } const cas[] = {
    {Trimestrielle, 46101}, {Semestrielle, 46051}, {Annuelle, 45900}, {Multiple, 0}, {NotationAucune, 0}};
  for (const Cas& k : cas)
  {
    c.GenreNotation = k.Genre;
    EXPECT_EQ(Table->DateDebutDernierePeriodeNotation(c), k.Attendu) << int(k.Genre);
  }

  TypeNiveau n = Base->Niveaux->ContenuParDefaut();
  n.OrigineCreation = OCN_Pre_3EME;
  n.Libelle = u"3EME";
  const Cardinal troisieme = Base->Niveaux->Creer(n);
  ASSERT_EQ(Base->Niveaux->Niveau3EME(), troisieme);
  const Cardinal c3 = Base->CreerClasse(u"3A", troisieme);
  EXPECT_TRUE(Table->EstClasseDeTroisieme(c3));
  EXPECT_FALSE(Table->EstClasseDeTroisieme(autre));
  EXPECT_EQ(Table->ClassesDuNiveau(troisieme), (TCardinalDynArray{c3}));
}
} // namespace
