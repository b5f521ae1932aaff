#include "controls/dialogs/PanelTitre.h"

#include "platform/widgets/ControlesStandard.h"

#include <gtest/gtest.h>

namespace {
struct Titre : ::testing::Test
{
  void SetUp() override
  {
    hote.reset(Creer<TCustomPanel>(nullptr));
    hote->SetBounds(0, 0, 400, 200);
    titre = Creer<TKwPanelTitre>(hote.get());
    titre->SetParent(hote.get());
    titre->SetBounds(0, 0, 300, 30);
  }
  Possede<TCustomPanel> hote;
  TKwPanelTitre* titre = nullptr;
};
} // namespace

TEST_F(Titre, HauteurAutomatiqueSelonLaHauteurDuLibelle)
{
  titre->SetCaption(u"Salles");
  const Integer h = titre->Etiquette()->Height();
  EXPECT_EQ(titre->Height(), std::max(h + 8, 22));
  Integer ancienne = -1, nouvelle = -1;
  titre->SurHauteurChange = [&](TObject*, Integer A, Integer N) {
    ancienne = A;
    nouvelle = N;
  };
  titre->Font().SetSize(14);
  titre->DisposerTitre();
  EXPECT_EQ(titre->Height(), std::max(titre->Etiquette()->Height() + 8, 22));
  EXPECT_EQ(nouvelle, titre->Height());
  EXPECT_NE(ancienne, nouvelle);
}

TEST_F(Titre, UnLibelleTropLargeFaitGrandirLeTitreEtDescendLesAutresEnfants)
{
  auto* autre = Creer<TCustomPanel>(titre);
  autre->SetParent(titre);
  autre->SetBounds(100, 5, 20, 10);
  titre->SetBoutonFermer(true);
  titre->SetCaption(u"Un titre beaucoup trop long pour la place qui reste à gauche des boutons du titre");
  const Integer h = titre->Etiquette()->Height();
  EXPECT_EQ(titre->Height(), h + 28);
  EXPECT_EQ(autre->Top(), h + 8);
}

TEST_F(Titre, BoutonsPlacesDeDroiteAGaucheEtTrouvesParPosition)
{
  Integer fermetures = 0, aides = 0;
  titre->OnFermerClick = [&](TObject*) { ++fermetures; };
  titre->OnAideClick = [&](TObject*) { ++aides; };
  titre->SetBoutonFermer(true);
  titre->SetBoutonAide(true);
  TKwFlatBoutonImage* fermer = titre->BoutonTitre(TBoutonTitre::btFermer);
  TKwFlatBoutonImage* aide = titre->BoutonTitre(TBoutonTitre::btAide);
  ASSERT_NE(fermer, nullptr);
  EXPECT_EQ(fermer->BoundsRect(), Bounds(300 - 26, fermer->Top(), 18, 18));
  EXPECT_EQ(aide->Left(), 300 - 52);
  EXPECT_EQ(titre->LimiteGaucheBoutons(), aide->Left() - 8);
  EXPECT_EQ(titre->ControleEnPosition(fermer->Left() + 9, fermer->Top() + 9), fermer);
  EXPECT_NE(titre->ControleEnPosition(10, 2), fermer);
  fermer->SimulerClic(9, 9);
  aide->SimulerClic(9, 9);
  EXPECT_EQ(fermetures, 1);
  EXPECT_EQ(aides, 1);
  titre->SetBoutonFermer(false);
  EXPECT_EQ(titre->BoutonTitre(TBoutonTitre::btFermer), nullptr);
  // The help button moves into the freed place.
  EXPECT_EQ(aide->Left(), 300 - 26);
  EXPECT_EQ(titre->ControleEnPosition(300 - 17, aide->Top() + 9), aide);
}

TEST_F(Titre, BoutonsPersonnalisesParNomEtSuiviDeLaSouris)
{
  auto* a = titre->AjouterBoutonPersoTitre(-1, u"Imprimer");
  auto* b = titre->AjouterBoutonPersoTitre(0, u"Exporter");
  EXPECT_EQ(titre->GetBoutonPerso(u"Imprimer"), a);
  EXPECT_EQ(titre->GetBoutonPerso(u"Exporter"), b);
  EXPECT_LT(a->Left(), b->Left());
  EXPECT_TRUE(titre->SuivreSouris(a->Left() + 2, a->Top() + 2));
  EXPECT_FALSE(titre->SuivreSouris(a->Left() + 3, a->Top() + 3));
  EXPECT_TRUE(a->Chaud());
  EXPECT_TRUE(titre->SuivreSouris(5, 29));
  EXPECT_FALSE(a->Chaud());
  titre->SupprimerBoutonPersoTitre(u"Imprimer");
  EXPECT_EQ(titre->GetBoutonPerso(u"Imprimer"), nullptr);
  EXPECT_EQ(titre->GetBoutonPerso(u"Exporter"), b);
  EXPECT_EQ(titre->NombreBoutonsPerso(), 1);
}

TEST_F(Titre, BasculeCoursEtActivation)
{
  Integer bascules = 0;
  titre->OnBasculeCoursClick = [&](TObject*) { ++bascules; };
  titre->SetBasculeCours(true);
  TKwFlatBoutonImage* b = titre->BoutonTitre(TBoutonTitre::btBasculeCours);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GroupIndex, 1);
  b->SimulerClic(5, 5);
  EXPECT_FALSE(titre->AfficherCoursSelection);
  EXPECT_EQ(bascules, 1);
  titre->SetBoutonFermer(true);
  titre->SetEnabled(false);
  EXPECT_FALSE(titre->BoutonTitre(TBoutonTitre::btFermer)->Enabled());
  titre->SetEnabled(true);
  EXPECT_TRUE(titre->BoutonTitre(TBoutonTitre::btFermer)->Enabled());
}
