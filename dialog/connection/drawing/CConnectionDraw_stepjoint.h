// StepJointProfile: the notch and strut end of one strut of a step joint in the side view (x
// along the beam, y up, cm): the points of its kind, the beam profile the beam outline follows,
// the strut end with its base point last, the far corners, the notch lines and the width of the
// notch opening. StepJointGeometry: what the step joint's sketch hands its force and chart stages.
#pragma once

#include <afx.h>
#include <trelm.h>

#include <utility>
#include <vector>

class CConnectionDraw;

struct V2
{
  double x = 0, y = 0;
};

struct StepJointProfile
{
  int kind = 0;
  V2 S, T, R, F, G, M, T2, Q, R1, R2;   // the points the kind has; the others stay 0
  std::vector<V2> beam;                 // notch points along the beam face
  std::vector<V2> end;                  // strut end, the base point E last
  bool frontLine = false;               // the notch lines begin with F-S (kinds 1, 3, 5)
  V2 u, n;                              // strut axis and its normal towards the upper side
  V2 P4, P5;                            // far corners: lower and upper
  double w = 0;                         // notch opening from S to the last beam profile point

  // The strut end followed by P4 and P5.
  std::vector<V2> Outline() const;
  // The segments drawn as black notch lines.
  std::vector<std::pair<V2, V2>> NotchLines() const;
};

// The profile of a strut of depth h at the angle a (radians) on the top face y = H of a beam, the
// front notch t deep at x = l, the rear one t2 deep (double step joints).
StepJointProfile BuildStepProfile(int kind, double l, double t, double t2, double h, double a, double H);
// The second strut's profile on the bottom face: the profile of its values mirrored about the
// beam's mid-depth (y -> H - y); a breast notch's front corner measured from its notch tip.
StepJointProfile MirrorStepProfile(const StepJointProfile& p, double l, double t, double h, double a, double H);
// The kind by the exact "Art" text; 0 when none matches.
int StepJointKind(const CString& strArt);
// The strut angle in degrees draws: strictly inside 1 ... 179, and for the kinds that divide by
// tan a not within 0.5 of 90.
bool StepJointAngleDrawable(int kind, double dDegrees);

struct StepJointGeometry
{
  bool oneSided = true, check = true;
  int kind = 0;
  double B = 20, H = 24, L = 0;
  StepJointProfile p1, p2;
  TRELM_HANDLE hResults = 0, hCase = 0;
  bool drawn = false;   // members drawn (the force stage needs their geometry)
};

// Forces (f2, only with the members drawn) and the utilisation chart (f3 or a detail code).
void DrawStepJointLoads(CConnectionDraw& draw, const StepJointGeometry& g, long nLoadCase);
void DrawStepJointChart(CConnectionDraw& draw, const StepJointGeometry& g, long nLoadCase);
