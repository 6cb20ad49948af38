// BeamSupportFrame: what every kind of the beam support sketch (H7) reads once: the connection,
// load and result elements, the loads of the load case; with the kinds' drawing routines and the
// utilisation bar sets they share with the chart-only codes.
#pragma once

#include "CDouble.h"
#include "ConnectionDrawingTexts.h"

#include <afx.h>
#include <trelm.h>

#include <cstddef>

class CConnectionDraw;
class CVerstaerkung;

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
  double values[6] = {0, 0, 0, 0, 0, 0};
  CString labels[6];
  CString title;
  double barWidth = 20, gap = 20;
};

// The bar set of a chart code: -1 the formed part (anchor read from "Formteil", its result block
// always), -2 the sill, -3 the notch, -4 the tenon; other codes give no bars.
SupportChart SupportChartBars(CConnectionDraw& c, const BeamSupportFrame& f, long nCode);
// Reads the notch record "Ausklinkung" of the input element (with the input document's version,
// formulas off) into a record whose group is set up.
void ReadSupportNotch(CConnectionDraw& c, CVerstaerkung& notch);
// Draws the chart (2D present, at least one bar) with text height 9.
void DrawSupportChart(CConnectionDraw& c, const SupportChart& chart, double x, double y, double dHeight);

// One row of a dimension table: the group id, the measured points, the displacement of the
// dimension line, the text and the two flags of the control; rows with show false are skipped.
struct SupportDim2D
{
  long id;
  double x1, y1, x2, y2, dx, dy;
  const CString* text;
  bool show = true;
  short k1 = 0, k3 = 0;
};
// Draws the rows (2D present): a new id opens its group with the black dimension style, a row of
// the same id as the one before reuses the open group. Text height 9, size 4.
void DrawSupportDimensions2D(CConnectionDraw& c, const SupportDim2D* rows, std::size_t n);

struct SupportDim3D
{
  long id;
  P3 from, to, through, dir;
  const CString* text;
  bool show = true;
};
// Draws the rows (3D present): the dimension font once before the rows (bFontPerRow false) or
// after each row's group, and the line style once, before the rows or after the first font.
void DrawSupportDimensions3D(CConnectionDraw& c, const SupportDim3D* rows, std::size_t n, bool bFontPerRow,
                             bool bLineStyleFirst);

// The grey title of another program's position under its text height "TL" / 50 (3D present,
// other programs only).
void DrawSupportTitle(CConnectionDraw& c, double z, LPCTSTR pszTitle);

// The sill and tenon supports place their 3D parts with z pointing down (the supported members at
// negative z over the sill, the main beam from 0 up to -h1): their drawing runs in the context's
// system turned half round its x axis, so that the picture stands upright (3D present);
// Restore3D returns to the context's system.
void TurnSupport3D(CConnectionDraw& c);

// The member's stored size, or the default when it is not given (0).
double GivenSize(const CDouble& value, double dDefault);
// The styles of the sketches: filled (entry 8), black and grey (entry 5), each with option 28 off.
void SupportStyle2D(CConnectionDraw& c, long nColour);
// The rectangle x from x1 to x2, y from y1 to y2 as a polygon of four corners.
void SupportRect2D(CConnectionDraw& c, double x1, double x2, double y1, double y2);
// A box of the 3D control with both flags set.
void SupportBox3D(CConnectionDraw& c, double x1, double y1, double z1, double x2, double y2, double z2);

// The kinds 1, 2 and 3 between the frame's opening and closing.
void DrawSillSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3);
void DrawNotchedSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3);
void DrawTenonSupport(CConnectionDraw& c, const BeamSupportFrame& f, BYTE f1, BYTE f2, BYTE f3);
