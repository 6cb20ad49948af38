// Pieces the rafter-roof and the hip-rafter sketches share: the first fields of the support and
// additional-load annotations, the reinforcement annotations of the roof's additional
// cross-sections, the support letters written back into the roof, finite view extents, the scope
// that lends a sketch call its control, the start of a 2D sketch, the dimensions along x and
// along y, and the reinforcement bars.
#pragma once

#include "DACH_Records.h"
#include "RoofSketchRecords.h"

#include <afx.h>

#include <vector>

#include <algorithm>
#include <cmath>

class CDachData;
class CPolyField;
class CPlavox2D;
class CPlavox3D;
class SketchPainter;

// One size of a sketch for ApplyProportions: its name, its reference and where its value lives.
struct ProportionRow
{
  LPCTSTR name;
  double reference;
  double* value;
};

// Every value not entered (0) becomes reference / base reference × base value, the base being the
// named row when its value is known, else the first row with a known reference and value; an
// entered value stays. Rows whose value is one of kept are left as they are.
void ApplyProportions(const std::vector<ProportionRow>& rows, LPCTSTR base, const std::vector<const double*>& kept = {});

// A support's index (1-based, in the sorted list), member, kind of support and position; the
// rest is the sketch's own.
SupportAnnotation SupportAnnotationOf(const DACH_LagerType& s, int index);
// An additional load's member, kind, direction, positions and values as entered, and its object
// code 0x2001 + k; angle and texts are the sketch's own.
AdditionalLoadAnnotation AdditionalLoadAnnotationOf(const DACH_ZusatzLastType& z, int k);

// One annotation per reinforcement ("querZus") in input order; entries of kind 0 are not kept.
// A steel profile takes its depth and half-width from the catalogue's outline (0 when the
// catalogue does not know it), timber the rectangle b × d.
std::vector<ReinforcementAnnotation> CollectReinforcementAnnotations(const std::vector<DACH_SubZusatzQuerType>& zusatz);

// The letter of the support at place n from 0 in the sketch's lettering: "A" to "Z", then "AA",
// "AB" … "AZ", "BA" …: letters only, however many supports a roof has.
CString SupportLetter(int n);
// Whether a support name is a letter of the lettering (one to three capitals) or one of the
// punctuation marks "[" to "`" an earlier lettering gave after "Z". Only such a mark is
// relettered: a name of capitals the user gave is his own and kept.
bool IsSupportLetter(const CString& name);
// The name a support shows and the calculation uses: the user's own name where it has one, else
// its letter.
CString SupportName(const DACH_LagerType& s, const CString& letter);

// Writes the letters of the sorted copy back into the roof's support list and into the member
// lists the document is written from, and numbers each annotation 256 + the support's index in
// the roof's list. annotationOf[i] is the annotation appended for sorted[i], or -1. Identical
// supports take the first one's letter; their sketch objects lead to the last of them.
void WriteSupportLetters(DACH_SystType& syst, const std::vector<DACH_LagerType>& sorted,
                         const std::vector<int>& annotationOf, std::vector<SupportAnnotation>& supports);

// A point moved by (dx, dy); the line through two points; a segment drawn in the current style.
inline XY Moved(XY p, double dx, double dy) { return XY{p.x + dx, p.y + dy}; }
inline Line2D LineThrough(XY p1, XY p2)
{
  Line2D line;
  line.SetThroughPoints(p1, p2);
  return line;
}
void DrawSegment(SketchPainter& p, CPlavox2D* c, XY a, XY b);

// A support's symbol by what it holds: both ways kind 2, one way kind 1 (turned to 0° for a
// horizontal hold, else 270°), nothing kind 0 at 270°; its direction with the angle.
void SetSupportSymbol(SupportAnnotation& n, const DACH_LagerType& s);

// One annotation per additional load of a member of pitch phi: the arrow's angle against the
// section's normal by kind and direction (uniform and trapezoid: vertical −phi, horizontal
// π/2 − phi; point loads: horizontal −π/2, normal −phi; else 0), a point load without length
// or end value, a uniform load's end value its start value, the value text with the unit by
// what the load refers to ("lastbreite" 0 the running metre, else the member); largest the
// largest magnitude of their values (0 without any).
std::vector<AdditionalLoadAnnotation> AdditionalLoadAnnotations(const std::vector<DACH_ZusatzLastType>& loads,
                                                                double phi, double& largest);

