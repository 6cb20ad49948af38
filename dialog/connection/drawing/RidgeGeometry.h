// RidgeGeometry: the working values of a ridge detail picture (two rafters on ridge plates or on
// a ridge purlin): sizes with their defaults, pitches, fastener counts, notch depths, the size
// labels and the points of the elevation, all in the position's centimetres, y upwards.
#pragma once

#include <afx.h>

struct RidgePoint
{
  double x = 0.0, y = 0.0;
};

struct RidgeGeometry
{
  // The elevation from the working values above it: rafter length, ridge point, rafter outlines,
  // board, plate trapezoid and, without plates, the purlin with the two birdsmouth notches. A
  // pure function of the sizes, pitches and notch depths; no guards (pitches of 90° or more and
  // negative sizes go into the formulas as they are).
  void Compute(bool bPlates, bool bBoard);

  // sizes (cm): rafters left and right, plate thickness and height, purlin width and depth
  double bL = 10.0, hL = 20.0, bR = 10.0, hR = 20.0;
  double bLa = 10.0, hLa = 15.0, bPf = 20.0, hPf = 24.0;
  double dz = 10.0;                 // boxes of the 3D model reach this far beyond the rafters twice
  double alphaL = 0.7853981633974483, alphaR = 0.7853981633974483;   // radians
  int designTask = 1;               // 1 the counts, 2 the size are still to be designed
  int nF = 0, nS = 0;               // fastener counts of the plate group
  double tvL = 2.0, tvR = 2.0;      // notch depths, across the rafter
  bool bSizeOutsideList = false;    // the designed fastener size is in no entry of the size list

  // elevation (cm)
  double L = 0.0;                   // each rafter's length along its top edge
  double xA = 0.0, yA = 0.0;        // ridge point
  double span = 0.0;                // x of the right rafter's lower top corner
  double yBoard = 0.0;              // underside of the ridge board
  double yTop = 0.0, yBottom = 0.0; // plate edges; with a purlin yBottom is its underside
  double xTopL = 0.0, xBottomL = 0.0, xTopR = 0.0, xBottomR = 0.0;   // with a purlin xTop* its edges
  double yPurlin = 0.0;             // top of the purlin
  double xSection = 0.0;            // x of the section view
  RidgePoint P0, P1, P2, P3;        // left rafter: top edge lower end, ridge, plumb cut foot, end cut foot
  RidgePoint Q0, Q1, Q2, Q3;        // right rafter likewise
  RidgePoint N1, N2, N3;            // left notch: seat end, corner, vertical face foot
  RidgePoint M1, M2, M3;            // right notch

  // labels: "%.0f" for a given size, else the translated symbol
  CString textBL, textHL, textBR, textHR, textBLa, textHLa, textBPf, textHPf, textTvL, textTvR;
};
