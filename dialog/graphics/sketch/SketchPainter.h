// SketchPainter: the painter object of every sketch, with its current and saved style, the
// view set-up of the 2D control, style switching for both controls and the plain 2D primitives,
// support symbols and sketch texts. Every operation takes the control first and makes no call
// on a null control.
#pragma once

#include "ValueTypes.h"

#include <windows.h>

#include <utility>
#include <vector>

class CPlavox2D;
class CPlavox3D;

// The style of what a painter draws; InitSketchStyle gives the defaults.
struct SketchStyle
{
  BOOL styleFlag = TRUE;              // last argument of every 2D SetStyle
  unsigned char fontFlag = TRUE;      // second argument of the 3D SetFont
  unsigned char fullProfile = TRUE;   // round bars drawn with their full profile
  COLORREF colour = 0;                // lines and texts
  int kind = 0;                       // 0 texts and dimensions, 1 axes and load base lines, 3 lines, 4 fills
  COLORREF fillColour = 0;            // fill of polygons
  int width = 3;                      // 3: closed shapes outline only
  const char* fontFace = "Arial";     // face of the 3D SetFont
  float textHeight = 1.0f;            // drawing units
  int fontSize = 16;                  // passed as a short
  double symbolSize = 0.0;            // support symbols; 0 or less: the text height
  COLORREF dimensionColour = 0xC04040; // dimensions, angles, 3D texts, texts of numbered objects
  COLORREF spareColour = 0;
  COLORREF symbolColour = 0x4040C0;   // supports and 3D point loads
  COLORREF loadColour = 0xC04040;     // loads and load arrows

  void InitSketchStyle() { *this = SketchStyle(); }
};

// Copies one style into another field by field; returns a copy of the result.
SketchStyle CopySketchStyle(const SketchStyle& from, SketchStyle& to);

// A rectangle of a masonry bond, two opposite corners.
struct BrickRect
{
  XY p1;
  XY p2;
};

// ---- Types of the 3D routines
class CSBEbene;
class CSBGerade;
class CSBPolygon;
class CSBPunkt;
class CSBVieleck;

// One station of a 3D line load: a point of the load line and the load value there.
struct LoadStation3D
{
  XYZ point;
  float value = 0.0f;
};
typedef std::vector<LoadStation3D> LoadStation3DVector;

// ---- Records of the charts, diagrams and figures
// One bar of DrawUtilisationChart: the utilisation ratio and the text written below the bar.
struct UtilisationBar
{
  double value = 0.0;
  CString label;
};

// One bar of DrawBarChart: its colours below the first level, between the levels and above the
// second, the text under it, its value and the text beyond its end.
struct BarChartEntry
{
  COLORREF lowColour = 0;
  COLORREF middleColour = 0;
  COLORREF highColour = 0;
  CString label;
  double value = 0.0;
  CString valueText;
};

// One column of DrawColumnChart. Group 0 holds the vertical scale (the first column's values are
// the heights); the other groups' values are the widths at those heights.
struct ChartColumn
{
  int group = 0;
  CString name;
  std::vector<double> values;
  double offset = 0.0;              // negative: the outline moves right by -offset bar widths
  double reference = 0.0;           // per-group maximum of the reference levels
  double widthFraction = 0.0;       // normalised by the group maximum
  double secondWidthFraction = 0.0; // not normalised
};

// What DrawColumnChart draws: the reference lines' y (none without a reference of group 0), one
// outline per drawn column, and the middle of its slot on the top line, above which its name is
// centred.
struct ColumnChartLayout
{
  std::vector<double> referenceY;
  std::vector<XYVector> outlines;
  std::vector<XY> namePoints;
  std::vector<CString> names;
};

class SketchPainter
{
public:
  // A cross-section outline registered with a 3D control.
  struct ProfileEntry
  {
    long id = 0;
    XYVector outline;
  };

