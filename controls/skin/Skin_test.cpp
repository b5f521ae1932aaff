#include "controls/skin/Skin_test.h"
#include "controls/skin/Frame.h"
#include "controls/skin/ImagesRessources.h"
#include "controls/skin/Skinnable.h"
#include "foundation/runtime/Exceptions.h"
#include "platform/widgets/ControlesStandard.h"

#include <gtest/gtest.h>

namespace {
// A control with its own skinnable object, counting its initialisations.
class TControleSkinne : public TCustomControl, public virtual ISkinnable
{
  XI_DECLARER_CLASSE(TControleSkinne, TCustomControl)

public:
  explicit TControleSkinne(TComponent* AOwner) : TCustomControl(AOwner), FSkinnable(Creer<TKwCustomSkinnable>(this))
  {
    FSkinnable->SetOnInitialiseSkinData([this](TKwbsSkinData*) { ++Initialisations; });
  }
  ~TControleSkinne() override { LibererEtNil(FSkinnable); }
  XI_DELEGUER_SKINNABLE(FSkinnable)
  void SetParent(TWinControl* AParent) override
  {
    TCustomControl::SetParent(AParent);
    if (ComponentState().EstVide())
      FSkinnable->InitSiNecessaire();
  }
  Integer Initialisations = 0;
  TKwCustomSkinnable* FSkinnable;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override
  {
    return OffrirInterfaces<ISkinnable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
  }
};

class TBoutonSkinPack : public TbsSkinControl, public virtual ISkinnable
{
  XI_DECLARER_CLASSE(TBoutonSkinPack, TbsSkinControl)

public:
  explicit TBoutonSkinPack(TComponent* AOwner) : TbsSkinControl(AOwner), FSkinnable(Creer<TKwBSCustomSkinnable>(this))
  {
  }
  ~TBoutonSkinPack() override { LibererEtNil(FSkinnable); }
  XI_DELEGUER_SKINNABLE(FSkinnable)
  TKwBSCustomSkinnable* FSkinnable;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override
  {
    return OffrirInterfaces<ISkinnable>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
  }
};
} // namespace

using SkinDesControles = AvecGestionSkin;

TEST_F(SkinDesControles, LeSkinVientDuParentSkinneLePlusProcheEtDescendAuxControlesSansSkin)
{
  Possede<TControleSkinne> racine(Creer<TControleSkinne>(nullptr));
  racine->SetKwSkinData(Skin);
  auto* panneau = Creer<TCustomPanel>(racine.get());
  panneau->SetParent(racine.get());
  auto* enfant = Creer<TControleSkinne>(racine.get());
  enfant->SetParent(panneau);
  EXPECT_EQ(enfant->GetKwSkinData(), Skin);
  EXPECT_EQ(enfant->Initialisations, 1);

  // A child with its own skin keeps it, and so does everything below it.
  TKwbsSkinData* autre = Gestion->GetSkinData(0);
  Possede<TControleSkinne> parent(Creer<TControleSkinne>(nullptr));
  auto* propre = Creer<TControleSkinne>(parent.get());
  propre->SetParent(parent.get());
  propre->SetKwSkinData(autre);
  auto* dessous = Creer<TControleSkinne>(parent.get());
  dessous->SetParent(propre);
  ASSERT_EQ(dessous->GetKwSkinData(), autre);
  parent->SetKwSkinData(Skin);
  EXPECT_EQ(propre->GetKwSkinData(), autre);
  EXPECT_EQ(dessous->GetKwSkinData(), autre);
  // Nil clears the whole tree.
  parent->SetKwSkinData(nullptr);
  EXPECT_EQ(propre->GetKwSkinData(), nullptr);
  EXPECT_EQ(dessous->GetKwSkinData(), nullptr);
}

TEST_F(SkinDesControles, RemiseAZeroSilencieuseEtReinitialisation)
{
  Possede<TControleSkinne> c(Creer<TControleSkinne>(nullptr));
  c->SetKwSkinData(Skin);
  c->SetKwSkinData(Skin);
  EXPECT_EQ(c->Initialisations, 1);
  c->ResetSkinData(false);
  EXPECT_FALSE(c->IsInitialized());
  c->SetKwSkinData(Skin);
  EXPECT_EQ(c->Initialisations, 2);
  // A control being designed counts as initialised.
  Possede<TControleSkinne> conception(Creer<TControleSkinne>(nullptr));
  EXPECT_FALSE(conception->IsInitialized());
  conception->SetEnConception(true);
  EXPECT_TRUE(conception->IsInitialized());
}

