#include "controls/display/FormeArrondie.h"

#include "controls/skin/GestionSkin.h"

#include <gtest/gtest.h>

namespace {
class TFicheSansDescription : public TKwSkinFormArrondie
{
  XI_DECLARER_CLASSE(TFicheSansDescription, TKwSkinFormArrondie)

public:
  explicit TFicheSansDescription(TComponent* AOwner) : TKwSkinFormArrondie(AOwner) {}
};

class TFicheSalles : public TKwSkinFormArrondie
{
  XI_DECLARER_CLASSE(TFicheSalles, TKwSkinFormArrondie)

public:
  explicit TFicheSalles(TComponent* AOwner) : TKwSkinFormArrondie(AOwner) {}
  TCustomPanel* Contenu = nullptr;

protected:
  Boolean LireDescription() override
  {
    SetCaption(u"Salles");
    Contenu = Creer<TCustomPanel>(this);
    Contenu->SetParent(this);
    Contenu->SetAlign(TAlign::alClient);
    return true;
  }
};

struct Fiche : ::testing::Test
{
  void SetUp() override
  {
    gestion = Intf<IGestionSkin>(Creer<TGestionSkinOutils>());
    fiche.reset(Creer<TFicheSalles>(nullptr));
  }
  Intf<IGestionSkin> gestion;
  Possede<TFicheSalles> fiche;
};
} // namespace

TEST_F(Fiche, ValeursParDefautEtDescription)
{
  EXPECT_EQ(fiche->Width(), 424);
  EXPECT_EQ(fiche->Height(), 211);
  EXPECT_EQ(fiche->BorderWidth(), 4);
  EXPECT_EQ(fiche->BorderStyle(), TFormBorderStyle::bsNone);
  EXPECT_EQ(fiche->BarreDeTitre()->Etiquette()->Caption(), u"Salles");
  EXPECT_EQ(fiche->BarreDeTitre()->Name(), u"_BarreDeTitre");
  EXPECT_NE(fiche->BarreDeTitre()->BoutonTitre(TBoutonTitre::btFermer), nullptr);
  EXPECT_EQ(fiche->BarreDeTitre()->BoutonTitre(TBoutonTitre::btAide), nullptr);
  EXPECT_EQ(fiche->RectangleTitre(), Rect(4, 4, 424 - 4, fiche->BarreDeTitre()->Height() + 4));
  EXPECT_EQ(fiche->OrigineClient().Y, 4 + fiche->BarreDeTitre()->Height() + 4);
  EXPECT_EQ(fiche->Contenu->BoundsRect(), fiche->ClientRect());
  fiche->SetBorderWidth(0);
  EXPECT_EQ(fiche->BorderWidth(), 4);
  EXPECT_THROW(Creer<TFicheSansDescription>(nullptr), Exception);
}

TEST_F(Fiche, SansTitreLaZoneClientGardeSaHauteur)
{
  const Integer client = fiche->ClientHeight();
  const Integer hauteur = fiche->Height();
  const Integer titre = fiche->BarreDeTitre()->Height();
  fiche->SetAvecTitre(false);
  EXPECT_EQ(fiche->ClientHeight(), client);
  EXPECT_EQ(fiche->Height(), hauteur - titre - 4);
  EXPECT_EQ(fiche->NCHitTest(50, 10), HTCLIENT);
}

TEST_F(Fiche, CodesDeTestDeLaSouris)
{
  TKwFlatBoutonImage* fermer = fiche->BarreDeTitre()->BoutonTitre(TBoutonTitre::btFermer);
  EXPECT_EQ(fiche->NCHitTest(fermer->Left() + 4 + 9, fermer->Top() + 4 + 9), HTBORDER);
  EXPECT_EQ(fiche->NCHitTest(30, 8), HTOBJECT);
  // Not resizeable: no edge codes.
  EXPECT_EQ(fiche->NCHitTest(fiche->Width() - 2, 100), HTCLIENT);
  EXPECT_EQ(fiche->NCHitTest(fiche->Width() - 3, fiche->Height() - 3), HTCLIENT);
  fiche->Resizeable = true;
  EXPECT_EQ(fiche->NCHitTest(fiche->Width() - 3, fiche->Height() - 3), HTBOTTOMRIGHT);
  EXPECT_EQ(fiche->NCHitTest(200, fiche->Height() - 2), HTBOTTOM);
  EXPECT_EQ(fiche->NCHitTest(fiche->Width() - 2, 100), HTRIGHT);
  EXPECT_EQ(fiche->NCHitTest(2, 100), HTLEFT);
}