  // ---- Construction and style memory
  SketchPainter() { InitSketchStyles(); }
  void InitSketchStyles();
  void SaveStyle() { m_saved = m_current; }
  void RestoreStyle(CPlavox2D* control);
  void RestoreStyle3D(CPlavox3D* control);
  void ApplyStyle(CPlavox2D* control);
  void ApplyFont3D(CPlavox3D* control);

  SketchStyle& Style() { return m_current; }
  const SketchStyle& Style() const { return m_current; }
  const SketchStyle& SavedStyle() const { return m_saved; }
  const std::vector<ProfileEntry>& Profiles() const { return m_profiles; }

  // ---- Style setters: store, then apply the whole current style to the control.
  void SetColour(CPlavox2D* c, COLORREF colour, BOOL alsoFill);
  void SetColourAndKind(CPlavox2D* c, COLORREF colour, int kind);
  void SetLineStyle(CPlavox2D* c, COLORREF colour, int kind, COLORREF fillColour, int width);
  void SetKind(CPlavox2D* c, int kind);
  void SetFillColour(CPlavox2D* c, COLORREF colour);
  void SetFillColourAndWidth(CPlavox2D* c, COLORREF colour, int width);
  void SetWidth(CPlavox2D* c, int width);
  void SetFontFace(CPlavox2D* c, const char* face);
  void SetFontFaceAndHeight(CPlavox2D* c, const char* face, float height);
  void SetTextSize(CPlavox2D* c, float height, short size);
  void SetStyleFlag(CPlavox2D* c, BOOL flag);

  void SetColour3D(CPlavox3D* c, COLORREF colour, BOOL alsoFill);
  void SetColourAndKind3D(CPlavox3D* c, COLORREF colour, int kind);
  void SetLineStyle3D(CPlavox3D* c, COLORREF colour, int kind, COLORREF fillColour, int width);
  void SetKind3D(CPlavox3D* c, int kind);
  void SetFillColour3D(CPlavox3D* c, COLORREF colour);
  void SetFillColourAndWidth3D(CPlavox3D* c, COLORREF colour, int width);
  void SetWidth3D(CPlavox3D* c, int width);
  void SetFontFace3D(CPlavox3D* c, const char* face);
  void SetFontFaceAndHeight3D(CPlavox3D* c, const char* face, float height);
  void SetTextHeight3D(CPlavox3D* c, float height, short size);
  void SetFontFlag3D(CPlavox3D* c, BOOL flag);
  void SetBarFlag3D(CPlavox3D* c, BOOL flag);

  // ---- View and completion
  void ClearWithFrame(CPlavox2D* c, XY corner1, XY corner2, long colour);
  // Fits the view to the two corners and returns the given percentage of the widened view's
  // height as text height (0 without a control, textHeight then untouched).
  double SetupView(CPlavox2D* c, XY corner1, XY corner2, double percent, double* textHeight, BOOL applyTextHeight,
                   BOOL clear);
  // Widens the extents to the shape of the control's window; with mark, the widened corners are
  // kept in the drawing by two invisible dots.
  void FitView(CPlavox2D* c, XY* low, XY* high, BOOL mark);
  XY GetViewMin(CPlavox2D* c);
  XY GetViewMax(CPlavox2D* c);
  double GetViewWidth(CPlavox2D* c);
  double GetViewHeight(CPlavox2D* c);
  XY GetExtentMin(CPlavox2D* c);
  XY GetExtentMax(CPlavox2D* c);
  void UpdateExtents(CPlavox2D* c);
  void SetObjectMark(CPlavox2D* c, long id);
  // Width of a text at a height; -1 takes the current text height.
  double GetTextWidth(CPlavox2D* c, const char* text, float height);
  void Refresh2D(CPlavox2D* c);
  void Refresh3D(CPlavox3D* c);
  void SetViewFlags3D(CPlavox3D* c, BOOL f1, BOOL f2, BOOL f3);
  long DefineProfile3D(CPlavox3D* c, const XYVector& outline);

