// CConnectionDraw: the drawing context of one timber-connection picture: a connection context
// with the two graphics controls, the global 3D system local drawings return to, a drawing
// scale, and the sketch operation of each connection type with their common frame.
#pragma once

#include "CConnectionContext.h"
#include "RoofDetailElements.h"

#include <trelm.h>

#include <memory>
#include <vector>

class CVerankerung;

// The sketch operations; rows of the frame table.
enum class ConnectionSketch
{
  kHanger,
  kLapJoint,
  kDowelCircle,
  kSplicePlates,
  kSlottedPlate,
  kStepJoint,
  kBeamSupport,
  kGluedRods,
  kRoofDetails,
};

// What the dispatcher chose for a position: the routine and the load-case index and detail code
// to hand it.
struct ConnectionRoute
{
  enum Routine
  {
    kNone,
    kHanger,
    kLapJoint,
    kDowelCircle,
    kSplicePlates,
    kSlottedPlate,
    kStepJoint,
    kBeamSupport,
    kGluedRods,
    kRoofDetails,
    kSill,
  };
  Routine routine = kNone;
  long index = 0;
  long detail = 0;
};

// Where a rafter anchor sits by the side code of the roof details: the anchorage position (0
// single, 1 left, 2 right), the rafter and second member, whether it is a left side, the side code
// with the single ones turned positive, and the signs of the 3D placement.
struct AnchorageSide
{
  long code = 0;   // as the caller gave it
  long side = 0;
  int position = 2;
  int rafter = 1;
  int second = 4;
  bool bLeft = false;
  double sX = 1.0, sY = 1.0, sZ = 1.0;
};
AnchorageSide ClassifyAnchorageSide(long nSide, bool b3D);
// The anchor's result block under the detail result: "Anker" when there is one, else by side.
LPCTSTR AnchorageResultBlock(TRELM_HANDLE hDetailResult, long nSide, bool b3D);
// Takes a designed group's values from its result element by the design task: 0 the spacings,
// 1 the counts, else the diameter. True when the rows are to be placed again (counts or size).
bool ReadDesignedGroupValues(CVerbind& group, TRELM_HANDLE hResult, int nTask);
// The largest magnitude of a utilisation over every load case "LF_n" (n from 0 to "maxLF") of
// the result node, in the record of that name below each case (none: the case itself): what a
// utilisation chart of the whole connection shows, since the load case that governs one check
// need not govern another. A value not computed (no number) is returned as it is.
double LargestOverLoadCases(TRELM_HANDLE hResults, LPCTSTR pszRecord, LPCTSTR pszKey);

// Text sizes and vertical places of one utilisation chart form; offsets are measured from the
// line for 1 towards the zero line (the value's upwards, so negative).
struct ChartTextPlaces
{
  double oneHeight, oneOffset;
  double zeroHeight, zeroOffset;
  double valueHeight, valueOffset;
  double labelHeight, labelOffset;
  double titleHeight, titleOffset;
};
// A rectangle of a chart in drawing units (x1 <= x2, y1 <= y2).
struct ChartBox
{
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool Overlaps(const ChartBox& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};
// A text of a chart: its baseline start and the box it covers.
struct ChartText
{
  double x = 0, y = 0;
  ChartBox box;
};
// Where a utilisation chart puts its bars and texts.
struct UtilisationChartLayout
{
  double width = 0, zero = 0;
  std::vector<ChartBox> bars;
  std::vector<double> barTop;
  std::vector<ChartText> values, labels;
  ChartText title;
};
// The places of a chart's bars, values, labels and title on a control whose y runs up (up 1) or
// down (up -1); no text box meets a bar or another text.
UtilisationChartLayout LayOutUtilisationChart(double x, double y, double dHeight, double dBarWidth, int nCount,
                                              const double* pValues, const CString& strTitle,
                                              const CString* pLabels, double dGap, const ChartTextPlaces& t,
                                              double up);

class CConnectionDraw : public CConnectionContext
{
public:
  // Builds the context and refreshes the shared sketch colour table from the colour settings.
  CConnectionDraw();
  ~CConnectionDraw();
  CConnectionDraw(const CConnectionDraw&) = delete;
  CConnectionDraw& operator=(const CConnectionDraw&) = delete;