TEST_F(SkinDesControles, UnControleDuSkinPackRemisAZeroNeToucheQueLuiMeme)
{
  Possede<TBoutonSkinPack> b(Creer<TBoutonSkinPack>(nullptr));
  auto* enfant = Creer<TControleSkinne>(b.get());
  enfant->SetParent(b.get());
  b->SetKwSkinData(Skin);
  EXPECT_EQ(b->SkinData(), Skin);
  EXPECT_EQ(enfant->GetKwSkinData(), Skin);
  b->ResetSkinData(true);
  EXPECT_EQ(b->SkinData(), nullptr);
  EXPECT_EQ(b->SkinIndex, -1);
  EXPECT_EQ(enfant->GetKwSkinData(), Skin);
}

TEST_F(SkinDesControles, LeReskinDUneFenetreRelanceChaqueCadre)
{
  Possede<TControleSkinne> fenetre(Creer<TControleSkinne>(nullptr));
  Integer appels = 0;
  auto* c1 = Creer<TKwSkinFrame>(fenetre.get());
  auto* c2 = Creer<TKwSkinFrame>(fenetre.get());
  EXPECT_EQ(c1->Name(), u"");
  EXPECT_EQ(c1->Width(), 320);
  EXPECT_EQ(c1->Height(), 240);
  for (TKwSkinFrame* c : {c1, c2})
  {
    c->OnPostInitSkinData = [&](TObject* ASender) {
      EXPECT_EQ(ASender, Skin);
      ++appels;
    };
    c->SetParent(fenetre.get());
  }
  fenetre->SetKwSkinData(Skin);
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(c1->Color(), Skin->SkinJeuxCouleurs().CouleurLight);
  fenetre->ResetSkinData(true);
  fenetre->SetKwSkinData(Skin);
  EXPECT_EQ(appels, 4);
}

using GestionDesSkins = AvecGestionSkin;

TEST_F(GestionDesSkins, CatalogueParNomEtParIndice)
{
  EXPECT_EQ(Gestion->NombreJeuxCouleurs(), 21);
  EXPECT_EQ(Gestion->GetNomJeuxCouleurs(0), u"Amande");
  EXPECT_EQ(Gestion->GetNomJeuxCouleurs(21), u"");
  TJeuxCouleurs j;
  ASSERT_TRUE(Gestion->ChercherJeuxCouleurs(u"souris", j));
  EXPECT_EQ(j.Nom, u"Souris");
  EXPECT_FALSE(Gestion->ChercherJeuxCouleurs(u"Inconnu", j));
  EXPECT_TRUE(j.EstVide());
  EXPECT_EQ(Gestion->GetJeuxCouleursParIndice(21).Nom, u"Souris");
  EXPECT_EQ(Gestion->GetJeuxCouleursParIndice(-1).Nom, u"Souris");
  EXPECT_THROW(Gestion->GetSkinData(2), EListError);
  EXPECT_THROW(Gestion->GetJeuxCouleurs(7), EListError);
}

TEST_F(GestionDesSkins, LEvenementRecoloreLeSkin1SansChangerLeJeuNumerote)
{
  Possede<TGestionnaireInvocateursMultiples> invocateurs = CreerPossede<TGestionnaireInvocateursMultiples>();
  Intf<IGestionSkin> g(Creer<TGestionSkinOutils>(invocateurs.get()));
  TJeuxCouleurs fraise, iris;
  ASSERT_TRUE(g->ChercherJeuxCouleurs(u"Fraise", fraise));
  ASSERT_TRUE(g->ChercherJeuxCouleurs(u"Iris", iris));
  g->SetJeuxCouleurs(1, fraise);
  EXPECT_EQ(g->GetJeuxCouleurs(1), fraise);
  EXPECT_EQ(g->GetSkinData(1)->SkinJeuxCouleurs(), fraise);
  invocateurs->InvocateurMethode<const TJeuxCouleurs&>()->GetDeclencheur()(iris);
  EXPECT_EQ(g->GetSkinData(1)->SkinJeuxCouleurs(), iris);
  EXPECT_EQ(g->GetJeuxCouleurs(1), fraise);
  g = nullptr;
  // The manager left the invoker when it died.
  EXPECT_EQ(invocateurs->InvocateurMethode<const TJeuxCouleurs&>()->Nombre(), 0);
}

TEST_F(GestionDesSkins, CreerUneFicheOuUnComposantLuiDonneLeSkin)
{
  TComponent* c = Gestion->CreerComposant(
    [](TComponent* AOwner) -> TComponent* { return Creer<TControleSkinne>(AOwner); }, nullptr, 0);
  EXPECT_EQ(static_cast<TControleSkinne*>(c)->GetKwSkinData(), Gestion->GetSkinData(0));
  Liberer(c);
  TComponent* f = Gestion->CreateForm([](TComponent* AOwner) -> TComponent* { return Creer<TControleSkinne>(AOwner); });
  EXPECT_EQ(static_cast<TControleSkinne*>(f)->GetKwSkinData(), Skin);
  Liberer(f);
  Possede<TCustomPanel> p(Creer<TCustomPanel>(nullptr));
  EXPECT_THROW(Gestion->AppliquerSkin(p.get(), 1), EIntfCastError);
}