  // ---- 3D sketch bodies (points by value, their tolerance unread; nothing without a control)
  // One filled polygon of all points, or with asSegments one two-point line per neighbours.
  void DrawPoints3D(CPlavox3D* c, const XYZVector& points, BOOL asSegments);
  void DrawPolygons3D(CPlavox3D* c, const XYZVectorVector& polygons);
  void DrawCSBPolygon3D(CPlavox3D* c, const CSBPolygon& polygon);
  void DrawCSBVieleck3D(CPlavox3D* c, const CSBVieleck& area);
  // The prism of an outline of the x-y plane from z = max(z1, z2) down to min(z1, z2); a last
  // point equal to the first is dropped.
  void DrawExtrusion3D(CPlavox3D* c, const XYVector& outline, double z1, double z2);
  void ExtrudeOutline3D(CPlavox3D* c, XYVector outline, double z1, double z2);
  void DrawProfileBar3D(CPlavox3D* c, const XYVector& outline, XYZ start, XYZ end);
  // A round bar of segments profile points (half of them without the full-profile flag); nothing
  // for diameter 0 or a profile without points.
  void DrawRod3D(CPlavox3D* c, XYZ start, XYZ end, float diameter, int segments);
  // A square of the side hanging below (x, y), extruded between z1 and z2; only when draw is set.
  void DrawSquareBar3D(CPlavox3D* c, double x, double y, double z1, double z2, double side, BOOL draw);
  // Four side triangles from the apex down to a square base of the size at y - size (no base face).
  void DrawSupportPyramid3D(CPlavox3D* c, XYZ apex, double size);
  // Kind 0 nothing; an arrow against every restrained axis; kind 1 adds the plate across the
  // first restrained axis of z, y, x. Sizes are the style's symbol size.
  void DrawSupport3D(CPlavox3D* c, XYZ point, int kind, XYZ restraints);
  void DrawPointMark3D(CPlavox3D* c, XYZ point, double size, BOOL colouredAxes, BOOL withCoordinates, int colour,
                       const char* label);
  void DrawPointMarks3D(CPlavox3D* c, const XYZVector& points, double size, BOOL colouredAxes, BOOL withCoordinates,
                        int colour, const char* label);
  void DrawLabelledPoint3D(CPlavox3D* c, XYZ point, const char* label);
  void DrawCSBPunkt3D(CPlavox3D* c, const CSBPunkt& point);

  // ---- 3D sketch routines
  // A text laid from p1 towards p2 in the dimension colour (current colour and kind 0 after it).
  void DrawText3D(CPlavox3D* c, XYZ p1, XYZ p2, const char* text);
  // A bar from a (diameter 1) to b (diameter 2); negative diameters count as positive.
  void DrawRoundBar3D(CPlavox3D* c, XYZ a, XYZ b, float diameter1, float diameter2, int points);
  // A load figure along the stations; headPercent < 0: 20 % of the reference length.
  void DrawLineLoad3D(CPlavox3D* c, const LoadStation3DVector& stations, double referenceValue,
                      double referenceLength, XYZ direction, const char* text, double headPercent);
  // A block standing on y: a width × depth rectangle in plan (x, z) about b, turned by -angle
  // (radians), from the smaller to the larger y of a and b, with up to three labelled edges.
  void DrawBlock3D(CPlavox3D* c, XYZ a, XYZ b, double angle, double width, double depth, double labelOffset,
                   double flag1, const char* text1, double flag2, const char* text2, double flag3,
                   const char* text3);

