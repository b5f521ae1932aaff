// How a control holds its skin: a skinnable object that points to the
// shared skin, finds it from the nearest skinned parent and passes it down
// to the descendants that have none.
#pragma once

#include "controls/skin/SkinData.h"
#include "foundation/runtime/Interface.h"
#include "platform/widgets/Controles.h"

#include <functional>

using TEventInitSkinData = std::function<void(TKwbsSkinData* AKwbsSkinData)>;

struct ISkinnable : virtual IInterface
{
  static constexpr TGUID IID = "{ADFAF31E-B697-40A4-917B-A68180A263C9}"_guid;

  virtual TKwbsSkinData* GetKwSkinData() = 0;
  virtual void SetKwSkinData(TKwbsSkinData* ASkinData) = 0;
  virtual Boolean IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) = 0;
  virtual Boolean GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(Boolean AValue) = 0;
  virtual void ResetSkinData(Boolean ATraiteControleFils) = 0;
};

// The interface an object offers, or nil.
template <class I>
Intf<I> InterfaceDe(TObjetInterfacable* AObjet)
{
  if (!AObjet)
    return nullptr;
  void* p = nullptr;
  if (AObjet->QueryInterface(I::IID, &p) != 0 || !p)
    return nullptr;
  return Intf<I>::Adopter(static_cast<I*>(p));
}

// The skinnable object of the program's own controls.
class TKwCustomSkinnable : public TObject
{
  XI_DECLARER_CLASSE(TKwCustomSkinnable, TObject)

  explicit TKwCustomSkinnable(TControl* AControl) : FControl(AControl) {}

  TKwbsSkinData* GetKwSkinData() const { return FSkinData; }
  void SetKwSkinData(TKwbsSkinData* ASkinData);
  Boolean IsInitialized() const;
  // Takes the skin of the nearest skinned parent; answers whether one was
  // found.
  Boolean Init();
  void InitSiNecessaire();
  void ResetSkinData(Boolean ATraiteControleFils);
  Boolean GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(Boolean AValue) { FUseSkinFont = AValue; }
  const TEventInitSkinData& GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) { FOnInitialiseSkinData = AEvent; }

private:
  TKwbsSkinData* FSkinData = nullptr;
  TEventInitSkinData FOnInitialiseSkinData;
  Boolean FUseSkinFont = true;
  TControl* FControl;
};

// The skinnable object of the program's controls built on skin-pack
// controls: the skin lives in the control's own skin property.
class TKwBSCustomSkinnable : public TObject
{
  XI_DECLARER_CLASSE(TKwBSCustomSkinnable, TObject)

  explicit TKwBSCustomSkinnable(TControl* AControl) : FControl(AControl) {}

  TKwbsSkinData* GetKwSkinData() const;
  void SetKwSkinData(TKwbsSkinData* ASkinData);
  Boolean IsInitialized() const;
  Boolean Init();
  void InitSiNecessaire();
  void ResetSkinData(Boolean ATraiteControleFils);
  Boolean GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(Boolean AValue) { FUseSkinFont = AValue; }
  const TEventInitSkinData& GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) { FOnInitialiseSkinData = AEvent; }

private:
  void Ecrire(TKwbsSkinData* ASkinData);
  TEventInitSkinData FOnInitialiseSkinData;
  Boolean FUseSkinFont = true;
  TControl* FControl;
};

// Implements ISkinnable for a control class by delegating to its
// skinnable object (a member named FSkinnable).
#define XI_DELEGUER_SKINNABLE(Objet)                                                                                   \
  TKwbsSkinData* GetKwSkinData() override                                                                              \
  {                                                                                                                    \
    return (Objet)->GetKwSkinData();                                                                                   \
  }                                                                                                                    \
  void SetKwSkinData(TKwbsSkinData* ASkinData) override                                                                \
  {                                                                                                                    \
    (Objet)->SetKwSkinData(ASkinData);                                                                                 \
  }                                                                                                                    \
  Boolean IsInitialized() override                                                                                     \
  {                                                                                                                    \
    return (Objet) && (Objet)->IsInitialized();                                                                        \
  }                                                                                                                    \
  TEventInitSkinData GetOnInitialiseSkinData() override                                                                \
  {                                                                                                                    \
    return (Objet)->GetOnInitialiseSkinData();                                                                         \
  }                                                                                                                    \
  void SetOnInitialiseSkinData(const TEventInitSkinData& AEvent) override                                              \
  {                                                                                                                    \
    (Objet)->SetOnInitialiseSkinData(AEvent);                                                                          \
  }                                                                                                                    \
  Boolean GetUseSkinFont() override                                                                                    \
  {                                                                                                                    \
    return (Objet)->GetUseSkinFont();                                                                                  \
  }                                                                                                                    \
  void SetUseSkinFont(Boolean AValue) override                                                                         \
  {                                                                                                                    \
    (Objet)->SetUseSkinFont(AValue);                                                                                   \
  }                                                                                                                    \
  void ResetSkinData(Boolean ATraiteControleFils) override                                                             \
  {                                                                                                                    \
    (Objet)->ResetSkinData(ATraiteControleFils);                                                                       \
  }

class TOutilSkinnable : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TOutilSkinnable, TClasseNonInstanciable)

  static Boolean ChercherSkinData(TControl* AControl, TKwbsSkinData*& ASkinData);
  static Boolean ChercherSkinDataParent(TControl* AControl, TKwbsSkinData*& ASkinData);
  static void PropagerSkinData(TControl* AControl, TKwbsSkinData* ASkinData);
};

// Takes a skin font into a control's font: each of name, size, colour and
// style only when it differs.
void AppliquerFontSkin(TFont& AFont, const TFont& AFontSkin);
