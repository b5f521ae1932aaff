#include "foundation/containers/TableauParBlocs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
// Blocks of four: every change crosses blocks and wraps their rings.
using TPetitsBlocs = TTableauParBlocs<Integer, 2>;

void Verifier(const TPetitsBlocs& ATableau, const std::vector<Integer>& AModele)
{
  ASSERT_EQ(ATableau.Nombre(), static_cast<Integer>(AModele.size()));
  for (std::size_t i = 0; i < AModele.size(); ++i)
    ASSERT_EQ(ATableau[static_cast<Integer>(i)], AModele[i]) << i;
  EXPECT_EQ(ATableau.Valeurs(), AModele);
}
} // namespace

TEST(TableauParBlocs, InsertionsAndRemovalsAnywhereMatchAVector)
{
  for (unsigned graine : {1u, 2u, 3u})
  {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    TPetitsBlocs tableau;
    std::vector<Integer> modele;
    for (int pas = 0; pas < 4000; ++pas)
    {
      // Growing then shrinking, so that emptied blocks are filled again.
      const bool inserer = modele.empty() || alea() % 100 < (pas < 2000 ? 65u : 35u);
      if (inserer)
      {
        const Integer pos = static_cast<Integer>(alea() % (modele.size() + 1));
        const Integer valeur = static_cast<Integer>(alea() % 1000);
        tableau.Inserer(pos, valeur);
        modele.insert(modele.begin() + pos, valeur);
      }
      else
      {
        const Integer pos = static_cast<Integer>(alea() % modele.size());
        tableau.Supprimer(pos);
        modele.erase(modele.begin() + pos);
      }
      if (pas % 50 == 0)
        Verifier(tableau, modele);
      if (HasFailure())
        return;
    }
    Verifier(tableau, modele);
  }
}

TEST(TableauParBlocs, AssignCopyAndEmpty)
{
  const std::vector<Integer> valeurs{5, 4, 3, 2, 1, 0, -1, -2, -3};
  TPetitsBlocs tableau(valeurs);
  Verifier(tableau, valeurs);
  TPetitsBlocs copie(tableau);
  tableau.Inserer(0, 9);
  // The copy does not share the blocks.
  Verifier(copie, valeurs);
  tableau.Vider();
  Verifier(tableau, {});
  tableau.Inserer(0, 7);
  tableau.Inserer(1, 8);
  Verifier(tableau, {7, 8});
}

// Sorted values with repeats, kept sorted through insertions and removals
// that rotate the rings: the search answers std::lower_bound on every
// prefix count, for keys present, absent, below and above all.
TEST(TableauParBlocs, SearchAnswersTheLowerBoundOnRotatedBlocks)
{
  std::mt19937 alea(5);
  TPetitsBlocs tableau;
  std::vector<Integer> modele;
  for (int pas = 0; pas < 600; ++pas)
  {
    if (modele.empty() || alea() % 100 < 70)
    {
      const Integer valeur = static_cast<Integer>(alea() % 60);
      const auto ou = std::upper_bound(modele.begin(), modele.end(), valeur);
      tableau.Inserer(static_cast<Integer>(ou - modele.begin()), valeur);
      modele.insert(ou, valeur);
    }
    else
    {
      const Integer pos = static_cast<Integer>(alea() % modele.size());
      tableau.Supprimer(pos);
      modele.erase(modele.begin() + pos);
    }
    if (pas % 20 != 0)
      continue;
    for (const Integer nombre :
         {static_cast<Integer>(modele.size()), static_cast<Integer>(modele.size() / 2), Integer{0}})
      for (Integer cle = -1; cle <= 61; ++cle)
      {
        const auto fin = modele.begin() + nombre;
        const Integer attendu = static_cast<Integer>(std::lower_bound(modele.begin(), fin, cle) - modele.begin());
        ASSERT_EQ(tableau.PremierNonInferieur(nombre, [cle](Integer AValeur) { return AValeur < cle; }), attendu)
          << "count " << nombre << ", key " << cle;
      }
  }
}