  // ---- 3D primitives and bodies
  void DrawLine3D(CPlavox3D* c, XYZ p1, XYZ p2);
  // A rod of 28 profile points; diameter 0 draws nothing, a negative one its magnitude.
  void DrawRod3DDefault(CPlavox3D* c, XYZ p1, XYZ p2, double diameter);
  // The segment from the line's point to point + direction: a rod of 28 profile points, a thin
  // line for a negative diameter, nothing for 0.
  void DrawGeometryLine3D(CPlavox3D* c, const CSBGerade& line, double diameter);
  void DrawPlane3D(CPlavox3D* c, const CSBEbene& plane, BOOL outline, BOOL fourCorners);
  // Inclined strips over the rectangle of p1 and p2 in x-y, swept between their z; count < 2: 5.
  void DrawHatch3D(CPlavox3D* c, XYZ p1, XYZ p2, int side, int count);
  // Bars in halving pieces from p2 towards p1 (at most six and at most segments).
  void DrawTaperedRoundBar3D(CPlavox3D* c, XYZ p1, XYZ p2, float d1, float d2, int points, int segments);
  void DrawTaperedRectBar3D(CPlavox3D* c, XYZ p1, XYZ p2, float height, float w1, float w2, int segments);
  void DrawPinSymbol3D(CPlavox3D* c, XY point, double z1, double z2, double size);

private:
  // The current style's 3D font in the given colour (nothing without a control).
  void SetFont3D(CPlavox3D* c, long colour);
  // Saves the style and draws on in black: colour 0, kind 0, applied as the 3D font.
  void BeginBlack3D(CPlavox3D* c);

public:

  // ---- Lines, polygons and circles (drawing coordinates)
  void DrawLine(CPlavox2D* c, double x1, double y1, double x2, double y2);
  void DrawPolygon(CPlavox2D* c, const XYVector& points);
  void DrawFilledCircle(CPlavox2D* c, double cx, double cy, double diameter);
  void DrawParabola(CPlavox2D* c, XY p1, XY p2, XY p3, int count);
  // Edge codes: 1 left (x of p1), 2 right (x of p2), 4 the side at y of p2, 8 the side at y of p1.
  void DrawRectangleWithEdge(CPlavox2D* c, XY p1, XY p2, int edge);
  void DrawPinSymbol(CPlavox2D* c, XY point, double size);

  // ---- Support symbols and sketch texts (angles in degrees)
  // Kind 0 draws nothing; 1, 2 and every other kind draw a symbol, with its label below.
  void DrawSupport(CPlavox2D* c, XY point, int kind, double angle, const char* label);
  void DrawLabel(CPlavox2D* c, XY point, const char* text, int objectId);
  void DrawValueLabel(CPlavox2D* c, double angle, XY point, const char* text, int objectId);
  // Flags: 2 puts the point at the text's right end, 32 centres the text on it.
  void DrawTextCentered(CPlavox2D* c, XY point, int flags, const char* text, int objectId);
  // size -1: the style's font size.
  void ShowMessage(CPlavox2D* c, const char* text, short position, BOOL show, int size);
  void DrawPointMark(CPlavox2D* c, XY point, double size, BOOL withCoordinates, int colour, const char* label);
  void DrawPointMarks(CPlavox2D* c, const XYVector& points, double size, BOOL withCoordinates, int colour,
                      const char* label);
  void DrawTriangleSymbol(CPlavox2D* c, XY tip, double direction, double height, double baseWidth);
  void DrawTriangleSymbolOfSize(CPlavox2D* c, XY tip, double direction, double size);
  void DrawStyledRectangle(CPlavox2D* c, XY corner1, XY corner2);

  // ---- Arrows and symbols (2D)
  // A line from tail to tip with a filled head at the tip (half-width a third of the head
  // length); an id other than 0 numbers it. Leaves the saved style alone.
  void DrawArrowLine(CPlavox2D* c, double x1, double y1, double x2, double y2, double headLength, long objectId);
  // An arc about the centre from start, counter-clockwise by the sweep (degrees), ending in a
  // head of headPercent of the radius (negative: 60). Id -1: no object calls at all.
  void DrawMomentArrow(CPlavox2D* c, XY centre, XY start, double sweep, double headPercent, long objectId);
  // A bolt from the side: its point at p2, the shank to p1, the head beyond p1.
  void DrawBoltSymbol(CPlavox2D* c, XY p1, XY p2, double shankWidth, double headHeight);
  void DrawCircleAt(CPlavox2D* c, double x, double y, double diameter);