TEST_F(Fiche, EchapFermeEtLeBoutonFermerAussi)
{
  Integer fermetures = 0;
  fiche->OnClose = [&](TObject*, TCloseAction&) { ++fermetures; };
  fiche->Show();
  Word touche = VK_ESCAPE;
  fiche->DoKeyDown(touche, {});
  EXPECT_EQ(fermetures, 1);
  EXPECT_FALSE(fiche->Visible());
  fiche->Show();
  Integer clics = 0;
  fiche->OnBoutonFermerTitreClick = [&](TObject*) { ++clics; };
  fiche->BarreDeTitre()->BoutonTitre(TBoutonTitre::btFermer)->SimulerClic(9, 9);
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(fermetures, 2);
}

TEST_F(Fiche, TropLargePourLaZoneDeTravailElleEstReduite)
{
  fiche->SetBounds(0, 0, 2000, 400);
  fiche->AjusterAZoneDeTravail(Rect(0, 0, 1000, 800));
  EXPECT_EQ(fiche->Width(), 1000);
  // The title follows its scaled font, so the height moves a little.
  EXPECT_NEAR(fiche->Height(), 200, 10);
  EXPECT_TRUE(fiche->Scaled);
}

TEST_F(Fiche, LeSkinColoreLaFicheEtSonTitre)
{
  TKwbsSkinData* skin = gestion->GetSkinData(1);
  Integer apres = 0;
  fiche->OnPostInitSkinData = [&](TObject* S) {
    EXPECT_EQ(S, skin);
    ++apres;
  };
  fiche->SetKwSkinData(skin);
  const TJeuxCouleurs& j = skin->SkinJeuxCouleurs();
  EXPECT_EQ(fiche->Color(), j.CouleurLight);
  EXPECT_EQ(fiche->GetCouleurBordure().CouleurActive(), j.CouleurFoncee);
  EXPECT_EQ(fiche->BarreDeTitre()->Color(), j.CouleurFoncee);
  EXPECT_EQ(apres, 1);
  auto* dlg = dynamic_cast<TKwSkinPanelTitreDlg*>(fiche->BarreDeTitre());
  ASSERT_NE(dlg, nullptr);
  fiche->ActivationFenetre(false);
  EXPECT_EQ(fiche->BarreDeTitre()->Color(), j.CouleurMoyen1);
  fiche->ActivationFenetre(true);
  EXPECT_EQ(fiche->BarreDeTitre()->Color(), j.CouleurFoncee);
}

TEST_F(Fiche, BoutonsPersonnalisesEtDoubleClicSurLeTitre)
{
  auto* b = fiche->AjouterBoutonPersoTitre(99, u"Imprimer");
  EXPECT_EQ(fiche->GetBoutonPersoTitre(u"Imprimer"), b);
  fiche->SupprimerBoutonPersoTitre(u"Imprimer");
  EXPECT_EQ(fiche->GetBoutonPersoTitre(u"Imprimer"), nullptr);
  EXPECT_FALSE(fiche->DblClickTitreMaximiser());
  fiche->SetDblClickTitreMaximiser(true);
  EXPECT_TRUE(fiche->DblClickTitreMaximiser());
  Integer maximisations = 0;
  fiche->OnBoutonMaximiserTitreClick = [&](TObject*) { ++maximisations; };
  fiche->BarreDeTitre()->SimulerDoubleClic(30, 5);
  EXPECT_EQ(maximisations, 1);
}

TEST(FichesParNom, LeChercheurTrouveLesFichesArrondies)
{
  InitialiserFormeArrondie();
  Possede<TKwSkinFormArrondie> f(Creer<TKwSkinFormArrondie>(nullptr, u"Essai", nullptr, nullptr));
  f->SetName(u"FicheEssai");
  EXPECT_EQ(Screen().FindGlobalComponent(u"ficheessai"), f.get());
  FinaliserFormeArrondie();
  EXPECT_EQ(Screen().FindGlobalComponent(u"ficheessai"), nullptr);
}
