// CollarGeometry: the working values of the collar-beam detail drawing: the sizes with their
// defaults, the prepared fastener counts, the design states of the two groups, the outline of the
// rafter piece, of the collar beam and of the side plates, and the label texts of the sizes.
#pragma once

#include <afx.h>

class CBauteil;
class CVerbind;

struct CollarPoint
{
  double x = 0.0, y = 0.0;
};

struct CollarGeometry
{
  // ---- Set-up
  // The sizes of rafter, collar beam and plates (members 0 to 2) with the defaults for a size of
  // exactly 0, the pitch in radians (45° when none is given) and the six label texts (the format
  // "%.0f" for a given size, else the translated symbol).
  void SetMembers(const CBauteil& rafter, const CBauteil& collar, const CBauteil& plates);
  // The counts of the two groups; a group whose count is still to be designed (open, task 1)
  // counts as one fastener by one.
  void SetCounts(const CVerbind& group0, const CVerbind& group1);
  // The plates' heights and their reach beyond the rafter's inner face from group 1.
  void ComputePlates(const CVerbind& group1);
  // The rafter piece, the inner-face points and the collar-beam outline of the detail code (2,
  // 32 or 64); nothing else is read.
  void ComputeGeometry(long nCode);
  // Group 0's origin and the columns, plate ends and chart height the annotations need, from the
  // groups' "arp", "aup", "aus" and "AnzF".
  void ComputeDerived(const CVerbind& group0, const CVerbind& group1);

  // ---- Queries of the design states (group 0 the rafter side, 1 the collar-beam side)
  int Task(int nGroup) const { return nGroup == 0 ? nTaskS : nTaskK; }
  // The group's spacings are not drawn: its count is still to be designed.
  bool HidesSpacings(int nGroup) const { return bOpen[nGroup & 1] && Task(nGroup) == 1; }
  // The text of a spacing: "?" while the spacings are to be designed, else "%.1f" in 3D, empty
  // in 2D (the control writes the length).
  CString SpacingText(int nGroup, bool b3D) const;
  // The fastener-size label: "?" while the size is open, "?*" and the size while the count is.
  CString SizeLabel(int nGroup, const CVerbind& group) const;

  // ---- Construction and design states
  int nTeile = 0;            // not 0: two-part collar beam, no plates
  int nTaskS = 0, nTaskK = 0;   // design tasks of groups 0 and 1: 0 spacings, 1 counts, 2 size
  bool bOpen[2] = {false, false};   // check flag and results flag both clear

  // ---- Sizes (cm) and pitch (radians)
  double bSp = 10.0, hSp = 20.0;
  double bKb = 10.0, hKb = 18.0;
  double bLa = 6.0, hLa = 12.0;
  double alpha = 0.7853981633974483;
  int nF0 = 0, nS0 = 0, nF1 = 0, nS1 = 0;

  // ---- Plates
  double dLa = 0.0;   // inset of the plates from the collar beam's edges
  double lLa = 0.0;   // reach of the plates beyond the rafter's inner face
  double yP1 = 0.0, yP2 = 0.0;   // lower and upper plate edge
  double u1 = 0.0, u2 = 0.0;     // rafter's outer face at yP1 and yP2
  double xP = 0.0;               // the plates' end

  // ---- Geometry of the side view
  double xIn1 = 0.0, xIn2 = 0.0;   // rafter's inner face at the collar beam's underside and top
  double yTopSp = 0.0;             // height up to which the rafter is drawn
  double xEnd = 0.0;               // drawn end of the collar beam
  double xSection = 0.0;           // left edge of the rafter in the section
  CollarPoint S[4];                // rafter piece, outer face S0 to S1
  CollarPoint C[4];                // collar-beam outline

  // ---- Derived for the fasteners and annotations
  double xOrigin0 = 0.0;   // origin of group 0
  double xPlate = 0.0;     // rafter's outer face at the lower plate edge
  double xAxis = 0.0;      // rafter's centre line at mid-depth of the collar beam
  double xCol0 = 0.0, xCol1 = 0.0;   // first fastener columns of the groups
  double xPlateEnd = 0.0;
  double xLastCol1 = 0.0;  // group 1's first column counted back from the plate end
  double yChart = 0.0;     // base height of the utilisation charts

  // ---- Labels of the sizes
  CString textBSp, textHSp, textBKb, textHKb, textBLa, textHLa;
};
