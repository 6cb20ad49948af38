// FootGeometry: the working values of the foot-purlin detail drawing: the sizes with their
// defaults, the step and cleat heights, the outlines of rafter, wall, purlin and cleat in the
// rafter frame, the fastener points and the label texts of the dimensions.
#pragma once

#include <afx.h>

class CBauteil;

struct FootPoint
{
  double x = 0.0, y = 0.0;
};

// What the foot element and the load-case result give the working values (as stored).
struct FootInput
{
  bool bStep = false;      // the stepped form
  bool bCheck = false;     // check flag ("Nachweis" not 0)
  double tv = 0.0, ho = 0.0;          // step depth and cleat end height of the foot element
  double a1 = 0.0, a2 = 0.0, l = 0.0;
};

struct FootGeometry
{
  // The sizes of rafter and purlin with their defaults for a size of exactly 0 and the pitch in
  // radians (45° when none is given).
  void SetMembers(const CBauteil& rafter, const CBauteil& purlin);
  // Step depth, cleat end height, cleat length and fastener distances with their defaults, and
  // the wall's width.
  void SetWorkingValues(const FootInput& in);
  // The nine label texts from the stored sizes: "%.0f" for a value not 0, else the symbol.
  // The cleat length of a roof position is labelled only when both "a1" and "a2" are given.
  void SetLabels(const CBauteil& rafter, const CBauteil& purlin, bool bOwn, const FootInput& stored);
  // The outlines from the working values alone.
  void Compute();

  // The point s·u + t·n of the rafter frame (u up the rafter, n square to it, upwards).
  FootPoint Point(double s, double t) const;
  // Depth of the cleat at distance k from the purlin's face and the middle of rafter and cleat
  // there; the fastener's point in the elevation.
  double CleatDepthAt(double k) const;
  double FastenerDepthAt(double k) const;
  FootPoint FastenerPoint(double k) const;

  double bSp = 10.0, hSp = 20.0;
  double bPf = 14.0, hPf = 14.0;
  double alpha = 0.7853981633974483;
  bool step = false;
  double tv = 3.0, ho = 0.0;
  double a1 = 10.0, a2 = 10.0, l = 30.0;
  double wWall = 24.0;
  // "tv" and "ho" as stored (no defaults); 0 for a roof position
  double T = 0.0, H = 0.0;

  // The calculated fastener size ("v14") of an own position being designed; empty otherwise.
  // It names the fastener label when the group's size list does not hold it.
  CString strDesignedSize;
  bool bDesignedSizeListed = true;

  FootPoint R[6];       // rafter outline R0 … R5 (R4 is the frame's origin)
  FootPoint A;          // the purlin's lower top corner
  FootPoint W[5];       // wall W1 … W4 in W[1] … W[4]; W[0] is unused
  FootPoint W3Plain;    // W3 before a move to the rafter line (the 3D wall's corner)
  bool bWallFourCorners = false;   // the 2D wall: the rafter line meets the base first
  FootPoint P[4];       // purlin
  FootPoint K[4];       // cleat
  FootPoint S0;         // lower left corner of the rafter section (own positions)
  FootPoint E;          // middle of the rafter's upper end

  CString textBSp, textHSp, textBPf, textHPf, textL, textE, textH, textA1, textA2;
};
