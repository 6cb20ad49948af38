// BeamSupportFrame: what every kind of the beam support sketch (H7) reads once: the connection,
// load and result elements, the loads of the load case; with the kinds' drawing routines and the
// utilisation bar sets they share with the chart-only codes.
#pragma once

#include <afx.h>
#include <trelm.h>

class CConnectionDraw;

// The loads of one load case: own positions "Nb", "My", "Qz", "Az", other programs "N", "M", "Q",
// "A"; "Ax" and "Ay" for both (kN, kNm).
struct SupportLoads
{
  double N = 0, M = 0, Q = 0, A = 0, Ax = 0, Ay = 0;
};

struct BeamSupportFrame
{
  TRELM_HANDLE hConnection = 0;   // "anschluss"
  TRELM_HANDLE hLoads = 0;        // "lasten_%ld" of the load case
  TRELM_HANDLE hCase = 0;         // "LF_%ld" of the load case
  TRELM_HANDLE hOverall = 0;      // the result element, for other programs its "all"
  long index = 0;                 // load-case index
  SupportLoads loads;
};

// One utilisation chart: up to four bars with labels, the title, bar width and gap.
struct SupportChart
{
  int n = 0;
  double values[4] = {0, 0, 0, 0};
  CString labels[4];
  CString title;
  double barWidth = 20, gap = 20;
};

// The bar set of a chart code: -1 the formed part (anchor read from "Formteil", its result block
// always), -2 the sill, -3 the notch, -4 the tenon; other codes give no bars.
SupportChart SupportChartBars(CConnectionDraw& c, const BeamSupportFrame& f, long nCode);
// Draws the chart (2D present, at least one bar) with text height 9.
void DrawSupportChart(CConnectionDraw& c, const SupportChart& chart, double x, double y, double dHeight);

// A 2D dimension of the support sketches: group id (opened by the caller), text height 9, size 4.
void SupportDimension2D(CConnectionDraw& c, double x1, double y1, double x2, double y2, double dx, double dy,
                        const CString& text, short k = 0);

// The kinds 1, 2 and 3 between the frame's opening and closing.
void DrawSillSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3);
void DrawNotchedSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3);
void DrawTenonSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3);
