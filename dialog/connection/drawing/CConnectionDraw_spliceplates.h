// SpliceGeometry: what the splice plate sketch reads and derives once (sizes in cm) for its
// beams, plates and fastener patterns and then for its dimensions, loads and charts.
#pragma once

#include <afx.h>
#include <trelm.h>

#include <initializer_list>
#include <utility>

class CConnectionDraw;
class CPlavox2D;

// A closed polygon through the points on the 2D control, in its current style (the splice plates'
// and the dowel circle's members and plates).
void DrawPolygon2D(CPlavox2D* p, std::initializer_list<std::pair<double, double>> points);

struct SpliceGeometry
{
  // beam width and depth, plate thickness and depth, distance of the patterns of one side
  float b = 20, h = 20, t = 10, hp = 20, a = 50;
  int np = 0;            // plates: 0 one on the front face, else one on each face
  int A = 0;             // arrangement as read ("Art" less 10)
  int V = 0;             // arrangement as drawn: A, or A + 2 at a member program's member end
  bool design = false;   // "Nachweis" not 0: spacings, counts or diameter are designed
  int task = 0;          // "BemAuf": 0 spacings, 1 counts, 2 diameter
  float yo = 60, dz = 0, zt = 20;
  int nF[2] = {0, 0}, nS[2] = {0, 0};   // working counts of groups 0 and 1
  double c[2] = {30, 30};               // half pattern lengths along the grain
  double L = 0, xL = 0, xR = 0, xLb = 0, xRb = 0, xS = 0, xc = 0, yc = 0, yd = 0;
  int g = 0;             // the group right of the joint
  int nL = 1, nR = 1;    // patterns left and right of the joint
  double X = 0;          // half the plate length in m (member programs)
  double lad = 10;       // glue depth of group 0, t when not given
  double hb = 0;         // the beam's depth as stored (the charts' height)
  double tb = 0;         // the plate's thickness as stored
  bool sketched = false; // the sketch was drawn (detail 0)
  CString Lh, Lb, Lhp, Lt, La, Llad, Ll, Lf, LfLeft;
  TRELM_HANDLE hConnection = 0, hLoads = 0, hCase = 0, hResults0 = 0, hResults1 = 0;
  TRELM_HANDLE hResults = 0;   // the result node over the load cases
  bool wholeConnection = false;   // load case 0: the connection as a whole, not one load case

  // A design of the counts without results: fields stand for the patterns.
  bool OpenField(BYTE f3) const { return design && task == 1 && !f3; }
};

// The labels of the dimensions and fasteners from the values as stored.
void BuildSpliceLabels(CConnectionDraw& draw, SpliceGeometry& g, BYTE f3);
// Dimension chains and fastener label (dimensions flag) and the internal forces (loads flag).
void DrawSpliceAnnotation(CConnectionDraw& draw, SpliceGeometry& g, BYTE f1, BYTE f2, BYTE f3);
// The utilisation charts of beam, plates and fastener groups.
void DrawSpliceCharts(CConnectionDraw& draw, const SpliceGeometry& g, long nDetail);
