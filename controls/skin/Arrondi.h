// Rounded corners and thin borders: the rounding object a control holds,
// the interface through which it is reached, and the rounded panels.
#pragma once

#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/Interface.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Region.h"
#include "platform/widgets/ControlesStandard.h"

// An active and an inactive colour of a control; changing one repaints it.
class TKwCouleurActive : public TObject
{
  XI_DECLARER_CLASSE(TKwCouleurActive, TObject)

  explicit TKwCouleurActive(TControl* AControle = nullptr) : FControle(AControle) {}

  TColor CouleurActive() const { return FActive; }
  void SetCouleurActive(TColor AValue);
  TColor CouleurInactive() const { return FInactive; }
  void SetCouleurInactive(TColor AValue);
  TColor GetCouleur(Boolean AEnabled) const { return AEnabled ? FActive : FInactive; }

private:
  TControl* FControle;
  TColor FActive = 0xB3B3B3;
  TColor FInactive = 0xB3B3B3;
};

enum class TCoinsArrondisKind : Byte
{
  akHautGauche,
  akBasGauche,
  akHautDroit,
  akBasDroit
};
using TCoinsArrondis = TEnsembleEnum<TCoinsArrondisKind, 4>;

inline constexpr TCoinsArrondis CoinsArrondisDefaut{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                                    TCoinsArrondisKind::akBasDroit};

struct IArrondissable : virtual IInterface
{
  static constexpr TGUID IID = "{0DFAF31E-B697-40A4-917B-A68180A263B6}"_guid;

  virtual Integer GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(Integer AValue) = 0;
  virtual Boolean GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(Boolean AValue) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis AValue) = 0;
  virtual Boolean GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(Boolean AValue) = 0;
  virtual Boolean GetBordure() = 0;
  virtual void SetBordure(Boolean AValue) = 0;
  virtual Cardinal GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(Cardinal AValue) = 0;
  virtual TKwCouleurActive& GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(const TKwCouleurActive& AValue) = 0;
  virtual Boolean GetMAJRegion() = 0;
  virtual void SetMAJRegion(Boolean AValue) = 0;
  virtual void AppliquerArrondis(Boolean APourContour, TCanvas& ACanvas, TRegion& ARegion, const TRect& ARect,
                                 Boolean APaint) = 0;
  virtual void InvalidateNC() = 0;
};

class TKwCustomArrondi : public TObject
{
  XI_DECLARER_CLASSE(TKwCustomArrondi, TObject)

  explicit TKwCustomArrondi(TControl* AParent);

