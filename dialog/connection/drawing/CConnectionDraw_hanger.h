// HangerValues: what the hanger's pictures (sketch, utilisation charts, bearing-plate diagram) read
// from the position once, with the derived drawing coordinates (cm).
#pragma once

#include <afx.h>
#include <trelm.h>

class CConnectionDraw;

struct HangerValues
{
  int bore = 0;    // 1: plates and rods in the plane of the beam axis, rods through the beam
  int cross = 0;   // cross timber between beam and hanger when not 0
  CString boltRaw; // "Bolzen" as stored
  CString bolt;    // with the default "M 24"
  // plates and weld as stored (mm, 0 when missing) and with their defaults
  double rawB0 = 0, rawT0 = 0, rawL0 = 0, rawB1 = 0, rawT1 = 0, rawL1 = 0, rawW = 0;
  double B0 = 0, T0 = 0, L0 = 0, B1 = 0, T1 = 0, L1 = 0, W = 0;
  // members truncated to whole centimetres, 20 for 0
  double b0 = 20, h0 = 20, b1 = 20, h1 = 20, b2 = 20, h2 = 20;
  // loads (kN, kNm)
  double N = 0, Q = 0, M = 0, A = 0, Nq = 0, Qq = 0, Mq = 0, Aq = 0;
  CString NqL, MqL, QqL, QqAL, NL, ML, QL, QAL, NhL, AL, AqL;
  // dimension labels: members "%.0f", plates and weld "%.1f", or the translated symbol
  CString Lb0, Lh0, Lb1, Lh1, Lb2, Lh2;
  CString LB1, LT1, LL1, LB0, LT0, LL0, LW;
  // derived coordinates (cm)
  double X1 = 0, X2 = 0, XC = 0, Y0 = 0, YP = 0, YP2 = 0, YE = 0, YW = 0;
  double d = 0;   // rod diameter (mm)
  TRELM_HANDLE hConnection = 0, hLoads = 0, hResults = 0;
};

// The rod diameter in mm of a bolt text such as "M 24" or "M8": the number after the leading "M"
// and blanks; 0 when the text holds no number.
double BoltDiameterMm(LPCTSTR pszBolt);

// Reads everything the hanger's pictures need (members prepared on the context, member 0's
// section replaced by the caller's when asked for another program's position).
void PrepareHangerValues(CConnectionDraw& draw, long nLoadCase, bool bCallerSection, HangerValues& v);

// The pictures besides the sketch.
void DrawHangerPlateDiagram(CConnectionDraw& draw, const HangerValues& v, long nLoadCase);
void DrawHangerChart(CConnectionDraw& draw, const HangerValues& v, long nLoadCase, long nDetail, bool bExtra);