  // ---- Dimensions and angles (angles in radians)
  // Placement (a, b) is the offset of the dimension line from the two points; a negative a
  // moves both points left by 1 - a and passes a = 1. A text offset <= 0: half the text height.
  void DrawDimension(CPlavox2D* c, double x1, double y1, double x2, double y2, double a, double b,
                     const char* text, long objectId, double textOffset, short textPosition);
  void DrawDimensionAuto(CPlavox2D* c, double x1, double y1, double x2, double y2, const char* text,
                         long objectId, double textOffset, short textPosition);
  // An angle mark at the vertex (x1, y1) from the leg ending at (x2, y2); an empty text writes
  // the angle in degrees with two decimals and the degree sign. Below 0.5 degrees nothing.
  void DrawAngle(CPlavox2D* c, double x1, double y1, double x2, double y2, double angle, const char* text,
                 long objectId);
  void DrawOutlineDimensioned(CPlavox2D* c, XY centre, double angle, double width, double height);
  // A dimension whose id is 0 or whose text is empty is left out.
  void DrawOutlineDimensionedEx(CPlavox2D* c, XY centre, double angle, double width, double height,
                                BOOL dimensions, double offset, const char* text1, long id1, const char* text2,
                                long id2, const char* text3, long id3);

  // ---- Load figures: the reference value maps to the full size; percent sizes the heads
  // (negative: the routine's default). DrawArrow3D and DrawAreaLoad3D leave the style alone.
  // angle: radians, tilt of the load direction against the stretch's normal.
  void DrawAreaLoad(CPlavox2D* c, XY p1, XY p2, double reference, double size, double value1, double value2,
                    double angle, long objectId, const char* text1, const char* text2, double percent);
  // angle: radians; 0 stands the arrow above the point, pointing down at it.
  void DrawPointLoad(CPlavox2D* c, XY point, double reference, double size, double value, double angle,
                     long objectId, const char* text, double percent);
  // angle: degrees, -1 the stretch's own inclination; non-positive values are not drawn.
  void DrawLineLoad(CPlavox2D* c, XY p1, XY p2, double reference, double size, double value1, double value2,
                    double angle, long objectId, const char* text1, const char* text2, double percent);
  // angle: degrees (0, 90, 180, 270 place the label), -1 counts as 0; labelPlacement: the flags
  // of DrawTextCentered.
  void DrawPointLoadArrow(CPlavox2D* c, XY point, double reference, double size, double value, double angle,
                          long objectId, const char* text, double percent, BOOL doubleArrow, int labelPlacement);
  void DrawAreaLoad3D(CPlavox3D* c, XYZ p1, XYZ p2, double reference, double size, double value1, double value2,
                      XYZ direction, const char* text1, const char* text2, double percent);
  // The value only decides whether the arrow is drawn; it always has the length size.
  void DrawArrow3D(CPlavox3D* c, XYZ point, double unused, double size, double value, XYZ direction,
                   const char* text, double percent);
  // A load arrow against every non-zero axis of axes.
  void DrawLoadArrow3D(CPlavox3D* c, XYZ point, XYZ axes, double length);

