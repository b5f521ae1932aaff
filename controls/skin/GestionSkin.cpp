#include "controls/skin/GestionSkin.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include "controls/skin/ImagesRessources.h"
#include "foundation/runtime/TexteLocal.h"
#include "platform/graphics/ModuleRessources.h"
#include "platform/graphics/UtilitairesCouleur.h"

#include <algorithm>

XI_DECLARER_RS(RS_RessourceIntrouvable_S, u"Ressource %0:s non trouvée");
XI_DECLARER_RS(RS_IndiceSkinHorsLimites_D, u"Index de liste hors limites (%0:d)");
XI_DECLARER_RS(RS_JeuCouleursAbsent_D, u"Aucun jeu de couleurs n'a le numéro %0:d");
XI_DECLARER_RS(RS_ComposantNonSkinnable_S, u"Le composant %0:s ne gère pas les skins");

Integer TComparerJeuxCouleurs::Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B)
{
  return ComparerChaines(A.Nom, B.Nom);
}

TGestionSkin::TGestionSkin(TGestionnaireInvocateursMultiples* AInvocateurs)
  : TObjetInterfacable(true), FInvocateurs(AInvocateurs)
{
  FCatalogue = JeuxCouleursPredefinis();
  std::stable_sort(FCatalogue.begin(), FCatalogue.end(), [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
    return TComparerJeuxCouleurs::Compare(a, b) < 0;
  });
}

void TGestionSkin::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  InitialiserSkins();
  if (FInvocateurs)
    FInvocateurs->InvocateurMethode<const TJeuxCouleurs&>()->Ajouter(
      MethodeDe<&TGestionSkin::SurChangementJeuCouleursFenetre>(this));
}

TGestionSkin::~TGestionSkin()
{
  if (FInvocateurs)
    FInvocateurs->InvocateurMethode<const TJeuxCouleurs&>()->Retirer(
      MethodeDe<&TGestionSkin::SurChangementJeuCouleursFenetre>(this));
}

Boolean TGestionSkin::TrouverInterface(const TGUID& AIid, void** AObjet)
{
  return OffrirInterfaces<IGestionSkin>(this, AIid, AObjet) || inherited::TrouverInterface(AIid, AObjet);
}

TKwbsSkinData* TGestionSkin::CreerSkinDataCommun()
{
  Possede<TKwbsSkinData> skin(Creer<TKwbsSkinData>(nullptr));
  std::span<const Byte> octets;
  // The common skin is embedded with the pictures.
  EnregistrerImagesProgramme();
  if (!TModuleRessources::Trouver(TypeRessource::trDonnees, u"SKIN_COMMUN", octets))
    throw EInvalidOperation(Format(RS_RessourceIntrouvable_S, {String(u"SKIN_COMMUN")}));
  skin->ChargerDepuisOctets(octets);
  skin->EffetsSkin = false;
  return skin.release();
}

void TGestionSkin::RechargerImages()
{
  for (auto& s : FSkins)
    if (s)
      s->RechargerImages();
}

TKwbsSkinData* TGestionSkin::GetSkinData(Integer ANumeroSkin)
{
  if (ANumeroSkin < 0 || ANumeroSkin >= static_cast<Integer>(FSkins.size()))
    throw EListError(Format(RS_IndiceSkinHorsLimites_D, {ANumeroSkin}));
  return FSkins[static_cast<std::size_t>(ANumeroSkin)].get();
}

TComponent* TGestionSkin::CreerComposant(const TFabriqueComposant& AFabrique, TComponent* AOwner, Integer ANumeroSkin)
{
  TComponent* c = AFabrique(AOwner);
  AppliquerSkin(c, ANumeroSkin);
  return c;
}

TComponent* TGestionSkin::CreateForm(const TFabriqueComposant& AFabrique)
{
  TComponent* f = AFabrique(nullptr);
  AppliquerSkin(f, 1);
  return f;
}

void TGestionSkin::AppliquerSkin(TComponent* AComposant, Integer ANumeroSkin)
{
  Intf<ISkinnable> s = InterfaceDe<ISkinnable>(AComposant);
  if (!s)
    throw EIntfCastError(Format(RS_ComposantNonSkinnable_S, {AComposant ? AComposant->ClassName() : String()}));
  s->SetKwSkinData(GetSkinData(ANumeroSkin));
}

void TGestionSkin::AppliquerCouleursMenu(TCouleursMenu& AMenu, Integer ANumeroSkin)
{
  if (ANumeroSkin < 0 || ANumeroSkin >= static_cast<Integer>(FSkins.size()) || !FSkins[ANumeroSkin])
    return;
  const TJeuxCouleurs& j = FSkins[static_cast<std::size_t>(ANumeroSkin)]->SkinJeuxCouleurs();
  AMenu.Degrade = false;
  AMenu.CouleurBarre = j.CouleurMoyen1;
  AMenu.CouleurFond = j.CouleurMoyen1;
  AMenu.CouleurBordureSelection = j.CouleurMoyen1;
  AMenu.CouleurSelection = j.CouleurFoncee;
  AMenu.CouleurSeparateur = j.CouleurFoncee;
}

