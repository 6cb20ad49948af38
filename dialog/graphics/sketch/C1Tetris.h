// C1Tetris: the label boxes of one group of sketch labels with the row beside its line in which
// each was placed, so that a new label goes into the first row where it covers no other; and
// RegionList, a plain list of boxes without rows.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

class C1Tetris
{
public:
  // One label box: four corners in region units (drawing units times 100) and, built when
  // first needed, its polygon region. Copies take the corners and the scale, never the region.
  class C1Rect
  {
  public:
    C1Rect();
    // The coordinates are multiplied by the scale 0.01 and truncated; the region is built at once.
    C1Rect(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);
    C1Rect(int left, int top, int right, int bottom);
    C1Rect(const C1Rect& other);
    C1Rect& operator=(const C1Rect& other);
    ~C1Rect();

    // True when any two corners are equal: such a box overlaps nothing.
    BOOL IsDegenerate() const;
    // True when every corner of this box is one of the other's.
    BOOL HasSameCorners(const C1Rect& other) const;
    // 1 when the two boxes share an area (a shared edge or corner is not enough), else 0; a
    // region that cannot be built or intersected counts as no overlap.
    int Overlaps(const C1Rect& other) const;
    // Corners to (0, 0), region released.
    void Clear();
    // 1 when the point lies inside (or, when boundaryCounts, on the boundary); a box whose
    // corners run clockwise (y up) contains nothing.
    int ContainsPoint(int x, int y, BOOL boundaryCounts) const;

    const POINT& Corner(int i) const { return m_corner[i & 3]; }
    double Scale() const { return m_scale; }
    BOOL HasRegion() const { return m_region.GetSafeHandle() != 0; }

  private:
    void BuildRegion() const;

    POINT m_corner[4];
    mutable CRgn m_region; // a cache of the corners
    double m_scale = 0.01;
  };

  // ---- Construction: both arrays hold 150 free entries.
  C1Tetris();

  // ---- Placement (drawing units). The segment runs from (x1, y1) to (x2, y2); the label covers
  // from..to of its length (in the units of length); side -1 is the left of the segment, else
  // the right; offset is an initial distance in ten-thousandths of a drawing unit. Returns the
  // distance of the row in which the box was placed: 0 for row 1, about step for row 2, ...
  double AddSegmentBox(int kind, double x1, double y1, double x2, double y2, double length, double from, double to,
                       double step, int side, double offset);
  // A label over c..d (from the smaller of xa, xb) beside the band xa..xb of the x axis.
  double AddBand(double xa, double xb, double c, double d, double rowHeight, double gap);
  // Appends the placed boxes of other with their rows.
  void Append(const C1Tetris& other);

  // ---- Queries
  int GetCount() const { return m_count; }
  const CArray<C1Rect>& Boxes() const { return m_boxes; }
  const CArray<int>& Rows() const { return m_rows; }

private:
  void Resize(INT_PTR size);

  CArray<C1Rect> m_boxes; // placed boxes first, then free entries
  CArray<int> m_rows;     // row (from 1) of each placed box; as long as m_boxes
  int m_count = 0;
};

// The corners p, q, r, t of the box of a label of the heights h1 (at A) and h2 (at B) at the
// distance D beside the segment A -> B, by kind (table in C1Tetris.cpp); side 1 or -1. Always 1.
int SegmentBoxCorners(int x1, int y1, int x2, int y2, int kind, int side, int distance, int h1, int h2, POINT& p,
                      POINT& q, POINT& r, POINT& t);

class RegionList
{
public:
  // Ready for use: the constructor resets the list.
  RegionList();
  // Empties the list and gives its box array 501 entries; 1.
  int Reset();
  // Normal mode: 1 when the box overlaps a stored one (nothing stored), else stores it and 0.
  // Replace mode: the overlap with the first box (1 or 0); the box becomes the only one.
  int TryAdd(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, BOOL replace);

  int GetLastIndex() const { return m_last; }
  int GetCapacity() const { return m_capacity; }
  const CArray<C1Tetris::C1Rect>& Boxes() const { return m_boxes; }

private:
  bool Store(const C1Tetris::C1Rect& box);

  int m_capacity = 0;
  int m_last = -1;
  CArray<C1Tetris::C1Rect> m_boxes;
};