  // ---- Charts and detail symbols (composites save the style and restore it on exit)
  // Black dots of the diameter about the centre in the pattern of the count (1 to 8; any other
  // count the 3 x 3 grid).
  void DrawDotPattern(CPlavox2D* c, XY centre, int count, double size);
  // Placement flags of the box routines (p1 lower left, p2 upper right): by default the figure's
  // lower left corner is p1; 4 puts its top at p2.y, 2 its right side at p2.x, 0x20 centres it in
  // x, 0x10 in y (the centring flags win).
  // A grey disc of the box's smaller side with the dots on 0.4 of its diameter, the first at the
  // top, counter-clockwise; below one dot the disc alone. The size is not read.
  void DrawDowelCircle(CPlavox2D* c, XY p1, XY p2, double size, int flags, int dotCount);
  // A plate of the width-to-height ratio fitted into the box, with two columns of rows dots.
  void DrawFastenerPlate(CPlavox2D* c, double x1, double y1, double x2, double y2, double width, double height,
                         int flags, int rows);
  void DrawAnchorPlate(CPlavox2D* c, XY p1, XY p2, double plateWidth, double plateHeight, double stemWidth,
                       double stemHeight, int patternCount, int anchorCount, int anchorsPerColumn, double pitch,
                       double dotSize, double edgeTerm);
  // Two grey arrows at the edge of the drawing's extents. Flags: origin x 1 left, 2 right, 0x20
  // middle; origin y 4 top, 8 bottom, 0x10 middle. The y arrow points down unless mirrored.
  void DrawAxisCross(CPlavox2D* c, int flags, BOOL mirrorX, const char* textX, BOOL mirrorY, const char* textY,
                     int percent);
  // A member between two corners with zigzag break lines at both ends; tooth depth <= 0: 7.5 %
  // of the height.
  void DrawBrokenMember(CPlavox2D* c, XY p1, XY p2, double toothDepth, double teeth, double grainStrokes);
  // A value axis from 0 to the maximum along one side of the box (1 bottom, 2 top, 3 left, 4
  // right) with ticks outside it at thirds; text1 is written beyond the arrow, text2 at the start.
  // A mark (position along the side in drawing units, value) with a positive value gets a tick
  // across the side and its value inside the box.
  void DrawValueScale(CPlavox2D* c, XY p1, XY p2, int side, double textHeight, double maximum,
                      const std::vector<std::pair<double, double>>& marks, const char* text1, const char* text2);
  // Upright bars of utilisation ratios in the current style, on the base line of the box; the
  // box's height holds the larger of 1 and the largest value. A bar width <= 0: the bars fill the
  // chart between the gaps.
  void DrawUtilisationChart(CPlavox2D* c, XYPair box, double textHeight, const std::vector<UtilisationBar>& bars,
                            const char* title, double gap, double barWidth, BOOL grid, BOOL limitLine);

  // ---- Charts and diagrams
  // Bars standing on the line y = corner2.y and growing towards corner1.y, coloured by their share
  // of the largest value against the two levels. textHeight -1: the style's; barWidth -1 and gap
  // 0: automatic. Nothing when the largest value is 0.
  void DrawBarChart(CPlavox2D* c, XY corner1, XY corner2, double textHeight, double level1, double level2,
                    const std::vector<BarChartEntry>& bars, const char* label1, const char* label2, double barWidth,
                    double gap);
  // Arrows and moment arcs acting at a node; -1 takes the defaults (length 2 s, head 0.75 s, s the
  // style's text height).
  void DrawNodeForceSymbols(CPlavox2D* c, XY node, double length, double head, double size, BOOL labels, BOOL left,
                            BOOL above, BOOL moment1, BOOL right, BOOL below, BOOL moment2);

  // ---- Two-panel section diagrams (the panels leave colour, kind, fill colour and width 0)
  void DrawTwoPanelDiagram(CPlavox2D* c, double x1, double y1, double x2, double y2, double upper1, double upper2,
                           double level1, double level2, double force1, double force2, double height, double size,
                           BOOL zoneArrows, BOOL middleArrows);
  void DrawTwoPanelDiagramEx(CPlavox2D* c, double x1, double y1, double x2, double y2, double upper1, double upper2,
                             double level1, double level2, double force1, double force2, double height,
                             double size, BOOL zoneArrows, BOOL middleArrows, double extra);
  // corner1 lower left; a, b zone depths, cw block width, d and e the heads of the zone and
  // middle arrows (not positive: those arrows are left out; e < 0 also leaves out the mid lines).
  void DrawDiagramPanel(CPlavox2D* c, XY corner1, XY corner2, double a, double b, double cw, double d, double e,
                        BOOL left);
  void DrawDiagramPanelEx(CPlavox2D* c, XY corner1, XY corner2, double a, double b, double cw, double d, double e,
                          double v);