void TGestionSkin::AppliquerCouleursMenuDegrade(TCouleursMenu& AMenu, Integer ANumeroSkin)
{
  if (ANumeroSkin < 0 || ANumeroSkin >= static_cast<Integer>(FSkins.size()) || !FSkins[ANumeroSkin])
    return;
  const TJeuxCouleurs& j = FSkins[static_cast<std::size_t>(ANumeroSkin)]->SkinJeuxCouleurs();
  auto decaler = [](TColor AColor, Double ASaturation, Double ALuminance) {
    Integer h, s, l;
    TUtilitairesCouleur::RGBtoHSL(AColor, h, s, l);
    return TUtilitairesCouleur::HSLtoRGB(h, s + ASaturation, l + ALuminance);
  };
  AMenu.Degrade = true;
  AMenu.CouleurFond = decaler(j.CouleurLight, -0.3, -0.07);
  AMenu.CouleurFinDegrade = decaler(j.CouleurMoyen1, 0.3, 0.07);
  AMenu.LargeurBarre = 10;
  AMenu.CouleurBarre = j.CouleurMoyen1;
  AMenu.CouleurBordureSelection = j.CouleurMoyen1;
  AMenu.CouleurSelection = j.CouleurFoncee;
  AMenu.CouleurSeparateur = j.CouleurFoncee;
}

TBitmap* TGestionSkin::GetImage(StringView ANom, Integer ANumeroSkin)
{
  if (ANumeroSkin < 0 || ANumeroSkin >= static_cast<Integer>(FSkins.size()) || !FSkins[ANumeroSkin])
    return nullptr;
  return FSkins[static_cast<std::size_t>(ANumeroSkin)]->GetImage(ANom);
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursSkin(Integer ANumeroSkin)
{
  return GetSkinData(ANumeroSkin)->SkinJeuxCouleurs();
}

TKwbsSkinData* TGestionSkin::GetSkinDataPrincipal()
{
  return GetSkinData(1);
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleurs(Integer ANumero)
{
  auto it = FJeuxNumerotes.find(ANumero);
  if (it == FJeuxNumerotes.end())
    throw EListError(Format(RS_JeuCouleursAbsent_D, {ANumero}));
  return it->second;
}

void TGestionSkin::SetJeuxCouleurs(Integer ANumero, const TJeuxCouleurs& AJeuxCouleurs)
{
  FJeuxNumerotes[ANumero] = AJeuxCouleurs;
  GetSkinData(ANumero)->SetSkinJeuxCouleurs(AJeuxCouleurs);
}

void TGestionSkin::SetJeuxCouleurs(Integer ANumero, StringView ANom)
{
  TJeuxCouleurs j;
  if (!ChercherJeuxCouleurs(ANom, j))
    j = JeuCouleursSouris();
  SetJeuxCouleurs(ANumero, j);
}

TBitmap* TGestionSkin::ChargerBitmapSkinne(StringView ANom, Integer ANumeroSkin, Boolean ASeulementJeuCouleurs)
{
  TKwbsSkinData* skin = GetSkinData(ANumeroSkin);
  auto* bitmap = static_cast<TBitmap*>(ChargerImageRessource(&TBitmap::InfoClasse, ANom));
  skin->ChangerCouleursImages(bitmap, JeuCouleursOlive(), nullptr, ASeulementJeuCouleurs);
  return bitmap;
}

void TGestionSkin::AjouterImagesCommunes(TKwbsSkinData* ASkinData)
{
  if (!ASkinData)
    return;
  for (const char16_t* nom : ImagesCommunes)
    ASkinData->AjouterImage(static_cast<TBitmap*>(ChargerImageRessource(&TBitmap::InfoClasse, nom)), nom, false,
                            nullptr);
}

Integer TGestionSkin::NombreJeuxCouleurs()
{
  return static_cast<Integer>(FCatalogue.size());
}

String TGestionSkin::GetNomJeuxCouleurs(Integer AIndice)
{
  if (AIndice < 0 || AIndice >= NombreJeuxCouleurs())
    return {};
  return FCatalogue[static_cast<std::size_t>(AIndice)].Nom;
}

Boolean TGestionSkin::ChercherJeuxCouleurs(StringView ANom, TJeuxCouleurs& AJeuxCouleurs)
{
  for (const TJeuxCouleurs& j : FCatalogue)
    if (ComparerChaines(j.Nom, ANom, ocIgnorerCasse) == 0)
    {
      AJeuxCouleurs = j;
      return true;
    }
  AJeuxCouleurs = TJeuxCouleurs{};
  return false;
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursParIndice(Integer AIndice)
{
  if (AIndice < 0 || AIndice >= NombreJeuxCouleurs())
    return JeuCouleursSouris();
  return FCatalogue[static_cast<std::size_t>(AIndice)];
}

void TGestionSkin::SetSkinData(Integer ANumeroSkin, TKwbsSkinData* ASkinData)
{
  Possede<TKwbsSkinData> nouveau(ASkinData);
  if (ANumeroSkin < 0 || ANumeroSkin > static_cast<Integer>(FSkins.size()))
    throw EListError(Format(RS_IndiceSkinHorsLimites_D, {ANumeroSkin}));
  AjouterImagesCommunes(nouveau.get());
  // The first colours declare those the pictures are drawn in.
  nouveau->SetSkinJeuxCouleurs(JeuCouleursOlive());
  if (ANumeroSkin < static_cast<Integer>(FSkins.size()))
    FSkins[static_cast<std::size_t>(ANumeroSkin)] = std::move(nouveau);
  else
    FSkins.push_back(std::move(nouveau));
}

void TGestionSkin::SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs)
{
  if (FSkins.size() > 1 && FSkins[1])
    FSkins[1]->SetSkinJeuxCouleurs(AJeuxCouleurs);
}

void TGestionSkinOutils::InitialiserSkins()
{
  SetSkinData(0, CreerSkinDataCommun());
  SetSkinData(1, CreerSkinDataCommun());
  SetJeuxCouleurs(0, u"Caramel");
  SetJeuxCouleurs(1, u"Souris");
}
