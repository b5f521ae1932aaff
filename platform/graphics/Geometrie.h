// Points, sizes and rectangles as the drawing layer speaks of them: a
// rectangle's right and bottom edges are exclusive, so (0, 0, 10, 5) covers
// ten columns and five rows.
#pragma once

#include "foundation/runtime/Types.h"

#include <algorithm>

struct TPoint
{
  Integer X = 0;
  Integer Y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize
{
  Integer cx = 0;
  Integer cy = 0;

  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect
{
  Integer Left = 0;
  Integer Top = 0;
  Integer Right = 0;
  Integer Bottom = 0;

  Integer Width() const { return Right - Left; }
  Integer Height() const { return Bottom - Top; }
  Boolean IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  Boolean Contains(TPoint P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
  void Offset(Integer DX, Integer DY)
  {
    Left += DX;
    Right += DX;
    Top += DY;
    Bottom += DY;
  }
  void Inflate(Integer DX, Integer DY)
  {
    Left -= DX;
    Right += DX;
    Top -= DY;
    Bottom += DY;
  }

  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(Integer X, Integer Y)
{
  return {X, Y};
}

inline TRect Rect(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom)
{
  return {ALeft, ATop, ARight, ABottom};
}

inline TRect Bounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight)
{
  return {ALeft, ATop, ALeft + AWidth, ATop + AHeight};
}

// The common part of two rectangles; empty (all zero) when they do not meet.
TRect IntersectionRect(const TRect& A, const TRect& B);
