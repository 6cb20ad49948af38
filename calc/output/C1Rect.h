// C1Rect: the outline of a drawn object of a plot (a quadrilateral) with its edge lines and the
// overlap test that keeps labels and load bands apart; C1Gerade, the line through two points.
#pragma once

#include <afxwin.h>

// The line through two integer points; its slope is the integer quotient of the differences.
class C1Gerade
{
public:
  C1Gerade();
  void Set(int x1, int y1, int x2, int y2);
  // The intersection with another line, truncated; (0, 0) for lines of (nearly) equal slope.
  CPoint Intersect(const C1Gerade& other) const;

  double m_dSlope;     // integer quotient (y2 - y1) / (x2 - x1); 999999999.9 when vertical
  double m_dIntercept; // y1 - x1 * slope; 0 when vertical
  int m_iVertical;     // 1 when x1 = x2
  int m_iX;            // x of a vertical line, else 0
  int m_x1, m_y1, m_x2, m_y2;
};

// A quadrilateral P1..P4 in hundredths of the plot's internal unit (coordinates given to the
// constructors are internal units, scaled by 0.01 and truncated).
class C1Rect
{
public:
  C1Rect();
  C1Rect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // The axis-parallel rectangle (left, top), (right, top), (right, bottom), (left, bottom).
  C1Rect(int left, int top, int right, int bottom, int unused);
  // Copies corners, edges and scale; the region is built again when the overlap test needs it.
  C1Rect(const C1Rect& other);
  C1Rect& operator=(const C1Rect& other);
  ~C1Rect();

  void Clear();
  bool IsDegenerate() const;               // two corners equal
  bool IsSame(const C1Rect& other) const;  // every corner is one of the other's corners
  bool Intersects(const C1Rect& other) const; // the two overlap in an area
  bool HasRegion() const { return m_pRgn != nullptr; }

  CPoint m_P[4];
  C1Gerade m_Edge[4]; // P1-P2, P2-P3, P3-P4, P4-P1
  double m_dScale;

private:
  void SetCorners(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void MakeEdges();
  bool MakeRegion() const;
  void DeleteRegion() const;

  mutable CRgn* m_pRgn; // polygon region of the corners (alternate fill), built lazily
};

// One entry of a plot's list of drawing objects: an outline and the keys the figures give it.
class C1ZeichenObj
{
public:
  C1ZeichenObj() : iArt(0), iRow(0), iCol(0) {}

  C1Rect m_Rect;
  int iArt;
  int iRow;
  int iCol;
};
