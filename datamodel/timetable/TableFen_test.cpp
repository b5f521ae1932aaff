#include "datamodel/timetable/TableFen.h"

#include "datamodel/timetable/BaseTables_test.h"
#include "datamodel/timetable/JourFerie.h"
#include "datamodel/timetable/Niveau.h"
#include "datamodel/timetable/Sequence.h"

#include <gtest/gtest.h>

namespace {
class TXiSiteDerive : public TXiSite
{
  XI_DECLARER_CLASSE(TXiSiteDerive, TXiSite)
};

TEST(TableFen, EveryTableMakesAnEmptyTableOfItsOwnClass)
{
  Possede<TBaseTablesEssai> base = CreerPossede<TBaseTablesEssai>();
  std::vector<TXiClientServeur_*> tables;
  for (Integer i = 0; i < base->NombreTables(); ++i)
    tables.push_back(base->GetTableFromIndex(i));
  // Tables the test base does not hold.
  Possede<TXiNiveau> niveaux = CreerPossede<TXiNiveau>();
  Possede<TXiSequence> sequences = CreerPossede<TXiSequence>();
  Possede<TXiSequenceAbsence> absences = CreerPossede<TXiSequenceAbsence>();
  Possede<TXiSequenceGrille> grille = CreerPossede<TXiSequenceGrille>();
  Possede<TXiJourFerie> feries = CreerPossede<TXiJourFerie>();
  tables.insert(tables.end(), {niveaux.get(), sequences.get(), absences.get(), grille.get(), feries.get()});
  for (TXiClientServeur_* table : tables)
  {
    Possede<TXiClientServeur_> copie(table->CreerTableDeMemeType());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->ClassType(), table->ClassType()) << ChaineVersUtf8(table->ClassName());
    EXPECT_EQ(copie->NbArticles(), 0);
  }
}

TEST(TableFen, ACopyHoldsADeletedArticleAndTheUndeclaredClassIsRefused)
{
  Possede<TBaseTablesEssai> base = CreerPossede<TBaseTablesEssai>();
  TypeCours c = base->Cours->ContenuParDefaut();
  c.Place = 12;
  const Cardinal numero = base->Cours->Creer(c);
  Possede<TXiClientServeur_> copie(base->Cours->CreerTableDeMemeType());
  auto* cours = dynamic_cast<TXiCours*>(copie.get());
  ASSERT_NE(cours, nullptr);
  TypeCours lu;
  base->Cours->LireArticle(numero, lu);
  const Cardinal copieNumero = cours->AjouterArticle(lu);
  ASSERT_NE(copieNumero, 0u);
  EXPECT_EQ(cours->ValeurChamp(copieNumero, &TypeCours::Place), 12u);
  TypeCours cle{};
  cle.NumeroMatiere = c.NumeroMatiere;
  EXPECT_EQ(base->Cours->CompterNumeros(base->Cours->IndexMatierePlace, cle, 1), 1);
  EXPECT_EQ(base->Cours->AccederArticleExistant(numero)->Contenu.Place, 12u);
  EXPECT_THROW(base->Cours->AccederArticleExistant(numero + 1), EExceptionArticleInexistant);
  // The new table answers its own questions over the same tables.
  EXPECT_EQ(cours->ContenuParDefaut().NumeroMatiere, base->Matieres->MatiereVide());

  // A class deriving from a table without giving its own would be made as
  // its parent: refused.
  Possede<TXiSiteDerive> derive = CreerPossede<TXiSiteDerive>();
  EXPECT_THROW(derive->CreerTableDeMemeType(), EInvalidOperation);
}
} // namespace

TEST(TableFen, AProtectedRowNotedAloneFollowsTheRollback)
{
  Possede<TXiSite> sites = CreerPossede<TXiSite>();
  TypeSite s = sites->ContenuParDefaut();
  s.Nom = u"Annexe";
  const Cardinal annexe = sites->Creer(s);
  TypeTransactionXi tr = sites->InitTransaction();
  sites->NoterSitePrincipal(annexe);
  EXPECT_TRUE(sites->EstReserve(annexe));
  tr.Rollback();
  EXPECT_FALSE(sites->EstReserve(annexe));
  EXPECT_EQ(sites->NumeroReserve(0), 0u);
}
