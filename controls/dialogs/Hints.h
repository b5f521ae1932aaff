// The program's hints: a balloon pointing at its control and rounded white
// hints (one with a bold title line), chosen for each hint by a manager by
// object and by exact control class.
#pragma once

#include "platform/graphics/Region.h"
#include "platform/widgets/Application.h"

#include <map>

class TKwHintProprietes : public TObject
{
  XI_DECLARER_CLASSE(TKwHintProprietes, TObject)

  TKwHintProprietes() = default;

  // The keyboard hides the hint.
  Boolean FSensibleClavier = true;
};

// Made for each hint shown; the hint window frees it when activated.
class TKwHintData : public TObject
{
  XI_DECLARER_CLASSE(TKwHintData, TObject)

  TKwHintData() = default;

  TKwHintProprietes* FProprietes = nullptr;
  TControl* FHintControl = nullptr;
};

class THintManager : public TObject
{
  XI_DECLARER_CLASSE(THintManager, TObject)

  THintManager();

  void AjouterAssociationObjetHint(TObject* AObject, const TClasseFenetreHint* AClass);
  void SupprimerAssociationObjetHint(TObject* AObject);
  void AjouterAssociationClasseHint(TClass AControlClass, const TClasseFenetreHint* AClass);
  // The handler the application installs as its show-hint event.
  void OnShowHint(String& AHintStr, Boolean& ACanShow, THintInfo& AHintInfo);
  // Installs the manager's handler as the application's show-hint event.
  void Installer(TApplication& AApplication);

  const TClasseFenetreHint* FDefautTypeHint;
  TKwHintProprietes FHintPropriete;

private:
  std::map<TObject*, const TClasseFenetreHint*> FAssociationObjetHint;
  std::map<TClass, const TClasseFenetreHint*> FAssociationClasseHint;
};

class TKwHint : public THintWindow
{
  XI_DECLARER_CLASSE(TKwHint, THintWindow)

  explicit TKwHint(TComponent* AOwner) : THintWindow(AOwner) {}

  Boolean IsHintMsg(const TMessage& AMsg) override;
  Boolean ShouldHideHint() override;
  void ActivateHintData(const TRect& ARect, const String& AHint, TObject* AData) override;
  const TKwHintProprietes* Proprietes() const { return FProprietes; }

protected:
  TKwHintProprietes* FProprietes = nullptr;
};

// The platform's hint animation is never used: hints appear at once.
class TKwHintSansAnimation : public TKwHint
{
  XI_DECLARER_CLASSE(TKwHintSansAnimation, TKwHint)

  explicit TKwHintSansAnimation(TComponent* AOwner) : TKwHint(AOwner) {}
};

class TKwHintBulle : public TKwHintSansAnimation
{
  XI_DECLARER_CLASSE(TKwHintBulle, TKwHintSansAnimation)

  explicit TKwHintBulle(TComponent* AOwner);

  TRect CalcHintRect(Integer AMaxWidth, const String& AHint, TObject* AData) override;
  void ActivateHintData(const TRect& ARect, const String& AHint, TObject* AData) override;
  // Places the balloon (screen coordinates) against the control's client
  // rectangle C on the screen, inside the monitor M; sets the pointer corner.
  void PlacerBulle(const TRect& AClientControle, const TRect& AMoniteur, TRect& ARect);
  void PlacerBulle(TControl* AControle, TRect& ARect);
  Integer CoinPointe() const { return FCoin; }
  Integer Rayon() const { return FRayon; }
  // The balloon's shape for its size.
  TRegion CalculerRegionBulle() const;

protected:
  void Paint(TCanvas& ACanvas) override;

private:
  Boolean FRegionEnAttente = false;
  Integer FCoin = 0;
  Integer FRayon = 8;
};

class TKwHintArrondi : public TKwHintSansAnimation
{
  XI_DECLARER_CLASSE(TKwHintArrondi, TKwHintSansAnimation)

  explicit TKwHintArrondi(TComponent* AOwner);

  TRect CalcHintRect(Integer AMaxWidth, const String& AHint, TObject* AData) override;
  void ActivateHintData(const TRect& ARect, const String& AHint, TObject* AData) override;

protected:
  void Paint(TCanvas& ACanvas) override;
  virtual void DessinerTexte(TCanvas& ACanvas, TRect ARect);

  Boolean FRegionEnAttente = false;
  Integer FRayon = 8;
};

class TKwHintArrondiBlanc : public TKwHintArrondi
{
  XI_DECLARER_CLASSE(TKwHintArrondiBlanc, TKwHintArrondi)

  explicit TKwHintArrondiBlanc(TComponent* AOwner) : TKwHintArrondi(AOwner) {}

protected:
  void Paint(TCanvas& ACanvas) override;
};

class TKwHintArrondiBlancAvecTitre : public TKwHintArrondiBlanc
{
  XI_DECLARER_CLASSE(TKwHintArrondiBlancAvecTitre, TKwHintArrondiBlanc)

  explicit TKwHintArrondiBlancAvecTitre(TComponent* AOwner) : TKwHintArrondiBlanc(AOwner) {}

  TRect CalcHintRect(Integer AMaxWidth, const String& AHint, TObject* AData) override;

protected:
  void DessinerTexte(TCanvas& ACanvas, TRect ARect) override;
};
