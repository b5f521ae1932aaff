#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/stored/tables/InstanciateursTablesStockees.h"
#include "invocation/results/Resultat.h"

#include <gtest/gtest.h>

namespace {
// Every registered layout compiles, fills its instanciator's table, and
// each reference names a table the school base holds.
TEST(TablesStockees, EveryRegisteredLayoutResolves)
{
  InitialiserResultat();
  Possede<TBaseXiFen> base = CreerPossede<TBaseXiFen>();
  for (const TypeInstanciateurStocke* instanciateur : InstanciateursTablesStockees())
  {
    const String nom = AsciiVersChaine(instanciateur->Nom);
    EXPECT_FALSE(instanciateur->Tag.empty()) << ChaineVersUtf8(nom);
    EXPECT_NE(base->TableDeClasse(instanciateur->ClasseTable), nullptr) << ChaineVersUtf8(nom);
    ASSERT_FALSE(instanciateur->Choix.empty()) << ChaineVersUtf8(nom);
    // The last choice is the current layout, for every product and version.
    const TypeChoixDisposition& derniere = instanciateur->Choix.back();
    EXPECT_TRUE(derniere.Produit == cProduitNonAssigne && derniere.Borne.Numeros.empty() && derniere.Disposition &&
                derniere.Disposition->Courante)
      << ChaineVersUtf8(nom);
    for (const TypeDispositionStockee* d : DispositionsDe(*instanciateur))
    {
      const String classe = AsciiVersChaine(d->NomClasse);
      try
      {
        PlanDe(*d);
      }
      catch (const EDispositionInvalide& e)
      {
        ADD_FAILURE() << ChaineVersUtf8(e.Message());
        continue;
      }
      EXPECT_EQ(d->ClasseTable, instanciateur->ClasseTable) << ChaineVersUtf8(classe);
      for (const TypeChampStocke& c : d->Champs)
      {
        if (c.Regle == TypeRegleStockee::rsReference)
        {
          EXPECT_NE(base->TableDeClasse(c.Cible), nullptr) << ChaineVersUtf8(classe + u"." + c.Nom);
        }
        for (const TypeCibleGenre& cible : c.Cibles)
          EXPECT_NE(base->TableDeClasse(cible.Table), nullptr) << ChaineVersUtf8(classe + u"." + c.Nom);
      }
    }
  }
}
} // namespace
