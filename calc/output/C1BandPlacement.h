// C1BandPlacement: the distance of each load band of a picture from its member, chosen so that
// bands of the same stretch do not cover each other (one level further out per overlap).
#pragma once

#include "C1Rect.h"

#include <vector>

class C1BandPlacement
{
public:
  // placement context for n loads (load indices 1..n)
  explicit C1BandPlacement(int n);

  // The gap (internal units) for the band of load index over the member (x1, y1)-(x2, y2) of
  // length c from a to b (units of c); 1 in place of 0.
  int Place(int iIndex, int iKind, int x1, int y1, int x2, int y2, double c, double a, double b, int iStep, int iSide,
            int iGap);

  int m_nCapacity;
  std::vector<C1Rect> m_Outlines; // outline of the band stored at each load index
  std::vector<int> m_Levels;      // level 1, 2, … at which it was placed (0: none)
};
