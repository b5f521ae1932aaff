#include "queries/limits/RequetesContraintes.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

using namespace testing;

namespace {

class TRequetesContraintesEssai : public Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TRequetesContraintes Requetes{Base->Professeurs, Base->Contraintes, Base->Classes, Base->ContraintesClasses,
                                Base->Groupes,     Base->Parties,     Base->Salles};

  // A teacher whose constraints differ from the defaults in every field.
  Cardinal CreerProfesseurLimite(Integer AOccurrences)
  {
    const Cardinal professeur = Base->CreerProfesseur(u"Martin");
    TypeProfesseur p{};
    Base->Professeurs->ChercherArticle(professeur, p);
    TypeContraintesProfesseur c{};
    Base->Contraintes->ChercherArticle(p.NumeroContraintes, c);
    c.TravailEnDemiJournee = true;
    c.MaxHeuresParJour = 6;
    c.MaxHeuresMatin = 4;
    c.MaxHeuresApresMidi = 3;
    c.MaxMatinsTravailles = 5;
    c.MaxApresMidisTravailles = 4;
    c.JoursLibresGarantis = 1;
    c.DemiJoursLibresGarantis = 2;
    c.JoursEcourtesAuPlusTotGarantis = 3;
    c.NombreHeuresEcourteesAuPlusTot = 2;
    c.JoursEcourtesAuPlusTardGarantis = 1;
    c.NombreHeuresEcourteesAuPlusTard = 4;
    c.JoursConcernesDemiPension = TypeJoursSemaine{1, 3};
    EXPECT_TRUE(Base->Contraintes->ModifierArticle(p.NumeroContraintes, c));
    p.NombreDOccurences = AOccurrences;
    EXPECT_TRUE(Base->Professeurs->ModifierArticle(professeur, p));
    return professeur;
  }

  // A class whose constraints claim free days, which a class never has here.
  Cardinal CreerClasseLimitee()
  {
    const Cardinal classe = Base->CreerClasse(u"6A");
    TypeClasse k{};
    Base->Classes->ChercherArticle(classe, k);
    TypeContraintesClasse c{};
    Base->ContraintesClasses->ChercherArticle(k.NumeroContraintes, c);
    c.TravailEnDemiJournee = true;
    c.MaxHeuresParJour = 7;
    c.MaxHeuresApresMidi = 2;
    c.JoursEcourtesAuPlusTardGarantis = 2;
    c.JoursConcernesDemiPension = TypeJoursSemaine{0, 4};
    EXPECT_TRUE(Base->ContraintesClasses->ModifierArticle(k.NumeroContraintes, c));
    return classe;
  }
};

} // namespace

TEST_F(TRequetesContraintesEssai, TeacherTakesEveryFieldOfItsConstraints)
{
  const Cardinal professeur = CreerProfesseurLimite(2);
  const TypeContraintesRessource r = Requetes.ContraintesRessource(TypeGenreRessource::Professeur, professeur);
  EXPECT_EQ(r.Genre, TypeGenreRessource::Professeur);
  EXPECT_EQ(r.NumeroArticle, professeur);
  EXPECT_EQ(r.NombreDOccurences, 2u);
  EXPECT_TRUE(r.TravailEnDemiJournee);
  const Cardinal attendus[] = {6, 4, 3, 5, 4, 1, 2, 3, 2, 1, 4};
  const Cardinal lus[] = {r.MaxHeuresParJour,
                          r.MaxHeuresMatin,
                          r.MaxHeuresApresMidi,
                          r.MaxMatinsTravailles,
                          r.MaxApresMidisTravailles,
                          r.JoursLibresGarantis,
                          r.DemiJoursLibresGarantis,
                          r.JoursEcourtesAuPlusTotGarantis,
                          r.NombreHeuresEcourteesAuPlusTot,
                          r.JoursEcourtesAuPlusTardGarantis,
                          r.NombreHeuresEcourteesAuPlusTard};
  for (size_t i = 0; i < std::size(lus); ++i)
    EXPECT_EQ(lus[i], attendus[i]) << i;
  EXPECT_TRUE(r.JoursConcernesDemiPension == (TypeJoursSemaine{1, 3}));
  // The accessors answer the same fields.
  EXPECT_EQ(Requetes.DemiJoursLibresGarantis(TypeGenreRessource::Professeur, professeur), 2u);
  EXPECT_EQ(Requetes.NombreHeuresEcourteesAuPlusTard(TypeGenreRessource::Professeur, professeur), 4u);
  EXPECT_TRUE(Requetes.JoursConcernesDemiPension(TypeGenreRessource::Professeur, professeur) ==
              (TypeJoursSemaine{1, 3}));
}

