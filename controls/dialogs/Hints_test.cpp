#include "controls/dialogs/Hints.h"

#include "platform/widgets/ControlesStandard.h"

#include <gtest/gtest.h>

namespace {
class TListeEssai : public TCustomControl
{
  XI_DECLARER_CLASSE(TListeEssai, TCustomControl)

public:
  explicit TListeEssai(TComponent* AOwner) : TCustomControl(AOwner) {}
};

class TListeDerivee : public TListeEssai
{
  XI_DECLARER_CLASSE(TListeDerivee, TListeEssai)

public:
  explicit TListeDerivee(TComponent* AOwner) : TListeEssai(AOwner) {}
};

const TClasseFenetreHint* ClasseChoisie(THintManager& AGestion, TControl* AControle)
{
  String texte = u"Aide";
  Boolean afficher = true;
  THintInfo info;
  info.HintControl = AControle;
  AGestion.OnShowHint(texte, afficher, info);
  auto* donnees = dynamic_cast<TKwHintData*>(info.HintData);
  EXPECT_NE(donnees, nullptr);
  if (donnees)
  {
    EXPECT_EQ(donnees->FHintControl, AControle);
    EXPECT_EQ(donnees->FProprietes, &AGestion.FHintPropriete);
  }
  Liberer(info.HintData);
  return info.HintWindowClass;
}
} // namespace

TEST(GestionnaireHints, ClasseParObjetPuisParClasseExactePuisParDefaut)
{
  THintManager gestion;
  gestion.FDefautTypeHint = ClasseFenetreHint<TKwHintBulle>();
  gestion.AjouterAssociationClasseHint(&TListeEssai::InfoClasse, ClasseFenetreHint<TKwHintArrondiBlanc>());
  Possede<TListeEssai> liste(Creer<TListeEssai>(nullptr));
  Possede<TListeDerivee> derivee(Creer<TListeDerivee>(nullptr));
  EXPECT_EQ(ClasseChoisie(gestion, liste.get()), ClasseFenetreHint<TKwHintArrondiBlanc>());
  EXPECT_EQ(ClasseChoisie(gestion, derivee.get()), ClasseFenetreHint<TKwHintBulle>());
  gestion.AjouterAssociationObjetHint(derivee.get(), ClasseFenetreHint<TKwHintArrondiBlancAvecTitre>());
  EXPECT_EQ(ClasseChoisie(gestion, derivee.get()), ClasseFenetreHint<TKwHintArrondiBlancAvecTitre>());
  gestion.SupprimerAssociationObjetHint(derivee.get());
  EXPECT_EQ(ClasseChoisie(gestion, derivee.get()), ClasseFenetreHint<TKwHintBulle>());

  String vide;
  Boolean afficher = true;
  THintInfo info;
  gestion.OnShowHint(vide, afficher, info);
  EXPECT_EQ(info.HintData, nullptr);
}

TEST(Bulle, TailleEtLargeurDeCoupureFixe)
{
  Possede<TKwHintBulle> bulle(Creer<TKwHintBulle>(nullptr));
  Possede<THintWindow> simple(Creer<THintWindow>(nullptr));
  const TRect base = simple->CalcHintRect(200, u"Un", nullptr);
  const TRect r = bulle->CalcHintRect(250, u"Un", nullptr);
  EXPECT_EQ(bulle->Rayon(), std::min({base.Width() / 2, base.Height() / 2, 8}));
  EXPECT_EQ(r.Width(), base.Width() + 2 * bulle->Rayon() + 10);
  EXPECT_EQ(r.Height(), base.Height() + 10);
  const String long_ = u"Ce texte est assez long pour devoir passer à la ligne plusieurs fois de suite";
  EXPECT_LE(bulle->CalcHintRect(250, long_, nullptr).Width(), 200 + 6 + 2 * 8 + 10);
  EXPECT_EQ(bulle->CalcHintRect(250, long_, nullptr), bulle->CalcHintRect(600, long_, nullptr));
}

TEST(Bulle, PlacementEtCoinDeLaPointe)
{
  Possede<TKwHintBulle> bulle(Creer<TKwHintBulle>(nullptr));
  const TRect ecran = Rect(0, 0, 1000, 800);
  const TRect controle = Rect(100, 100, 200, 130);
  TRect r = Bounds(120, 150, 80, 30);
  bulle->PlacerBulle(controle, ecran, r);
  EXPECT_EQ(bulle->CoinPointe(), 0);
  EXPECT_EQ(r.Top, 130);

  // Starting left of the control and ending right of it.
  r = Bounds(60, 110, 200, 30);
  bulle->PlacerBulle(controle, ecran, r);
  EXPECT_EQ(bulle->CoinPointe(), 1);
  EXPECT_EQ(r.Right, 150);
  EXPECT_EQ(r.Width(), 200);

  // Pushed back inside the monitor, above the control.
  r = Bounds(950, 790, 80, 30);
  bulle->PlacerBulle(Rect(940, 700, 990, 720), ecran, r);
  EXPECT_LE(r.Right, 1000);
  EXPECT_LE(r.Bottom, 800);
  EXPECT_EQ(bulle->CoinPointe() & 1, 1);
}

TEST(Bulle, SansSensibiliteAuClavierLaFrappeNeMasquePas)
{
  Possede<TKwHintBulle> bulle(Creer<TKwHintBulle>(nullptr));
  TKwHintProprietes proprietes;
  proprietes.FSensibleClavier = false;
  auto* donnees = Creer<TKwHintData>();
  donnees->FProprietes = &proprietes;
  bulle->TKwHint::ActivateHintData(Bounds(0, 0, 50, 20), u"Aide", donnees);
  EXPECT_FALSE(bulle->IsHintMsg({WM_KEYDOWN}));
  EXPECT_TRUE(bulle->IsHintMsg({WM_LBUTTONDOWN}));
  EXPECT_TRUE(bulle->IsHintMsg({WM_MOUSEWHEEL}));
  EXPECT_FALSE(bulle->IsHintMsg({WM_MOUSEMOVE}));
  proprietes.FSensibleClavier = true;
  EXPECT_TRUE(bulle->IsHintMsg({WM_KEYDOWN}));
  bulle->ReleaseHandle();
}