  // ---- Composite detail sketches
  // A plate with a row of fasteners at the spacings from start (side 1: towards smaller y). The
  // style is left as set: colour 0, kind 0, the fill colour argument, width 0.
  void DrawFastenerRow(CPlavox2D* c, int side, COLORREF colour, XY start, const std::vector<double>& spacings,
                       double d, double b, double D, double extensionLeft, double extensionRight);
  // Kinds 1 and 17 an angle, 0 and 16 a U shape (bit 0x10 mirrors in x); the style is left as set.
  void DrawBracketSection(CPlavox2D* c, int kind, COLORREF colour, XY base, double A, double B, double C, double D,
                          double E, XYVector memberOutline);
  // value1 at the top of the box, value2 at depth length2, continued to length1 at the bottom.
  // Nothing for a length or a lateral extent of 0.
  void DrawLinearDistribution(CPlavox2D* c, XY corner1, XY corner2, double value1, double value2, double length1,
                              double length2, const char* text1, const char* text2, double textHeight);
  // An inclined member on its base with the regions beside it; e radians. Returns the drawing's
  // corners, (0, 0) twice without a control.
  XYPair DrawSupportDetail(CPlavox2D* c, double a, double b, double cc, double d, double e, double load1,
                           double load2, double f, long idB, long idC, long unused, long idAngle, long idLoad1,
                           long idLoad2, BOOL dimensions, BOOL loads, double textPercent);
  // The same as bodies between z = 0 and z = -a; the 2D control (may be null) only fits the text
  // height to its window.
  XYPair DrawSupportDetail3D(CPlavox3D* c, CPlavox2D* view, double a, double b, double cc, double d, double e,
                             double load1, double load2, double f, BOOL dimensions, BOOL loads, double textPercent);

  // ---- Hexagon bolts and masonry
  // Head at start, nut beyond end; sizes 12 to 36 or the table index 0 to 7 (any other draws
  // nothing); drawnDiameter <= 0: true size in drawing units of millimetres.
  void DrawHexBolt2D(CPlavox2D* c, int size, BOOL set1, XY start, XY end, double drawnDiameter);
  void DrawHexBolt3D(CPlavox3D* c, int size, BOOL set1, XYZ start, XYZ end, double drawnDiameter);
  // brickLength <= 0: twice the course height.
  void DrawBrickRectangle(CPlavox2D* c, XY corner1, XY corner2, int brickColour, int jointColour, int frameColour,
                          double courseHeight, double brickLength);
  // The wall from p1 to p2 in x and y and from a to b in z; the two axes of the mask that are 1
  // carry the bond. -1 takes the defaults 2 t, 0.1 t and 0.15 t. Only the face (1, 1, 0) is cut
  // by the opening (o1 = o2: none).
  void DrawBrickWall3D(CPlavox3D* c, XY p1, XY p2, double a, double b, XY o1, XY o2, int brickColour,
                       int mortarColour, double t, double tolerance, XYZ mask, double brickLength, double joint,
                       double mortarInset, BOOL mode);
  void DrawBrickWallPlain3D(CPlavox3D* c, XY p1, XY p2, double a, double b, int brickColour, int mortarColour,
                            double t, double tolerance, XYZ mask, double brickLength, double joint, double mortarInset,
                            BOOL mode);