TEST_F(TRequetesContraintesEssai, ClassAndItsPartsNeverHaveGuaranteedFreeDays)
{
  const Cardinal classe = CreerClasseLimitee();
  const TypeContraintesRessource r = Requetes.ContraintesRessource(TypeGenreRessource::Classe, classe);
  EXPECT_EQ(r.Genre, TypeGenreRessource::Classe);
  EXPECT_EQ(r.NombreDOccurences, 1u);
  EXPECT_TRUE(r.TravailEnDemiJournee);
  EXPECT_EQ(r.MaxHeuresParJour, 7u);
  EXPECT_EQ(r.MaxHeuresApresMidi, 2u);
  EXPECT_EQ(r.JoursEcourtesAuPlusTardGarantis, 2u);
  EXPECT_EQ(r.JoursLibresGarantis, 0u);
  EXPECT_EQ(r.DemiJoursLibresGarantis, 0u);
  EXPECT_TRUE(r.JoursConcernesDemiPension == (TypeJoursSemaine{0, 4}));

  const Cardinal partition = Base->CreerPartition(classe, u"Demi-groupes");
  const Cardinal partie = Base->CreerPartie(partition, u"Groupe 1");
  const TypeContraintesRessource p = Requetes.ContraintesRessource(TypeGenreRessource::PartieDivision, partie);
  EXPECT_EQ(p.Genre, TypeGenreRessource::Classe);
  EXPECT_EQ(p.NumeroArticle, partie);
  EXPECT_EQ(p.NombreDOccurences, 1u);
  EXPECT_EQ(p.MaxHeuresParJour, 7u);
  EXPECT_TRUE(p.JoursConcernesDemiPension == r.JoursConcernesDemiPension);
}

TEST_F(TRequetesContraintesEssai, GroupsRoomsAndMissingResourcesHaveNoLimits)
{
  const Cardinal groupe = Base->CreerGroupe(u"Latin");
  TypeSalle s = Base->Salles->ContenuParDefaut();
  s.Nom = u"Gymnase";
  s.NombreDOccurences = 3;
  const Cardinal salle = Base->Salles->Creer(s);
  struct TCasSansLimite
  {
    TypeGenreRessource Genre;
    Cardinal Numero;
    TypeGenreRessource GenreLu;
    Cardinal Occurrences;
  };
  const TCasSansLimite cas[] = {
    {TypeGenreRessource::Groupe, groupe, TypeGenreRessource::Groupe, 1},
    {TypeGenreRessource::Salle, salle, TypeGenreRessource::Salle, 3},
    // Missing resources leave the record of zeros (Genre reads Professeur).
    {TypeGenreRessource::Salle, 999, TypeGenreRessource::Professeur, 0},
    {TypeGenreRessource::Professeur, 999, TypeGenreRessource::Professeur, 0},
    {TypeGenreRessource::Classe, 999, TypeGenreRessource::Professeur, 0},
    {TypeGenreRessource::PartieDivision, 999, TypeGenreRessource::Professeur, 0},
    {TypeGenreRessource::Groupe, 0, TypeGenreRessource::Professeur, 0},
  };
  for (const TCasSansLimite& c : cas)
  {
    const TypeContraintesRessource r = Requetes.ContraintesRessource(c.Genre, c.Numero);
    EXPECT_EQ(r.Genre, c.GenreLu) << c.Numero;
    EXPECT_EQ(r.NumeroArticle, c.Numero == 999 ? 0u : c.Numero);
    EXPECT_EQ(r.NombreDOccurences, c.Occurrences);
    EXPECT_FALSE(r.TravailEnDemiJournee);
    EXPECT_EQ(r.MaxHeuresParJour + r.MaxHeuresMatin + r.MaxHeuresApresMidi + r.MaxMatinsTravailles +
                r.MaxApresMidisTravailles + r.NombreHeuresEcourteesAuPlusTot + r.NombreHeuresEcourteesAuPlusTard,
              0u);
    EXPECT_TRUE(r.JoursConcernesDemiPension == TypeJoursSemaine{});
  }
}

TEST_F(TRequetesContraintesEssai, MissingConstraintRowsGiveTheTablesDefaults)
{
  // A teacher and a class whose constraints row is gone.
  const Cardinal professeur = CreerProfesseurLimite(1);
  TypeProfesseur p{};
  Base->Professeurs->ChercherArticle(professeur, p);
  p.NumeroContraintes = 0;
  ASSERT_TRUE(Base->Professeurs->ModifierArticle(professeur, p));
  const TypeContraintesProfesseur defautProfesseur = Base->Contraintes->ContenuParDefaut();
  const TypeContraintesProfesseur lu = Requetes.ContraintesProfesseur(professeur);
  EXPECT_EQ(lu.MaxMatinsTravailles, defautProfesseur.MaxMatinsTravailles);
  EXPECT_EQ(lu.MaxMatinsTravailles, 8u);
  EXPECT_EQ(lu.MaxHeuresParJour, defautProfesseur.MaxHeuresParJour);
  EXPECT_EQ(Requetes.MaxMatinsTravailles(TypeGenreRessource::Professeur, professeur), 8u);
  EXPECT_EQ(Requetes.ContraintesProfesseur(999).MaxApresMidisTravailles, 8u);

  const Cardinal classe = CreerClasseLimitee();
  TypeClasse k{};
  Base->Classes->ChercherArticle(classe, k);
  k.NumeroContraintes = 0;
  ASSERT_TRUE(Base->Classes->ModifierArticle(classe, k));
  EXPECT_EQ(Requetes.ContraintesClasse(classe).MaxHeuresParJour,
            Base->ContraintesClasses->ContenuParDefaut().MaxHeuresParJour);
  EXPECT_FALSE(Requetes.TravailEnDemiJournee(TypeGenreRessource::Classe, classe));
  EXPECT_EQ(Requetes.ContraintesClasse(999).MaxMatinsTravailles, 8u);
}
