// The skin manager: owns the skins and the catalogue of colour sets, gives
// a skin to what is created, serves named pictures in a skin's colours.
#pragma once

#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SkinData.h"
#include "controls/skin/Skinnable.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "invocation/services/InvocateursMultiples.h"

#include <functional>
#include <map>
#include <vector>

// The event of a change of the windows' colour set.
using TJeuCouleursFenetreChangeEvent = TMethode<const TJeuxCouleurs&>;

// The colours of a popup menu that the manager sets.
struct TCouleursMenu
{
  Boolean Degrade = false;
  TColor CouleurBarre = clBtnFace;
  TColor CouleurFond = clWindow;
  TColor CouleurFinDegrade = clWindow;
  TColor CouleurBordureSelection = clHighlight;
  TColor CouleurSelection = clHighlight;
  TColor CouleurSeparateur = clGray;
  Integer LargeurBarre = 0;
};

using TFabriqueComposant = std::function<TComponent*(TComponent* AOwner)>;

// Orders colour sets by name under the user's locale, case counting.
struct TComparerJeuxCouleurs
{
  static Integer Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B);
};

struct IGestionSkin : virtual IInterface
{
  static constexpr TGUID IID = "{963E875E-9014-4F46-8E76-BC030FBE1F9A}"_guid;

  virtual TKwbsSkinData* CreerSkinDataCommun() = 0;
  virtual void RechargerImages() = 0;
  virtual TKwbsSkinData* GetSkinData(Integer ANumeroSkin) = 0;
  virtual TComponent* CreerComposant(const TFabriqueComposant& AFabrique, TComponent* AOwner, Integer ANumeroSkin) = 0;
  virtual TComponent* CreateForm(const TFabriqueComposant& AFabrique) = 0;
  virtual void AppliquerSkin(TComponent* AComposant, Integer ANumeroSkin) = 0;
  virtual void AppliquerCouleursMenu(TCouleursMenu& AMenu, Integer ANumeroSkin) = 0;
  virtual void AppliquerCouleursMenuDegrade(TCouleursMenu& AMenu, Integer ANumeroSkin) = 0;
  virtual TBitmap* GetImage(StringView ANom, Integer ANumeroSkin) = 0;
  virtual TJeuxCouleurs GetJeuxCouleursSkin(Integer ANumeroSkin) = 0;
  virtual TKwbsSkinData* GetSkinDataPrincipal() = 0;
  virtual TJeuxCouleurs GetJeuxCouleurs(Integer ANumero) = 0;
  virtual void SetJeuxCouleurs(Integer ANumero, const TJeuxCouleurs& AJeuxCouleurs) = 0;
  virtual TBitmap* ChargerBitmapSkinne(StringView ANom, Integer ANumeroSkin, Boolean ASeulementJeuCouleurs) = 0;
  virtual void AjouterImagesCommunes(TKwbsSkinData* ASkinData) = 0;
  virtual Integer NombreJeuxCouleurs() = 0;
  virtual String GetNomJeuxCouleurs(Integer AIndice) = 0;
  virtual Boolean ChercherJeuxCouleurs(StringView ANom, TJeuxCouleurs& AJeuxCouleurs) = 0;
  virtual TJeuxCouleurs GetJeuxCouleursParIndice(Integer AIndice) = 0;
};

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin
{
  XI_DECLARER_CLASSE(TGestionSkin, TObjetInterfacable)

  explicit TGestionSkin(TGestionnaireInvocateursMultiples* AInvocateurs);
  ~TGestionSkin() override;
  // Builds the skins (InitialiserSkins) once the object is whole.
  void AfterConstruction() override;

  TKwbsSkinData* CreerSkinDataCommun() override;
  void RechargerImages() override;
  TKwbsSkinData* GetSkinData(Integer ANumeroSkin) override;
  TComponent* CreerComposant(const TFabriqueComposant& AFabrique, TComponent* AOwner, Integer ANumeroSkin) override;
  TComponent* CreateForm(const TFabriqueComposant& AFabrique) override;
  void AppliquerSkin(TComponent* AComposant, Integer ANumeroSkin) override;
  void AppliquerCouleursMenu(TCouleursMenu& AMenu, Integer ANumeroSkin) override;
  void AppliquerCouleursMenuDegrade(TCouleursMenu& AMenu, Integer ANumeroSkin) override;
  TBitmap* GetImage(StringView ANom, Integer ANumeroSkin) override;
  TJeuxCouleurs GetJeuxCouleursSkin(Integer ANumeroSkin) override;
  TKwbsSkinData* GetSkinDataPrincipal() override;
  TJeuxCouleurs GetJeuxCouleurs(Integer ANumero) override;
  void SetJeuxCouleurs(Integer ANumero, const TJeuxCouleurs& AJeuxCouleurs) override;
  TBitmap* ChargerBitmapSkinne(StringView ANom, Integer ANumeroSkin, Boolean ASeulementJeuCouleurs) override;
  void AjouterImagesCommunes(TKwbsSkinData* ASkinData) override;
  Integer NombreJeuxCouleurs() override;
  String GetNomJeuxCouleurs(Integer AIndice) override;
  Boolean ChercherJeuxCouleurs(StringView ANom, TJeuxCouleurs& AJeuxCouleurs) override;
  TJeuxCouleurs GetJeuxCouleursParIndice(Integer AIndice) override;

  // Replaces the skin of that number (numbers fill in increasing order)
  // and owns the new one.
  void SetSkinData(Integer ANumeroSkin, TKwbsSkinData* ASkinData);
  void SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs);
  // Sets a numbered set from a catalogue name ("Souris" when unknown).
  void SetJeuxCouleurs(Integer ANumero, StringView ANom);

  static constexpr const char16_t* ImagesCommunes[] = {u"CroixPourFermetureFenetre",   u"MonsieurFiche",
                                                       u"OutilsPourBandeauTitre",      u"PhotoPourBandeauTitre",
                                                       u"ContactPourBandeauTitre",     u"PunaisePourBandeauTitre",
                                                       u"AssistantSaisieAppreciation", u"PleinEcranPourBandeauTitre"};

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  virtual void InitialiserSkins() = 0;

private:
  std::vector<Possede<TKwbsSkinData>> FSkins;
  std::vector<TJeuxCouleurs> FCatalogue;
  std::map<Integer, TJeuxCouleurs> FJeuxNumerotes;
  TGestionnaireInvocateursMultiples* FInvocateurs;
};

// The manager of the administration tool: skins 0 and 1 from the common
// skin, in "Caramel" and "Souris".
class TGestionSkinOutils : public TGestionSkin
{
  XI_DECLARER_CLASSE(TGestionSkinOutils, TGestionSkin)

  explicit TGestionSkinOutils(TGestionnaireInvocateursMultiples* AInvocateurs = nullptr) : TGestionSkin(AInvocateurs) {}

protected:
  void InitialiserSkins() override;
};