  // ---- Dispatch
  // Stores the presence flags and the elements, reads the names, the own-program flag and the
  // norm, and answers the routine to call with its index and detail code.
  ConnectionRoute PrepareConnection(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, long nIndex,
                                    long nDetail);
  // The one entry of every connection picture: prepares and calls the routine of the type.
  void DrawConnection(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, long nIndex, BYTE f1, BYTE f2,
                      BYTE f3, long nDetail, long nExtra);
  // A report picture names its units once, below its lower left corner: "Maße in cm" where it
  // holds dimensions and names no unit of its own, "Kräfte in kN" (with "Momente in kNm" where a
  // moment is drawn) where it holds labelled forces without a unit in their labels.
  void NameReportUnits();

  // ---- Sketch operations: load case, dimensions, loads, results flags, detail code
  // The load case of every sketch operation and of DrawConnection is the number a caption
  // shows ("Lastfall 1" is 1): each drawer reads its loads from "lasten_%ld" with nLoadCase - 1
  // (the glued rods from the nLoadCase-th load and result "LK_%ld" with nLoadCase - 1), so the
  // picture under a caption shows the loads and results of that caption's load case. The glued
  // rods' -1 (member program) draws every case.
  void DrawHanger(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail, long nExtra);
  void DrawLapJoint(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawDowelCircle(long nLoadCase, BYTE f1, BYTE f2, BYTE f3);
  void DrawSplicePlates(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawSlottedPlate(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawStepJoint(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawBeamSupport(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawGluedRods(long nLoadCase, BYTE f1, BYTE f2, BYTE f3);
  // The roof's details (own H8 positions and the roof's connection points): the frame prepares
  // both controls, finds the elements once and hands them to the branch of the detail code.
  void DrawRoofDetails(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  // The elements of the roof details for a load case and detail code, with the code resolved.
  RoofDetailElements FindRoofDetailElements(long nLoadCase, long nDetail);
  // The branches of the roof details: overview chart, ridge, collar beam, foot purlin and the
  // rafter's notch at the middle purlin.
  void DrawRoofOverview(const RoofDetailElements& e, long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawRidgeDetail(const RoofDetailElements& e, long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawCollarBeamDetail(const RoofDetailElements& e, long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  // The collar-beam detail's steps, passing its working values on: the members and groups read
  // into the context; side view, section, 3D model and fastener groups; dimensions, forces and
  // charts over them.
  void ReadCollarBeamDetail(const RoofDetailElements& e, BYTE bResults, struct CollarGeometry& g);
  void DrawCollarBeamViews(const struct CollarGeometry& g, long nCode);
  void DrawCollarBeamAnnotations(const RoofDetailElements& e, const struct CollarGeometry& g, BYTE bDimensions,
                                 BYTE bForces, BYTE bResults, long nCode);
  void DrawFootPurlinDetail(const RoofDetailElements& e, long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  void DrawNotchDetail(const RoofDetailElements& e, long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail);
  // The index of the four detail kinds, each highlighted when the position holds one.
  void DrawRoofPictogram();
  // The sill of own H9 positions and of the post program.
  void DrawSill(long nLoadCase, BYTE f1, BYTE f2, BYTE f3);

  // ---- The ridge detail in its three stretches: the members, plate group and working values
  // read into the context, the views (elevation, section, 3D, fastener fields), then the
  // dimensions, forces and charts
  struct RidgeGeometry ReadRidgeDetail(const RoofDetailElements& e, BYTE f3);
  void DrawRidgeViews(const RoofDetailElements& e, const struct RidgeGeometry& g, BYTE f3, long nDetail);
  void DrawRidgeAnnotations(const RoofDetailElements& e, struct RidgeGeometry& g, long nLoadCase, BYTE f1, BYTE f2,
                            BYTE f3, long nDetail);
  void DrawRidgeCharts(const RoofDetailElements& e, const struct RidgeGeometry& g, long nLoadCase);
  // The bar of a rafter's anchorage against uplift in the roof details' charts: false when the
  // anchorage is only constructive (no check is made, the report says so, no bar is drawn);
  // otherwise its utilisation in dValue: the largest of the anchor's results and, while that
  // holds, the cross tension it causes, or NAN ("--", not verified) without a result or with the
  // reason no anchor could be designed.
  static bool AnchorageBar(TRELM_HANDLE hAnchor, TRELM_HANDLE hCrossTension, double& dValue);
  // The bar of a member's splitting check (a "Spalt_…" result): none where the report makes no
  // check (no such result, no force across the grain, or none required beyond h_e/h = 0.7).
  static bool SplittingBar(TRELM_HANDLE hCase, double& dValue);
  // The plate fasteners' label ("?", "?*" with the size, the size); false when there is none.
  bool RidgeFastenerLabel(const RoofDetailElements& e, const struct RidgeGeometry& g, BYTE f3, CString& strLabel) const;

  // ---- The common frame of every sketch operation
  // 3D opening (when the 3D control is present) with the detail code the beam support's view
  // flags depend on; 2D opening (when the 2D control is present); closing of both.
  void Open3D(ConnectionSketch sketch, long nDetail = 0);
  void Open2D(ConnectionSketch sketch);
  void Close(ConnectionSketch sketch);

  // ---- Helpers of the sketches
  // A force value formatted "%.1lf" into the text buffer (a copy returned); exactly 0: the
  // translated symbol.
  CString ForceLabel(double dValue, LPCTSTR pszSymbol);
  // The label of a force drawn as an arrow in its own direction: its magnitude "%.1lf" (the arrow
  // shows the sign); a force of zero is not drawn.
  CString ArrowLabel(double dValue);
  // Back to the context's global 3D system after a body in local axes (when 3D is present).
  BOOL Restore3D();
  // A group of primitives: the 2D group (when 2D is present) and, with the flag, the same number
  // in 3D; Group3D the 3D group alone (when 3D is present).
  void Group2D(long n, long nKind = 2, BOOL bAlso3D = FALSE);
  void Group3D(long n);

  // ---- Charts and lines on the 2D control (callers call them only when it is present)
  // A bar per check, its height the utilisation: the line for 1 at y, the zero line one chart
  // height below, the value above the line for 1, a label under each bar, the title under the
  // chart; texts of the given height (Ex) or of sizes from the chart height.
  void DrawUtilisationChartEx(double x, double y, double dHeight, double dBarWidth, int nCount, const double* pValues,
                              CString strTitle, const CString* pLabels, double dGap, double dTextHeight);
  void DrawUtilisationChart(double x, double y, double dHeight, double dBarWidth, int nCount, const double* pValues,
                            CString strTitle, const CString* pLabels, double dGap);
  // Parts 0, 2, 4, ... of the line divided into nSegments equal parts.
  void DrawDashedLine(double x1, double y1, double x2, double y2, int nSegments, long nColour);

  // ---- Small routines of the context the sketches may use
  // A nail of the context's nail standard by its size text ("3.1x80") in 3D: head, shank and
  // point from the start along the direction (a unit vector); an unknown size has no extent.
  void DrawNail3D(LPCTSTR pszSize, float x, float y, float z, float dx, float dy, float dz);
  // Stores the global 3D system and sets it on the 3D control.
  void SetCoordinateSystem3D(const float* pOrigin, const float* pAxisX, const float* pAxisY, const float* pAxisZ,
                             BOOL bFlag);
  void SetDrawScale(double dScale);
  // 15 |a| / (b c d), a shear stress of a rectangular section from a force and three sizes.
  double GetShearStress(double a, double b, double c, double d) const;
  // A stress from an axial part 1000 |a| / (b g) and a bending part 10 c / (d e) (c >= 0) or
  // 10 |c| / (d f) (c < 0); the latter squared under the newer norms when a is not 0.
  double GetCombinedStress(double a, double b, double c, double d, double e, double f, double g) const;

  // ---- Readers
  // Depth of the rafter's notch over the purlin at an anchor position (1, 4, 5, 8 left; 2 right;
  // -1, -5 the notch at the middle purlin): own positions 3 when not given.
  double GetNotchDepth(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult, long nPosition, BYTE bResults);

  // ---- Rafter anchorage of the roof details: the anchor at a support point by side code
  void DrawAnchorage2D(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult, double x, double y, long nSide,
                       BYTE bResults);
  void DrawAnchorage3D(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult, double x, double y, double z,
                       long nSide, BYTE bResults);

private:
  std::unique_ptr<CVerankerung> PrepareAnchorage(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult,
                                                 const AnchorageSide& side, bool b3D, double dNotch, BYTE bResults);

public:
  BYTE m_bShowAxes;         // CVerbind::Draw3D also draws the group's local axes
  float m_fOrigin[3];       // the global 3D system
  float m_fAxisX[3];
  float m_fAxisY[3];
  float m_fAxisZ[3];
  BOOL m_bSystemFlag;       // the flag passed with the global 3D system
  double m_dDrawScale;      // factor on drawn lengths where a sketch applies it
  CString m_strPartFolder;  // formed-part folder; empty: the installation's
};