// An extent that only finite values widen: a degenerate roof (parallel lines, a zero span) keeps
// a finite view.
inline void LowerIfFinite(double& v, double candidate)
{
  if (std::isfinite(candidate))
    v = std::min(v, candidate);
}
inline void RaiseIfFinite(double& v, double candidate)
{
  if (std::isfinite(candidate))
    v = std::max(v, candidate);
}

// Puts the model's registered 2D control back when the sketch call ends, on every path; a given
// control stands in for it until then.
class SketchControlScope
{
public:
  SketchControlScope(CPlavox2D*& registered, CPlavox2D* given) : m_registered(registered), m_saved(registered)
  {
    if (given)
      m_registered = given;
  }
  ~SketchControlScope() { m_registered = m_saved; }
  SketchControlScope(const SketchControlScope&) = delete;
  SketchControlScope& operator=(const SketchControlScope&) = delete;

private:
  CPlavox2D*& m_registered;
  CPlavox2D* m_saved;
};

// The start of a roof's 2D sketch: the view fitted to its corners, a white frame raised by the
// text height (of "schriftgrad2d" percent × 4 of the view, returned), the view option, an empty
// dimension at the lower corner and the full roof menu; a secondary control (of an input page)
// is cleared then and gets the reduced menu.
double BeginRoofSketch2D(CDachData& d, SketchPainter& p, CPlavox2D* c, XY viewLow, XY viewHigh,
                         CPlavox2D* pSecondary);

// The gust figure's label: the text with its name ("Böengeschw.druck q= 0.65") where it fits
// along the figure from start to end at the text height, else its value alone ("q= 0.65"), so
// that it lies beside the figure's arrows and the dimensions' extension lines.
CString GustLabel(CPlavox2D* c, double textHeight, const CString& text, XY start, XY end);
// The same for a text of the given width (the 3D sketch's, in drawing units).
CString GustLabel(double textWidth, const CString& text, XY start, XY end);

// A dimension along x (its line below the points) or along y (its line left of them).
void DrawDimensionX(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code);
void DrawDimensionY(SketchPainter& p, CPlavox2D* c, XY p1, XY p2, const CString& text, long code);

// The start of a roof's 3D sketch: the text height from the 2D control's view of the corners
// ("schriftgrad3d" percent × 4; 0 and no 2D call without a 2D control, which is left cleared),
// the scene begun with that height and the sketches' background; the height.
double BeginRoofSketch3D(CDachData& d, SketchPainter& p, CPlavox3D* c, XY viewLow, XY viewHigh);

// A dimension text of a 3D sketch along its segment; a segment of no length, whose dimension the
// 2D sketch leaves out, has none.
void DrawDimensionText3D(SketchPainter& p, CPlavox3D* c, XYZ p1, XYZ p2, const CString& text);

// The segments of a rafter's field loads: each pair of consecutive points 0.005 or more apart in
// x or y, at most six (the six field values); closer pairs carry no value.
XYPairVector FieldLoadSegments(const XYVector& points);

// Builds bars in a scratch field with sections given in the bar's own frame: "across" is the
// horizontal direction at right angles to the axis, "up" the direction at right angles to the
// axis in its vertical plane (x across and y up for a vertical bar, seen from above). Each
// section so stands as meant, whichever way the sweep turns its own section axes.
class BarBuilder
{
public:
  explicit BarBuilder(CPolyField& scratch) : m_scratch(scratch) {}

  // A bar of the section (points (across, up)) along the axis from start to end; the scratch
  // field holds it afterwards.
  CPolyField& Section(XYZ start, XYZ end, const XYVector& section);
  // A bar of the rectangle across ∈ [a1, a2], up ∈ [u1, u2].
  CPolyField& Bar(XYZ start, XYZ end, double a1, double a2, double u1, double u2);
  // A bar of width across and depth deep centred on its axis.
  CPolyField& Centred(XYZ start, XYZ end, double across, double deep)
  {
    return Bar(start, end, -across / 2, across / 2, -deep / 2, deep / 2);
  }

private:
  CPolyField& m_scratch;
};

// Each reinforcement of steel (colour 10) or timber (colour 12) as a bar of its length and depth
// along its two points; other kinds are not drawn.
void DrawReinforcementBars(SketchPainter& p, CPlavox2D* c, const std::vector<ReinforcementSketchItem>& items,
                           const SketchColourSet& colours);
