#include "datamodel/parameters/ParametresNotation.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresNotation, SizesTravelByKindAndEveryChangeReplays)
{
  TBlocEnregistre<TParametresNotation> n;
  TParametresNotation& notation = *n.Bloc;
  EXPECT_EQ(notation.GetTailleMaxAppreciation(GA_BilanAnnuel_Generale), 255u);
  EXPECT_EQ(notation.BaremeServiceNotation(), 5120u);
  TypeTaillesMaxAppreciation tailles;
  tailles.fill(255);
  tailles[GA_Releve_Generale] = 400;
  notation.ModifierTailleMaxAppreciation(tailles);
  EXPECT_EQ(n.Persistance->Modifications.back().Noms(), (std::vector<String>{u"App4"}));
  notation.ModifierGenreHyperNoteParDefaut(SurUnNiveau);
  notation.ModifierEcartHyperNoteHaut(3);
  notation.ModifierEcartHyperNoteBas(1);
  notation.ModifierAfficherMoyenneGenerale(false);
  notation.ModifierResultatAfficherRegroupement(true);
  notation.ModifierNotationParDefaut(Semestrielle);
  notation.ModifierBaremeServiceNotation(2000);
  notation.ModifierAfficherMoyenneAnnuelleDesServices(true);
  notation.ModifierAfficherMoyenneGeneraleSuiviPluriannuel(false);
  notation.ModifierAfficherAbbreviationNiveauDAcquisition(true);
  notation.ModifierVerrouValidationsAnneesPrecedentes(false);
  notation.ModifierVerrouValidationsAnneesEnCours(true);
  notation.ModifierVerrouApresNbJours(-4);
  EXPECT_THROW(notation.GetTailleMaxAppreciation(static_cast<TypeGenreAppreciation>(7)), ERangeError);

  TBlocEnregistre<TParametresNotation> autre;
  n.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(notation));
  EXPECT_EQ(autre.Bloc->VerrouApresNbJours(), -4);
  EXPECT_EQ(autre.Bloc->NotationParDefaut(), Semestrielle);
}