  // ---- Figures and charts
  // The face as rods along z from the centre's z backwards; each later part stands out a little
  // on both faces. The style keeps the eyes' colour.
  void DrawFace3D(CPlavox3D* c, XYZ centre, double size, BOOL beginScene, BOOL show);
  // A trapezoid hanging from p2.y by the ordinates q1 (at p1.x) and q2 (at p2.x), the larger one
  // the box's height, with the values below its lower corners. Leaves font size 16 and the text
  // height in the style.
  void DrawTrapezoidLoad2D(CPlavox2D* c, XY p1, XY p2, double q1, double q2, double a, double b, double textHeight);
  // The profiles of the columns from the second on, hanging from p2.y, beside each other; the
  // first column gives the heights. Fewer than two columns draw nothing; values beyond the first
  // column's count are ignored and columns of a negative group skipped. Without a control only
  // computed. Returns what it draws.
  ColumnChartLayout DrawColumnChart(CPlavox2D* c, XY p1, XY p2, const std::vector<ChartColumn>& columns,
                                    double level1, double level2, double level3, double level4, double unused1,
                                    double unused2, double textHeight);

private:
  // Puts the style of entry back into the saved slot (that nested routines may have used) and
  // restores it.
  void RestoreEntryStyle(CPlavox2D* c, const SketchStyle& entry)
  {
    m_saved = entry;
    RestoreStyle(c);
  }
  // The zone and middle arrows and the blocks of a diagram panel (see the .cpp).
  struct PanelLayout;
  void DrawPanel(CPlavox2D* c, XY corner1, XY corner2, double a, double b, double cw, double d, double e,
                 const PanelLayout& layout);

  void DrawLabelAt(CPlavox2D* c, XY point, double angle, const char* text, int objectId);

  std::vector<ProfileEntry> m_profiles;
  SketchStyle m_current;
  SketchStyle m_saved;
};

// ---- Free drawing helpers of the painter
void ClearDrawing2D(CPlavox2D* control);
// Colour -1: the sketches' background colour.
void SetBackColour3D(CPlavox3D* control, long colour);
// A text in an otherwise empty 2D drawing, with a painter of its own in the default style.
void ShowDrawingMessage(CPlavox2D* control, const char* text);
// A line from each point to the next; nothing for fewer than two points.
void DrawPolyline2D(CPlavox2D* control, const XYVector& points);
// The rectangles of a masonry bond over the rectangle of the two corners; draws nothing.
std::vector<BrickRect> BrickPattern(XY corner1, XY corner2, double courseHeight, double brickLength, double joint);
// Appends the corner points of a zigzag line from start to end with count teeth of a width
// (0 or less: twice the tooth length); nothing for a count below 1.
void ZigZagPoints(XYVector& out, XY start, XY end, int count, double width);

// The text height a sketch painter would use for a view of the rectangle from (x, y) to (0, 0):
// percent of the widened view's height; the drawing is cleared. 0 without a control.
double ViewScaleForRectangle(CPlavox2D* control, double x, double y, double percent);

// ---- Free drawings of the charts, details and figures (a painter of their own)
// The moment diagram of a single span in the box: the base line at corner2.y for a positive
// maximum (the curve towards corner1.y), else at corner1.y. Nothing for a span or box width of 0.
void DrawMomentDiagram(CPlavox2D* control, XY corner1, XY corner2, double spanLength, double position,
                       double maximum, BOOL grid, COLORREF fillColour, const char* leftText, const char* rightText,
                       double textHeight, BOOL endArrows);
// The construction points of the support detail: member height a, levels b and c, inclination d
// of the member from the vertical and angle e (radians), member width f; textHeight 0.08 a.
void ComputeSupportDetail(XY (&G)[11], XY (&PA)[8], XY (&PB)[4], double a, double b, double c, double d, double e,
                          double f, double* textHeight);
// Seven filled circles of a face about (x, y).
void DrawFace2D(CPlavox2D* control, double x, double y, double size, BOOL clearFirst, BOOL showAtEnd);
// The bricks of a bond less an opening (o1, o2 opposite corners, bounds inside): bricks wholly
// inside go, bricks reaching in are shortened, a brick with one corner inside gains the rest of
// its L-shaped remainder (appended in the order found). Every brick stays p1 lower left.
std::vector<BrickRect> CutBricksForOpening(const std::vector<BrickRect>& bricks, XY o1, XY o2);
// The computation of DrawColumnChart.
ColumnChartLayout ComputeColumnChart(XY p1, XY p2, std::vector<ChartColumn> columns, const double (&levels)[4]);
