// LapJointGeometry: what the lap joint's sketch reads and derives once (sizes and positions in cm)
// for its members, lap and fasteners and then for its dimensions, loads and charts.
#pragma once

#include <afx.h>
#include <trelm.h>

class CConnectionDraw;
class CVerstaerkung;

struct LapJointGeometry
{
  double B = 0, H = 0;   // member section as read
  int S = 0;             // lap code as read
  int code = 10;         // drawing code of members and lap: 10, 11, 12, 20, 21, 22
  bool lying = false;    // family by the code as read: 20 and above
  bool check = false;    // verification only
  int task = 0;          // design task with check off: 0 spacings, 1 count, 2 diameter
  int G = 0;             // a second pattern when 1
  double A = 0;          // distance of the patterns as read
  // drawing sizes (single precision once computed)
  float bw = 20, hw = 20, c = 10, m = 10, a = 0, yl = -60, ld = 0, q = 30, L1 = 0;
  float s = 0, xL = 0, xR = 0, xB = 0, xE = 0, xS = 0, xC = 0;
  CString Lb, Lb2, Lh, Lh2, La, Llad, Lf;
  TRELM_HANDLE hConnection = 0, hLoads = 0, hCase = 0, hResultBlock = 0;
  TRELM_HANDLE hResults = 0;       // the result node over the load cases
  bool wholeConnection = false;    // load case 0: the connection as a whole, not one load case
  CVerstaerkung* pReinforcement = nullptr;

  // The design cases with check and f3 off.
  bool OpenSpacings(bool f3) const { return !check && !f3 && task == 0; }
  bool OpenCount(bool f3) const { return !check && !f3 && task == 1; }
  bool OpenDiameter(bool f3) const { return !check && !f3 && task == 2; }
};

// The drawing code of members and lap for a lap code as read.
int LapDrawingCode(int nCode);

// Dimensions, loads, the 3D title (all only when the sketch was drawn), the chart and the closing.
void DrawLapJointAnnotation(CConnectionDraw& draw, LapJointGeometry& g, BYTE f1, BYTE f2, BYTE f3, long nDetail);
