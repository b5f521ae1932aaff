// Drawing on a bitmap or on a control while it paints. The platform's rules
// hold: a rectangle's right and bottom edges are exclusive, a line leaves
// out its last pixel. The device context's state (viewport origin, clip
// region) can be saved and restored.
#pragma once

#include "foundation/runtime/Objet.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Police.h"
#include "platform/graphics/Region.h"

#include <memory>
#include <vector>

enum class TBrushStyle : Byte
{
  bsSolid,
  bsClear
};

enum class TPenStyle : Byte
{
  psSolid,
  psDash,
  psDot,
  psClear
};

struct TPen
{
  TColor Color = clBlack;
  Integer Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush
{
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

// Text drawing flags.
inline constexpr Cardinal DT_LEFT = 0x0;
inline constexpr Cardinal DT_CENTER = 0x1;
inline constexpr Cardinal DT_RIGHT = 0x2;
inline constexpr Cardinal DT_VCENTER = 0x4;
inline constexpr Cardinal DT_BOTTOM = 0x8;
inline constexpr Cardinal DT_WORDBREAK = 0x10;
inline constexpr Cardinal DT_SINGLELINE = 0x20;
inline constexpr Cardinal DT_CALCRECT = 0x400;
inline constexpr Cardinal DT_NOPREFIX = 0x800;
inline constexpr Cardinal DT_END_ELLIPSIS = 0x8000;
inline constexpr Cardinal DT_WORD_ELLIPSIS = 0x40000;

// A vertex of a gradient: a position and a colour.
struct TSommetDegrade
{
  TPoint Position;
  TColor Couleur;
};

struct TCanvasInterne;

class TCanvas : public TObject
{
  XI_DECLARER_CLASSE(TCanvas, TObject)

  explicit TCanvas(std::unique_ptr<TCanvasInterne> AInterne);
  ~TCanvas() override;

  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }

  // The size of what the canvas draws on.
  Integer Largeur() const;
  Integer Hauteur() const;

  void FillRect(const TRect& ARect);
  // A one-pixel frame in the brush colour.
  void FrameRect(const TRect& ARect);
  // Outline with the pen inside the rectangle, inside filled with the brush.
  void Rectangle(const TRect& ARect);
  void Ellipse(const TRect& ARect);
  void MoveTo(Integer X, Integer Y);
  void LineTo(Integer X, Integer Y);
  TPoint PenPos() const;
  void Polygon(const std::vector<TPoint>& APoints);

  void FillRegion(const TRegion& ARegion, TColor AColor);
  void FrameRegion(const TRegion& ARegion, TColor AColor, Integer ALargeur, Integer AHauteur);

  // Opaque on the brush colour unless the brush is clear.
  void TextOut(Integer X, Integer Y, StringView ATexte);
  TSize TextExtent(StringView ATexte);
  Integer TextWidth(StringView ATexte) { return TextExtent(ATexte).cx; }
  Integer TextHeight(StringView ATexte) { return TextExtent(ATexte).cy; }
  // Draws (or with DT_CALCRECT measures into ARect) text in a rectangle;
  // answers the text height. Without DT_NOPREFIX "&x" underlines x and
  // "&&" shows "&".
  Integer DrawText(StringView ATexte, TRect& ARect, Cardinal AFlags);

  void Draw(Integer X, Integer Y, const TGraphic& AGraphic);
  void StretchDraw(const TRect& ARect, const TGraphic& AGraphic);
  // Copies a part of a bitmap as it stands (no transparency).
  void CopyRect(const TRect& ADest, const TBitmap& ASource, const TRect& ASource_);

  TColor Pixel(Integer X, Integer Y) const;
  void SetPixel(Integer X, Integer Y, TColor AColor);

  // The platform's rectangle gradient: each band joins two vertices.
  void GradientFill(const std::vector<TSommetDegrade>& ASommets,
                    const std::vector<std::pair<Integer, Integer>>& ABandes, Boolean AHorizontal);

  // Device-context state.
  Integer SaveDC();
  void RestoreDC(Integer AIndice);
  TPoint ViewportOrigin() const;
  void SetViewportOrigin(TPoint AOrigine);
  // Clipping, in logical coordinates; ClearClip removes any clip.
  void IntersectClipRect(const TRect& ARect);
  void SelectClipRegion(const TRegion& ARegion);
  void ClearClip();

  TCanvasInterne& Interne() { return *FInterne; }

private:
  std::unique_ptr<TCanvasInterne> FInterne;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
};
