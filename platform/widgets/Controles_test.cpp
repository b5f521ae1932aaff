#include "foundation/runtime/Exceptions.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Controles.h"
#include "platform/widgets/ControlesStandard.h"
#include "platform/widgets/Fiches.h"

#include <gtest/gtest.h>

TEST(Controles, AlignementEtAncresSuiventLeParent)
{
  Possede<TCustomPanel> parent(Creer<TCustomPanel>(nullptr));
  parent->SetBounds(0, 0, 200, 100);
  auto* haut = Creer<TCustomPanel>(parent.get());
  haut->SetHeight(20);
  haut->SetParent(parent.get());
  haut->SetAlign(TAlign::alTop);
  auto* client = Creer<TCustomPanel>(parent.get());
  client->SetParent(parent.get());
  client->SetAlign(TAlign::alClient);
  auto* ancre = Creer<TCustomPanel>(parent.get());
  ancre->SetParent(parent.get());
  ancre->SetBounds(150, 70, 40, 20);
  ancre->SetAnchors({TAnchorKind::akRight, TAnchorKind::akBottom});

  EXPECT_EQ(haut->BoundsRect(), Rect(0, 0, 200, 20));
  EXPECT_EQ(client->BoundsRect(), Rect(0, 20, 200, 100));
  parent->SetBounds(0, 0, 300, 150);
  EXPECT_EQ(haut->Width(), 300);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 20, 300, 150));
  EXPECT_EQ(ancre->BoundsRect(), Rect(250, 120, 290, 140));
}

TEST(Controles, LaBordureReduitLaZoneClientEtLesEnfantsSontLibresAvecLeParent)
{
  Possede<TCustomPanel> parent(Creer<TCustomPanel>(nullptr));
  parent->SetBounds(0, 0, 100, 50);
  parent->SetBorderWidth(5);
  EXPECT_EQ(parent->ClientRect(), Rect(0, 0, 90, 40));
  EXPECT_EQ(parent->OrigineClient(), (TPoint{5, 5}));
  auto* enfant = Creer<TCustomPanel>(nullptr);
  enfant->SetParent(parent.get());
  enfant->SetBounds(10, 10, 20, 20);
  EXPECT_EQ(parent->ControlAtPos({15, 15}), enfant);
  EXPECT_EQ(parent->ControlAtPos({5, 5}), nullptr);
  EXPECT_THROW(parent->SetParent(enfant), EInvalidOperation);
  // The child has no owner: its parent frees it.
}

TEST(Controles, PoliceEtCouleurDuParentJusquACeQueLeControleAitLesSiennes)
{
  Possede<TCustomPanel> parent(Creer<TCustomPanel>(nullptr));
  auto* enfant = Creer<TCustomPanel>(parent.get());
  enfant->SetParentColor(true);
  enfant->SetParent(parent.get());
  parent->SetColor(clRed);
  parent->Font().SetSize(12);
  EXPECT_EQ(enfant->Color(), clRed);
  EXPECT_EQ(enfant->Font().Size(), 12);
  enfant->Font().SetSize(9);
  EXPECT_FALSE(enfant->ParentFont());
  parent->Font().SetSize(14);
  EXPECT_EQ(enfant->Font().Size(), 9);
}

TEST(Controles, ClicsEtDoubleClicsCommeLaPlateForme)
{
  Possede<TCustomPanel> p(Creer<TCustomPanel>(nullptr));
  p->SetBounds(0, 0, 50, 50);
  Integer clics = 0, doubles = 0;
  p->OnClick = [&](TObject*) { ++clics; };
  p->OnDblClick = [&](TObject*) { ++doubles; };
  p->SimulerClic(5, 5);
  EXPECT_EQ(clics, 1);
  p->SimulerDoubleClic(5, 5);
  EXPECT_EQ(clics, 2);
  EXPECT_EQ(doubles, 1);
  // A release outside the control is no click.
  p->SimulerSourisEnfoncee(TMouseButton::mbLeft, {}, 5, 5);
  p->SimulerSourisRelachee(TMouseButton::mbLeft, {}, 80, 5);
  EXPECT_EQ(clics, 2);
}

namespace {
struct TControleMessages : TCustomControl
{
  explicit TControleMessages(TComponent* AOwner) : TCustomControl(AOwner) {}
  void TraiterMessage(TMessage& AMessage) override
  {
    if (AMessage.Msg == WM_USER + 1)
      ++Recus;
    TCustomControl::TraiterMessage(AMessage);
  }
  Integer Recus = 0;
};
} // namespace

TEST(Application, UnMessagePosteArriveApresCoupEtJamaisAUnControleLibere)
{
  auto* vivant = Creer<TControleMessages>(nullptr);
  Application().PosterMessage(vivant, WM_USER + 1);
  EXPECT_EQ(vivant->Recus, 0);
  Application().ProcessMessages();
  EXPECT_EQ(vivant->Recus, 1);
  Application().PosterMessage(vivant, WM_USER + 1);
  Liberer(vivant);
  // Would reach freed memory (and fail under the sanitizers) if delivered.
  Application().ProcessMessages();
}

TEST(Fiches, FermetureAvecRequeteEtModal)
{
  Possede<TForm> f(Creer<TForm>(nullptr));
  Boolean peutFermer = false;
  f->OnCloseQuery = [&](TObject*, Boolean& ACanClose) { ACanClose = peutFermer; };
  f->Show();
  EXPECT_TRUE(f->Visible());
  f->Close();
  EXPECT_TRUE(f->Visible());
  peutFermer = true;
  f->Close();
  EXPECT_FALSE(f->Visible());

  f->OnShow = [&](TObject*) { f->SetModalResult(mrOk); };
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_FALSE(f->Visible());
}

TEST(Fiches, ChercheurDeComposantsParNom)
{
  Possede<TForm> f(Creer<TForm>(nullptr));
  f->SetName(u"FicheSalles");
  const Integer jeton = Screen().AjouterChercheur(
    [&](StringView ANom) -> TComponent* { return ANom == u"FicheSalles" ? f.get() : nullptr; });
  EXPECT_EQ(Screen().FindGlobalComponent(u"FicheSalles"), f.get());
  Screen().RetirerChercheur(jeton);
  EXPECT_EQ(Screen().FindGlobalComponent(u"FicheSalles"), nullptr);
}
