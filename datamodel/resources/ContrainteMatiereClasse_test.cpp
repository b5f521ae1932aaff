#include "datamodel/resources/ContrainteMatiereClasse.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
TEST(IncompatibiliteMatiereClasse, Combinations)
{
  const struct
  {
    TypeIncompatibiliteMatiereClasse A, B;
    Boolean Combinables;
  } cas[] = {{MemeDemiJournee, MaxHJournee, false},
             {MaxHJournee, MemeDemiJournee, false},
             {DeuxJours, SuccessionImposee, true},
             {SuccessionImposee, DeuxJours, true},
             {Rien, MemeJournee, false},
             {MemeJournee, Rien, true},
             {OrdreHebdo, OrdreHebdo, false},
             {MemeJournee, OrdreHebdo, false},
             {OrdreHebdo, SuccessionImposee, true},
             {SuccessionInterdite, MaxHDemiJournee, false},
             {MaxHDemiJournee, MemeJournee, true}};
  for (const auto& c : cas)
    EXPECT_EQ(IncompatibilitesCombinables(c.A, c.B), c.Combinables) << int(c.A) << " " << int(c.B);
  EXPECT_EQ(LibellesLongsSuccession()[gsiJplus1], u"journée successive");
  EXPECT_EQ(LibellesCourtsSuccession()[gsiAucune], u"");
}

class ContraintesMatieres : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiContrainteMatiereClasse* Table = Base->ContraintesMatieres;
  Cardinal A = Base->CreerMatiere(u"A");
  Cardinal B = Base->CreerMatiere(u"B");
  Cardinal Classe = Base->CreerClasse(u"6A");

  Cardinal Creer(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2, TypeIncompatibiliteMatiereClasse AGenre)
  {
    TypeContrainteMatiereClasse c = Table->ContenuParDefaut();
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = AMatiere1;
    c.NumeroMatiere2 = AMatiere2;
    c.Incompatibilite = AGenre;
    return Table->Creer(c);
  }
};

TEST_F(ContraintesMatieres, SymmetricKindsFindThePairTheOtherWay)
{
  EXPECT_EQ(Table->ContenuParDefaut().Incompatibilite, Rien);
  const Cardinal ba = Creer(Classe, B, A, MemeDemiJournee);
  Creer(Classe, B, A, SuccessionInterdite);
  TypeContrainteMatiereClasse c{0, Classe, A, B, MemeDemiJournee, 0, gsiAucune};
  Cardinal trouve = 0;
  EXPECT_TRUE(Table->ContrainteSymetriqueExistante(c, trouve));
  EXPECT_EQ(trouve, ba);
  c.Incompatibilite = SuccessionInterdite;
  EXPECT_FALSE(Table->ContrainteSymetriqueExistante(c, trouve)) << "an oriented kind";
  EXPECT_EQ(trouve, 0u);

  const Cardinal toutes = Creer(0, A, B, MaxHJournee);
  EXPECT_NE(toutes, 0u) << "every class";
  EXPECT_EQ(Table->ContraintesDuCouple(A, B), TCardinalDynArray{toutes});
  EXPECT_EQ(Table->ContraintesDeLaMatiere(A).size(), 3u);
  EXPECT_EQ(Table->MatieresContraintesAvec(Classe, B), TCardinalDynArray{A});
  EXPECT_TRUE(Table->ExisteContrainte(Classe, B, A, MemeDemiJournee));

  EXPECT_THROW(Creer(Classe, B, A, MemeDemiJournee), EOperationImpossibleCS);
  EXPECT_THROW(Creer(Base->Classes->ClasseVide(), A, B, MemeJournee), EOperationImpossibleCS);
  EXPECT_THROW(Creer(Classe, Base->Matieres->MatiereVide(), B, MemeJournee), EOperationImpossibleCS);
}

TEST_F(ContraintesMatieres, TeacherBasesAndInspectorDisciplines)
{
  const Cardinal prof = Base->CreerProfesseur(u"Martin");
  TypeBasesProfesseurs b{};
  b.NumeroProfesseur = prof;
  b.NoGeneration = 1;
  b.InfosRecuperees[ExportBaseProfesseur].Date = 45000;
  b.InfosRecuperees[ImportBaseProfesseur].Date = 45001;
  const Cardinal premiere = Base->BasesProfesseurs->Creer(b);
  b.InfosRecuperees[ImportBaseProfesseur].Date = 45010;
  EXPECT_THROW(Base->BasesProfesseurs->Creer(b), EOperationImpossibleCS) << "same generation and export date";
  b.InfosRecuperees[ExportBaseProfesseur].Date = 45002;
  const Cardinal seconde = Base->BasesProfesseurs->Creer(b);
  EXPECT_EQ(Base->BasesProfesseurs->BasesDuProfesseur(prof), (TCardinalDynArray{premiere, seconde}));
  TypeBasesProfesseurs cle{};
  cle.NumeroProfesseur = prof;
  EXPECT_EQ(Base->BasesProfesseurs->ChercherNumero(Base->BasesProfesseurs->IndexProfesseurImport, cle, 1), seconde)
    << "the latest import first";

  TypeDiscipline d{0, u"MATH", 0, u"Mathématiques"};
  const Cardinal math = Base->Disciplines->Creer(d);
  TypeInspecteurPedagogique i = Base->Inspecteurs->ContenuParDefaut();
  i.Nom = u"Inspecteur";
  TypeAuthentifiant a{};
  i.NumeroAuthentifiant = Base->Authentifiants->Creer(a);
  i.NumeroAuthentifiantENT = i.NumeroAuthentifiant;
  const Cardinal inspecteur = Base->Inspecteurs->Creer(i);
  TypeRelationInspecteurDiscipline r{0, inspecteur, math};
  Base->InspecteursDisciplines->Creer(r);
  EXPECT_THROW(Base->InspecteursDisciplines->Creer(r), EOperationImpossibleCS);
  r = {0, inspecteur, 9999};
  EXPECT_THROW(Base->InspecteursDisciplines->Creer(r), EOperationImpossibleCS);
  EXPECT_EQ(Base->InspecteursDisciplines->DisciplinesDeLInspecteur(inspecteur), TCardinalDynArray{math});
}
} // namespace
