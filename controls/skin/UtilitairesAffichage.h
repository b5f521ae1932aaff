// Stateless drawing and measuring shared by the controls: sizes, parent
// background behind a control, gradients, hatching, text in a rectangle,
// and a saved canvas state.
#pragma once

#include "foundation/runtime/ObjetInterfacable.h"
#include "platform/graphics/Canvas.h"
#include "platform/widgets/Controles.h"

#include <vector>

class TKwRetaillageObjet : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TKwRetaillageObjet, TClasseNonInstanciable)

  static Integer LargeurTexteSelonPolice(const TFont& AFont, StringView ATexte);
  static Integer HauteurTexteSelonPolice(const TFont& AFont, StringView ATexte);
  // The control's bounds in screen coordinates (unchanged without parent).
  static TRect RectangleEcran(const TControl* AControl);
};

class TKwDessinerObjet : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TKwDessinerObjet, TClasseNonInstanciable)

  // Paints the parent's background (and, when asked, its painting) behind
  // the control into the control's canvas.
  static void DoTrans(TCanvas& ACanvas, TControl* AControl, Boolean APaint);
  // ACouleurs.size() - 1 bands from the origin over the rectangle's width
  // and height.
  static void DrawGradient(TCanvas& ACanvas, const TRect& ARect, Boolean AHorizontal,
                           const std::vector<TColor>& ACouleurs);
  static void DessinerHachures(TBitmap& ABitmap, const TRect& ARect, Integer AEspacement, Integer AEpaisseur,
                               TColor ACouleur);
};

class TKwEcrireTexte : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TKwEcrireTexte, TClasseNonInstanciable)

  static void AfficherChaineDansCanvas(TCanvas& ACanvas, const TRect& ARect, StringView AText, Cardinal AFormat);
  static String DoublerEperluette(StringView ACaption);
  static void Truncate(String& AChaine, TCanvas* ACanvas, Integer ATaille, StringView AStrAAjouterSiDepassement);
};

struct IRestaureCanvas : virtual IInterface
{
  static constexpr TGUID IID = "{05A630E5-1371-4BED-8EF6-F5B6056D2B86}"_guid;

  virtual void Restaure(TCanvas& ACanvas) = 0;
};

class TKwSauvegardeCanvas : public TObjetInterfacable, public virtual IRestaureCanvas
{
  XI_DECLARER_CLASSE(TKwSauvegardeCanvas, TObjetInterfacable)

  explicit TKwSauvegardeCanvas(TCanvas& ACanvas);

  void Restaure(TCanvas& ACanvas) override;

protected:
  Boolean TrouverInterface(const TGUID& AIid, void** AObjet) override;

private:
  TFont FFont;
  TPen FPen;
  TBrush FBrush;
  Integer FEtat;
};