  Integer RayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(Integer AValue);
  Boolean ParentRayonCourbure() const { return FParentRayonCourbure; }
  void SetParentRayonCourbure(Boolean AValue);
  TCoinsArrondis CoinsArrondis() const { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis AValue);
  Boolean ParentCoinsArrondis() const { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(Boolean AValue);
  Boolean Bordure() const { return FBordure; }
  void SetBordure(Boolean AValue);
  Cardinal LargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(Cardinal AValue);
  TKwCouleurActive& CouleurBordure() { return FCouleurBordure; }
  // The colours change in place; this only repaints.
  void SetCouleurBordure(const TKwCouleurActive& AValue);
  Boolean MAJRegion() const { return FMAJRegion; }
  void SetMAJRegion(Boolean AValue) { FMAJRegion = AValue; }
  // Recomputes and repaints the frame of the window.
  void InvalidateNC();

  static void CalculerRegion(TRegion& ARegion, const TRect& ARect, TCoinsArrondis ACoinsArrondis,
                             Integer ARayonCourbure);
  void AppliquerArrondis(Boolean APourContour, TCanvas& ACanvas, TRegion& ARegion, const TRect& ARect, Boolean APaint);
  // Sets a pending window region now (before an off-screen rendering).
  void AppliquerRegionEnAttente(const TRect& ARect);

private:
  Boolean EnLecture() const;
  void Invalider();
  void PropagerRayon(TControl* AControle);
  void PropagerCoins(TControl* AControle);

  Integer FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis = CoinsArrondisDefaut;
  Boolean FBordure = false;
  Cardinal FLargeurBordure = 2;
  TKwCouleurActive FCouleurBordure;
  Boolean FParentRayonCourbure = true;
  Boolean FParentCoinsArrondis = true;
  Boolean FMAJRegion = true;
  Boolean FEnCours = false;
  TControl* FControle;
};

// Implements IArrondissable by delegating to a rounding object.
#define XI_DELEGUER_ARRONDISSABLE(Objet)                                                                               \
  Integer GetRayonCourbure() override                                                                                  \
  {                                                                                                                    \
    return (Objet)->RayonCourbure();                                                                                   \
  }                                                                                                                    \
  void SetRayonCourbure(Integer AValue) override                                                                       \
  {                                                                                                                    \
    (Objet)->SetRayonCourbure(AValue);                                                                                 \
  }                                                                                                                    \
  Boolean GetParentRayonCourbure() override                                                                            \
  {                                                                                                                    \
    return (Objet)->ParentRayonCourbure();                                                                             \
  }                                                                                                                    \
  void SetParentRayonCourbure(Boolean AValue) override                                                                 \
  {                                                                                                                    \
    (Objet)->SetParentRayonCourbure(AValue);                                                                           \
  }                                                                                                                    \
  TCoinsArrondis GetCoinsArrondis() override                                                                           \
  {                                                                                                                    \
    return (Objet)->CoinsArrondis();                                                                                   \
  }                                                                                                                    \
  void SetCoinsArrondis(TCoinsArrondis AValue) override                                                                \
  {                                                                                                                    \
    (Objet)->SetCoinsArrondis(AValue);                                                                                 \
  }                                                                                                                    \
  Boolean GetParentCoinsArrondis() override                                                                            \
  {                                                                                                                    \
    return (Objet)->ParentCoinsArrondis();                                                                             \
  }                                                                                                                    \
  void SetParentCoinsArrondis(Boolean AValue) override                                                                 \
  {                                                                                                                    \
    (Objet)->SetParentCoinsArrondis(AValue);                                                                           \
  }                                                                                                                    \
  Boolean GetBordure() override                                                                                        \
  {                                                                                                                    \
    return (Objet)->Bordure();                                                                                         \
  }                                                                                                                    \
  void SetBordure(Boolean AValue) override                                                                             \
  {                                                                                                                    \
    (Objet)->SetBordure(AValue);                                                                                       \
  }                                                                                                                    \
  Cardinal GetLargeurBordure() override                                                                                \
  {                                                                                                                    \
    return (Objet)->LargeurBordure();                                                                                  \
  }                                                                                                                    \
  void SetLargeurBordure(Cardinal AValue) override                                                                     \
  {                                                                                                                    \
    (Objet)->SetLargeurBordure(AValue);                                                                                \
  }                                                                                                                    \
  TKwCouleurActive& GetCouleurBordure() override                                                                       \
  {                                                                                                                    \
    return (Objet)->CouleurBordure();                                                                                  \
  }                                                                                                                    \
  void SetCouleurBordure(const TKwCouleurActive& AValue) override                                                      \
  {                                                                                                                    \
    (Objet)->SetCouleurBordure(AValue);                                                                                \
  }                                                                                                                    \
  Boolean GetMAJRegion() override                                                                                      \
  {                                                                                                                    \
    return (Objet)->MAJRegion();                                                                                       \
  }                                                                                                                    \
  void SetMAJRegion(Boolean AValue) override                                                                           \
  {                                                                                                                    \
    (Objet)->SetMAJRegion(AValue);                                                                                     \
  }                                                                                                                    \
  void AppliquerArrondis(Boolean APourContour, TCanvas& ACanvas, TRegion& ARegion, const TRect& ARect, Boolean APaint) \
    override                                                                                                           \
  {                                                                                                                    \
    (Objet)->AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);                                         \
  }                                                                                                                    \
  void InvalidateNC() override                                                                                         \
  {                                                                                                                    \
    (Objet)->InvalidateNC();                                                                                           \
  }

class TKwCustomPanelArrondi : public TCustomPanel, public virtual IArrondissable
{
  XI_DECLARER_CLASSE(TKwCustomPanelArrondi, TCustomPanel)

  explicit TKwCustomPanelArrondi(TComponent* AOwner);

  TKwCustomArrondi& Arrondi() { return *FArrondi; }
  XI_DELEGUER_ARRONDISSABLE(FArrondi)

  void PreparerAffichage() override;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;
  void PaintWindow(TCanvas& ACanvas) override;
  void Resize() override;

  Possede<TKwCustomArrondi> FArrondi;
  TRegion FRegion;
};

class TKwPanelArrondi : public TKwCustomPanelArrondi
{
  XI_DECLARER_CLASSE(TKwPanelArrondi, TKwCustomPanelArrondi)

  explicit TKwPanelArrondi(TComponent* AOwner) : TKwCustomPanelArrondi(AOwner) {}
};

// The nearest ancestor of a control that can be rounded (nil when none).
Intf<IArrondissable> AncetreArrondissable(TControl* AControle);
