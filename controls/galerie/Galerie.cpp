#include "controls/galerie/Galerie.h"

#include "controls/dialogs/Hints.h"
#include "controls/dialogs/PanelTitre.h"
#include "controls/display/FormeArrondie.h"
#include "controls/skin/Arrondi.h"
#include "controls/skin/FlatBoutonImage.h"
#include "controls/skin/Frame.h"
#include "controls/skin/GroupBox.h"
#include "controls/skin/ImagesRessources.h"
#include "controls/skin/UtilitairesAffichage.h"
#include "platform/widgets/ControlesStandard.h"

namespace {
// A skinned frame that hosts one sample.
Possede<TKwSkinFrame> Hote(Integer ALargeur, Integer AHauteur, TKwbsSkinData* ASkin)
{
  Possede<TKwSkinFrame> hote(Creer<TKwSkinFrame>(nullptr, ASkin));
  hote->SetBounds(0, 0, ALargeur, AHauteur);
  return hote;
}

void RendrePanelArrondi(TBitmap& ABitmap, TKwbsSkinData* ASkin)
{
  auto hote = Hote(200, 90, ASkin);
  auto* p = Creer<TKwPanelArrondi>(hote.get());
  p->SetParent(hote.get());
  p->SetBounds(10, 10, 180, 70);
  p->SetParentColor(false);
  p->SetColor(ASkin->SkinJeuxCouleurs().CouleurClaire);
  p->SetBordure(true);
  p->SetLargeurBordure(2);
  p->GetCouleurBordure().SetCouleurActive(ASkin->SkinJeuxCouleurs().CouleurFoncee);
  p->SetCoinsArrondis({TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasDroit});
  p->SetCaption(u"Panneau arrondi");
  p->ShowCaption = true;
  hote->PeindreDans(ABitmap);
}

void RendreGroupBox(TBitmap& ABitmap, TKwbsSkinData* ASkin)
{
  auto hote = Hote(220, 120, ASkin);
  auto* g = Creer<TKwSkinGroupBox>(hote.get());
  g->SetParent(hote.get());
  g->SetBounds(10, 10, 200, 100);
  g->SetCaption(u"Horaires");
  auto* p = Creer<TKwPanelArrondi>(hote.get());
  p->SetParent(g);
  p->SetBounds(0, 0, 90, 30);
  p->SetParentColor(false);
  p->SetColor(ASkin->SkinJeuxCouleurs().CouleurMoyen1);
  auto* g2 = Creer<TKwSkinGroupBox>(hote.get());
  g2->SetParent(hote.get());
  g2->SetBounds(10, 10, 0, 0);
  g->SetEnabled(true);
  hote->PeindreDans(ABitmap);
}

void RendreTitres(TBitmap& ABitmap, TKwbsSkinData* ASkin)
{
  auto hote = Hote(320, 110, ASkin);
  auto* t = Creer<TKwSkinPanelTitre>(hote.get());
  t->SetParent(hote.get());
  t->SetBounds(10, 10, 300, 24);
  t->SetBoutonFermer(true);
  t->SetBoutonAide(true);
  t->SetBoutonConfiguration(true);
  t->SetBouton(TBoutonTitre::btPunaise, true);
  t->SetCaption(u"Emploi du temps de la classe 4A");
  auto* s = Creer<TKwSkinPanelTitre>(hote.get());
  s->SetParent(hote.get());
  s->SetBounds(10, 44, 300, 24);
  s->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  s->SetBoutonFermer(true);
  s->SetCaption(u"Titre secondaire");
  auto* d = Creer<TKwSkinPanelTitreDlg>(hote.get());
  d->SetParent(hote.get());
  d->SetBounds(10, 78, 300, 24);
  d->SetBoutonFermer(true);
  d->SetActive(false);
  d->SetCaption(u"Boîte de dialogue inactive");
  hote->PeindreDans(ABitmap);
}

void RendreBulles(TBitmap& ABitmap, TKwbsSkinData*)
{
  ABitmap.SetSize(420, 90);
  ABitmap.Canvas().Brush().Color = clWhite;
  ABitmap.Canvas().FillRect(Rect(0, 0, 420, 90));
  Possede<TKwHintBulle> bulle(Creer<TKwHintBulle>(nullptr));
  TRect r = bulle->CalcHintRect(250, u"Fermer la fenêtre et abandonner les modifications", nullptr);
  bulle->PlacerBulle(Rect(0, 0, 10, 10), Rect(0, 0, 2000, 2000), r);
  bulle->SetCaption(u"Fermer la fenêtre et abandonner les modifications");
  bulle->SetBounds(0, 0, r.Width(), r.Height());
  TBitmap b;
  bulle->PeindreDans(b);
  ABitmap.Canvas().Draw(5, 5, b);
  Possede<TKwHintArrondiBlancAvecTitre> blanc(Creer<TKwHintArrondiBlancAvecTitre>(nullptr));
  const String texte = u"Salle 12\nCapacité : 30 élèves";
  TRect r2 = blanc->CalcHintRect(200, texte, nullptr);
  blanc->SetCaption(texte);
  blanc->SetBounds(0, 0, r2.Width(), r2.Height());
  TBitmap b2;
  blanc->PeindreDans(b2);
  ABitmap.Canvas().Draw(240, 10, b2);
}

void RendreNuancier(TBitmap& ABitmap, TKwbsSkinData* ASkin)
{
  Possede<TGraphic> source(ChargerImageRessource(&TBitmap::InfoClasse, u"NuancierOlive"));
  const auto jeux = JeuxCouleursPredefinis();
  ABitmap.SetSize(source->Width() * 3 + 20, (source->Height() + 4) * 7);
  ABitmap.Canvas().Brush().Color = clWhite;
  ABitmap.Canvas().FillRect(Rect(0, 0, ABitmap.Width(), ABitmap.Height()));
  for (std::size_t i = 0; i < jeux.size(); ++i)
  {
    TBitmap b;
    b.Assign(*source);
    ASkin->ChangerCouleursImages(&b, JeuCouleursOlive(), &jeux[i], false);
    const Integer colonne = static_cast<Integer>(i % 3), ligne = static_cast<Integer>(i / 3);
    ABitmap.Canvas().Draw(colonne * (source->Width() + 10), ligne * (source->Height() + 4), b);
  }
}
} // namespace

