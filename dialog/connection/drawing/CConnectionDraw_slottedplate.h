// SlottedPlateGeometry: what the slotted-in plate's sketch reads and derives once (sizes and
// positions in cm, plate sizes in mm) for its members, plates and fastener fields and then for its
// dimension chains.
#pragma once

#include <afx.h>

class CConnectionDraw;

struct SlottedPlateGeometry
{
  bool check = false;      // verification only
  int task = 0;            // design task with check off: 0 spacings, 1 count, 2 diameter
  int system = 0;          // 0 splice, 1 end anchorage, 2 hinge
  bool hinged = false;     // one field per connected side
  double A = 50;           // distance of the two fields of one side (0 when hinged)
  bool twoPlates = false;
  int position = 0;        // 0 centred, 1 at the lower edge, else at the upper edge
  double PT = 30, PH = 200, PA = 5;   // plate thickness and height (mm), protrusion (cm)
  double BW = 20, BH = 20;            // member section in whole cm
  int nF[2] = {0, 0}, nS[2] = {0, 0}; // copies of the groups' counts
  double L0 = 60, L1 = 60;            // field lengths
  float PL = 0;                       // plate length
  double x0 = 0, x1 = 0;              // plate start and end
  float XL = 0, XR = 0;               // drawn member ends
  double xC = 0;                      // centre of the cross-section view
  double fpos = 0.5, foff = 0;        // plate position factors across the width
  double zp = 0, zs = 0;              // plate bottom, slot bottom
  int g = 0;                          // group of the right-hand member
  int fields = 2;                     // fields on the right-hand member
  int left = 2;                       // fields on the left-hand member
  double e8 = 0;                      // extra offset of the left verticals for system 2
  // labels of the dimension chains, formed before the drawing
  CString Lh_B, Lb_B, Lh_P, Lb_P, La_P, L_A, Lau[2], Lar[2], Ll, La1, La2;

  // The fields are outlined: the counts are still to be designed.
  bool Symbolic(bool f3) const { return !check && !f3 && task == 1; }
  bool OpenSpacings(bool f3) const { return !check && !f3 && task == 0; }
  bool OpenDiameter(bool f3) const { return !check && !f3 && task == 2; }
};

// The derived sizes and positions from what is read (counts, plate, member, fields, flags).
void ComputeSlottedPlateGeometry(SlottedPlateGeometry& g, const double abr[2], const double arp[2],
                                 const double aup[2], bool f1, bool f2, bool f3);

// The dimension chains and the fastener labels (only with f1).
void DrawSlottedPlateDimensions(CConnectionDraw& draw, SlottedPlateGeometry& g, bool f3);