TEST_F(GestionDesSkins, ImagesCommunesRecoloreesDepuisLeursCopiesDeReference)
{
  TBitmap* croix = Gestion->GetImage(u"croixpourfermeturefenetre", 1);
  ASSERT_NE(croix, nullptr);
  EXPECT_EQ(Gestion->GetImage(u"Absente", 1), nullptr);
  EXPECT_EQ(Gestion->GetImage(u"MonsieurFiche", 5), nullptr);
  // The pressed state's ground is the set's darkest colour.
  const TJeuxCouleurs souris = Skin->SkinJeuxCouleurs();
  EXPECT_EQ(croix->Pixel(18 * 2 + 2, 9), souris.CouleurSombre);
  TJeuxCouleurs fraise;
  ASSERT_TRUE(Gestion->ChercherJeuxCouleurs(u"Fraise", fraise));
  Gestion->SetJeuxCouleurs(1, fraise);
  EXPECT_EQ(croix->Pixel(18 * 2 + 2, 9), fraise.CouleurSombre);
  TBitmap premiere;
  premiere.Assign(*croix);
  Gestion->SetJeuxCouleurs(1, fraise);
  for (Integer x = 0; x < croix->Width(); ++x)
    ASSERT_EQ(croix->Pixel(x, 9), premiere.Pixel(x, 9)) << x;

  // Pictures of the skin pack named with MASK or CI_ keep their colours.
  const auto& noms = Skin->NomsImages();
  for (std::size_t i = 0; i < noms.size(); ++i)
  {
    if (TKwbsSkinData::ImageExclue(noms[i]) && noms[i] == u"CI_FLECHE")
    {
      EXPECT_EQ(Skin->ListeImages()[i]->Pixel(0, 0), 0x0A6663u);
    }
  }
  EXPECT_THROW(Skin->GetFont(7), EListError);
  EXPECT_TRUE(Skin->GetFont(3).Style().Contient(TFontStyle::fsBold));
  EXPECT_EQ(Skin->GetFont(3).Color(), clWhite);
}

TEST(ImagesRessources, VariantesDaltonienEtImagesManquantes)
{
  Possede<TGraphic> manquante(ChargerImageRessource(&TKwPngImage::InfoClasse, u"NExistePas"));
  EXPECT_EQ(manquante->Width(), 2);
  EXPECT_EQ(manquante->Height(), 2);

  Possede<TGraphic> normale(ChargerImageRessource(&TKwPngImage::InfoClasse, u"VerrouRouge"));
  const TColor corps = static_cast<TPngImage*>(normale.get())->Pixel(3, 12);
  DeclarerVarianteDaltonien(&TKwPngImage::InfoClasse, u"VerrouRouge");
  EXPECT_TRUE(VarianteDaltonienDeclaree(&TKwPngImage::InfoClasse, u"VerrouRouge"));
  EXPECT_FALSE(VarianteDaltonienDeclaree(&TBitmap::InfoClasse, u"VerrouRouge"));
  DefinirModeDaltonien(true);
  Possede<TGraphic> variante(ChargerImageRessource(&TKwPngImage::InfoClasse, u"VerrouRouge"));
  // Not declared for bitmaps: loaded under its own name, which has no bitmap.
  Possede<TGraphic> bitmap(ChargerImageRessource(&TBitmap::InfoClasse, u"VerrouRouge"));
  DefinirModeDaltonien(false);
  EXPECT_NE(static_cast<TPngImage*>(variante.get())->Pixel(3, 12), corps);
  EXPECT_EQ(bitmap->Width(), 2);
}

TEST(ImagesRessources, TexteEcritAuCentreDUnPngQuiGardeLeFuchsiaCommeTransparence)
{
  TKwPngImage png;
  png.SetSize(16, 16);
  EcrireTexteSurImage(png, u"V", u"Arial", 9, clWhite, {TFontStyle::fsBold});
  EXPECT_EQ(png.TransparentColor(), clFuchsia);
  Integer blancs = 0, gaucheMin = 16, droiteMax = -1;
  for (Integer y = 0; y < 16; ++y)
    for (Integer x = 0; x < 16; ++x)
      if (png.Alpha(x, y) == 255 && GetRValue(png.Pixel(x, y)) > 200 && GetBValue(png.Pixel(x, y)) > 200 &&
          GetGValue(png.Pixel(x, y)) > 200)
      {
        ++blancs;
        gaucheMin = std::min(gaucheMin, x);
        droiteMax = std::max(droiteMax, x);
      }
  EXPECT_GT(blancs, 4);
  EXPECT_LE(std::abs((gaucheMin + droiteMax) - 15), 3);
  EXPECT_EQ(png.Alpha(0, 0), 0);
}