Intf<IGestionSkin> CreerGestionSkinGalerie()
{
  return Intf<IGestionSkin>(Creer<TGestionSkinOutils>());
}

void RendreEtatsBouton(TBitmap& ABitmap, TKwbsSkinData* ASkin)
{
  auto hote = Hote(6 * 22 + 4, 26, ASkin);
  hote->SetColor(ASkin->SkinJeuxCouleurs().CouleurFoncee);
  for (Integer etat = 0; etat < 6; ++etat)
  {
    auto* b = Creer<TKwFlatBoutonImage>(hote.get());
    b->SetParent(hote.get());
    b->SetImage(ASkin->GetImage(u"CroixPourFermetureFenetre"));
    b->SetLeft(4 + etat * 22);
    b->SetTop(4);
    if (etat >= 3)
    {
      b->GroupIndex = 10 + etat;
      b->SetDown(true);
    }
    switch (etat)
    {
    case 1:
      b->SetEnabled(false);
      break;
    case 2:
      b->SimulerSourisEnfoncee(TMouseButton::mbLeft, {TShiftStateKind::ssLeft}, 2, 2);
      break;
    case 4:
    case 5:
      b->SimulerEntreeSouris();
      break;
    default:
      break;
    }
  }
  hote->PeindreDans(ABitmap);
}

void RendreFormeReference(TBitmap& ABitmap, TKwbsSkinData* ASkin)
{
  Possede<TKwSkinFormArrondie> fiche(Creer<TKwSkinFormArrondie>(nullptr, u"Salles et équipements", ASkin, nullptr));
  fiche->SetAide(true);
  fiche->SetMaximiser(true);
  auto* g = Creer<TKwSkinGroupBox>(fiche.get());
  g->SetParent(fiche.get());
  g->SetBounds(8, 4, 200, 110);
  g->SetCaption(u"Disponibilités");
  auto* p = Creer<TKwPanelArrondi>(fiche.get());
  p->SetParent(fiche.get());
  p->SetBounds(220, 4, 180, 110);
  p->SetParentColor(false);
  p->SetColor(ASkin->SkinJeuxCouleurs().CouleurLegere);
  p->SetBordure(true);
  p->GetCouleurBordure().SetCouleurActive(ASkin->SkinJeuxCouleurs().CouleurMoyen1);
  auto* l = Creer<TCustomLabel>(fiche.get());
  l->SetParent(p);
  l->SetBounds(10, 10, 100, 16);
  l->SetCaption(u"Salle 12 : 30 places");
  fiche->PeindreDans(ABitmap);
}

std::vector<TypeEchantillonGalerie> EchantillonsGalerie()
{
  return {
    {"panel_arrondi", RendrePanelArrondi},   {"group_box", RendreGroupBox}, {"bouton_image_etats", RendreEtatsBouton},
    {"panels_titre", RendreTitres},          {"bulles", RendreBulles},      {"nuancier", RendreNuancier},
    {"forme_arrondie", RendreFormeReference}};
}

Integer EcrireGalerie(const std::string& ADossier)
{
  Intf<IGestionSkin> gestion = CreerGestionSkinGalerie();
  Integer n = 0;
  for (const auto& e : EchantillonsGalerie())
  {
    TBitmap b;
    e.Rendre(b, gestion->GetSkinData(1));
    if (b.EnregistrerPng(ADossier + "/" + e.Nom + ".png"))
      ++n;
  }
  return n;
}
